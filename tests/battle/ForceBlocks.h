#pragma once
// One force type resolved on one target with the evasion and protection
// given, as the action resolution does after the target's defence: user 1
// at (1, 1), target 9 at (3, 1), both at level 1 with full HP 100 and MP 100.
#include <cstdint>
#include <string>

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

}  // namespace gvtest
