/*
 * Resolves the helpful force types. Resolve sorts the code, rolls one hit from the force level and
 * the user's magic hit, and then either hands it to the method for that kind or applies speed up
 * itself. HPRecovery, MPRecovery, Recovery and ChangeUp each work out an amount, change the target
 * through host_ or rules_, and return the result text. rules_ supplies the element factor and the
 * HP change. host_ supplies the units and the scenario's words.
 */
#include "battle/FriendlyForces.h"

#include "battle/BattleUnit.h"
#include "common/Arith.h"

namespace gv {
namespace {

// The weighted base less the protection's share.
std::int16_t Amount(std::int16_t hit, std::int16_t E, std::int16_t power, double qWeight, double powerWeight,
                    std::int16_t P, std::int16_t divisorP) {
  return static_cast<std::int16_t>(WeightedAmount(hit, E, power, qWeight, powerWeight) - P / divisorP);
}

}  // namespace

const clsProjectGorvString& FriendlyForces::Terms() { return host_.cScena().STRINGS(); }

bool FriendlyForces::Resolve(const ForceTarget& t, std::string& resultText) {
  const std::uint8_t ft = t.forceType;
  const bool hp = ft >= 121 && ft <= 127, recovery = ft >= 141 && ft <= 145, element = ft >= 151 && ft <= 154;
  const bool stat = ft >= 171 && ft <= 178;
  // Any other code returns before anything is read or written, so resultText keeps what it held.
  if (!hp && !recovery && !element && !stat && ft != 131 && ft != 162) return false;

  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  // hit = round((level x 8 + magic hit) x R), so it ranges from 0 to that sum. For example, level
  // 3 with magic hit 40 and R 0.5 gives 32.
  const std::int16_t hit = RollHit(t.forceLevel * 8 + user.UnitNowMgHIT());
  // Status recovery and revival compare against a roll of their own, so they come before the
  // evasion and knock-out test. Revival must pass on a target that is down.
  if (recovery) {
    resultText = Recovery(t, hit);
    return true;
  }
  // Recovering HP or MP needs a target standing; the rest does not.
  const bool needsLife = hp || ft == 131;
  const std::int16_t slack = hp ? 30 : 20;
  // HP recovery still succeeds 30 below the evasion, and the rest 20 below. With hit 10 and E 35,
  // HP recovery passes (40 >= 35) and an element up misses (30 < 35).
  if (hit + slack < t.E || (needsLife && !t.alive)) {
    resultText = Terms().GlobalWordNameMistake();
    return true;
  }
  // Held in 32 bits, so L + mgAtk / 3 is formed wide before it is narrowed.
  const std::int32_t mgAtk = user.UnitNowMgATK(), L = t.forceLevel;
  if (hp) {
    resultText = HPRecovery(t, hit);
  } else if (ft == 131) {
    resultText = MPRecovery(t, hit);
  } else if (element) {
    resultText = ChangeUp(t, hit, ElementRow(ft - 151), static_cast<std::int16_t>(L + mgAtk / 10), 10);
  } else if (ft == 162) {
    // Speed up does not use the hit beyond the success test: the change is always 1.
    ReachBattleUnit(host_, t.target).unit.SetUnitChangeSpeed(1);
    resultText = Terms().GlobalWordNameSpeed() + Terms().GlobalWordNameUp();
  } else {
    resultText = ChangeUp(t, hit, StatRow(ft - 171), static_cast<std::int16_t>(L + mgAtk / 3), 5);
  }
  return true;
}

std::string FriendlyForces::HPRecovery(const ForceTarget& t, std::int16_t hit) {
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  const std::int16_t power = static_cast<std::int16_t>(t.forceLevel * 10 + user.UnitNowMgATK());
  std::int16_t amount = Amount(hit, t.E, power, 0.7, 0.8, t.P, 4);
  // A recovery that comes out negative heals nothing. It becomes 0, not 1.
  if (amount < 1) amount = 0;
  // The right hand's weapon lends the recovery its elements.
  const std::int16_t pct =
      rules_.ElementFactor(t.user, t.target, user.UnitWeaponElementalFire(1), user.UnitWeaponElementalWind(1),
                           user.UnitWeaponElementalWater(1), user.UnitWeaponElementalEarth(1));
  // The amount is scaled by pct / 100 with a floor of 0. For example, pct 150 on 40 gives 60.
  amount = ScaleByElements(pct, amount, 100, 0);
  // The heal goes through the damage rule as a negative amount.
  rules_.Damage(t.target, static_cast<std::int16_t>(-amount), false);
  return AmountText(Terms().GlobalWordNameHP(), '+', amount);
}

std::string FriendlyForces::MPRecovery(const ForceTarget& t, std::int16_t hit) {
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  const std::int16_t power = static_cast<std::int16_t>(t.forceLevel * 10 + user.UnitNowMgATK());
  // MP uses lighter weights, has no element scaling, and is added straight to the running MP
  // change.
  std::int16_t amount = Amount(hit, t.E, power, 0.4, 0.4, t.P, 4);
  if (amount < 1) amount = 0;
  ReachBattleUnit(host_, t.target).unit.SetUnitChangeMP(amount);
  return AmountText(Terms().GlobalWordNameMP(), '+', amount);
}

std::string FriendlyForces::Recovery(const ForceTarget& t, std::int16_t hit) {
  // A roll of its own, 0 to 10, stands in for the evasion.
  const std::int16_t D = RollHit(10);
  // Only D is compared here. The target's evasion and whether it is standing are not consulted.
  if (hit < D) return Terms().GlobalWordNameMistake();
  const clsResUnit& user = ReachBattleUnit(host_, t.user).unit;
  BattleUnit target = ReachBattleUnit(host_, t.target);
  const std::int16_t power = static_cast<std::int16_t>(t.forceLevel + user.UnitNowMgATK() / 10);
  std::int16_t amount = Amount(hit, D, power, 0.8, 0.5, t.P, 10);
  if (t.forceType == 145) {
    if (amount < 1) amount = 1;
    // A target whose knock-out count is 0 is left as it is, yet the revival text is still
    // returned.
    if (target.party.MemberDead(target.member) > 0) {
      target.party.SetMemberDead(target.member, 0);
      const std::int32_t max = target.unit.UnitMaxHP();
      // Formed wide: a large amount means full HP, never an overflow.
      target.unit.SetUnitFixedHP(Saturate16(max * amount / 10 - max));
      // Checked after the write: when current HP is still below 1, the fixed HP is written as 1.
      if (target.unit.UnitNowHP() < 1) target.unit.SetUnitFixedHP(1);
    }
    return Terms().GlobalWordNameDead() + Terms().GlobalWordNameRecover();
  }
  const StatusRow& row = StatusTableRow(t.forceType - 141);
  // The target's own resistance to the status adds to what is taken off its count. The floor of 1
  // makes every success lower the count.
  amount = static_cast<std::int16_t>(amount + (target.unit.*row.resist)());
  if (amount < 1) amount = 1;
  (target.party.*row.setCount)(target.member,
                               static_cast<std::int16_t>((target.party.*row.count)(target.member) - amount));
  return (Terms().*row.term)() + Terms().GlobalWordNameRecover();
}

std::string FriendlyForces::ChangeUp(const ForceTarget& t, std::int16_t hit, const ChangeRow& row, std::int16_t power,
                                     std::int16_t divisorP) {
  // Weights 0.8 and 0.5. Any success raises the value by at least 1, and row.change holds it to
  // its bounds.
  std::int16_t amount = Amount(hit, t.E, power, 0.8, 0.5, t.P, divisorP);
  if (amount < 1) amount = 1;
  (ReachBattleUnit(host_, t.target).unit.*row.change)(amount);
  return (Terms().*row.term)() + Terms().GlobalWordNameUp();
}

}  // namespace gv
