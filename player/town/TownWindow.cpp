/*
 * Implements the town command window: one window surface on screen 13, created on first use and
 * then reused, with command boxes and their pictures held in two maps keyed by command number and
 * owned here. BeginPage starts an opening, PlaceWindow or one of its variants sizes the surface
 * and paints it, LoadCommand and LoadGraphic fill it, DrawCommands draws and shows the commands,
 * and ShowWindow brings it up. ADVCloseCommandWindow hides the surface, empties both maps and
 * drops frame holder 2 of picBG. The surface itself stays alive until the TownWindow goes. Each
 * box sends presses and pointer moves through onMouseDown and onMouseMove.
 */
#include "player/town/TownWindow.h"

#include <QString>
#include <algorithm>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/PictureText.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "player/shell/PictureHolders.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/modTownCommandDrawing.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

TownWindow::TownWindow(frmEngineMain& main) : main_(main) {}

// The elements go before the window they stand on.
TownWindow::~TownWindow() {
  commands_.clear();
  graphics_.clear();
  window_.reset();
}

clsResAdventureStage& TownWindow::Stage() const {
  if (!main_.cAdventureStage) throw RunError(err::ObjectNotSet, "거리 스테이지가 준비되어 있지 않습니다.");
  return *main_.cAdventureStage;
}

clsProjectGORV& TownWindow::Project() const { return main_.cScena().PROPERTY(); }

clsProjectGorvString& TownWindow::Terms() const { return main_.cScena().STRINGS(); }

clsProjectGorvPlayer& TownWindow::Party() const { return main_.cP1(); }

PictureBox& TownWindow::picCmdWnd() {
  if (!window_) {
    // The surface is a child of the town screen, black and hidden, and it is built only on the
    // first call. Later calls return the same surface, because closing a window only hides it.
    window_ = std::make_unique<PictureBox>(main_.picScreen(13));
    window_->setObjectName("picCmdWnd");
    UseScreenFont(*window_);
    window_->SetBackColor(0);
    window_->hide();
  }
  return *window_;
}

// Gives nullptr for a number that was never loaded or has been unloaded, so callers can test for
// the box before using it.
TownCommandBox* TownWindow::picCmd(int n) const {
  auto it = commands_.find(n);
  return it == commands_.end() ? nullptr : it->second.get();
}

PictureBox* TownWindow::picCmdGraphic(int n) const {
  auto it = graphics_.find(n);
  return it == graphics_.end() ? nullptr : it->second.get();
}

TownCommandBox& TownWindow::LoadCommand(int n, int width, int height, int left, int top, const std::string& toolTip) {
  auto box = std::make_unique<TownCommandBox>(&picCmdWnd(), n);
  box->hide();
  UseScreenFont(*box);
  box->SetBackColor(0);
  box->setGeometry(left, top, width, height);
  box->setToolTip(QString::fromStdString(toolTip));
  // The lambdas read onMouseDown and onMouseMove at the moment of the event, so handlers set after
  // loading still take effect. An event with no handler set does nothing.
  box->onMouseDown = [this](int index, int button) {
    if (onMouseDown) onMouseDown(index, button);
  };
  box->onMouseMove = [this](int index) {
    if (onMouseMove) onMouseMove(index);
  };
  TownCommandBox& ref = *box;
  // Loading a number that is already present replaces its box, and the old box is destroyed. The
  // reference returned stays valid until the maps are cleared.
  commands_[n] = std::move(box);
  return ref;
}

PictureBox& TownWindow::LoadGraphic(int n, int width, int height) {
  auto box = std::make_unique<PictureBox>(&picCmdWnd());
  box->setObjectName(QString::fromStdString("picCmdGraphic_" + std::to_string(n)));
  box->hide();
  box->SetBackColor(0);
  box->resize(width, height);
  PictureBox& ref = *box;
  // As with commands, loading the same number again destroys the earlier picture.
  graphics_[n] = std::move(box);
  return ref;
}

void TownWindow::DrawCommands(std::int16_t page, const std::vector<bool>& listed, std::int16_t last,
                              std::int16_t fallback) {
  clsResAdventureStage& stage = Stage();
  for (std::int16_t n = 1; n <= last; ++n) {
    ADVDrawCommand(*this, page, n, false, 0);
    // Index 0 of `listed` is never read. A command past the end of `listed` is not a row, so it is
    // always shown.
    const bool row = static_cast<std::size_t>(n) < listed.size();
    const bool shown = !row || listed[static_cast<std::size_t>(n)];
    ShowCommand(n, shown);
    // The highlight goes to a row only while none has been set yet (BeginPage leaves -1). With
    // listed rows 2 and 5 of 21, commands 1, 3 and 4 are hidden, 2 takes the highlight, and the
    // commands after 20 are shown.
    if (row && shown && stage.ActiveCommand < 1) stage.ActiveCommand = n;
  }
  // When no row is listed, or `listed` is empty, `fallback` takes the highlight. The item list,
  // for example, passes its close command 23.
  if (stage.ActiveCommand < 1) stage.ActiveCommand = fallback;
}

bool TownWindow::Shown(int n) const {
  const TownCommandBox* box = picCmd(n);
  return box && !box->isHidden();
}

void TownWindow::ShowCommand(int n, bool shown) {
  if (TownCommandBox* box = picCmd(n)) box->setVisible(shown);
}

void TownWindow::BeginPage(std::int16_t aPage, const char* frame, const char* unknownPage) {
  PictureBox& holder = main_.picBG().Create(2);
  holder.SetBackColor(0);
  // The stage state below is reset whether the frame loaded, was missing, or the page had no
  // frame.
  if (!frame)
    MsgBox(unknownPage, mb::OkOnly);
  else if (!ShowPictureFile(holder, ScenarioFile(frame), true))
    main_.AlartMessage(std::string("필요한 ") + frame + "파일이 없습니다.");
  clsResAdventureStage& stage = Stage();
  MenuLastCommand = 0;
  stage.SelectedCommand = -1;
  stage.ActiveCommand = -1;
  OpenCommandPage = aPage;
}

void TownWindow::PlaceWindow(std::int32_t width, std::int32_t height, std::int32_t left, std::int32_t top) {
  PictureBox& window = picCmdWnd();
  window.hide();
  window.setGeometry(left, top, width, height);
  // The surface starts as a copy of the town screen's pixels under its own rectangle, so the
  // frame's black parts let the town picture show through.
  window.Image().Copy(main_.picScreen(13)->Image(), left, top, width, height, 0, 0);
  // Without frame holder 2 (no BeginPage, or a frame that failed to load) only the copied backdrop
  // stays.
  if (PictureBox* frame = main_.picBG().At(2))
    main_.cPicFunctions->DrawBG(*frame, window, false, width, height, 0, 0, 0, 0, 0, false);
}

void TownWindow::PlaceWideWindow() {
  constexpr std::int32_t width = 384, height = 360;
  // On a 640-pixel-wide screen the left edge is (640 - 384) / 2 = 128.
  PlaceWindow(width, height, (main_.picScreen(13)->width() - width) / 2, 0);
}

void TownWindow::PlaceLowerWindow(std::int32_t width, std::int32_t height) {
  const std::int32_t sw = main_.picScreen(13)->width(), sh = main_.picScreen(13)->height();
  // For a 480-high screen and a 120-high window: top = (480 - 120) / 2 + 480 / 4 = 180 + 120 =
  // 300.
  PlaceWindow(width, height, (sw - width) / 2, (sh - height) / 2 + sh / 4);
}

void TownWindow::ShowWindow() {
  PictureBox& window = picCmdWnd();
  window.show();
  window.raise();
  window.Refresh();
}

// The page argument is not read; every page closes the same way.
bool TownWindow::ADVCloseCommandWindow(std::int16_t) {
  picCmdWnd().hide();
  // Whatever the page loaded goes, so no element outlives its window.
  commands_.clear();
  graphics_.clear();
  main_.picBG().Remove(2);
  return true;
}

void TownWindow::ClearWindow() {
  PictureBox& window = picCmdWnd();
  window.ClearPicture();
  window.Cls();
}

void TownWindow::CopySymbol(PictureBox& target, std::int32_t x, std::int32_t y, std::int32_t cellX, std::int32_t cellY,
                            bool transparent) const {
  const TrueColorImage& sheet = main_.picSymbols()->Image();
  if (transparent)
    target.Image().CopyMasked(sheet, cellX, cellY, 24, 24, x, y, 0);
  else
    target.Image().Copy(sheet, cellX, cellY, 24, 24, x, y);
}

void TownWindow::DrawStatusValue(PictureBox& target, std::pair<int, int> cell, std::int32_t x, std::int32_t y,
                                 const std::string& text, int limit, std::int32_t drop) const {
  CopySymbol(target, x, y, cell.first, cell.second, true);
  PrintCharacters(target, text, {static_cast<double>(x + 26), y + drop, kNarrowPitch, limit, StatusNormal()});
}

void TownWindow::DrawStatusFigures(PictureBox& target, std::initializer_list<StatusFigure> figures) const {
  for (const StatusFigure& f : figures) DrawStatusValue(target, f.cell, f.x, f.y, PaddedValue(f.value, 2), 2, f.drop);
}

std::string TownWindow::LevelText(std::int32_t level, std::int32_t experience) {
  // Only the last two digits of experience show: level 5 with 237 experience gives 237 % 100 = 37,
  // so the text is "05[37]".
  return PaddedValue(level, 2) + "[" + PaddedValue(experience % 100, 2) + "]";
}

TrueColorImage TownWindow::ReadPicture(const std::string& path) {
  TrueColorImage picture;
  // An empty path or a missing file returns a default-constructed picture. The name is matched
  // without regard to case before it is read.
  if (!path.empty() && FileExists(path)) PictureBox::ReadPicture(ResolveNoCase(path), picture);
  return picture;
}

TextColors TownWindow::StatusNormal() const {
  return {Project().ColorASStatusNormalForeRGB(), Project().ColorASStatusNormalBackRGB()};
}
TextColors TownWindow::StatusActive() const {
  return {Project().ColorASStatusActiveForeRGB(), Project().ColorASStatusActiveBackRGB()};
}
TextColors TownWindow::UnitNormal() const {
  return {Project().ColorASUnitNormalForeRGB(), Project().ColorASUnitNormalBackRGB()};
}
TextColors TownWindow::UnitActive() const {
  return {Project().ColorASUnitActiveForeRGB(), Project().ColorASUnitActiveBackRGB()};
}
TextColors TownWindow::UnitDisable() const {
  return {Project().ColorASUnitDisableForeRGB(), Project().ColorASUnitDisableBackRGB()};
}

}  // namespace gv
