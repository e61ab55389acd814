#pragma once
// A class (job, .job): what a unit becomes in it — correction rates for HP,
// MP and charge, offsets to fifteen base values, and eight abilities. The
// object also carries the class's experience for the unit that holds it.
// Companion .r1: picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResJob : public clsResBase {
 public:
  clsResJob();

  static constexpr std::int32_t MaxResourceSize() { return 260000; }

  std::string JobName() const;
  void SetJobName(const std::string& value);
  std::string JobAbout() const;
  void SetJobAbout(const std::string& value);
  // 0 to 9999: a stored value outside reads as the nearer end, so a damaged
  // file cannot make the level fail. A value set above 9999 is stored as 9999.
  std::int16_t JobExp() const;
  void SetJobExp(std::int16_t value);
  // 1 to 10, one level per 100 experience.
  std::uint8_t JobLevel() const;

  std::uint8_t JobHPPercent() const;
  void SetJobHPPercent(std::uint8_t value);
  std::uint8_t JobMPPercent() const;
  void SetJobMPPercent(std::uint8_t value);
  std::uint8_t JobCTPercent() const;
  void SetJobCTPercent(std::uint8_t value);

  // Offsets -127 to 128 (biased bytes).
  std::int16_t JobSpeed() const;
  void SetJobSpeed(std::int16_t value);
  std::int16_t JobMove() const;
  void SetJobMove(std::int16_t value);
  std::int16_t JobJump() const;
  void SetJobJump(std::int16_t value);
  std::int16_t JobWpHIT() const;
  void SetJobWpHIT(std::int16_t value);
  std::int16_t JobMgHIT() const;
  void SetJobMgHIT(std::int16_t value);
  std::int16_t JobWpATK() const;
  void SetJobWpATK(std::int16_t value);
  std::int16_t JobMgATK() const;
  void SetJobMgATK(std::int16_t value);
  std::int16_t JobWpDEF() const;
  void SetJobWpDEF(std::int16_t value);
  std::int16_t JobMgDEF() const;
  void SetJobMgDEF(std::int16_t value);
  std::int16_t JobWpPRT() const;
  void SetJobWpPRT(std::int16_t value);
  std::int16_t JobMgPRT() const;
  void SetJobMgPRT(std::int16_t value);
  std::int16_t JobResistPoison() const;
  void SetJobResistPoison(std::int16_t value);
  std::int16_t JobResistSleep() const;
  void SetJobResistSleep(std::int16_t value);
  std::int16_t JobResistStone() const;
  void SetJobResistStone(std::int16_t value);
  std::int16_t JobResistConfusion() const;
  void SetJobResistConfusion(std::int16_t value);

  // Abilities 1 to 8; another number raises 9. An ability with no name or
  // with force type 0 is never usable.
  std::string AbilityName(std::int16_t n) const;
  void SetAbilityName(std::int16_t n, const std::string& value);
  std::string AbilityAbout(std::int16_t n) const;
  void SetAbilityAbout(std::int16_t n, const std::string& value);
  // The class level needed.
  std::uint8_t AbilityNeedLevel(std::int16_t n) const;
  void SetAbilityNeedLevel(std::int16_t n, std::uint8_t value);
  std::uint8_t AbilityCostMP(std::int16_t n) const;
  void SetAbilityCostMP(std::int16_t n, std::uint8_t value);
  std::uint8_t AbilityCostHP(std::int16_t n) const;
  void SetAbilityCostHP(std::int16_t n, std::uint8_t value);
  // The wait before the ability acts.
  std::uint8_t AbilityDelay(std::int16_t n) const;
  void SetAbilityDelay(std::int16_t n, std::uint8_t value);
  // Kept in two bytes; a stored value outside 0 to 255 reads as 0 (no effect).
  std::uint8_t AbilityForceType(std::int16_t n) const;
  void SetAbilityForceType(std::int16_t n, std::uint8_t value);
  std::uint8_t AbilityForceLevel(std::int16_t n) const;
  void SetAbilityForceLevel(std::int16_t n, std::uint8_t value);
  // 0 to 255 (plain bytes).
  std::int16_t AbilityRange(std::int16_t n) const;
  void SetAbilityRange(std::int16_t n, std::int16_t value);
  // 1: reaches its targets only along straight lines.
  std::uint8_t AbilityStraight(std::int16_t n) const;
  void SetAbilityStraight(std::int16_t n, std::uint8_t value);
  std::int16_t AbilityHeight(std::int16_t n) const;
  void SetAbilityHeight(std::int16_t n, std::int16_t value);
  std::int16_t AbilityExtent(std::int16_t n) const;
  void SetAbilityExtent(std::int16_t n, std::int16_t value);
  // 1: no effect on the own side.
  std::int16_t AbilityNotUs(std::int16_t n) const;
  void SetAbilityNotUs(std::int16_t n, std::int16_t value);
  // 1: no effect on the enemy side.
  std::int16_t AbilityNotEnemy(std::int16_t n) const;
  void SetAbilityNotEnemy(std::int16_t n, std::int16_t value);
  // 0 cannot be evaded, 1 judged as a weapon, 2 judged as magic.
  std::uint8_t AbilityDefenseType(std::int16_t n) const;
  void SetAbilityDefenseType(std::int16_t n, std::uint8_t value);
  std::uint8_t AbilityPose(std::int16_t n) const;
  void SetAbilityPose(std::int16_t n, std::uint8_t value);
  // Effect file titles (efc).
  std::string AbilityEffectUser(std::int16_t n) const;
  void SetAbilityEffectUser(std::int16_t n, const std::string& value);
  std::string AbilityEffectDisplay(std::int16_t n) const;
  void SetAbilityEffectDisplay(std::int16_t n, const std::string& value);
  std::string AbilityEffectTarget(std::int16_t n) const;
  void SetAbilityEffectTarget(std::int16_t n, const std::string& value);
  // 1: the straight-line reach passes through units in its way.
  std::uint8_t AbilityThrough(std::int16_t n) const;
  void SetAbilityThrough(std::int16_t n, std::uint8_t value);
  // Title of the key item (iky) the party must hold; empty for none.
  std::string AbilityKey(std::int16_t n) const;
  void SetAbilityKey(std::int16_t n, const std::string& value);

 private:
  // File offset of field `field` of ability `n`; raises 9 for a bad number.
  static std::size_t At(std::int16_t n, std::size_t field);
};

}  // namespace gv
