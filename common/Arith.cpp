#include "common/Arith.h"

#include <cmath>

#include "common/RunError.h"

namespace gv {

std::int64_t RoundHalfEven(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 9.0e18) RaiseOverflow();
  return static_cast<std::int64_t>(std::nearbyint(v));  // default rounding mode is to nearest, ties to even
}

std::int16_t CInt16(double v) { return CheckedInt16(RoundHalfEven(v)); }

std::int32_t CInt32(double v) { return CheckedInt32(RoundHalfEven(v)); }

}  // namespace gv
