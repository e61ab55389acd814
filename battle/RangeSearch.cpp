/*
 * Writes the results of range and walking searches as marks in the map's top graphic layer,
 * through Mark and SetMark, and as step counts in grid_. An action's reach is marked by MarkRange,
 * and MarkStruck then builds on those marks. A walk starts on a field cleared by ClearMarks.
 * MarkWalkable fills in the marks and counts. MarkRoute reads those counts to keep only one route.
 * StepAlongRoute then follows that route's marks one cell at a time.
 */
#include "battle/RangeSearch.h"

#include <cstdlib>
#include <vector>

#include "battle/FieldCells.h"
#include "common/Arith.h"

namespace gv {

namespace {

bool Within(std::int32_t x, std::int32_t y, std::int32_t fromX, std::int32_t fromY, std::int32_t limit) {
  // Distance counted as |dx| + |dy|.
  return std::abs(x - fromX) + std::abs(y - fromY) <= limit;
}

bool Between(std::int32_t v, std::int32_t from, std::int32_t to) {
  // True when v lies past `from` and up to `to`, in either direction. With from 2 and to 5, the
  // values 3 to 5 pass. With from 5 and to 2, the values 2 to 4 pass.
  return (from < v && v <= to) || (to <= v && v < from);
}

}  // namespace

void RangeSearch::ClearMarks() {
  ForEachFieldCell(map_, [&](std::int16_t x, std::int16_t y) {
    SetMark(x, y, kMarkNone);
    grid_.SetStep(x, y, FieldSearchGrid::Unreached);
  });
}

bool RangeSearch::Strikable(std::int16_t x, std::int16_t y, std::int16_t h0, std::int16_t height) const {
  return IsOpenGround(map_, x, y) && std::abs(h0 - CellHeightAt(map_, x, y)) <= height;
}

void RangeSearch::Strike(std::int16_t x, std::int16_t y) {
  const std::int16_t m = Mark(x, y);
  // Marking a cell twice gives the same result, so a cell caught by both the extent and the line
  // is not changed by the second strike.
  SetMark(x, y, m == kMarkRange || m == kMarkStruckIn ? kMarkStruckIn : kMarkStruck);
}

void RangeSearch::MarkRange(std::int16_t x, std::int16_t y, std::int16_t range, std::int16_t height,
                            std::int16_t straight) {
  SetMark(x, y, kMarkRange);
  const std::int16_t h0 = CellHeightAt(map_, x, y);
  // The centre is marked even with a range below 1.
  if (range < 1) return;
  ForEachFieldCell(map_, [&](std::int16_t cx, std::int16_t cy) {
    // Cells that already carry a mark, the centre among them, are left as they are. Heights are
    // measured against the centre's cell.
    if (Within(cx, cy, x, y, range) && Mark(cx, cy) == kMarkNone && Strikable(cx, cy, h0, height) &&
        (straight == 0 || cx == x || cy == y))
      SetMark(cx, cy, kMarkRange);
  });
}

void RangeSearch::MarkStruck(std::int16_t userX, std::int16_t userY, std::int16_t targetX, std::int16_t targetY,
                             std::int16_t range, std::int16_t extent, std::int16_t height, std::int16_t straight) {
  SetMark(targetX, targetY, kMarkStruckIn);
  // Heights are measured against the user's cell, not the target's.
  const std::int16_t h0 = CellHeightAt(map_, userX, userY);
  // Formed in 32 bits. An extent of 0 still strikes the target, because it is within 0 of itself.
  if (CheckedInt16(std::int32_t{extent} + range) < 1) return;
  ForEachFieldCell(map_, [&](std::int16_t x, std::int16_t y) {
    if (Within(x, y, targetX, targetY, extent) && Strikable(x, y, h0, height)) Strike(x, y);
    if (straight == 1 &&
        OnLine(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), CheckedByte(userX), CheckedByte(userY),
               CheckedByte(targetX), CheckedByte(targetY)) &&
        Strikable(x, y, h0, height))
      Strike(x, y);
  });
}

bool RangeSearch::OnLine(std::uint8_t aCheckX, std::uint8_t aCheckY, std::uint8_t aStartX, std::uint8_t aStartY,
                         std::uint8_t aTargetX, std::uint8_t aTargetY) {
  // Only a shared column or a shared row counts, so a diagonal gives false. When start and target
  // are the same cell, Between is always false.
  if (aCheckX == aStartX && aStartX == aTargetX) return Between(aCheckY, aStartY, aTargetY);
  if (aCheckY == aStartY && aStartY == aTargetY) return Between(aCheckX, aStartX, aTargetX);
  return false;
}

void RangeSearch::MarkWalkable(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump, bool throughUnits,
                               const std::function<void()>& afterPass, WalkSearch how) {
  SetMark(x, y, kMarkWalk);
  // The start holds step 0, and the walking tests of both searches build on it.
  grid_.SetStep(x, y, 0);
  if (how == WalkSearch::Sweeps) {
    // A loop whose last step still marked a cell runs once more; the second
    // run finds nothing new and only shows the range again.
    while (WalkPasses(x, y, move, jump, throughUnits, afterPass)) {
    }
    return;
  }
  // The second run of the passes reaches nothing new: only its redraws remain.
  if (WalkFrontier(x, y, move, jump, throughUnits, afterPass) && afterPass)
    for (std::int16_t s = 1; s <= move; ++s) afterPass();
}

bool RangeSearch::WalkFrontier(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump,
                               bool throughUnits, const std::function<void()>& afterPass) {
  struct Cell {
    std::int16_t x, y, height;
  };
  // A cell first reached at step s has a neighbour reached at step s - 1 and
  // none earlier, so step s need only look around the cells of step s - 1.
  std::vector<Cell> reached{{x, y, CellHeightAt(map_, x, y)}}, next;
  bool marked = false;
  for (std::int16_t s = 1; s <= move; ++s) {
    next.clear();
    for (const Cell& n : reached)
      for (int d = 0; d < kDirections; ++d) {
        const std::int16_t cx = n.x + kStepX[d], cy = n.y + kStepY[d];
        // A cell already marked is never reached again, so the first step that reaches it, its
        // least, is the one it keeps.
        if (!InsideField(map_, cx, cy) || Mark(cx, cy) != kMarkNone || !IsOpenGround(map_, cx, cy)) continue;
        // Any unit index on the cell blocks it unless throughUnits is set.
        if (map_.FieldUnitIndex(cx, cy) != 0 && !throughUnits) continue;
        const std::int16_t h = CellHeightAt(map_, cx, cy);
        // The height is compared with the cell the step leaves.
        if (std::abs(n.height - h) > jump) continue;
        grid_.SetStep(cx, cy, static_cast<std::uint8_t>(s));
        SetMark(cx, cy, kMarkWalk);
        next.push_back({cx, cy, h});
      }
    // Only the last step decides the result. A range used up at step 2 of 3 gives false.
    marked = !next.empty();
    reached.swap(next);
    if (afterPass) afterPass();
  }
  return marked;
}

bool RangeSearch::WalkPasses(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump, bool throughUnits,
                             const std::function<void()>& afterPass) {
  bool marked = false;
  for (std::int16_t s = 1; s <= move; ++s) {
    marked = false;
    ForEachFieldCell(map_, [&](std::int16_t cx, std::int16_t cy) {
      // Cells beyond `move` of the start cannot be reached, so they are not examined.
      if (!Within(cx, cy, x, y, move)) return;
      for (int d = 0; d < kDirections; ++d) {
        const std::int16_t nx = cx + kStepX[d], ny = cy + kStepY[d];
        // A cell marked in this same sweep holds s and does not lead on.
        if (!InsideField(map_, nx, ny) || grid_.Step(nx, ny) >= s) continue;
        if (Mark(cx, cy) != kMarkNone || !IsOpenGround(map_, cx, cy)) continue;
        if (map_.FieldUnitIndex(cx, cy) != 0 && !throughUnits) continue;
        if (Mark(nx, ny) != kMarkWalk) continue;
        if (std::abs(CellHeightAt(map_, nx, ny) - CellHeightAt(map_, cx, cy)) > jump) continue;
        grid_.SetStep(cx, cy, static_cast<std::uint8_t>(s));
        SetMark(cx, cy, kMarkWalk);
        marked = true;
        // One qualifying neighbour is enough, and the cell keeps step s.
        break;
      }
    });
    if (afterPass) afterPass();
  }
  return marked;
}

bool RangeSearch::MarkRoute(std::int16_t endX, std::int16_t endY, std::int16_t jump) {
  const std::uint8_t length = grid_.Step(endX, endY);
  // An end the search did not reach clears every mark and count.
  if (!InsideField(map_, endX, endY) || length == FieldSearchGrid::Unreached) {
    ClearMarks();
    return false;
  }
  // The route cells are held as kMarkRange while the walk back runs, so the later sweeps can tell
  // them from the rest of the walking range.
  SetMark(endX, endY, kMarkRange);
  std::int16_t x = endX, y = endY;
  // The walk back stops at the start, which holds step 0, when TraceBack fails, or after 100
  // cells.
  for (int i = 0; i < 100 && grid_.Step(x, y) != 0; ++i) {
    if (!TraceBack(x, y, jump)) break;
  }
  // Every mark but the route's is cleared, and every step count is cleared.
  ForEachFieldCell(map_, [&](std::int16_t cx, std::int16_t cy) {
    if (Mark(cx, cy) != kMarkRange) SetMark(cx, cy, kMarkNone);
    grid_.SetStep(cx, cy, FieldSearchGrid::Unreached);
  });
  ForEachFieldCell(map_, [&](std::int16_t cx, std::int16_t cy) {
    if (Mark(cx, cy) == kMarkRange) SetMark(cx, cy, kMarkWalk);
  });
  // The end's count is written back as the route's length.
  grid_.SetStep(endX, endY, length);
  return true;
}

bool RangeSearch::TraceBack(std::int16_t& x, std::int16_t& y, std::int16_t jump) {
  const std::int16_t h = CellHeightAt(map_, x, y);
  bool inside[kDirections], setAside[kDirections] = {};
  std::uint8_t saved[kDirections] = {}, counts[kDirections];
  for (int d = 0; d < kDirections; ++d) {
    const std::int16_t nx = x + kStepX[d], ny = y + kStepY[d];
    inside[d] = InsideField(map_, nx, ny);
    counts[d] = FieldSearchGrid::Unreached;
    if (!inside[d]) continue;
    // A neighbour too high or too low to step to cannot be on the route.
    if (std::abs(h - CellHeightAt(map_, nx, ny)) > jump) {
      setAside[d] = true;
      saved[d] = grid_.Step(nx, ny);
      grid_.SetStep(nx, ny, FieldSearchGrid::Unreached);
    }
    counts[d] = grid_.Step(nx, ny);
  }
  int best = 0;
  // A strict < keeps the earlier direction on a tie. Neighbours outside the field count as
  // Unreached.
  for (int d = 1; d < kDirections; ++d)
    if (counts[d] < counts[best]) best = d;
  for (int d = 0; d < kDirections; ++d) {
    if (!inside[d]) continue;
    const std::int16_t nx = x + kStepX[d], ny = y + kStepY[d];
    if (d == best) {
      SetMark(nx, ny, kMarkRange);
    } else {
      // The other neighbours lose their counts and walk marks, so later steps back rank them with
      // cells never reached.
      grid_.SetStep(nx, ny, FieldSearchGrid::Unreached);
      if (Mark(nx, ny) == kMarkWalk) SetMark(nx, ny, kMarkNone);
    }
  }
  for (int d = 0; d < kDirections; ++d)
    if (setAside[d]) grid_.SetStep(x + kStepX[d], y + kStepY[d], saved[d]);
  // This fails only when the least count found belongs to a direction that leads outside the
  // field.
  if (!inside[best]) return false;
  x += kStepX[best];
  y += kStepY[best];
  return true;
}

std::int16_t RangeSearch::StepAlongRoute(std::int16_t x, std::int16_t y, std::int16_t jump) {
  const std::int16_t h = CellHeightAt(map_, x, y);
  SetMark(x, y, kMarkNone);
  std::int16_t next = -1;
  for (int d = 0; d < kDirections; ++d) {
    const std::int16_t nx = x + kStepX[d], ny = y + kStepY[d];
    if (InsideField(map_, nx, ny) && Mark(nx, ny) == kMarkWalk && std::abs(CellHeightAt(map_, nx, ny) - h) <= jump)
      next = static_cast<std::int16_t>(d);
  }
  return next;
}

}  // namespace gv
