#pragma once
// What an action shows on the player's battle screen: effect strips read
// from their picture files into the effect picture box, which takes their
// size; effects played over the field picture by the field's effect
// animation; result texts in the fixed-pitch battle font.
#include "battle/ActionDisplay.h"
#include "battle/ui/QtBattleTextPainter.h"

namespace gv {

class clsGorvBattleField;

class QtActionDisplay : public ActionDisplay {
 public:
  // The field whose picture the effects play over; not owned.
  explicit QtActionDisplay(clsGorvBattleField& field) : field_(field) {}

  // A picture box takes the picture as its own and its size; any other
  // picture takes it as its image.
  PictureSize LoadEffectPicture(PictureCanvas& aPicEffect, const std::string& aPath) override;
  void ClearEffectPicture(PictureCanvas& aPicEffect) override;
  // Through the field's DrawEffect, which a click or a key ends; a field
  // without a picture only keeps the timing.
  void DrawEffect(const EffectPlay& play, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp) override;
  void PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y, double points,
                 std::uint32_t color) override;

 private:
  clsGorvBattleField& field_;
  QtBattleTextPainter painter_;
};

}  // namespace gv
