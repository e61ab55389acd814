#pragma once
// The formation window before a battle: six slot tiles in two staggered
// rows of three (commands 1 to 6), each with its floor tile, the unit placed
// there and its name; the unit panel at the top with one member in detail;
// and beside it done (7), previous (8) and next member (9). Clicking a slot
// puts the member shown in the panel there (or takes it away again); the
// highlighted slot's unit steps through its poses.
#include <cstdint>

namespace gv {

class BattleScreen;

class FormationWindow {
 public:
  explicit FormationWindow(BattleScreen& screen) : s_(screen) {}

  // Builds and shows the window (after the opening slide).
  void Open();
  // Wipes it away and lets go of its pictures.
  bool Close();
  // Draws command 1 to 9 of page 0, highlighted or not; on another page it
  // only refreshes the row.
  bool BSDrawCommand(std::int16_t aPage, std::int16_t aCommandNumber, bool aActive, std::int16_t aSubIndex);

  // Where slot tile n (1 to 6) stands on the screen.
  static std::int32_t SlotLeft(std::int16_t n);
  static std::int32_t SlotTop(std::int16_t n);
  // The highlighted unit's pose at a step phase: 0, 1, 0, 2.
  static std::int16_t PoseOfStep(std::int16_t stepCount);

  static constexpr std::int32_t kTileWidth = 80, kTileHeight = 88, kButtonSize = 24;
  static constexpr std::int32_t kPanelLeft = 60, kPanelTop = 16, kPanelWidth = 360, kPanelHeight = 104;

 private:
  bool Present(std::int16_t member) const;
  void LoadMemberPictures();
  void DrawSlot(std::int16_t n, bool active);
  void DrawButton(std::int16_t n, bool active);

  BattleScreen& s_;
};

}  // namespace gv
