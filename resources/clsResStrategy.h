#pragma once
// A strategy of the computer side (.stg): how a unit moves and what it does,
// each in three preferences. Companion .r1: picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResStrategy : public clsResBase {
 public:
  clsResStrategy();

  static constexpr std::int32_t MaxResourceSize() { return 2048; }

  std::string StrategyName() const;
  void SetStrategyName(const std::string& value);
  // Read without removing leading blanks.
  std::string StrategyAbout() const;
  void SetStrategyAbout(const std::string& value);
  // Preference `index` 1 to 3; another index raises 9.
  std::uint8_t StrategyMoveType(std::int16_t index) const;
  void SetStrategyMoveType(std::int16_t index, std::uint8_t value);
  // 0 full effort, 1 careful, 2 wary.
  std::uint8_t StrategyMove() const;
  void SetStrategyMove(std::uint8_t value);
  // The movement used, in percent: 100, 75, 50; 100 for an unknown code.
  std::int16_t StrategyMoveValue() const;
  std::uint8_t StrategyMaxMove() const;
  void SetStrategyMaxMove(std::uint8_t value);
  std::uint8_t StrategyMoveFirst() const;
  void SetStrategyMoveFirst(std::uint8_t value);
  std::uint8_t StrategyDoType(std::int16_t index) const;
  void SetStrategyDoType(std::int16_t index, std::uint8_t value);
  std::uint8_t StrategyTargetType(std::int16_t index) const;
  void SetStrategyTargetType(std::int16_t index, std::uint8_t value);
};

}  // namespace gv
