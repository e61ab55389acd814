#pragma once
// One turn of a unit that the computer side plays: the unit, its side, the
// strategy read for this turn, and the working values the action and the
// movement choice pass between them. Nothing of it outlives the turn.
#include <cstdint>

#include "resources/clsResStrategy.h"

namespace gv {

class clsGorvBattleField;
class clsProjectGorvPlayer;
class clsResUnit;

struct ComputerTurn {
  clsGorvBattleField& field;
  clsProjectGorvPlayer& party;  // the acting side's party
  clsResUnit& unit;
  std::int16_t n;       // field unit number
  std::int16_t side;    // 1 the player's party, 2 the enemy party
  std::int16_t slot;    // formation slot in the party
  std::int16_t member;  // member index in the party
  clsResStrategy strategy;

  bool HasMoved = false;  // walked, or may not walk this turn
  bool HasActed = false;  // acted, or may not act this turn
  std::int16_t DangerUnit = 0;
  std::int16_t DangerPercent = 0;
  std::int16_t ChosenKind = -1;  // -1 none, 0 nothing, 1 to 4 the action kind
  std::int16_t ChosenAbility = 0;
  std::int16_t TargetUnit = 0;
  std::int16_t TargetX = 0, TargetY = 0;
  std::int16_t StandX = -1, StandY = -1;
  bool MoveNeeded = false;
  std::int16_t OwnX = -1, OwnY = -1, OwnFacing = 0;
  std::int16_t OwnHP = 0, OwnMP = 0;
};

}  // namespace gv
