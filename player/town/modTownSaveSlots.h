#pragma once
// The town's save page: the window of three save slots (play-data folders
// data2 to data4), the text of a slot box, the save header that a save
// writes, and the writing of the play data into a slot.
#include <QDateTime>
#include <string>
#include <vector>

#include "common/SaveSlot.h"

namespace gv {

class TownWindow;
class PictureBox;
class clsEngineStory;
class clsProjectGorvPlayer;

// The save header from one reading of the clock: date and time, the current
// scene's caption as the place and the level of member 1.
void SetSaveInfo(clsEngineStory& story, clsProjectGorvPlayer& party,
                 const QDateTime& now = QDateTime::currentDateTime());

// Replaces the set of the slot folder (as SlotFolder gives it) in one step
// by the party (p1.dat), its members' units and the play state (save.gsv);
// the slot's unit files of members not written stay. On a failure the
// slot keeps its earlier save whole; false then, and the failure has been
// shown.
bool WritePlayData(const std::string& folder, const std::string& scenarioFolder, clsProjectGorvPlayer& party,
                   const clsEngineStory& story);

// Reads the save headers of slots `numbers` into the page's SlotSaves, with
// one wait in `turn` for a slot another program is saving (RunError 70
// past it, and none is read).
void ReadSlotSaves(TownWindow& w, const std::vector<int>& numbers, const WaitTurn& turn);
// Builds page 61: slot boxes 2 to 4 and the close command 5, with the
// headers ReadSlotSaves has read.
void OpenSaveWindow(TownWindow& w);
// The label and the save header of slot n's box.
void DrawSaveSlotTexts(TownWindow& w, PictureBox& box, int n, bool active);

}  // namespace gv
