#pragma once
// Game-rule arithmetic: signed 16-bit values (32 bits where a product needs
// it) that raise the overflow error (6) when a result does not fit, division
// toward zero, and fractions rounded half to even.
#include <cstdint>

#include "common/RunError.h"

namespace gv {

// The checks sit in the header: the searches and records call them per cell.
// `v` as a 16-bit value; raises 6 when it does not fit.
inline std::int16_t CheckedInt16(std::int64_t v) {
  if (v < INT16_MIN || v > INT16_MAX) RaiseOverflow();
  return static_cast<std::int16_t>(v);
}
// `v` as a 32-bit value; raises 6 when it does not fit.
inline std::int32_t CheckedInt32(std::int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) RaiseOverflow();
  return static_cast<std::int32_t>(v);
}
// `v` as a byte 0 to 255; raises 6 when it does not fit.
inline std::uint8_t CheckedByte(std::int64_t v) {
  if (v < 0 || v > 255) RaiseOverflow();
  return static_cast<std::uint8_t>(v);
}
// `v` held to a byte: below 0 is 0, above 255 is 255 (a cell coordinate or
// an amount handed to the field, where "none" is -1).
inline std::uint8_t ClampedByte(std::int64_t v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }
// Raises 9 unless lo <= i <= hi.
inline void CheckIndex(std::int64_t i, std::int64_t lo, std::int64_t hi) {
  if (i < lo || i > hi) RaiseSubscript();
}

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double v);
// A fraction made a 16-bit value: RoundHalfEven, raising 6 when out of range.
std::int16_t CInt16(double v);
// The same for 32 bits.
std::int32_t CInt32(double v);

}  // namespace gv
