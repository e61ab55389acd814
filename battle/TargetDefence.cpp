/*
 * Turns a target's status and unit values into its Defence against one action. The weapon type
 * weighs the two facings, then knock-out, confusion, and stone or sleep in turn. The magic type
 * skips facing and knock-out, and halves protection once for confusion and again for stone or
 * sleep.
 */
#include "battle/TargetDefence.h"

#include "battle/ForceCommon.h"
#include "common/Arith.h"

namespace gv {
namespace {

// E - R x E in single precision, rounded: confusion costs a random part.
std::int16_t Confused(std::int16_t E) {
  const float e = static_cast<float>(E);
  const float lost = DrawR() * e;
  return CInt16(e - lost);
}

// With user facing 1 and target facing 3, (1 + 2) % 4 == 3, so the two count as face to face.
bool Opposite(std::int16_t a, std::int16_t b) { return (a + 2) % 4 == b; }

}  // namespace

Defence JudgeDefence(std::uint8_t aDefenseType, const BattleUnit& target, bool alive, std::int16_t userFacing,
                     std::int16_t targetFacing) {
  Defence d;
  const clsProjectGorvPlayer& party = target.party;
  const bool confused = party.MemberStatusConfusion(target.member) > 0;
  const bool stopped = party.MemberStatusStone(target.member) > 0 || party.MemberStatusSleep(target.member) > 0;
  if (aDefenseType == 1) {
    d.E = RollHit(target.unit.UnitNowWpDEF());
    if (userFacing >= 0 && userFacing <= 3) {
      if (targetFacing == userFacing)
        d.E = static_cast<std::int16_t>(d.E / 2);
      else if (Opposite(userFacing, targetFacing))
        d.E = CInt16(d.E * 1.2);
    }
    if (!alive) d.E = 0;
    // Confusion comes after the knock-out zero, which stays 0 because R x 0 is 0; stone or sleep
    // then zeroes whatever confusion left.
    if (confused) d.E = Confused(d.E);
    if (stopped) d.E = 0;
    d.P = target.unit.UnitNowWpPRT();
  } else if (aDefenseType == 2) {
    d.E = RollHit(target.unit.UnitNowMgDEF());
    d.P = target.unit.UnitNowMgPRT();
    if (confused) {
      d.E = Confused(d.E);
      d.P = static_cast<std::int16_t>(d.P / 2);
    }
    if (stopped) {
      d.E = 0;
      d.P = static_cast<std::int16_t>(d.P / 2);
    }
  }
  return d;
}

}  // namespace gv
