#pragma once
// One force type resolved on one target with the evasion and protection
// given, as the action resolution does after the target's defence: user 1
// at (1, 1), target 9 at (3, 1), both at level 1 with full HP 100 and MP 100.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/ActionFixture.h"
#include "battle/DamageRules.h"
#include "battle/ForceCommon.h"
#include "battle/FriendlyForces.h"
#include "battle/HostileForces.h"

namespace gvtest {

struct ForceBlocks : ActionBattle {
  gv::clsResUnit& user;
  gv::clsResUnit& target;

  ForceBlocks() : user(Place(1, 1, 1, 0, 100, 100)), target(Place(9, 3, 1, 0, 100, 100)) {}

  gv::clsProjectGorvPlayer& targetParty() { return host.p2; }

  // The result text; "(not handled)" when neither family knows the type.
  std::string Resolve(std::uint8_t forceType, std::uint8_t level, std::int16_t E, std::int16_t P, bool alive = true) {
    gv::DamageRules rules(host, map());
    gv::HostileForces hostile(host, rules);
    gv::FriendlyForces friendly(host, rules);
    const gv::ForceTarget t{1, 9, forceType, level, E, P, alive};
    std::string text;
    if (!hostile.Resolve(t, text) && !friendly.Resolve(t, text)) return "(not handled)";
    return text;
  }

  // The user's magic success rate and power.
  void Magic(std::int32_t hit, std::int32_t power) {
    Tune(user, &gv::clsResUnit::SetUnitMgHIT, &gv::clsResUnit::UnitNowMgHIT, hit);
    Tune(user, &gv::clsResUnit::SetUnitMgATK, &gv::clsResUnit::UnitNowMgATK, power);
  }
};

// One force type on the target: the set-up, the action, the target's
// defence and state, the draws, the text expected and what else to check.
struct BlockCase {
  const char* name;
  std::function<void(ForceBlocks&)> setUp;
  std::uint8_t force, level;
  std::int16_t E, P;
  bool alive;
  std::vector<double> draws;
  std::string text;
  std::function<void(ForceBlocks&)> check;
};

// Each case on a fresh pair of units; `prepare` first, when given.
inline void RunBlockCases(const std::vector<BlockCase>& cases,
                          const std::function<void(ForceBlocks&)>& prepare = nullptr) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForceBlocks b;
    if (prepare) prepare(b);
    if (c.setUp) c.setUp(b);
    FixedDraws draws(c.draws);
    EXPECT_EQ(b.Resolve(c.force, c.level, c.E, c.P, c.alive), c.text);
    if (c.check) c.check(b);
  }
}

inline auto TargetHP(std::int16_t hp) {
  return [hp](ForceBlocks& b) { EXPECT_EQ(b.target.UnitNowHP(), hp); };
}
inline auto TargetMP(std::int16_t mp) {
  return [mp](ForceBlocks& b) { EXPECT_EQ(b.target.UnitNowMP(), mp); };
}
inline auto Changes(std::int16_t (gv::clsResUnit::*change)() const, std::int16_t value) {
  return [=](ForceBlocks& b) { EXPECT_EQ((b.target.*change)(), value); };
}

// The eight stats in the order of their force types, with the term that
// names them and the bound of their running change.
struct StatOfForce {
  const char* term;
  std::int16_t (gv::clsResUnit::*change)() const;
  std::int16_t bound;
};
inline const std::vector<StatOfForce>& EightStats() {
  using U = gv::clsResUnit;
  static const std::vector<StatOfForce> stats = {
      {"WpHIT", &U::UnitChangeWpHIT, 50}, {"MgHIT", &U::UnitChangeMgHIT, 50}, {"WpATK", &U::UnitChangeWpATK, 20},
      {"MgATK", &U::UnitChangeMgATK, 20}, {"WpDEF", &U::UnitChangeWpDEF, 50}, {"MgDEF", &U::UnitChangeMgDEF, 50},
      {"WpPRT", &U::UnitChangeWpPRT, 20}, {"MgPRT", &U::UnitChangeMgPRT, 20},
  };
  return stats;
}

}  // namespace gvtest
