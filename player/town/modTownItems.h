#pragma once
// What the town's lists know of the three item kinds a party carries and a
// shop sells (1 weapon, 2 armour, 3 consumable): the party's entries of a
// kind (the party's own by-kind entries), the shop's offer of a kind, and an item's file in the scenario folder.
#include <cstdint>
#include <optional>
#include <string>

namespace gv {

class clsProjectGorvPlayer;
class clsResAdventureStage;

// A kind outside 1 to 3 has no entries, no offer and no files.
bool IsShopKind(std::int32_t kind);
// The shop's entry `index` (1 to 8) of the kind.
std::string ShopTitle(const clsResAdventureStage& stage, std::int32_t kind, std::int16_t index);

// An item as the lists show it.
struct ItemFacts {
  std::string name;
  std::string about;
  std::string picture;  // the 24 x 24 picture's file
  std::int32_t price = 0;
  std::uint8_t equipType = 0;  // armour: 0 body, 1 accessory
};
// The item file of the title in the scenario folder; nothing when the title
// is empty or unsafe or the file is missing (a file that exists but cannot
// be read is reported by its reader and gives what was read).
std::optional<ItemFacts> ReadItem(std::int32_t kind, const std::string& scenarioFolder, const std::string& title);

}  // namespace gv
