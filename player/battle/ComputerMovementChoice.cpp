/*
 * Chooses where a computer-played unit walks and moves it there. ChooseAndWalk tries the
 * strategy's three movement kinds in order until one yields a stand cell. Each kind writes its
 * goal to TargetX/Y and the cell to stand on to StandX/Y in the shared ComputerTurn. Near goals
 * search only the cells marked as reachable this turn. Far goals mark the whole field, find a cell
 * near the goal, and FarWalk then replaces it with the cell that FieldGetFarRootPosition gives for
 * this turn's move and jump. The unit walks there and turns toward TargetX/Y.
 */
#include "player/battle/ComputerMovementChoice.h"

#include <algorithm>
#include <cstdlib>

#include "battle/FieldUnitNumber.h"
#include "battle/clsGorvBattleField.h"
#include "common/Arith.h"
#include "platform/Random.h"
#include "player/battle/ComputerTurn.h"
#include "resources/clsResUnit.h"

namespace gv {

// approach_ is the distance kept from the goal: 1 for a close strike while the action is still
// open, otherwise 80% of the move rounded half to even (move 6 gives 4.8, so 5; move 3 gives 2.4,
// so 2).
void ComputerMovementChoice::ChooseAndWalk() {
  walkMove_ = ClampedByte(t_.unit.UnitNowMove());
  walkJump_ = ClampedByte(t_.unit.UnitNowJump());
  // A unit that will strike in close combat stands right next to its goal.
  approach_ = !t_.HasActed && t_.strategy.StrategyDoType(1) == 1 ? 1 : ClampedByte(RoundHalfEven(walkMove_ * 0.8));

  bool found = false;
  for (std::int16_t i = 1; i <= 3 && !found; ++i) {
    // Each try starts from -1 so that a failed kind leaves no stale cell behind.
    t_.TargetX = t_.TargetY = -1;
    t_.StandX = t_.StandY = -1;
    const std::int16_t kind = t_.strategy.StrategyMoveType(i);
    // Kind 0 means "do not move" and ends the search at once, even if later priorities are set.
    if (kind == 0) return;
    // Kinds above 9 are unknown and skipped.
    if (kind > 9) continue;
    found = Kind(kind);
  }
  if (!found || t_.StandX < 0 || t_.StandY < 0) return;
  // Staying on the same cell means no walk and no change of facing.
  if (t_.StandX == t_.OwnX && t_.StandY == t_.OwnY) return;
  // After fleeing or a random walk the target is the old cell, so the unit turns toward where it
  // came from.
  const std::int32_t facing = clsGorvBattleField::GetBestDirection(ClampedByte(t_.StandX), ClampedByte(t_.StandY),
                                                                   ClampedByte(t_.TargetX), ClampedByte(t_.TargetY));
  t_.field.FieldSetWalkRoot(t_.n, ClampedByte(t_.StandX), ClampedByte(t_.StandY));
  t_.field.FieldUnitWalk(t_.n, ClampedByte(t_.StandX), ClampedByte(t_.StandY), static_cast<std::int16_t>(facing), true);
}

void ComputerMovementChoice::MarkReach() {
  // The old marks are cleared first, so that only this turn's walkable cells (the last argument 0)
  // remain marked.
  t_.field.FieldCellTopClear();
  t_.field.FieldSetWalkableCell(t_.n, true, false, 0);
}

void ComputerMovementChoice::MarkField() {
  t_.field.FieldCellTopClear();
  // Same as MarkReach, but marks out to kWholeField so that a goal beyond this turn's reach can
  // still be planned to.
  t_.field.FieldSetWalkableCell(t_.n, true, false, kWholeField);
}

bool ComputerMovementChoice::FarWalk() {
  // The root is laid toward the near cell found before. The far position from the unit's own cell,
  // within walkMove_ and walkJump_, then overwrites StandX/Y.
  t_.field.FieldSetWalkRoot(t_.n, ClampedByte(t_.StandX), ClampedByte(t_.StandY));
  t_.field.FieldGetFarRootPosition(ClampedByte(t_.OwnX), ClampedByte(t_.OwnY), walkMove_, walkJump_, t_.StandX, t_.StandY);
  if (t_.StandX < 0 || t_.StandY < 0) return false;
  // The marks are reset to this turn's reach for the walk that follows.
  MarkReach();
  return true;
}

bool ComputerMovementChoice::NearTo(std::int16_t target, std::uint8_t range, std::uint8_t straight,
                                    std::uint8_t height, std::uint8_t notEnemy, std::uint8_t notUs,
                                    std::int16_t fixedX, std::int16_t fixedY) {
  // A stand cell near `target` (or near fixedX/fixedY when target is 0) is written straight into
  // StandX/StandY, and -1 means none was found.
  t_.field.FieldGetNearPosition(t_.n, target, range, straight, 0, height, notEnemy, notUs, t_.StandX, t_.StandY, 0,
                                fixedX, fixedY);
  return t_.StandX >= 0 && t_.StandY >= 0;
}

bool ComputerMovementChoice::Kind(std::int16_t kind) {
  clsGorvBattleField& f = t_.field;
  // A straight line to the goal is asked for only while the unit has yet to act.
  const std::uint8_t lineUntilActed = t_.HasActed ? 0 : 1;
  switch (kind) {
    case 1: {  // the friend in danger
      MarkReach();
      // Only a friend counts here: no one in danger, or the unit itself in danger, gives nothing
      // to walk to.
      if (t_.DangerUnit == 0 || t_.DangerUnit == t_.n) return false;
      // The goal must lie within this turn's reach, because only that is marked.
      if (!NearTo(t_.DangerUnit, approach_, lineUntilActed, walkJump_, 1, 0)) return false;
      const FieldUnitSlot who = SplitFieldUnitNumber(t_.DangerUnit);
      f.GetUnitPosition(who.player, who.slot, t_.TargetX, t_.TargetY, false);
      return true;
    }
    case 2: {  // an opponent
      MarkField();
      // FieldGetEnemyNumber picks the opponent and writes its cell into TargetX/Y, and -1 means
      // none was found.
      t_.TargetUnit = f.FieldGetEnemyNumber(t_.n, 0, approach_, walkJump_, 0, 1, t_.TargetX, t_.TargetY);
      if (t_.TargetX < 0 || t_.TargetY < 0) return false;
      if (!NearTo(t_.TargetUnit, approach_, lineUntilActed, walkJump_, 0, 1)) return false;
      return FarWalk();
    }
    case 3:  // away from the opponents
      MarkReach();
      t_.TargetX = t_.OwnX;
      t_.TargetY = t_.OwnY;
      // The target is the unit's own old cell. FieldGetSafePosition chooses the stand cell within
      // the marked reach.
      f.FieldGetSafePosition(t_.n, t_.StandX, t_.StandY);
      if (t_.StandX < 0 || t_.StandY < 0) return false;
      MarkReach();
      return true;
    case 4:  // the own side's base
      return TowardBase(t_.side == 1 ? kBaseMarker1 : kBaseMarker2);
    case 5:  // the opponents' base
      return TowardBase(t_.side == 1 ? kBaseMarker2 : kBaseMarker1);
    case 6: return TowardLeader();
    case 7: return ToCentre();
    case 8: return ToEdge();
    case 9: return AtRandom();
    default: return false;
  }
}

bool ComputerMovementChoice::TowardBase(std::int16_t marker) {
  clsGorvBattleField& f = t_.field;
  // Side 2 adds 8 to the number it looks for: 93 finds the enemy base's 101.
  if (marker == kBaseMarker1)
    f.GetUnitPosition(1, kBaseMarker1, t_.TargetX, t_.TargetY, false);
  else
    f.GetUnitPosition(2, kBaseMarker2 - 8, t_.TargetX, t_.TargetY, false);
  // A cell at 0 in either axis counts as no base found.
  if (t_.TargetX <= 0 || t_.TargetY <= 0) return false;
  MarkField();
  // A base is approached to half the move, with no straight-line need and a height of 6.
  if (!NearTo(marker, static_cast<std::uint8_t>(walkMove_ / 2), 0, 6, 0, 1)) return false;
  return FarWalk();
}

bool ComputerMovementChoice::TowardLeader() {
  clsGorvBattleField& f = t_.field;
  // Units 1 and 9, the first slot of each side, never use this kind.
  if (t_.n == 1 || t_.n == 9) return false;
  // The unit ends facing the other side's leader.
  f.GetUnitPosition(t_.side == 1 ? 2 : 1, 1, t_.TargetX, t_.TargetY, false);
  if (t_.TargetX <= 0 || t_.TargetY <= 0) return false;
  MarkField();
  // Side 1 walks to unit 1 at the approach distance, keeping the straight line while it has yet to
  // act. Side 2 walks to unit 9 at half the move with no straight line.
  const bool near = t_.side == 1
                        ? NearTo(1, approach_, t_.HasActed ? 0 : 1, walkJump_, 0, 1)
                        : NearTo(9, static_cast<std::uint8_t>(walkMove_ / 2), 0, walkJump_, 0, 1);
  if (!near) return false;
  return FarWalk();
}

bool ComputerMovementChoice::ToCentre() {
  const clsResBattleField& map = t_.field.File();
  const std::int16_t w = map.FieldCellsX(), h = map.FieldCellsY();
  const double x = t_.OwnX, y = t_.OwnY;
  // A unit already inside the middle band stays. On a 20 x 20 stage that band runs from 8 to 12 on
  // both axes.
  if (0.4 * w <= x && x <= 0.6 * w && 0.4 * h <= y && y <= 0.6 * h) return false;
  MarkField();
  t_.TargetX = static_cast<std::int16_t>(w / 2);
  t_.TargetY = static_cast<std::int16_t>(h / 2);
  // Target 0 with fixed coordinates makes NearTo look near the centre cell rather than near a
  // unit.
  if (!NearTo(0, approach_, 0, walkJump_, 1, 1, t_.TargetX, t_.TargetY)) return false;
  return FarWalk();
}

bool ComputerMovementChoice::ToEdge() {
  const clsResBattleField& map = t_.field.File();
  const std::int16_t w = map.FieldCellsX(), h = map.FieldCellsY();
  const std::int16_t x = t_.OwnX, y = t_.OwnY;
  // A unit already in the outer fifth stays. On a 20-cell axis that is 4 or less, or 16 or more.
  if (x <= 0.2 * w || x >= 0.8 * w || y <= 0.2 * h || y >= 0.8 * h) return false;
  MarkField();
  const int dx = w / 2 - x, dy = h / 2 - y;
  // The goal is the edge along the axis where the unit is farther from the centre. Example on 20 x
  // 20 at (7, 9): dx 3 and dy 1, so the unit heads to column 0 on row 9. Equal offsets choose the
  // vertical edge.
  if (std::abs(dx) > std::abs(dy)) {
    t_.TargetX = static_cast<std::int16_t>(dx < 0 ? w - 1 : 0);
    t_.TargetY = y;
  } else {
    t_.TargetX = x;
    t_.TargetY = static_cast<std::int16_t>(dy < 0 ? h - 1 : 0);
  }
  if (!NearTo(0, approach_, 0, walkJump_, 1, 1, t_.TargetX, t_.TargetY)) return false;
  return FarWalk();
}

bool ComputerMovementChoice::AtRandom() {
  const clsResBattleField& map = t_.field.File();
  const std::int16_t w = map.FieldCellsX(), h = map.FieldCellsY();
  MarkReach();
  t_.TargetX = t_.OwnX;
  t_.TargetY = t_.OwnY;
  for (int draw = 0; draw < kRandomDraws; ++draw) {
    // A draw near 1 can round up to w itself. With w 10 and a draw of 0.97, 9.7 rounds to 10,
    // which the test below rejects.
    const auto x = RoundHalfEven(static_cast<double>(static_cast<float>(w) * static_cast<float>(Rnd())));
    const auto y = RoundHalfEven(static_cast<double>(static_cast<float>(h) * static_cast<float>(Rnd())));
    // The tests keep every read inside the stage.
    if (x < w && y < h && map.FieldGraphicTopIndex(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)) == 1) {
      MarkReach();
      t_.StandX = static_cast<std::int16_t>(x);
      t_.StandY = static_cast<std::int16_t>(y);
      return true;
    }
  }
  // After kRandomDraws rejected draws the unit does not move.
  return false;
}

}  // namespace gv
