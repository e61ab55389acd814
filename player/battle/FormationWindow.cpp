/*
 * Runs the party formation screen. Open sets up the formation, marks members in battle slots as
 * joined, builds a full-screen window over screen picture 14, and loads the slot floors, lights,
 * button icons and each member's pose strip and face. It then animates six slot tiles (command
 * rows 1 to 6) fading in and the unit panel dropping in, and shows three buttons (rows 7 to 9).
 * BSDrawCommand redraws one tile or button from the step and tick counters. Close fades everything
 * out and frees the pictures that Open created.
 */
#include "player/battle/FormationWindow.h"

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
#include "player/battle/BattleScreen.h"
#include "player/shell/ScreenText.h"
#include "player/battle/UnitDetailWindow.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {
namespace {

constexpr std::int32_t kScreenWidth = 480, kScreenHeight = 360;
// The three buttons beside the panel: done, previous, next.
constexpr std::int32_t kButtonLeft = 396;
// Vertical positions of the done, previous and next buttons, matching kButtonIcon's picture slots
// 4, 5 and 6.
constexpr std::int32_t kButtonTop[3] = {16, 64, 88};
constexpr int kButtonIcon[3] = {4, 5, 6};

}  // namespace

std::int32_t FormationWindow::SlotLeft(std::int16_t n) {
  const int k = n - 1;
  // Slots 1 to 3 form the front row and slots 4 to 6 the back row, shifted 80 to the right. Slot 1
  // is at 80, slot 3 at 240, slot 4 at 160 and slot 6 at 320.
  return 80 + 80 * (k % 3) + 80 * (k / 3);
}

// Slots 1 to 3 are at y 264 and slots 4 to 6 at 176.
std::int32_t FormationWindow::SlotTop(std::int16_t n) { return 264 - 88 * ((n - 1) / 3); }

std::int16_t FormationWindow::PoseOfStep(std::int16_t stepCount) {
  // Steps 1 and 3 give poses 1 and 2. Any other step gives pose 0, which shows the standing frame
  // and draws no light.
  return stepCount == 1 ? 1 : stepCount == 3 ? 2 : 0;
}

bool FormationWindow::Present(std::int16_t member) const {
  const clsProjectGorvPlayer& party = s_.Window().cP1();
  // A member counts only when its unit name is not empty and it is not flagged as not joined.
  return !party.MemberUnit(member).empty() && party.MemberNotJoin(member) == 0;
}

void FormationWindow::LoadMemberPictures() {
  frmEngineMain& w = s_.Window();
  clsProjectGorvPlayer& party = w.cP1();
  PictureBox& work = w.picTmpGr().Create(1);
  for (std::int16_t n = 1; n <= clsProjectGorvPlayer::Members; ++n) {
    // Holders are created for every member, present or not, so that Close can remove all of them
    // by index.
    PictureBox& poses = s_.picUnitGraphic().Create(n);
    PictureBox& face = s_.picFaceGraphic().Create(n);
    if (!Present(n)) continue;
    // A class or face picture that cannot be read leaves its holder black.
    Quietly([&] {
      clsResUnit& unit = party.ResUnit(n);
      // The pose strip is 384 x 64: six 64-pixel frames copied from the class picture, which is
      // read into the temporary holder first.
      poses.resize(384, 64);
      poses.SetBackColor(0);
      if (ShowPictureFile(work, unit.ResJob(unit.JobGraphicNumber()).TempFilePath(), true))
        poses.Image().Copy(work.Image(), 0, 0, 384, 64, 0, 0);
      face.resize(56, 64);
      face.SetBackColor(0);
      ShowPictureFile(face, unit.TempFilePath(), false);
    });
  }
  w.picTmpGr().Remove(1);
}

void FormationWindow::Open() {
  frmEngineMain& w = s_.Window();
  clsProjectGorvPlayer& party = w.cP1();
  party.TeamFormationInit();
  // Each member in a battle slot is flagged Joined right after the formation is rebuilt.
  for (std::int16_t slot = 1; slot <= clsProjectGorvPlayer::BattleSlots; ++slot)
    if (const std::int16_t m = party.TeamFormation(slot)) party.ResUnit(m).Joined = true;

  PictureBox& window = s_.picBattleWindow();
  window.hide();
  window.setGeometry(0, 0, kScreenWidth, kScreenHeight);
  window.ClearPicture();
  // Screen picture 14 is the backdrop that tiles, buttons and the panel copy their ground from,
  // and Close clears it.
  window.Image().Copy(w.picScreen(14)->Image(), 0, 0, kScreenWidth, kScreenHeight, 0, 0);
  ShowPictureFile(w.picCmdGr().Create(1), ScenarioFile("bslight.rg"), true);
  for (std::int16_t i = 1; i <= 6; ++i) s_.FormationSlotEnabled[static_cast<std::size_t>(i)] = s_.Stage().FormationEnabled(i);
  for (std::int16_t n = 1; n <= 6; ++n) s_.CreateCommandRow(n).setGeometry(SlotLeft(n), SlotTop(n), kTileWidth, kTileHeight);
  PictureBox& floors = s_.picCmdGraphic().Create(1);
  // The floor strip holds six 80-pixel floors, one for each slot, read at 80 * (n - 1).
  floors.resize(480, 80);
  floors.SetBackColor(0);
  ShowPictureFile(floors, ScenarioFile("bsfbrk.rg"), false);
  ShowPictureFile(w.picCmdGr().Create(2), ScenarioFile("advact24.rg"), true);

  PictureBox& panel = s_.picUnitInfo();
  panel.hide();
  PictureBox& frame = w.picBG().Create(11);
  // Background slot 12 is created empty next to the panel frame in slot 11.
  w.picBG().Create(12);
  ShowPictureFile(frame, ScenarioFile("bsflist.rg"), true);
  panel.setGeometry(kPanelLeft, panel.y(), kPanelWidth, kPanelHeight);
  LoadMemberPictures();

  const char* icons[3] = {"bsffin.rg", "advcmdup.rg", "advcmddw.rg"};
  const std::string tips[3] = {"완료", TrimFixedString(s_.Terms().ASOrganize2StatusCommandNameBack()),
                               TrimFixedString(s_.Terms().ASOrganize2StatusCommandNameNext())};
  // Buttons occupy command rows 7 to 9 and take icon slots 4 to 6, with the tooltips in the same
  // order.
  for (int b = 0; b < 3; ++b) {
    ShowPictureFile(w.picCmdGr().Create(kButtonIcon[b]), ScenarioFile(icons[b]), true);
    PictureBox& button = s_.CreateCommandRow(7 + b);
    button.setGeometry(kButtonLeft, kButtonTop[b], kButtonSize, kButtonSize);
    button.setToolTip(QString::fromStdString(tips[b]));
  }
  window.show();
  window.Refresh();

  // The slots appear one after the other, each faded in over its ground.
  PictureBox& work = w.picTmpGr().Create(1);
  // Each tile is drawn, its picture saved in the work holder, and the tile reset to the window's
  // backdrop under it. DrawBG then blends the saved picture back in. Every tile takes at least 150
  // ms.
  work.resize(256, 256);
  for (std::int16_t n = 1; n <= 6; ++n) {
    const std::uint32_t t0 = TimeNow();
    BSDrawCommand(0, n, false, 0);
    PictureBox& tile = *s_.CommandRow(n);
    // A slot the stage disables stays hidden, though its tile is still drawn.
    tile.setVisible(s_.FormationSlotEnabled[static_cast<std::size_t>(n)]);
    work.Image().Copy(tile.Image(), 0, 0, kTileWidth, kTileHeight, 0, 0);
    tile.Image().Copy(window.Image(), tile.x(), tile.y(), kTileWidth, kTileHeight, 0, 0);
    w.cPicFunctions->DrawBG(work, tile, true, kTileWidth, kTileHeight, 0, 0, 0, 0, 0, false);
    tile.Refresh();
    WaitSince(150, t0);
  }
  // After the fade all tiles are drawn once more in their final state.
  for (std::int16_t n = 1; n <= 6; ++n) BSDrawCommand(0, n, false, 0);
  w.picTmpGr().Remove(1);

  // The panel drops in from above and settles.
  for (int i = 0; i <= 8; ++i) {
    const std::uint32_t t0 = TimeNow();
    // top = kPanelTop - 3 * (i - 8)^2, so the panel starts 192 above its place, is 48 above at i 4
    // and comes to rest at i 8. Each frame lasts at least 75 ms.
    const int top = kPanelTop - 3 * (i - 8) * (i - 8);
    panel.move(kPanelLeft, top);
    // The backdrop under the panel's new position is copied in first, so the frame picture is
    // drawn over the right ground.
    panel.Image().Copy(window.Image(), kPanelLeft, top, kPanelWidth, kPanelHeight, 0, 0);
    w.cPicFunctions->PTDC(panel.Image(), 0, 0, kPanelWidth, kPanelHeight, frame.Image(), 0, 0, 0);
    panel.Refresh();
    panel.show();
    window.Refresh();
    WaitSince(75, t0);
  }
  s_.Detail().BSNextUnitSelect();
  for (std::int16_t n = 7; n <= 9; ++n) {
    BSDrawCommand(0, n, false, 0);
    PictureBox& button = *s_.CommandRow(n);
    button.raise();
    button.show();
  }
}

bool FormationWindow::BSDrawCommand(std::int16_t aPage, std::int16_t aCommandNumber, bool aActive,
                                    std::int16_t /*aSubIndex*/) {
  PictureBox* row = s_.CommandRow(aCommandNumber);
  if (!row) return false;
  // Only page 0 draws: rows 1 to 6 are slots and 7 to 9 are buttons. Any other row is only
  // refreshed, and a missing row returns false.
  if (aPage == 0 && aCommandNumber <= 9) {
    if (aCommandNumber <= 6)
      DrawSlot(aCommandNumber, aActive);
    else
      DrawButton(aCommandNumber, aActive);
  }
  row->Refresh();
  return true;
}

void FormationWindow::DrawSlot(std::int16_t n, bool active) {
  frmEngineMain& w = s_.Window();
  PictureBox& tile = *s_.CommandRow(n);
  clsPictureFunctions& pictures = *w.cPicFunctions;
  TrueColorImage& image = tile.Image();
  // The tile is rebuilt from the window's backdrop each time, so repeated redraws do not pile up.
  image.Copy(s_.picBattleWindow().Image(), tile.x(), tile.y(), kTileWidth, kTileHeight, 0, 0);
  if (PictureBox* floors = s_.picCmdGraphic().At(1))
    pictures.PTDC(image, 0, 8, 80, 80, floors->Image(), 80 * (n - 1), 0, 0);
  const std::int16_t pose = PoseOfStep(s_.StepCount());
  if (active && pose != 0)
    if (PictureBox* light = w.picCmdGr().At(1)) pictures.PTDC(image, 8, 32, 64, 32, light->Image(), 0, 0, 0);
  const std::int16_t member = w.cP1().TeamFormation(n);
  // An empty slot shows only its floor and light.
  if (member == 0) return;
  if (PictureBox* poses = s_.picUnitGraphic().At(member))
    pictures.PTDC(image, 8, 0, 64, 64, poses->Image(), active ? 64 * pose : 0, 0, 0);
  tile.SetFontSize(9);
  tile.SetFontBold(false);
  const std::string name = TrimFixedString(w.cP1().ResUnit(member).UnitName());
  const auto count = CharacterCount(name);
  const clsProjectGORV& project = s_.Project();
  const TextColors colors = active ? TextColors{project.ColorASUnitActiveForeRGB(), project.ColorASUnitActiveBackRGB()}
                                   : TextColors{project.ColorASUnitNormalForeRGB(), project.ColorASUnitNormalBackRGB()};
  // The name is centred by character count at a 16-pixel height, just above the tile's bottom
  // edge.
  PrintCharacters(tile, name,
                  {static_cast<double>(CentredLeft(tile.width(), kTextPitch, count)), kTileHeight - kTextPitch - 8,
                   kTextPitch, 16, colors, TextStyle::Outline});
}

void FormationWindow::DrawButton(std::int16_t n, bool active) {
  frmEngineMain& w = s_.Window();
  PictureBox& button = *s_.CommandRow(n);
  PictureBox& panel = s_.picUnitInfo();
  clsPictureFunctions& pictures = *w.cPicFunctions;
  TrueColorImage& image = button.Image();
  // A button takes its ground from the panel picture at its offset from the panel, so it must lie
  // over the panel.
  image.Copy(panel.Image(), button.x() - panel.x(), button.y() - panel.y(), kButtonSize, kButtonSize, 0, 0);
  if (active)
    if (PictureBox* cursor = w.picCmdGr().At(2))
      pictures.PTDC(image, 0, 0, kButtonSize, kButtonSize, cursor->Image(), kButtonSize * (s_.TickCount100() & 3), 0,
                    0);
  if (PictureBox* icon = w.picCmdGr().At(kButtonIcon[n - 7]))
    pictures.PTDC(image, 0, 0, kButtonSize, kButtonSize, icon->Image(), active ? kButtonSize * s_.StepCount() : 0, 0,
                  0);
}

bool FormationWindow::Close() {
  frmEngineMain& w = s_.Window();
  for (int n = 7; n <= 9; ++n)
    if (PictureBox* button = s_.CommandRow(n)) button->hide();
  PictureBox& window = s_.picBattleWindow();
  PictureBox& panel = s_.picUnitInfo();
  std::uint32_t t0 = TimeNow();
  // The panel fades back into the window first, followed by a 500 ms pause, and then each tile
  // fades out over 200 ms.
  w.cPicFunctions->DrawBG(window, panel, true, kPanelWidth, kPanelHeight, 0, 0, panel.x(), panel.y(), 50, true);
  WaitSince(500, t0);
  for (int n = 1; n <= 6; ++n) {
    t0 = TimeNow();
    if (PictureBox* tile = s_.CommandRow(n)) {
      w.cPicFunctions->DrawBG(window, *tile, true, tile->width(), tile->height(), 0, 0, tile->x(), tile->y(), 0, true);
      tile->Refresh();
    }
    WaitSince(200, t0);
  }
  window.hide();
  // Frees the nine command rows, the floor strip, every member's pose and face holder, and the
  // command pictures that Open created (1, 2, 4, 5 and 6).
  for (int n = 1; n <= 9; ++n) s_.picBattleCommand().Remove(n);
  s_.picCmdGraphic().Remove(1);
  for (int n = 1; n <= clsProjectGorvPlayer::Members; ++n) {
    s_.picUnitGraphic().Remove(n);
    s_.picFaceGraphic().Remove(n);
  }
  for (int n : {1, 2, 4, 5, 6}) w.picCmdGr().Remove(n);
  panel.hide();
  panel.ClearPicture();
  w.picScreen(14)->ClearPicture();
  return true;
}

}  // namespace gv
