/*
 * Prints texts character by character at computed positions, either all at once or typed out with
 * timed redraws. Both paths split the text, place character k through CharacterLeft and draw it
 * with PrintOne.
 */
#include "player/shell/ScreenText.h"

#include <algorithm>
#include <vector>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"

namespace gv {
namespace {

std::int32_t CharacterLeft(const TextRun& run, std::int32_t k) {
  // k counts from 0 and halves round to even. With x0 0 and pitch 12.5, k 1 gives 12.5, which is
  // drawn at 12.
  return static_cast<std::int32_t>(RoundHalfEven(run.x0 + run.pitch * k));
}

void PrintOne(PictureBox& box, const std::string& character, std::int32_t x, const TextRun& run, TextColors colors) {
  const std::string shown = run.fullWidth ? ToFullWidth(character) : character;
  if (run.style == TextStyle::Outline)
    PrintOutlineText(shown, box, x, run.y, colors.fore, colors.back);
  else
    PrintShadowText(shown, box, x, run.y, colors.fore, colors.back);
}

}  // namespace

std::string PaddedValue(std::int32_t value, std::int16_t width) {
  // The value is clamped to the 16-bit range before ZeroPad takes it, so a larger value cannot
  // wrap in the cast.
  return ZeroPad(static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -32768, 32767)), width);
}

void PrintCharacters(PictureBox& box, const std::string& text, const TextRun& run) {
  const std::vector<std::string> characters = SplitCharacters(text);
  for (std::int32_t k = 0; k < run.limit && k < static_cast<std::int32_t>(characters.size()); ++k)
    PrintOne(box, characters[static_cast<std::size_t>(k)], CharacterLeft(run, k), run, run.colors);
}

std::uint32_t TypeCharacters(PictureBox& box, PictureBox& shown, const std::string& text, const TextRun& run,
                             TextColors active, std::int32_t firstMs, std::int32_t stepMs) {
  const std::vector<std::string> characters = SplitCharacters(text);
  std::uint32_t t0 = TimeNow();
  for (std::int32_t k = 0; k < run.limit; ++k) {
    // Each pass restarts the clock before the length check, and both waits measure from it. The
    // returned time is therefore the start of the pass that found the text ended, or of the last
    // pass when the limit is reached first.
    t0 = TimeNow();
    if (k >= static_cast<std::int32_t>(characters.size())) break;
    const std::string& c = characters[static_cast<std::size_t>(k)];
    const std::int32_t x = CharacterLeft(run, k);
    PrintOne(box, c, x, run, run.colors);
    shown.Refresh();
    WaitSince(firstMs, t0);
    PrintOne(box, c, x, run, active);
    shown.Refresh();
    WaitSince(stepMs, t0);
  }
  return t0;
}

}  // namespace gv
