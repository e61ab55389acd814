/*
 * Draws the party member panel for Stage().SelectedUnitNumber and steps that number through the
 * party. The next and previous searches skip members that have no unit or have not joined, and
 * each hit redraws the panel through Choose. Items builds the panel's value list as text functions
 * that read the unit only when the list is drawn.
 */
#include "player/battle/UnitDetailWindow.h"

#include <algorithm>

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "player/battle/BattleScreen.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "resources/clsResUnit.h"

namespace gv {
namespace {

constexpr std::int16_t kMembers = clsProjectGorvPlayer::Members;

}  // namespace

bool UnitDetailWindow::Selectable(std::int16_t member) const {
  const clsProjectGorvPlayer& party = s_.Window().cP1();
  // A member is selectable only with a non-empty unit name and a MemberNotJoin of 0.
  return !party.MemberUnit(member).empty() && party.MemberNotJoin(member) == 0;
}

bool UnitDetailWindow::Choose(std::int16_t member) {
  s_.Stage().SelectedUnitNumber = member;
  BSOpenSubInfo();
  // Returns true whatever BSOpenSubInfo returns.
  return true;
}

bool UnitDetailWindow::BSNextUnitSelect() {
  const std::int16_t shown = s_.Stage().SelectedUnitNumber;
  // The search starts after the shown member and wraps to 1 past the end (a shown number equal to
  // kMembers gives start 1). The second pass runs up to start, so a lone selectable member is
  // chosen again.
  const auto start = static_cast<std::int16_t>(shown + 1 > kMembers || shown + 1 < 1 ? 1 : shown + 1);
  for (std::int16_t m = start; m <= kMembers; ++m)
    if (Selectable(m)) return Choose(m);
  for (std::int16_t m = 1; m <= start; ++m)
    if (Selectable(m)) return Choose(m);
  return false;
}

bool UnitDetailWindow::BSBackUnitSelect() {
  const std::int16_t shown = s_.Stage().SelectedUnitNumber;
  // Mirrors the next search downward: before member 1 it wraps to the last member, and the second
  // pass runs from the last member back down to start.
  const auto start = static_cast<std::int16_t>(shown - 1 < 1 || shown - 1 > kMembers ? kMembers : shown - 1);
  for (std::int16_t m = start; m >= 1; --m)
    if (Selectable(m)) return Choose(m);
  for (std::int16_t m = kMembers; m >= start; --m)
    if (Selectable(m)) return Choose(m);
  return false;
}

std::vector<UnitValueItem> UnitDetailWindow::Items(const clsResUnit& unit) {
  auto item = [](std::function<std::string()> text, std::int32_t x, std::int32_t y, std::int32_t limit) {
    UnitValueItem i;
    i.text = std::move(text);
    i.x = x;
    i.y = y;
    i.limit = limit;
    return i;
  };
  auto withSymbol = [](UnitValueItem i, std::int32_t sheetX, std::int32_t sheetY, std::int32_t symbolX,
                       std::int32_t symbolY) {
    i.symbol = true;
    i.sheetX = sheetX;
    i.sheetY = sheetY;
    i.symbolX = symbolX;
    i.symbolY = symbolY;
    return i;
  };
  // Turns a value getter into text padded to two places.
  auto value = [&unit](std::int16_t (clsResUnit::*get)() const) {
    return std::function<std::string()>([&unit, get] { return PaddedValue((unit.*get)(), 2); });
  };
  // Each entry has a position and a limit; withSymbol adds a sheet cell and the place its symbol
  // goes. The text lambdas hold the unit by reference, so the list must not outlive it.
  std::vector<UnitValueItem> items = {
      item([&unit] { return TrimFixedString(unit.UnitName()); }, 10, 5, 6),
      withSymbol(item([&unit] { return PaddedValue(unit.UnitLevel(), 2); }, 115, 5, 8), 96, 0, 89, 0),
      item([&unit] { return TrimFixedString(unit.ResJob(unit.UnitSelectedJOB()).JobName()); }, 202, 5, 6),
      withSymbol(item([&unit] { return PaddedValue(unit.ResJob(unit.UnitSelectedJOB()).JobLevel(), 2); }, 307, 5, 8),
                 96, 0, 281, 0),
      withSymbol(item([&unit] { return PointsText(unit.UnitNowHP(), unit.UnitMaxHP()); }, 94, 29, 7), 120, 0, 68, 24),
      withSymbol(item([&unit] { return PointsText(unit.UnitNowMP(), unit.UnitMaxMP()); }, 94, 47, 7), 144, 0, 68, 42),
      withSymbol(item(value(&clsResUnit::UnitStartCT), 94, 65, 2), 24, 72, 68, 60),
      withSymbol(item(value(&clsResUnit::UnitNowSpeed), 159, 65, 2), 0, 72, 133, 60),
      withSymbol(item(value(&clsResUnit::UnitNowMove), 94, 83, 2), 48, 72, 68, 78),
      withSymbol(item(value(&clsResUnit::UnitNowJump), 159, 83, 2), 72, 72, 133, 78),
  };
  // The combat values follow the base values.
  for (UnitValueItem& i : CombatValueItems(unit, false)) items.push_back(std::move(i));
  return items;
}

bool UnitDetailWindow::BSOpenSubInfo() {
  frmEngineMain& w = s_.Window();
  const std::int16_t n = s_.Stage().SelectedUnitNumber;
  // A number outside the party plays an error sound and waits five seconds before giving up.
  if (n < 1 || n > kMembers) {
    PlayErrorSound();
    WaitMilliseconds(5000);
    return false;
  }
  PictureBox& panel = s_.picUnitInfo();
  clsPictureFunctions& pictures = *w.cPicFunctions;
  // Without frame picture 11 the panel keeps its old contents, and the face and values are drawn
  // over them.
  if (PictureBox* frame = w.picBG().At(11)) {
    pictures.DrawBG(*frame, panel, true, panel.width(), panel.height(), 0, 0, 0, 0, 0, false);
    // The battle window behind the panel is copied in before the frame is laid over it.
    panel.Image().Copy(s_.picBattleWindow().Image(), panel.x(), panel.y(), panel.width(), panel.height(), 0, 0);
    pictures.PTDC(panel.Image(), 0, 0, panel.width(), panel.height(), frame->Image(), 0, 0, 0);
  }
  panel.Refresh();
  // The face is drawn at 56 by 64 at 8, 32, and only when the member has a face picture.
  if (PictureBox* face = s_.picFaceGraphic().At(n)) pictures.DrawBG(*face, panel, true, 56, 64, 8, 32, 0, 0, 0, false);
  panel.SetFontSize(9);
  panel.SetFontBold(false);
  const clsProjectGORV& project = s_.Project();
  DrawUnitValueItems(panel, w.picSymbols(), pictures, Items(w.cP1().ResUnit(n)),
                     {project.ColorASStatusNormalForeRGB(), project.ColorASUnitNormalBackRGB()});
  return true;
}

}  // namespace gv
