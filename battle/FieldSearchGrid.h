#pragma once
// The step counts of the last range search, one per cell of the full 48 x 48
// grid: 0 the search's start, 1 to 254 steps from it, 255 not reached.
#include <array>
#include <cstdint>

#include "resources/clsResBattleField.h"

namespace gv {

class FieldSearchGrid {
 public:
  static constexpr std::uint8_t Unreached = 255;
  static constexpr int Side = clsResBattleField::MaxCells;

  // Nothing reached yet.
  FieldSearchGrid() { steps_.fill(Unreached); }

  // x and y 0 to 47; another index raises 9.
  std::uint8_t Step(std::int16_t x, std::int16_t y) const { return steps_[At(x, y)]; }
  void SetStep(std::int16_t x, std::int16_t y, std::uint8_t steps) { steps_[At(x, y)] = steps; }

 private:
  static std::size_t At(std::int16_t x, std::int16_t y);

  std::array<std::uint8_t, Side * Side> steps_;
};

}  // namespace gv
