/*
 * Builds the value items shared by the two unit windows and draws them. CombatValueItems turns a
 * fixed table of eight getters and sheet positions into items whose texts read the unit when
 * drawn. DrawUnitValueItems then copies each symbol square and prints each text, with each item
 * inside its own guard.
 */
#include "player/battle/UnitValueItems.h"

#include <algorithm>

#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/clsPictureFunctions.h"
#include "common/ui/PictureBox.h"
#include "resources/clsResUnit.h"

namespace gv {
namespace {

constexpr std::int32_t kSymbolSize = 24;

}  // namespace

std::string PointsText(std::int32_t now, std::int32_t max) { return PaddedValue(now, 3) + "/" + PaddedValue(max, 3); }

// One full-width question mark per digit; a width of zero or less gives an empty text.
std::string HiddenValue(std::int16_t width) {
  std::string out;
  for (int i = 0; i < width; ++i) out += "？";
  return out;
}

std::vector<UnitValueItem> CombatValueItems(const clsResUnit& unit, bool hidden) {
  using Getter = std::int16_t (clsResUnit::*)() const;
  // Weapon values sit at sheet row 24 and magic values at row 48. The window places them in two
  // columns, at x 216 and 281.
  const struct {
    Getter value;
    std::int32_t sheetX, sheetY, symbolX, symbolY;
  } rows[] = {
      {&clsResUnit::UnitNowWpHIT, 0, 24, 216, 24},  {&clsResUnit::UnitNowWpATK, 24, 24, 281, 24},
      {&clsResUnit::UnitNowWpDEF, 48, 24, 216, 42}, {&clsResUnit::UnitNowWpPRT, 72, 24, 281, 42},
      {&clsResUnit::UnitNowMgHIT, 0, 48, 216, 60},  {&clsResUnit::UnitNowMgATK, 24, 48, 281, 60},
      {&clsResUnit::UnitNowMgDEF, 48, 48, 216, 78}, {&clsResUnit::UnitNowMgPRT, 72, 48, 281, 78},
  };
  std::vector<UnitValueItem> items;
  for (const auto& r : rows) {
    UnitValueItem item;
    const Getter value = r.value;
    // The closure copies the getter and `hidden` but refers to the unit, which must still exist
    // when the text is drawn.
    item.text = [&unit, value, hidden] { return hidden ? HiddenValue(2) : PaddedValue((unit.*value)(), 2); };
    // Every text stands 26 pixels right of its symbol and 5 below.
    item.x = r.symbolX + 26;
    item.y = r.symbolY + 5;
    item.limit = 2;
    item.symbol = true;
    item.sheetX = r.sheetX;
    item.sheetY = r.sheetY;
    item.symbolX = r.symbolX;
    item.symbolY = r.symbolY;
    items.push_back(item);
  }
  return items;
}

void DrawUnitValueItems(PictureBox& box, PictureBox* symbols, clsPictureFunctions& pictures,
                        const std::vector<UnitValueItem>& items, TextColors colors) {
  // An item that fails is left out; the window still shows the others.
  for (const UnitValueItem& item : items) {
    Quietly([&] {
      // Without a symbol sheet the text is still printed; only the square is skipped.
      if (item.symbol && symbols)
        pictures.PTDC(box.Image(), item.symbolX, item.symbolY, kSymbolSize, kSymbolSize,
                      symbols->Image(), item.sheetX, item.sheetY, 0);
      PrintCharacters(box, item.text(),
                      {static_cast<double>(item.x), item.y, kTextPitch, item.limit, colors, TextStyle::Shadow, item.wide});
    });
  }
}

}  // namespace gv
