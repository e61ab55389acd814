#include "model/clsUseFileLists.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"

namespace gv {
namespace {

std::string UpperTrimmed(const std::string& name) {
  return UpperAscii(TrimFixedString(name));
}

// The path of a listed name in `folder`; nothing when the name is not a
// plain file name (a name from a record must never reach outside).
std::optional<std::string> ListedPath(const std::string& folder, const std::string& name) {
  return SafeJoin(TrimFixedString(folder), name);
}

void SetProgress(const ProgressSetter& bar, std::int16_t start, int slot, int per) {
  std::int16_t value = CheckedInt16(std::int64_t{start} + slot / per);
  if (bar) bar(value);
}

}  // namespace

std::string clsUseFileLists::File(UseFileKind kind, std::int16_t Index) const {
  CheckIndex(Index, 1, SlotCount);
  const List& list = ListOf(kind);
  return Index <= static_cast<int>(list.names.size()) ? TrimFixedString(list.names[Index - 1]) : std::string();
}

bool clsUseFileLists::FileAdd(UseFileKind kind, const std::string& aFile) {
  std::string key = UpperTrimmed(aFile);
  if (key.empty()) return true;
  List& list = ListOf(kind);
  if (list.keys.count(key)) return true;
  if (list.names.size() < static_cast<std::size_t>(SlotCount)) {
    list.names.push_back(aFile);
    list.keys.insert(key);
    return true;
  }
  if (!list.fullReported) {
    list.fullReported = true;
    MsgBox("사용 파일 목록이 가득 찼습니다 (" + std::to_string(SlotCount) + "개).\r\n추가할 수 없는 파일：" +
           TrimFixedString(aFile));
  }
  return false;
}

bool clsUseFileLists::Checked(UseFileKind kind, std::int16_t Index) const {
  CheckIndex(Index, 1, SlotCount);
  return ListOf(kind).checked[Index - 1];
}

void clsUseFileLists::SetChecked(UseFileKind kind, std::int16_t Index, bool aChecked) {
  CheckIndex(Index, 1, SlotCount);
  ListOf(kind).checked[Index - 1] = aChecked;
}

void clsUseFileLists::Clear() {
  for (List& list : lists_) list = List();
}

void clsUseFileLists::Walk(const std::function<void(const std::string&)>& visit,
                           const std::function<void(int)>& slotDone) const {
  for (int i = 1; i <= SlotCount; ++i) {
    for (const List& list : lists_) {
      if (i > static_cast<int>(list.names.size())) continue;
      std::string name = TrimFixedString(list.names[i - 1]);
      if (!name.empty()) visit(name);
    }
    slotDone(i);
  }
}

std::int64_t clsUseFileLists::Size(const std::string& aFolder) const {
  std::int64_t total = 0;
  Walk(
      [&](const std::string& name) {
        auto path = ListedPath(aFolder, name);
        std::int32_t size = path ? ResourceFileSize(*path) : -1;
        if (size > 0) total += size;
      },
      [](int) {});
  return total;
}

bool clsUseFileLists::Copy(const std::string& aSrcFolder, const std::string& aDestFolder,
                           const ProgressSetter& aProgressBar, std::int16_t aStartValue) const {
  std::vector<std::string> notCopied;
  std::string failure;
  std::string current;
  try {
    // Each folder is listed once instead of searched for every name.
    const FolderListing sources(TrimFixedString(aSrcFolder));
    FolderListing targets(TrimFixedString(aDestFolder));
    Walk(
        [&](const std::string& name) {
          current = name;
          if (!CopyResourceFile(sources, targets, name)) notCopied.push_back(name);
          current.clear();
        },
        [&](int i) { SetProgress(aProgressBar, aStartValue, i, 20); });
  } catch (const std::exception& e) {
    if (!current.empty()) notCopied.push_back(current);
    failure = e.what();
  }
  if (notCopied.empty() && failure.empty()) return true;
  std::string text = "다음 파일을 복사할 수 없습니다.";
  for (const std::string& name : notCopied) text += "\r\n" + name;
  if (!failure.empty()) text += "\r\n상세：" + ToFullWidth(failure);
  MsgBox(text);
  return false;
}

bool clsUseFileLists::Exists(const std::string& aSrcFolder, const std::string& /*aDestFolder*/,
                             const ProgressSetter& aProgressBar, std::int16_t aStartValue) const {
  try {
    std::int16_t missing = 0;
    // The folder is listed once instead of searched for every name.
    const FolderListing sources(TrimFixedString(aSrcFolder));
    Walk(
        [&](const std::string& name) {
          if (!FileExists(sources, name)) missing = CheckedInt16(missing + 1);
        },
        [&](int i) { SetProgress(aProgressBar, aStartValue, i, 50); });
    return missing == 0;
  } catch (const std::exception& e) {
    MsgBox(e.what());
    return false;
  }
}

}  // namespace gv
