/*
 * Gives clsProjectGORV its indexed offsets, defaults and file calls; each index passes CheckIndex
 * before an offset is formed.
 */
#include "model/clsProjectGORV.h"

#include "common/Arith.h"
#include "common/Functions.h"
#include "model/RecordFiles.h"

namespace gv {

// Set through the public setters, so each default sits where a file holds it.
clsProjectGORV::clsProjectGORV() : rec_(FileSize) {
  SetScenarioTitle("Untitled!");
  SetPlayMode(1);
  SetTimeOut(60);
  SetWinLoseOverlay(1);
  SetWinLoseViewTime(5);
  SetBalanceExpPercent(100);
  SetBalanceMoneyPercent(100);
  SetBalanceLostLimit(30);
}

std::string clsProjectGORV::Effect(int k) const {
  CheckIndex(k, 0, EffectCount - 1);
  // 32 characters plus one spare byte per entry; k = 2 starts at 366.
  return rec_.Text(300 + 33 * static_cast<std::size_t>(k), 32);
}

void clsProjectGORV::SetEffect(int k, const std::string& v) {
  CheckIndex(k, 0, EffectCount - 1);
  rec_.SetText(300 + 33 * static_cast<std::size_t>(k), 32, v);
}

void clsProjectGORV::SetBalanceDefaultStrategy(const std::string& v) { rec_.SetText(2966, 32, TrimFixedString(v)); }

std::string clsProjectGORV::Path() const { return TrimFixedString(path_); }

std::uint32_t clsProjectGORV::ColorRGB(int g) const { return RGBColor(ColorRed(g), ColorGreen(g), ColorBlue(g)); }

std::size_t clsProjectGORV::ColorOffset(int g) {
  CheckIndex(g, 0, ColorGroupCount - 1);
  // g = 21 gives 6999 + 84 = 7083.
  return 6999 + 4 * static_cast<std::size_t>(g);
}

std::size_t clsProjectGORV::CreditOffset(std::int16_t Index) {
  CheckIndex(Index, 1, CreditPageCount);
  // Index 16 gives 9247 + 365 * 15 = 14722.
  return 9247 + 365 * static_cast<std::size_t>(Index - 1);
}

bool clsProjectGORV::OutputFile(const std::string& aPath) const { return WriteRecordFile(rec_, aPath); }

bool clsProjectGORV::InputFile(const std::string& aPath) {
  // Kept before the read, so Path() gives it even when ReadRecordFile fails.
  path_ = aPath;
  return ReadRecordFile(rec_, aPath);
}

}  // namespace gv
