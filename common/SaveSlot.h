#pragma once
// A play-data slot: the folder "data" n of a scenario folder, whose files
// (the party p1.dat, the members' units P1U<m>.unt, the play state
// save.gsv) make one saved play. Every writer replaces a slot's set through
// ReplaceSlot and every reader finds the slot through SlotFolder, so no
// reader meets part of one save beside part of another, even after a save
// was cut short by a kill.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "common/WaitTurn.h"
#include "platform/StagedFiles.h"

namespace gv {

// Slot n's folder, with a separator, ready for reading its set: a save cut
// short is recovered first (rolled forward when it was committed, else
// removed), one being put in place is waited for (RecoverFileSet, which
// raises RunError 70 past its wait), and a folder of another letter case is
// the slot's. The wait is made in the caller's `turn`.
std::string SlotFolder(const std::string& scenarioFolder, int n, const WaitTurn& turn);

// The folders of slots `numbers` of each of `scenarioFolders`, as SlotFolder
// gives them, scenario by scenario, with one wait for all of them.
std::vector<std::string> SlotFolders(const std::vector<std::string>& scenarioFolders, const std::vector<int>& numbers,
                                     const WaitTurn& turn);

// One slot of one scenario.
struct SlotOf {
  std::string scenarioFolder;
  int n = 0;
};
// The folders of `slots`, in their order, as SlotFolder gives them, with one
// wait of `wait` at the most for all of them.
std::vector<std::string> SlotFolders(const std::vector<SlotOf>& slots, const WaitTurn& turn,
                                     std::chrono::milliseconds wait = kWaitForWriter);

// Replaces the files of the slot folder `slot` (as SlotFolder gives it) that
// `write` writes into the folder it is given (with a separator), in one
// step; every other file or folder of the slot stays. The new files are
// forced to disk together before they take the places of the earlier ones.
// A slot never saved to is made. False when `write` gives false (it has
// said why), and the slot holds its earlier files. A slot that cannot be
// replaced raises RunError (70, 76, 61, 60 or 75); so does a failed write
// raising it.
bool ReplaceSlot(const std::string& slot, const std::function<bool(const std::string& folder)>& write);

}  // namespace gv
