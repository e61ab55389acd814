#pragma once
// What an action leaves on each target it resolved: its result text, shown
// falling over the target for a moment, and the target's weight for the
// experience the user gains, the largest weight of the shown targets.
#include <cstdint>
#include <string>

#include "battle/ActionDisplay.h"
#include "battle/BattleFieldHost.h"
#include "platform/PictureCanvas.h"

namespace gv {

// The text as shown: an amount of 0 taken ("-0" at its end) shows the
// guard word, one of 0 given ("+0") the failure word.
std::string ShownResultText(const std::string& text, const clsProjectGorvString& terms);

class ActionResults {
 public:
  // The area of the field picture a text is drawn over, saved and restored.
  static constexpr std::int32_t kAreaWidth = 480, kAreaHeight = 176;
  static constexpr double kFontPoints = 10;
  static constexpr std::int32_t kAdvance = 13, kMaxCharacters = 20, kFrames = 6;
  static constexpr std::int32_t kFramePeriod = 50, kHold = 500;

  ActionResults(BattleFieldHost& host, ActionDisplay& display) : host_(host), display_(display) {}

  // Shows the text centred across the view, starting higher the higher the
  // target's cell (`height` levels), dropping frame by frame, at most 20
  // characters in their full-width form, outlined in the scenario's result
  // colours; then holds the last frame. `view` is the field picture (none:
  // only the timing); `backup` keeps the area under the text meanwhile.
  void ShowText(PictureCanvas* view, PictureCanvas& backup, const std::string& text, std::int16_t height);
  // Weighs a shown target for the user's experience: 5 x R plus 5 per level
  // the target stands above the user, scaled by the scenario's percentage;
  // the best weight so far counts, at least 1.
  void WeighExperience(std::int16_t aUserFNumber16, std::int16_t aTargetFNumber16);
  // The experience the action earns: 0 until a target was shown.
  std::int16_t Experience() const { return best_; }

 private:
  void PrintOutlined(PictureCanvas& view, const std::string& character, std::int32_t x, std::int32_t y);

  BattleFieldHost& host_;
  ActionDisplay& display_;
  std::int16_t best_ = 0;
};

}  // namespace gv
