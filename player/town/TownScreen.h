#pragma once
// The town stage screen (screen 13): a menu of command windows over the
// town picture. Presses and keys only record the chosen command and move
// the highlight; the screen's 50 ms tick carries the choice out (sounds,
// shop marks and payments, equipment, class, saving, the departure and the
// end) and replaces the open window by the next page's, and animates the
// highlighted command.
//
// Pages: 0 main, 1 shop, 2 buy kind, 3 sell kind, 41 buy list, 42 sell list,
// 5 data, 61 save slots, 7 departure, 10 organisation, 11 unit status,
// 12 item list, 13 class list, 16 class status; -1 once the town is left.
#include <cstdint>
#include <functional>
#include <memory>

#include "player/shell/StageScreen.h"
#include "player/town/TownWindow.h"

namespace gv {

class frmEngineMain;
class clsResAdventureStage;

class TownScreen : public StageScreen {
 public:
  explicit TownScreen(frmEngineMain& main);

  void OpenFirstCommandWindow() override;
  // One tick of tmrScreen13: the highlight's animation step when one is due,
  // then the chosen command. A command that fails is dropped (and reported
  // by the main window), and the town's main page opens again when no
  // window is left open.
  void Tick() override;
  void KeyDown(int key, bool shift, bool ctrl, bool alt) override;
  void Closing() override;

  // ---- input, public so a test can drive it as the events would ----
  // A press on command `index` with `button` (1 left, 2 right, 4 middle):
  // records the button, and the command when the row takes input.
  void picCmd_MouseDown(std::int16_t index, std::int16_t button);
  // The pointer over command `index`: the highlight moves there.
  void picCmd_MouseMove(std::int16_t index);
  // The highlight to the next (previous) shown command, round the end.
  bool ADVCommandNext();
  bool ADVCommandBack();

  TownWindow& Window() { return window_; }

 private:
  // Command `index` of the open page takes presses and the highlight.
  bool Accepts(const clsResAdventureStage& stage, std::int16_t index) const;
  void Act(clsResAdventureStage& stage, std::int16_t page, std::int16_t n);
  void ActMainPages(clsResAdventureStage& stage, std::int16_t page, std::int16_t n);
  void ActBuyList(clsResAdventureStage& stage, std::int16_t n);
  void ActSellList(clsResAdventureStage& stage, std::int16_t n);
  // A press on a list row: the left button marks one more piece while the
  // row takes one, the right one takes a mark back; the list opens again.
  void MarkRow(clsResAdventureStage& stage, std::int16_t page, bool more, std::int16_t count,
               const std::function<void(std::int16_t)>& setCount);
  void ActOrganize(clsResAdventureStage& stage, std::int16_t page, std::int16_t n);
  // Closes the open window and opens page P's.
  void ChangePage(clsResAdventureStage& stage, std::int16_t page, std::int16_t subIndex = 0);
  void Refuse(clsResAdventureStage& stage);
  // Takes the slot's item back into the party's stock and opens the item list.
  void ChangeEquipment(clsResAdventureStage& stage, std::int16_t command);
  // Puts the item of the list's row into the chosen slot.
  void Equip(clsResAdventureStage& stage, std::int16_t row);
  // The data page's save command: the save page, its slots read first.
  void OpenSavePage(clsResAdventureStage& stage);
  void Save(clsResAdventureStage& stage, std::int16_t slot);
  void Depart(clsResAdventureStage& stage, std::int16_t branch);
  void End(clsResAdventureStage& stage);
  // The screen goes black and the town's window pictures are let go.
  void LeaveTown();
  // After a failed command: a town without an open window gets its main page.
  void Recover(clsResAdventureStage& stage);
  template <typename F>
  void Guard(F&& f);

  frmEngineMain& main_;
  TownWindow window_;
  std::int16_t seenPhase8_ = -1, seenPhase4_ = -1;
};

// Gives the main window its town screen.
void InstallTownScreen(frmEngineMain& main);

}  // namespace gv
