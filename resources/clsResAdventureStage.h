#pragma once
// A town stage (.sta): the music, the shop's three lists of eight items, the
// price level, the switches of the main page's commands and the names of the
// town's commands. Companions: .r1 background, .r2 and .r3 pictures.
//
// While the town is played the object also carries the town screens' page
// state and the shop's buy and sell lists with their totals, in memory only.
#include <cstdint>
#include <string>

#include "resources/CommandTextList.h"
#include "resources/clsResStage.h"

namespace gv {

class clsResAdventureStage : public clsResStage {
 public:
  static constexpr std::int16_t BuyLines = 8;
  static constexpr std::int16_t SellLines = 100;
  static constexpr std::int16_t ListEntries = 8;

  clsResAdventureStage();

  // The town screens' page state; memory only.
  std::int16_t CurrentPage = 0;
  std::int16_t SelectedCommand = 0;
  std::int16_t ActiveCommand = 0;
  std::int16_t SelectedUnitNumber = 0;
  std::int16_t SelectedJobNumber = 0;
  std::int32_t SelectedEquipType = 0;
  std::int16_t SelectedEquipNumber = 0;
  std::int16_t SelectedPageNumber = 0;
  std::int32_t SelectedItemType = 0;
  std::int16_t SelectedItemNumber = 0;

  // Counts marked to buy (lines 1 to 8) and to sell (1 to 100), held to 0 to
  // 99 when stored; another line raises 9.
  std::int16_t BuyItemCount(std::int16_t index) const;
  void SetBuyItemCount(std::int16_t index, std::int16_t value);
  std::int16_t SellItemCount(std::int16_t index) const;
  void SetSellItemCount(std::int16_t index, std::int16_t value);
  // Sum of count x Price over the lines with a count above 0. Summed in 64
  // bits and held to the 32-bit range, so a large shop never fails.
  std::int32_t BuyItemTotalPrice() const;
  std::int32_t SellItemTotalPrice() const;
  void BuyItemCountClear();
  void SellItemCountClear();

  // Choosable rows of the buy and sell lists (1 to 8) and the item list
  // (1 to 100).
  bool BuyEnabled(std::int16_t index) const;
  void SetBuyEnabled(std::int16_t index, bool value);
  bool SellEnabled(std::int16_t index) const;
  void SetSellEnabled(std::int16_t index, bool value);
  bool EquipEnabled(std::int16_t index) const;
  void SetEquipEnabled(std::int16_t index, bool value);
  // Price of one piece on line 1 to 100; buying uses lines 1 to 8.
  std::int32_t Price(std::int16_t index) const;
  void SetPrice(std::int16_t index, std::int32_t value);

  std::string CommandTitle(std::int16_t index) const { return commandTitle_.At(index); }
  void SetCommandTitle(std::int16_t index, const std::string& value) { commandTitle_.Set(index, value); }
  std::string CommandToolTip(std::int16_t index) const { return commandToolTip_.At(index); }
  void SetCommandToolTip(std::int16_t index, const std::string& value) { commandToolTip_.Set(index, value); }

  static constexpr std::int32_t MaxResourceSize1() { return 180000; }
  static constexpr std::int32_t MaxResourceSize2() { return 128000; }
  static constexpr std::int32_t MaxResourceSize3() { return 180000; }

  // Percent applied to the shop's prices; a stored 0 reads 100.
  std::uint8_t PriceLevel() const;
  void SetPriceLevel(std::uint8_t value);

  // Main page switches: non-zero offers the command. Stored unchanged.
  std::uint8_t Shop1Enabled() const;
  void SetShop1Enabled(std::uint8_t value);
  std::uint8_t Data1Enabled() const;
  void SetData1Enabled(std::uint8_t value);
  std::uint8_t Organize1Enabled() const;
  void SetOrganize1Enabled(std::uint8_t value);

  // Command names, 12 bytes each.
  std::string Goto1CommandNameBranch1() const;
  void SetGoto1CommandNameBranch1(const std::string& value);
  std::string Goto1CommandNameBranch2() const;
  void SetGoto1CommandNameBranch2(const std::string& value);
  std::string Goto1CommandNameBranch3() const;
  void SetGoto1CommandNameBranch3(const std::string& value);
  std::string Goto1CommandNameExit() const;
  void SetGoto1CommandNameExit(const std::string& value);
  std::string Data1CommandNameSave() const;
  void SetData1CommandNameSave(const std::string& value);
  std::string Data1CommandNameLoad() const;
  void SetData1CommandNameLoad(const std::string& value);
  std::string Data1CommandNameExit() const;
  void SetData1CommandNameExit(const std::string& value);
  std::string Shop1CommandNameBuy() const;
  void SetShop1CommandNameBuy(const std::string& value);
  std::string Shop1CommandNameSell() const;
  void SetShop1CommandNameSell(const std::string& value);
  std::string Shop1CommandNameExit() const;
  void SetShop1CommandNameExit(const std::string& value);
  std::string Shop2CommandNameWeapon() const;
  void SetShop2CommandNameWeapon(const std::string& value);
  std::string Shop2CommandNameCloth() const;
  void SetShop2CommandNameCloth(const std::string& value);
  std::string Shop2CommandNameUsableItem() const;
  void SetShop2CommandNameUsableItem(const std::string& value);
  std::string Shop2CommandNameExit() const;
  void SetShop2CommandNameExit(const std::string& value);
  std::string Organize1CommandNameStatus() const;
  void SetOrganize1CommandNameStatus(const std::string& value);
  std::string Organize1CommandNameEquip() const;
  void SetOrganize1CommandNameEquip(const std::string& value);
  std::string Organize1CommandNameJob() const;
  void SetOrganize1CommandNameJob(const std::string& value);
  std::string Organize1CommandNameExit() const;
  void SetOrganize1CommandNameExit(const std::string& value);
  std::string Organize2JobCommandNameChange() const;
  void SetOrganize2JobCommandNameChange(const std::string& value);
  std::string Organize2JobCommandNameAbility() const;
  void SetOrganize2JobCommandNameAbility(const std::string& value);
  std::string Organize2JobCommandNameExit() const;
  void SetOrganize2JobCommandNameExit(const std::string& value);
  std::string Organize2EquipCommandNameEquip() const;
  void SetOrganize2EquipCommandNameEquip(const std::string& value);
  std::string Organize2EquipCommandNameRemove() const;
  void SetOrganize2EquipCommandNameRemove(const std::string& value);
  std::string Organize2EquipCommandNameExit() const;
  void SetOrganize2EquipCommandNameExit(const std::string& value);
  std::string Organize2StatusCommandNameNext() const;
  void SetOrganize2StatusCommandNameNext(const std::string& value);
  std::string Organize2StatusCommandNameBack() const;
  void SetOrganize2StatusCommandNameBack(const std::string& value);
  std::string Organize2StatusCommandNameExit() const;
  void SetOrganize2StatusCommandNameExit(const std::string& value);

  // The shop's offer, entry 1 to 8 of each kind (9 outside): a file title
  // of a weapon (.wpn), armour (.clt) or consumable (.ius).
  std::string ListWeapon(std::int16_t index) const;
  void SetListWeapon(std::int16_t index, const std::string& value);
  std::string ListCloth(std::int16_t index) const;
  void SetListCloth(std::int16_t index, const std::string& value);
  std::string ListUsableItem(std::int16_t index) const;
  void SetListUsableItem(std::int16_t index, const std::string& value);
  // How many entries are filled, wherever they stand.
  std::int16_t ListWeapons() const;
  std::int16_t ListCloths() const;
  std::int16_t ListUsableItems() const;
  // The entry, trimmed, is not empty.
  bool ListWeaponEnabled(std::int16_t index) const;
  bool ListClothEnabled(std::int16_t index) const;
  bool ListUsableItemEnabled(std::int16_t index) const;

 private:
  static std::size_t ListEntry(std::size_t list, std::int16_t index);
  std::int16_t FilledEntries(std::size_t list) const;

  std::int16_t buyCount_[BuyLines] = {};
  std::int16_t sellCount_[SellLines] = {};
  bool buyEnabled_[BuyLines] = {};
  bool sellEnabled_[BuyLines] = {};
  bool equipEnabled_[SellLines] = {};
  std::int32_t price_[SellLines] = {};
  CommandTextList commandTitle_;
  CommandTextList commandToolTip_;
};

}  // namespace gv
