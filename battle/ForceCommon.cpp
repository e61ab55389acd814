/*
 * Provides the arithmetic of battle effects: random rolls, products scaled through checked or
 * saturated 16-bit results, and signed amount texts. Also holds fixed tables linking each element,
 * each stat, speed and each status to its setter, its current-value getter where one exists, and
 * its word name; callers reach the tables only through the index accessors.
 */
#include "battle/ForceCommon.h"

#include <algorithm>
#include <array>

#include "common/Arith.h"
#include "platform/Random.h"

namespace gv {

// The random draw is narrowed to float, so the roll below is computed in single precision.
float DrawR() { return static_cast<float>(Rnd()); }

std::int16_t RollHit(std::int32_t value) {
  // The value is scaled by the random draw in float, then converted to 16 bits by CInt16.
  const float product = static_cast<float>(value) * DrawR();
  return CInt16(product);
}

std::int16_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  // The product is formed in 64 bits and must fit 32 bits before dividing; the quotient must then
  // fit 16 bits. For example, (300, 400, 200): 120000 / 200 = 600.
  return CheckedInt16(CheckedInt32(std::int64_t{a} * b) / c);
}

std::int16_t Saturate16(std::int64_t v) {
  // Out-of-range values are clamped to the 16-bit limits instead of raising an error.
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
}

std::int16_t WeightedAmount(std::int16_t hit, std::int16_t E, std::int16_t power, double qWeight, double powerWeight) {
  // For example, hit 150, E 50, power 40: (100 * 40) / 200 = 20, which is then weighted together
  // with power.
  const std::int16_t q = MulDiv(hit - E, power, 200);
  return CInt16(q * qWeight + power * powerWeight);
}

std::int16_t ScaleByElements(std::int16_t factor, std::int16_t amount, std::int16_t divisor, std::int16_t floor) {
  // The product is formed in 64 bits and truncated by integer division; any result below 1 becomes
  // `floor`. For example, 1 * 3 / 4 = 0 returns `floor`.
  const std::int16_t scaled = Saturate16(std::int64_t{factor} * amount / divisor);
  return scaled < 1 ? floor : scaled;
}

std::string AmountText(const std::string& word, char sign, std::int16_t amount) {
  // For example, sign '+' and amount 12 append "+12" to the word.
  return word + sign + std::to_string(amount);
}

namespace {

using U = clsResUnit;
using S = clsProjectGorvString;
using Party = clsProjectGorvPlayer;

// Rows 0 to 3 are fire, water, earth and wind, each with its change setter, current-value getter
// and name.
const std::array<ChangeRow, 4> kElements = {{
    {&U::SetUnitChangeElementalFire, &U::UnitNowElementalFire, &S::GlobalWordNameFire},
    {&U::SetUnitChangeElementalWater, &U::UnitNowElementalWater, &S::GlobalWordNameWater},
    {&U::SetUnitChangeElementalEarth, &U::UnitNowElementalEarth, &S::GlobalWordNameEarth},
    {&U::SetUnitChangeElementalWind, &U::UnitNowElementalWind, &S::GlobalWordNameWind},
}};

// Speed has no current-value getter, so that entry is null.
const ChangeRow kSpeed = {&U::SetUnitChangeSpeed, nullptr, &S::GlobalWordNameSpeed};

// Like speed, the stat rows carry no current-value getter.
const std::array<ChangeRow, 8> kStats = {{
    {&U::SetUnitChangeWpHIT, nullptr, &S::GlobalWordNameWpHIT},
    {&U::SetUnitChangeMgHIT, nullptr, &S::GlobalWordNameMgHIT},
    {&U::SetUnitChangeWpATK, nullptr, &S::GlobalWordNameWpATK},
    {&U::SetUnitChangeMgATK, nullptr, &S::GlobalWordNameMgATK},
    {&U::SetUnitChangeWpDEF, nullptr, &S::GlobalWordNameWpDEF},
    {&U::SetUnitChangeMgDEF, nullptr, &S::GlobalWordNameMgDEF},
    {&U::SetUnitChangeWpPRT, nullptr, &S::GlobalWordNameWpPRT},
    {&U::SetUnitChangeMgPRT, nullptr, &S::GlobalWordNameMgPRT},
}};

// Each status row gives the party's status getter and setter, the unit's resistance and the status
// name.
const std::array<StatusRow, 4> kStatuses = {{
    {&Party::MemberStatusPoison, &Party::SetMemberStatusPoison, &U::UnitNowResistPoison, &S::GlobalWordNamePoison},
    {&Party::MemberStatusSleep, &Party::SetMemberStatusSleep, &U::UnitNowResistSleep, &S::GlobalWordNameSleep},
    {&Party::MemberStatusStone, &Party::SetMemberStatusStone, &U::UnitNowResistStone, &S::GlobalWordNameStone},
    {&Party::MemberStatusConfusion, &Party::SetMemberStatusConfusion, &U::UnitNowResistConfusion,
     &S::GlobalWordNameConfusion},
}};

}  // namespace

// at() throws std::out_of_range for an index outside the table.
const ChangeRow& ElementRow(int index) { return kElements.at(static_cast<std::size_t>(index)); }
const ChangeRow& SpeedRow() { return kSpeed; }
const ChangeRow& StatRow(int index) { return kStats.at(static_cast<std::size_t>(index)); }
const StatusRow& StatusTableRow(int index) { return kStatuses.at(static_cast<std::size_t>(index)); }

}  // namespace gv
