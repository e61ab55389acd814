#pragma once
// What a unit asks of its party when it tests an ability: the party's lists
// of carried items. The party implements it; tests use a small double.
#include <cstdint>
#include <string>

namespace gv {

class PartyItemLists {
 public:
  virtual ~PartyItemLists() = default;

  // The first entry 1 to 100 of list `aType` (4: key items) whose title is
  // `aFileName`; -1 when none is.
  virtual std::int16_t TakeItemIndex(std::int32_t aType, const std::string& aFileName) const = 0;
  // How many of key-item entry `index` the party holds.
  virtual std::uint8_t TeamTakeKeyItemCount(std::int16_t index) const = 0;
};

}  // namespace gv
