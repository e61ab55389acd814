#pragma once
// The 16 lists of files a published scenario needs, one per kind, which the
// publisher fills, measures, checks and copies. They live in memory only.
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace gv {

class FolderListing;

// The lists in the order every whole-list operation visits them.
enum class UseFileKind {
  System,
  AdventureStage,
  BattleStage,
  Cloth,
  Effect,
  Job,
  KeyItem,
  Movie,
  Music,
  PictureStage,
  Sound,
  Strategy,
  Team,
  Unit,
  UsableItem,
  Weapon
};

// Sets the caller's progress bar to a value; it may throw to refuse it.
using ProgressSetter = std::function<void(std::int16_t)>;

class clsUseFileLists {
 public:
  static constexpr int KindCount = 16;
  static constexpr int SlotCount = 1000;

  // Slot `Index` (1 to 1000) of a list, trimmed; empty for a free slot.
  std::string File(UseFileKind kind, std::int16_t Index) const;
  // Adds the name unless the list holds it already (case and surrounding
  // blanks ignored); a blank name changes nothing. When the list is full the
  // name is refused: false, and the first refusal of a list is reported.
  bool FileAdd(UseFileKind kind, const std::string& aFile);
  bool Checked(UseFileKind kind, std::int16_t Index) const;
  void SetChecked(UseFileKind kind, std::int16_t Index, bool aChecked);

  void Clear();
  // Bytes of every listed file in the folder with its companions; missing
  // files count nothing.
  std::int64_t Size(const std::string& aFolder) const;
  // Copies every listed file with its companions. A missing source is
  // skipped and the run goes on; a failed copy stops it. Any file not
  // copied is reported by name and gives false.
  bool Copy(const std::string& aSrcFolder, const std::string& aDestFolder, const ProgressSetter& aProgressBar,
            std::int16_t aStartValue) const;
  // True when every listed file exists in the source folder (companions
  // are not tested).
  bool Exists(const std::string& aSrcFolder, const std::string& aDestFolder, const ProgressSetter& aProgressBar,
              std::int16_t aStartValue) const;
  // The three above for a source folder listed once for all of them, as a
  // publication measures, checks and copies one after the other: the folder
  // as that listing found it.
  std::int64_t Size(const FolderListing& folder) const;
  bool Copy(const FolderListing& sources, const std::string& aDestFolder, const ProgressSetter& aProgressBar,
            std::int16_t aStartValue) const;
  bool Exists(const FolderListing& sources, const ProgressSetter& aProgressBar, std::int16_t aStartValue) const;

 private:
  struct List {
    std::vector<std::string> names;  // slots 1 to n, as added
    // Each name trimmed and in capitals: a name added again is found at once.
    std::unordered_set<std::string> keys;
    std::bitset<SlotCount> checked;
    bool fullReported = false;
  };
  const List& ListOf(UseFileKind kind) const { return lists_[static_cast<int>(kind)]; }
  List& ListOf(UseFileKind kind) { return lists_[static_cast<int>(kind)]; }
  // Calls `visit(name)` for every listed name, slot by slot across the lists,
  // and `slotDone(i)` after each slot number i.
  void Walk(const std::function<void(const std::string&)>& visit, const std::function<void(int)>& slotDone) const;

  List lists_[KindCount];
};

}  // namespace gv
