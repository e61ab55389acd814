#pragma once
// Texts of the battle screen: drawn one character at a time at a fixed
// pitch (13 pixels at 9 points), so a line of mixed Korean and Latin
// characters keeps its columns; numbers and captions in their full-width
// forms. Typed texts show each character in the normal colours first and
// in the active ones a moment later.
#include <cstdint>
#include <string>
#include <vector>

#include "player/shell/TextStyle.h"

namespace gv {

class PictureBox;

constexpr std::int32_t kTextPitch = 13;

struct TextColors {
  std::uint32_t fore = 0, back = 0;
};

// Draws at most `limit` characters, character k at x0 + pitch * (k - 1),
// each converted to its full-width form when `wide`.
void PrintCharacters(PictureBox& box, const std::string& text, std::int32_t x0, std::int32_t y, std::int32_t limit,
                     bool wide, TextStyle style, TextColors colors, std::int32_t pitch = kTextPitch);

// Types at most `limit` characters, full width and outlined: each is drawn
// in `normal`, `shown` is refreshed, and `firstMs` after the character's
// start it is drawn again in `active`; the next starts `stepMs` after it.
// The start time of the last pass (the one that found no character left
// when the text is shorter than the limit).
std::uint32_t TypeCharacters(PictureBox& box, PictureBox& shown, const std::string& text, std::int32_t x0,
                             std::int32_t y, std::int32_t limit, std::int32_t pitch, TextColors normal,
                             TextColors active, std::int32_t firstMs, std::int32_t stepMs);

}  // namespace gv
