#pragma once
// What confusion takes from a unit's turn, the same for a party unit, a
// guest and an enemy: its move and its action are each lost with a chance
// of ten per cent per point of confusion, one draw each, the move's first.
#include <cstdint>

namespace gv {

struct ConfusionLoss {
  bool move = false, action = false;
  bool operator==(const ConfusionLoss&) const = default;
};

// A draw r is a loss when r x 100 < confusion x 10 in single precision: 10
// points always lose, 5 lose below r = 0.5. A unit without confusion (0 or
// less) draws nothing and loses nothing.
ConfusionLoss DrawConfusion(std::int16_t confusion);

}  // namespace gv
