/*
 * Drives the battle screen one timer tick at a time. tmrScreen14_Timer sets the redraw flag from
 * the window's animation phases, then hands the tick to the page that the stage's CurrentPage
 * names. The formation and message pages act on choices that input left in the stage and field,
 * and they move CurrentPage on. On the running page, TimeFlow advances both parties until one unit
 * number is due: 1 to 8 for party one, 9 to 16 for party two. TurnStart or DelayedAction handles
 * that unit, and UnitCommandHandling's Step carries the turn over the following ticks while
 * FullChargeUnit stays set.
 */
#include "player/battle/BattleLoop.h"

#include <QCursor>

#include "battle/ConfusionDraw.h"
#include "battle/clsGorvBattleField.h"
#include "battle/ui/BattleMessageWindows.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
#include "player/battle/BattleResult.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/BattleStaging.h"
#include "player/battle/ComputerDecision.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/battle/FormationWindow.h"
#include "player/battle/UnitActions.h"
#include "player/battle/UnitCommandHandling.h"
#include "player/battle/UnitCommandMenu.h"
#include "player/battle/UnitDetailWindow.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {

void BattleLoop::Reset() {
  const frmEngineMain& w = s_.Window();
  // The first tick of a battle always draws.
  seen100_ = w.AnimPhase8Time - 1;
  seenStep_ = w.AnimPhase4Time - 1;
}

void BattleLoop::tmrScreen14_Timer() {
  const frmEngineMain& w = s_.Window();
  // True when either phase has moved since the last tick; highlights and the field are redrawn
  // only then, so the ticks between phase steps draw nothing.
  tickFlag_ = w.AnimPhase8Time != seen100_ || w.AnimPhase4Time != seenStep_;
  seen100_ = w.AnimPhase8Time;
  seenStep_ = w.AnimPhase4Time;

  clsResBattleField& stage = s_.Stage();
  switch (stage.CurrentPage) {
    case BattleScreen::FormationSetting: FormationPage(); break;
    case BattleScreen::BattleSetUp:
      // Set-up lasts a single tick: it opens the message window and goes straight on to the
      // message page.
      s_.Staging().BSOpenCommandWindow(BattleScreen::Messages, 0);
      stage.CurrentPage = BattleScreen::Messages;
      break;
    case BattleScreen::Messages: MessagePage(); break;
    case BattleScreen::Running: RunningPage(); break;
    case BattleScreen::Defeat: s_.Result().DefeatPage(); break;
    case BattleScreen::Victory: s_.Result().VictoryPage(); break;
    default: break;
  }
}

// ---- page 0: the formation window's commands ----

void BattleLoop::FormationPage() {
  clsResBattleField& stage = s_.Stage();
  frmEngineMain& w = s_.Window();
  FormationWindow& formation = s_.Formation();
  if (stage.ActiveCommand > 0 && tickFlag_) formation.BSDrawCommand(stage.CurrentPage, stage.ActiveCommand, true, 0);
  const std::int16_t chosen = stage.SelectedCommand;
  // Commands 1 to 6 put the shown member into that formation slot, 7 starts the battle, and 8 and
  // 9 page to the previous or next member.
  if (chosen >= 1 && chosen <= 6) {
    // Both go back to -1 so that each choice is acted on once; the next tick sees no command.
    stage.SelectedCommand = stage.ActiveCommand = -1;
    // No member shown (a party without one to place): nothing to put down.
    if (stage.SelectedUnitNumber < 1 || stage.SelectedUnitNumber > clsProjectGorvPlayer::Members) {
      PlayErrorSound();
      return;
    }
    PlayClickSound();
    w.cP1().SetTeamFormation(chosen, stage.SelectedUnitNumber);
    for (std::int16_t n = 1; n <= 6; ++n) formation.BSDrawCommand(stage.CurrentPage, n, false, 0);
  } else if (chosen == 7) {
    stage.SelectedCommand = stage.ActiveCommand = -1;
    // The battle cannot start with an empty formation; the page stays open for another choice.
    if (w.cP1().TeamFormationCount() < 1) {
      PlayErrorSound();
      w.AlartMessage("참전할 유닛이 선택되어 있지 않습니다.");
      return;
    }
    PlayClickSound();
    w.AlartMessage("");
    s_.Staging().BSCloseCommandWindow(BattleScreen::FormationSetting);
    s_.Staging().BSOpenCommandWindow(BattleScreen::BattleSetUp, 0);
    stage.CurrentPage = BattleScreen::BattleSetUp;
  } else if (chosen == 8 || chosen == 9) {
    PlayClickSound();
    stage.SelectedCommand = stage.ActiveCommand = -1;
    if (chosen == 8)
      s_.Detail().BSBackUnitSelect();
    else
      s_.Detail().BSNextUnitSelect();
    formation.BSDrawCommand(stage.CurrentPage, chosen, false, 0);
  }
}

// ---- page 2: the messages before the battle ----

void BattleLoop::MessagePage() {
  clsGorvBattleField& field = s_.Field();
  // Only input sets NextMessage, so between messages the page returns here before creating the
  // frame surface.
  if (!field.NextMessage) return;
  frmEngineMain& w = s_.Window();
  PictureBox& frame = w.picBG().Create(2);
  PictureBox& message = *w.picBattleMessage();
  PictureBox& picField = *w.picField();
  // Once CurrentMessage has reached 4, the next request opens the running battle instead of
  // drawing a fifth message.
  if (field.CurrentMessage >= 4) {
    if (!message.isHidden()) EraseMessage(field, picField, frame, message, false);
    w.picBG().Remove(2);
    s_.Staging().BSOpenCommandWindow(BattleScreen::Running, 0);
    s_.Stage().CurrentPage = BattleScreen::Running;
    picField.setCursor(Qt::CrossCursor);
    return;
  }
  picField.unsetCursor();
  field.NextMessage = false;
  if (!message.isHidden()) EraseMessage(field, picField, frame, message, true);
  ++field.CurrentMessage;
  const clsProjectGORV& project = s_.Project();
  DrawMessage(field, picField, frame, *w.picFace(), message, ScenarioFolder, true, field.CurrentMessage, DataFolder,
              project.ColorBSMessageForeRGB(), project.ColorBSMessageBackRGB());
  picField.setEnabled(true);
  w.picBG().Remove(2);
}

// ---- page 10: the running battle ----

void BattleLoop::RunningPage() {
  clsGorvBattleField& field = s_.Field();
  // The time flow runs only while no unit is due; once a charge or delay unit is set, later ticks
  // go straight to the command step.
  if (field.FullChargeUnit == 0 && field.FullDelayUnit == 0 && !TimeFlow()) return;

  bool dead = false, sleeping = false, stoned = false;
  // Status is read only for a charging unit; a delayed action has already run inside TimeFlow, so
  // the flags stay false.
  if (field.FullChargeUnit > 0) {
    const Status st = ReadStatus(field.FullChargeUnit);
    dead = st.dead;
    sleeping = st.sleep > 0;
    stoned = st.stone > 0;
  }
  if (s_.MenuActiveCommand > 0 && tickFlag_)
    s_.Menu().BSDrawFieldInfoCommand(s_.MenuPage, s_.MenuActiveCommand, true, 0);
  // A dead, sleeping or stoned unit is stepped as unable to act; a false result ends the tick
  // without redrawing.
  if (!s_.Commands().Step(dead || sleeping || stoned)) return;
  if (tickFlag_ && s_.HasField()) {
    clsGorvBattleField& f = s_.Field();
    f.FrameCount = s_.StepCount();
    f.LongTime = static_cast<std::int32_t>(TimeNow());
    f.ReDrawField(false, false, 0, 0, 0, 0);
  }
}

// Returns false so that TimeFlow, which returns this value, ends the tick; the next tick
// dispatches to the result page.
bool BattleLoop::EndPage(std::int16_t page) {
  s_.FieldInfo().BSCloseFieldInfo();
  s_.Staging().BSOpenCommandWindow(page, 0);
  s_.Stage().CurrentPage = page;
  return false;
}

bool BattleLoop::TimeFlow() {
  frmEngineMain& w = s_.Window();
  clsGorvBattleField& field = s_.Field();
  clsProjectGorvPlayer& p1 = w.cP1();
  clsProjectGorvPlayer& p2 = w.cP2();
  for (int pass = 0; pass < kMaxPassesPerTick; ++pass) {
    // Time is added only while no unit of either party is full, so a unit that is already due
    // keeps its place.
    if (!p1.CheckFullChargeUnit() && !p1.CheckFullDelayUnit() && !p2.CheckFullChargeUnit() &&
        !p2.CheckFullDelayUnit()) {
      p1.AddTime();
      p2.AddTime();
    }
    // Defeat is tested first, so a pass in which both conditions hold ends in defeat.
    if (s_.Result().BattleLose()) return EndPage(BattleScreen::Defeat);
    if (s_.Result().BattleWin()) return EndPage(BattleScreen::Victory);
    // Only the first of these four steps that finds a unit takes effect, because the later ones no
    // longer see an idle field. Party-two slots are shifted by 8; for example, its slot 3 becomes
    // unit 11.
    auto idle = [&] { return field.FullChargeUnit == 0 && field.FullDelayUnit == 0; };
    if (idle())
      if (std::int16_t n = p1.GetFullChargeUnitNumber()) field.FullChargeUnit = n;
    if (idle())
      if (std::int16_t n = p1.GetFullDelayUnitNumber()) field.FullDelayUnit = n;
    if (idle())
      if (std::int16_t n = p2.GetFullChargeUnitNumber()) field.FullChargeUnit = static_cast<std::int16_t>(n + 8);
    if (idle())
      if (std::int16_t n = p2.GetFullDelayUnitNumber()) field.FullDelayUnit = static_cast<std::int16_t>(n + 8);
    // TurnStart's result is passed on. It returns false only after clearing FullChargeUnit for a
    // unit off the field, so the next tick's time flow carries on.
    if (field.FullChargeUnit > 0) return TurnStart(field.FullChargeUnit);
    if (field.FullDelayUnit > 0) {
      DelayedAction(field.FullDelayUnit);
      return true;
    }
    PumpEvents();
    // An event may have ended the battle screen's use of the field.
    if (!s_.HasField() || &s_.Field() != &field) return false;
  }
  return false;
}

BattleLoop::Status BattleLoop::ReadStatus(std::int16_t n) const {
  Status st;
  const clsProjectGorvPlayer& party = s_.PartyOf(n);
  const std::int16_t member = s_.MemberOf(n);
  if (member < 1) return st;
  st.dead = party.MemberDead(member) != 0;
  st.poison = party.MemberStatusPoison(member);
  st.confusion = party.MemberStatusConfusion(member);
  st.sleep = party.MemberStatusSleep(member);
  st.stone = party.MemberStatusStone(member);
  st.role = party.MemberRole(member);
  return st;
}

void BattleLoop::DelayedAction(std::int16_t n) {
  clsGorvBattleField& field = s_.Field();
  const Status st = ReadStatus(n);
  if (!(st.dead || st.sleep > 0 || st.stone > 0 || st.confusion > 0)) {
    if (n <= 8) s_.FieldInfoMenuShown = false;
    field.FieldCenterWalkToUnit(n, 0);
    if (n >= 9) s_.FieldInfo().FieldInfoView(false);
    s_.Actions().ExecuteUnitAbility(n);
  }
  // The field is looked up again rather than reusing `field`: Field() throws if the ability left
  // none, and BattleScreen::Tick catches that error and abandons the battle.
  clsGorvBattleField& after = s_.Field();
  after.FullDelayUnit = 0;
  after.DoX = after.DoY = -1;
}

bool BattleLoop::TurnStart(std::int16_t n) {
  clsGorvBattleField& field = s_.Field();
  // Example: unit 11 is side 2, slot 3; unit 5 is side 1, slot 5.
  const std::int16_t side = n <= 8 ? 1 : 2;
  const std::int16_t slot = n <= 8 ? n : static_cast<std::int16_t>(n - 8);
  std::int16_t x = -1, y = -1;
  field.GetUnitPosition(side, slot, x, y, false);
  if (x == -1 || y == -1 || s_.MemberOf(n) < 1) {
    field.FullChargeUnit = 0;
    return false;
  }
  const Status st = ReadStatus(n);
  clsProjectGorvPlayer& party = s_.PartyOf(n);
  const std::int16_t member = s_.MemberOf(n);
  if (st.poison > 0 && !st.dead) field.ForceExecDamage(n, st.poison, true);
  // An able enemy has its move chosen by the computer at once, and its charge is cleared, so its
  // turn is over within this tick.
  if (side == 2) {
    field.FieldCenterWalkToUnit(n, 0);
    s_.FieldInfo().FieldInfoView(false);
    if (st.sleep == 0 && st.stone == 0 && !st.dead) {
      s_.Computer().StrategySelect(n);
      field.FullChargeUnit = 0;
    }
  } else {
    s_.FieldInfoMenuShown = false;
    field.FieldCenterWalkToUnit(n, 0);
    if (!st.dead) {
      s_.MenuPage = BattleScreen::UnitCommands;
      s_.MenuSelectedCommand = s_.MenuActiveCommand = -1;
      s_.UnitMoved = s_.UnitActed = false;
    }
    const bool guest = st.role == clsProjectGorvPlayer::RoleGuest;
    // A guest is shown with the information view on and is played by the computer like an enemy;
    // other units get the field enabled for the player's clicks.
    if (guest) {
      s_.FieldInfo().FieldInfoView(true);
    } else {
      s_.FieldInfo().FieldInfoView(false);
      s_.Window().picField()->setEnabled(true);
    }
    if (guest && st.sleep == 0 && st.stone == 0 && !st.dead) {
      s_.Computer().StrategySelect(n);
      field.FullChargeUnit = 0;
    }
    if (!st.dead) {
      // Confusion can take away the move, the action or both; setting UnitMoved or UnitActed
      // spends them before the player chooses.
      const ConfusionLoss confused = DrawConfusion(st.confusion);
      if (confused.move) s_.UnitMoved = true;
      if (confused.action) s_.UnitActed = true;
    }
  }
  if (st.sleep > 0 && !st.dead) {
    // Sleep costs the turn and counts down by one, so sleep 2 becomes 1; stone costs the turn
    // without counting down.
    party.SetMemberStatusSleep(member, static_cast<std::int16_t>(st.sleep - 1));
    field.FullChargeUnit = 0;
  }
  if (st.stone > 0 && !st.dead) field.FullChargeUnit = 0;
  if (st.dead) {
    field.ForceExecDead(n);
    field.FullChargeUnit = 0;
  }
  // An able player unit keeps its charge, so the following ticks skip the time flow and the
  // command step runs its turn.
  return true;
}

}  // namespace gv
