#pragma once
// A strategy file the computer side reads, written from its rows (for the
// tests and the benchmarks alike).
#include <array>
#include <cstdint>
#include <string>

#include "resources/clsResStrategy.h"

namespace gvtest {

// One strategy: move first, then the action kinds, target rules and
// movement kinds of priorities 1 to 3.
struct StrategyRows {
  std::uint8_t moveFirst = 0;
  std::array<std::uint8_t, 3> act{0, 0, 0}, target{0, 0, 0}, move{0, 0, 0};
};

// False when the file could not be written.
[[nodiscard]] inline bool WriteStrategy(const std::string& path, const StrategyRows& rows) {
  gv::clsResStrategy s;
  s.SetStrategyMoveFirst(rows.moveFirst);
  for (std::int16_t i = 1; i <= 3; ++i) {
    const auto row = static_cast<std::size_t>(i - 1);
    s.SetStrategyDoType(i, rows.act[row]);
    s.SetStrategyTargetType(i, rows.target[row]);
    s.SetStrategyMoveType(i, rows.move[row]);
  }
  return s.OutputFile(path);
}

}  // namespace gvtest
