// What the enemy team adds to the resource pattern: its held class object
// and its member numbers. Sizes, defaults and fields are in the pattern and
// field tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "model/RecordTestSupport.h"
#include "resources/clsResTeam.h"

using namespace gv;
using gvtest::ErrorOf;

TEST(EnemyTeam, HoldsOneClassObjectUntilReplaced) {
  clsResTeam team;
  team.ResJob().SetJobName("Scout");
  EXPECT_EQ(&team.ResJob(), &team.ResJob());
  EXPECT_EQ(team.ResJob().JobName(), "Scout");
  clsResJob other;
  other.SetJobName("Archer");
  team.SetResJob(other);
  EXPECT_EQ(team.ResJob().JobName(), "Archer");
}

TEST(EnemyTeam, MembersAreNumberedOneToEight) {
  clsResTeam team;
  for (std::int16_t n = 1; n <= 8; ++n) {
    EXPECT_EQ(team.MemberJoinPercent(n), 100);
    EXPECT_EQ(team.MemberDangerHPPercent(n), 50);
  }
  for (std::int16_t bad : {0, 9, -1}) {
    const std::function<void()> calls[] = {
        [&] { team.MemberUnit(bad); },
        [&] { team.SetMemberJoinPercent(bad, 5); },
        [&] { team.SetMemberLastMessage(bad, "x"); },
        [&] { team.MemberStrategyFriendDanger(bad); },
    };
    for (const auto& call : calls) EXPECT_EQ(ErrorOf(call), 9) << bad;
  }
  team.SetMemberLastMessage(3, "   Avenge me   ");
  EXPECT_EQ(team.MemberLastMessage(3), "Avenge me");
}
