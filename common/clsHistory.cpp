#include "common/clsHistory.h"

#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/Ansi.h"
#include "platform/AppInfo.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

std::size_t Offset(int entry) {
  CheckIndex(entry, 0, clsHistory::kEntries - 1);
  return static_cast<std::size_t>(entry) * clsHistory::kEntryBytes;
}

// The path as an entry holds it once stored: trimmed and cut to the field.
std::string AsStored(const std::string& path) {
  return FromAnsi(TrimFixedString(ToAnsiFixed(TrimFixedString(path), clsHistory::kEntryBytes)));
}

// A list file marked read-only is refused, as opening it for writing always
// was; replacing it through a temporary file would otherwise ignore the mark.
void RefuseReadOnly(const std::string& path) {
  std::string target = ResolveNoCase(path);
  std::error_code ec;
  if (!fs::is_regular_file(target, ec)) return;
  auto perms = fs::status(target, ec).permissions();
  const auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((perms & anyWrite) == fs::perms::none || ::access(target.c_str(), W_OK) != 0)
    throw RunError(err::PathFileAccess);
}

}  // namespace

bool clsHistory::HistoryUse(int entry) const { return !History(entry).empty(); }

std::string clsHistory::History(int entry) const {
  return AbsolutePath(record_.Text(Offset(entry), kEntryBytes), AppPath());
}

bool clsHistory::AddHistory(const std::string& aPath) {
  // A path the list file cannot hold as it is would be stored altered and
  // dropped at the next refresh as a missing file: it is refused at once.
  const std::string trimmed = TrimFixedString(aPath);
  if (!AnsiCanHold(trimmed)) {
    MsgBox(trimmed + " 는 등록할 수 없습니다.\r\n경로에 한국어 코드 페이지로 저장할 수 없는 문자가 들어 있습니다.",
           mb::Exclamation);
    return false;
  }
  std::string path = AsStored(trimmed);
  // A blank path would only push entry 0 out of a full list.
  if (path.empty()) return true;
  const std::string read = AbsolutePath(path, AppPath());
  for (int n = 0; n < kEntries; ++n)
    if (History(n) == read) return true;
  for (int n = kEntries - 1; n >= 0; --n) {
    if (!HistoryUse(n)) {
      record_.SetText(Offset(n), kEntryBytes, path);
      return true;
    }
  }
  RemoveHistory(0);
  record_.SetText(Offset(kEntries - 1), kEntryBytes, path);
  return true;
}

bool clsHistory::RemoveHistory(int entry) {
  std::size_t at = Offset(entry);
  std::size_t last = Offset(kEntries - 1);
  for (; at < last; at += kEntryBytes) record_.SetRawBytes(at, record_.RawBytes(at + kEntryBytes, kEntryBytes));
  record_.SetText(last, kEntryBytes, "");
  return true;
}

bool clsHistory::RefreshHistory() {
  for (int n = kEntries - 1; n >= 0; --n)
    if (!FileExists(History(n))) RemoveHistory(n);
  return true;
}

bool clsHistory::OutputFile(const std::string& aPath) const {
  try {
    RefuseReadOnly(aPath);
    record_.Save(aPath);
    return true;
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly);
    return false;
  }
}

bool clsHistory::InputFile(const std::string& aPath) {
  try {
    // Entries past the end of a short or empty file read as empty: the file
    // lists what it holds. Bytes after the 32 entries are left unread.
    std::vector<std::uint8_t> bytes = ReadFileHead(aPath, kFileSize);
    bytes.resize(kFileSize, 0);
    record_ = RecordBlock(std::move(bytes));
    return true;
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::OkOnly);
    return false;
  }
}

}  // namespace gv
