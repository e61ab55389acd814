// A target's evasion and protection against one action, by the action's
// defence type, the two units' facings and the target's state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ActionFixture.h"
#include "battle/BattleUnit.h"
#include "battle/TargetDefence.h"

using namespace gv;
using gvtest::ActionBattle;
using gvtest::FixedDraws;
using gvtest::Tune;

namespace {

// One scenario for JudgeDefence: the action's defence type, the target's stats and statuses, the
// draws fed to it, the two facings and the expected evasion and protection pair.
struct DefenceCase {
  const char* name;
  std::uint8_t type;
  // Written to both weapon and magic evasion, so one value serves every defence type.
  std::int16_t evasion;  // the target's weapon or magic evasion
  // Random fractions handed out in order while the case runs. A second draw is listed only where
  // confusion asks for one; the case with type 0 lists none.
  std::vector<double> draws;
  // A facing of -1 stands for a user off the field.
  std::int16_t userFacing, targetFacing;
  bool alive;
  std::int16_t confusion, stone, sleep;
  // Evasion first, then protection. The protection is 6 for weapon, 9 for magic, or a fraction of
  // these.
  Defence expected;
};

TEST(TargetDefence, ByTypeFacingAndState) {
  // Protections: weapon 6, magic 9.
  const std::vector<DefenceCase> cases = {
      {"weapon: evasion times R, rounded", 1, 14, {0.5}, 0, 1, true, 0, 0, 0, {7, 6}},
      {"rounded half to even", 1, 5, {0.5}, 0, 1, true, 0, 0, 0, {2, 6}},
      {"from behind, the same facing, halved", 1, 14, {0.5}, 0, 0, true, 0, 0, 0, {3, 6}},
      {"face to face, a fifth more", 1, 14, {0.5}, 0, 2, true, 0, 0, 0, {8, 6}},
      {"a fifth more of 5 is 6", 1, 10, {0.5}, 1, 3, true, 0, 0, 0, {6, 6}},
      {"sideways it stays", 1, 14, {0.5}, 3, 2, true, 0, 0, 0, {7, 6}},
      {"a user off the field turns nothing", 1, 14, {0.5}, -1, -1, true, 0, 0, 0, {7, 6}},
      {"knocked out, nothing to evade with", 1, 14, {0.5}, 0, 2, false, 0, 0, 0, {0, 6}},
      {"confusion costs a random part", 1, 14, {0.5, 0.25}, 0, 1, true, 2, 0, 0, {5, 6}},
      {"asleep, nothing", 1, 14, {0.5, 0.25}, 0, 1, true, 2, 0, 1, {0, 6}},
      {"paralysed, nothing", 1, 14, {0.5}, 0, 1, true, 0, 3, 0, {0, 6}},
      {"magic: magic evasion and protection, facings aside", 2, 14, {0.5}, 0, 0, true, 0, 0, 0, {7, 9}},
      {"magic ignores a knock-out", 2, 14, {0.5}, 0, 0, false, 0, 0, 0, {7, 9}},
      {"confused against magic: half the protection", 2, 14, {0.5, 0.5}, 0, 0, true, 1, 0, 0, {4, 4}},
      {"asleep against magic: half the protection", 2, 14, {0.5}, 0, 0, true, 0, 0, 2, {0, 4}},
      {"confused and paralysed: a quarter", 2, 14, {0.5, 0.5}, 0, 0, true, 1, 2, 0, {0, 2}},
      {"type 0 cannot be evaded or guarded", 0, 14, {}, 0, 0, true, 1, 1, 1, {0, 0}},
      {"nor any other type", 7, 14, {}, 0, 0, true, 0, 0, 0, {0, 0}},
  };
  for (const DefenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActionBattle b;
    clsResUnit& t = b.Place(10, 3, 3);
    Tune(t, &clsResUnit::SetUnitWpDEF, &clsResUnit::UnitNowWpDEF, c.evasion);
    Tune(t, &clsResUnit::SetUnitMgDEF, &clsResUnit::UnitNowMgDEF, c.evasion);
    Tune(t, &clsResUnit::SetUnitWpPRT, &clsResUnit::UnitNowWpPRT, 6);
    Tune(t, &clsResUnit::SetUnitMgPRT, &clsResUnit::UnitNowMgPRT, 9);
    // Member 10 is the number given to Place and to ReachBattleUnit, so the statuses fall on the
    // target being judged.
    b.host.p2.SetMemberStatusConfusion(10, c.confusion);
    b.host.p2.SetMemberStatusStone(10, c.stone);
    b.host.p2.SetMemberStatusSleep(10, c.sleep);
    // Scoped to one iteration, so one case's draws never reach the next.
    FixedDraws draws(c.draws);
    EXPECT_EQ(JudgeDefence(c.type, ReachBattleUnit(b.host, 10), c.alive, c.userFacing, c.targetFacing), c.expected);
  }
}

}  // namespace
