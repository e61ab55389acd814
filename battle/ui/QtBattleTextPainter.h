#pragma once
// The battle's text drawn with the window toolkit: the fixed-pitch Korean
// font ("GulimChe", as the system's packages provide it) at 96 dots per
// inch, whatever the screen says, so the character cells are the same
// everywhere.
#include "battle/BattleTextPainter.h"

namespace gv {

class QtBattleTextPainter : public BattleTextPainter {
 public:
  QtBattleTextPainter();
  void PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y, double points,
                 std::uint32_t color) override;
};

}  // namespace gv
