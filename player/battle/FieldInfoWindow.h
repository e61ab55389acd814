#pragma once
// The field information window: 360 x 104 pixels at the lower right of the
// battle screen, over the information bar. It shows the status of the unit
// on the view's centre cell, or, when that is the acting party unit, its
// command menu; showing it again toggles between the two. Every page is
// drawn over the bar's picture and the side's window picture; a page step
// that fails is left out and the rest still drawn.
#include <cstdint>

namespace gv {

class BattleScreen;

class FieldInfoWindow {
 public:
  explicit FieldInfoWindow(BattleScreen& screen) : s_(screen) {}

  // What the window shows for the unit on the view's centre cell; a guest's
  // turn (aIsGuest) shows its status, never its menu.
  void FieldInfoView(bool aIsGuest);
  // Page 0 (status) or a menu page (1, 10, 20, 21, 30, 31) for the unit.
  void BSOpenFieldInfo(std::int16_t aPage, std::int16_t aUnitNumber);
  void BSCloseFieldInfo();

  // Size and place of the window and its ground: the bar's columns under it
  // and the side's window picture.
  void LayOutWindowBase();

  static bool IsMenuPage(std::int16_t aPage);
  static constexpr std::int32_t kLeft = 120, kTop = 256, kWidth = 360, kHeight = 104;

 private:
  BattleScreen& s_;
};

}  // namespace gv
