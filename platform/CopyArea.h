#pragma once
// The part of a rectangle copy that lies inside both pictures. Every copy
// between pictures goes through it, so none reads or writes past a buffer.
#include <cstdint>

namespace gv {

struct CopyArea {
  int srcX = 0, srcY = 0, destX = 0, destY = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// Clips a copy of the w x h rectangle at (srcX, srcY) of a srcWidth x
// srcHeight source to (destX, destY) of a destWidth x destHeight target.
// Works in 64 bits, so any 32-bit coordinates are safe.
CopyArea ClipCopy(std::int64_t srcWidth, std::int64_t srcHeight, std::int64_t srcX, std::int64_t srcY,
                  std::int64_t width, std::int64_t height, std::int64_t destWidth, std::int64_t destHeight,
                  std::int64_t destX, std::int64_t destY);

}  // namespace gv
