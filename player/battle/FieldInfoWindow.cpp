/*
 * Manages the field information window. FieldInfoView shows the command menu for the unit on the
 * view's centre cell when that unit is side 1's fully charged unit, it is not a guest's turn and
 * the menu is not already up. Otherwise it shows that unit's status page, so calling it again
 * switches between the two. BSOpenFieldInfo resets the menu state, builds a temporary ground
 * picture in background slot 2 from the side's window picture, draws the page and removes the
 * slot. LayOutWindowBase places the window and copies the information bar and that ground into it.
 * BSCloseFieldInfo hides everything.
 */
#include "player/battle/FieldInfoWindow.h"

#include "battle/clsGorvBattleField.h"
#include "common/Quietly.h"
#include "common/ui/PictureBox.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/UnitCommandMenu.h"
#include "player/battle/UnitStatusPage.h"
#include "player/shell/frmEngineMain.h"

namespace gv {

bool FieldInfoWindow::IsMenuPage(std::int16_t aPage) {
  switch (aPage) {
    case BattleScreen::UnitCommands:
    case BattleScreen::MoveMenu:
    case BattleScreen::DoingMenu:
    case BattleScreen::DoingTarget:
    case BattleScreen::ItemMenu:
    case BattleScreen::ItemTarget: return true;
    default: return false;
  }
}

void FieldInfoWindow::FieldInfoView(bool aIsGuest) {
  clsGorvBattleField& field = s_.Field();
  const std::int16_t x = field.FieldCenterPosX(), y = field.FieldCenterPosY();
  if (x < 0 || y < 0) return;
  const std::int16_t u = field.File().FieldUnitIndex(x, y);
  // FieldInfoMenuShown is the toggle: when the menu is already up, this branch fails and the
  // status page replaces it.
  if (u == field.FullChargeUnit && !s_.FieldInfoMenuShown && u >= 1 && u <= 8 && !aIsGuest) {
    BSOpenFieldInfo(s_.MenuPage, u);
    s_.FieldInfoMenuShown = true;
  } else {
    // The status page is also used for an empty cell (u 0), though no ground picture is drawn for
    // it.
    BSOpenFieldInfo(0, u);
    s_.FieldInfoMenuShown = false;
  }
}

void FieldInfoWindow::BSOpenFieldInfo(std::int16_t aPage, std::int16_t aUnitNumber) {
  frmEngineMain& w = s_.Window();
  // The page's rows 1 to 8 are hidden before drawing so that a shorter page leaves no old rows
  // showing.
  for (int r = 1; r <= 8; ++r)
    if (PictureBox* row = s_.CommandRow(r)) row->hide();
  s_.MenuLastCommand = 0;
  s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
  s_.OpenCommandPage = aPage;
  // Background slot 2 is reused if it exists. It lives only for this call and is removed at the
  // end.
  PictureBox& ground = w.picBG().Exists(2) ? *w.picBG().At(2) : w.picBG().Create(2);
  // A step that fails is left out; the window goes on with the next.
  if ((aPage == 0 || IsMenuPage(aPage)) && aUnitNumber != 0 && aUnitNumber < 100) {
    Quietly([&] {
      ground.SetBackColor(0);
      if (PictureBox* side = w.picBG().At(aUnitNumber <= 8 ? 11 : 12)) {
        ground.resize(side->size());
        ground.SetPicture(side->Image());
      }
    });
  }
  if (aPage == 0)
    Quietly([&] { s_.StatusPage().Draw(aUnitNumber); });
  else if (IsMenuPage(aPage))
    Quietly([&] { s_.Menu().Draw(aPage, aUnitNumber); });
  // The ground slot is dropped after the page is drawn, so LayOutWindowBase finds it only while a
  // page draws.
  w.picBG().Remove(2);
}

void FieldInfoWindow::LayOutWindowBase() {
  frmEngineMain& w = s_.Window();
  PictureBox& window = s_.picBattleWindow();
  window.setGeometry(kLeft, kTop, kWidth, kHeight);
  window.ClearPicture();
  // Copies columns 120 to 480 of the bar's picture, the part under the window, to the window's
  // left edge.
  Quietly([&] { window.Image().Copy(w.picFieldInfo()->Image(), kLeft, 0, kWidth, kHeight, 0, 0); });
  Quietly([&] {
    if (PictureBox* ground = w.picBG().At(2)) window.Image().Copy(ground->Image(), 0, 0, kWidth, kHeight, 0, 0);
  });
}

void FieldInfoWindow::BSCloseFieldInfo() {
  s_.picBattleWindow().hide();
  for (int r = 1; r <= 9; ++r)
    if (PictureBox* row = s_.CommandRow(r)) row->hide();
  s_.FieldInfoMenuShown = false;
  s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
}

}  // namespace gv
