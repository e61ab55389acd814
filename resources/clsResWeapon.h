#pragma once
// A weapon (.wpn): name, description, hands, attack kind, the corrections it
// adds to its bearer's values, price and ammunition. Companion .r1: picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResWeapon : public clsResBase {
 public:
  clsResWeapon();

  static constexpr std::int32_t MaxResourceSize() { return 2048; }

  std::string WeaponName() const;
  void SetWeaponName(const std::string& value);
  std::string WeaponAbout() const;
  void SetWeaponAbout(const std::string& value);
  // 1: held in both hands, 0: one hand.
  std::uint8_t WeaponEquipType() const;
  void SetWeaponEquipType(std::uint8_t value);
  std::int16_t WeaponRange() const;
  void SetWeaponRange(std::int16_t value);
  std::int16_t WeaponHeight() const;
  void SetWeaponHeight(std::int16_t value);
  // 0 slash, 1 strike, 2 thrust, 3 blow, 4 shot, 5 shield.
  std::uint8_t WeaponEffectType() const;
  void SetWeaponEffectType(std::uint8_t value);
  std::int16_t WeaponElementalFire() const;
  void SetWeaponElementalFire(std::int16_t value);
  std::int16_t WeaponElementalEarth() const;
  void SetWeaponElementalEarth(std::int16_t value);
  std::int16_t WeaponElementalWater() const;
  void SetWeaponElementalWater(std::int16_t value);
  std::int16_t WeaponElementalWind() const;
  void SetWeaponElementalWind(std::int16_t value);
  // Initial charge time.
  std::int16_t WeaponWeight() const;
  void SetWeaponWeight(std::int16_t value);
  std::int16_t WeaponSpeed() const;
  void SetWeaponSpeed(std::int16_t value);
  std::int16_t WeaponWpHIT() const;
  void SetWeaponWpHIT(std::int16_t value);
  std::int16_t WeaponWpATK() const;
  void SetWeaponWpATK(std::int16_t value);
  std::int16_t WeaponMgATK() const;
  void SetWeaponMgATK(std::int16_t value);
  std::int16_t WeaponMgHIT() const;
  void SetWeaponMgHIT(std::int16_t value);
  std::int16_t WeaponWpDEF() const;
  void SetWeaponWpDEF(std::int16_t value);
  std::int16_t WeaponMgDEF() const;
  void SetWeaponMgDEF(std::int16_t value);
  std::int32_t WeaponPrice() const;
  void SetWeaponPrice(std::int32_t value);
  // File title of the consumable used as ammunition; empty: none.
  std::string WeaponBullet() const;
  void SetWeaponBullet(const std::string& value);
};

}  // namespace gv
