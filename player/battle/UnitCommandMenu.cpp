/*
 * Fills and draws the command menu in the field information window. Draw calls one Fill function
 * to set each row's title and tooltip in the battle field and mark which rows can be used. It then
 * lays out and shows only those rows plus the close button, and picks the starting active row.
 * BSDrawFieldInfoCommand paints one row from the battle window's background, the marker, the icon
 * and the title. Titles and tooltips are kept in the battle field, so a row shows whatever was
 * last set for it.
 */
#include "player/battle/UnitCommandMenu.h"

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
#include "player/battle/BattleScreen.h"
#include "player/shell/ScreenText.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {
namespace {

constexpr std::int32_t kIcon = 20;

}  // namespace

// Rows 1 to 4 fill the left column and 5 to 8 the right: row 6 stands at left 6 + 154 = 160 and
// top 20 + 20 = 40.
std::int32_t UnitCommandMenu::RowLeft(std::int16_t n) { return 6 + kRowWidth * ((n - 1) / 4); }

std::int32_t UnitCommandMenu::RowTop(std::int16_t n) { return 20 + kRowHeight * ((n - 1) % 4); }

// A zero or negative cost adds nothing: costs 0 and 12 give " [MP 12]", and two zero costs give an
// empty string.
std::string UnitCommandMenu::CostText(std::int16_t costHP, std::int16_t costMP) {
  std::string text;
  if (costHP > 0) text += " [HP " + std::to_string(costHP) + "]";
  if (costMP > 0) text += " [MP " + std::to_string(costMP) + "]";
  return text;
}

void UnitCommandMenu::Text(std::int16_t n, const std::string& title, const std::string& toolTip) {
  clsGorvBattleField& field = s_.Field();
  field.SetCommandTitle(n, title);
  field.SetCommandToolTip(n, toolTip);
}

void UnitCommandMenu::FillUnitCommands(Usable& usable) {
  const clsProjectGorvString& terms = s_.Terms();
  Text(1, TrimFixedString(terms.BSCommandNameMove()), "유닛을 이동시킵니다.");
  Text(2, TrimFixedString(terms.BSCommandNameDoing()),
       "유닛의 " + TrimFixedString(terms.ASOrganize2JobCommandNameAbility()) + " 사용합니다.");
  Text(3, TrimFixedString(terms.BSCommandNameWait()), "유닛의 조작을 완료합니다.");
  Text(4, TrimFixedString(terms.BSCommandNameItem()),
       "유닛의 " + TrimFixedString(terms.GlobalWordNameUsableItem()) + " 사용합니다.");
  Text(5, "표시전환", "오브젝트를 표시／삭제합니다.");
  Text(6, "항복", "전투에서 패배합니다.");
  Text(7, "승리", "전투에서 승리합니다 （테스트용) ");
  Text(8, "", "");
  // Rows 1 to 6 are always usable; victory (7) is usable only when the window has an owner that is
  // in test play, and row 8 never.
  for (int n = 1; n <= 6; ++n) usable[static_cast<std::size_t>(n)] = true;
  usable[7] = s_.Window().cOwner && s_.Window().cOwner->IsTest();
}

void UnitCommandMenu::FillMoveMenu(Usable& usable) {
  const char* facing[4][2] = {
      {"서쪽을 향한다", "지정위치로 이동하고, 서쪽（왼쪽위）을 향합니다."},
      {"남쪽을 향한다", "지정위치로 이동하고, 남쪽（왼쪽아래）을 향합니다."},
      {"북쪽을 향한다", "지정위치로 이동하고, 북쪽（오른쪽위）을 향합니다."},
      {"동쪽을 향한다", "지정위치로 이동하고, 동쪽（오른쪽아래）을 향합니다."},
  };
  // These rows are the commands that FacingOfCommand turns into facings; every other row is
  // blanked and stays unusable.
  const std::int16_t rows[4] = {1, 2, 5, 6};
  for (std::int16_t n = 1; n <= 8; ++n) Text(n, "", "");
  for (int i = 0; i < 4; ++i) {
    Text(rows[i], facing[i][0], facing[i][1]);
    usable[static_cast<std::size_t>(rows[i])] = true;
  }
}

void UnitCommandMenu::FillDoingMenu(Usable& usable, std::int16_t aUnitNumber) {
  clsProjectGorvPlayer& party = s_.Window().cP1();
  for (std::int16_t n = 1; n <= 8; ++n) {
    // A row is usable only when the unit's job ability n is enabled for the party; a disabled row
    // keeps its old title but is not laid out or shown.
    usable[static_cast<std::size_t>(n)] = Quietly([&] {
      const clsResUnit& unit = s_.UnitOf(aUnitNumber);
      if (!unit.EnabledSelectedJobAbility(n, party)) return false;
      Text(n, unit.UnitSelectedJobAbilityName(n),
           unit.UnitSelectedJobAbilityAbout(n) +
               CostText(unit.UnitSelectedJobAbilityCostHP(n), unit.UnitSelectedJobAbilityCostMP(n)));
      return true;
    });
  }
}

void UnitCommandMenu::FillItemMenu(Usable& usable, std::int16_t aUnitNumber) {
  for (std::int16_t n = 1; n <= clsResUnit::ItemSlots; ++n) {
    // Likewise, only an item slot that EnabledEquipItem accepts gets its item's name and
    // description.
    usable[static_cast<std::size_t>(n)] = Quietly([&] {
      clsResUnit& unit = s_.UnitOf(aUnitNumber);
      if (!unit.EnabledEquipItem(n, ScenarioFolder)) return false;
      Text(n, unit.ResEquipItem(n).ItemName(), unit.ResEquipItem(n).ItemAbout());
      return true;
    });
  }
}

void UnitCommandMenu::FillTargetMenu(Usable& usable, bool items) {
  const std::string tip = items ? TrimFixedString(s_.Terms().GlobalWordNameUsableItem()) + " 사용할 대상을 확정합니다."
                                : std::string("행동의 대상을 확정합니다.");
  Text(1, "확정", tip);
  // Row 2 is left to Draw, which makes it the back button on target pages.
  for (std::int16_t n = 3; n <= 8; ++n) Text(n, "", "");
  usable[1] = true;
}

void UnitCommandMenu::Draw(std::int16_t aPage, std::int16_t aUnitNumber) {
  if (aPage == BattleScreen::UnitCommands) PumpEvents();
  PictureBox& window = s_.picBattleWindow();
  // Without an acting unit, the menu window is only hidden.
  if (aUnitNumber < 1) {
    window.hide();
    return;
  }
  const bool choices = aPage == BattleScreen::DoingMenu || aPage == BattleScreen::ItemMenu;
  const bool targets = aPage == BattleScreen::DoingTarget || aPage == BattleScreen::ItemTarget;
  s_.MenuLastCommand = 9;
  // On the list pages the active row is picked below from the usable rows; on the other pages it
  // starts on row 1.
  if (!choices) s_.MenuActiveCommand = 1;

  Usable usable{};
  switch (aPage) {
    case BattleScreen::UnitCommands: FillUnitCommands(usable); break;
    case BattleScreen::MoveMenu: FillMoveMenu(usable); break;
    case BattleScreen::DoingMenu: FillDoingMenu(usable, aUnitNumber); break;
    case BattleScreen::ItemMenu: FillItemMenu(usable, aUnitNumber); break;
    default: FillTargetMenu(usable, aPage == BattleScreen::ItemTarget); break;
  }

  clsGorvBattleField& field = s_.Field();
  const std::int16_t listRows = targets ? 1 : 8;
  for (std::int16_t r = 1; r <= listRows; ++r) {
    PictureBox* row = s_.CommandRow(r);
    if (!row) continue;
    if (usable[static_cast<std::size_t>(r)]) {
      row->setGeometry(RowLeft(r), RowTop(r), kRowWidth, kRowHeight);
      // On a list page, the first usable row becomes active.
      if (choices && s_.MenuActiveCommand < 1) s_.MenuActiveCommand = r;
    }
    // Tooltips are set for every row on the other pages, but only for usable rows on a list page.
    if (!choices || usable[static_cast<std::size_t>(r)])
      row->setToolTip(QString::fromStdString(field.CommandToolTip(r)));
  }
  // The close button is row 2 on target pages and row 9 elsewhere; the unit commands page has
  // none.
  const std::int16_t close = targets ? 2 : 9;
  const std::string exit = TrimFixedString(s_.Terms().ASOrganize1CommandNameExit());
  if (aPage != BattleScreen::UnitCommands) {
    usable[static_cast<std::size_t>(close)] = true;
    if (PictureBox* row = s_.CommandRow(close)) {
      row->setGeometry(kCloseLeft, 0, kCloseSize, kCloseSize);
      row->setToolTip(QString::fromStdString(exit));
    }
    // A list with no usable row starts on the close button.
    if (choices && s_.MenuActiveCommand < 1) s_.MenuActiveCommand = 9;
    Text(close, "", exit);
  }

  s_.FieldInfo().LayOutWindowBase();
  for (std::int16_t r = 1; r <= listRows; ++r) {
    if (!usable[static_cast<std::size_t>(r)]) continue;
    // A row is shown only if it is usable and its drawing succeeded.
    if (BSDrawFieldInfoCommand(aPage, r, false, 0)) s_.CommandRow(r)->show();
  }
  if (aPage != BattleScreen::UnitCommands && BSDrawFieldInfoCommand(aPage, close, false, 0))
    s_.CommandRow(close)->show();
  window.show();
  window.Refresh();
}

bool UnitCommandMenu::BSDrawFieldInfoCommand(std::int16_t aPage, std::int16_t aCommandNumber, bool aActive,
                                             std::int16_t /*aSubIndex*/) {
  PictureBox* row = s_.CommandRow(aCommandNumber);
  // A missing row, or any number past 9, draws nothing and reports false.
  if (!row || aCommandNumber > 9) return false;
  if (FieldInfoWindow::IsMenuPage(aPage)) {
    frmEngineMain& w = s_.Window();
    clsPictureFunctions& pictures = *w.cPicFunctions;
    TrueColorImage& image = row->Image();
    // The row's background is copied from the battle window at the row's own position, which also
    // paints over the previous highlight.
    image.Copy(s_.picBattleWindow().Image(), row->x(), row->y(), row->width(), row->height(), 0, 0);
    if (aActive)
      if (PictureBox* marker = w.picCmdGr().At(3))
        pictures.PTDC(image, 0, 0, kIcon, kIcon, marker->Image(), kIcon * (s_.TickCount100() % 4), 0, 0);
    if (PictureBox* icons = s_.picCmdGraphic().At(aCommandNumber))
      pictures.PTDC(image, 0, 0, kIcon, kIcon, icons->Image(), aActive ? kIcon * s_.StepCount() : 0, 0, 0);
    // Only list rows get a title; the close button (9) shows its icon alone.
    if (aCommandNumber <= 8) {
      const clsProjectGORV& project = s_.Project();
      row->SetFontSize(10);
      row->SetFontBold(false);
      const TextColors colors = aActive
                                    ? TextColors{project.ColorASUnitActiveForeRGB(), project.ColorASUnitActiveBackRGB()}
                                    : TextColors{project.ColorASUnitNormalForeRGB(), project.ColorASUnitNormalBackRGB()};
      PrintCharacters(*row, s_.Field().CommandTitle(aCommandNumber), {24, 2, kTextPitch, 16, colors, TextStyle::Outline});
    }
  }
  // Off a menu page the row is only refreshed, and the call still returns true.
  row->Refresh();
  return true;
}

}  // namespace gv
