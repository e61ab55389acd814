#include "model/clsUseFileLists.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <optional>
#include <unordered_map>
#include <vector>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/OrderedSteps.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/SideBySide.h"

namespace gv {
namespace {

std::string UpperTrimmed(const std::string& name) {
  return UpperAscii(TrimFixedString(name));
}

// Tells the user which files were not copied and why the copying stopped,
// if it did; false, the outcome of such a copy.
bool ReportNotCopied(const std::vector<std::string>& notCopied, const std::string& failure) {
  std::string text = "다음 파일을 복사할 수 없습니다.";
  for (const std::string& name : notCopied) text += "\r\n" + name;
  if (!failure.empty()) text += "\r\n상세：" + ToFullWidth(failure);
  MsgBox(text);
  return false;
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
  // The folder is listed once instead of searched for every missing name.
  return Size(FolderListing(TrimFixedString(aFolder)));
}

std::int64_t clsUseFileLists::Size(const FolderListing& folder) const {
  std::vector<std::string> names;
  Walk([&](const std::string& name) { names.push_back(name); }, [](int) {});
  // Each file is measured by looks of its own, which wait on the system:
  // many are made side by side.
  std::atomic<std::int64_t> total{0};
  SideBySide(names.size(), [&](std::size_t i) {
    const std::int32_t size = ResourceFileSize(folder, names[i]);
    if (size > 0) total += size;
  });
  return total;
}

bool clsUseFileLists::Copy(const std::string& aSrcFolder, const std::string& aDestFolder,
                           const ProgressSetter& aProgressBar, std::int16_t aStartValue) const {
  std::optional<FolderListing> sources;
  try {
    // The folder is listed once instead of searched for every name.
    sources.emplace(TrimFixedString(aSrcFolder));
  } catch (const std::exception& e) {
    return ReportNotCopied({}, e.what());
  }
  return Copy(*sources, aDestFolder, aProgressBar, aStartValue);
}

bool clsUseFileLists::Copy(const FolderListing& sources, const std::string& aDestFolder,
                           const ProgressSetter& aProgressBar, std::int16_t aStartValue) const {
  // The names in the lists' order, and after how many of them each slot ends.
  std::vector<std::string> names;
  std::vector<std::size_t> slotEnds;
  Walk([&](const std::string& name) { names.push_back(name); }, [&](int) { slotEnds.push_back(names.size()); });

  // The copies run side by side, in the lists' order as far as anyone can
  // tell: two that may write the same file (one name in two letter cases,
  // or one file's companion listed by itself) run one after the other, and
  // the bar, the names reported and the stop at a failed copy are those of
  // copying one by one.
  OrderedSteps steps;
  steps.after.resize(names.size());
  std::unordered_map<std::string, std::size_t> lastWriter;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const std::string& key : ResourceFileKeys(names[i])) {
      const auto [at, isNew] = lastWriter.try_emplace(key, i);
      if (!isNew) {
        steps.after[i].push_back(at->second);
        at->second = i;
      }
    }
  }
  enum class Outcome : char { Copied, NotCopied, Failed };
  std::vector<Outcome> outcomes(names.size(), Outcome::Copied);
  std::vector<std::string> reasons(names.size());
  std::vector<std::string> notCopied;
  std::string failure;
  try {
    // The target folder too is listed once.
    FolderListing targets(TrimFixedString(aDestFolder));
    steps.run = [&](std::size_t i) {
      try {
        if (!CopyResourceFile(sources, targets, names[i])) outcomes[i] = Outcome::NotCopied;
        return true;
      } catch (const std::exception& e) {
        outcomes[i] = Outcome::Failed;
        reasons[i] = e.what();
        return false;
      }
    };
    std::size_t slot = 0;
    steps.finished = [&](std::size_t copied) {
      try {
        for (; slot < slotEnds.size() && slotEnds[slot] <= copied; ++slot)
          SetProgress(aProgressBar, aStartValue, static_cast<int>(slot) + 1, 20);
        return true;
      } catch (const std::exception& e) {
        failure = e.what();
        return false;
      }
    };
    const std::size_t ran = RunOrderedSteps(steps, CopyThreads());
    for (std::size_t i = 0; i < ran; ++i) {
      if (outcomes[i] != Outcome::Copied) notCopied.push_back(names[i]);
      if (outcomes[i] == Outcome::Failed) failure = reasons[i];
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (notCopied.empty() && failure.empty()) return true;
  return ReportNotCopied(notCopied, failure);
}

bool clsUseFileLists::Exists(const std::string& aSrcFolder, const std::string& /*aDestFolder*/,
                             const ProgressSetter& aProgressBar, std::int16_t aStartValue) const {
  std::optional<FolderListing> sources;
  try {
    // The folder is listed once instead of searched for every name.
    sources.emplace(TrimFixedString(aSrcFolder));
  } catch (const std::exception& e) {
    MsgBox(e.what());
    return false;
  }
  return Exists(*sources, aProgressBar, aStartValue);
}

bool clsUseFileLists::Exists(const FolderListing& sources, const ProgressSetter& aProgressBar,
                             std::int16_t aStartValue) const {
  try {
    std::int16_t missing = 0;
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
