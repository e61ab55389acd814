/*
 * Turns a field unit number into its party, the member in that formation slot and the member's
 * unit, looked up afresh on each call.
 */
#include "battle/BattleUnit.h"

#include "battle/FieldUnitNumber.h"

namespace gv {

BattleUnit ReachBattleUnit(BattleFieldHost& host, std::int16_t aUnitFNumber16) {
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  clsProjectGorvPlayer& party = who.player == 1 ? host.cP1() : host.cP2();
  const std::int16_t member = party.TeamFormation(who.slot);
  return {party, member, party.ResUnit(member)};
}

}  // namespace gv
