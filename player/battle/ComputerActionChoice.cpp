/*
 * Chooses the action of a computer-run unit, reading and writing the shared turn state t_.
 * Priorities walks the strategy's three do-type slots in order: kind 0 is taken as it is, and
 * kinds 1 to 4 are tried through the callback. ChooseWithWalk lets a weapon, ability or support
 * action pick a stand cell to walk to first; ChooseFromHere only takes targets reachable from the
 * unit's cell. The outcome is ChosenKind, ChosenAbility, TargetUnit, the target and stand cells,
 * and MoveNeeded. ChosenKind must be below 0 on entry, and it stays -1 when no slot yields an
 * action.
 */
#include "player/battle/ComputerActionChoice.h"

#include <cstdlib>

#include "battle/clsGorvBattleField.h"
#include "common/Arith.h"
#include "platform/Random.h"
#include "player/battle/ComputerTurn.h"
#include "resources/clsProjectGorvPlayer.h"

namespace gv {
namespace {

// The check that the line of a close or ranged weapon is open, or one of
// an ability's (objects always block; the own side when aimed along a line).
constexpr std::uint8_t kNoObjectCheck = 255;

}  // namespace

template <typename Kind>
void ComputerActionChoice::Priorities(Kind&& kind) {
  for (std::int16_t i = 1; i <= 3; ++i) {
    // A slot type above 4 is replaced in the strategy for good by Rnd() times 5, rounded half to
    // even. A result of 5 is taken by no branch, so the slot is passed over. The replacement comes
    // before the chosen check, so the slot after a successful one is still randomised.
    if (t_.strategy.StrategyDoType(i) > 4)
      t_.strategy.SetStrategyDoType(
          i, static_cast<std::uint8_t>(RoundHalfEven(static_cast<double>(static_cast<float>(Rnd()) * 5.0F))));
    // Weapon and ability attempts return false and leave their choice in ChosenKind, so the next
    // pass ends here; support ends the loop by returning true.
    if (t_.ChosenKind >= 0) return;
    const std::int16_t k = t_.strategy.StrategyDoType(i);
    // Kind 0 is chosen outright and ends the search on the next pass.
    if (k == 0)
      t_.ChosenKind = 0;
    else if (k >= 1 && k <= 4 && kind(k))
      return;
  }
}

void ComputerActionChoice::ResetChoice() {
  // TargetUnit is not reset here; every search below sets it before reading it.
  t_.TargetX = t_.TargetY = -1;
  t_.StandX = t_.StandY = -1;
  t_.ChosenAbility = -1;
  t_.ChosenKind = -1;
  t_.MoveNeeded = false;
}

bool ComputerActionChoice::PickAbility(std::int16_t aType, std::int16_t aExType, Reach& reach) {
  t_.ChosenAbility = t_.unit.UnitSelectedJobBestAbilityNumber(aType, aExType, t_.OwnHP, t_.OwnMP, t_.party);
  // Below 1 means no ability was found for that type, sub-type, HP, MP and party.
  if (t_.ChosenAbility < 1) return false;
  const std::int16_t a = t_.ChosenAbility;
  // The reach the action will have: a weapon ability's weapon counts.
  const clsGorvBattleField::ActionReach actionReach = clsGorvBattleField::ReachOf(t_.unit, a, false);
  reach.range = actionReach.range;
  reach.straight = t_.unit.UnitSelectedJobAbilityStraight(a);
  reach.through = t_.unit.UnitSelectedJobAbilityThrough(a);
  reach.height = actionReach.height;
  reach.notUs = t_.unit.UnitSelectedJobAbilityNotUs(a);
  reach.extent = t_.unit.UnitSelectedJobAbilityExtent(a);
  return true;
}

void ComputerActionChoice::MarkReach() {
  t_.field.FieldCellTopClear();
  t_.field.FieldSetWalkableCell(t_.n, true, false, 0);
}

bool ComputerActionChoice::NeedsWalk(const Reach& reach, bool lineOk) const {
  if (lineOk) return false;
  // Manhattan distance: from (3, 4) to (6, 6) it is 5, so range 4 needs a walk. A straight-line
  // action needs one whenever its line check failed, even within range.
  const int distance = std::abs(t_.OwnX - t_.TargetX) + std::abs(t_.OwnY - t_.TargetY);
  return distance > reach.range || reach.straight != 0;
}

// ---- before a walk ----

void ComputerActionChoice::ChooseWithWalk() {
  Priorities([this](std::int16_t k) {
    if (k == 4) return SupportWithWalk();
    if (k == 3)
      AbilityWithWalk();
    else
      WeaponWithWalk(k);
    return false;
  });
}

void ComputerActionChoice::WeaponWithWalk(std::int16_t kind) {
  clsGorvBattleField& f = t_.field;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    ResetChoice();
    Reach r;
    if (!PickAbility(kind, 0, r)) return;
    MarkReach();
    // Target types are tried in the strategy's order 1 to 3, and the first that finds an enemy
    // wins.
    for (std::int16_t p = 1; p <= 3; ++p) {
      t_.TargetUnit = f.FieldGetEnemyNumber(t_.n, t_.strategy.StrategyTargetType(p), r.range, r.height, r.through, 1,
                                            t_.TargetX, t_.TargetY);
      if (t_.TargetUnit > 0) break;
    }
    if (t_.TargetUnit <= 0 || t_.TargetX < 0 || t_.TargetY < 0) continue;
    // For a weapon any closed line means a walk whatever the distance, unlike abilities and
    // support, which go through NeedsWalk.
    t_.MoveNeeded = !f.FieldCheckStraightLine(t_.n, ClampedByte(t_.OwnX), ClampedByte(t_.OwnY), ClampedByte(t_.TargetX),
                                              ClampedByte(t_.TargetY), r.range, r.through, r.height, 0, 1, 1);
    if (t_.MoveNeeded) {
      f.FieldGetNearPosition(t_.n, t_.TargetUnit, r.range, 1, r.through, r.height, 0, 1, t_.StandX, t_.StandY, 0, 0,
                             0);
      // No cell to attack from spends the attempt; after kTries failures ChosenKind is -1 from the
      // last reset.
      if (t_.StandX < 0 || t_.StandY < 0) continue;
    }
    t_.ChosenKind = kind;
    return;
  }
}

void ComputerActionChoice::AbilityWithWalk() {
  clsGorvBattleField& f = t_.field;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    ResetChoice();
    Reach r;
    if (!PickAbility(3, 0, r)) return;
    MarkReach();
    for (std::int16_t p = 1; p <= 3; ++p) {
      t_.TargetUnit = f.FieldGetAttackableEnemyNumber(t_.n, t_.strategy.StrategyTargetType(p), r.range, 0, r.height,
                                                      r.through, r.straight, t_.TargetX, t_.TargetY);
      if (t_.TargetUnit > 0) break;
    }
    if (t_.TargetUnit <= 0 || t_.TargetX < 0 || t_.TargetY < 0) continue;
    const bool ok = f.FieldCheckStraightLine(t_.n, ClampedByte(t_.OwnX), ClampedByte(t_.OwnY), ClampedByte(t_.TargetX),
                                             ClampedByte(t_.TargetY), r.range, r.through, r.height, 0, r.straight, 1);
    t_.MoveNeeded = NeedsWalk(r, ok);
    if (t_.MoveNeeded) {
      f.FieldGetNearPosition(t_.n, t_.TargetUnit, r.range, r.straight, r.through, r.height, 0, r.straight, t_.StandX,
                             t_.StandY, 0, 0, 0);
      if (t_.StandX < 0 || t_.StandY < 0) continue;
    }
    t_.ChosenKind = 3;
    return;
  }
}

bool ComputerActionChoice::SupportWithWalk() {
  clsGorvBattleField& f = t_.field;
  // Support sub-types 1 to 8 are tried once each in order, and the first with a friend to reach
  // and a place to act from is taken.
  for (std::int16_t j = 1; j <= 8; ++j) {
    ResetChoice();
    Reach r;
    if (!PickAbility(4, j, r)) continue;
    MarkReach();
    t_.TargetUnit = f.FieldGetFriendNumber(t_.n, j, r.range, r.height, r.through, r.straight, t_.TargetX, t_.TargetY);
    if (t_.TargetUnit < 1 || t_.TargetX < 0 || t_.TargetY < 0) continue;
    const bool ok = f.FieldCheckStraightLine(t_.n, ClampedByte(t_.OwnX), ClampedByte(t_.OwnY), ClampedByte(t_.TargetX),
                                             ClampedByte(t_.TargetY), r.range, r.through, r.height, 1, 1, kNoObjectCheck);
    t_.MoveNeeded = NeedsWalk(r, ok);
    if (t_.MoveNeeded) {
      f.FieldGetNearPosition(t_.n, t_.TargetUnit, r.range, r.straight, r.through, r.height, 1, r.straight, t_.StandX,
                             t_.StandY, 0, 0, 0);
      if (t_.StandX < 0 || t_.StandY < 0) continue;
    }
    t_.ChosenKind = 4;
    return true;
  }
  return false;
}

// ---- from the unit's cell ----

void ComputerActionChoice::ChooseFromHere() {
  Priorities([this](std::int16_t k) {
    if (k == 4) return SupportFromHere();
    AttackFromHere(k);
    return false;
  });
}

void ComputerActionChoice::AttackFromHere(std::int16_t kind) {
  clsGorvBattleField& f = t_.field;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    ResetChoice();
    Reach r;
    if (!PickAbility(kind, 0, r)) return;
    // Kinds 1 and 2 count as weapons and are aimed with straight 1 and extent 0.
    const bool weapon = kind != 3;
    // An area that would also strike the own side is aimed beyond its own extent.
    const std::uint8_t extent = weapon || r.notUs != 0 ? 0 : r.extent;
    const std::uint8_t straight = weapon ? 1 : r.straight;
    for (std::int16_t p = 1; p <= 3; ++p) {
      t_.TargetUnit = f.FieldGetAttackableEnemyNumber(t_.n, t_.strategy.StrategyTargetType(p), r.range, extent,
                                                      r.height, r.through, straight, t_.TargetX, t_.TargetY);
      if (t_.TargetUnit > 0) break;
    }
    // Nothing is walked here: MoveNeeded stays false from ResetChoice and no stand cell is set.
    if (t_.TargetUnit > 0 && t_.TargetX >= 0 && t_.TargetY >= 0) {
      t_.ChosenKind = kind;
      return;
    }
  }
}

bool ComputerActionChoice::SupportFromHere() {
  clsGorvBattleField& f = t_.field;
  for (std::int16_t j = 1; j <= 8; ++j) {
    Reach r;
    if (!PickAbility(4, j, r)) continue;
    // This search does not call ResetChoice; it clears only the target cell before each try.
    t_.TargetX = t_.TargetY = -1;
    t_.TargetUnit = f.FieldGetAttackableFriendNumber(t_.n, j, r.range, r.extent, r.height, r.through, r.straight,
                                                     t_.TargetX, t_.TargetY);
    if (t_.TargetUnit > 0 && t_.TargetX >= 0 && t_.TargetY >= 0) {
      t_.ChosenKind = 4;
      return true;
    }
  }
  return false;
}

}  // namespace gv
