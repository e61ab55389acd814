/*
 * Maps a town stage's 2198-byte record onto named fields and keeps the shop's buy and sell state
 * beside it in memory. Fixed byte offsets hold the main page's command switches, 12-byte command
 * names in 13-byte slots, three lists of eight 33-byte item entries and the price level. All of
 * these are read and written through the base class's byte accessors. Buy counts, sell counts,
 * enabled flags and prices live only in member arrays, are indexed from 1 and are checked against
 * their line counts before any array is touched. The totals combine those counts with price_, so
 * prices must be set before a total means anything.
 */
#include "resources/clsResAdventureStage.h"

#include <algorithm>
#include <limits>

#include "common/Arith.h"

namespace gv {
namespace {

// Byte offsets into the record. Each switch byte is followed by its command names, each name
// taking a 13-byte slot (12 bytes of text plus one), so Shop1's names start at 52, 65 and 78. The
// lists follow the last name: 392 + 13 = 405, and each list spans 8 x 33 = 264 bytes, giving 669,
// 933 and the price level at 933 + 264 = 1197.
enum : std::size_t {
  kBGM = 18,
  kShop1Enabled = 51,
  kData1Enabled = 143,
  kOrganize1Enabled = 235,
  kListWeapon = 405,
  kListCloth = 669,
  kListUsableItem = 933,
  kEntryBytes = 33,
  kEntryWidth = 32,
  kPriceLevel = 1197,
  kRecordBytes = 2198,
  kCommandWidth = 12,
};

// Written by the constructor, and returned by PriceLevel in place of a stored 0.
constexpr std::uint8_t kDefaultPriceLevel = 100;
// Upper bound for every stored buy or sell count.
constexpr std::int16_t kMaxCount = 99;

// A 2198-byte record; a failed write is reported by the error's description rather than its number
// (see clsResBase::OutputFile).
const ResourceFormat kFormat{kRecordBytes, 3, 0, &kStageWording, WriteFailureText::Description};

// Clamps rather than rejects: -5 stores 0 and 150 stores 99.
std::int16_t HeldCount(std::int16_t value) { return std::clamp<std::int16_t>(value, 0, kMaxCount); }

// count x price over the lines with a count, held to the 32-bit range: 100
// lines of 99 pieces at a high price are legal and must not fail a sale.
std::int32_t Total(const std::int16_t* counts, const std::int32_t* prices, int lines) {
  // Summed in 64 bits. 100 lines x 99 pieces x a price of 1,000,000 is 9,900,000,000, past the
  // 32-bit maximum of 2,147,483,647 but well inside int64.
  std::int64_t sum = 0;
  for (int i = 0; i < lines; ++i)
    if (counts[i] > 0) sum += static_cast<std::int64_t>(counts[i]) * prices[i];
  // The example above comes back as 2,147,483,647. Negative prices can drive the sum below zero,
  // and that clamps at the 32-bit minimum.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// kBGM (offset 18) is handed to clsResStage. The level written here lives in the record, so
// reading a file replaces it; PriceLevel then falls back to 100 when that file stores 0.
clsResAdventureStage::clsResAdventureStage() : clsResStage(kFormat, kBGM) { SetPriceLevel(kDefaultPriceLevel); }

std::int16_t clsResAdventureStage::BuyItemCount(std::int16_t index) const {
  CheckIndex(index, 1, BuyLines);
  return buyCount_[index - 1];
}

void clsResAdventureStage::SetBuyItemCount(std::int16_t index, std::int16_t value) {
  CheckIndex(index, 1, BuyLines);
  // The value is clamped on the way in, so a read can differ from what was set: setting 120 reads
  // back 99.
  buyCount_[index - 1] = HeldCount(value);
}

std::int16_t clsResAdventureStage::SellItemCount(std::int16_t index) const {
  CheckIndex(index, 1, SellLines);
  return sellCount_[index - 1];
}

void clsResAdventureStage::SetSellItemCount(std::int16_t index, std::int16_t value) {
  CheckIndex(index, 1, SellLines);
  sellCount_[index - 1] = HeldCount(value);
}

std::int32_t clsResAdventureStage::BuyItemTotalPrice() const { return Total(buyCount_, price_, BuyLines); }
std::int32_t clsResAdventureStage::SellItemTotalPrice() const { return Total(sellCount_, price_, SellLines); }

// Resets counts only; enabled flags and prices are kept.
void clsResAdventureStage::BuyItemCountClear() { std::fill(std::begin(buyCount_), std::end(buyCount_), 0); }
void clsResAdventureStage::SellItemCountClear() { std::fill(std::begin(sellCount_), std::end(sellCount_), 0); }

bool clsResAdventureStage::BuyEnabled(std::int16_t index) const {
  CheckIndex(index, 1, BuyLines);
  return buyEnabled_[index - 1];
}

void clsResAdventureStage::SetBuyEnabled(std::int16_t index, bool value) {
  CheckIndex(index, 1, BuyLines);
  buyEnabled_[index - 1] = value;
}

bool clsResAdventureStage::SellEnabled(std::int16_t index) const {
  CheckIndex(index, 1, BuyLines);
  return sellEnabled_[index - 1];
}

void clsResAdventureStage::SetSellEnabled(std::int16_t index, bool value) {
  CheckIndex(index, 1, BuyLines);
  sellEnabled_[index - 1] = value;
}

// Equip flags span all 100 lines, as prices do.
bool clsResAdventureStage::EquipEnabled(std::int16_t index) const {
  CheckIndex(index, 1, SellLines);
  return equipEnabled_[index - 1];
}

void clsResAdventureStage::SetEquipEnabled(std::int16_t index, bool value) {
  CheckIndex(index, 1, SellLines);
  equipEnabled_[index - 1] = value;
}

std::int32_t clsResAdventureStage::Price(std::int16_t index) const {
  CheckIndex(index, 1, SellLines);
  return price_[index - 1];
}

void clsResAdventureStage::SetPrice(std::int16_t index, std::int32_t value) {
  CheckIndex(index, 1, SellLines);
  // Stored as given, with no clamp; Total multiplies it by the line's count.
  price_[index - 1] = value;
}

std::uint8_t clsResAdventureStage::PriceLevel() const {
  // The byte at 1197 follows the last usable-item entry.
  std::uint8_t level = CodeByteAt(kPriceLevel);
  // A stored 0 reads 100 and a stored 80 reads 80, so SetPriceLevel(0) reads back as 100.
  return level == 0 ? kDefaultPriceLevel : level;
}

void clsResAdventureStage::SetPriceLevel(std::uint8_t value) { SetCodeByteAt(kPriceLevel, value); }

// Switch bytes are stored and returned raw; any non-zero value counts as on.
std::uint8_t clsResAdventureStage::Shop1Enabled() const { return CodeByteAt(kShop1Enabled); }
void clsResAdventureStage::SetShop1Enabled(std::uint8_t value) { SetCodeByteAt(kShop1Enabled, value); }
std::uint8_t clsResAdventureStage::Data1Enabled() const { return CodeByteAt(kData1Enabled); }
void clsResAdventureStage::SetData1Enabled(std::uint8_t value) { SetCodeByteAt(kData1Enabled, value); }
std::uint8_t clsResAdventureStage::Organize1Enabled() const { return CodeByteAt(kOrganize1Enabled); }
void clsResAdventureStage::SetOrganize1Enabled(std::uint8_t value) { SetCodeByteAt(kOrganize1Enabled, value); }

// Offsets are written inline; each is the previous one plus 13. 130 + 13 = 143 is the Data1
// switch, so the Data1 names resume at 144, and after 222 the Organize1 switch at 235 pushes the
// next name to 236.
std::string clsResAdventureStage::Shop1CommandNameBuy() const { return TextAt(52, kCommandWidth); }
void clsResAdventureStage::SetShop1CommandNameBuy(const std::string& value) { SetTextAt(52, kCommandWidth, value); }
std::string clsResAdventureStage::Shop1CommandNameSell() const { return TextAt(65, kCommandWidth); }
void clsResAdventureStage::SetShop1CommandNameSell(const std::string& value) { SetTextAt(65, kCommandWidth, value); }
std::string clsResAdventureStage::Shop1CommandNameExit() const { return TextAt(78, kCommandWidth); }
void clsResAdventureStage::SetShop1CommandNameExit(const std::string& value) { SetTextAt(78, kCommandWidth, value); }
std::string clsResAdventureStage::Shop2CommandNameWeapon() const { return TextAt(91, kCommandWidth); }
void clsResAdventureStage::SetShop2CommandNameWeapon(const std::string& value) { SetTextAt(91, kCommandWidth, value); }
std::string clsResAdventureStage::Shop2CommandNameCloth() const { return TextAt(104, kCommandWidth); }
void clsResAdventureStage::SetShop2CommandNameCloth(const std::string& value) { SetTextAt(104, kCommandWidth, value); }
std::string clsResAdventureStage::Shop2CommandNameUsableItem() const { return TextAt(117, kCommandWidth); }
void clsResAdventureStage::SetShop2CommandNameUsableItem(const std::string& value) {
  SetTextAt(117, kCommandWidth, value);
}
std::string clsResAdventureStage::Shop2CommandNameExit() const { return TextAt(130, kCommandWidth); }
void clsResAdventureStage::SetShop2CommandNameExit(const std::string& value) { SetTextAt(130, kCommandWidth, value); }
std::string clsResAdventureStage::Data1CommandNameSave() const { return TextAt(144, kCommandWidth); }
void clsResAdventureStage::SetData1CommandNameSave(const std::string& value) { SetTextAt(144, kCommandWidth, value); }
std::string clsResAdventureStage::Data1CommandNameLoad() const { return TextAt(157, kCommandWidth); }
void clsResAdventureStage::SetData1CommandNameLoad(const std::string& value) { SetTextAt(157, kCommandWidth, value); }
std::string clsResAdventureStage::Data1CommandNameExit() const { return TextAt(170, kCommandWidth); }
void clsResAdventureStage::SetData1CommandNameExit(const std::string& value) { SetTextAt(170, kCommandWidth, value); }
std::string clsResAdventureStage::Goto1CommandNameBranch1() const { return TextAt(183, kCommandWidth); }
void clsResAdventureStage::SetGoto1CommandNameBranch1(const std::string& value) {
  SetTextAt(183, kCommandWidth, value);
}
std::string clsResAdventureStage::Goto1CommandNameBranch2() const { return TextAt(196, kCommandWidth); }
void clsResAdventureStage::SetGoto1CommandNameBranch2(const std::string& value) {
  SetTextAt(196, kCommandWidth, value);
}
std::string clsResAdventureStage::Goto1CommandNameBranch3() const { return TextAt(209, kCommandWidth); }
void clsResAdventureStage::SetGoto1CommandNameBranch3(const std::string& value) {
  SetTextAt(209, kCommandWidth, value);
}
std::string clsResAdventureStage::Goto1CommandNameExit() const { return TextAt(222, kCommandWidth); }
void clsResAdventureStage::SetGoto1CommandNameExit(const std::string& value) { SetTextAt(222, kCommandWidth, value); }
std::string clsResAdventureStage::Organize1CommandNameStatus() const { return TextAt(236, kCommandWidth); }
void clsResAdventureStage::SetOrganize1CommandNameStatus(const std::string& value) {
  SetTextAt(236, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize1CommandNameEquip() const { return TextAt(249, kCommandWidth); }
void clsResAdventureStage::SetOrganize1CommandNameEquip(const std::string& value) {
  SetTextAt(249, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize1CommandNameJob() const { return TextAt(262, kCommandWidth); }
void clsResAdventureStage::SetOrganize1CommandNameJob(const std::string& value) {
  SetTextAt(262, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize1CommandNameExit() const { return TextAt(275, kCommandWidth); }
void clsResAdventureStage::SetOrganize1CommandNameExit(const std::string& value) {
  SetTextAt(275, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2StatusCommandNameNext() const { return TextAt(288, kCommandWidth); }
void clsResAdventureStage::SetOrganize2StatusCommandNameNext(const std::string& value) {
  SetTextAt(288, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2StatusCommandNameBack() const { return TextAt(301, kCommandWidth); }
void clsResAdventureStage::SetOrganize2StatusCommandNameBack(const std::string& value) {
  SetTextAt(301, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2StatusCommandNameExit() const { return TextAt(314, kCommandWidth); }
void clsResAdventureStage::SetOrganize2StatusCommandNameExit(const std::string& value) {
  SetTextAt(314, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2EquipCommandNameEquip() const { return TextAt(327, kCommandWidth); }
void clsResAdventureStage::SetOrganize2EquipCommandNameEquip(const std::string& value) {
  SetTextAt(327, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2EquipCommandNameRemove() const { return TextAt(340, kCommandWidth); }
void clsResAdventureStage::SetOrganize2EquipCommandNameRemove(const std::string& value) {
  SetTextAt(340, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2EquipCommandNameExit() const { return TextAt(353, kCommandWidth); }
void clsResAdventureStage::SetOrganize2EquipCommandNameExit(const std::string& value) {
  SetTextAt(353, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2JobCommandNameChange() const { return TextAt(366, kCommandWidth); }
void clsResAdventureStage::SetOrganize2JobCommandNameChange(const std::string& value) {
  SetTextAt(366, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2JobCommandNameAbility() const { return TextAt(379, kCommandWidth); }
void clsResAdventureStage::SetOrganize2JobCommandNameAbility(const std::string& value) {
  SetTextAt(379, kCommandWidth, value);
}
std::string clsResAdventureStage::Organize2JobCommandNameExit() const { return TextAt(392, kCommandWidth); }
void clsResAdventureStage::SetOrganize2JobCommandNameExit(const std::string& value) {
  SetTextAt(392, kCommandWidth, value);
}

// ListEntry both range-checks the index and turns it into a byte offset, so an index outside 1 to
// 8 fails before the record is read.
std::string clsResAdventureStage::ListWeapon(std::int16_t index) const {
  return TextAt(ListEntry(kListWeapon, index), kEntryWidth);
}
void clsResAdventureStage::SetListWeapon(std::int16_t index, const std::string& value) {
  SetTextAt(ListEntry(kListWeapon, index), kEntryWidth, value);
}
std::string clsResAdventureStage::ListCloth(std::int16_t index) const {
  return TextAt(ListEntry(kListCloth, index), kEntryWidth);
}
void clsResAdventureStage::SetListCloth(std::int16_t index, const std::string& value) {
  SetTextAt(ListEntry(kListCloth, index), kEntryWidth, value);
}
std::string clsResAdventureStage::ListUsableItem(std::int16_t index) const {
  return TextAt(ListEntry(kListUsableItem, index), kEntryWidth);
}
void clsResAdventureStage::SetListUsableItem(std::int16_t index, const std::string& value) {
  SetTextAt(ListEntry(kListUsableItem, index), kEntryWidth, value);
}

// No separate flag is stored: an entry is enabled exactly when its text reads back non-empty, so
// clearing the name also disables it.
bool clsResAdventureStage::ListWeaponEnabled(std::int16_t index) const { return !ListWeapon(index).empty(); }
bool clsResAdventureStage::ListClothEnabled(std::int16_t index) const { return !ListCloth(index).empty(); }
bool clsResAdventureStage::ListUsableItemEnabled(std::int16_t index) const { return !ListUsableItem(index).empty(); }

// Offset of entry index (1 to 8) in the list starting at list: cloth entry 3 is 669 + 2 x 33 =
// 735. It is static because it needs only these offsets.
std::size_t clsResAdventureStage::ListEntry(std::size_t list, std::int16_t index) {
  return EntryOffset(list, kEntryBytes, index, 1, ListEntries);
}

// Counts every filled entry, gaps included: with only entries 1 and 5 filled it returns 2, so the
// count is not the highest filled index.
std::int16_t clsResAdventureStage::FilledEntries(std::size_t list) const {
  std::int16_t filled = 0;
  for (std::int16_t i = 1; i <= ListEntries; ++i)
    if (!TextAt(ListEntry(list, i), kEntryWidth).empty()) ++filled;
  return filled;
}

std::int16_t clsResAdventureStage::ListWeapons() const { return FilledEntries(kListWeapon); }
std::int16_t clsResAdventureStage::ListCloths() const { return FilledEntries(kListCloth); }
std::int16_t clsResAdventureStage::ListUsableItems() const { return FilledEntries(kListUsableItem); }

}  // namespace gv
