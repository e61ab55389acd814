/*
 * Maps the three item kinds to the stage's shop lists and to item files. ShopTitle picks the
 * stage's list accessor for the kind. ReadItem finds the title's file with the kind's extension in
 * the scenario folder, loads it with that kind's reader and copies the shown values into
 * ItemFacts.
 */
#include "player/town/modTownItems.h"

#include "player/shell/modSceneFlow.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResCloth.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"

namespace gv {

namespace {

constexpr std::int32_t kWeapon = clsProjectGorvPlayer::ItemWeapon;
constexpr std::int32_t kCloth = clsProjectGorvPlayer::ItemCloth;
constexpr std::int32_t kUsable = clsProjectGorvPlayer::ItemUsable;

}  // namespace

bool IsShopKind(std::int32_t kind) { return kind == kWeapon || kind == kCloth || kind == kUsable; }

std::string ShopTitle(const clsResAdventureStage& stage, std::int32_t kind, std::int16_t index) {
  switch (kind) {
    case kWeapon: return stage.ListWeapon(index);
    case kCloth: return stage.ListCloth(index);
    case kUsable: return stage.ListUsableItem(index);
    default: return {};
  }
}

std::optional<ItemFacts> ReadItem(std::int32_t kind, const std::string& scenarioFolder, const std::string& title) {
  // The extension is picked before the kind is checked; any kind other than weapon or armour falls
  // to "ius", but the next line returns first for such kinds.
  const char* extension = kind == kWeapon ? "wpn" : kind == kCloth ? "clt" : "ius";
  if (!IsShopKind(kind)) return std::nullopt;
  const std::optional<std::string> path = ExistingResource(scenarioFolder, title, extension);
  if (!path) return std::nullopt;
  ItemFacts facts;
  switch (kind) {
    case kWeapon: {
      clsResWeapon item;
      item.InputFile(*path);
      // Weapons and consumables have no equip type, so theirs stays 0.
      facts = {item.WeaponName(), item.WeaponAbout(), item.TempFilePath(), item.WeaponPrice(), 0};
      break;
    }
    case kCloth: {
      clsResCloth item;
      item.InputFile(*path);
      facts = {item.ClothName(), item.ClothAbout(), item.TempFilePath(), item.ClothPrice(), item.ClothEquipType()};
      break;
    }
    default: {
      clsResUsableItem item;
      item.InputFile(*path);
      facts = {item.ItemName(), item.ItemAbout(), item.TempFilePath(), item.ItemPrice(), 0};
      break;
    }
  }
  return facts;
}

}  // namespace gv
