#pragma once
// What the computer side's decision hands its choice to, and how it tells
// the player that a unit cannot decide: the battle screen's action
// procedures, its caption and its refuse sound.
#include <cstdint>
#include <string>

namespace gv {

class ComputerTurnActions {
 public:
  virtual ~ComputerTurnActions() = default;
  virtual void SetUnitSelectedAbility(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber,
                                      std::uint8_t aTargetX, std::uint8_t aTargetY, bool aIsItem) = 0;
  virtual std::int16_t GetUnitSelectedAbilityDelay(std::int16_t aUnitFNumber16) = 0;
  virtual void SetUnitDelayNeeds(std::int16_t aUnitFNumber16) = 0;
  virtual void ExecuteUnitAbility(std::int16_t aUnitFNumber16) = 0;
  virtual void AlartMessage(const std::string& aMessage) = 0;
  virtual void PlayErrorSound() = 0;
};

}  // namespace gv
