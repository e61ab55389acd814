/*
 * Applies damage to a target reached through the host's parties, and weighs the elements of two
 * units together with their cells. Damage calls KnockOut when HP reaches 0; KnockOut calls
 * LoseAtLimit, which marks the member lost and removes its field mark once its knock-out count
 * reaches the scenario limit.
 */
#include "battle/DamageRules.h"

#include "battle/BattleUnit.h"
#include "battle/ForceCommon.h"
#include "battle/UnitMarks.h"

namespace gv {

void DamageRules::Damage(std::int16_t aTargetFNumber16, std::int16_t aDamagePoint, bool aIsPoison) {
  BattleUnit t = ReachBattleUnit(host_, aTargetFNumber16);
  // The negation of -32768 does not fit: it is the same full recovery.
  t.unit.SetUnitChangeHP(Saturate16(-std::int32_t{aDamagePoint}));
  if (aIsPoison && t.unit.UnitNowHP() == 0) t.unit.SetUnitFixedHP(static_cast<std::int16_t>(1 - t.unit.UnitMaxHP()));
  // Any damage that is not poison clears the target's sleep.
  if (!aIsPoison) t.party.SetMemberStatusSleep(t.member, 0);
  // HP is read again after the poison step, so a knock-out follows only if it is still 0.
  if (t.unit.UnitNowHP() == 0) KnockOut(aTargetFNumber16);
}

void DamageRules::KnockOut(std::int16_t aUnitFNumber16) {
  BattleUnit u = ReachBattleUnit(host_, aUnitFNumber16);
  u.party.SetMemberDead(u.member, static_cast<std::uint8_t>(u.party.MemberDead(u.member) + 1));
  LoseAtLimit(aUnitFNumber16);
}

void DamageRules::LoseAtLimit(std::int16_t aUnitFNumber16) {
  BattleUnit u = ReachBattleUnit(host_, aUnitFNumber16);
  const std::uint8_t limit = host_.cScena().PROPERTY().BalanceLostLimit();
  // A limit of 0 means no member is ever lost. With a limit of 2, the count has just become 2 at
  // the second knock-out, so that one loses the member.
  if (limit == 0 || u.party.MemberDead(u.member) < limit) return;
  u.party.SetMemberLost(u.member, 1);
  RemoveUnitMark(map_, aUnitFNumber16);
}

DamageRules::Elements DamageRules::ElementsOf(std::int16_t aUnitFNumber16) const {
  const clsResUnit& unit = ReachBattleUnit(host_, aUnitFNumber16).unit;
  Elements e{unit.UnitNowElementalFire(), unit.UnitNowElementalWind(), unit.UnitNowElementalWater(),
             unit.UnitNowElementalEarth()};
  std::int16_t x, y;
  // When no mark position comes back (negative coordinates), only the unit's own elements count.
  FindUnitMark(map_, aUnitFNumber16, false, x, y);
  if (x >= 0 && y >= 0) {
    const std::int16_t kind = map_.FieldGraphicSideIndex(x, y);
    e.fire += map_.CellElementalFire(kind);
    e.wind += map_.CellElementalWind(kind);
    e.water += map_.CellElementalWater(kind);
    e.earth += map_.CellElementalEarth(kind);
  }
  return e;
}

std::int16_t DamageRules::ElementFactor(std::int16_t aUnitFNumber16, std::int16_t aTargetFNumber16,
                                        std::int16_t vAEleFire, std::int16_t vAEleWind, std::int16_t vAEleWater,
                                        std::int16_t vAEleEarth) const {
  const Elements u = ElementsOf(aUnitFNumber16), t = ElementsOf(aTargetFNumber16);
  // Formed wide: strong ground and a high force level may carry a term past 16 bits.
  std::int64_t r = 100;
  const auto weigh = [&r](std::int16_t strength, std::int64_t lean) {
    // An element of strength 0 adds nothing. Otherwise the lean is weighted by 2 x strength + 3:
    // fire strength 1 with a fire-over-water lead of 2 on the target adds 5 x 2 = 10, giving 110.
    if (strength != 0) r += lean * (2 * std::int64_t{strength} + 3);
  };
  weigh(vAEleFire, (u.fire - u.water) - (t.fire - t.water));
  weigh(vAEleWater, (u.water - u.fire) - (t.water - t.fire));
  weigh(vAEleEarth, (u.earth - u.wind) - (t.earth - t.wind));
  weigh(vAEleWind, (u.wind - u.earth) - (t.wind - t.earth));
  return Saturate16(r);
}

}  // namespace gv
