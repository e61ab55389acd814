#pragma once
// Carries out the command the player chose in the acting party unit's menu,
// on the tick after the click or key recorded it: a move to the chosen cell
// with a facing, an ability, weapon attack or item on the chosen target,
// waiting, the object display switch, surrender and (test play) victory.
// A turn is at most one move and one action, in either order; it ends when
// both are used, or on waiting.
#include <cstdint>

namespace gv {

class BattleScreen;

class UnitCommandHandling {
 public:
  explicit UnitCommandHandling(BattleScreen& screen) : s_(screen) {}

  // The menu step of a running-battle tick; `unable`: the acting unit is
  // dead, asleep or stoned. False when the tick ends here.
  bool Step(bool unable);

  // The facing a move command leaves the unit with (a step direction);
  // -1 for a command that is no facing.
  static std::int16_t FacingOfCommand(std::int16_t command);

 private:
  void Refuse();
  void Reopen();
  void EndOfTurn();
  // A move or an action is done: the pointer's cell mark and its arrow,
  // left on the chosen cell, go until the pointer moves again.
  void ChosenCellDone();
  bool UnitCommands(std::int16_t command, bool unable);
  bool MoveMenu(std::int16_t command);
  bool ChoiceMenu(std::int16_t command);
  bool TargetMenu(std::int16_t command);
  bool ToEndPage(std::int16_t page);

  BattleScreen& s_;
};

}  // namespace gv
