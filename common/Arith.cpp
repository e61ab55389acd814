#include "common/Arith.h"

#include <cmath>

#include "common/RunError.h"

namespace gv {

std::int16_t CheckedInt16(std::int64_t v) {
  if (v < INT16_MIN || v > INT16_MAX) RaiseOverflow();
  return static_cast<std::int16_t>(v);
}

std::int32_t CheckedInt32(std::int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) RaiseOverflow();
  return static_cast<std::int32_t>(v);
}

std::uint8_t CheckedByte(std::int64_t v) {
  if (v < 0 || v > 255) RaiseOverflow();
  return static_cast<std::uint8_t>(v);
}

void CheckIndex(std::int64_t i, std::int64_t lo, std::int64_t hi) {
  if (i < lo || i > hi) RaiseSubscript();
}

std::int64_t RoundHalfEven(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 9.0e18) RaiseOverflow();
  return static_cast<std::int64_t>(std::nearbyint(v));  // default rounding mode is to nearest, ties to even
}

std::int16_t CInt16(double v) { return CheckedInt16(RoundHalfEven(v)); }

std::int32_t CInt32(double v) { return CheckedInt32(RoundHalfEven(v)); }

}  // namespace gv
