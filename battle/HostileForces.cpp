/*
 * Resolves the harmful force types. Weapon attacks take a path of their own, rolling hit from the
 * hand's weapon. Every other code rolls hit from magic hit, misses when it falls too far below the
 * evasion, and is handed to the method for its kind: MagicDamage, MPDown, Status or ChangeDown.
 * Speed down is applied in Resolve itself. rules_ gives the element factor, applies HP damage and
 * checks the knock-out limit. host_ gives the units and the words.
 */
#include "battle/HostileForces.h"

#include <algorithm>

#include "battle/BattleUnit.h"
#include "common/Arith.h"

namespace gv {
namespace {

// c = round(b x 0.5 + power x 0.5): the base of the statuses, element
// downs and stat downs.
std::int16_t HalfAndHalf(std::int16_t hit, std::int16_t E, std::int16_t power) {
  return WeightedAmount(hit, E, power, 0.5, 0.5);
}

// A status or change amount scaled to two thirds; below 1 it is nothing.
std::int16_t TwoThirds(std::int16_t v) {
  if (v < 0) v = 0;
  v = MulDiv(v, 100, 150);
  return v < 1 ? std::int16_t{0} : v;
}

}  // namespace

const clsProjectGorvString& HostileForces::Terms() { return host_.cScena().STRINGS(); }

bool HostileForces::Resolve(const ForceTarget& t, std::string& resultText) {
  const std::uint8_t ft = t.forceType;
  const std::int32_t L = t.forceLevel;
  if (ft >= 11 && ft <= 15) {
    // Right hand. Weapon attacks roll their own hit, so they return before the magic roll.
    resultText = WeaponAttack(t, 1);
    return true;
  }
  if (ft >= 16 && ft <= 20) {
    resultText = WeaponAttack(t, 2);
    return true;
  }
  const bool damage = ft >= 21 && ft <= 27, status = ft >= 41 && ft <= 45, element = ft >= 51 && ft <= 54;
  const bool stat = ft >= 71 && ft <= 78;
  if (!damage && !status && !element && !stat && ft != 31 && ft != 62) return false;

  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  // Statuses add L x 4 to magic hit, and every other code here adds L x 8.
  const std::int16_t hit = RollHit(user.UnitNowMgHIT() + L * (status ? 4 : 8));
  // How far the hit may fall short of the evasion and still succeed.
  const std::int16_t slack = damage ? 50 : ft == 31 || stat ? 10 : 0;
  if (hit + slack < t.E) {
    resultText = Terms().GlobalWordNameMistake();
    return true;
  }
  const std::int32_t mgAtk = user.UnitNowMgATK();
  if (damage) {
    resultText = MagicDamage(t, hit);
  } else if (ft == 31) {
    resultText = MPDown(t, hit);
  } else if (status) {
    resultText = Status(t, hit);
  } else if (element) {
    resultText = ChangeDown(t, hit, ElementRow(ft - 51), static_cast<std::int16_t>(mgAtk / 10 + L), 10);
  } else if (ft == 62) {
    // Speed down is a fixed change of -1, whatever the hit.
    ReachBattleUnit(host_, t.target).unit.SetUnitChangeSpeed(-1);
    resultText = Terms().GlobalWordNameSpeed() + Terms().GlobalWordNameDown();
  } else {
    resultText = ChangeDown(t, hit, StatRow(ft - 71), static_cast<std::int16_t>(mgAtk / 3 + L), 5);
  }
  return true;
}

std::string HostileForces::WeaponAttack(const ForceTarget& t, std::int16_t hand) {
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  const std::int16_t hit = RollHit(user.UnitForceWpHIT(hand) + t.forceLevel * 8);
  // There is no slack here: any hit below the evasion misses.
  if (hit < t.E) return Terms().GlobalWordNameMistake();
  const std::int16_t power = static_cast<std::int16_t>(user.UnitForceWpATK(hand) + t.forceLevel * 10);
  std::int16_t damage = CheckedInt16(power + MulDiv(hit - t.E, power, 300));
  damage = static_cast<std::int16_t>(damage - t.P);
  if (damage < 1) damage = 1;
  const std::int16_t r =
      rules_.ElementFactor(t.user, t.target, user.UnitWeaponElementalFire(hand), user.UnitWeaponElementalWind(hand),
                           user.UnitWeaponElementalWater(hand), user.UnitWeaponElementalEarth(hand));
  // The factor is read against 150 with a floor of 1, so a weapon blow always does at least 1. A
  // factor of 75 halves 66 to 33.
  damage = ScaleByElements(r, damage, 150, 1);
  rules_.Damage(t.target, damage, false);
  return AmountText(Terms().GlobalWordNameHP(), '-', damage);
}

std::string HostileForces::MagicDamage(const ForceTarget& t, std::int16_t hit) {
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  const std::int32_t L = t.forceLevel;
  const std::int16_t power = static_cast<std::int16_t>(user.UnitNowMgATK() + L * 10);
  // Only 0.8 of the evasion counts against the hit. Hit 50 with E 20 gives 34. A negative a lowers
  // the damage.
  const std::int32_t a = CInt32(hit - t.E * 0.8);
  const std::int32_t b = CheckedInt32(std::int64_t{a} * power) / 200;
  const std::int16_t c = CInt16(power * 0.8 + b);
  // Continuing the example, c = 48 + 10 = 58. With P 10, the damage is 58 - 8 = 50.
  std::int16_t damage = CInt16(c - t.P * 0.8);
  if (damage < 1) damage = 1;
  // Thunder is against water, ice against fire.
  std::int16_t fire = 0, wind = 0, water = 0, earth = 0;
  const std::int16_t level = static_cast<std::int16_t>(L);
  // Code 21 carries no element. The force level sets the strength of the element lent.
  switch (t.forceType) {
    case 22: fire = level; break;
    case 23: water = level; break;
    case 24: earth = level; break;
    case 25: wind = level; break;
    case 26: water = static_cast<std::int16_t>(-level); break;
    case 27: fire = static_cast<std::int16_t>(-level); break;
    default: break;
  }
  const std::int16_t r = rules_.ElementFactor(t.user, t.target, fire, wind, water, earth);
  // The factor is read against 100 with a floor of 0, so a resisting element can bring magic
  // damage to nothing.
  damage = ScaleByElements(r, damage, 100, 0);
  rules_.Damage(t.target, damage, false);
  return AmountText(Terms().GlobalWordNameHP(), '-', damage);
}

std::string HostileForces::MPDown(const ForceTarget& t, std::int16_t hit) {
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  const std::int16_t power = static_cast<std::int16_t>(user.UnitNowMgATK() + t.forceLevel * 10);
  std::int16_t m = static_cast<std::int16_t>(WeightedAmount(hit, t.E, power, 1.0, 0.5) - t.P / 2);
  if (m < 1) m = 0;
  // Formed in 32 bits: a strong caster's m passes 327, where 16 bits overflow.
  std::int16_t mp = MulDiv(m, 100, 150);
  if (mp < 1) mp = 0;
  ReachBattleUnit(host_, t.target).unit.SetUnitChangeMP(static_cast<std::int16_t>(-mp));
  return AmountText(Terms().GlobalWordNameMP(), '-', mp);
}

std::string HostileForces::Status(const ForceTarget& t, std::int16_t hit) {
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  BattleUnit target = ReachBattleUnit(host_, t.target);
  const std::int16_t power = static_cast<std::int16_t>(user.UnitNowMgATK() / 10 + t.forceLevel);
  const std::int16_t c = HalfAndHalf(hit, t.E, power);
  const bool knockOut = t.forceType == 45;
  // Knock-out has no row. Every later use of row sits behind a knockOut test.
  const StatusRow* row = knockOut ? nullptr : &StatusTableRow(t.forceType - 41);
  const std::int16_t resist =
      knockOut ? static_cast<std::int16_t>(target.unit.UnitLevel() / 10) : (target.unit.*row->resist)();
  // For example, c 12, P 20 and resist 3 give 12 - 2 - 3 = 7, and two thirds of that is 4.
  const std::int16_t v = TwoThirds(static_cast<std::int16_t>(c - t.P / 10 - resist));
  if (knockOut) {
    // The count stops at 10 whatever is added; the byte write must not wrap.
    const std::int32_t count = std::min<std::int32_t>(target.party.MemberDead(target.member) + v, 255);
    target.party.SetMemberDead(target.member, static_cast<std::uint8_t>(count));
    // The limit is checked after every knock-out, even one that added 0.
    rules_.LoseAtLimit(t.target);
  } else {
    (target.party.*row->setCount)(target.member,
                                  static_cast<std::int16_t>((target.party.*row->count)(target.member) + v));
  }
  // A zero amount reads as a guard, although the count has already been written back unchanged.
  if (v == 0) return Terms().GlobalWordNameGuard();
  return knockOut ? Terms().GlobalWordNameDie() : (Terms().*row->term)();
}

std::string HostileForces::ChangeDown(const ForceTarget& t, std::int16_t hit, const ChangeRow& row, std::int16_t power,
                                      std::int16_t divisorP) {
  clsResUnit& target = ReachBattleUnit(host_, t.target).unit;
  const std::int16_t c = HalfAndHalf(hit, t.E, power);
  std::int16_t v = static_cast<std::int16_t>(c - t.P / divisorP);
  // Only the element rows have a current value.
  if (row.now) {
    // An element the target already leans to resists its own lowering.
    v = TwoThirds(static_cast<std::int16_t>(v - (target.*row.now)() / 4));
  } else if (v < 1) {
    // Stat downs skip the two-thirds scaling and only lose their negative part.
    v = 0;
  }
  (target.*row.change)(static_cast<std::int16_t>(-v));
  if (v == 0) return Terms().GlobalWordNameGuard();
  return (Terms().*row.term)() + Terms().GlobalWordNameDown();
}

}  // namespace gv
