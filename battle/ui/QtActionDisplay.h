#pragma once
// What an action shows, drawn with the window toolkit: effect strips read
// from their picture files into the effect picture box, which takes their
// size, and result texts in the fixed-pitch battle font. Effects are played
// with the base's timing until the field's effect animation takes them.
#include "battle/ActionDisplay.h"
#include "battle/ui/QtBattleTextPainter.h"

namespace gv {

class QtActionDisplay : public ActionDisplay {
 public:
  // A picture box takes the picture as its own and its size; any other
  // picture takes it as its image.
  PictureSize LoadEffectPicture(PictureCanvas& aPicEffect, const std::string& aPath) override;
  void ClearEffectPicture(PictureCanvas& aPicEffect) override;
  void PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y, double points,
                 std::uint32_t color) override;

 private:
  QtBattleTextPainter painter_;
};

}  // namespace gv
