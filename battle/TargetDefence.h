#pragma once
// How a target defends against one action: its evasion E, which the
// action's hit roll must reach, and its protection P, which lowers the
// amount. Both are drawn afresh for every target.
#include <cstdint>

#include "battle/BattleUnit.h"

namespace gv {

struct Defence {
  std::int16_t E = 0, P = 0;
  bool operator==(const Defence&) const = default;
};

// By the action's defence type: 1 judged as a weapon (evasion halved from
// behind, raised by a fifth face to face, none for a knocked-out target),
// 2 judged as magic (a confused target keeps half its protection, a
// sleeping or paralysed one half again); any other type cannot be evaded
// or guarded against. Confusion costs a random part of the evasion, sleep
// and paralysis all of it. Facings are the user's and the target's, -1
// for one not on the field.
Defence JudgeDefence(std::uint8_t aDefenseType, const BattleUnit& target, bool alive, std::int16_t userFacing,
                     std::int16_t targetFacing);

}  // namespace gv
