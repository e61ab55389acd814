// The party's share of a battle's time: which units are stepped, in which
// order full charges and delays are handed out, who is still able to fight
// and who gains experience; and the levels the party sets and reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/Random.h"
#include "resources/clsProjectGorvPlayer.h"

using namespace gv;
using gvtest::ErrorOf;

namespace {

// A party whose member m has a unit and stands in slot s, for each pair.
void Place(clsProjectGorvPlayer& p, const std::vector<std::pair<std::int16_t, std::int16_t>>& slotMember) {
  for (auto [slot, member] : slotMember) {
    p.SetMemberUnit(member, "u" + std::to_string(member));
    p.SetTeamFormation(slot, member);
  }
}

void SetLevel(clsProjectGorvPlayer& p, std::int16_t member, int level) {
  p.ResUnit(member).SetUnitExp(static_cast<std::int16_t>((level - 1) * 100));
}

// Fixed random draws for the gauges: each step adds the speed and nothing more.
struct NoSpread {
  NoSpread() { SetRandomSequence(std::vector<double>(200, 0.0)); }
  ~NoSpread() { SetRandomSequence({}); }
};

}  // namespace

TEST(PartyBattle, FullChargesGoOutLowestSlotFirstOneAtATime) {
  clsProjectGorvPlayer p;
  Place(p, {{1, 4}, {2, 5}, {3, 9}, {7, 12}});
  p.SetMemberLost(5, 1);  // looked at only for whether the slot holds a member
  p.SetMemberDead(9, 2);
  for (std::int16_t m : {4, 5, 9, 12}) p.ResUnit(m).FullCharge = true;
  p.ResUnit(5).FullCharge = false;

  EXPECT_TRUE(p.CheckFullChargeUnit());
  EXPECT_TRUE(p.CheckFullChargeUnit());
  EXPECT_TRUE(p.ResUnit(4).FullCharge);
  EXPECT_EQ(p.GetFullChargeUnitNumber(), 1);
  EXPECT_FALSE(p.ResUnit(4).FullCharge);
  EXPECT_TRUE(p.ResUnit(9).FullCharge);
  EXPECT_EQ(p.GetFullChargeUnitNumber(), 3);
  // Slot 7 never stands on the field.
  EXPECT_FALSE(p.CheckFullChargeUnit());
  EXPECT_EQ(p.GetFullChargeUnitNumber(), 0);
  EXPECT_TRUE(p.ResUnit(12).FullCharge);
  EXPECT_FALSE(p.CheckFullDelayUnit());
}

TEST(PartyBattle, FullDelaysGoOutInOrderAndEndTheWait) {
  NoSpread fixed;
  clsProjectGorvPlayer p;
  Place(p, {{2, 6}, {5, 1}, {6, 3}});
  for (std::int16_t m : {6, 1, 3}) {
    clsResUnit& u = p.ResUnit(m);
    u.SetUnitBaseSpeed(10);
    u.SetUnitNowDelayNeeds(10);
    u.FullDelay = true;
  }
  p.ResUnit(1).FullCharge = true;  // the other gauge is not touched

  EXPECT_TRUE(p.CheckFullDelayUnit());
  EXPECT_EQ(p.GetFullDelayUnitNumber(), 2);
  EXPECT_EQ(p.GetFullDelayUnitNumber(), 5);
  EXPECT_TRUE(p.ResUnit(1).FullCharge);
  EXPECT_TRUE(p.CheckFullDelayUnit());

  // The units handed out wait no more: a step fills their charge again,
  // while the unit still waiting works off its delay once more.
  p.AddTime();
  EXPECT_EQ(p.ResUnit(6).UnitNowCT(), 10);
  EXPECT_EQ(p.ResUnit(1).UnitNowCT(), 10);
  EXPECT_EQ(p.ResUnit(3).UnitNowCT(), 0);
  EXPECT_EQ(p.GetFullDelayUnitNumber(), 6);
  EXPECT_EQ(p.GetFullDelayUnitNumber(), 0);
}

TEST(PartyBattle, TimeStepsOnlyTheEnabledMembersOfTheBattleSlots) {
  NoSpread fixed;
  clsProjectGorvPlayer p;
  Place(p, {{1, 1}, {2, 2}, {3, 3}, {6, 6}, {7, 7}});
  p.SetMemberLost(2, 1);
  p.SetMemberNotJoin(3, 1);
  for (std::int16_t m = 1; m <= 7; ++m) p.ResUnit(m).SetUnitBaseSpeed(7);
  p.AddTime();
  p.AddTime();
  EXPECT_EQ(p.TimeCount, 2);
  EXPECT_EQ(p.ResUnit(1).UnitNowCT(), 14);
  EXPECT_EQ(p.ResUnit(2).UnitNowCT(), 0);
  EXPECT_EQ(p.ResUnit(3).UnitNowCT(), 0);
  EXPECT_EQ(p.ResUnit(6).UnitNowCT(), 14);
  EXPECT_EQ(p.ResUnit(7).UnitNowCT(), 0);

  clsProjectGorvPlayer empty;
  empty.AddTime();
  EXPECT_EQ(empty.TimeCount, 1);
}

TEST(PartyBattle, ActiveMembersAreThoseNeitherStoneDeadNorLost) {
  clsProjectGorvPlayer p;
  Place(p, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
  p.SetMemberStatusPoison(1, 3);
  p.SetMemberStatusSleep(2, 2);
  p.SetMemberStatusConfusion(3, 1);
  EXPECT_EQ(p.TeamActiveMembers(), 6);
  p.SetMemberStatusStone(4, 1);
  p.SetMemberDead(5, 1);
  p.SetMemberLost(6, 1);
  EXPECT_EQ(p.TeamActiveMembers(), 3);
  EXPECT_EQ(clsProjectGorvPlayer().TeamActiveMembers(), 0);
}

TEST(PartyBattle, ExperienceGoesToTheLivingMembersOfTheBattleSlots) {
  clsProjectGorvPlayer p;
  Place(p, {{1, 2}, {2, 3}, {7, 4}});
  p.SetMemberDead(3, 1);
  p.TeamFormationMembersAddExp(150);
  EXPECT_EQ(p.ResUnit(2).UnitExp(), 150);
  EXPECT_EQ(p.ResUnit(2).ResJob(1).JobExp(), 75);
  EXPECT_EQ(p.ResUnit(3).UnitExp(), 0);
  EXPECT_EQ(p.ResUnit(4).UnitExp(), 0);
  EXPECT_EQ(p.ResUnit(1).UnitExp(), 0);
}

TEST(PartyBattle, FormationLevels) {
  clsProjectGorvPlayer p;
  EXPECT_EQ(p.GetTeamLevelAverage(), 0);
  EXPECT_EQ(p.GetTeamLevelHighest(), 1);
  Place(p, {{1, 3}, {4, 5}, {8, 9}});
  SetLevel(p, 3, 5);
  SetLevel(p, 5, 6);
  SetLevel(p, 9, 8);
  SetLevel(p, 10, 50);  // not in the formation
  EXPECT_EQ(p.GetTeamLevelAverage(), 6);
  EXPECT_EQ(p.GetTeamLevelHighest(), 8);
}

TEST(PartyBattle, PartyLevelsOverTheEnabledMembers) {
  clsProjectGorvPlayer p;
  // No enabled member at all: a member without a unit, one lost, one not joining.
  SetLevel(p, 1, 30);
  p.SetMemberUnit(2, "lost");
  p.SetMemberLost(2, 1);
  p.SetMemberUnit(3, "away");
  p.SetMemberNotJoin(3, 1);
  EXPECT_EQ(p.GetPartyEnabledMembers(), 0);
  EXPECT_EQ(p.GetPartyLevelTotal(), 0);
  EXPECT_EQ(p.GetPartyLevelAverage(), 0);
  EXPECT_EQ(p.GetPartyLevelMin(), 100);
  EXPECT_EQ(p.GetPartyLevelMax(), -1);
  EXPECT_EQ(p.GetPartyLeaderIndex(), -1);
  EXPECT_EQ(p.GetPartyLeaderLevel(), -1);

  for (std::int16_t m : {5, 9, 16}) p.SetMemberUnit(m, "u");
  SetLevel(p, 5, 12);
  SetLevel(p, 9, 3);
  SetLevel(p, 16, 7);
  SetLevel(p, 3, 99);
  EXPECT_EQ(p.GetPartyEnabledMembers(), 3);
  EXPECT_EQ(p.GetPartyLevelTotal(), 22);
  EXPECT_EQ(p.GetPartyLevelAverage(), 7);
  EXPECT_EQ(p.GetPartyLevelMin(), 3);
  EXPECT_EQ(p.GetPartyLevelMax(), 12);
  EXPECT_EQ(p.GetPartyLeaderIndex(), 5);
  EXPECT_EQ(p.GetPartyLeaderLevel(), 12);
}

TEST(PartyBattle, UnitLevelSetsTheUnitsAndItsCurrentClasssExperience) {
  struct Case {
    std::int16_t level;
    std::vector<double> draws;  // empty: not random
    std::int16_t unitExp, classExp;
  };
  const Case cases[] = {
      {5, {}, 400, 300},       {1, {}, 0, 100},        {2, {}, 100, 100},        {10, {}, 900, 500},
      {5, {0.5, 0.995}, 450, 400},  // 50, and 99.5 rounded to the even 100
      {3, {0.125, 0.0}, 212, 200},  // 12.5 rounded to the even 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    clsProjectGorvPlayer p;
    clsResUnit& u = p.ResUnit(7);
    u.SetUnitSelectedJOB(3);
    SetRandomSequence(c.draws);
    EXPECT_TRUE(p.SetUnitLevel(7, c.level, !c.draws.empty()));
    EXPECT_EQ(u.UnitExp(), c.unitExp);
    EXPECT_EQ(u.ResJob(3).JobExp(), c.classExp);
    EXPECT_EQ(u.ResJob(1).JobExp(), 0);
  }
  SetRandomSequence({});

  clsProjectGorvPlayer p;
  EXPECT_EQ(ErrorOf([&] { p.SetUnitLevel(1, 400, false); }), 6);
  EXPECT_EQ(ErrorOf([&] { p.SetUnitLevel(17, 1, false); }), 9);
}

TEST(PartyBattle, PartyAndTeamLevelsChooseTheirMembers) {
  clsProjectGorvPlayer p;
  for (std::int16_t m : {1, 2, 3, 4}) {
    p.SetMemberUnit(m, "u");
    p.SetMemberDefaultLevel(m, static_cast<std::uint8_t>(m * 2));
  }
  p.SetMemberNotJoin(2, 1);
  p.SetMemberLost(3, 1);

  // A new game: every member with a unit that is not lost, joining or not.
  p.SetPartyLevel(-1, false, true);
  EXPECT_EQ(p.ResUnit(1).UnitLevel(), 2);
  EXPECT_EQ(p.ResUnit(2).UnitLevel(), 4);
  EXPECT_EQ(p.ResUnit(3).UnitLevel(), 1);
  EXPECT_EQ(p.ResUnit(4).UnitLevel(), 8);

  p.SetPartyLevel(20, false, false);
  EXPECT_EQ(p.ResUnit(1).UnitLevel(), 20);
  EXPECT_EQ(p.ResUnit(2).UnitLevel(), 4);
  EXPECT_EQ(p.ResUnit(4).UnitLevel(), 20);

  // The formation, slots 7 and 8 included, whatever the members' state.
  p.SetTeamFormation(8, 2);
  p.SetTeamFormation(1, 3);
  p.SetTeamLevel(-1, false);
  EXPECT_EQ(p.ResUnit(2).UnitLevel(), 4);
  EXPECT_EQ(p.ResUnit(3).UnitLevel(), 6);
  EXPECT_EQ(p.ResUnit(1).UnitLevel(), 20);
  p.SetTeamLevel(9, false);
  EXPECT_EQ(p.ResUnit(2).UnitLevel(), 9);
  EXPECT_EQ(p.ResUnit(3).UnitLevel(), 9);
  EXPECT_EQ(p.ResUnit(3).ResJob(1).JobLevel(), 6);
}
