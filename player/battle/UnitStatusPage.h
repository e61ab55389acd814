#pragma once
// The status page of the field information window: the unit on the view's
// centre cell, of either side, with its face, name, level, class and class
// level, hit and magic points and its twelve current battle values, each
// value with its symbol. The project may hide an enemy's values ("？？").
#include <cstdint>
#include <vector>

#include "player/battle/UnitValueItems.h"

namespace gv {

class BattleScreen;

class UnitStatusPage {
 public:
  explicit UnitStatusPage(BattleScreen& screen) : s_(screen) {}

  // Page 0 of the window for field unit n; a number outside 1 to 16 hides it.
  void Draw(std::int16_t aUnitNumber);

  // The 18 items of the page, values hidden when `hidden`.
  static std::vector<UnitValueItem> Items(const clsResUnit& unit, bool hidden);

 private:
  BattleScreen& s_;
};

}  // namespace gv
