#pragma once
// The questions the computer side and the action resolution ask of the
// battle map: is a line of fire open, where does a shot first hit, which
// unit of a side to aim at, and which marked cell to move to. They read the
// marks and step counts that the last walking search left.
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/FieldSearchGrid.h"
#include "resources/clsResBattleField.h"

namespace gv {

// A unit standing on the field as the queries weigh it: its number and
// cell, and its party's and unit's values at the moment of the query.
struct FieldSideUnit {
  std::int16_t number = 0;  // its field unit number
  std::int16_t x = -1, y = -1;
  std::int16_t dead = 0;                    // knock-out count; 0 = standing
  std::int16_t changeHP = 0, changeMP = 0;  // what it has lost, -999 to 0
  std::int16_t confusion = 0, stone = 0, sleep = 0, poison = 0;
};

class TargetSearch {
 public:
  TargetSearch(clsResBattleField& map, FieldSearchGrid& grid) : map_(map), grid_(grid) {}

  // True when (x2, y2) is (x1, y1), or shares its row or column at most
  // `range` cells away and nothing on the way closes the line: a cell
  // higher than `height` above the lower end; with `checkObject` 1 an
  // object on it (ends included); strictly between the ends, with `checkUs`
  // 1 a unit of the side of `userNumber`, with `checkEnemy` 1 one of the
  // other side. Base markers belong to neither side.
  bool CheckStraightLine(std::int16_t userNumber, std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2,
                         std::uint8_t range, std::uint8_t height, std::uint8_t checkEnemy, std::uint8_t checkUs,
                         std::uint8_t checkObject) const;
  // The first cell that a shot from U along its row or column to T hits
  // within `range` cells: its flight height rises or falls evenly from two
  // levels above U toward T, and it hits ground as high, an object six
  // levels lower or a unit (or base marker) four levels lower. T when
  // nothing is hit.
  void FirstTarget(std::int16_t ux, std::int16_t uy, std::int16_t tx, std::int16_t ty, std::int16_t range,
                   std::int16_t& rx, std::int16_t& ry) const;

  // The enemy to go for among `enemies` (in slot order), looking only at
  // one with a marked neighbour or, failing that, on a coin toss, and never
  // at one knocked out: type 0 the fewest steps away (20 at most), 1 the
  // most hurt, 2 the least hurt, any other the first one it can meet in a
  // straight line (when `straight`). 0 when none; (rx, ry) its cell.
  std::int16_t ChooseEnemy(std::int16_t userNumber, std::int16_t ux, std::int16_t uy, std::int16_t targetType,
                           std::uint8_t range, std::uint8_t height, std::uint8_t straight,
                           const std::vector<FieldSideUnit>& enemies, std::int16_t& rx, std::int16_t& ry) const;
  // The friend that needs help of `targetType`: 1 knocked out the most
  // times, 2 the most HP lost, 3 to 6 the worst confusion, stone, sleep or
  // poison, 7 the most MP lost, 8 any; looked at as ChooseEnemy does.
  std::int16_t ChooseFriend(std::int16_t targetType, const std::vector<FieldSideUnit>& friends, std::int16_t& rx,
                            std::int16_t& ry) const;
  // As ChooseEnemy without walking: from U, more than `extent` and at most
  // `range` cells away, by an open line when `straight`; type 0 the nearest
  // (the earlier slot on a tie). Types other than 0 to 2 leave (rx, ry).
  std::int16_t ChooseEnemyInReach(std::int16_t userNumber, std::int16_t ux, std::int16_t uy, std::int16_t targetType,
                                  std::uint8_t range, std::uint8_t extent, std::uint8_t height, std::uint8_t straight,
                                  const std::vector<FieldSideUnit>& enemies, std::int16_t& rx, std::int16_t& ry) const;
  // As ChooseFriend without walking: from U at most `range` cells away, by
  // an open line when `straight`. Type 8 leaves (rx, ry).
  std::int16_t ChooseFriendInReach(std::int16_t userNumber, std::int16_t ux, std::int16_t uy, std::int16_t targetType,
                                   std::uint8_t range, std::uint8_t height, std::uint8_t straight,
                                   const std::vector<FieldSideUnit>& friends, std::int16_t& rx, std::int16_t& ry) const;

  // The marked cell within `range` of T from which T lies farthest (among
  // the equally far, the one fewest steps away), by an open line when
  // `straight`. (-1, -1) when none, or when T is not a cell.
  void NearPosition(std::int16_t userNumber, std::int16_t ux, std::int16_t uy, std::int16_t tx, std::int16_t ty,
                    std::uint8_t range, std::uint8_t straight, std::uint8_t height, std::uint8_t notEnemy,
                    std::uint8_t notUs, std::int16_t& rx, std::int16_t& ry) const;
  // A greedy walk of at most `move` passes over marked cells away from U,
  // each pass clearing the mark of the cell it starts on and numbering the
  // cells it moves to. The last cell moved to, (-1, -1) for none.
  void FarRootPosition(std::int16_t ux, std::int16_t uy, std::int16_t move, std::int16_t jump, std::int16_t& rx,
                       std::int16_t& ry);
  // A marked cell far from the enemies at `enemyCells` ((-1, -1) for one not
  // on the field): the last, in scan order, whose every distance reaches the
  // farthest distance of the cell taken before it. (-1, -1) for none.
  void SafePosition(const std::vector<std::pair<std::int16_t, std::int16_t>>& enemyCells, std::int16_t& rx,
                    std::int16_t& ry) const;

 private:
  // How far U is from the unit (|dx| + |dy|), or 255 for a straight action
  // whose line to it is closed by an object, a unit of U's side or, with
  // `checkEnemy`, one of the other.
  std::int16_t ReachDistance(std::int16_t userNumber, std::int16_t ux, std::int16_t uy, const FieldSideUnit& u,
                             std::uint8_t range, std::uint8_t height, std::uint8_t straight,
                             std::uint8_t checkEnemy) const;

  clsResBattleField& map_;
  FieldSearchGrid& grid_;
};

}  // namespace gv
