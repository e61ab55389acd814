#pragma once
// The force types that work against their target: weapon attacks (11 to
// 20), magic damage (21 to 27), MP down (31), the statuses (41 to 44),
// knock-out (45), element down (51 to 54), speed down (62) and the stat
// downs (71 to 78). Each rolls its hit against the target's evasion, works
// out an amount from the user's power, the target's protection and, where
// it has one, its resistance, changes the target and leaves the result
// text: the amount, the status or change, a miss or a guard.
#include <cstdint>
#include <string>

#include "battle/BattleFieldHost.h"
#include "battle/DamageRules.h"
#include "battle/ForceCommon.h"

namespace gv {

class HostileForces {
 public:
  HostileForces(BattleFieldHost& host, DamageRules& rules) : host_(host), rules_(rules) {}

  // Resolves the action on the target when its force type is one of these,
  // setting the result text; false, with the text left, for any other type.
  bool Resolve(const ForceTarget& t, std::string& resultText);

 private:
  // Hands 1 (right, 11 to 15) and 2 (left, 16 to 20).
  std::string WeaponAttack(const ForceTarget& t, std::int16_t hand);
  std::string MagicDamage(const ForceTarget& t, std::int16_t hit);
  std::string MPDown(const ForceTarget& t, std::int16_t hit);
  // Codes 41 to 45.
  std::string Status(const ForceTarget& t, std::int16_t hit);
  // Element down (51 to 54) and the stat downs (71 to 78).
  std::string ChangeDown(const ForceTarget& t, std::int16_t hit, const ChangeRow& row, std::int16_t power,
                         std::int16_t divisorP);
  const clsProjectGorvString& Terms();

  BattleFieldHost& host_;
  DamageRules& rules_;
};

}  // namespace gv
