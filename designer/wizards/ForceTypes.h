#pragma once
// The force-type lists of the class ability and consumable item wizards:
// "no effect" and the named force types of the designer's table, in number
// order, each item carrying its number.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

struct ForceTypeList {
  std::vector<std::string> names;
  std::vector<std::int32_t> numbers;
};

// The attacks with the right-hand and left-hand weapon (11 to 20) are
// offered only with `weaponAttacks`; an item cannot make them.
ForceTypeList ForceTypeItems(bool weaponAttacks);

}  // namespace gv
