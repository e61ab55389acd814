/*
 * Converts between one field unit number and its player and formation slot.
 */
#include "battle/FieldUnitNumber.h"

#include "common/Arith.h"

namespace gv {

FieldUnitSlot SplitFieldUnitNumber(std::int16_t aUnitFNumber16) {
  // For example, 11 gives player 2, slot 3; 0 and negative numbers go to player 1 unchanged.
  if (aUnitFNumber16 > 8) return {2, static_cast<std::int16_t>(aUnitFNumber16 - 8)};
  return {1, aUnitFNumber16};
}

std::int16_t FieldUnitNumberOf(std::int16_t aPlayerNumber, std::int16_t aFormationNumber) {
  if (aPlayerNumber == 1) return aFormationNumber;
  // The slot is widened to 32 bits first, so adding 8 happens before the 16-bit check.
  return CheckedInt16(std::int32_t{aFormationNumber} + 8);
}

std::int16_t FieldSideOf(std::int16_t aUnitFNumber16) { return aUnitFNumber16 > 8 ? 2 : 1; }

std::int16_t OtherPlayer(std::int16_t aPlayerNumber) { return aPlayerNumber == 1 ? 2 : 1; }

}  // namespace gv
