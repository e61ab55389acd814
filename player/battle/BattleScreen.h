#pragma once
// The battle screen (screen 14 of the main window). Registered into the main
// window as its battle stage screen, it keeps what its windows share (the
// acting unit's menu state, the highlighted and chosen commands), the
// controls it adds to the screen, and the parts that run a battle stage,
// one pair of files each:
//  - BattleLoop: the timer's tick, the time-and-charge flow, turn starts.
//  - UnitCommandHandling: carrying out the acting party unit's command.
//  - UnitActions: storing, delaying and carrying out a chosen action.
//  - BattleResult: victory and defeat, bonuses and the change of screen.
//  - ComputerDecision: a turn of an enemy or guest unit by its strategy.
//  - BattleStaging: the screen's phases from the opening slide to teardown.
//  - FormationWindow and UnitDetailWindow: placing the party before battle.
//  - FieldInfoWindow, UnitStatusPage, UnitCommandMenu: the window at the
//    lower right with a unit's status or the acting unit's menu.
//  - BattleCommandInput and BattleInput: mouse and keys.
// Input handlers only record a choice; the next tick carries it out. What a
// tick or a handler throws is reported, never let out; a battle whose tick
// fails is given up for the game-over screen rather than failing again.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "common/RunError.h"
#include "platform/DialogService.h"
#include "player/shell/ReportFailures.h"
#include "player/shell/PictureHolders.h"
#include "player/shell/StageScreen.h"

namespace gv {

class frmEngineMain;
class PictureBox;
class clsGorvBattleField;
class clsResBattleField;
class clsProjectGORV;
class clsProjectGorvString;
class clsProjectGorvPlayer;
class clsResUnit;
class BattleLoop;
class UnitCommandHandling;
class UnitActions;
class BattleResult;
class ComputerDecision;
class BattleStaging;
class FormationWindow;
class UnitDetailWindow;
class FieldInfoWindow;
class UnitStatusPage;
class UnitCommandMenu;
class BattleCommandInput;
class BattleInput;

class BattleScreen : public StageScreen {
 public:
  // The acting party unit's menu states.
  static constexpr std::int16_t UnitCommands = 1, MoveMenu = 10, DoingMenu = 20, DoingTarget = 21, ItemMenu = 30,
                                ItemTarget = 31;
  // The stage's pages.
  static constexpr std::int16_t FormationSetting = 0, BattleSetUp = 1, Messages = 2, Running = 10, Defeat = 21,
                                Victory = 22;

  explicit BattleScreen(frmEngineMain& window);
  ~BattleScreen() override;
  BattleScreen(const BattleScreen&) = delete;
  BattleScreen& operator=(const BattleScreen&) = delete;

  void OpenFirstCommandWindow() override;
  void Tick() override;
  void KeyDown(int key, bool shift, bool ctrl, bool alt) override;
  void Closing() override;

  frmEngineMain& Window() const { return w_; }

  // ---- state the windows share ----
  std::int16_t MenuPage = 0;
  std::int16_t MenuSelectedCommand = -1;
  std::int16_t MenuActiveCommand = -1;
  bool UnitMoved = false, UnitActed = false;
  std::int16_t ChosenNumber = 0;
  bool ChosenIsItem = false;
  bool FieldInfoMenuShown = false;
  std::int16_t MenuLastCommand = 0;   // highest command of the open menu
  std::int16_t OpenCommandPage = 0;   // page drawn last; 0 the status page
  std::int16_t CommandMouseButton = 0;
  std::array<bool, 9> FormationSlotEnabled{};  // 1 to 6 used
  bool FieldMousePressed = false;
  // The main window's animation phases: 0 to 7 every 100 ms, 0 to 3 every step period.
  std::int16_t& TickCount100();
  std::int16_t& StepCount();

  // ---- the running battle's objects ----
  bool HasField() const;
  // Raises 91 when no battle is prepared.
  clsGorvBattleField& Field() const;
  clsResBattleField& Stage() const;
  clsProjectGORV& Project() const;
  clsProjectGorvString& Terms() const;
  // cP1 for field units 1 to 8, cP2 above.
  clsProjectGorvPlayer& PartyOf(std::int16_t aUnitFNumber16) const;
  // The member in the field unit's formation slot, 0 for none.
  std::int16_t MemberOf(std::int16_t aUnitFNumber16) const;
  // The unit of that member; raises 9 for an empty slot.
  clsResUnit& UnitOf(std::int16_t aUnitFNumber16) const;

  // ---- controls added to screen 14 ----
  PictureBox& picBattleWindow() const { return *battleWindow_; }
  PictureBox& picUnitInfo() const { return *unitInfo_; }
  PictureHolders& picBattleCommand() { return *commandRows_; }
  PictureHolders& picCmdGraphic() { return *cmdGraphic_; }
  PictureHolders& picUnitGraphic() { return *unitGraphic_; }
  PictureHolders& picFaceGraphic() { return *faceGraphic_; }
  // Command row n (1 to 9), made by a page and given the input handlers;
  // nullptr when it does not exist.
  PictureBox* CommandRow(int n) const;
  PictureBox& CreateCommandRow(int n);
  bool RowVisible(int n) const;

  // ---- the parts ----
  BattleLoop& Loop() { return *loop_; }
  UnitCommandHandling& Commands() { return *commands_; }
  UnitActions& Actions() { return *actions_; }
  BattleResult& Result() { return *result_; }
  ComputerDecision& Computer() { return *computer_; }
  BattleStaging& Staging() { return *staging_; }
  FormationWindow& Formation() { return *formation_; }
  UnitDetailWindow& Detail() { return *detail_; }
  FieldInfoWindow& FieldInfo() { return *fieldInfo_; }
  UnitStatusPage& StatusPage() { return *statusPage_; }
  UnitCommandMenu& Menu() { return *menu_; }
  BattleCommandInput& CommandInput() { return *commandInput_; }
  BattleInput& Input() { return *input_; }

  // Runs an input handler; what it throws is reported in a message box.
  template <typename F>
  void Guarded(F&& f) {
    ReportFailures(std::forward<F>(f));
  }

  // The battle cannot go on: its objects are let go and the game-over
  // screen follows on the next tick.
  void GiveUp();

 private:
  void Abandon();

  frmEngineMain& w_;
  PictureBox* battleWindow_ = nullptr;
  PictureBox* unitInfo_ = nullptr;
  std::unique_ptr<PictureHolders> commandRows_, cmdGraphic_, unitGraphic_, faceGraphic_;
  std::unique_ptr<BattleLoop> loop_;
  std::unique_ptr<UnitCommandHandling> commands_;
  std::unique_ptr<UnitActions> actions_;
  std::unique_ptr<BattleResult> result_;
  std::unique_ptr<ComputerDecision> computer_;
  std::unique_ptr<BattleStaging> staging_;
  std::unique_ptr<FormationWindow> formation_;
  std::unique_ptr<UnitDetailWindow> detail_;
  std::unique_ptr<FieldInfoWindow> fieldInfo_;
  std::unique_ptr<UnitStatusPage> statusPage_;
  std::unique_ptr<UnitCommandMenu> menu_;
  std::unique_ptr<BattleCommandInput> commandInput_;
  std::unique_ptr<BattleInput> input_;
  bool givenUp_ = false;
};

// Makes the battle screen and registers it into the main window.
BattleScreen& InstallBattleScreen(frmEngineMain& window);

}  // namespace gv
