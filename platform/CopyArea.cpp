/*
 * Clips a rectangle copy to both pictures: negative starts are cut first, moving the other side's
 * start to match, then the length is cut at each far edge.
 */
#include "platform/CopyArea.h"

#include <algorithm>

namespace gv {

CopyArea ClipCopy(std::int64_t srcWidth, std::int64_t srcHeight, std::int64_t srcX, std::int64_t srcY,
                  std::int64_t width, std::int64_t height, std::int64_t destWidth, std::int64_t destHeight,
                  std::int64_t destX, std::int64_t destY) {
  // Cutting the start of one side moves the other side's start with it.
  auto clipStart = [](std::int64_t& a, std::int64_t& b, std::int64_t& length) {
    // For example, srcX -3, destX 10 and width 8 become srcX 0, destX 13 and width 5.
    if (a < 0) { b -= a; length += a; a = 0; }
    if (b < 0) { a -= b; length += b; b = 0; }
  };
  clipStart(srcX, destX, width);
  clipStart(srcY, destY, height);
  width = std::min({width, srcWidth - srcX, destWidth - destX});
  height = std::min({height, srcHeight - srcY, destHeight - destY});
  // A copy lying wholly outside either picture ends here with a length of zero or less.
  if (width <= 0 || height <= 0) return {};
  return {static_cast<int>(srcX), static_cast<int>(srcY), static_cast<int>(destX),
          static_cast<int>(destY), static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace gv
