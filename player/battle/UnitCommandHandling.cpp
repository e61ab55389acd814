/*
 * Runs the command recorded in the battle screen's menu state for the acting unit,
 * field.FullChargeUnit. Step picks a handler by menu page, and each handler moves the page between
 * unit commands, move, ability or item choice and target confirmation, setting UnitMoved and
 * UnitActed as it goes. The handlers read the cell the player picked from GoX/GoY or DoX/DoY and
 * reset it to -1 when the command is done or cancelled. A true result lets the tick go on; false
 * ends it.
 */
#include "player/battle/UnitCommandHandling.h"

#include "battle/clsGorvBattleField.h"
#include "common/ui/PictureBox.h"
#include "player/battle/BattleResult.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/BattleStaging.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/battle/UnitActions.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {

std::int16_t UnitCommandHandling::FacingOfCommand(std::int16_t command) {
  switch (command) {
    case 1: return 1;  // west, up-left on the screen
    case 2: return 2;  // south, down-left
    case 5: return 3;  // north, up-right
    case 6: return 0;  // east, down-right
    default: return -1;
  }
}

// Clearing both the selected and the active command leaves the menu with nothing chosen, so Step
// returns at once on the next tick instead of running the same command again.
void UnitCommandHandling::Refuse() {
  PlayErrorSound();
  s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
}

void UnitCommandHandling::Reopen() { s_.FieldInfo().FieldInfoView(false); }

void UnitCommandHandling::ChosenCellDone() {
  clsGorvBattleField& field = s_.Field();
  field.CursorPosX = field.CursorPosY = -1;
  field.ReDrawField(false, false, 0, 0, 0, 0);
}

// With FullChargeUnit at 0, Step does nothing more until a unit is set as the acting one again.
void UnitCommandHandling::EndOfTurn() {
  s_.Window().picField()->setEnabled(false);
  s_.Field().FullChargeUnit = 0;
}

// Closes the field information window and opens the given end page in the command window; it
// always returns false, so the caller's tick ends there.
bool UnitCommandHandling::ToEndPage(std::int16_t page) {
  s_.FieldInfo().BSCloseFieldInfo();
  s_.Staging().BSOpenCommandWindow(page, 0);
  s_.Stage().CurrentPage = page;
  return false;
}

bool UnitCommandHandling::Step(bool unable) {
  const std::int16_t command = s_.MenuSelectedCommand;
  // Nothing happens without a selected command or an acting unit, as after EndOfTurn.
  if (command == -1 || s_.Field().FullChargeUnit < 1) return true;
  switch (s_.MenuPage) {
    case BattleScreen::UnitCommands: return UnitCommands(command, unable);
    case BattleScreen::MoveMenu: return MoveMenu(command);
    case BattleScreen::DoingMenu:
    case BattleScreen::ItemMenu: return ChoiceMenu(command);
    case BattleScreen::DoingTarget:
    case BattleScreen::ItemTarget: return TargetMenu(command);
    default: return true;
  }
}

bool UnitCommandHandling::UnitCommands(std::int16_t command, bool unable) {
  clsGorvBattleField& field = s_.Field();
  const std::int16_t n = field.FullChargeUnit;
  switch (command) {
    case 1:
      // A second move in the same turn is refused, and so is a move by a unit that cannot act.
      if (s_.UnitMoved || unable) {
        Refuse();
        return true;
      }
      PlayClickSound();
      s_.FieldInfo().BSCloseFieldInfo();
      s_.MenuPage = BattleScreen::MoveMenu;
      // Marks the cells the unit can walk to and clears any earlier destination, so each move
      // needs a fresh cell pick.
      field.FieldSetWalkableCell(n, false, false, 0);
      field.GoX = field.GoY = -1;
      Reopen();
      return true;
    case 2:
    case 4:
      if (s_.UnitActed || unable) {
        Refuse();
        return true;
      }
      PlayClickSound();
      s_.FieldInfo().BSCloseFieldInfo();
      // Command 2 opens the ability list and 4 the item list; either one clears the target cell.
      s_.MenuPage = command == 2 ? BattleScreen::DoingMenu : BattleScreen::ItemMenu;
      field.DoX = field.DoY = -1;
      Reopen();
      return true;
    case 3:
      PlayClickSound();
      s_.FieldInfo().BSCloseFieldInfo();
      // Waiting ends the turn at once, whether or not the unit has moved or acted.
      EndOfTurn();
      return true;
    case 5:
      PlayClickSound();
      // Only toggles object display and clears the selection; returning false ends the tick here.
      field.DrawObject = !field.DrawObject;
      s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
      return false;
    case 6:
    case 7:
      PlayClickSound();
      // Command 6 ends in Defeat and 7 in Victory; the field is then disabled so it takes no
      // further clicks.
      ToEndPage(command == 6 ? BattleScreen::Defeat : BattleScreen::Victory);
      s_.Window().picField()->setEnabled(false);
      return false;
    default: return true;
  }
}

bool UnitCommandHandling::MoveMenu(std::int16_t command) {
  clsGorvBattleField& field = s_.Field();
  frmEngineMain& w = s_.Window();
  const std::int16_t n = field.FullChargeUnit;
  const std::int16_t facing = FacingOfCommand(command);
  // Commands 1, 2, 5 and 6 are facings; a facing is refused with an alert until a destination cell
  // has been picked on the field.
  if (facing >= 0) {
    if (field.GoX == -1 || field.GoY == -1) {
      PlayErrorSound();
      w.AlartMessage("먼저 필드상에서 이동장소를 선택해주세요.");
      s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
      return true;
    }
    PlayClickSound();
    w.AlartMessage("");
    s_.FieldInfo().BSCloseFieldInfo();
    const auto x = static_cast<std::uint8_t>(field.GoX), y = static_cast<std::uint8_t>(field.GoY);
    // The route is set before the walk; then the cursor mark is removed and the destination reset.
    field.FieldSetWalkRoot(n, x, y);
    field.FieldUnitWalk(n, x, y, facing, false);
    field.FieldCellTopClear();
    s_.UnitMoved = true;
    field.GoX = field.GoY = -1;
    ChosenCellDone();
    // If the unit has already acted, this move used up its turn; otherwise it goes back to the
    // unit commands so it can still act.
    if (s_.UnitActed) {
      EndOfTurn();
    } else {
      s_.MenuPage = BattleScreen::UnitCommands;
      Reopen();
    }
  } else if (command == 9) {
    PlayClickSound();
    w.AlartMessage("");
    field.GoX = field.GoY = -1;
    field.FieldCellTopClear();
    s_.FieldInfo().BSCloseFieldInfo();
    s_.MenuPage = BattleScreen::UnitCommands;
    field.FieldCenterWalkToUnit(n, 0);
    Reopen();
  }
  return true;
}

bool UnitCommandHandling::ChoiceMenu(std::int16_t command) {
  clsGorvBattleField& field = s_.Field();
  const bool items = s_.MenuPage == BattleScreen::ItemMenu;
  // An item is chosen among the unit's item slots, an ability among its eight.
  if (command >= 1 && command <= (items ? clsResUnit::ItemSlots : 8)) {
    PlayClickSound();
    s_.ChosenNumber = command;
    s_.FieldInfo().BSCloseFieldInfo();
    s_.MenuPage = items ? BattleScreen::ItemTarget : BattleScreen::DoingTarget;
    s_.ChosenIsItem = items;
    // Marks the cells the chosen ability or item can reach and clears any earlier target.
    field.FieldSetAttackableCell(field.FullChargeUnit, s_.ChosenNumber, s_.ChosenIsItem);
    field.DoX = field.DoY = -1;
    Reopen();
    // The reach shows at once, in a frame that draws it, rather than when a
    // later redraw falls on such a frame; the tick ends with it.
    field.FrameCount = 0;
    field.ReDrawField(false, false, 0, 0, 0, 0);
    return false;
  } else if (command == 9) {
    PlayClickSound();
    s_.FieldInfo().BSCloseFieldInfo();
    s_.MenuPage = BattleScreen::UnitCommands;
    Reopen();
  }
  return true;
}

bool UnitCommandHandling::TargetMenu(std::int16_t command) {
  clsGorvBattleField& field = s_.Field();
  frmEngineMain& w = s_.Window();
  const std::int16_t n = field.FullChargeUnit;
  const bool items = s_.MenuPage == BattleScreen::ItemTarget;
  if (command == 1) {
    // Confirming (command 1) needs a target cell picked on the field; without one, it alerts and
    // clears the selection.
    if (field.DoX == -1 || field.DoY == -1) {
      PlayErrorSound();
      w.AlartMessage("먼저 필드상에서 상대를 선택해주세요.");
      s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
      return true;
    }
    PlayClickSound();
    w.AlartMessage("");
    s_.FieldInfo().BSCloseFieldInfo();
    field.FieldCellTopClear();
    UnitActions& actions = s_.Actions();
    actions.SetUnitSelectedAbility(n, s_.ChosenNumber, static_cast<std::uint8_t>(field.DoX),
                                   static_cast<std::uint8_t>(field.DoY), items);
    field.DoX = field.DoY = -1;
    // A nonzero delay only stores the wait in the unit; a zero delay resolves the action now.
    if (actions.GetUnitSelectedAbilityDelay(n) != 0)
      actions.SetUnitDelayNeeds(n);
    else
      actions.ExecuteUnitAbility(n);
    s_.UnitActed = true;
    ChosenCellDone();
    // A unit that has also moved has used its whole turn.
    if (s_.UnitMoved) {
      EndOfTurn();
      return true;
    }
    // Defeat is checked first, so a battle that is lost and won at the same time ends in defeat.
    if (s_.Result().BattleLose()) return ToEndPage(BattleScreen::Defeat);
    if (s_.Result().BattleWin()) return ToEndPage(BattleScreen::Victory);
    s_.MenuPage = BattleScreen::UnitCommands;
    field.FieldCenterWalkToUnit(n, 0);
    Reopen();
  } else if (command == 2) {
    PlayClickSound();
    w.AlartMessage("");
    field.DoX = field.DoY = -1;
    field.FieldCellTopClear();
    s_.FieldInfo().BSCloseFieldInfo();
    s_.MenuPage = items ? BattleScreen::ItemMenu : BattleScreen::DoingMenu;
    field.FieldCenterWalkToUnit(n, 0);
    Reopen();
  }
  return true;
}

}  // namespace gv
