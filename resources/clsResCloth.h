#pragma once
// A piece of armour (.clt): name, description, price, slot, and the
// corrections it adds to its wearer's values. Companion .r1: picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResCloth : public clsResBase {
 public:
  clsResCloth();

  static constexpr std::int32_t MaxResourceSize() { return 2048; }

  std::string ClothName() const;
  void SetClothName(const std::string& value);
  std::string ClothAbout() const;
  void SetClothAbout(const std::string& value);
  std::int32_t ClothPrice() const;
  void SetClothPrice(std::int32_t value);
  // 0 body, 1 other, 2 both.
  std::uint8_t ClothEquipType() const;
  void SetClothEquipType(std::uint8_t value);
  std::int16_t ClothMove() const;
  void SetClothMove(std::int16_t value);
  // Subtracted from the reaction speed.
  std::int16_t ClothWeight() const;
  void SetClothWeight(std::int16_t value);
  std::int16_t ClothWpDEF() const;
  void SetClothWpDEF(std::int16_t value);
  std::int16_t ClothMgDEF() const;
  void SetClothMgDEF(std::int16_t value);
  std::int16_t ClothWpPRT() const;
  void SetClothWpPRT(std::int16_t value);
  std::int16_t ClothMgPRT() const;
  void SetClothMgPRT(std::int16_t value);
  std::int16_t ClothElementalFire() const;
  void SetClothElementalFire(std::int16_t value);
  std::int16_t ClothElementalEarth() const;
  void SetClothElementalEarth(std::int16_t value);
  std::int16_t ClothElementalWater() const;
  void SetClothElementalWater(std::int16_t value);
  std::int16_t ClothElementalWind() const;
  void SetClothElementalWind(std::int16_t value);
  std::int16_t ClothResistPoison() const;
  void SetClothResistPoison(std::int16_t value);
  std::int16_t ClothResistSleep() const;
  void SetClothResistSleep(std::int16_t value);
  // Shown to the designer as the paralysis resistance.
  std::int16_t ClothResistStone() const;
  void SetClothResistStone(std::int16_t value);
  std::int16_t ClothResistConfusion() const;
  void SetClothResistConfusion(std::int16_t value);
};

}  // namespace gv
