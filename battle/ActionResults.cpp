#include "battle/ActionResults.h"

#include <algorithm>
#include <cstdint>

#include "battle/BattleUnit.h"
#include "battle/ForceCommon.h"
#include "common/Arith.h"
#include "common/Functions.h"
#include "platform/Clock.h"

namespace gv {
namespace {

bool EndsWith(const std::string& text, const char* tail) {
  const std::string t(tail);
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

std::string ShownResultText(const std::string& text, const clsProjectGorvString& terms) {
  std::string shown = text;
  if (EndsWith(shown, "-0")) shown = terms.GlobalWordNameGuard();
  if (EndsWith(shown, "+0")) shown = terms.GlobalWordNameFailure();
  return shown;
}

void ActionResults::PrintOutlined(PictureCanvas& view, const std::string& character, std::int32_t x, std::int32_t y) {
  const clsProjectGORV& settings = host_.cScena().PROPERTY();
  const std::uint32_t outline = settings.ColorBSDamage1BackRGB();
  for (std::int32_t dy = 0; dy <= 2; ++dy)
    for (std::int32_t dx = 0; dx <= 2; ++dx) display_.PrintText(view, character, x + dx, y + dy, kFontPoints, outline);
  display_.PrintText(view, character, x + 1, y + 1, kFontPoints, settings.ColorBSDamage1ForeRGB());
}

void ActionResults::ShowText(PictureCanvas* view, PictureCanvas& backup, const std::string& text, std::int16_t height) {
  if (view) backup.Image().Copy(view->Image(), 0, 0, kAreaWidth, kAreaHeight, 0, 0);
  for (std::int32_t k = 0; k < kFrames; ++k) {
    std::string rest = TrimFixedString(text);
    const std::int32_t n = CharacterCount(rest);
    std::uint32_t t0 = GetClock().Now();
    for (std::int32_t i = 1; i <= kMaxCharacters; ++i) {
      t0 = GetClock().Now();
      if (rest.empty()) break;
      const std::string character = CharAt(rest, 1);
      rest.erase(0, character.size());
      // A text longer than 20 characters is centred on its full length.
      const std::int32_t x = CentredLeft(kAreaWidth, kAdvance, n) + kAdvance * (i - 1);
      const std::int32_t y = 163 - 16 * height - 50 + 2 * k * k;
      if (view) PrintOutlined(*view, ToFullWidth(character), x, y);
    }
    WaitSince(kFramePeriod, t0);
    if (view) {
      view->Refresh();
      // Restored unseen: the frame stays on screen until the next refresh.
      view->Image().Copy(backup.Image(), 0, 0, kAreaWidth, kAreaHeight, 0, 0);
    }
  }
  WaitMilliseconds(kHold);
}

void ActionResults::WeighExperience(std::int16_t aUserFNumber16, std::int16_t aTargetFNumber16) {
  const std::int16_t uL = ReachBattleUnit(host_, aUserFNumber16).unit.UnitLevel();
  const std::int16_t tL = ReachBattleUnit(host_, aTargetFNumber16).unit.UnitLevel();
  const float s = 5.0f * DrawR() + static_cast<float>(5 * (tL - uL));
  const float scaled = s * static_cast<float>(host_.cScena().PROPERTY().BalanceExpPercent());
  // Formed wide: in 16 bits a level gap of 66 at 100 % (33 at 200 %) already
  // overflowed, after the damage was dealt, and ended the battle. The
  // candidate is then held to the range of the best experience.
  const std::int64_t wide = RoundHalfEven(scaled) / 100;
  const auto c = static_cast<std::int16_t>(std::clamp<std::int64_t>(wide, INT16_MIN, INT16_MAX));
  if (c > best_) best_ = c;
  if (best_ < 1) best_ = 1;
}

}  // namespace gv
