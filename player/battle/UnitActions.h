#pragma once
// A unit's chosen action, from the choice to its resolution: the choice is
// stored in the unit (ability or item, target cell); an action with a delay
// waits in the unit until its delay is full, any other runs at once. Running
// one names it in the battle message window for at least 1.5 seconds,
// loads its three effects, lets the battle field resolve it and uses up a
// used item. The player's confirm and the computer side go the same way.
#include <cstdint>
#include <string>

#include "player/battle/ComputerTurnActions.h"

namespace gv {

class BattleScreen;

class UnitActions : public ComputerTurnActions {
 public:
  explicit UnitActions(BattleScreen& screen) : s_(screen) {}

  void SetUnitSelectedAbility(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber, std::uint8_t aTargetX,
                              std::uint8_t aTargetY, bool aIsItem) override;
  // 0: the action runs at once.
  std::int16_t GetUnitSelectedAbilityDelay(std::int16_t aUnitFNumber16) override;
  // The unit waits for the delay (held to 0 to 255; the unit counts at most 100).
  void SetUnitDelayNeeds(std::int16_t aUnitFNumber16) override;
  void ExecuteUnitAbility(std::int16_t aUnitFNumber16) override;
  void AlartMessage(const std::string& aMessage) override;
  void PlayErrorSound() override;

 private:
  BattleScreen& s_;
};

}  // namespace gv
