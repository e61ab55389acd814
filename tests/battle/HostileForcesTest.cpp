// The force types that work against their target, each resolved on one
// target with fixed random draws: the hit roll, the amount, what changes on
// the target and the result text.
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
using gvtest::FixedDraws;
using gvtest::ForceBlocks;
using gvtest::RunBlockCases;
using gvtest::TargetHP;
using gvtest::TargetMP;
using gvtest::Tune;

namespace {

// Ground kind 3 leans to fire as far as a cell can.
void FieryGround(ForceBlocks& b, std::int16_t x, std::int16_t y) {
  // Ground kind 3 gets fire 128 and water -127, and cell (x, y) is given that kind. The tests use
  // (3, 1), the target's cell, and (1, 1), the user's.
  b.map().SetCellElementalFire(3, 128);
  b.map().SetCellElementalWater(3, -127);
  b.map().SetFieldGraphicSideIndex(x, y, 3);
}

// Weapon values of the user: right hand hit 60 and power 30 without a weapon.
void Swordsman(ForceBlocks& b) {
  // Tune is given each value's setter and reader, for the user's weapon hit and power.
  Tune(b.user, &clsResUnit::SetUnitWpHIT, &clsResUnit::UnitNowWpHIT, 60);
  Tune(b.user, &clsResUnit::SetUnitWpATK, &clsResUnit::UnitNowWpATK, 30);
}

// Weapon attacks run without a prepare step, so each set-up supplies the user's values. At hit 60,
// evasion 34 still hits and 35 misses. Power 30 less protection 5 gives 25 at evasion 10 but 23 at
// 34. Damage is at least 1 whatever the power or elements. The text shows the full amount even
// past the remaining HP, which stops at 0 with a dead count of 1.
TEST(WeaponAttack, HitDamageAndElements) {
  const std::vector<BlockCase> cases = {
      {"a worked hit", Swordsman, 11, 1, 10, 5, true, {0.5}, "HP-25", TargetHP(75)},
      {"a miss leaves the target", Swordsman, 11, 1, 35, 5, true, {0.5}, "Miss", TargetHP(100)},
      {"a hit equal to the evasion hits: power less protection",
       Swordsman,
       11,
       1,
       34,
       5,
       true,
       {0.5},
       "HP-23",
       TargetHP(77)},
      {"neutral elements keep two thirds: 12 becomes 8",
       [](ForceBlocks& b) {
         Swordsman(b);
         // Retuned from 30 to 12 after Swordsman. Force 12 with neutral elements keeps 8 of it.
         Tune(b.user, &clsResUnit::SetUnitWpATK, &clsResUnit::UnitNowWpATK, 12);
       },
       12,
       0,
       30,
       0,
       true,
       {0.5},
       "HP-8",
       TargetHP(92)},
      {"no power still does 1",
       [](ForceBlocks& b) {
         Swordsman(b);
         // Sets the power to 0 directly. Against protection 40 the damage is still 1.
         b.user.SetUnitWpATK(0);
       },
       13,
       0,
       0,
       40,
       true,
       {0.5},
       "HP-1",
       TargetHP(99)},
      {"elements against the attack leave 1",
       [](ForceBlocks& b) {
         Swordsman(b);
         // The user's fire 1 meets the fiery ground set under the target, and force 14 leaves only
         // 1.
         b.user.SetUnitElementalFire(1);
         FieryGround(b, 3, 1);
       },
       14,
       0,
       0,
       0,
       true,
       {0.5},
       "HP-1",
       TargetHP(99)},
      {"the left hand attacks with the left weapon",
       [](ForceBlocks& b) {
         // The left weapon is given hit 20 and power 10 and enabled with EnabledWeaponL. Force 17
         // at evasion and protection 0 does 30.
         Swordsman(b);
         b.user.ResEquipWeapon(2).SetWeaponWpHIT(20);
         b.user.ResEquipWeapon(2).SetWeaponWpATK(10);
         b.user.EnabledWeaponL = true;
       },
       17,
       0,
       0,
       0,
       true,
       {0.5},
       "HP-30",
       TargetHP(70)},
      {"a sleeping target wakes",
       [](ForceBlocks& b) {
         Swordsman(b);
         // The hit must clear this sleep count of 5.
         b.host.p2.SetMemberStatusSleep(9, 5);
       },
       15,
       1,
       10,
       5,
       true,
       {0.5},
       "HP-25",
       [](ForceBlocks& b) { EXPECT_EQ(b.host.p2.MemberStatusSleep(9), 0); }},
      {"the largest force on strong ground saturates instead of overflowing",
       [](ForceBlocks& b) {
         // User fire 9, fiery ground under the user and level 255 push the amount to its saturated
         // 32767.
         Swordsman(b);
         b.user.SetUnitElementalFire(9);
         FieryGround(b, 1, 1);
       },
       20,
       255,
       0,
       0,
       true,
       {0.5},
       "HP-32767",
       [](ForceBlocks& b) {
         EXPECT_EQ(b.target.UnitNowHP(), 0);
         EXPECT_EQ(b.host.p2.MemberDead(9), 1);
       }},
  };
  RunBlockCases(cases);
}

// A magic hit still succeeds up to 50 below the evasion, and the shortfall lowers 123 to 80 at
// evasion 94. The 100 HP goes to 0 while the text keeps 123. Fire's 135 and water's 110 sit either
// side of the 123 that earth and wind keep, since the user's fire leaves them alone.
TEST(MagicDamage, HitDamageAndElements) {
  const auto caster = [](ForceBlocks& b) { b.Magic(80, 120); };
  // User fire 2 against a neutral target: strength 1 of fire adds 10 per
  // cent, of water takes 10, the negative strengths of ice and thunder 2.
  const auto fiery = [](ForceBlocks& b) {
    b.Magic(80, 120);
    b.user.SetUnitElementalFire(2);
  };
  const std::vector<BlockCase> cases = {
      {"without element", caster, 21, 1, 10, 5, true, {0.5}, "HP-123", TargetHP(0)},
      {"a hit 50 below the evasion still succeeds, the shortfall lowering it",
       caster,
       21,
       1,
       94,
       5,
       true,
       {0.5},
       "HP-80",
       TargetHP(20)},
      {"51 below misses", caster, 21, 1, 95, 5, true, {0.5}, "Miss", TargetHP(100)},
      {"no power and much protection still do 1",
       [](ForceBlocks& b) { b.Magic(80, 0); },
       21,
       0,
       0,
       90,
       true,
       {0.5},
       "HP-1",
       TargetHP(99)},
      {"fire", fiery, 22, 1, 10, 5, true, {0.5}, "HP-135", nullptr},
      {"water", fiery, 23, 1, 10, 5, true, {0.5}, "HP-110", nullptr},
      {"earth", fiery, 24, 1, 10, 5, true, {0.5}, "HP-123", nullptr},
      {"wind", fiery, 25, 1, 10, 5, true, {0.5}, "HP-123", nullptr},
      {"thunder, against water", fiery, 26, 1, 10, 5, true, {0.5}, "HP-120", nullptr},
      {"ice, against fire", fiery, 27, 1, 10, 5, true, {0.5}, "HP-125", nullptr},
      {"a factor of 0 or less does nothing, but wakes the target",
       [](ForceBlocks& b) {
         // There is no user element here. The target's fiery ground takes force 22's factor to 0
         // or below, so the text is HP-0 and HP stays 100. The sleep count of 4 is still cleared.
         b.Magic(80, 120);
         FieryGround(b, 3, 1);
         b.host.p2.SetMemberStatusSleep(9, 4);
       },
       22,
       1,
       10,
       5,
       true,
       {0.5},
       "HP-0",
       [](ForceBlocks& b) {
         EXPECT_EQ(b.target.UnitNowHP(), 100);
         EXPECT_EQ(b.host.p2.MemberStatusSleep(9), 0);
       }},
      {"the largest force on strong ground saturates",
       [](ForceBlocks& b) {
         // As with the weapon, user fire 9 on fiery ground at level 255 saturates at 32767.
         b.Magic(80, 120);
         b.user.SetUnitElementalFire(9);
         FieryGround(b, 1, 1);
       },
       22,
       255,
       0,
       0,
       true,
       {0.5},
       "HP-32767",
       TargetHP(0)},
  };
  RunBlockCases(cases);
}

// Drain succeeds up to 10 below the evasion: 56 at evasion 10, falling to 38 at 54. There is no
// minimum as there is for HP, so power 0 against protection 99 drains 0. At level 255 the text
// shows the whole 10322 and MP stops at 0.
TEST(MPDown, HitAndAmount) {
  const auto caster = [](ForceBlocks& b) { b.Magic(80, 120); };
  const std::vector<BlockCase> cases = {
      {"a worked loss", caster, 31, 1, 10, 5, true, {0.5}, "MP-56", TargetMP(44)},
      {"10 below the evasion still succeeds", caster, 31, 1, 54, 5, true, {0.5}, "MP-38", TargetMP(62)},
      {"11 below misses", caster, 31, 1, 55, 5, true, {0.5}, "Miss", TargetMP(100)},
      {"nothing left after the protection",
       [](ForceBlocks& b) { b.Magic(80, 0); },
       31,
       0,
       0,
       99,
       true,
       {0.5},
       "MP-0",
       TargetMP(100)},
      {"a strong caster's amount is formed wide and MP stops at 0",
       caster,
       31,
       255,
       0,
       5,
       true,
       {0.5},
       "MP-10322",
       TargetMP(0)},
  };
  RunBlockCases(cases);
}

// Checks all four status counts of unit 9, so each case also proves the other three stay 0.
auto Counts(std::int16_t poison, std::int16_t sleep, std::int16_t stone, std::int16_t confusion) {
  return [=](ForceBlocks& b) {
    EXPECT_EQ(b.host.p2.MemberStatusPoison(9), poison);
    EXPECT_EQ(b.host.p2.MemberStatusSleep(9), sleep);
    EXPECT_EQ(b.host.p2.MemberStatusStone(9), stone);
    EXPECT_EQ(b.host.p2.MemberStatusConfusion(9), confusion);
  };
}

// Before scaling, the amount is 10 less 2 less the resistance. Poison with resistance 3 gives 5,
// which lands as 3. Resistance 6 gives 2, landing as 1. Resistance 7 gives 1, which scales to
// nothing and reads Guard. Sleep at 1 (7) and stone at 2 (6) each land as 4, and confusion at -4
// (12) as 8. A resistance of 40 gives Guard, never a negative count.
TEST(StatusChange, ResistanceAndCounts) {
  // The worked poison: hit 69 against 9, power 15, c = 10, less P \ 10 = 2.
  const auto caster = [](std::int16_t resistPoison) {
    // The sleep, stone and confusion resistances are fixed, so only poison's varies between cases.
    return [resistPoison](ForceBlocks& b) {
      b.Magic(80, 120);
      b.target.SetUnitResistPoison(resistPoison);
      b.target.SetUnitResistSleep(1);
      b.target.SetUnitResistStone(2);
      b.target.SetUnitResistConfusion(-4);
    };
  };
  const std::vector<BlockCase> cases = {
      {"a worked poison", caster(3), 41, 3, 9, 25, true, {0.75}, "Poison", Counts(3, 0, 0, 0)},
      {"1 before the scaling is nothing: guarded", caster(7), 41, 3, 9, 25, true, {0.75}, "Guard", Counts(0, 0, 0, 0)},
      {"2 before the scaling is 1", caster(6), 41, 3, 9, 25, true, {0.75}, "Poison", Counts(1, 0, 0, 0)},
      {"a resistance above the power is no negative amount",
       caster(40),
       41,
       3,
       9,
       25,
       true,
       {0.75},
       "Guard",
       Counts(0, 0, 0, 0)},
      {"a count stops at 10",
       [&](ForceBlocks& b) {
         // A poison count of 9 plus 3 stops at 10.
         caster(3)(b);
         b.host.p2.SetMemberStatusPoison(9, 9);
       },
       41,
       3,
       9,
       25,
       true,
       {0.75},
       "Poison",
       Counts(10, 0, 0, 0)},
      {"sleep", caster(3), 42, 3, 9, 25, true, {0.75}, "Sleep", Counts(0, 4, 0, 0)},
      {"paralysis", caster(3), 43, 3, 9, 25, true, {0.75}, "Stone", Counts(0, 0, 4, 0)},
      {"confusion", caster(3), 44, 3, 9, 25, true, {0.75}, "Confusion", Counts(0, 0, 0, 8)},
      {"a hit below the evasion misses", caster(3), 44, 3, 70, 25, true, {0.75}, "Miss", Counts(0, 0, 0, 0)},
  };
  RunBlockCases(cases);
}

// Checks the dead and lost counts. Cell (3, 1) must be empty exactly when the member is lost, and
// HP must be 0 whenever it is dead.
auto Fallen(std::uint8_t dead, std::uint8_t lost) {
  return [=](ForceBlocks& b) {
    EXPECT_EQ(b.host.p2.MemberDead(9), dead);
    EXPECT_EQ(b.host.p2.MemberLost(9), lost);
    EXPECT_EQ(b.map().FieldUnitIndex(3, 1), lost ? 0 : 9);
    if (dead) {
      EXPECT_EQ(b.target.UnitNowHP(), 0);
    }
  };
}

// At protection 25, 10 - 2 = 8 gives a dead count of 5, and at protection 5 the full 10 gives 6.
// The level 71 target's 7 leaves 1, which reads Guard. Reaching the lost limit of 3 loses the
// member. A guard still applies the limit to a count of 4 already past it. Without a limit, a
// count of 9 stops at 10.
TEST(KnockOutForce, CountLevelAndLoss) {
  // hit 69 against 9, c = 10, less P \ 10 and the target's level \ 10.
  const auto caster = [](std::uint8_t limit, std::uint8_t deadBefore) {
    // Sets the story's lost limit, where 0 means none, and an optional earlier dead count.
    return [=](ForceBlocks& b) {
      b.Magic(80, 120);
      b.host.story.PROPERTY().SetBalanceLostLimit(limit);
      if (deadBefore) b.host.p2.SetMemberDead(9, deadBefore);
    };
  };
  const std::vector<BlockCase> cases = {
      {"a knock-out of 5", caster(0, 0), 45, 3, 9, 25, true, {0.75}, "Die", Fallen(5, 0)},
      {"the target's level resists",
       [&](ForceBlocks& b) {
         caster(0, 0)(b);
         b.target.SetUnitExp(7000);  // level 71
       },
       45,
       3,
       9,
       25,
       true,
       {0.75},
       "Guard",
       Fallen(0, 0)},
      {"reaching the lost limit loses the member", caster(3, 0), 45, 3, 9, 5, true, {0.75}, "Die", Fallen(6, 1)},
      {"a guard still applies the limit to a count past it",
       caster(3, 4),
       45,
       3,
       9,
       99,
       true,
       {0.75},
       "Guard",
       Fallen(4, 1)},
      {"without a limit nobody is lost", caster(0, 9), 45, 3, 9, 5, true, {0.75}, "Die", Fallen(10, 0)},
      {"256 more is a knock-out, not a byte run round to 0",
       caster(0, 0),
       45,
       255,
       9,
       2940,
       true,
       {0.75},
       "Die",
       Fallen(10, 0)},
  };
  RunBlockCases(cases);
}

TEST(ElementDown, TheTargetsLeaningResists) {
  // hit 44, power 13, c = 8, less the target's element \ 4, two thirds.
  const auto caster = [](void (clsResUnit::*element)(std::int16_t), std::int16_t value) {
    // Sets the target's own element, not its change, through the setter passed in.
    return [=](ForceBlocks& b) {
      b.Magic(80, 120);
      (b.target.*element)(value);
    };
  };
  using U = clsResUnit;
  const std::vector<BlockCase> cases = {
      {"fire of -5 resists less",
       caster(&U::SetUnitElementalFire, -5),
       51,
       1,
       0,
       0,
       true,
       {0.5},
       "FireDown",
       Changes(&U::UnitChangeElementalFire, -6)},
      {"fire of 7 resists more",
       caster(&U::SetUnitElementalFire, 7),
       51,
       1,
       0,
       0,
       true,
       {0.5},
       "FireDown",
       Changes(&U::UnitChangeElementalFire, -4)},
      {"water",
       caster(&U::SetUnitElementalWater, 0),
       52,
       1,
       0,
       0,
       true,
       {0.5},
       "WaterDown",
       Changes(&U::UnitChangeElementalWater, -5)},
      {"earth",
       caster(&U::SetUnitElementalEarth, 0),
       53,
       1,
       0,
       0,
       true,
       {0.5},
       "EarthDown",
       Changes(&U::UnitChangeElementalEarth, -5)},
      {"wind",
       caster(&U::SetUnitElementalWind, 0),
       54,
       1,
       0,
       0,
       true,
       {0.5},
       "WindDown",
       Changes(&U::UnitChangeElementalWind, -5)},
      {"protection guards",
       caster(&U::SetUnitElementalWind, 0),
       54,
       1,
       0,
       80,
       true,
       {0.5},
       "Guard",
       Changes(&U::UnitChangeElementalWind, 0)},
      {"a hit below the evasion misses",
       caster(&U::SetUnitElementalWind, 0),
       54,
       1,
       45,
       0,
       true,
       {0.5},
       "Miss",
       Changes(&U::UnitChangeElementalWind, 0)},
  };
  RunBlockCases(cases);
}

// Speed down is always exactly 1. Level 9 against protection 99 still lowers it, and at the bound
// of -10 it stays. Evasion 45 at level 0 misses.
TEST(SpeedDown, AlwaysOneAndNeverGuarded) {
  const auto caster = [](std::int16_t speedBefore) {
    return [=](ForceBlocks& b) {
      b.Magic(80, 120);
      b.target.SetUnitChangeSpeed(speedBefore);
    };
  };
  const std::vector<BlockCase> cases = {
      {"one down", caster(0), 62, 9, 0, 99, true, {0.5}, "SpeedDown", Changes(&clsResUnit::UnitChangeSpeed, -1)},
      {"at the bound it stays",
       caster(-10),
       62,
       9,
       0,
       99,
       true,
       {0.5},
       "SpeedDown",
       Changes(&clsResUnit::UnitChangeSpeed, -10)},
      {"a hit below the evasion misses",
       caster(0),
       62,
       0,
       45,
       0,
       true,
       {0.5},
       "Miss",
       Changes(&clsResUnit::UnitChangeSpeed, 0)},
  };
  RunBlockCases(cases);
}

// With no protection, each stat drops by 25 or by its bound of 20. At 10 below the evasion the
// drop shrinks to 20, and protection 125 takes all 25 away for a Guard.
TEST(StatDown, EachStatAndItsBound) {
  // hit 44, power 41, c = 25, less P \ 5.
  using U = clsResUnit;
  const auto caster = [](ForceBlocks& b) { b.Magic(80, 120); };
  std::vector<BlockCase> cases;
  // Codes 71 to 78 follow EightStats order, and the text is the term plus Down.
  for (std::size_t i = 0; i < EightStats().size(); ++i) {
    const auto& s = EightStats()[i];
    const std::string text = std::string(s.term) + "Down";
    cases.push_back({s.term,
                     caster,
                     static_cast<std::uint8_t>(71 + i),
                     1,
                     0,
                     0,
                     true,
                     {0.5},
                     text,
                     Changes(s.change, static_cast<std::int16_t>(-std::min<std::int16_t>(25, s.bound)))});
  }
  cases.push_back({"10 below the evasion still succeeds",
                   caster,
                   71,
                   1,
                   54,
                   0,
                   true,
                   {0.5},
                   "WpHITDown",
                   Changes(&U::UnitChangeWpHIT, -20)});
  cases.push_back({"11 below misses", caster, 71, 1, 55, 0, true, {0.5}, "Miss", Changes(&U::UnitChangeWpHIT, 0)});
  cases.push_back({"protection guards", caster, 71, 1, 0, 125, true, {0.5}, "Guard", Changes(&U::UnitChangeWpHIT, 0)});
  // The attack change is already at its bound of -20 and stays there, but the text still reads
  // WpATKDown.
  cases.push_back({"a power already at its bound shows the down all the same",
                   [](ForceBlocks& b) {
                     b.Magic(80, 120);
                     b.target.SetUnitChangeWpATK(-20);
                   },
                   73,
                   1,
                   0,
                   0,
                   true,
                   {0.5},
                   "WpATKDown",
                   Changes(&U::UnitChangeWpATK, -20)});
  RunBlockCases(cases);
}

// Each code sits just outside or between the ranges the other tests resolve, such as 10 before 11
// or 120 before 121. Neither family claims it, and the target keeps its 100 HP.
TEST(ForceTypes, CodesWithoutRulesChangeNothing) {
  for (std::uint8_t code : {0,   1,   10,  28,  30,  32,  40,  46,  50,  55,  61,  63,  70, 79,
                            120, 128, 130, 132, 140, 146, 150, 155, 161, 163, 170, 179, 255}) {
    // Cast to int so the trace shows the number rather than a character.
    SCOPED_TRACE(static_cast<int>(code));
    ForceBlocks b;
    b.Magic(80, 120);
    FixedDraws draws({0.5});
    EXPECT_EQ(b.Resolve(code, 5, 0, 0), "(not handled)");
    EXPECT_EQ(b.target.UnitNowHP(), 100);
  }
}

}  // namespace
