/*
 * Answers targeting questions about the battle map using two shared objects it does not own: the
 * map's heights, objects, unit marks and top marks, and the search grid's step counts. The
 * choosers walk FieldSideUnit snapshots in slot order and overwrite their choice each time a unit
 * passes, so the last unit to pass stands. Only FarRootPosition writes; it clears top marks and
 * sets step counts, and later queries read what it left.
 */
#include "battle/TargetSearch.h"

#include <algorithm>
#include <cstdlib>

#include "battle/FieldCells.h"
#include "battle/FieldUnitNumber.h"
#include "common/Arith.h"
#include "platform/Random.h"

namespace gv {

namespace {

// Units of the side a field unit number belongs to: 1 to 8, or 9 to 16.
bool OnSide(std::int16_t mark, std::int16_t side) {
  // Any side other than 1 means the second range, so side 2 gives 9 to 16; marks outside 1 to 16,
  // including 0 on an empty cell, belong to neither side.
  return side == 1 ? (mark >= 1 && mark <= 8) : (mark >= 9 && mark <= 16);
}

// The coin toss that lets a unit without a marked neighbour be looked at.
bool CoinToss() { return static_cast<float>(Rnd()) * 10.0f >= 5.0f; }

std::int16_t StatusOf(const FieldSideUnit& u, std::int16_t targetType) {
  switch (targetType) {
    case 3: return u.confusion;
    case 4: return u.stone;
    case 5: return u.sleep;
    default: return u.poison;
  }
}

// Enemy types 1 and 2: hurt at least as much as the most hurt so far (the
// unhurt never count), or as little as the least hurt so far.
bool MoreOrLessHurt(const FieldSideUnit& e, std::int16_t targetType, std::int16_t& mostHurt, std::int16_t& leastHurt) {
  // Losses are 0 or negative, so more hurt means lower. If -30 was taken first, -50 passes (-50 <=
  // -30) and -10 does not; ties pass too, so the later slot wins.
  if (targetType == 1) {
    if (e.changeHP == 0 || e.changeHP > mostHurt) return false;
    mostHurt = e.changeHP;
    return true;
  }
  // Every type except 1 lands here. With the callers' start of -999, the first enemy always
  // passes, and an unhurt one (0) beats every hurt one.
  if (e.changeHP < leastHurt) return false;
  leastHurt = e.changeHP;
  return true;
}

// A friend's need of the type, at least as great as the greatest so far:
// 1 knocked out most often; among those standing 2 and 7 the most HP or MP
// lost, 3 to 6 the worst status, 8 any.
bool InNeed(const FieldSideUnit& f, std::int16_t targetType, std::int16_t& best) {
  std::int16_t v = 0;
  bool deeper = false;
  // A knocked-out friend suits only type 1, judged by its knock-out count. A standing friend never
  // suits type 1, because type 1 falls to the final else and returns false.
  if (f.dead != 0) {
    if (targetType != 1) return false;
    v = f.dead;
    deeper = v >= best;
  } else if (targetType == 2 || targetType == 7) {
    v = targetType == 2 ? f.changeHP : f.changeMP;
    // With best starting at 0 and losses at 0 or below, an unhurt friend never passes, and each
    // greater loss pushes best further below 0.
    deeper = v != 0 && v <= best;
  } else if (targetType >= 3 && targetType <= 6) {
    v = StatusOf(f, targetType);
    deeper = v != 0 && v >= best;
  } else {
    return targetType == 8;
  }
  if (deeper) best = v;
  return deeper;
}

// Records the unit chosen, and its cell unless told not to.
void Choose(const FieldSideUnit& u, bool withCell, std::int16_t& chosen, std::int16_t& rx, std::int16_t& ry) {
  chosen = u.number;
  if (!withCell) return;
  rx = u.x;
  ry = u.y;
}

}  // namespace

bool TargetSearch::CheckStraightLine(std::int16_t userNumber, std::uint8_t x1, std::uint8_t y1, std::uint8_t x2,
                                     std::uint8_t y2, std::uint8_t range, std::uint8_t height, std::uint8_t checkEnemy,
                                     std::uint8_t checkUs, std::uint8_t checkObject) const {
  if (x1 == x2 && y1 == y2) return true;
  if (x1 != x2 && y1 != y2) return false;
  const std::int16_t length = CellDistance(x1, y1, x2, y2);
  if (length > range) return false;
  const std::int16_t h1 = CellHeightAt(map_, x1, y1), h2 = CellHeightAt(map_, x2, y2);
  // The ceiling is measured from the lower end. Ends at heights 3 and 7 with height 2 give a
  // ceiling of 5, so the higher end itself closes the line.
  const std::int32_t ceiling = std::int32_t{height} + std::min(h1, h2);
  const std::int16_t own = FieldSideOf(userNumber), other = OtherPlayer(own);
  const int dx = x2 > x1 ? 1 : (x2 < x1 ? -1 : 0), dy = y2 > y1 ? 1 : (y2 < y1 ? -1 : 0);
  // From (2, 5) to (6, 5) the length is 4: heights and objects are checked on x 2 to 6, units only
  // on x 3 to 5.
  for (std::int16_t i = 0; i <= length; ++i) {
    const std::int16_t x = x1 + dx * i, y = y1 + dy * i;
    if (CellHeightAt(map_, x, y) > ceiling) return false;
    if (checkObject == 1 && map_.FieldGraphicObjectIndex(x, y) != 0) return false;
    if (i == 0 || i == length) continue;
    const std::int16_t unit = map_.FieldUnitIndex(x, y);
    if (checkUs == 1 && OnSide(unit, own)) return false;
    if (checkEnemy == 1 && OnSide(unit, other)) return false;
  }
  return true;
}

void TargetSearch::FirstTarget(std::int16_t ux, std::int16_t uy, std::int16_t tx, std::int16_t ty, std::int16_t range,
                               std::int16_t& rx, std::int16_t& ry) const {
  const std::int16_t hU = CellHeightAt(map_, ux, uy), hT = CellHeightAt(map_, tx, ty);
  const std::int16_t m = CellDistance(ux, uy, tx, ty);
  // Only a shot along a row or column passes over cells on its way.
  if (m > 0 && (ux == tx || uy == ty)) {
    const int dx = tx > ux ? 1 : (tx < ux ? -1 : 0), dy = ty > uy ? 1 : (ty < uy ? -1 : 0);
    for (std::int16_t i = 1; i <= range && i <= m; ++i) {
      // Flight height at step i: with U at 4, T at 10 and m = 3, steps 1, 2 and 3 fly at 8, 10 and
      // 12; each division truncates.
      const std::int16_t o = CheckedInt16(CheckedInt16(std::int32_t{CheckedInt16(hT - hU)} * i) / m + hU + 2);
      const std::int16_t x = ux + dx * i, y = uy + dy * i;
      if (!InsideField(map_, x, y)) continue;
      const std::int32_t f = CellHeightAt(map_, x, y);
      // At flight height 10, ground at 5 hits only if an object stands there (5 + 6 >= 10), not a
      // unit (5 + 4 < 10).
      if (f >= o || (map_.FieldGraphicObjectIndex(x, y) != 0 && f + 6 >= o) ||
          (map_.FieldUnitIndex(x, y) != 0 && f + 4 >= o)) {
        rx = x;
        ry = y;
        return;
      }
    }
  }
  rx = tx;
  ry = ty;
}

std::int16_t TargetSearch::ChooseEnemy(std::int16_t userNumber, std::int16_t ux, std::int16_t uy,
                                       std::int16_t targetType, std::uint8_t range, std::uint8_t height,
                                       std::uint8_t straight, const std::vector<FieldSideUnit>& enemies,
                                       std::int16_t& rx, std::int16_t& ry) const {
  std::int16_t chosen = 0, bestSteps = 20, mostHurt = 0, leastHurt = -999;
  for (const FieldSideUnit& e : enemies) {
    const bool marked = HasMarkedNeighbour(map_, e.x, e.y);
    // The toss is drawn for every enemy, marked or knocked out, so each enemy uses exactly one
    // draw.
    const bool toss = CoinToss();
    if ((!marked && !toss) || e.dead != 0) continue;
    bool take = false;
    if (targetType == 0) {
      // An enemy's step count is the fewest among its in-field neighbours' step counts, starting
      // from Unreached.
      std::int16_t fewest = FieldSearchGrid::Unreached;
      for (int d = 0; d < kDirections; ++d) {
        const std::int16_t nx = e.x + kStepX[d], ny = e.y + kStepY[d];
        if (!InsideField(map_, nx, ny)) continue;
        std::int16_t s = grid_.Step(nx, ny);
        // With `straight`, a reached neighbour counts only if its line to the enemy is free of the
        // user's side's units and of objects; enemy units do not close it.
        if (straight != 0 && s < FieldSearchGrid::Unreached &&
            !CheckStraightLine(userNumber, static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny),
                               static_cast<std::uint8_t>(e.x), static_cast<std::uint8_t>(e.y), range, height, 0, 1, 1))
          s = FieldSearchGrid::Unreached;
        fewest = std::min(fewest, s);
      }
      if ((take = fewest <= bestSteps)) bestSteps = fewest;
    } else if (targetType == 1 || targetType == 2) {
      take = MoreOrLessHurt(e, targetType, mostHurt, leastHurt);
    } else {
      // No measure is kept here, so every enemy that passes the row-or-column test overwrites the
      // last, and the last in slot order stands.
      take = straight == 0 || e.x == ux || e.y == uy;
    }
    if (take) Choose(e, true, chosen, rx, ry);
  }
  return chosen;
}

std::int16_t TargetSearch::ChooseFriend(std::int16_t targetType, const std::vector<FieldSideUnit>& friends,
                                        std::int16_t& rx, std::int16_t& ry) const {
  std::int16_t chosen = 0, best = 0;
  for (const FieldSideUnit& f : friends) {
    const bool marked = HasMarkedNeighbour(map_, f.x, f.y);
    const bool toss = CoinToss();
    if ((marked || toss) && InNeed(f, targetType, best)) Choose(f, true, chosen, rx, ry);
  }
  return chosen;
}

std::int16_t TargetSearch::ReachDistance(std::int16_t userNumber, std::int16_t ux, std::int16_t uy,
                                         const FieldSideUnit& u, std::uint8_t range, std::uint8_t height,
                                         std::uint8_t straight, std::uint8_t checkEnemy) const {
  if (straight != 0 && !CheckStraightLine(userNumber, CheckedByte(ux), CheckedByte(uy), CheckedByte(u.x),
                                          CheckedByte(u.y), range, height, checkEnemy, 1, 1))
    return 255;
  return CellDistance(ux, uy, u.x, u.y);
}

std::int16_t TargetSearch::ChooseEnemyInReach(std::int16_t userNumber, std::int16_t ux, std::int16_t uy,
                                              std::int16_t targetType, std::uint8_t range, std::uint8_t extent,
                                              std::uint8_t height, std::uint8_t straight,
                                              const std::vector<FieldSideUnit>& enemies, std::int16_t& rx,
                                              std::int16_t& ry) const {
  // bestDistance starts at 20 and must be beaten strictly, so type 0 keeps the earlier of two
  // equally near enemies and never takes one 20 or more away.
  std::int16_t chosen = 0, bestDistance = 20, mostHurt = 0, leastHurt = -999;
  for (const FieldSideUnit& e : enemies) {
    const std::int16_t d = ReachDistance(userNumber, ux, uy, e, range, height, straight, 0);
    // A unit within the extent of the user's own cell would be struck with it.
    if (e.dead != 0 || d <= extent || d > range) continue;
    bool take = true;
    if (targetType == 0) {
      if ((take = d < bestDistance)) bestDistance = d;
    } else if (targetType == 1 || targetType == 2) {
      take = MoreOrLessHurt(e, targetType, mostHurt, leastHurt);
    }
    if (take) Choose(e, targetType >= 0 && targetType <= 2, chosen, rx, ry);
  }
  return chosen;
}

std::int16_t TargetSearch::ChooseFriendInReach(std::int16_t userNumber, std::int16_t ux, std::int16_t uy,
                                               std::int16_t targetType, std::uint8_t range, std::uint8_t height,
                                               std::uint8_t straight, const std::vector<FieldSideUnit>& friends,
                                               std::int16_t& rx, std::int16_t& ry) const {
  std::int16_t chosen = 0, best = 0;
  for (const FieldSideUnit& f : friends) {
    if (ReachDistance(userNumber, ux, uy, f, range, height, straight, 1) > range) continue;
    if (InNeed(f, targetType, best)) Choose(f, targetType != 8, chosen, rx, ry);
  }
  return chosen;
}

void TargetSearch::NearPosition(std::int16_t userNumber, std::int16_t ux, std::int16_t uy, std::int16_t tx,
                                std::int16_t ty, std::uint8_t range, std::uint8_t straight, std::uint8_t height,
                                std::uint8_t notEnemy, std::uint8_t notUs, std::int16_t& rx, std::int16_t& ry) const {
  rx = -1;
  ry = -1;
  if (tx < 0 || ty < 0) return;
  // The first passing cell farther than 0 from T is always taken; a cell on T itself is taken only
  // when its step count is 100 or fewer.
  std::int32_t bestDistance = 0, bestSteps = 100;
  ForEachFieldCell(map_, [&](std::int16_t x, std::int16_t y) {
    if (map_.FieldGraphicTopIndex(x, y) == 0) return;
    const std::int16_t d = CellDistance(tx, ty, x, y);
    if (d > range) return;
    if (straight != 0 && !CheckStraightLine(userNumber, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                            CheckedByte(tx), CheckedByte(ty), range, height, notEnemy, notUs, 1))
      return;
    if (d == bestDistance) {
      if (grid_.Step(x, y) <= bestSteps) {
        rx = x;
        ry = y;
        bestSteps = grid_.Step(x, y);
      }
    } else if (d > bestDistance) {
      rx = x;
      ry = y;
      bestDistance = d;
      // A new farthest cell sets the bar for later equal cells from its plain distance to U, |dx|
      // + |dy|, not from the grid's step count.
      bestSteps = std::abs(ux - x) + std::abs(uy - y);
    }
  });
}

void TargetSearch::FarRootPosition(std::int16_t ux, std::int16_t uy, std::int16_t move, std::int16_t jump,
                                   std::int16_t& rx, std::int16_t& ry) {
  rx = -1;
  ry = -1;
  // Passes continue from wherever the last move ended; a pass that makes no move starts the next
  // pass from the same cell.
  std::int16_t cx = ux, cy = uy;
  for (std::int16_t i = 1; i <= move; ++i) {
    const std::int16_t h0 = CellHeightAt(map_, cx, cy);
    map_.SetFieldGraphicTopIndex(cx, cy, kMarkNone);
    // The current cell moves on within the pass; the height stays the pass's first.
    for (int d = 0; d < kDirections; ++d) {
      const std::int16_t nx = cx + kStepX[d], ny = cy + kStepY[d];
      if (!InsideField(map_, nx, ny)) continue;
      const std::int16_t mark = map_.FieldGraphicTopIndex(nx, ny);
      // A neighbour is taken only when its mark is nonzero and not above `move`, its height is
      // within `jump` of the pass's first height, and it lies at most `move` from U.
      if (mark == 0 || mark > move) continue;
      if (std::abs(CellHeightAt(map_, nx, ny) - h0) > jump || CellDistance(ux, uy, nx, ny) > move) continue;
      // The grid step count becomes the pass number, so a cell moved to in pass 3 reads 3.
      grid_.SetStep(nx, ny, static_cast<std::uint8_t>(i));
      rx = cx = nx;
      ry = cy = ny;
    }
  }
}

void TargetSearch::SafePosition(const std::vector<std::pair<std::int16_t, std::int16_t>>& enemyCells, std::int16_t& rx,
                                std::int16_t& ry) const {
  rx = -1;
  ry = -1;
  // best is the bar that every enemy distance must reach. It starts at 0, so the first marked cell
  // is always taken.
  std::int16_t best = 0;
  ForEachFieldCell(map_, [&](std::int16_t x, std::int16_t y) {
    if (map_.FieldGraphicTopIndex(x, y) == 0) return;
    bool farEnough = true;
    std::int16_t farthest = -1;
    for (auto [ex, ey] : enemyCells) {
      if (ex < 0 || ey < 0) continue;  // a unit not on the field counts 255: always far enough
      const std::int16_t d = CellDistance(ex, ey, x, y);
      // Example: a first cell with enemies 3 and 7 away sets best to 7; a cell 5 and 8 away then
      // fails, and one 7 and 9 away passes and sets best to 9.
      farEnough = farEnough && d >= best;
      farthest = std::max(farthest, d);
    }
    if (!farEnough) return;
    rx = x;
    ry = y;
    // With no enemy on the field, farthest stays -1 and best stays 0, so every marked cell is
    // taken in turn and the last one stands.
    if (farthest >= 0) best = farthest;
  });
}

}  // namespace gv
