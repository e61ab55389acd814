/*
 * Turns presses and pointer moves on the numbered command rows into choices and highlights on the
 * BattleScreen it was built with. On the formation page it changes the stage's SelectedCommand and
 * ActiveCommand; in the running battle's menu it changes the screen's MenuSelectedCommand and
 * MenuActiveCommand, and it redraws the old and new rows. BSCommandNext and BSCommandBack look for
 * the next or previous visible row, wrapping around, and move the highlight there through the same
 * pointer-move handler.
 */
#include "player/battle/BattleCommandInput.h"

#include "battle/clsGorvBattleField.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/battle/FormationWindow.h"
#include "player/battle/UnitCommandMenu.h"
#include "player/shell/appGorvEngine.h"

namespace gv {

bool BattleCommandInput::MenuAcceptsInput() const {
  return s_.Stage().CurrentPage == BattleScreen::Running && FieldInfoWindow::IsMenuPage(s_.MenuPage);
}

// A press only records the chosen row for later, and CommandMouseButton keeps which button made
// it. Pages other than formation and an accepting menu ignore it.
void BattleCommandInput::picBattleCommand_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t, float,
                                                    float) {
  if (!s_.HasField()) return;
  s_.CommandMouseButton = Button;
  clsResBattleField& stage = s_.Stage();
  if (stage.CurrentPage == BattleScreen::FormationSetting)
    stage.SelectedCommand = Index;
  else if (MenuAcceptsInput())
    s_.MenuSelectedCommand = Index;
}

void BattleCommandInput::picBattleCommand_MouseMove(std::int16_t Index, std::int16_t, std::int16_t, float, float) {
  if (!s_.HasField()) return;
  clsResBattleField& stage = s_.Stage();
  if (stage.CurrentPage == BattleScreen::Running) {
    const std::int16_t old = s_.MenuActiveCommand;
    if (!MenuAcceptsInput() || Index == old) return;
    s_.MenuActiveCommand = Index;
    // In the menu only rows above 0 are unhighlighted, so -1 (no highlight) is never drawn, while
    // the formation branch below also unhighlights row 0.
    if (old > 0) s_.Menu().BSDrawFieldInfoCommand(s_.MenuPage, old, false, 0);
    s_.Menu().BSDrawFieldInfoCommand(s_.MenuPage, Index, true, 0);
  } else if (stage.CurrentPage == BattleScreen::FormationSetting) {
    const std::int16_t old = stage.ActiveCommand;
    if (Index == old) return;
    // The highlight's animation starts over on the new command.
    s_.StepCount() = 0;
    stage.ActiveCommand = Index;
    if (old >= 0) s_.Formation().BSDrawCommand(0, old, false, 0);
    s_.Formation().BSDrawCommand(0, Index, true, 0);
  }
}

bool BattleCommandInput::BSCommandNext() {
  const std::int16_t c = s_.MenuActiveCommand, last = s_.MenuLastCommand;
  std::int16_t found = -1;
  // The search runs forward from just after the active row to the last row, then wraps from row 0
  // up to the active row itself. Example with rows 0..5 and only rows 1 and 5 visible: from 4 it
  // finds 5; from 5 the first loop is empty and the second stops at 1. If no row is visible,
  // nothing moves.
  for (std::int16_t i = static_cast<std::int16_t>(c + 1); i <= last && found < 0; ++i)
    if (s_.RowVisible(i)) found = i;
  for (std::int16_t i = 0; i <= c && found < 0; ++i)
    if (s_.RowVisible(i)) found = i;
  if (found >= 0) picBattleCommand_MouseMove(found, 0, 0, 0, 0);
  // The result is true whether or not a row was found.
  return true;
}

bool BattleCommandInput::BSCommandBack() {
  const std::int16_t last = s_.MenuLastCommand;
  // No highlight (-1) is treated as if the last row were highlighted. The search then starts just
  // above it, so the last row is chosen only when no other row is visible.
  if (s_.MenuActiveCommand == -1) s_.MenuActiveCommand = last;
  const std::int16_t c = s_.MenuActiveCommand;
  std::int16_t found = -1;
  for (std::int16_t i = static_cast<std::int16_t>(c - 1); i >= 0 && found < 0; --i)
    if (s_.RowVisible(i)) found = i;
  for (std::int16_t i = last; i >= c && found < 0; --i)
    if (s_.RowVisible(i)) found = i;
  if (found >= 0) picBattleCommand_MouseMove(found, 0, 0, 0, 0);
  return true;
}

void BattleCommandInput::picBattleMessage_Click() {
  PlayClickSound();
  // This only sets the field's NextMessage flag; nothing is drawn here.
  if (s_.HasField()) s_.Field().NextMessage = true;
}

}  // namespace gv
