#pragma once
// Texts of the town and battle screens: drawn one character at a time at a
// fixed pitch, so a line of mixed Korean and Latin characters keeps its
// columns; narrow characters in their full-width forms unless told otherwise.
// Typed texts show each character in the normal colours first and in the
// active ones a moment later.
#include <cstdint>
#include <string>

#include "player/shell/TextStyle.h"

namespace gv {

class PictureBox;

// The advance of a character of the screens' 9-point font.
constexpr std::int32_t kTextPitch = 13;

// A text colour and the colour of its outline or shadow.
struct TextColors {
  std::uint32_t fore = 0;
  std::uint32_t back = 0;
};

// Characters drawn one by one: character k (from 1) at x0 + pitch * (k - 1),
// rounded, at most `limit` of them, each in its full-width form unless told
// otherwise.
struct TextRun {
  double x0 = 0;
  std::int32_t y = 0;
  double pitch = kTextPitch;
  int limit = 0;
  TextColors colors;
  TextStyle style = TextStyle::Shadow;
  bool fullWidth = true;
};

// A value held to 16 bits, with leading zeros to `width` digits (99 or 999
// at most; a negative value shows as zeros).
std::string PaddedValue(std::int32_t value, std::int16_t width);

void PrintCharacters(PictureBox& box, const std::string& text, const TextRun& run);

// Types the run: each character is drawn in the run's colours, `shown` is
// refreshed, and `firstMs` after the character's start it is drawn again in
// `active`; the next starts `stepMs` after it. The start time of the last
// pass (the one that found no character left when the text is shorter than
// the limit).
std::uint32_t TypeCharacters(PictureBox& box, PictureBox& shown, const std::string& text, const TextRun& run,
                             TextColors active, std::int32_t firstMs, std::int32_t stepMs);

}  // namespace gv
