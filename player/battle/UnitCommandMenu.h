#pragma once
// The acting party unit's command menu in the field information window, one
// page per state of its turn: the unit commands (1), the four facings of a
// move (10), the class's eight abilities (20), the four carried items (30),
// and the confirmation of a target (21, 31). Commands keep fixed rows in
// two columns of four; one that cannot be used leaves its row empty; the
// close button sits at the window's top right. The highlighted row shows
// the blinking marker and its icon's animation.
#include <array>
#include <cstdint>
#include <string>

namespace gv {

class BattleScreen;

class UnitCommandMenu {
 public:
  explicit UnitCommandMenu(BattleScreen& screen) : s_(screen) {}

  // Builds and shows menu page `aPage` for field unit `aUnitNumber`.
  void Draw(std::int16_t aPage, std::int16_t aUnitNumber);
  // Draws row n of the open menu page, as the active row or not; on any
  // other page only refreshes it. False when the row does not exist.
  bool BSDrawFieldInfoCommand(std::int16_t aPage, std::int16_t aCommandNumber, bool aActive, std::int16_t aSubIndex);

  // Where list row n (1 to 8) stands in the window.
  static std::int32_t RowLeft(std::int16_t n);
  static std::int32_t RowTop(std::int16_t n);
  // The cost text after an ability's description: " [HP n]", " [MP n]".
  static std::string CostText(std::int16_t costHP, std::int16_t costMP);

  static constexpr std::int32_t kRowWidth = 154, kRowHeight = 20, kCloseLeft = 336, kCloseSize = 20;

 private:
  using Usable = std::array<bool, 10>;
  void FillUnitCommands(Usable& usable);
  void FillMoveMenu(Usable& usable);
  void FillDoingMenu(Usable& usable, std::int16_t aUnitNumber);
  void FillItemMenu(Usable& usable, std::int16_t aUnitNumber);
  void FillTargetMenu(Usable& usable, bool items);
  void Text(std::int16_t n, const std::string& title, const std::string& toolTip);

  BattleScreen& s_;
};

}  // namespace gv
