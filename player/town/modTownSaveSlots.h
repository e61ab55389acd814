#pragma once
// The town's save page: the window of three save slots (play-data folders
// data2 to data4), the text of a slot box, the save header that a save
// writes, and the writing of the play data into a slot.
#include <QDateTime>
#include <string>

namespace gv {

class TownWindow;
class PictureBox;
class clsEngineStory;
class clsProjectGorvPlayer;

// The save header from one reading of the clock: date and time, the current
// scene's caption as the place and the party leader's level.
void SetSaveInfo(clsEngineStory& story, clsProjectGorvPlayer& party,
                 const QDateTime& now = QDateTime::currentDateTime());

// The folder of play-data slot n, with a separator.
std::string SlotFolder(const std::string& scenarioFolder, int n);

// Writes the party (p1.dat), its members' units and last the play state
// (save.gsv) into the folder, made when missing. Each file is replaced
// whole; the first failure stops the save before save.gsv is touched, so a
// slot never names a save whose party was not written. False on a failure,
// which the writer has shown.
bool WritePlayData(const std::string& folder, const std::string& scenarioFolder, clsProjectGorvPlayer& party,
                   const clsEngineStory& story);

// Builds page 61: slot boxes 2 to 4 and the close command 5.
void OpenSaveWindow(TownWindow& w);
// The label and the save header of slot n's box.
void DrawSaveSlotTexts(TownWindow& w, PictureBox& box, int n, bool active);

}  // namespace gv
