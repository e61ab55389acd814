#pragma once
// Text drawn with an outline, a shadow or an edge on a picture box, and a
// plain copy of a rectangle between picture boxes. The text procedures set
// the box's position and fore colour before each print; the box keeps the
// text colour afterwards.
#include <cstdint>
#include <string>

#include "platform/PictureCanvas.h"

namespace gv {

class PictureBox;

// The text in the outline colour at every offset of a 3 x 3 square from
// (x, y), then in the text colour at its centre (x + 1, y + 1).
void PrintOutlineText(const std::string& text, PictureBox& box, std::int32_t x, std::int32_t y,
                      std::uint32_t textColor, std::uint32_t outlineColor);
// The text in the shadow colour at (x + 1, y + 1), then in the text colour at (x, y).
void PrintShadowText(const std::string& text, PictureBox& box, std::int32_t x, std::int32_t y,
                     std::uint32_t textColor, std::uint32_t shadowColor);
// The text in the edge colour at the four offsets of a 2 x 2 square from
// (x, y), then in the text colour at (x, y): the edge shows right and below.
void PrintEdgeText(const std::string& text, PictureBox& box, std::int32_t x, std::int32_t y,
                   std::uint32_t textColor, std::uint32_t edgeColor);

// Copies the rectangle from (x1, y1) to (x2, y2) of the source (width
// x2 - x1, height y2 - y1) to (x, y) of the target, pixel for pixel and
// clipped to both; refreshes the target unless `noRefresh`. False for a
// rectangle whose corners are the wrong way round.
bool CopyPictureRect(PictureCanvas& source, PictureCanvas& target, std::int32_t x1, std::int32_t y1,
                     std::int32_t x2, std::int32_t y2, std::int32_t x, std::int32_t y, bool noRefresh);

}  // namespace gv
