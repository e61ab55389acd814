#pragma once
// The player's start-up module: the program-wide values the screens share,
// the start procedure, the accept and refuse sounds, the background music
// switch and the orderly end of the program.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gv {

class frmEngineMain;

constexpr const char* kPlayerTitle = "Vantorra 플레이어";
// The settings key of the run options and of the registered lists.
constexpr const char* kPlayerKey = "Talvenmoor\\6271538400512";
// The program's build number, 0 to 9999, shown on the title screen as
// "Build:" and four digits.
std::int16_t BuildRevision();

// ---- run options: the raw texts; only "1" switches one on ----
extern std::string OptionScreen;    // the window runs maximised, without a caption
extern std::string OptionCd;        // read, not used
extern std::string OptionFastDraw;  // the battle field's fast drawing
extern std::string OptionNoAround;  // no view walk when a battle starts

// The program folder's System folder, with a trailing separator.
extern std::string SystemFolder;
// Milliseconds of a walking frame and of a view scroll step.
extern std::int16_t StepInterval;
extern std::int16_t ViewWalkInterval;

// ---- the chosen scenario and slot ----
extern std::string ScenarioPath;
extern std::string ScenarioFolder;  // without a trailing separator
extern std::string DataFolder;      // with a trailing separator; empty until a slot is started
extern std::int16_t SelectedScenarioRow;
extern std::int16_t SelectedDataRow;
extern std::int16_t ScenarioListPage;
extern bool PlayStarted;
// A file of the scenario folder by its name, in any letter case.
std::string ScenarioFile(const std::string& name);

// Steps 2 to 4 of the start: the run options, the System folder and the two
// intervals; the play values return to their state at start.
void InitProgramValues();
// The start procedure: the program folder becomes the current folder, the
// values are set and the main window is loaded and shown. Named apart from
// the designer's start so that both programs' parts link into one program.
std::unique_ptr<frmEngineMain> EngineMain();

// The main window the sounds and the music switch reach; set by the window.
frmEngineMain* MainWindow();
void SetMainWindow(frmEngineMain* window);

void PlayClickSound();
void PlayErrorSound();
// Sets the background music's file; empty text stops and closes the music.
void PlayBackgroundMusic(const std::string& aFile);

// Deletes the voice files left in the slot and the temporary files, lets go
// of the registered list and ends the program.
void ShutdownPlayer();
// The program is ending: the main window's unload does not run again.
bool ShutdownStarted();

// What ends the program (the event loop's end); tests put a recorder here.
void SetProgramEnd(std::function<void()> end);
// Starts another program of the program folder without arguments and
// without waiting; tests put a recorder here. False when it did not start.
bool StartProgram(const std::string& path);
void SetProgramStarter(std::function<bool(const std::string&)> starter);

}  // namespace gv
