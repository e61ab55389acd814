/*
 * Draws battle texts one character at a time at a fixed pitch, the first at x0. PrintCharacters
 * draws them all at once in one style, while TypeCharacters draws each twice, in the normal and
 * then the active colours, pacing them with waits and returning a time for its caller to wait
 * from.
 */
#include "player/battle/BattleText.h"

#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"

namespace gv {

namespace {

void PrintOne(PictureBox& box, const std::string& character, std::int32_t x, std::int32_t y, TextStyle style,
              TextColors colors) {
  // Any style other than Outline is drawn with a shadow.
  if (style == TextStyle::Outline)
    PrintOutlineText(character, box, x, y, colors.fore, colors.back);
  else
    PrintShadowText(character, box, x, y, colors.fore, colors.back);
}

}  // namespace

void PrintCharacters(PictureBox& box, const std::string& text, std::int32_t x0, std::int32_t y, std::int32_t limit,
                     bool wide, TextStyle style, TextColors colors, std::int32_t pitch) {
  const std::vector<std::string> characters = SplitCharacters(text);
  for (std::int32_t k = 0; k < limit && k < static_cast<std::int32_t>(characters.size()); ++k) {
    const std::string& c = characters[static_cast<std::size_t>(k)];
    PrintOne(box, wide ? ToFullWidth(c) : c, x0 + pitch * k, y, style, colors);
  }
}

std::uint32_t TypeCharacters(PictureBox& box, PictureBox& shown, const std::string& text, std::int32_t x0,
                             std::int32_t y, std::int32_t limit, std::int32_t pitch, TextColors normal,
                             TextColors active, std::int32_t firstMs, std::int32_t stepMs) {
  const std::vector<std::string> characters = SplitCharacters(text);
  std::uint32_t t0 = TimeNow();
  // t0 is taken at the top of every pass, including the one that breaks, so the return is that
  // pass's start; a limit of 0 returns the call's start.
  for (std::int32_t k = 0; k < limit; ++k) {
    t0 = TimeNow();
    if (k >= static_cast<std::int32_t>(characters.size())) break;
    const std::string c = ToFullWidth(characters[static_cast<std::size_t>(k)]);
    const std::int32_t x = x0 + pitch * k;
    PrintOutlineText(c, box, x, y, normal.fore, normal.back);
    shown.Refresh();
    WaitSince(firstMs, t0);
    PrintOutlineText(c, box, x, y, active.fore, active.back);
    shown.Refresh();
    // Both waits count from t0: with 150 and 200 the active colour comes at 150 ms and the next
    // character at 200 ms.
    WaitSince(stepMs, t0);
  }
  return t0;
}

}  // namespace gv
