#pragma once
// What every resource class shares: the header record held as the file's
// bytes, the resource header (head word, reserved byte, Fixed flag), the
// reader and writer of the header file, the companion paths, and the value
// conventions of the record's fields.
//
// A kind derives from clsResBase, hands its ResourceFormat to the
// constructor, sets its defaults in its own constructor, and writes each
// property as a getter/setter pair over one of the protected conventions.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/RecordBlock.h"

namespace gv {

// The message texts of a kind's reader. A kind's wording differs only in these.
struct ResourceWording {
  const char* notSet;          // SourcePath empty
  const char* missingOnRead;   // after the path: the file is gone when ReadSource looks
  const char* tooLarge;        // after the path, first line of the size message
  const char* cannotLoad;      // after the path, second line of the size message
  const char* missingOnInput;  // after the path: InputFile's file is missing
};

// The wording most kinds use.
inline constexpr ResourceWording kStandardWording{
    "읽어올 소스파일이 설정되어 있지 않습니다.", " 는, 이미 존재하지 않습니다.", " 는 사이즈가 너무 큽니다.",
    " 는 불러올 수 없습니다.", " 는 이미 존재하지 않습니다."};

// What a failed OutputFile shows.
enum class WriteFailureText { Number, Description };

struct ResourceFormat {
  std::size_t recordBytes;       // the record on disk
  int companions;                // 1 to 3
  std::int32_t readLimit;        // longest header file ReadSource accepts; 0: no test
  const ResourceWording* wording;
  WriteFailureText writeFailure;
};

class clsResBase {
 public:
  virtual ~clsResBase() = default;

  // Write only: the head word, by the text convention (4 characters).
  void SetHeadWord(const std::string& value);
  // The flag byte at offset 5; a byte other than 1 reads as false.
  bool Fixed() const;
  void SetFixed(bool value);

  // Reads the header file named by SourcePath (never the argument) and takes
  // the companion paths from `aPath` (cut at a NUL, trimmed). A header file
  // over the kind's limit, shorter than the record or unreadable is shown and
  // leaves the record and the companion paths as they were; bytes beyond the
  // record are ignored.
  bool ReadSource(const std::string& aPath);
  // Sets SourcePath to `aPath` (cut at a NUL, trimmed) and reads it; a
  // missing file is shown and changes nothing.
  bool InputFile(const std::string& aPath);
  // The same with the file `aPath` names already opened as `file`, for a
  // caller that found it in a listing of its folder.
  bool InputOpened(const ReadableFile& file, const std::string& aPath);
  // Writes the whole record to `aPath` (atomically); a failure is shown.
  bool OutputFile(const std::string& aPath) const;

  // The header file to read: stored as given, read back cut at a NUL and trimmed.
  std::string SourcePath() const;
  void SetSourcePath(const std::string& value);
  // The first companion's path as the last successful read set it.
  std::string TempFilePath() const;

 protected:
  explicit clsResBase(const ResourceFormat& format);

  // Companion `number` (1 to 3) as the last read set it.
  std::string CompanionAt(int number) const;
  // Stores a companion path cut at a NUL and trimmed (for kinds whose
  // companion path may be written).
  void SetCompanionAt(int number, const std::string& path);

  // Value conventions, at 0-based offsets of the record.
  // text: read cut at the first NUL and trimmed; written left-justified,
  // blank-padded or cut to the field.
  std::string TextAt(std::size_t offset, std::size_t width) const;
  void SetTextAt(std::size_t offset, std::size_t width, const std::string& value);
  // text read without the leading blanks removed (cut at NUL, right-trimmed).
  std::string RightTrimmedTextAt(std::size_t offset, std::size_t width) const;
  // text read as it stands: every byte of the field, blanks and NULs included.
  std::string RawTextAt(std::size_t offset, std::size_t width) const;
  // flag byte: 1 set, 0 clear; any other stored byte reads false and is kept.
  bool FlagAt(std::size_t offset) const { return record_.Byte(offset) == 1; }
  void SetFlagAt(std::size_t offset, bool value) { record_.SetByte(offset, value ? 1 : 0); }
  // plain byte 0 to 255; another value raises 6 and keeps the field.
  std::int16_t PlainByteAt(std::size_t offset) const { return record_.Byte(offset); }
  void SetPlainByteAt(std::size_t offset, std::int16_t value) { record_.SetByte(offset, CheckedByte(value)); }
  // biased byte: the value -127 to 128 stored as value + 127; another value
  // raises 6 and keeps the field.
  std::int16_t BiasedByteAt(std::size_t offset) const;
  void SetBiasedByteAt(std::size_t offset, std::int16_t value);
  // code byte: stored and read unchanged.
  std::uint8_t CodeByteAt(std::size_t offset) const { return record_.Byte(offset); }
  void SetCodeByteAt(std::size_t offset, std::uint8_t value) { record_.SetByte(offset, value); }
  std::int16_t Int16At(std::size_t offset) const;
  void SetInt16At(std::size_t offset, std::int16_t value);
  std::int32_t Int32At(std::size_t offset) const;
  void SetInt32At(std::size_t offset, std::int32_t value);
  // Gives each biased field the value 0 (byte 127): a constructor's defaults.
  void ZeroBiasedAt(std::initializer_list<std::size_t> offsets);

  // The offset of entry `index` (first..first+count-1) of a repeated field or
  // record; raises 9 outside that range.
  static std::size_t EntryOffset(std::size_t start, std::size_t stride, std::int16_t index, std::int16_t first,
                                 std::int16_t count);

  // The name and description that follow the resource header in most kinds.
  static constexpr std::size_t kNameOffset = 6, kNameWidth = 16;
  static constexpr std::size_t kAboutOffset = 23, kAboutWidth = 64;

 private:
  bool Refuse(const std::string& message) const;
  // Reads the record from `file`, opened from `source`, and takes it over
  // with the companions of `aPath`.
  bool ReadSourceFrom(const ReadableFile& file, const std::string& source, const std::string& aPath);

  const ResourceFormat* format_;
  RecordBlock record_;
  std::string sourcePath_;
  std::string companions_[3];
};

}  // namespace gv
