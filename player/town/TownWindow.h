#pragma once
// The town screen's command window: the window surface picCmdWnd on the town
// screen, its command boxes (picCmd_n) and their hidden pictures
// (picCmdGraphic_n), and what every page draws with: the window's frame,
// the backdrop copied from under the window, symbols of the scenario's
// symbol sheet and texts drawn one character at a time.
//
// One window is open at a time; its opener loads the elements, the closer
// (ADVCloseCommandWindow) hides the window and unloads them.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/PictureBox.h"
#include "player/shell/ScreenText.h"
#include "player/town/TownCommandBox.h"

namespace gv {

class frmEngineMain;
class clsResAdventureStage;
class clsProjectGORV;
class clsProjectGorvString;
class clsProjectGorvPlayer;
class clsEngineStory;

// A figure of a status window: the sheet's symbol at (x, y) and two digits
// after it at (x + 26, y + drop).
struct StatusFigure {
  std::pair<int, int> cell;
  std::int32_t x = 0, y = 0;
  std::int32_t value = 0;
  std::int32_t drop = 5;
};

constexpr double kNormalPitch = 13;
constexpr double kNarrowPitch = 10.4;

class TownWindow {
 public:
  explicit TownWindow(frmEngineMain& main);
  ~TownWindow();
  TownWindow(const TownWindow&) = delete;
  TownWindow& operator=(const TownWindow&) = delete;

  frmEngineMain& Main() const { return main_; }
  // The town being played; raises 91 when there is none.
  clsResAdventureStage& Stage() const;
  clsProjectGORV& Project() const;
  clsProjectGorvString& Terms() const;
  clsProjectGorvPlayer& Party() const;

  // The highest command number of the open window, the page drawn last and
  // the button of the last press on a command (1 left, 2 right, 4 middle).
  std::int16_t MenuLastCommand = 0;
  std::int16_t OpenCommandPage = -1;
  std::int16_t CommandMouseButton = 0;

  // Where the command boxes report to.
  std::function<void(int index, int button)> onMouseDown;
  std::function<void(int index)> onMouseMove;

  // ---- the window and its elements ----
  PictureBox& picCmdWnd();
  TownCommandBox* picCmd(int n) const;
  PictureBox* picCmdGraphic(int n) const;
  // Command n: a box on the window, hidden until the opener shows it.
  TownCommandBox& LoadCommand(int n, int width, int height, int left, int top, const std::string& toolTip = "");
  // Command n's picture, black until something is drawn on it.
  PictureBox& LoadGraphic(int n, int width, int height);
  // Draws the page's commands 1 to `last` plain: the rows that `listed`
  // covers are shown when listed (listed[n]), the commands after them always.
  // The first row shown takes the highlight, else `fallback`.
  void DrawCommands(std::int16_t page, const std::vector<bool>& listed, std::int16_t last, std::int16_t fallback);
  // Command n is loaded and not hidden.
  bool Shown(int n) const;
  void ShowCommand(int n, bool shown);

  // The start of every opening: the frame picture of the scenario folder
  // into picBG(2) (a missing one leaves the frame empty and says so in the
  // caption; an unknown page, without a frame, shows `unknownPage` in a
  // message box), no command chosen or highlighted, the page recorded.
  void BeginPage(std::int16_t aPage, const char* frame, const char* unknownPage);
  // Hides the window, gives it its size and place, copies the town screen
  // under it and draws the frame over that with black transparent.
  void PlaceWindow(std::int32_t width, std::int32_t height, std::int32_t left, std::int32_t top);
  // The wide window of the organisation, list and save pages: 384 x 360,
  // centred across the top of the town screen.
  void PlaceWideWindow();
  // A small window centred across the screen and a quarter of its height
  // below its middle.
  void PlaceLowerWindow(std::int32_t width, std::int32_t height);
  void ShowWindow();
  // Hides the window and unloads its commands, their pictures and the frame.
  bool ADVCloseCommandWindow(std::int16_t aPage);
  // Empties the window surface (the town is left).
  void ClearWindow();

  // The save headers of the slots the save page shows, read once per
  // opening of that page and after each save (a slot without a save holds
  // nullptr), so that a file that cannot be read is reported once and not
  // at every redraw, and a redraw never waits for another program's save.
  std::map<int, std::shared_ptr<const clsEngineStory>> SlotSaves;

  // ---- drawing ----
  // The 24 x 24 symbol of the sheet cell at (cellX, cellY), at (x, y).
  void CopySymbol(PictureBox& target, std::int32_t x, std::int32_t y, std::int32_t cellX, std::int32_t cellY,
                  bool transparent) const;
  // The symbol and after it, `drop` rows lower, the text in the status
  // colours, narrow.
  void DrawStatusValue(PictureBox& target, std::pair<int, int> cell, std::int32_t x, std::int32_t y,
                       const std::string& text, int limit, std::int32_t drop = 5) const;
  void DrawStatusFigures(PictureBox& target, std::initializer_list<StatusFigure> figures) const;
  // A level and the experience within it: "05[37]".
  static std::string LevelText(std::int32_t level, std::int32_t experience);
  // A picture file's picture; an empty picture when it cannot be read.
  static TrueColorImage ReadPicture(const std::string& path);

  TextColors StatusNormal() const;
  TextColors StatusActive() const;
  TextColors UnitNormal() const;
  TextColors UnitActive() const;
  TextColors UnitDisable() const;

 private:
  frmEngineMain& main_;
  std::unique_ptr<PictureBox> window_;
  std::map<int, std::unique_ptr<TownCommandBox>> commands_;
  std::map<int, std::unique_ptr<PictureBox>> graphics_;
};

}  // namespace gv
