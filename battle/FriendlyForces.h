#pragma once
// The force types that help their target: HP recovery (121 to 127), MP
// recovery (131), status recovery (141 to 144), revival (145), element up
// (151 to 154), speed up (162) and the stat ups (171 to 178). Each rolls
// its success, works out an amount from the user's magic power and the
// target's protection, changes the target and leaves the result text.
#include <cstdint>
#include <string>

#include "battle/BattleFieldHost.h"
#include "battle/DamageRules.h"
#include "battle/ForceCommon.h"

namespace gv {

class FriendlyForces {
 public:
  FriendlyForces(BattleFieldHost& host, DamageRules& rules) : host_(host), rules_(rules) {}

  // Resolves the action on the target when its force type is one of these,
  // setting the result text; false, with the text left, for any other type.
  bool Resolve(const ForceTarget& t, std::string& resultText);

 private:
  std::string HPRecovery(const ForceTarget& t, std::int16_t hit);
  std::string MPRecovery(const ForceTarget& t, std::int16_t hit);
  // Codes 141 to 145.
  std::string Recovery(const ForceTarget& t, std::int16_t hit);
  // Element ups (151 to 154) and stat ups (171 to 178).
  std::string ChangeUp(const ForceTarget& t, std::int16_t hit, const ChangeRow& row, std::int16_t power,
                       std::int16_t divisorP);
  const clsProjectGorvString& Terms();

  BattleFieldHost& host_;
  DamageRules& rules_;
};

}  // namespace gv
