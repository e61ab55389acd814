#pragma once
// A unit on the battle field is named by one number: the own party's
// formation slots 1 to 8 as 1 to 8, the enemy party's as 9 to 16. The map's
// unit layer holds these numbers; 100 and 101 there are the two base markers.
#include <cstdint>

namespace gv {

constexpr std::int16_t kBaseMarker1 = 100, kBaseMarker2 = 101;

struct FieldUnitSlot {
  std::int16_t player;  // 1 own party, 2 enemy party
  std::int16_t slot;    // formation slot
};

// Above 8: player 2 and slot n - 8; any other number: player 1 and slot n.
FieldUnitSlot SplitFieldUnitNumber(std::int16_t aUnitFNumber16);
// The number of a player's slot: the slot itself for player 1, slot + 8
// for any other player. Raises 6 past 16 bits.
std::int16_t FieldUnitNumberOf(std::int16_t aPlayerNumber, std::int16_t aFormationNumber);
// 1 for numbers up to 8, 2 above.
std::int16_t FieldSideOf(std::int16_t aUnitFNumber16);
// The player facing `aPlayerNumber`: 2 for 1, 1 for any other.
std::int16_t OtherPlayer(std::int16_t aPlayerNumber);

}  // namespace gv
