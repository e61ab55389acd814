#pragma once
// Text on the battle's pictures: one character cell after another in the
// fixed-pitch Korean font, as the result texts and message windows draw
// it. Fonts belong to the window toolkit, so battle/ui implements this and
// the battle rules only ask for text at a place, a size and a colour.
#include <cstdint>
#include <string>

#include "platform/PictureCanvas.h"

namespace gv {

class BattleTextPainter {
 public:
  virtual ~BattleTextPainter() = default;
  // Prints `text` (UTF-8) on the picture's image with the top left of its
  // line at (x, y), at `points` points in the packed colour `color`, without
  // smoothing, so every pixel drawn has exactly that colour. Clipped to the
  // image; the picture is not refreshed.
  virtual void PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y, double points,
                         std::uint32_t color) = 0;
};

}  // namespace gv
