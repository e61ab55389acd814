// The unit in play: values computed from level, class, equipment in use and
// battle changes; the changes' bounds; the charge and delay gauges under a
// fixed random sequence; experience gained. Expected values are worked out
// by hand from the rules, not taken from the code.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/Random.h"
#include "resources/clsResUnit.h"

using namespace gv;
using gvtest::ErrorOf;

namespace {

// Sets experience to (level - 1) x 100, so every case assumes each level takes 100 points: level
// 10 is 900, and the experience tests below read level 19 from 1800.
void Level(clsResUnit& u, int level) { u.SetUnitExp(static_cast<std::int16_t>((level - 1) * 100)); }
// Works like Level, but on the experience of class slot 1, which is the class in play on a fresh
// unit until SetUnitSelectedJOB picks another slot.
void ClassLevel(clsResUnit& u, int level) { u.ResJob(1).SetJobExp(static_cast<std::int16_t>((level - 1) * 100)); }
// Slot 1 is the class a fresh unit uses, as the test on the current class shows by reading 100 %
// from slot 1 before it selects slot 2.
clsResJob& Class(clsResUnit& u) { return u.ResJob(1); }
// Turns the body piece on before handing it back, so its values count; cases that reach
// ResEquipCloth(1) directly leave it off to show that an unused piece adds nothing.
clsResCloth& Body(clsResUnit& u) {
  u.EnabledClothBody = true;
  return u.ResEquipCloth(1);
}
// Same as Body, for the second armour slot.
clsResCloth& Other(clsResUnit& u) {
  u.EnabledClothETC = true;
  return u.ResEquipCloth(2);
}
// Right hand is weapon slot 1 and is switched on, matching hand number 1 in the hand-taking
// getters.
clsResWeapon& Right(clsResUnit& u) {
  u.EnabledWeaponR = true;
  return u.ResEquipWeapon(1);
}
// Left hand is weapon slot 2 and hand number 2; cases that use ResEquipWeapon(2) without this
// leave the weapon unused.
clsResWeapon& Left(clsResUnit& u) {
  u.EnabledWeaponL = true;
  return u.ResEquipWeapon(2);
}

// Each case gets a fresh unit, runs setup on it, reads one value and compares it with expected;
// what names the case in the failure message.
struct ValueCase {
  const char* what;
  std::function<void(clsResUnit&)> setup;
  std::function<std::int16_t(const clsResUnit&)> value;
  std::int16_t expected;
};

// V wraps a getter with no argument; VA passes the hand number, where 1 and 2 pick a weapon and
// any other number, such as 0 or 3 below, counts no weapon.
#define V(member) [](const clsResUnit& u) { return u.member(); }
#define VA(member, arg) [](const clsResUnit& u) { return u.member(arg); }

// Built once, on the first call, as a function-local static.
const std::vector<ValueCase>& ValueCases() {
  static const std::vector<ValueCase> cases = {
      // Maximum HP: (3(L-1) + base + (L-1)base\10) x (percent + JL - 1) \ 100, 1 to 999.
      {"HP at level 1 and 100 %", [](clsResUnit& u) { u.SetUnitBaseHP(50); Class(u).SetJobHPPercent(100); },
       V(UnitMaxHP), 50},
      {"HP at level 10, 120 %, class level 3",
       [](clsResUnit& u) { Level(u, 10); u.SetUnitBaseHP(50); Class(u).SetJobHPPercent(120); ClassLevel(u, 3); },
       V(UnitMaxHP), 148},
      {"HP at 0 % is held to 1", [](clsResUnit& u) { u.SetUnitBaseHP(50); }, V(UnitMaxHP), 1},
      {"HP held to 999 (the product needs 32 bits)",
       [](clsResUnit& u) { Level(u, 99); u.SetUnitBaseHP(255); Class(u).SetJobHPPercent(255); ClassLevel(u, 10); },
       V(UnitMaxHP), 999},
      // Maximum MP: the level share divides by 15, 0 to 999.
      {"MP at 0 %", [](clsResUnit& u) { u.SetUnitBaseMP(50); }, V(UnitMaxMP), 0},
      {"MP at level 10, class level 5",
       [](clsResUnit& u) { Level(u, 10); u.SetUnitBaseMP(30); Class(u).SetJobMPPercent(100); ClassLevel(u, 5); },
       V(UnitMaxMP), 78},
      {"start charge grows every three levels", [](clsResUnit& u) { Level(u, 10); u.SetUnitBaseCT(20); },
       V(UnitStartCT), 23},
      {"start charge at most 90", [](clsResUnit& u) { Level(u, 99); u.SetUnitBaseCT(89); }, V(UnitStartCT), 90},
      // Speed: base + class + JL\10 - armour weights + change, 1 to 10.
      {"speed less the body armour's weight",
       [](clsResUnit& u) { u.SetUnitBaseSpeed(5); ClassLevel(u, 10); Body(u).SetClothWeight(3); },
       V(UnitNowSpeed), 3},
      {"a negative weight raises the speed", [](clsResUnit& u) { u.SetUnitBaseSpeed(1); Body(u).SetClothWeight(-7); },
       V(UnitNowSpeed), 8},
      {"both pieces weigh",
       [](clsResUnit& u) { u.SetUnitBaseSpeed(10); Body(u).SetClothWeight(4); Other(u).SetClothWeight(4); },
       V(UnitNowSpeed), 2},
      {"armour not in use weighs nothing",
       [](clsResUnit& u) { u.SetUnitBaseSpeed(5); u.ResEquipCloth(1).SetClothWeight(4); }, V(UnitNowSpeed), 5},
      {"speed with class offset and change",
       [](clsResUnit& u) { u.SetUnitBaseSpeed(5); Class(u).SetJobSpeed(-2); u.SetUnitChangeSpeed(3); },
       V(UnitNowSpeed), 6},
      {"speed at least 1", [](clsResUnit&) {}, V(UnitNowSpeed), 1},
      {"speed at most 10", [](clsResUnit& u) { u.SetUnitBaseSpeed(200); }, V(UnitNowSpeed), 10},
      // Jump: each piece's weight \ 5 is added, piece by piece, 0 to 10.
      {"a negative weight lowers the jump", [](clsResUnit& u) { u.SetUnitBaseJump(4); Body(u).SetClothWeight(-7); },
       V(UnitNowJump), 3},
      {"weights under 5 leave the jump",
       [](clsResUnit& u) { u.SetUnitBaseJump(2); Body(u).SetClothWeight(4); Other(u).SetClothWeight(4); },
       V(UnitNowJump), 2},
      {"jump with class offset and change",
       [](clsResUnit& u) {
         u.SetUnitBaseJump(3); Class(u).SetJobJump(2); Other(u).SetClothWeight(5); u.SetUnitChangeJump(-1);
       },
       V(UnitNowJump), 5},
      {"jump at least 0", [](clsResUnit& u) { u.SetUnitBaseJump(1); Class(u).SetJobJump(-3); }, V(UnitNowJump), 0},
      {"jump at most 10", [](clsResUnit& u) { u.SetUnitBaseJump(20); }, V(UnitNowJump), 10},
      {"move from base, class, both armour pieces and change",
       [](clsResUnit& u) {
         // 4 + 1 + 1 + 1 + 1 = 8, one under the upper bound of 9.
         u.SetUnitBaseMove(4); Class(u).SetJobMove(1); Body(u).SetClothMove(1); Other(u).SetClothMove(1);
         u.SetUnitChangeMove(1);
       },
       V(UnitNowMove), 8},
      {"move at least 1", [](clsResUnit& u) { Class(u).SetJobMove(-3); }, V(UnitNowMove), 1},
      {"move at most 9", [](clsResUnit& u) { u.SetUnitBaseMove(20); }, V(UnitNowMove), 9},
      // Hit: base + L x base \ 10 + class + JL x class \ 20 + change, 1 to 99.
      {"hit from level and class",
       [](clsResUnit& u) { u.SetUnitWpHIT(20); Level(u, 5); Class(u).SetJobWpHIT(10); ClassLevel(u, 4); },
       V(UnitNowWpHIT), 42},
      {"a negative class share drops toward zero",
       [](clsResUnit& u) { u.SetUnitWpHIT(20); Class(u).SetJobWpHIT(-7); ClassLevel(u, 5); }, V(UnitNowWpHIT), 14},
      {"a weapon's hit counts only for its hand",
       [](clsResUnit& u) { u.SetUnitWpHIT(20); Right(u).SetWeaponWpHIT(30); }, V(UnitNowWpHIT), 22},
      {"hit with the right hand",
       [](clsResUnit& u) { u.SetUnitWpHIT(20); Right(u).SetWeaponWpHIT(30); Left(u).SetWeaponWpHIT(5); },
       VA(UnitForceWpHIT, 1), 52},
      {"hit with the left hand",
       [](clsResUnit& u) { u.SetUnitWpHIT(20); Right(u).SetWeaponWpHIT(30); Left(u).SetWeaponWpHIT(5); },
       VA(UnitForceWpHIT, 2), 27},
      {"hit with a hand whose weapon is not in use",
       [](clsResUnit& u) { u.SetUnitWpHIT(20); u.ResEquipWeapon(2).SetWeaponWpHIT(5); }, VA(UnitForceWpHIT, 2), 22},
      {"hit with no hand", [](clsResUnit& u) { u.SetUnitWpHIT(20); Right(u).SetWeaponWpHIT(30); },
       VA(UnitForceWpHIT, 3), 22},
      {"hit with a weapon at most 99", [](clsResUnit& u) { u.SetUnitWpHIT(20); Right(u).SetWeaponWpHIT(90); },
       VA(UnitForceWpHIT, 1), 99},
      // Power: base + L x base \ 3 + class + JL x class \ 25, 0 to 99.
      {"power from level and class",
       [](clsResUnit& u) { u.SetUnitWpATK(10); Level(u, 3); Class(u).SetJobWpATK(25); ClassLevel(u, 2); },
       V(UnitNowWpATK), 47},
      {"power at most 99", [](clsResUnit& u) { u.SetUnitWpATK(200); }, V(UnitNowWpATK), 99},
      {"power with the left hand",
       [](clsResUnit& u) { u.SetUnitWpATK(10); Level(u, 3); Left(u).SetWeaponWpATK(30); Right(u).SetWeaponWpATK(7); },
       VA(UnitForceWpATK, 2), 50},
      {"power change", [](clsResUnit& u) { u.SetUnitWpATK(10); u.SetUnitChangeWpATK(-15); }, V(UnitNowWpATK), 0},
      // Magic: weapons of both hands count while in use.
      {"magic hit with both weapons",
       [](clsResUnit& u) { u.SetUnitMgHIT(10); Right(u).SetWeaponMgHIT(5); Left(u).SetWeaponMgHIT(3); },
       V(UnitNowMgHIT), 19},
      {"magic hit without the left weapon",
       [](clsResUnit& u) { u.SetUnitMgHIT(10); Right(u).SetWeaponMgHIT(5); u.ResEquipWeapon(2).SetWeaponMgHIT(3); },
       V(UnitNowMgHIT), 16},
      {"magic power goes past 99", [](clsResUnit& u) { u.SetUnitMgATK(200); }, V(UnitNowMgATK), 250},
      {"magic power at most 255", [](clsResUnit& u) { u.SetUnitMgATK(200); Right(u).SetWeaponMgATK(10); },
       V(UnitNowMgATK), 255},
      {"magic power from class level",
       [](clsResUnit& u) { u.SetUnitMgATK(8); Level(u, 2); Class(u).SetJobMgATK(50); ClassLevel(u, 3); },
       V(UnitNowMgATK), 68},
      // Evasion: level \ 20, class level \ 4 (weapon) or \ 5 (magic), armour and weapons.
      {"evasion with armour and a shield",
       [](clsResUnit& u) {
         // Level 10 and class level 8 give the unit-side shares; both armour pieces and the right
         // weapon's 2 add on top.
         u.SetUnitWpDEF(20); Level(u, 10); ClassLevel(u, 8); Body(u).SetClothWpDEF(5); Other(u).SetClothWpDEF(3);
         Right(u).SetWeaponWpDEF(2);
       },
       V(UnitNowWpDEF), 42},
      {"evasion at least 1", [](clsResUnit& u) { u.SetUnitWpDEF(20); u.SetUnitChangeWpDEF(-50); }, V(UnitNowWpDEF), 1},
      {"magic evasion",
       [](clsResUnit& u) {
         // The left weapon counts here because Left switches it on.
         u.SetUnitMgDEF(20); Level(u, 10); ClassLevel(u, 8); Body(u).SetClothMgDEF(4); Left(u).SetWeaponMgDEF(2);
       },
       V(UnitNowMgDEF), 37},
      // Defence: weapon defence has no level share.
      {"defence without a level share",
       [](clsResUnit& u) { u.SetUnitWpPRT(30); Level(u, 50); Class(u).SetJobWpPRT(5); Body(u).SetClothWpPRT(10); },
       V(UnitNowWpPRT), 45},
      {"magic defence with its level share",
       [](clsResUnit& u) { u.SetUnitMgPRT(12); Level(u, 4); Class(u).SetJobMgPRT(-3); Body(u).SetClothMgPRT(2); },
       V(UnitNowMgPRT), 19},
      {"defence at most 99", [](clsResUnit& u) { u.SetUnitWpPRT(250); }, V(UnitNowWpPRT), 99},
      // Elements: own + armour + weapons + change, -9 to 9; no class share.
      {"fire held to 9",
       [](clsResUnit& u) {
         // 3 + 4 + 5 = 12 goes past the bound and is held to 9.
         u.SetUnitElementalFire(3); Body(u).SetClothElementalFire(4); Right(u).SetWeaponElementalFire(5);
       },
       V(UnitNowElementalFire), 9},
      {"earth held to -9", [](clsResUnit& u) { u.SetUnitElementalEarth(-5); Other(u).SetClothElementalEarth(-6); },
       V(UnitNowElementalEarth), -9},
      {"water from the left weapon and a change",
       [](clsResUnit& u) {
         // 2 + 1 - 4 = -1, so the change does count toward the element in play, unlike a hand's
         // element further down.
         u.SetUnitElementalWater(2); Left(u).SetWeaponElementalWater(1); u.SetUnitChangeElementalWater(-4);
       },
       V(UnitNowElementalWater), -1},
      {"wind from armour not in use",
       [](clsResUnit& u) { u.SetUnitElementalWind(1); u.ResEquipCloth(2).SetClothElementalWind(5); },
       V(UnitNowElementalWind), 1},
      // Resistances: own + class + armour + change, -10 to 99.
      {"poison resistance",
       [](clsResUnit& u) {
         // 5 + 10 + 3 = 18; the class share counts for resistances, though not for elements.
         u.SetUnitResistPoison(5); Class(u).SetJobResistPoison(10); Body(u).SetClothResistPoison(3);
       },
       V(UnitNowResistPoison), 18},
      {"sleep resistance at least -10", [](clsResUnit& u) { u.SetUnitResistSleep(-127); }, V(UnitNowResistSleep), -10},
      {"paralysis resistance with a change",
       [](clsResUnit& u) { u.SetUnitResistStone(4); Other(u).SetClothResistStone(2); u.SetUnitChangeResistStone(-10); },
       V(UnitNowResistStone), -4},
      {"confusion resistance at most 99",
       [](clsResUnit& u) { u.SetUnitResistConfusion(128); Class(u).SetJobResistConfusion(1); },
       V(UnitNowResistConfusion), 99},
      // A hand's element: the unit's own and that weapon's, not the armour's or the change.
      {"fire with the right weapon",
       [](clsResUnit& u) {
         // Only 2 + 3 = 5 counts: the armour's 4 and the change of 1 stay out of a hand's element.
         u.SetUnitElementalFire(2); Right(u).SetWeaponElementalFire(3); Body(u).SetClothElementalFire(4);
         u.SetUnitChangeElementalFire(1);
       },
       VA(UnitWeaponElementalFire, 1), 5},
      {"fire with the left weapon in use",
       [](clsResUnit& u) { u.SetUnitElementalFire(2); Left(u).SetWeaponElementalFire(-4); },
       VA(UnitWeaponElementalFire, 2), -2},
      {"fire with the left weapon not in use",
       [](clsResUnit& u) { u.SetUnitElementalFire(2); u.ResEquipWeapon(2).SetWeaponElementalFire(-4); },
       VA(UnitWeaponElementalFire, 2), 2},
      {"water with the right weapon",
       [](clsResUnit& u) { u.SetUnitElementalWater(5); Right(u).SetWeaponElementalWater(6); },
       VA(UnitWeaponElementalWater, 1), 9},
      {"earth with the left weapon",
       [](clsResUnit& u) { u.SetUnitElementalEarth(-1); Left(u).SetWeaponElementalEarth(-2); },
       VA(UnitWeaponElementalEarth, 2), -3},
      {"wind with no hand", [](clsResUnit& u) { u.SetUnitElementalWind(3); Right(u).SetWeaponElementalWind(3); },
       VA(UnitWeaponElementalWind, 0), 3},
  };
  // Callers get a reference to that one static vector.
  return cases;
}

// Pairs a change's getter with its Set method. The test on bounds shows that Set adds its argument
// to the change instead of replacing it, and then holds the sum between lo and hi.
struct ChangeProperty {
  const char* name;
  std::int16_t (clsResUnit::*get)() const;
  void (clsResUnit::*add)(std::int16_t);
  std::int16_t lo, hi;
};

// #P gives the printed name, and Set##P pastes the setter's name, so each row names the property
// once.
#define CHANGE(P, lo, hi) ChangeProperty{#P, &clsResUnit::P, &clsResUnit::Set##P, lo, hi}

// Holds one row per change with the bounds the code must keep; HP and MP changes only go down to
// -999 and never above 0.
const ChangeProperty kChanges[] = {
    CHANGE(UnitChangeHP, -999, 0),
    CHANGE(UnitChangeMP, -999, 0),
    CHANGE(UnitChangeSpeed, -10, 10),
    CHANGE(UnitChangeMove, -10, 10),
    CHANGE(UnitChangeJump, -10, 10),
    CHANGE(UnitChangeWpHIT, -50, 50),
    CHANGE(UnitChangeMgHIT, -50, 50),
    CHANGE(UnitChangeWpDEF, -50, 50),
    CHANGE(UnitChangeMgDEF, -50, 50),
    CHANGE(UnitChangeWpATK, -20, 20),
    CHANGE(UnitChangeMgATK, -20, 20),
    CHANGE(UnitChangeWpPRT, -20, 20),
    CHANGE(UnitChangeMgPRT, -20, 20),
    CHANGE(UnitChangeElementalFire, -10, 10),
    CHANGE(UnitChangeElementalEarth, -10, 10),
    CHANGE(UnitChangeElementalWater, -10, 10),
    CHANGE(UnitChangeElementalWind, -10, 10),
    CHANGE(UnitChangeResistPoison, -10, 10),
    CHANGE(UnitChangeResistSleep, -10, 10),
    CHANGE(UnitChangeResistStone, -10, 10),
    CHANGE(UnitChangeResistConfusion, -10, 10),
};

// A unit whose speed is `speed` (base speed, nothing else).
clsResUnit WithSpeed(std::int16_t speed) {
  // Everything but the base speed keeps a fresh unit's values, so one step adds only the speed and
  // the random term.
  clsResUnit u;
  u.SetUnitBaseSpeed(speed);
  return u;
}

// Runs `steps` time steps, each drawing the next fraction of `fractions`.
void Steps(clsResUnit& u, const std::vector<double>& fractions) {
  // The fixed sequence is set before the loop, so each UnitNowCTPlus draws the next fraction in
  // order, one per step.
  SetRandomSequence(fractions);
  for (std::size_t i = 0; i < fractions.size(); ++i) u.UnitNowCTPlus();
}

}  // namespace

// A fresh unit for each case keeps setups from leaking into later cases.
TEST(UnitValues, WorkedCases) {
  for (const ValueCase& c : ValueCases()) {
    clsResUnit u;
    c.setup(u);
    EXPECT_EQ(c.value(u), c.expected) << c.what;
  }
}

// Nothing is cached: each read recomputes from the class selected at that moment and from the
// current base and change values.
TEST(UnitValues, ValuesFollowTheCurrentClassAndAreComputedAtEachRead) {
  clsResUnit u;
  u.SetUnitBaseHP(100);
  u.ResJob(1).SetJobHPPercent(100);
  u.ResJob(2).SetJobHPPercent(50);
  EXPECT_EQ(u.UnitMaxHP(), 100);
  u.SetUnitSelectedJOB(2);
  EXPECT_EQ(u.UnitMaxHP(), 50);
  u.ResJob(2).SetJobExp(900);  // class level 10: (50 + 9) %
  EXPECT_EQ(u.UnitMaxHP(), 59);
  // The change itself stays -9, so UnitNowHP is the maximum less 9.
  u.SetUnitChangeHP(-9);
  EXPECT_EQ(u.UnitNowHP(), 50);
  u.SetUnitBaseHP(200);
  EXPECT_EQ(u.UnitNowHP(), 109);
}

// Steps toward each bound from 0. With speed (-10 to 10), for instance: -9, then -14 is held to
// -10, then +30 gives 20 held to 10, and -1 gives 9.
TEST(UnitValues, ChangesAddUpAndAreHeldToTheirBounds) {
  for (const ChangeProperty& c : kChanges) {
    SCOPED_TRACE(c.name);
    clsResUnit u;
    // Applies the adder and reads the result back, so each expectation checks the held sum.
    auto add = [&](std::int16_t v) {
      (u.*c.add)(v);
      return (u.*c.get)();
    };
    EXPECT_EQ((u.*c.get)(), 0);
    EXPECT_EQ(add(static_cast<std::int16_t>(c.lo + 1)), c.lo + 1);
    EXPECT_EQ(add(-5), c.lo);
    EXPECT_EQ(add(static_cast<std::int16_t>(c.hi - c.lo + 10)), c.hi);
    EXPECT_EQ(add(-1), c.hi - 1);
    // Far beyond 16 bits in sum: held, never an overflow.
    EXPECT_EQ(add(32767), c.hi);
    EXPECT_EQ(add(-32768), c.lo);
    // The second -32768 at lo checks that a sum already at its bound stays there.
    EXPECT_EQ(add(-32768), c.lo);
  }
}

// Base 50 at 100 % and level 1 gives a maximum HP of 50, which every expectation below measures
// against.
TEST(UnitValues, DamageHealingAndFixedHP) {
  clsResUnit u;
  u.SetUnitBaseHP(50);
  u.ResJob(1).SetJobHPPercent(100);
  u.SetUnitChangeHP(-30);
  u.SetUnitChangeHP(-30);
  // The change is -60 although the maximum is 50; only the value in play is held at 0.
  EXPECT_EQ(u.UnitChangeHP(), -60);
  EXPECT_EQ(u.UnitNowHP(), 0);  // never below 0
  // -60 + 100 = 40 is held to 0, the HP change's upper bound.
  u.SetUnitChangeHP(100);
  EXPECT_EQ(u.UnitChangeHP(), 0);  // healing never passes the maximum
  EXPECT_EQ(u.UnitNowHP(), 50);
  u.SetUnitChangeHP(-49);
  EXPECT_EQ(u.UnitNowHP(), 1);
  u.SetUnitChangeHP(-2000);
  EXPECT_EQ(u.UnitChangeHP(), -999);
  // SetUnitFixedHP sets the change instead of adding to it, and holds it between -999 and 0 like
  // the adder: 5 gives 0 and -1000 gives -999.
  u.SetUnitFixedHP(5);
  EXPECT_EQ(u.UnitChangeHP(), 0);
  u.SetUnitFixedHP(-20);
  EXPECT_EQ(u.UnitChangeHP(), -20);
  u.SetUnitFixedHP(-1000);
  EXPECT_EQ(u.UnitChangeHP(), -999);

  // The MP maximum is 30 here: level 1 adds no level share and the percent is 100.
  u.SetUnitBaseMP(30);
  u.ResJob(1).SetJobMPPercent(100);
  u.SetUnitChangeMP(-29);
  EXPECT_EQ(u.UnitNowMP(), 1);
  u.SetUnitChangeMP(-1);
  EXPECT_EQ(u.UnitNowMP(), 0);
}

// Prepares every kind of state so the test can tell which kinds the reset clears and which it
// keeps.
TEST(UnitValues, InitChangeClearsChangesAndGaugesOnly) {
  clsResUnit u = WithSpeed(5);
  for (const ChangeProperty& c : kChanges) (u.*c.add)(-3);
  // At speed 5, a fraction of 0.1 adds 5 per step, so the charge is 10 before the reset.
  Steps(u, {0.1, 0.1});
  u.SetUnitNowDelayNeeds(40);
  u.FullCharge = u.FullDelay = true;
  u.EnabledWeaponR = u.Joined = true;
  u.SetSelectedAbilityNumber(3);

  // Returns false here; the test checks only that value, not what it stands for.
  EXPECT_FALSE(u.UnitInitChange());
  for (const ChangeProperty& c : kChanges) EXPECT_EQ((u.*c.get)(), 0) << c.name;
  EXPECT_EQ(u.UnitNowCT(), 0);
  EXPECT_FALSE(u.FullCharge);
  EXPECT_FALSE(u.FullDelay);
  EXPECT_TRUE(u.EnabledWeaponR);
  EXPECT_TRUE(u.Joined);
  EXPECT_EQ(u.SelectedAbilityNumber(), 3);
  // No delay waits any more: the charge moves at the next step.
  Steps(u, {0.1});
  // 2 x 0.1 + 5 = 5.2 rounds to 5 from a charge of 0, which shows that the delay of 40 set before
  // the reset no longer holds the charge back.
  EXPECT_EQ(u.UnitNowCT(), 5);
}

// Each case starts a fresh unit and takes a single step from a charge of 0.
TEST(UnitGauges, OneStepAddsTheSpeedAndARoundedRandomTerm) {
  struct Case {
    std::int16_t speed;
    double r;
    std::int16_t charge;
  };
  // 2r + speed to the nearest whole number, a half to the even one.
  const Case cases[] = {
      {3, 0.0, 3},  {3, 0.24, 3}, {3, 0.25, 4}, {3, 0.26, 4},  {3, 0.74, 4},  {3, 0.75, 4},
      {3, 0.76, 5}, {3, 0.999, 5}, {4, 0.25, 4}, {4, 0.75, 6}, {10, 0.5, 11},
      // The fraction is single precision: just under a quarter is a quarter.
      {3, 0.25 - 1e-9, 4},
  };
  // Worked through: speed 3 with r 0.25 is 3.5, which goes to the even 4; speed 4 with r 0.25 is
  // 4.5, which goes to 4; speed 4 with r 0.75 is 5.5, which goes to 6.
  for (const Case& c : cases) {
    clsResUnit u = WithSpeed(c.speed);
    Steps(u, {c.r});
    EXPECT_EQ(u.UnitNowCT(), c.charge) << "speed " << c.speed << " r " << c.r;
    // One step never fills the gauge from 0 at these speeds.
    EXPECT_FALSE(u.FullCharge);
  }
}

// At speed 3, a fraction of 0.1 adds 3.2, which rounds to 3 per step.
TEST(UnitGauges, FullChargeRestartsFromTheBaseCharge) {
  clsResUnit u = WithSpeed(3);
  u.SetUnitBaseCT(120);
  // 31 steps of 0.1 at speed 3 give 93.
  std::vector<double> toNinetySeven(31, 0.1);  // 31 x 3
  // 2 x 0.5 + 3 = 4, so the charge reaches 97.
  toNinetySeven.push_back(0.5);                // + 4
  Steps(u, toNinetySeven);
  EXPECT_EQ(u.UnitNowCT(), 97);
  EXPECT_FALSE(u.FullCharge);

  // 97 + 3 = 100 fills the gauge, and the charge restarts from the base charge.
  Steps(u, {0.1});
  EXPECT_TRUE(u.FullCharge);
  EXPECT_EQ(u.UnitNowCT(), 99);  // the base charge 120, read as at most 99
  u.FullCharge = false;
  // The stored charge is still 120, already past full, so the next step sets FullCharge again.
  Steps(u, {0.1});
  EXPECT_TRUE(u.FullCharge);  // full again at once
  EXPECT_EQ(u.UnitNowCT(), 99);

  // The next step, 120 + 3, fills the gauge again and restarts from the new base of 10.
  u.SetUnitBaseCT(10);
  Steps(u, {0.1});
  EXPECT_EQ(u.UnitNowCT(), 10);
  // 10 + 3 = 13 does not fill, and a step that does not fill leaves FullCharge false.
  Steps(u, {0.1});
  EXPECT_FALSE(u.FullCharge);
  EXPECT_EQ(u.UnitNowCT(), 13);
}

// 255 + 10 per step over 30 steps would pass 16 bits if it kept adding; the gauge refills from 255
// each time and reads back as 99.
TEST(UnitGauges, AHighBaseChargeDoesNotOverflowTheGauge) {
  clsResUnit u = WithSpeed(10);
  u.SetUnitBaseCT(255);
  std::vector<double> many(30, 0.9);
  EXPECT_NO_THROW(Steps(u, many));
  EXPECT_TRUE(u.FullCharge);
  EXPECT_EQ(u.UnitNowCT(), 99);
}

// At speed 10, fractions of 0.1, 0.1 and 0.5 add 10, 10 and 11.
TEST(UnitGauges, AWaitingActionTakesTheStepsInsteadOfTheCharge) {
  clsResUnit u = WithSpeed(10);
  Steps(u, {0.1, 0.1, 0.5});  // 10, 20, 31
  ASSERT_EQ(u.UnitNowCT(), 31);

  // A need past 100 is treated as 100, so at 10 per step the delay fills on the tenth step.
  u.SetUnitNowDelayNeeds(150);  // taken as 100
  Steps(u, std::vector<double>(9, 0.1));
  // Nine steps give 90 of 100: the delay is not yet full, and the charge stays at 31 while the
  // wait takes the steps.
  EXPECT_FALSE(u.FullDelay);
  EXPECT_EQ(u.UnitNowCT(), 31);
  Steps(u, {0.1});
  EXPECT_TRUE(u.FullDelay);
  EXPECT_EQ(u.UnitNowCT(), 31);

  // The delay starts again from 0 after it is reached, and after a new wait.
  Steps(u, {0.1});
  EXPECT_FALSE(u.FullDelay);
  u.SetUnitNowDelayNeeds(25);
  Steps(u, {0.1, 0.1});
  EXPECT_FALSE(u.FullDelay);
  // Setting a new need clears a FullDelay that was raised by hand.
  u.FullDelay = true;
  u.SetUnitNowDelayNeeds(25);
  EXPECT_FALSE(u.FullDelay);
  // Once the count restarts, 10 + 10 + 12 = 32 passes the need of 25 on the third step.
  Steps(u, {0.1, 0.1, 0.9});  // 10, 20, 32
  EXPECT_TRUE(u.FullDelay);

  // 0 ends the wait: the charge moves again.
  u.SetUnitNowDelayNeeds(0);
  // With no wait, the step adds 10.2, which rounds to 10, so the charge goes 31 to 41.
  Steps(u, {0.1});
  EXPECT_EQ(u.UnitNowCT(), 41);
}

// The class gets half the gain cut toward zero (7 gives 3, -7 gives -3), and both totals stay
// between 0 and 9999: 9900 + 250 is held to 9999.
TEST(UnitExperience, GainGoesToTheUnitAndHalfToTheCurrentClass) {
  struct Case {
    std::int16_t unitExp, classExp;
    std::int32_t gain;
    std::int16_t unitAfter, classAfter;
  };
  const Case cases[] = {
      {9900, 0, 250, 9999, 125},   {0, 0, 7, 7, 3},       {0, 0, 1, 1, 0},
      {100, 9990, 40, 140, 9999},  {0, 0, 1800, 1800, 900}, {500, 500, -7, 493, 497},
      {9999, 9999, 22768, 9999, 9999}, {5, 5, -100, 0, 0},
  };
  for (const Case& c : cases) {
    clsResUnit u;
    u.SetUnitExp(c.unitExp);
    u.ResJob(1).SetJobExp(c.classExp);
    u.AddExp(c.gain);
    EXPECT_EQ(u.UnitExp(), c.unitAfter) << c.gain;
    EXPECT_EQ(u.ResJob(1).JobExp(), c.classAfter) << c.gain;
  }
  // 1800 experience is level 19 by the 100-per-level rule; the class's 900 is class level 10.
  clsResUnit u;
  u.AddExp(1800);
  EXPECT_EQ(u.UnitLevel(), 19);
  EXPECT_EQ(u.ResJob(1).JobLevel(), 10);
}

// Half of each gain goes to whichever slot is selected when AddExp runs: 100 gives slot 3 its 50,
// and 40 gives slot 5 its 20.
TEST(UnitExperience, OnlyTheCurrentSlotsClassGains) {
  clsResUnit u;
  u.SetUnitSelectedJOB(3);
  u.AddExp(100);
  u.SetUnitSelectedJOB(5);
  u.AddExp(40);
  for (std::int16_t slot = 1; slot <= 8; ++slot)
    EXPECT_EQ(u.ResJob(slot).JobExp(), slot == 3 ? 50 : slot == 5 ? 20 : 0) << slot;
  EXPECT_EQ(u.UnitExp(), 140);
}

// 500 + 32268 = 32768 is one past the 16-bit maximum, 40000 is already past it alone, and 500 -
// 33269 = -32769 is one under the minimum; each time ErrorOf reports 6 and neither experience
// changes.
TEST(UnitExperience, AGainBeyondSixteenBitsIsAnOverflowAndChangesNothing) {
  clsResUnit u;
  u.SetUnitExp(500);
  u.ResJob(1).SetJobExp(300);
  for (std::int32_t gain : {32268, 40000, -33269}) {
    EXPECT_EQ(ErrorOf([&] { u.AddExp(gain); }), 6) << std::to_string(gain);
    EXPECT_EQ(u.UnitExp(), 500);
    EXPECT_EQ(u.ResJob(1).JobExp(), 300);
  }
}
