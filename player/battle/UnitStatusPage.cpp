/*
 * Builds and draws the field information window's status page for one field unit. Items turns a
 * unit into value items whose texts are closures read at draw time, giving either the unit's
 * values or question marks. Draw lays out the window base and copies the unit's face onto the
 * window. It then passes the items to DrawUnitValueItems in the project's normal status colours,
 * hides the nine command rows and shows the window.
 */
#include "player/battle/UnitStatusPage.h"

#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/ui/PictureBox.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/shell/frmEngineMain.h"
#include "resources/clsResUnit.h"

namespace gv {

std::vector<UnitValueItem> UnitStatusPage::Items(const clsResUnit& unit, bool hidden) {
  // Each getter is wrapped in a closure that reads the unit only when the item is drawn, so the
  // unit must outlive the returned items; Draw draws them at once.
  auto value = [&unit, hidden](std::int16_t (clsResUnit::*get)() const, std::int16_t width) {
    return std::function<std::string()>(
        [&unit, hidden, get, width] { return hidden ? HiddenValue(width) : PaddedValue((unit.*get)(), width); });
  };
  auto level = [&unit, hidden] { return hidden ? HiddenValue(2) : PaddedValue(unit.UnitLevel(), 2); };
  auto jobLevel = [&unit, hidden] {
    return hidden ? HiddenValue(2) : PaddedValue(unit.ResJob(unit.UnitSelectedJOB()).JobLevel(), 2);
  };
  // Both points are hidden together and keep the seven-character shape: ？？？/？？？ stands where
  // 045/120 would.
  auto points = [&unit, hidden](bool hp) {
    return std::function<std::string()>([&unit, hidden, hp] {
      if (hidden) return HiddenValue(3) + "/" + HiddenValue(3);
      return hp ? PointsText(unit.UnitNowHP(), unit.UnitMaxHP()) : PointsText(unit.UnitNowMP(), unit.UnitMaxMP());
    });
  };
  auto symbolic = [](std::function<std::string()> text, std::int32_t limit, std::int32_t sheetX, std::int32_t sheetY,
                     std::int32_t symbolX, std::int32_t symbolY, std::int32_t x, std::int32_t y) {
    UnitValueItem item;
    item.text = std::move(text);
    item.x = x;
    item.y = y;
    item.limit = limit;
    item.symbol = true;
    item.sheetX = sheetX;
    item.sheetY = sheetY;
    item.symbolX = symbolX;
    item.symbolY = symbolY;
    return item;
  };
  // The unit and class names are drawn as they are, not in full-width forms, and are cut at six
  // characters.
  auto plain = [](std::function<std::string()> text, std::int32_t x, std::int32_t y) {
    UnitValueItem item;
    item.text = std::move(text);
    item.x = x;
    item.y = y;
    item.limit = 6;
    item.wide = false;
    return item;
  };
  // Every value text stands 26 pixels right of its symbol and 5 below, as in CombatValueItems. For
  // example, the level symbol at (84, 0) puts its digits at (110, 5).
  std::vector<UnitValueItem> items = {
      plain([&unit] { return TrimFixedString(unit.UnitName()); }, 6, 5),
      symbolic(level, 8, 96, 0, 84, 0, 110, 5),
      plain([&unit] { return TrimFixedString(unit.ResJob(unit.UnitSelectedJOB()).JobName()); }, 198, 5),
      symbolic(jobLevel, 8, 96, 0, 281, 0, 307, 5),
      symbolic(points(true), 7, 120, 0, 84, 24, 110, 29),
      symbolic(points(false), 7, 144, 0, 84, 42, 110, 47),
      symbolic(value(&clsResUnit::UnitNowCT, 2), 2, 24, 72, 84, 60, 110, 65),
      symbolic(value(&clsResUnit::UnitNowSpeed, 2), 2, 0, 72, 149, 60, 175, 65),
      symbolic(value(&clsResUnit::UnitNowMove, 2), 2, 48, 72, 84, 78, 110, 83),
      symbolic(value(&clsResUnit::UnitNowJump, 2), 2, 72, 72, 149, 78, 175, 83),
  };
  for (UnitValueItem& item : CombatValueItems(unit, hidden)) items.push_back(std::move(item));
  return items;
}

void UnitStatusPage::Draw(std::int16_t n) {
  frmEngineMain& w = s_.Window();
  PictureBox& window = s_.picBattleWindow();
  // Numbers beyond the two parties' sixteen name no unit.
  if (n < 1 || n > 16) {
    window.hide();
    return;
  }
  s_.FieldInfo().LayOutWindowBase();
  const clsResUnit* unit = nullptr;
  // A unit that cannot be fetched leaves `unit` null. The page then shows only the window base,
  // and the rows are still hidden and the window shown.
  Quietly([&] { unit = &s_.UnitOf(n); });
  if (unit) {
    // A face that cannot be read is a step passed over, unsaid.
    Quietly([&] {
      PictureBox& face = w.picTmpGr().Create(1);
      if (ShowPictureFile(face, unit->TempFilePath(), true, PictureBox::Refusal::Quiet))
        w.cPicFunctions->PTDC(window.Image(), 18, 32, 56, 64, face.Image(), 0, 0, 0);
    });
    // This runs outside the guarded step, so the temporary holder is removed even when reading or
    // copying the face failed.
    w.picTmpGr().Remove(1);
    window.SetFontSize(9);
    window.SetFontBold(false);
    // Only units 9 to 16 can be hidden, and only when the project's setting is 0.
    const bool hidden = n >= 9 && s_.Project().BalanceViewEnemyInfo() == 0;
    const clsProjectGORV& project = s_.Project();
    DrawUnitValueItems(window, w.picSymbols(), *w.cPicFunctions, Items(*unit, hidden),
                       {project.ColorASStatusNormalForeRGB(), project.ColorASStatusNormalBackRGB()});
  }
  for (int r = 1; r <= 9; ++r)
    if (PictureBox* row = s_.CommandRow(r)) row->hide();
  window.Refresh();
  window.show();
}

}  // namespace gv
