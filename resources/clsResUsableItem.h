#pragma once
// A consumable item (.ius): used up in battle, with the force type and power
// of its effect, its reach, whom it spares, how its hit is judged and the
// three effects shown when it is used. Companion .r1: picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResUsableItem : public clsResBase {
 public:
  clsResUsableItem();

  static constexpr std::int32_t MaxResourceSize() { return 2048; }

  std::string ItemName() const;
  void SetItemName(const std::string& value);
  std::string ItemAbout() const;
  void SetItemAbout(const std::string& value);
  std::int32_t ItemPrice() const;
  void SetItemPrice(std::int32_t value);
  // A number of the force type table; any 16-bit value is stored.
  std::int16_t ItemForceType() const;
  void SetItemForceType(std::int16_t value);
  std::int16_t ItemForceLevel() const;
  void SetItemForceLevel(std::int16_t value);
  std::int16_t ItemHeight() const;
  void SetItemHeight(std::int16_t value);
  std::int16_t ItemRange() const;
  void SetItemRange(std::int16_t value);
  std::int16_t ItemExtent() const;
  void SetItemExtent(std::int16_t value);
  // 1: no effect on the user's own side.
  std::int16_t ItemNotUs() const;
  void SetItemNotUs(std::int16_t value);
  // 1: no effect on the enemy side.
  std::int16_t ItemNotEnemy() const;
  void SetItemNotEnemy(std::int16_t value);
  // 0 cannot be evaded, 1 judged as a weapon, 2 judged as magic.
  std::uint8_t ItemDefenseType() const;
  void SetItemDefenseType(std::uint8_t value);
  // Effect file titles; blanks around the value are dropped before storing.
  std::string ItemEffectUser() const;
  void SetItemEffectUser(const std::string& value);
  std::string ItemEffectDisplay() const;
  void SetItemEffectDisplay(const std::string& value);
  std::string ItemEffectTarget() const;
  void SetItemEffectTarget(const std::string& value);
};

}  // namespace gv
