#include "designer/wizards/items/clsResSceneSymbol.h"

#include <filesystem>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/Ansi.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

constexpr unsigned kNameMask = 0x5A;

bool Say(const std::string& text) {
  MsgBox(text, mb::OkOnly, AppTitle());
  return false;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

using Writer = void (*)(const std::string&, const std::vector<std::uint8_t>&);

// Replaces the file with the bytes through `write`; a failure shows its
// error number.
bool WriteBytes(Writer write, const std::string& path, const std::vector<std::uint8_t>& bytes) {
  try {
    write(path, bytes);
    return true;
  } catch (const RunError& e) {
    return Say(std::to_string(e.Number()));
  } catch (const std::exception&) {
    return Say(std::to_string(err::PathFileAccess));
  }
}

}  // namespace

clsResSceneSymbol::~clsResSceneSymbol() { DeleteTempCopy(); }

void clsResSceneSymbol::SetHeadWord(const std::string& value) {
  headWord_ = value.substr(0, 4);
  headWord_.resize(4, ' ');
}

std::string clsResSceneSymbol::SourcePath() const { return TrimFixedString(sourcePath_); }

void clsResSceneSymbol::SetSourcePath(const std::string& value) { sourcePath_ = Trim(value); }

std::string clsResSceneSymbol::TempFilePath() const { return TrimFixedString(tempPath_); }

bool clsResSceneSymbol::ReadSource(const std::string& key) {
  const std::string source = SourcePath();
  if (source.empty()) return Say("읽어올 소스파일이 설정되어 있지 않습니다.");
  const ReadableFile file(source);
  if (!file.IsOpen()) return Say(source + " 는, 이미 존재하지 않습니다.");
  return ReadSourceFrom(key, file, source);
}

bool clsResSceneSymbol::InputFile(const std::string& key, const std::string& path) {
  const std::string trimmed = Trim(path);
  const ReadableFile file(trimmed);
  if (!file.IsOpen()) return Say(trimmed + " 는 이미 존재하지 않습니다.");
  SetSourcePath(trimmed);
  return ReadSourceFrom(key, file, SourcePath());
}

bool clsResSceneSymbol::ReadSourceFrom(const std::string& key, const ReadableFile& file, const std::string& source) {
  const std::string tooLarge = source + " 는 사이즈가 너무 큽니다.\r\n" + source + " 는 불러올 수 없습니다.";
  if (file.Length() > MaxResourceSize()) return Say(tooLarge);
  std::vector<std::uint8_t> bytes = file.ReadAll();
  // The file may have grown since it was measured.
  if (bytes.size() > static_cast<std::size_t>(MaxResourceSize())) return Say(tooLarge);
  // The held bytes and the working copy change together or not at all.
  if (!WriteTempCopy(TempNameDigits(key), bytes, &file)) return false;
  data_ = std::move(bytes);
  return true;
}

bool clsResSceneSymbol::OutputFile(const std::string& path) const { return WriteBytes(WriteFileAtomic, path, data_); }

std::string clsResSceneSymbol::TempNameDigits(const std::string& key) {
  std::string ansi = ToAnsi(key);
  std::string digits;
  for (auto c = ansi.rbegin(); c != ansi.rend(); ++c) {
    std::string part = std::to_string(static_cast<unsigned char>(*c) ^ kNameMask);
    digits += std::string(3 - part.size(), '0') + part;
  }
  return digits;
}

bool clsResSceneSymbol::WriteTempCopy(const std::string& digits, const std::vector<std::uint8_t>& bytes,
                                      const ReadableFile* source) {
  const std::string path = GetTempFolder() + "gv" + digits + ".tmp";
  // Read again under the same name: the last copy goes first, so that the
  // new one is made under a free name, as a first read makes it, rather than
  // replaced through a temporary file. Should the new one fail, the held
  // bytes, which stay, are written back as the copy.
  const bool again = path == TempFilePath();
  if (again) DeleteTempCopy();
  // The source file itself serves as the copy, by a hard link, when that
  // is safe, which saves making and filling a new file. A working copy need
  // not survive a crash: it is not forced to disk.
  if (!(source && source->LinkAs(path)) && !WriteBytes(WriteScratchFile, path, bytes)) {
    if (again) {
      try {
        WriteScratchFile(path, data_);
      } catch (const std::exception&) {
        tempPath_.clear();  // no copy is left to name
      }
    }
    return false;
  }
  if (!again) DeleteTempCopy();
  tempPath_ = path;
  return true;
}

void clsResSceneSymbol::DeleteTempCopy() const {
  const std::string path = TempFilePath();
  if (path.empty()) return;
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

}  // namespace gv
