/*
 * Plays one turn for a unit the computer controls. The static StrategySelect turns the field unit
 * number into a side, slot and member, builds the ComputerTurn that every choice reads and writes,
 * applies the confusion draw, scans for danger and reads the strategy file. Unless the strategy
 * puts movement first or confusion took a phase, ComputerActionChoice runs with a walk: a chosen
 * stand cell is walked to and a chosen action is handed on. Movement and then a second action from
 * the unit's cell fill whichever phase is still open, unless the unit died, fell asleep or turned
 * to stone.
 */
#include "player/battle/ComputerDecision.h"

#include "battle/BattleFieldHost.h"
#include "battle/ConfusionDraw.h"
#include "battle/clsGorvBattleField.h"
#include "common/Arith.h"
#include "common/Functions.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/ComputerActionChoice.h"
#include "player/battle/ComputerMovementChoice.h"
#include "player/battle/ComputerTurn.h"
#include "player/battle/ComputerTurnActions.h"
#include "player/battle/UnitActions.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/shell/modSceneFlow.h"

namespace gv {
namespace {

// The unit's life share in percent when it is at or below `percent` of its
// maximum; -1 when it is not. Worked in 32 bits: large hit points times a
// danger percentage leave 16. A unit without hit points is never in danger.
std::int32_t DangerShare(const clsResUnit& unit, std::int32_t percent) {
  const std::int32_t max = unit.UnitMaxHP(), now = unit.UnitNowHP();
  // This test also keeps the division below from dividing by zero.
  if (max <= 0) return -1;
  // Example: max 250, percent 20, now 40. The threshold is 250 * 20 / 100 = 50, and 40 <= 50, so
  // the share is 40 * 100 / 250 = 16.
  if (now > max * percent / 100) return -1;
  return now * 100 / max;
}

}  // namespace

void ComputerDecision::StrategySelect(std::int16_t aUnitFNumber16) {
  frmEngineMain& w = s_.Window();
  // The instance overload only supplies the screen's field, window and action procedures and the
  // scenario folder.
  StrategySelect(s_.Field(), w, s_.Actions(), ScenarioFolder, aUnitFNumber16);
}

void ComputerDecision::ScanDanger(ComputerTurn& t) {
  // DangerPercent starts as the member's threshold. Each unit found in danger replaces it with its
  // own share, so a later unit counts only at or below the lowest share found so far.
  t.DangerPercent = t.party.MemberDangerHPPercent(t.member);
  if (std::int32_t share = DangerShare(t.unit, t.DangerPercent); share >= 0) {
    t.DangerUnit = t.n;
    t.DangerPercent = static_cast<std::int16_t>(share);
  }
  // The reach mark is set before the loop, which checks each friend with FieldInner against it.
  t.field.FieldSetWalkableCell(t.n, true, false, 0);
  for (std::int16_t i = 1; i <= 8; ++i) {
    // Side 1 holds field numbers 1 to 8 and side 2 holds 9 to 16; slot 3 on side 2 is unit 11.
    const std::int16_t u = t.side == 1 ? i : static_cast<std::int16_t>(i + 8);
    if (!t.field.FieldInner(u)) continue;
    const std::int16_t m = t.party.TeamFormation(i);
    // Skips empty slots and the acting member, whose share was tested above under its own number
    // t.n.
    if (m < 1 || m == t.member) continue;
    if (std::int32_t share = DangerShare(t.party.ResUnit(m), t.DangerPercent); share >= 0) {
      t.DangerUnit = u;
      t.DangerPercent = static_cast<std::int16_t>(share);
    }
  }
}

std::string ComputerDecision::StrategyPath(ComputerTurn& t, BattleFieldHost& host, ComputerTurnActions& actions,
                                           const std::string& folder) {
  // No unit in danger selects the default strategy, the unit itself selects the self-danger one,
  // and any other unit selects the friend-danger one.
  const std::string name = t.DangerUnit == 0      ? t.party.MemberStrategyDefault(t.member)
                           : t.DangerUnit == t.n ? t.party.MemberStrategySelfDanger(t.member)
                                                 : t.party.MemberStrategyFriendDanger(t.member);
  if (auto path = ExistingResource(folder, name, "stg")) return *path;
  // The project's default strategy name is tried only when the chosen file does not exist.
  const std::string fallback = TrimFixedString(host.cScena().PROPERTY().BalanceDefaultStrategy());
  std::string failure;
  if (fallback.empty()) {
    failure = kNoDefaultStrategy;
  } else if (auto path = ExistingResource(folder, fallback, "stg")) {
    return *path;
  } else {
    failure = kDefaultStrategyMissing;
  }
  // With no file to read, the player hears the error sound and sees the message for five seconds,
  // and then the caption is cleared. The empty path tells the caller to end the turn.
  actions.PlayErrorSound();
  actions.AlartMessage(failure);
  WaitMilliseconds(5000);
  actions.AlartMessage("");
  return {};
}

std::int16_t ComputerDecision::HandOver(ComputerTurn& t, ComputerTurnActions& actions) {
  // The target cell is clamped into bytes. The last argument marks the choice as an ability, not
  // an item.
  actions.SetUnitSelectedAbility(t.n, t.ChosenAbility, ClampedByte(t.TargetX), ClampedByte(t.TargetY), false);
  const std::int16_t delay = actions.GetUnitSelectedAbilityDelay(t.n);
  if (delay == 0)
    actions.ExecuteUnitAbility(t.n);
  else
    actions.SetUnitDelayNeeds(t.n);
  // The delay is returned so that the caller can hold a delayed ability's user in place.
  return delay;
}

void ComputerDecision::StrategySelect(clsGorvBattleField& field, BattleFieldHost& host, ComputerTurnActions& actions,
                                      const std::string& folder, std::int16_t n) {
  // Example: n 12 gives side 2, slot 4.
  const std::int16_t side = n <= 8 ? 1 : 2;
  const std::int16_t slot = side == 1 ? n : static_cast<std::int16_t>(n - 8);
  clsProjectGorvPlayer& party = side == 1 ? host.cP1() : host.cP2();
  const std::int16_t member = party.TeamFormation(slot);
  if (member < 1) return;  // an empty slot has no one to play
  // Each turn starts with an empty strategy object and the default working values.
  ComputerTurn t{field, party, party.ResUnit(member), n, side, slot, member, clsResStrategy()};

  // Confusion may take the walk, the action or both. The flags then read as if the unit had
  // already moved or acted, so those phases are skipped.
  const ConfusionLoss confused = DrawConfusion(party.MemberStatusConfusion(member));
  if (confused.move) t.HasMoved = true;
  if (confused.action) t.HasActed = true;
  ScanDanger(t);
  const std::string path = StrategyPath(t, host, actions, folder);
  if (path.empty()) {
    field.FieldCellTopClear();
    return;
  }
  t.strategy.InputFile(path);

  // Own HP, MP, cell and facing are taken once here, before either choice reads them.
  t.OwnHP = t.unit.UnitNowHP();
  t.OwnMP = t.unit.UnitNowMP();
  field.GetUnitPosition(side, slot, t.OwnX, t.OwnY, false);
  t.OwnFacing = field.GetUnitDirection(n);

  bool over = false;
  // The walk-first action phase runs only when the strategy does not put movement first and
  // confusion left both phases open.
  if (!(t.strategy.StrategyMoveFirst() == 1 || t.HasMoved || t.HasActed)) {
    ComputerActionChoice(t).ChooseWithWalk();
    // The walk happens only when the choice asked for one and gave a real cell.
    if (t.MoveNeeded && t.StandX >= 0 && t.StandY >= 0) {
      // Standing still keeps the current facing. After a walk the unit faces the target from its
      // new cell.
      const bool stays = t.StandX == t.OwnX && t.StandY == t.OwnY;
      const std::int32_t facing =
          stays ? t.OwnFacing
                : clsGorvBattleField::GetBestDirection(ClampedByte(t.StandX), ClampedByte(t.StandY), ClampedByte(t.TargetX),
                                                       ClampedByte(t.TargetY));
      field.FieldSetWalkRoot(n, ClampedByte(t.StandX), ClampedByte(t.StandY));
      field.FieldUnitWalk(n, ClampedByte(t.StandX), ClampedByte(t.StandY), static_cast<std::int16_t>(facing), true);
      t.HasMoved = true;
    }
    field.FieldCellTopClear();
    // Kinds 1 to 4 are handed over. Kind 0, a choice to do nothing, still uses up the action. -1
    // leaves the action for the second phase.
    if (t.ChosenKind >= 1 && t.ChosenKind <= 4) {
      const std::int16_t delay = HandOver(t, actions);
      // A delayed ability holds the unit where it stands.
      if (delay != 0 && (t.ChosenKind == 3 || t.ChosenKind == 4)) t.HasMoved = true;
      t.HasActed = true;
    } else if (t.ChosenKind == 0) {
      t.HasActed = true;
    }
    // An action can leave its own user dead, asleep or stone, and then the rest of the turn is
    // dropped.
    over = party.MemberDead(member) > 0 || party.MemberStatusSleep(member) > 0 ||
           party.MemberStatusStone(member) > 0;
  }
  if (!over) {
    // Runs the phases the first pass left open: movement first, then an action from wherever the
    // unit now stands.
    if (!t.HasMoved) {
      ComputerMovementChoice(t).ChooseAndWalk();
      field.FieldCellTopClear();
    }
    if (!t.HasActed) {
      ComputerActionChoice(t).ChooseFromHere();
      if (t.ChosenKind >= 1 && t.ChosenKind <= 4) HandOver(t, actions);
    }
  }
  field.FieldCellTopClear();
}

}  // namespace gv
