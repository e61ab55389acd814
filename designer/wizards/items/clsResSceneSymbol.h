#pragma once
// A scene symbol (.ssb): the small picture the story editor shows in a
// scene's cell. Its file is no header record but the imported bitmap's bytes
// as they were, with no companion. The object holds those bytes and keeps a
// working copy of them in the system's temporary folder ("gv<digits>.tmp"),
// from which the wizard shows its preview; the copy goes with the object.
// The head word and the Fixed flag exist only so that the wizard can treat
// it like the other kinds: neither is ever written or read.
#include <cstdint>
#include <string>
#include <vector>

#include "common/FileIO.h"

namespace gv {

class clsResSceneSymbol {
 public:
  clsResSceneSymbol() = default;
  // Deletes the working copy.
  ~clsResSceneSymbol();
  clsResSceneSymbol(const clsResSceneSymbol&) = delete;
  clsResSceneSymbol& operator=(const clsResSceneSymbol&) = delete;

  // Kept in memory only: 4 characters, blank-padded or cut.
  void SetHeadWord(const std::string& value);
  static constexpr std::int32_t MaxResourceSize() { return 10000; }
  bool Fixed() const { return fixed_ == 1; }
  void SetFixed(bool value) { fixed_ = value ? 1 : 0; }

  // Reads the file named by SourcePath whole and writes a new working copy
  // named after `key`, deleting the previous one. A missing source, one
  // over MaxResourceSize or a failed copy is shown and gives false, the
  // held bytes unchanged; a read error is raised to the caller.
  bool ReadSource(const std::string& key);
  // Sets SourcePath to `path` (trimmed) and reads it; a missing file is
  // shown and changes nothing.
  bool InputFile(const std::string& key, const std::string& path);
  // Writes the held bytes to `path`, replacing it; a failure is shown.
  bool OutputFile(const std::string& path) const;

  // Stored trimmed; read back cut at a NUL and trimmed.
  std::string SourcePath() const;
  void SetSourcePath(const std::string& value);
  // The working copy; empty before the first read.
  std::string TempFilePath() const;

  const std::vector<std::uint8_t>& Bytes() const { return data_; }

 private:
  // The key's characters, last first, each as the decimal of its code
  // combined with a constant: three digits each, so that different keys
  // give different names.
  static std::string TempNameDigits(const std::string& key);
  // Reads `file`, opened from `source`, and writes its working copy.
  bool ReadSourceFrom(const std::string& key, const ReadableFile& file, const std::string& source);
  // Writes `bytes`, read from `source`, as the working copy named by
  // `digits`, then lets the previous copy go; a failure is shown and leaves
  // the previous one.
  bool WriteTempCopy(const std::string& digits, const std::vector<std::uint8_t>& bytes,
                     const ReadableFile* source);
  void DeleteTempCopy() const;

  std::string headWord_ = std::string(4, ' ');
  std::uint8_t fixed_ = 0;
  std::string tempPath_;
  std::string sourcePath_;
  std::vector<std::uint8_t> data_;
};

}  // namespace gv
