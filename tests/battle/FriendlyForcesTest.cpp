// The force types that help their target, each resolved on one target with
// fixed random draws: the success roll, the amount, what changes on the
// target and the result text.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/ForceBlocks.h"

using namespace gv;
using gvtest::BlockCase;
using gvtest::Changes;
using gvtest::EightStats;
using gvtest::ForceBlocks;
using gvtest::RunBlockCases;
using gvtest::TargetHP;
using gvtest::TargetMP;
using gvtest::Tune;

namespace {

// The user casts with magic success 80 and power 120.
void Caster(ForceBlocks& b) { b.Magic(80, 120); }

// A target of 250 HP standing at `hp`.
auto Wounded(std::int16_t hp) {
  // The maximum comes from the base of 250, and the fixed part hp - 250 (-200 for a wound to 50)
  // brings the current HP to hp. The miss case confirms this by leaving 50.
  return [hp](ForceBlocks& b) {
    b.target.SetUnitBaseHP(250);
    b.target.SetUnitFixedHP(static_cast<std::int16_t>(hp - 250));
  };
}

TEST(HPRecovery, AmountElementsAndLife) {
  // hit 44 against 10, power 130: round(22 x 0.7 + 104) less P \ 4.
  std::vector<BlockCase> cases = {
      {"a worked recovery", Wounded(50), 121, 1, 10, 5, true, {0.5}, "HP+118", TargetHP(168)},
      {"30 below the evasion still succeeds", Wounded(50), 121, 1, 74, 5, true, {0.5}, "HP+90", TargetHP(140)},
      {"31 below misses", Wounded(50), 121, 1, 75, 5, true, {0.5}, "Miss", TargetHP(50)},
      {"no higher than the maximum", Wounded(200), 121, 1, 10, 5, true, {0.5}, "HP+118", TargetHP(250)},
      {"a knocked-out target is never healed",
       [](ForceBlocks& b) { b.host.p2.SetMemberDead(9, 1); },
       121,
       1,
       0,
       0,
       false,
       {0.5},
       "Miss",
       TargetHP(0)},
      {"the right hand's weapon lends its elements",
       [](ForceBlocks& b) {
         Wounded(50)(b);
         // Fire 2 on the right-hand weapon, with EnabledWeaponR set, raises the same recovery from
         // 118 to 134.
         b.user.ResEquipWeapon(1).SetWeaponElementalFire(2);
         b.user.EnabledWeaponR = true;
       },
       121,
       1,
       10,
       5,
       true,
       {0.5},
       "HP+134",
       TargetHP(184)},
      {"nothing recovered still wakes the target",
       [](ForceBlocks& b) {
         // The prepare step has already run, so this power of 0 replaces Caster's 120. With
         // protection 8 the amount is 0 and the text reads HP+0.
         b.Magic(80, 0);
         // The check expects this sleep count of 6 to be cleared even though no HP is gained.
         b.host.p2.SetMemberStatusSleep(9, 6);
       },
       121,
       0,
       0,
       8,
       true,
       {0.5},
       "HP+0",
       [](ForceBlocks& b) { EXPECT_EQ(b.host.p2.MemberStatusSleep(9), 0); }},
  };
  // Codes 122 to 127 get the same numbers as 121 and must match its 118 exactly.
  for (std::uint8_t code = 122; code <= 127; ++code)
    cases.push_back(
        {"every HP recovery code alike", Wounded(50), code, 1, 10, 5, true, {0.5}, "HP+118", TargetHP(168)});
  RunBlockCases(cases, Caster);
}

// MP recovery has a narrower margin than HP: 20 below the evasion still succeeds and 21 misses. A
// knocked-out target gets a Miss.
TEST(MPRecovery, AmountAndLife) {
  // A change of loss on the full 100 MP leaves 100 + loss, so -80 stands the target at 20, as the
  // miss and knock-out cases keep.
  const auto drained = [](std::int16_t loss) { return [loss](ForceBlocks& b) { b.target.SetUnitChangeMP(loss); }; };
  // The worked case gains 60 and reaches 80. From 90 the same 60 stops at the maximum of 100.
  const std::vector<BlockCase> cases = {
      {"a worked recovery", drained(-80), 131, 1, 10, 5, true, {0.5}, "MP+60", TargetMP(80)},
      {"20 below the evasion still succeeds", drained(-80), 131, 1, 64, 5, true, {0.5}, "MP+46", TargetMP(66)},
      {"21 below misses", drained(-80), 131, 1, 65, 5, true, {0.5}, "Miss", TargetMP(20)},
      {"no higher than the maximum", drained(-10), 131, 1, 10, 5, true, {0.5}, "MP+60", TargetMP(100)},
      {"a knocked-out target gets nothing", drained(-80), 131, 1, 10, 5, false, {0.5}, "Miss", TargetMP(20)},
  };
  RunBlockCases(cases, Caster);
}

auto PoisonCount(std::int16_t count) {
  return [count](ForceBlocks& b) { EXPECT_EQ(b.host.p2.MemberStatusPoison(9), count); };
}

// Status recovery takes two draws, and the second, times ten and rounded, is the roll the hit must
// reach. Neither the evasion nor a knock-out plays any part. The lowering is base 8 plus the
// target's resistance, at least 1, and the count does not go below 0. From 7, resistance -5 lowers
// by 3 to 4, resistance 4 lowers by 12 to 0, and -40 still lowers by 1. The text names the status
// even when the count was already 0.
TEST(StatusRecovery, ItsOwnRollResistanceAndCounts) {
  // hit 44, roll round(0.3 x 10) = 3, power 13: base 8, plus the resistance.
  const auto poisoned = [](std::int16_t count, std::int16_t resist) {
    return [=](ForceBlocks& b) {
      b.host.p2.SetMemberStatusPoison(9, count);
      b.target.SetUnitResistPoison(resist);
    };
  };
  // Keeps Caster's power but tunes the magic success to 1. A second draw of 0.04 rounds to a roll
  // of 0 and succeeds, lowering 7 to 1. A draw of 0.06 rounds to 1 and misses, leaving 7.
  const auto weakCaster = [](std::int16_t count) {
    return [=](ForceBlocks& b) {
      Tune(b.user, &clsResUnit::SetUnitMgHIT, &clsResUnit::UnitNowMgHIT, 1);
      b.host.p2.SetMemberStatusPoison(9, count);
    };
  };
  const std::vector<BlockCase> cases = {
      {"7 lowered by 3", poisoned(7, -5), 141, 1, 0, 5, true, {0.5, 0.3}, "PoisonRecover", PoisonCount(4)},
      {"7 lowered by 12", poisoned(7, 4), 141, 1, 0, 5, true, {0.5, 0.3}, "PoisonRecover", PoisonCount(0)},
      {"at least 1", poisoned(7, -40), 141, 1, 0, 5, true, {0.5, 0.3}, "PoisonRecover", PoisonCount(6)},
      {"no status to recover still says so",
       poisoned(0, 0),
       141,
       1,
       0,
       5,
       true,
       {0.5, 0.3},
       "PoisonRecover",
       PoisonCount(0)},
      {"the evasion plays no part, nor a knock-out",
       poisoned(7, -5),
       141,
       1,
       99,
       5,
       false,
       {0.5, 0.3},
       "PoisonRecover",
       PoisonCount(4)},
      {"a hit of 0 succeeds against a roll of 0",
       weakCaster(7),
       141,
       0,
       0,
       5,
       true,
       {0.3, 0.04},
       "PoisonRecover",
       PoisonCount(1)},
      {"and misses a roll of 1", weakCaster(7), 141, 0, 0, 5, true, {0.3, 0.06}, "Miss", PoisonCount(7)},
      {"sleep",
       [](ForceBlocks& b) {
         // Resistance -6 gives 8 - 6 = 2, so the sleep count falls from 9 to 7.
         b.host.p2.SetMemberStatusSleep(9, 9);
         b.target.SetUnitResistSleep(-6);
       },
       142,
       1,
       0,
       5,
       true,
       {0.5, 0.3},
       "SleepRecover",
       [](ForceBlocks& b) { EXPECT_EQ(b.host.p2.MemberStatusSleep(9), 7); }},
      {"paralysis",
       [](ForceBlocks& b) {
         // Resistance -5 lowers by 3, from 9 to 6. Force 143 carries the term Stone.
         b.host.p2.SetMemberStatusStone(9, 9);
         b.target.SetUnitResistStone(-5);
       },
       143,
       1,
       0,
       5,
       true,
       {0.5, 0.3},
       "StoneRecover",
       [](ForceBlocks& b) { EXPECT_EQ(b.host.p2.MemberStatusStone(9), 6); }},
      {"confusion",
       [](ForceBlocks& b) {
         b.host.p2.SetMemberStatusConfusion(9, 9);
         b.target.SetUnitResistConfusion(-4);
       },
       144,
       1,
       0,
       5,
       true,
       {0.5, 0.3},
       "ConfusionRecover",
       [](ForceBlocks& b) { EXPECT_EQ(b.host.p2.MemberStatusConfusion(9), 5); }},
  };
  RunBlockCases(cases, Caster);
}

auto Standing(std::uint8_t dead, std::int16_t hp) {
  return [=](ForceBlocks& b) {
    EXPECT_EQ(b.host.p2.MemberDead(9), dead);
    EXPECT_EQ(b.target.UnitNowHP(), hp);
  };
}

// Revival restores tenths of the maximum by the level passed to Resolve: level 1 gives eight
// tenths, 80 of 100, and level 5 restores the whole. A living target keeps its HP, yet the text
// still reads DeadRecover. A first draw of 0.0 at level 0 fails and leaves the dead count at 2.
TEST(Revival, TenthsOfTheMaximum) {
  // The dead count of 2 on the target's party member is what a revival clears.
  const auto fallen = [](ForceBlocks& b) { b.host.p2.SetMemberDead(9, 2); };
  const std::vector<BlockCase> cases = {
      {"eight tenths", fallen, 145, 1, 0, 5, false, {0.5, 0.3}, "DeadRecover", Standing(0, 80)},
      {"ten tenths or more is full", fallen, 145, 5, 0, 0, false, {0.5, 0.3}, "DeadRecover", Standing(0, 100)},
      {"a maximum too small for a tenth ends full",
       [](ForceBlocks& b) {
         // A maximum of 1 is too small for a tenth, and the revival still fills it.
         b.target.SetUnitBaseHP(1);
         b.host.p2.SetMemberDead(9, 1);
       },
       145,
       1,
       0,
       5,
       false,
       {0.5, 0.3},
       "DeadRecover",
       Standing(0, 1)},
      {"a living target keeps what it has",
       [](ForceBlocks& b) { b.target.SetUnitChangeHP(-30); },
       145,
       1,
       0,
       5,
       true,
       {0.5, 0.3},
       "DeadRecover",
       Standing(0, 70)},
      {"the largest amount on the largest maximum is full, not an overflow",
       [](ForceBlocks& b) {
         // Experience 9800 and base 255 give a maximum of 999. Level 255 must land exactly on it
         // without overflowing.
         b.target.SetUnitExp(9800);
         b.target.SetUnitBaseHP(255);
         b.host.p2.SetMemberDead(9, 3);
       },
       145,
       255,
       0,
       0,
       false,
       {0.5, 0.3},
       "DeadRecover",
       Standing(0, 999)},
      {"a failed roll leaves it down", fallen, 145, 0, 0, 5, false, {0.0, 0.3}, "Miss", Standing(2, 0)},
  };
  RunBlockCases(cases, Caster);
}

TEST(ElementAndSpeedUp, AtLeastOneUpToTheBound) {
  using U = clsResUnit;
  // hit 44 against 10, power 13: round(2 x 0.8 + 6.5) less P \ 10.
  const std::vector<BlockCase> cases = {
      {"fire", nullptr, 151, 1, 10, 5, true, {0.5}, "FireUp", Changes(&U::UnitChangeElementalFire, 8)},
      {"water", nullptr, 152, 1, 10, 5, true, {0.5}, "WaterUp", Changes(&U::UnitChangeElementalWater, 8)},
      {"earth", nullptr, 153, 1, 10, 5, true, {0.5}, "EarthUp", Changes(&U::UnitChangeElementalEarth, 8)},
      {"wind, on a knocked-out target too",
       nullptr,
       154,
       1,
       10,
       5,
       false,
       {0.5},
       "WindUp",
       Changes(&U::UnitChangeElementalWind, 8)},
      {"20 below the evasion still succeeds",
       nullptr,
       151,
       1,
       64,
       5,
       true,
       {0.5},
       "FireUp",
       Changes(&U::UnitChangeElementalFire, 6)},
      {"21 below misses", nullptr, 151, 1, 65, 5, true, {0.5}, "Miss", Changes(&U::UnitChangeElementalFire, 0)},
      {"at least 1", nullptr, 151, 1, 10, 99, true, {0.5}, "FireUp", Changes(&U::UnitChangeElementalFire, 1)},
      {"no further than the bound",
       [](ForceBlocks& b) { b.target.SetUnitChangeElementalFire(10); },
       151,
       1,
       10,
       5,
       true,
       {0.5},
       "FireUp",
       Changes(&U::UnitChangeElementalFire, 10)},
      {"speed up by 1 whatever the level",
       nullptr,
       162,
       200,
       10,
       5,
       true,
       {0.5},
       "SpeedUp",
       Changes(&U::UnitChangeSpeed, 1)},
      {"speed at its bound stays",
       [](ForceBlocks& b) { b.target.SetUnitChangeSpeed(10); },
       162,
       1,
       10,
       5,
       true,
       {0.5},
       "SpeedUp",
       Changes(&U::UnitChangeSpeed, 10)},
      {"speed misses like the rest", nullptr, 162, 1, 65, 5, true, {0.5}, "Miss", Changes(&U::UnitChangeSpeed, 0)},
  };
  RunBlockCases(cases, Caster);
}

TEST(StatUp, EachStatAndItsBound) {
  using U = clsResUnit;
  // hit 44 against 10, power 41: round(6 x 0.8 + 20.5) less P \ 5.
  std::vector<BlockCase> cases;
  // Force codes 171 to 178 follow EightStats order, so index i has code 171 + i and text term plus
  // Up.
  for (std::size_t i = 0; i < EightStats().size(); ++i) {
    const auto& s = EightStats()[i];
    const std::string text = std::string(s.term) + "Up";
    cases.push_back({s.term,
                     nullptr,
                     static_cast<std::uint8_t>(171 + i),
                     1,
                     10,
                     5,
                     true,
                     {0.5},
                     text,
                     Changes(s.change, std::min<std::int16_t>(24, s.bound))});
  }
  // Protection 150 takes 30 from 25, yet the raise stays at 1.
  cases.push_back({"at least 1", nullptr, 171, 1, 10, 150, true, {0.5}, "WpHITUp", Changes(&U::UnitChangeWpHIT, 1)});
  // Evasion 65 puts hit 44 at 21 below it, one past the margin that still succeeds.
  cases.push_back({"21 below misses", nullptr, 171, 1, 65, 5, true, {0.5}, "Miss", Changes(&U::UnitChangeWpHIT, 0)});
  RunBlockCases(cases, Caster);
}

}  // namespace
