#pragma once
// A key item (.iky): only a name, a description and a price; the story gives
// it to the party and asks for it at a jump. Companion .r1: picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResKeyItem : public clsResBase {
 public:
  clsResKeyItem();

  static constexpr std::int32_t MaxResourceSize() { return 2048; }

  std::string KeyName() const;
  void SetKeyName(const std::string& value);
  std::string KeyAbout() const;
  void SetKeyAbout(const std::string& value);
  std::int32_t KeyPrice() const;
  void SetKeyPrice(std::int32_t value);
};

}  // namespace gv
