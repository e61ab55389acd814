#pragma once
// A unit of the battle as the rules reach it, at the moment of use: its
// party, its member number there and its unit object. Nothing is kept, so
// a change of formation is seen at the next use.
#include <cstdint>

#include "battle/BattleFieldHost.h"

namespace gv {

struct BattleUnit {
  clsProjectGorvPlayer& party;
  std::int16_t member;
  clsResUnit& unit;
};

// The unit of field unit number `aUnitFNumber16` (FieldUnitNumber.h); a slot
// without a member raises 9.
BattleUnit ReachBattleUnit(BattleFieldHost& host, std::int16_t aUnitFNumber16);

}  // namespace gv
