#pragma once
// The items of a unit's value windows (the status page of the field
// information window and the formation window's unit panel): a symbol of the
// symbol sheet, then a text drawn one character at a time with a shadow.
// Each item is drawn on its own: a value that cannot be read leaves its item
// out and the others are still drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/shell/ScreenText.h"

namespace gv {

class PictureBox;
class clsPictureFunctions;
class clsResUnit;

struct UnitValueItem {
  std::function<std::string()> text;
  std::int32_t x = 0, y = 0;  // the text
  std::int32_t limit = 0;     // characters drawn at most
  bool wide = true;           // drawn in full-width forms
  bool symbol = false;
  std::int32_t sheetX = 0, sheetY = 0;    // the symbol's 24 x 24 square on the sheet
  std::int32_t symbolX = 0, symbolY = 0;  // and where it goes
};

// Current and maximum, three digits each: 045/120.
std::string PointsText(std::int32_t now, std::int32_t max);
// What a hidden value of `width` digits shows.
std::string HiddenValue(std::int16_t width);

// The eight weapon and magic values in the right-hand columns, from the
// unit's current values, or hidden.
std::vector<UnitValueItem> CombatValueItems(const clsResUnit& unit, bool hidden);

void DrawUnitValueItems(PictureBox& box, PictureBox* symbols, clsPictureFunctions& pictures,
                        const std::vector<UnitValueItem>& items, TextColors colors);

}  // namespace gv
