/*
 * Owns the battle screen's controls and the parts that run it, and gives those parts one shared
 * view of the battle. Each part holds a reference to this screen and reaches the window, field,
 * stage, project and parties through its accessors, which look them up in the window on every
 * call. The window calls OpenFirstCommandWindow at the start, Tick on each timer event and KeyDown
 * for keys. A failure at the start only marks the screen as given up, which the next Tick turns
 * into Abandon; a failure inside a tick abandons at once.
 */
#include "player/battle/BattleScreen.h"

#include <QTimer>

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/ui/PictureBox.h"
#include "platform/FileLookup.h"
#include "player/battle/BattleCommandInput.h"
#include "player/battle/BattleInput.h"
#include "player/battle/BattleLoop.h"
#include "player/battle/BattleResult.h"
#include "player/battle/BattleStaging.h"
#include "player/battle/ComputerDecision.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/battle/FormationWindow.h"
#include "player/battle/UnitActions.h"
#include "player/battle/UnitCommandHandling.h"
#include "player/battle/UnitCommandMenu.h"
#include "player/battle/UnitDetailWindow.h"
#include "player/battle/UnitStatusPage.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {

BattleScreen::BattleScreen(frmEngineMain& window) : w_(window) {
  // The battle window hangs under screen 14 and the unit information box under the battle window,
  // both hidden and black until they are shown; the command rows are children of the battle
  // window.
  PictureBox& screen = *w_.picScreen(14);
  battleWindow_ = new PictureBox(&screen);
  battleWindow_->setObjectName("picBattleWindow");
  UseScreenFont(*battleWindow_);
  battleWindow_->SetBackColor(0);
  battleWindow_->hide();
  unitInfo_ = new PictureBox(battleWindow_);
  unitInfo_->setObjectName("picUnitInfo");
  UseScreenFont(*unitInfo_);
  unitInfo_->SetBackColor(0);
  unitInfo_->hide();
  commandRows_ = std::make_unique<PictureHolders>(battleWindow_, "picBattleCommand");
  cmdGraphic_ = std::make_unique<PictureHolders>(&w_, "picCmdGraphic");
  unitGraphic_ = std::make_unique<PictureHolders>(&w_, "picUnitGraphic");
  faceGraphic_ = std::make_unique<PictureHolders>(&w_, "picFaceGraphic");

  loop_ = std::make_unique<BattleLoop>(*this);
  commands_ = std::make_unique<UnitCommandHandling>(*this);
  actions_ = std::make_unique<UnitActions>(*this);
  result_ = std::make_unique<BattleResult>(*this);
  computer_ = std::make_unique<ComputerDecision>(*this);
  staging_ = std::make_unique<BattleStaging>(*this);
  formation_ = std::make_unique<FormationWindow>(*this);
  detail_ = std::make_unique<UnitDetailWindow>(*this);
  fieldInfo_ = std::make_unique<FieldInfoWindow>(*this);
  statusPage_ = std::make_unique<UnitStatusPage>(*this);
  menu_ = std::make_unique<UnitCommandMenu>(*this);
  commandInput_ = std::make_unique<BattleCommandInput>(*this);
  input_ = std::make_unique<BattleInput>(*this);
}

// Defined here, where every part's type is complete, so the unique_ptr members can destroy them.
BattleScreen::~BattleScreen() = default;

// ---- the stage screen ----

void BattleScreen::OpenFirstCommandWindow() {
  givenUp_ = false;
  MenuPage = 0;
  MenuSelectedCommand = MenuActiveCommand = -1;
  UnitMoved = UnitActed = false;
  ChosenNumber = 0;
  ChosenIsItem = false;
  FieldInfoMenuShown = false;
  MenuLastCommand = OpenCommandPage = 0;
  FieldMousePressed = false;
  try {
    // Called only so that it throws when the window holds no field, before the loop or the first
    // window is touched.
    Field();
    loop_->Reset();
    staging_->BSOpenCommandWindow(FormationSetting, 0);
  } catch (const RunError& e) {
    MsgBox(e.NumberAndDescription(), mb::Critical);
    GiveUp();
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::Critical);
    GiveUp();
  }
}

void BattleScreen::Tick() {
  if (givenUp_) {
    givenUp_ = false;
    Abandon();
    return;
  }
  if (!HasField()) {
    w_.tmrScreen14()->stop();
    return;
  }
  try {
    // The loop runs inside WatchingTheView, so field clicks queued during a tick that moved the
    // view are dropped.
    input_->WatchingTheView([&] { loop_->tmrScreen14_Timer(); });
  } catch (const RunError& e) {
    MsgBox(e.NumberAndDescription(), mb::Critical);
    Abandon();
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::Critical);
    Abandon();
  }
}

void BattleScreen::KeyDown(int key, bool shift, bool ctrl, bool alt) { input_->KeyDown(key, shift, ctrl, alt); }

void BattleScreen::Closing() {
  for (int n = 1; n <= 9; ++n) commandRows_->Remove(n);
}

void BattleScreen::GiveUp() { givenUp_ = true; }

void BattleScreen::Abandon() {
  // The timer stops first so that no tick runs into the teardown.
  w_.tmrScreen14()->stop();
  // Leaving a broken battle must not fail in turn.
  Quietly([&] {
    PlayBackgroundMusic("");
    staging_->TearDown();
    // The no-loss setting is read only while the field and scenario still exist; otherwise the
    // party is reset with it treated as off.
    const bool noLost = HasField() && w_.HasScena() && Project().BalanceNoLost() != 0;
    w_.cMusic.reset();
    w_.cBattleField.reset();
    w_.SetcP2(nullptr);
    if (w_.HasP1()) w_.cP1().InitMembersAfter(noLost);
  });
  w_.ShowScreen(12);
}

// ---- objects of the running battle ----

std::int16_t& BattleScreen::TickCount100() { return w_.AnimPhase8; }
// Both return the window's own counters by reference, so a write through them changes the window's
// values.
std::int16_t& BattleScreen::StepCount() { return w_.AnimPhase4; }

bool BattleScreen::HasField() const { return w_.cBattleField != nullptr; }

clsGorvBattleField& BattleScreen::Field() const {
  // Tick and OpenFirstCommandWindow catch this RunError and abandon the battle.
  if (!w_.cBattleField) throw RunError(err::ObjectNotSet);
  return *w_.cBattleField;
}

clsResBattleField& BattleScreen::Stage() const { return Field().File(); }

clsProjectGORV& BattleScreen::Project() const { return w_.cScena().PROPERTY(); }

clsProjectGorvString& BattleScreen::Terms() const { return w_.cScena().STRINGS(); }

clsProjectGorvPlayer& BattleScreen::PartyOf(std::int16_t aUnitFNumber16) const {
  // Unit numbers up to 8, including 0 and negative numbers, map to party one; every number above 8
  // maps to party two.
  return aUnitFNumber16 <= 8 ? w_.cP1() : w_.cP2();
}

std::int16_t BattleScreen::MemberOf(std::int16_t aUnitFNumber16) const {
  // Example: unit 12 is party two's slot 4. The result is the formation's member number, and
  // callers treat a value below 1 as an empty slot.
  const std::int16_t slot = aUnitFNumber16 <= 8 ? aUnitFNumber16 : static_cast<std::int16_t>(aUnitFNumber16 - 8);
  return PartyOf(aUnitFNumber16).TeamFormation(slot);
}

clsResUnit& BattleScreen::UnitOf(std::int16_t aUnitFNumber16) const {
  return PartyOf(aUnitFNumber16).ResUnit(MemberOf(aUnitFNumber16));
}

// ---- controls ----

PictureBox* BattleScreen::CommandRow(int n) const { return n >= 1 ? commandRows_->At(n) : nullptr; }

PictureBox& BattleScreen::CreateCommandRow(int n) {
  PictureBox& row = commandRows_->Create(n);
  // Mouse tracking lets moves made with no button held reach the handlers that Watch installs.
  row.setMouseTracking(true);
  input_->Watch(row);
  return row;
}

bool BattleScreen::RowVisible(int n) const {
  const PictureBox* row = CommandRow(n);
  // A row that was never created, or an n below 1, reads as not visible.
  return row && !row->isHidden();
}

BattleScreen& InstallBattleScreen(frmEngineMain& window) {
  auto screen = std::make_unique<BattleScreen>(window);
  BattleScreen& ref = *screen;
  // The window takes ownership; the returned reference stays valid for as long as the window keeps
  // the screen.
  window.RegisterBattleScreen(std::move(screen));
  return ref;
}

}  // namespace gv
