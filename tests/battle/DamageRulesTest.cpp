// Damage and recovery on hit points, knock-outs, the loss of a member for
// good, and the elemental factor of an attack.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ActionFixture.h"

using namespace gv;
using gvtest::ActionBattle;

namespace {

struct DamageCase {
  const char* name;
  // The value goes through SetUnitChangeHP, which adds it to the full 100: -95 leaves 5, and a
  // poisoned hit of 20 then stops at 1.
  std::int16_t startLoss;  // HP below the maximum of 100 before
  // The knock-out count at which the member is lost for good, from the story's balance settings; 0
  // turns the loss off.
  std::uint8_t deadBefore, sleepBefore, lostLimit;
  std::int16_t damage;
  bool poison;
  std::int16_t hp;  // after
  std::uint8_t dead, sleep, lost;
  bool onField;
};

TEST(ForceExecDamage, HitPointsSleepKnockOutAndLoss) {
  const std::vector<DamageCase> cases = {
      {"a plain hit", 0, 0, 0, 0, 30, false, 70, 0, 0, 0, true},
      {"a hit wakes a sleeper", 0, 0, 4, 0, 30, false, 70, 0, 0, 0, true},
      {"a hit of nothing wakes it too", 0, 0, 4, 0, 0, false, 100, 0, 0, 0, true},
      {"a negative amount heals up to the maximum, and wakes", -50, 0, 3, 0, -80, false, 100, 0, 0, 0, true},
      {"poison keeps its victim asleep", 0, 0, 3, 0, 30, true, 70, 0, 3, 0, true},
      {"poison never takes the last hit point", -95, 0, 0, 0, 20, true, 1, 0, 0, 0, true},
      {"damage to 0 knocks out", -60, 0, 0, 0, 40, false, 0, 1, 0, 0, true},
      {"damage past 0 knocks out once", 0, 0, 0, 0, 500, false, 0, 1, 0, 0, true},
      {"a knocked-out unit hit again is knocked out again", -100, 1, 0, 0, 0, false, 0, 2, 0, 0, true},
      {"the count stops at 10", -100, 10, 0, 0, 5, false, 0, 10, 0, 0, true},
      {"a limit of 1 loses the member at once, off the field", 0, 0, 0, 1, 100, false, 0, 1, 0, 1, false},
      {"a limit of 3 is reached by the third knock-out", -100, 2, 0, 3, 1, false, 0, 3, 0, 1, false},
      {"a limit above 10 is never reached", -100, 10, 0, 30, 1, false, 0, 10, 0, 0, true},
      {"a limit of 0 never loses anybody", -100, 10, 0, 0, 1, false, 0, 10, 0, 0, true},
      {"the largest heal does not overflow", -60, 0, 0, 0, INT16_MIN, false, 100, 0, 0, 0, true},
      {"the largest hit does not either", 0, 0, 0, 0, INT16_MAX, false, 0, 1, 0, 0, true},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Numbers 3 and 12 go through PartyOf to their own parties, so the same expectations hold for
    // each party.
    for (std::int16_t number : {3, 12}) {  // the rule is the same for both parties
      ActionBattle b;
      clsResUnit& u = b.Place(number, 4, 2);
      clsProjectGorvPlayer& party = b.PartyOf(number);
      u.SetUnitChangeHP(c.startLoss);
      // A knock-out count is set only when the case starts from one.
      if (c.deadBefore) party.SetMemberDead(number, c.deadBefore);
      party.SetMemberStatusSleep(number, c.sleepBefore);
      // The limit sits in the story properties, shared by both parties.
      b.host.story.PROPERTY().SetBalanceLostLimit(c.lostLimit);
      EXPECT_TRUE(b.field.ForceExecDamage(number, c.damage, c.poison));
      EXPECT_EQ(u.UnitNowHP(), c.hp);
      EXPECT_EQ(party.MemberDead(number), c.dead);
      EXPECT_EQ(party.MemberStatusSleep(number), c.sleep);
      EXPECT_EQ(party.MemberLost(number), c.lost);
      // A lost member's number is taken off its cell; a merely knocked-out one keeps it.
      EXPECT_EQ(b.map().FieldUnitIndex(4, 2), c.onField ? number : 0);
    }
  }
}

TEST(ForceExecDead, EveryCallCountsAndOnlyTheLostLeaveTheField) {
  ActionBattle b;
  b.Place(2, 1, 1);
  b.Place(10, 5, 5);
  // With a limit of 2, the first call knocks unit 10 out and the second loses it.
  b.host.story.PROPERTY().SetBalanceLostLimit(2);
  EXPECT_TRUE(b.field.ForceExecDead(10));
  // A knock-out sets the count to 1 and the hit points to 0.
  EXPECT_EQ(b.host.p2.MemberDead(10), 1);
  EXPECT_EQ(b.host.p2.ResUnit(10).UnitNowHP(), 0);
  EXPECT_EQ(b.map().FieldUnitIndex(5, 5), 10) << "a knocked-out unit keeps its place";
  EXPECT_EQ(b.host.p2.MemberLost(10), 0);
  b.field.ForceExecDead(10);
  EXPECT_EQ(b.host.p2.MemberLost(10), 1);
  EXPECT_EQ(b.map().FieldUnitIndex(5, 5), 0);
  EXPECT_EQ(b.map().FieldUnitIndex(1, 1), 2) << "the other units stay";
  EXPECT_EQ(b.host.p1.MemberDead(2), 0);
}

// Ground kinds for the element tests: kind 1 plain, 2 fiery, 3 extreme.
void UseElementGround(clsResBattleField& map) {
  // Kind 2 leans to fire; kind 3 gets values large enough to drive the factor beyond the int16
  // range, where it saturates.
  map.SetCellElementalFire(2, 2);
  map.SetCellElementalWater(2, -1);
  for (std::int16_t kind : {3}) {
    map.SetCellElementalFire(kind, 128);
    map.SetCellElementalWater(kind, -127);
    map.SetCellElementalEarth(kind, 128);
    map.SetCellElementalWind(kind, -127);
  }
}

struct ElementCase {
  const char* name;
  std::int16_t userFire, userWater, userEarth, userWind, userKind;
  std::int16_t targetFire, targetWater, targetEarth, targetWind, targetKind;
  bool targetOnField;
  // These are passed in the order ForceExecElementCheck takes them (fire, wind, water, earth),
  // which is not the order of the unit setters (fire, water, earth, wind).
  std::int16_t fire, wind, water, earth;  // the attack's strengths
  // For example, a user with fire 3 attacking a target with water 2 gives 125 at strength 1 and
  // 135 at strength 2, 75 with water instead, and 100 when all four strengths cancel out.
  std::int16_t factor;
};

TEST(ForceExecElementCheck, LeaningsOfUnitsAndGround) {
  const std::vector<ElementCase> cases = {
      {"no element is neutral wherever the units stand", 9, 0, 0, 0, 3, 0, 0, 0, 0, 2, true, 0, 0, 0, 0, 100},
      {"fire of strength 1 against a watery target", 3, 0, 0, 0, 1, 0, 2, 0, 0, 1, true, 1, 0, 0, 0, 125},
      {"strength 2 weighs a point 7", 3, 0, 0, 0, 1, 0, 2, 0, 0, 1, true, 2, 0, 0, 0, 135},
      {"water is fire's opposite", 3, 0, 0, 0, 1, 0, 2, 0, 0, 1, true, 0, 0, 1, 0, 75},
      {"thunder's negative water strength", 3, 0, 0, 0, 1, 0, 2, 0, 0, 1, true, 0, 0, -1, 0, 95},
      {"earth and wind", 0, 0, 4, 1, 1, 0, 0, 0, 2, 1, true, 0, 0, 0, 1, 125},
      {"wind is earth's opposite", 0, 0, 4, 1, 1, 0, 0, 0, 2, 1, true, 0, 1, 0, 0, 75},
      {"all four at once", 3, 0, 4, 1, 1, 0, 2, 0, 2, 1, true, 1, 1, 1, 1, 100},
      {"the user's fiery ground adds to its fire", 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, true, 1, 0, 0, 0, 115},
      {"the target's fiery ground adds to its own", 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, true, 1, 0, 0, 0, 85},
      {"a target off the field has no ground", 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, false, 1, 0, 0, 0, 100},
      {"extreme ground and strength saturate high", 9, -9, 0, 0, 3, -9, 9, 0, 0, 1, true, 255, 0, 0, 0, INT16_MAX},
      {"and low", -9, 9, 0, 0, 1, 9, -9, 0, 0, 3, true, 255, 0, 0, 0, INT16_MIN},
  };
  for (const ElementCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActionBattle b;
    UseElementGround(b.map());
    // The ground kinds go on the user's cell (1, 1) and the target's cell (6, 1).
    b.map().SetFieldGraphicSideIndex(1, 1, c.userKind);
    b.map().SetFieldGraphicSideIndex(6, 1, c.targetKind);
    clsResUnit& u = b.Place(1, 1, 1);
    // An x of -1 puts the target off the map, so no ground is read for it and kind 2 no longer
    // lowers the factor from 100 to 85.
    clsResUnit& t = b.Place(9, c.targetOnField ? 6 : -1, 1);
    u.SetUnitElementalFire(c.userFire);
    u.SetUnitElementalWater(c.userWater);
    u.SetUnitElementalEarth(c.userEarth);
    u.SetUnitElementalWind(c.userWind);
    t.SetUnitElementalFire(c.targetFire);
    t.SetUnitElementalWater(c.targetWater);
    t.SetUnitElementalEarth(c.targetEarth);
    t.SetUnitElementalWind(c.targetWind);
    EXPECT_EQ(b.field.ForceExecElementCheck(1, 9, c.fire, c.wind, c.water, c.earth), c.factor);
  }
}

}  // namespace
