#pragma once
// The formation window's unit panel: one member of the party in detail
// (face, name, level, class and class level, hit and magic points, starting
// charge, speed, move, jump and the eight combat values). Previous and next
// step through the members that take part, going round at either end.
#include <cstdint>
#include <vector>

#include "player/battle/UnitValueItems.h"

namespace gv {

class BattleScreen;

class UnitDetailWindow {
 public:
  explicit UnitDetailWindow(BattleScreen& screen) : s_(screen) {}

  // The next (previous) member that has a unit and takes part, after the
  // one shown; true when one was chosen and drawn.
  bool BSNextUnitSelect();
  bool BSBackUnitSelect();
  // Draws the chosen member; false, after the refuse sound and a pause,
  // when none is chosen.
  bool BSOpenSubInfo();

  static std::vector<UnitValueItem> Items(const clsResUnit& unit);

 private:
  bool Selectable(std::int16_t member) const;
  bool Choose(std::int16_t member);

  BattleScreen& s_;
};

}  // namespace gv
