#pragma once
// The range searches on the battle map: the cells an action can aim at and
// the cells it strikes, the cells a unit can walk to and the route to one
// of them. The results are marks in the map's highlight layer, which the
// drawing shows, and step counts in the search grid, which the target
// queries read. Every sweep runs y outer, x inner, and every cell's
// neighbours are visited +x, -x, +y, -y; these orders decide ties.
#include <cstdint>
#include <functional>

#include "battle/FieldSearchGrid.h"
#include "resources/clsResBattleField.h"

namespace gv {

class RangeSearch {
 public:
  RangeSearch(clsResBattleField& map, FieldSearchGrid& grid) : map_(map), grid_(grid) {}

  // Inside the field: no mark and no step count left. Cells beyond the
  // field's size keep what they hold.
  void ClearMarks();

  // --- An action's reach.
  // Marks the user's cell (x, y), and with a range of 1 or more every open
  // cell at most `range` cells away (|dx| + |dy|; what stands in between
  // does not matter) whose height differs from the user's by at most
  // `height`; a non-zero `straight` keeps it to the user's row and column.
  void MarkRange(std::int16_t x, std::int16_t y, std::int16_t range, std::int16_t height, std::int16_t straight);
  // Marks the target cell struck, whatever its ground, then, when range +
  // extent is 1 or more, every open cell within `extent` of the target and,
  // for `straight` 1, every open cell on the line from the user to the
  // target, each within `height` of the user's cell: struck inside the
  // range where it was marked in range, else struck outside it.
  void MarkStruck(std::int16_t userX, std::int16_t userY, std::int16_t targetX, std::int16_t targetY,
                  std::int16_t range, std::int16_t extent, std::int16_t height, std::int16_t straight);
  // True when the check cell lies on the row or column segment from the
  // start to the target, the start excluded and the target included.
  static bool OnLine(std::uint8_t aCheckX, std::uint8_t aCheckY, std::uint8_t aStartX, std::uint8_t aStartY,
                     std::uint8_t aTargetX, std::uint8_t aTargetY);

  // --- Walking.
  // How the walking range is found. Both give the same marks, step counts
  // and passes: Frontier visits each reached cell once, from the cells the
  // step before reached; Sweeps is the plain search, one sweep of the whole
  // field per step, kept so the other can be checked against it.
  enum class WalkSearch { Frontier, Sweeps };
  // On a field without marks: marks the start (x, y) with step 0 and every
  // cell reachable from it in at most `move` steps with its least number of
  // steps. A step goes to open ground free of units (any unit, either side,
  // or a base marker, unless `throughUnits`) and within `jump` of the height
  // it leaves. `afterPass` runs after each step's pass, so the range can
  // grow on the screen; when the last step still reached a cell, the passes
  // run once more, finding nothing new.
  void MarkWalkable(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump, bool throughUnits,
                    const std::function<void()>& afterPass, WalkSearch how = WalkSearch::Frontier);
  // Leaves only the route from the last walking search's start to the end
  // cell marked, start and end included, by going back over falling step
  // counts (the earlier direction on a tie); every step count is cleared but
  // the end's, which stays the route's length. An end cell that search did
  // not reach has no route: every mark is cleared and the result is false.
  bool MarkRoute(std::int16_t endX, std::int16_t endY, std::int16_t jump);
  // One step of a walk along the route: clears the mark of (x, y) and gives
  // the direction of the marked neighbour within `jump` of its height (the
  // last one in search order), -1 when there is none.
  std::int16_t StepAlongRoute(std::int16_t x, std::int16_t y, std::int16_t jump);

 private:
  std::int16_t Mark(std::int16_t x, std::int16_t y) const { return map_.FieldGraphicTopIndex(x, y); }
  void SetMark(std::int16_t x, std::int16_t y, std::int16_t mark) { map_.SetFieldGraphicTopIndex(x, y, mark); }
  // Open ground within `height` of the level h0.
  bool Strikable(std::int16_t x, std::int16_t y, std::int16_t h0, std::int16_t height) const;
  // A cell already in range becomes struck inside it, any other struck outside.
  void Strike(std::int16_t x, std::int16_t y);
  // One sweep per step, 1 to `move`; true when the last step's sweep marked a cell.
  bool WalkPasses(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump, bool throughUnits,
                  const std::function<void()>& afterPass);
  // Steps 1 to `move` from the cells the step before reached; true when the
  // last step reached a cell.
  bool WalkFrontier(std::int16_t x, std::int16_t y, std::int16_t move, std::int16_t jump, bool throughUnits,
                    const std::function<void()>& afterPass);
  // Walks back one cell of the route from (x, y); false when it cannot.
  bool TraceBack(std::int16_t& x, std::int16_t& y, std::int16_t jump);

  clsResBattleField& map_;
  FieldSearchGrid& grid_;
};

}  // namespace gv
