/*
 * Holds one party as a fixed-size byte record, together with the unit, equipment and enemy-team
 * objects that go with it. Each field accessor turns a member, item entry or formation slot into a
 * byte offset through MemberAt, EntryAt or SlotAt; these check the index and raise outside the
 * range. Counts, levels, statuses and funds are clamped as they are read or written. Formation
 * bytes name members by number, and the battle helpers walk the placed members through Formation
 * and act on their unit objects. After the record is read, InitMembers or LoadMembers fills the
 * units; SaveMembers writes them to a save slot, and ReadEnemyTeam rebuilds the record from a team
 * file.
 */
#include "resources/clsProjectGorvPlayer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "model/RecordFiles.h"
#include "model/clsProjectUnitNames.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"
#include "platform/SystemBeep.h"

namespace gv {
namespace {

// Byte offsets in the record. Member entries start at 88 and take 251 bytes each, which leaves
// room for 16 before the 8 formation bytes at 4104. Four item lists of 100 entries of 33 bytes
// follow at 4112, 7412, 10712 and 14012. The war funds sit right after the key list, at 14012 +
// 3300 = 17312.
enum : std::size_t {
  kHeadWord = 0, kFixed = 5, kTeamName = 6, kTeamAbout = 23, kMembers = 88, kMemberBytes = 251,
  kFormation = 4104, kWeapons = 4112, kCloths = 7412, kUsables = 10712, kKeys = 14012, kEntryBytes = 33,
  kWarFunds = 17312
};
// Fields of a member entry.
enum : std::size_t {
  // Offsets inside one 251-byte member entry. Titles are 32 bytes wide, the last message 48, and
  // the three strategies are 33 bytes apart.
  kUnit = 0, kNotJoin = 33, kRole = 34, kPhoenix = 35, kLost = 36, kLastMessage = 37, kDanger = 86,
  kDefaultLevel = 87, kDead = 88, kPoison = 89, kSleep = 90, kStone = 91, kConfusion = 92,
  kStrategyDefault = 152, kStrategySelf = 185, kStrategyFriend = 218
};
constexpr std::size_t kTitleWidth = 32, kMessageWidth = 48;
// The caps applied on read and write: funds at 999,999, item counts and levels at 99, and the dead
// count and each status at 10.
constexpr std::int32_t kMaxFunds = 999999;
constexpr std::uint8_t kMaxCount = 99, kMaxDead = 10, kMaxStatus = 10, kMaxLevel = 99;
constexpr std::int16_t kClassSlots = 8;

const char* const kNameLists[] = {"namemale.gorv", "namefml.gorv", "nameetc.gorv"};

// How a file named by a record is shown in a message, also when its title is
// not a safe name.
std::string Shown(const std::string& folder, const std::string& title, const char* extension) {
  return FolderWithSeparator(folder) + AddFileExtension(title, extension);
}

// The existing file that a title names in the folder; nothing for an empty or
// unsafe title or a missing file.
std::optional<std::string> Existing(const std::string& folder, const std::string& title, const char* extension) {
  // An all-blank title means no file, and no path is tried.
  if (TrimFixedString(title).empty()) return std::nullopt;
  // SafeJoin gives nothing for a title that would leave the folder, and that also gives nothing
  // here.
  auto path = SafeJoin(folder, AddFileExtension(title, extension));
  if (path && FileExists(*path)) return path;
  return std::nullopt;
}

// A member's unit file in a save slot, named as the slot has always named it.
std::string SlotUnitFile(const std::string& saveFolder, std::int16_t member) {
  // Member 3 with save folder S gives S, a separator and "P1U3.unt".
  return FolderWithSeparator(saveFolder) + "P1U" + std::to_string(member) + ".unt";
}

// Shows the text and returns false, so a caller can write return Alert(...) in one step.
bool Alert(const std::string& text) {
  MsgBox(text);
  return false;
}

// A class the unit names but the folder lacks: the beep, a plain message,
// and the load goes on without it.
void ReportMissingClass(const std::string& classPath, std::int16_t member, const std::string& unitPath,
                        const std::string& fix) {
  SystemBeep();
  MsgBox(classPath + " 불러올 수 없습니다.\r\n유닛(No." + std::to_string(member) + ":" + unitPath + ")" + fix);
}

// Object `index` of a set numbered from 1; raises 9 outside it.
template <class Set>
auto& Numbered(Set& set, std::int16_t index) {
  // Index 1 is element 0. Anything outside 1 to the set's size raises 9 before the set is touched.
  CheckIndex(index, 1, static_cast<std::int64_t>(set.size()));
  return set[static_cast<std::size_t>(index - 1)];
}

// A level drawn as the levels are drawn: 0 to 100 when random, else 0.
std::int64_t LevelSpread(bool randomable) { return randomable ? RoundHalfEven(Rnd() * 100) : 0; }

}  // namespace

// Starts from a zero-filled record of FileSize bytes. Each member then gets default level 1 and a
// danger HP of 25, which a zero record would lack.
clsProjectGorvPlayer::clsProjectGorvPlayer() : rec_(FileSize) {
  for (std::int16_t m = 1; m <= Members; ++m) {
    SetMemberDefaultLevel(m, 1);
    SetMemberDangerHPPercent(m, 25);
  }
}

// --- Record.

std::size_t clsProjectGorvPlayer::MemberAt(std::int16_t index, std::size_t field) {
  CheckIndex(index, 1, Members);
  // For member 2, field kRole: 88 + 251 + 34 = 373.
  return kMembers + static_cast<std::size_t>(index - 1) * kMemberBytes + field;
}

void clsProjectGorvPlayer::SetHeadWord(const std::string& value) { rec_.SetText(kHeadWord, 4, value); }
bool clsProjectGorvPlayer::Fixed() const { return rec_.Byte(kFixed) == 1; }
void clsProjectGorvPlayer::SetFixed(bool value) { rec_.SetByte(kFixed, value ? 1 : 0); }
std::string clsProjectGorvPlayer::TeamName() const { return rec_.Text(kTeamName, 16); }
void clsProjectGorvPlayer::SetTeamName(const std::string& value) { rec_.SetText(kTeamName, 16, value); }
std::string clsProjectGorvPlayer::TeamAbout() const { return rec_.Text(kTeamAbout, 64); }
void clsProjectGorvPlayer::SetTeamAbout(const std::string& value) { rec_.SetText(kTeamAbout, 64, value); }
// Reads are capped at 999,999 as well, so a file holding more reports the cap. Values below zero
// are passed through.
std::int32_t clsProjectGorvPlayer::TeamWarFunds() const { return std::min(rec_.Int32(kWarFunds), kMaxFunds); }
// Only the top is capped; a negative value is stored as given.
void clsProjectGorvPlayer::SetTeamWarFunds(std::int32_t value) { rec_.SetInt32(kWarFunds, std::min(value, kMaxFunds)); }

std::string clsProjectGorvPlayer::MemberUnit(std::int16_t index) const {
  return rec_.Text(MemberAt(index, kUnit), kTitleWidth);
}
void clsProjectGorvPlayer::SetMemberUnit(std::int16_t index, const std::string& value) {
  rec_.SetText(MemberAt(index, kUnit), kTitleWidth, value);
}
std::uint8_t clsProjectGorvPlayer::MemberNotJoin(std::int16_t index) const { return rec_.Byte(MemberAt(index, kNotJoin)); }
void clsProjectGorvPlayer::SetMemberNotJoin(std::int16_t index, std::uint8_t value) {
  rec_.SetByte(MemberAt(index, kNotJoin), value);
}
std::int32_t clsProjectGorvPlayer::MemberRole(std::int16_t index) const { return rec_.Byte(MemberAt(index, kRole)); }
void clsProjectGorvPlayer::SetMemberRole(std::int16_t index, std::int32_t value) {
  const std::size_t at = MemberAt(index, kRole);
  rec_.SetByte(at, CheckedByte(value));
}
std::uint8_t clsProjectGorvPlayer::MemberPhoenix(std::int16_t index) const { return rec_.Byte(MemberAt(index, kPhoenix)); }
void clsProjectGorvPlayer::SetMemberPhoenix(std::int16_t index, std::uint8_t value) {
  rec_.SetByte(MemberAt(index, kPhoenix), value);
}
std::uint8_t clsProjectGorvPlayer::MemberLost(std::int16_t index) const { return rec_.Byte(MemberAt(index, kLost)); }
void clsProjectGorvPlayer::SetMemberLost(std::int16_t index, std::uint8_t value) {
  rec_.SetByte(MemberAt(index, kLost), value);
}
std::string clsProjectGorvPlayer::MemberLastMessage(std::int16_t index) const {
  return rec_.Text(MemberAt(index, kLastMessage), kMessageWidth);
}
void clsProjectGorvPlayer::SetMemberLastMessage(std::int16_t index, const std::string& value) {
  // The message is trimmed before it is stored.
  rec_.SetText(MemberAt(index, kLastMessage), kMessageWidth, TrimFixedString(value));
}
std::uint8_t clsProjectGorvPlayer::MemberDangerHPPercent(std::int16_t index) const {
  return rec_.Byte(MemberAt(index, kDanger));
}
void clsProjectGorvPlayer::SetMemberDangerHPPercent(std::int16_t index, std::uint8_t value) {
  rec_.SetByte(MemberAt(index, kDanger), value);
}
std::uint8_t clsProjectGorvPlayer::MemberDefaultLevel(std::int16_t index) const {
  const std::uint8_t stored = rec_.Byte(MemberAt(index, kDefaultLevel));
  // A stored 0 reads as level 1, and anything above 99 reads as 99.
  return stored == 0 ? 1 : std::min(stored, kMaxLevel);
}
void clsProjectGorvPlayer::SetMemberDefaultLevel(std::int16_t index, std::uint8_t value) {
  rec_.SetByte(MemberAt(index, kDefaultLevel), value);
}
std::uint8_t clsProjectGorvPlayer::MemberDead(std::int16_t index) const {
  // A stored byte above 10 reads as 10.
  return std::min(rec_.Byte(MemberAt(index, kDead)), kMaxDead);
}
void clsProjectGorvPlayer::SetMemberDead(std::int16_t index, std::uint8_t value) {
  const std::uint8_t stored = std::min(value, kMaxDead);
  rec_.SetByte(MemberAt(index, kDead), stored);
  // A nonzero dead count also sets the member unit's HP change to -1000. Setting 0 leaves the unit
  // as it is.
  if (stored != 0) ResUnit(index).SetUnitChangeHP(-1000);
}

std::int16_t clsProjectGorvPlayer::StatusAt(std::int16_t index, std::size_t field) const {
  // Every status byte reads as at most 10.
  return std::min(rec_.Byte(MemberAt(index, field)), kMaxStatus);
}
void clsProjectGorvPlayer::SetStatusAt(std::int16_t index, std::size_t field, std::int16_t value) {
  // Written values are clamped to 0 through 10: -3 stores 0, and 25 stores 10.
  rec_.SetByte(MemberAt(index, field), static_cast<std::uint8_t>(std::clamp<std::int16_t>(value, 0, kMaxStatus)));
}
std::int16_t clsProjectGorvPlayer::MemberStatusPoison(std::int16_t index) const { return StatusAt(index, kPoison); }
void clsProjectGorvPlayer::SetMemberStatusPoison(std::int16_t index, std::int16_t value) {
  SetStatusAt(index, kPoison, value);
}
std::int16_t clsProjectGorvPlayer::MemberStatusSleep(std::int16_t index) const { return StatusAt(index, kSleep); }
void clsProjectGorvPlayer::SetMemberStatusSleep(std::int16_t index, std::int16_t value) {
  SetStatusAt(index, kSleep, value);
}
std::int16_t clsProjectGorvPlayer::MemberStatusStone(std::int16_t index) const { return StatusAt(index, kStone); }
void clsProjectGorvPlayer::SetMemberStatusStone(std::int16_t index, std::int16_t value) {
  SetStatusAt(index, kStone, value);
}
std::int16_t clsProjectGorvPlayer::MemberStatusConfusion(std::int16_t index) const {
  return StatusAt(index, kConfusion);
}
void clsProjectGorvPlayer::SetMemberStatusConfusion(std::int16_t index, std::int16_t value) {
  SetStatusAt(index, kConfusion, value);
}

std::string clsProjectGorvPlayer::MemberStrategyDefault(std::int16_t index) const {
  return rec_.Text(MemberAt(index, kStrategyDefault), kTitleWidth);
}
void clsProjectGorvPlayer::SetMemberStrategyDefault(std::int16_t index, const std::string& value) {
  rec_.SetText(MemberAt(index, kStrategyDefault), kTitleWidth, value);
}
std::string clsProjectGorvPlayer::MemberStrategySelfDanger(std::int16_t index) const {
  return rec_.Text(MemberAt(index, kStrategySelf), kTitleWidth);
}
void clsProjectGorvPlayer::SetMemberStrategySelfDanger(std::int16_t index, const std::string& value) {
  rec_.SetText(MemberAt(index, kStrategySelf), kTitleWidth, value);
}
std::string clsProjectGorvPlayer::MemberStrategyFriendDanger(std::int16_t index) const {
  return rec_.Text(MemberAt(index, kStrategyFriend), kTitleWidth);
}
void clsProjectGorvPlayer::SetMemberStrategyFriendDanger(std::int16_t index, const std::string& value) {
  rec_.SetText(MemberAt(index, kStrategyFriend), kTitleWidth, value);
}

bool clsProjectGorvPlayer::MemberEnabled(std::int16_t index) const {
  // A member takes part only with a unit title, with no lost flag and with no not-join flag.
  // MemberEnabled2 skips the not-join test.
  return MemberEnabled2(index) && MemberNotJoin(index) == 0;
}
bool clsProjectGorvPlayer::MemberEnabled2(std::int16_t index) const {
  return !MemberUnit(index).empty() && MemberLost(index) == 0;
}

// --- Carried items.

std::size_t clsProjectGorvPlayer::ListAt(std::int32_t aType) {
  // A kind outside the four lists gives offset 0. Every caller below treats 0 as "no list" and
  // stops early, since no list starts at offset 0.
  switch (aType) {
    case ItemWeapon: return kWeapons;
    case ItemCloth: return kCloths;
    case ItemUsable: return kUsables;
    case ItemKey: return kKeys;
    default: return 0;
  }
}

std::size_t clsProjectGorvPlayer::EntryAt(std::size_t list, std::int16_t index) {
  CheckIndex(index, 1, ItemEntries);
  // Weapon entry 3 is at 4112 + 2 * 33 = 4178, and its count byte is at 4178 + 32 = 4210.
  return list + static_cast<std::size_t>(index - 1) * kEntryBytes;
}

std::string clsProjectGorvPlayer::ItemTitle(std::size_t list, std::int16_t index) const {
  return rec_.Text(EntryAt(list, index), kTitleWidth);
}
void clsProjectGorvPlayer::SetItemTitle(std::size_t list, std::int16_t index, const std::string& value) {
  rec_.SetText(EntryAt(list, index), kTitleWidth, TrimFixedString(value));
}
std::uint8_t clsProjectGorvPlayer::ItemCount(std::size_t list, std::int16_t index) const {
  // The count is the single byte after the entry's 32-byte title.
  return rec_.Byte(EntryAt(list, index) + kTitleWidth);
}
void clsProjectGorvPlayer::SetItemCount(std::size_t list, std::int16_t index, std::int32_t value) {
  const std::size_t at = EntryAt(list, index) + kTitleWidth;
  // A negative count raises; a count above 99 is stored as 99.
  if (value < 0) RaiseOverflow();
  rec_.SetByte(at, static_cast<std::uint8_t>(std::min<std::int32_t>(value, kMaxCount)));
}

std::string clsProjectGorvPlayer::TeamTakeWeaponFile(std::int16_t index) const { return ItemTitle(kWeapons, index); }
void clsProjectGorvPlayer::SetTeamTakeWeaponFile(std::int16_t index, const std::string& value) {
  SetItemTitle(kWeapons, index, value);
}
std::uint8_t clsProjectGorvPlayer::TeamTakeWeaponCount(std::int16_t index) const { return ItemCount(kWeapons, index); }
void clsProjectGorvPlayer::SetTeamTakeWeaponCount(std::int16_t index, std::int32_t value) {
  SetItemCount(kWeapons, index, value);
}
std::string clsProjectGorvPlayer::TeamTakeClothFile(std::int16_t index) const { return ItemTitle(kCloths, index); }
void clsProjectGorvPlayer::SetTeamTakeClothFile(std::int16_t index, const std::string& value) {
  SetItemTitle(kCloths, index, value);
}
std::uint8_t clsProjectGorvPlayer::TeamTakeClothCount(std::int16_t index) const { return ItemCount(kCloths, index); }
void clsProjectGorvPlayer::SetTeamTakeClothCount(std::int16_t index, std::int32_t value) {
  SetItemCount(kCloths, index, value);
}
std::string clsProjectGorvPlayer::TeamTakeUsableItemFile(std::int16_t index) const {
  return ItemTitle(kUsables, index);
}
void clsProjectGorvPlayer::SetTeamTakeUsableItemFile(std::int16_t index, const std::string& value) {
  SetItemTitle(kUsables, index, value);
}
std::uint8_t clsProjectGorvPlayer::TeamTakeUsableItemCount(std::int16_t index) const {
  return ItemCount(kUsables, index);
}
void clsProjectGorvPlayer::SetTeamTakeUsableItemCount(std::int16_t index, std::int32_t value) {
  SetItemCount(kUsables, index, value);
}
std::string clsProjectGorvPlayer::TeamTakeKeyItemFile(std::int16_t index) const { return ItemTitle(kKeys, index); }
void clsProjectGorvPlayer::SetTeamTakeKeyItemFile(std::int16_t index, const std::string& value) {
  SetItemTitle(kKeys, index, value);
}
std::uint8_t clsProjectGorvPlayer::TeamTakeKeyItemCount(std::int16_t index) const { return ItemCount(kKeys, index); }
void clsProjectGorvPlayer::SetTeamTakeKeyItemCount(std::int16_t index, std::int32_t value) {
  SetItemCount(kKeys, index, value);
}

void clsProjectGorvPlayer::CopyEntry(std::size_t list, std::int16_t from, std::int16_t to) {
  // Copies the whole 33-byte entry, title and count together.
  rec_.SetRawBytes(EntryAt(list, to), rec_.RawBytes(EntryAt(list, from), kEntryBytes));
}

void clsProjectGorvPlayer::SwapEntries(std::size_t list, std::int16_t a, std::int16_t b) {
  // Entry a is saved before it is overwritten by b, and then the saved bytes are written into b.
  const std::string first = rec_.RawBytes(EntryAt(list, a), kEntryBytes);
  CopyEntry(list, b, a);
  rec_.SetRawBytes(EntryAt(list, b), first);
}

void clsProjectGorvPlayer::BlankEntry(std::size_t list, std::int16_t index) {
  SetItemTitle(list, index, "");
  SetItemCount(list, index, 0);
}

bool clsProjectGorvPlayer::TakeItemUse(std::int32_t aType, std::int16_t index) const {
  const std::size_t list = ListAt(aType);
  // True only for a known kind whose entry has a title.
  return list != 0 && !ItemTitle(list, index).empty();
}

std::string clsProjectGorvPlayer::TakeItemFile(std::int32_t aType, std::int16_t index) const {
  const std::size_t list = ListAt(aType);
  return list == 0 ? std::string() : ItemTitle(list, index);
}

std::uint8_t clsProjectGorvPlayer::TakeItemCount(std::int32_t aType, std::int16_t index) const {
  const std::size_t list = ListAt(aType);
  // An unknown kind reads as 0 pieces.
  return list == 0 ? 0 : ItemCount(list, index);
}

void clsProjectGorvPlayer::SetTakeItemCount(std::int32_t aType, std::int16_t index, std::int32_t value) {
  // An unknown kind writes nothing.
  if (const std::size_t list = ListAt(aType)) SetItemCount(list, index, value);
}

std::int16_t clsProjectGorvPlayer::TakeItemIndex(std::int32_t aType, const std::string& aFileName) const {
  const std::size_t list = ListAt(aType);
  if (list == 0) return -1;
  // A linear search where the first match wins. It returns -1 both for an unknown kind and for a
  // title that is not listed.
  for (std::int16_t i = 1; i <= ItemEntries; ++i)
    if (ItemTitle(list, i) == aFileName) return i;
  return -1;
}

bool clsProjectGorvPlayer::TakeItemAdd(std::int32_t aType, const std::string& aFile, std::int16_t aPosition) {
  if (ListAt(aType) == 0) return false;
  // A title already in the list, compared after trimming, is refused. Insertion stores the title
  // trimmed through SetItemTitle.
  if (TakeItemIndex(aType, TrimFixedString(aFile)) != -1) return false;
  return TakeItemInsert(aType, aPosition, aFile);
}

bool clsProjectGorvPlayer::TakeItemInsert(std::int32_t aType, std::int16_t index, const std::string& aValue) {
  const std::size_t list = ListAt(aType);
  if (list == 0) return false;
  CheckIndex(index, 1, ItemEntries);
  // Moving down would push the last entry's item out of the list.
  if (!ItemTitle(list, ItemEntries).empty()) return false;
  // Shifts entries index to 99 down one place, working from the bottom up, so that no entry is
  // overwritten before it has been copied.
  for (std::int16_t i = ItemEntries - 1; i >= index; --i) CopyEntry(list, i, static_cast<std::int16_t>(i + 1));
  SetItemTitle(list, index, aValue);
  // A new entry always starts with 0 pieces.
  SetItemCount(list, index, 0);
  return true;
}

bool clsProjectGorvPlayer::TakeItemRemove(std::int32_t aType, std::int16_t index) {
  const std::size_t list = ListAt(aType);
  // An unknown kind returns true and changes nothing.
  if (list == 0) return true;
  CheckIndex(index, 1, ItemEntries);
  // Moves every later entry up one place, then blanks the last entry, which now duplicates entry
  // 99.
  for (std::int16_t i = index; i < ItemEntries; ++i) CopyEntry(list, static_cast<std::int16_t>(i + 1), i);
  BlankEntry(list, ItemEntries);
  return true;
}

bool clsProjectGorvPlayer::TakeItemUp(std::int32_t aType, std::int16_t index) {
  const std::size_t list = ListAt(aType);
  // Entry 1 cannot move up. An index above the list's end raises in EntryAt.
  if (list == 0 || index <= 1) return false;
  SwapEntries(list, static_cast<std::int16_t>(index - 1), index);
  return true;
}

bool clsProjectGorvPlayer::TakeItemDown(std::int32_t aType, std::int16_t index) {
  const std::size_t list = ListAt(aType);
  if (list == 0 || index >= ItemEntries) return false;
  CheckIndex(index, 1, ItemEntries);
  const auto next = static_cast<std::int16_t>(index + 1);
  // An entry is never swapped into a blank one, so the items stay packed from the top.
  if (ItemTitle(list, next).empty()) return false;
  SwapEntries(list, index, next);
  return true;
}

bool clsProjectGorvPlayer::TakeItemClear(std::int32_t aType) {
  const std::size_t list = ListAt(aType);
  // Every entry of the list gets a blank title and a count of 0.
  if (list != 0)
    for (std::int16_t i = 1; i <= ItemEntries; ++i) BlankEntry(list, i);
  return true;
}

// --- Companion objects.

clsResUnit& clsProjectGorvPlayer::ResUnit(std::int16_t index) { return Numbered(units_, index); }
const clsResUnit& clsProjectGorvPlayer::ResUnit(std::int16_t index) const { return Numbered(units_, index); }
// The setters move the given object into its place after the same range check the getters make.
void clsProjectGorvPlayer::SetResUnit(std::int16_t index, clsResUnit unit) { ResUnit(index) = std::move(unit); }
clsResWeapon& clsProjectGorvPlayer::ResWeapon(std::int16_t index) { return Numbered(weapons_, index); }
void clsProjectGorvPlayer::SetResWeapon(std::int16_t index, clsResWeapon weapon) {
  ResWeapon(index) = std::move(weapon);
}
clsResCloth& clsProjectGorvPlayer::ResCloth(std::int16_t index) { return Numbered(cloths_, index); }
void clsProjectGorvPlayer::SetResCloth(std::int16_t index, clsResCloth cloth) { ResCloth(index) = std::move(cloth); }
clsResUsableItem& clsProjectGorvPlayer::ResUsableItem(std::int16_t index) { return Numbered(items_, index); }
void clsProjectGorvPlayer::SetResUsableItem(std::int16_t index, clsResUsableItem item) {
  ResUsableItem(index) = std::move(item);
}

// --- Formation.

std::size_t clsProjectGorvPlayer::SlotAt(std::int16_t slot) {
  // The slot is checked against FormationSlots before the offset is formed.
  CheckIndex(slot, 1, FormationSlots);
  return kFormation + static_cast<std::size_t>(slot - 1);
}

std::uint8_t clsProjectGorvPlayer::TeamFormation(std::int16_t slot) const {
  // A damaged file must not send the battle to a member that does not exist.
  const std::uint8_t stored = rec_.Byte(SlotAt(slot));
  // Stored values from 0 to Members pass through; any larger byte reads as an empty slot.
  return stored <= Members ? stored : 0;
}

void clsProjectGorvPlayer::SetTeamFormation(std::int16_t slot, std::int16_t aMember) {
  const std::size_t at = SlotAt(slot);
  CheckIndex(aMember, 1, Members);
  const std::uint8_t held = TeamFormation(slot);
  // Choosing the member already in the slot removes it, but only when its role is RoleNormal.
  // Otherwise the call does nothing.
  if (held == aMember) {
    if (MemberRole(aMember) == RoleNormal) {
      rec_.SetByte(at, 0);
      ResUnit(aMember).Joined = false;
    }
    return;
  }
  // A slot held by another member is left alone, and the chosen member is not placed.
  if (held != 0) return;
  rec_.SetByte(at, static_cast<std::uint8_t>(aMember));
  ResUnit(aMember).Joined = true;
  for (std::int16_t s = 1; s <= FormationSlots; ++s)
    if (s != slot && TeamFormation(s) == aMember) rec_.SetByte(SlotAt(s), 0);
}

std::int16_t clsProjectGorvPlayer::TeamFormationCount() const {
  std::int16_t count = 0;
  for (std::int16_t s = 1; s <= FormationSlots; ++s)
    if (TeamFormation(s) != 0) ++count;
  return count;
}

void clsProjectGorvPlayer::ClearFormation() {
  // Only the slot bytes are zeroed; the units' Joined flags are not touched.
  for (std::int16_t s = 1; s <= FormationSlots; ++s) rec_.SetByte(SlotAt(s), 0);
}

bool clsProjectGorvPlayer::TeamFormationInit() {
  ClearFormation();
  std::int16_t slot = 1;
  for (std::int16_t m = 1; m <= Members; ++m) {
    // Only enabled members whose role is not RoleNormal are placed, in member order.
    if (!MemberEnabled(m) || MemberRole(m) == RoleNormal) continue;
    rec_.SetByte(SlotAt(slot), static_cast<std::uint8_t>(m));
    // Returns false as soon as the last slot is written, whether or not more members were waiting.
    // The slot is written before this test.
    if (slot == FormationSlots) return false;
    ++slot;
  }
  return true;
}

// --- Time, charge and levels.

std::vector<clsProjectGorvPlayer::Placed> clsProjectGorvPlayer::Formation(int slots) const {
  std::vector<Placed> placed;
  // Gives a (slot, member) pair for each non-empty slot among the first `slots` slots.
  for (std::int16_t s = 1; s <= slots; ++s)
    if (const std::int16_t m = TeamFormation(s)) placed.push_back({s, m});
  return placed;
}

std::vector<std::int16_t> clsProjectGorvPlayer::EnabledLevels() const {
  std::vector<std::int16_t> levels;
  for (std::int16_t m = 1; m <= Members; ++m)
    if (MemberEnabled(m)) levels.push_back(ResUnit(m).UnitLevel());
  return levels;
}

void clsProjectGorvPlayer::AddTime() {
  for (const Placed& p : Formation(BattleSlots))
    if (MemberEnabled(p.member) && MemberLost(p.member) == 0) ResUnit(p.member).UnitNowCTPlus();
  ++TimeCount;
}

// Takes a pointer to one of the unit's bool flags. It returns the first battle slot whose unit has
// that flag raised, or 0 when none has.
std::int16_t clsProjectGorvPlayer::FirstRaised(bool clsResUnit::*flag) const {
  for (const Placed& p : Formation(BattleSlots))
    if (ResUnit(p.member).*flag) return p.slot;
  return 0;
}

bool clsProjectGorvPlayer::CheckFullChargeUnit() const { return FirstRaised(&clsResUnit::FullCharge) != 0; }

std::int16_t clsProjectGorvPlayer::GetFullChargeUnitNumber() {
  const std::int16_t s = FirstRaised(&clsResUnit::FullCharge);
  // The flag is lowered on the unit found, so the next call finds the next unit.
  if (s != 0) ResUnit(TeamFormation(s)).FullCharge = false;
  return s;
}

bool clsProjectGorvPlayer::CheckFullDelayUnit() const { return FirstRaised(&clsResUnit::FullDelay) != 0; }

std::int16_t clsProjectGorvPlayer::GetFullDelayUnitNumber() {
  const std::int16_t s = FirstRaised(&clsResUnit::FullDelay);
  if (s != 0) {
    clsResUnit& unit = ResUnit(TeamFormation(s));
    unit.FullDelay = false;
    // The delay flag is lowered and the unit's delay needs are set to 0.
    unit.SetUnitNowDelayNeeds(0);
  }
  return s;
}

std::int16_t clsProjectGorvPlayer::TeamActiveMembers() const {
  std::int16_t count = 0;
  for (const Placed& p : Formation(BattleSlots))
    if (MemberStatusStone(p.member) == 0 && MemberDead(p.member) == 0 && MemberLost(p.member) == 0) ++count;
  return count;
}

void clsProjectGorvPlayer::TeamFormationMembersAddExp(std::int32_t aExp) {
  for (const Placed& p : Formation(BattleSlots))
    if (MemberDead(p.member) == 0) ResUnit(p.member).AddExp(aExp);
}

std::int16_t clsProjectGorvPlayer::GetTeamLevelAverage() const {
  std::int32_t sum = 0;
  const auto placed = Formation(FormationSlots);
  for (const Placed& p : placed) sum += ResUnit(p.member).UnitLevel();
  // The integer average of the placed members' levels: 5, 6 and 8 give 19 / 3 = 6. No placed
  // members, or a sum below 1, gives 0.
  return placed.empty() || sum < 1 ? 0 : static_cast<std::int16_t>(sum / static_cast<std::int32_t>(placed.size()));
}

std::int16_t clsProjectGorvPlayer::GetTeamLevelHighest() const {
  // The search starts at 1, so an empty formation reports level 1.
  std::int16_t highest = 1;
  for (const Placed& p : Formation(FormationSlots))
    highest = std::max<std::int16_t>(highest, ResUnit(p.member).UnitLevel());
  return highest;
}

bool clsProjectGorvPlayer::SetUnitLevel(std::int16_t aUnitIndex, std::int16_t aULevel, bool aRandomable) {
  clsResUnit& unit = ResUnit(aUnitIndex);
  const std::int64_t r1 = LevelSpread(aRandomable);
  // Level 10 without randomness gives unit experience (10 - 1) * 100 = 900 and class experience
  // (10 + 1) / 2 * 100 = 500. With randomness, each gets its own draw of 0 to 100 added.
  unit.SetUnitExp(CheckedInt16((std::int64_t{aULevel} - 1) * 100 + r1));
  const std::int64_t r2 = LevelSpread(aRandomable);
  unit.ResJob(unit.UnitSelectedJOB()).SetJobExp(CheckedInt16((std::int64_t{aULevel} + 1) / 2 * 100 + r2));
  return true;
}

bool clsProjectGorvPlayer::SetPartyLevel(std::int16_t aULevel, bool aRandomable, bool aInit) {
  for (std::int16_t m = 1; m <= Members; ++m) {
    // During initialisation, MemberEnabled2 is used, so members marked not-join are levelled too.
    if (!(aInit ? MemberEnabled2(m) : MemberEnabled(m))) continue;
    // A level of -1 means each member's own default level.
    SetUnitLevel(m, aULevel == -1 ? MemberDefaultLevel(m) : aULevel, aRandomable);
  }
  return true;
}

bool clsProjectGorvPlayer::SetTeamLevel(std::int16_t aULevel, bool aRandomable) {
  for (const Placed& p : Formation(FormationSlots))
    SetUnitLevel(p.member, aULevel == -1 ? MemberDefaultLevel(p.member) : aULevel, aRandomable);
  return true;
}

std::int16_t clsProjectGorvPlayer::GetPartyLevelTotal() const {
  std::int16_t total = 0;
  // Adds up the levels of the enabled members.
  for (std::int16_t level : EnabledLevels()) total = static_cast<std::int16_t>(total + level);
  return total;
}

std::int16_t clsProjectGorvPlayer::GetPartyLevelAverage() const {
  // The divisor is at least 1, so a party with no enabled members averages 0.
  return static_cast<std::int16_t>(GetPartyLevelTotal() / std::max<std::int16_t>(GetPartyEnabledMembers(), 1));
}

std::int16_t clsProjectGorvPlayer::GetPartyLevelMin() const {
  const auto levels = EnabledLevels();
  // No enabled members gives 100, and a lowest level above 100 also reads as 100.
  return std::min<std::int16_t>(100, levels.empty() ? 100 : *std::min_element(levels.begin(), levels.end()));
}

std::int16_t clsProjectGorvPlayer::GetPartyLevelMax() const {
  const auto levels = EnabledLevels();
  // No enabled members gives -1.
  return levels.empty() ? -1 : *std::max_element(levels.begin(), levels.end());
}

std::int16_t clsProjectGorvPlayer::GetPartyEnabledMembers() const {
  return static_cast<std::int16_t>(EnabledLevels().size());
}

std::int16_t clsProjectGorvPlayer::GetPartyLeaderIndex() const {
  // The leader is the first enabled member in member order.
  for (std::int16_t m = 1; m <= Members; ++m)
    if (MemberEnabled(m)) return m;
  return -1;
}

std::int16_t clsProjectGorvPlayer::GetPartyLeaderLevel() const {
  const std::int16_t leader = GetPartyLeaderIndex();
  return leader == -1 ? -1 : ResUnit(leader).UnitLevel();
}

// --- Member units, save slots and the enemy party.

bool clsProjectGorvPlayer::InitMembers(const std::string& aFolder, const std::string&, std::int16_t) {
  // For each member whose unit file exists, reads the unit and then each of its eight class files
  // from the same folder. A class title that names no file gives a beep and a message, and a blank
  // title is skipped. The call always returns true.
  for (std::int16_t m = 1; m <= Members; ++m) {
    const auto unitPath = Existing(aFolder, MemberUnit(m), "unt");
    if (!unitPath) continue;
    clsResUnit& unit = ResUnit(m);
    // The unit's reader has told what went wrong; its classes are not known.
    if (!unit.InputFile(*unitPath)) continue;
    for (std::int16_t n = 1; n <= kClassSlots; ++n) {
      const std::string title = unit.JobCarryJOB(n);
      if (const auto classPath = Existing(aFolder, title, "job"))
        unit.ResJob(n).InputFile(*classPath);
      else if (!title.empty())
        ReportMissingClass(Shown(aFolder, title, "job"), m, *unitPath, "의 설정을 수정해야 합니다.");
    }
  }
  return true;
}

void clsProjectGorvPlayer::LoadMembers(const std::string& aScenarioFolder, const std::string& aSaveFolder) {
  for (std::int16_t m = 1; m <= Members; ++m) {
    const std::string title = MemberUnit(m);
    const std::string saved = SlotUnitFile(aSaveFolder, m);
    // A member with no unit title, or with no unit saved in the slot, keeps the unit object it
    // had.
    if (title.empty() || !FileExists(saved)) continue;
    clsResUnit& unit = ResUnit(m);
    if (!unit.InputFile(saved)) continue;
    // The picture is the scenario's, never one in the slot.
    const auto inScenario = SafeJoin(aScenarioFolder, AddFileExtension(title, "unt"));
    // When the scenario path cannot be joined safely, the unit's temp path is left empty.
    unit.SetTempFilePath(inScenario ? *inScenario + ".r1" : "");
    for (std::int16_t n = 1; n <= kClassSlots; ++n) {
      const auto classPath = Existing(aScenarioFolder, unit.JobCarryJOB(n), "job");
      if (!classPath) continue;
      // The experience is taken even when the class file cannot be read (its
      // reader has said so): the next save copies it back into the unit file.
      unit.ResJob(n).InputFile(*classPath);
      unit.ResJob(n).SetJobExp(unit.JobSaveExp(n));
    }
  }
}

bool clsProjectGorvPlayer::SaveMembers(const std::string& aScenarioFolder, const std::string& aSaveFolder) {
  bool written = true;
  for (std::int16_t m = 1; m <= Members; ++m) {
    const std::string target = SlotUnitFile(aSaveFolder, m);
    // A scenario that lost the member's unit file leaves the unit saved in
    // the slot as it is: it is all that is left of the member.
    if (!Existing(aScenarioFolder, MemberUnit(m), "unt")) continue;
    clsResUnit& unit = ResUnit(m);
    for (std::int16_t n = 1; n <= kClassSlots; ++n)
      if (Existing(aScenarioFolder, unit.JobCarryJOB(n), "job")) unit.SetJobSaveExp(n, unit.ResJob(n).JobExp());
    // Every member is written even after a failed write; the result is false if any write failed.
    if (!unit.OutputFile(target)) written = false;
  }
  return written;
}

bool clsProjectGorvPlayer::InitMembersAfter(bool aUnLost) {
  for (std::int16_t m = 1; m <= Members; ++m) {
    // A lost member that is not a phoenix, and not pardoned by aUnLost, is marked not-join. This
    // must happen before the lost flag is cleared on the next line, because the test reads that
    // flag.
    if (MemberLost(m) != 0 && !aUnLost && MemberPhoenix(m) == 0) SetMemberNotJoin(m, 1);
    SetMemberLost(m, 0);
    // Clearing the dead count does not touch the unit's HP.
    SetMemberDead(m, 0);
    SetMemberStatusPoison(m, 0);
    SetMemberStatusSleep(m, 0);
    SetMemberStatusStone(m, 0);
    SetMemberStatusConfusion(m, 0);
    // Only members enabled after the clearing get UnitInitChange.
    if (MemberEnabled(m)) ResUnit(m).UnitInitChange();
  }
  return true;
}

void clsProjectGorvPlayer::TeamRefreshEquipment(std::int16_t aPlayerNumber, const std::string& aFolder,
                                                const std::string& aTempFolder) {
  for (std::int16_t m = 1; m <= Members; ++m)
    if (MemberEnabled(m)) ResUnit(m).RefreshEquipment(aPlayerNumber, m, aFolder, aTempFolder);
}

bool clsProjectGorvPlayer::ReadEnemyTeam(const std::string& aTeamFilePath, const std::string& aScenarioFolder,
                                         const std::string& aTempFolder, bool a1, bool a2, bool a3, bool a4,
                                         bool a5, bool a6, bool, bool) {
  // Which battle slots may take a team member, one flag for each slot.
  const bool placeable[BattleSlots] = {a1, a2, a3, a4, a5, a6};
  const std::string alert = "cPlayer/ReadTeam:ALART= ";
  // The team is reset first, so a failed read leaves an empty team.
  team_ = clsResTeam();
  if (!FileExists(aTeamFilePath)) return Alert(alert + aTeamFilePath + " 없습니다.");
  if (!team_.InputFile(aTeamFilePath)) return Alert(alert + aTeamFilePath + " 입력할 수 없습니다.");
  // A team whose first member has no unit is refused.
  if (team_.MemberUnit(1).empty())
    return Alert("cPlayer/ReadEnemyTeam:ALART= " + aTeamFilePath + " 의No.1유닛이 미설정입니다.");

  bool any = false;
  for (std::int16_t c = 1; c <= BattleSlots; ++c) {
    // A slot with no unit, with a not-joining team member, or not allowed by its flag is emptied
    // by blanking its unit title. This makes that member disabled.
    if (team_.MemberUnit(c).empty() || team_.MemberNotJoin(c) != 0 || !placeable[c - 1]) {
      SetMemberUnit(c, "");
      continue;
    }
    SetMemberUnit(c, team_.MemberUnit(c));
    SetMemberLastMessage(c, team_.MemberLastMessage(c));
    SetMemberLost(c, 0);
    SetMemberPhoenix(c, 0);
    SetMemberRole(c, RoleEnemy);
    SetMemberDangerHPPercent(c, team_.MemberDangerHPPercent(c));
    SetMemberStrategyDefault(c, team_.MemberStrategyDefault(c));
    SetMemberStrategyFriendDanger(c, team_.MemberStrategyFriendDanger(c));
    SetMemberStrategySelfDanger(c, team_.MemberStrategySelfDanger(c));
    any = true;
  }
  // Returns false when no slot received a member; the join roll and the unit loading are then
  // skipped.
  if (!any) return false;

  // The leader always joins; the others by their chance.
  for (std::int16_t c = 2; c <= BattleSlots; ++c)
    if (Rnd() * 100 > team_.MemberJoinPercent(c)) SetMemberNotJoin(c, 1);

  // Units are loaded only for members still enabled after the join roll. A missing or unreadable
  // unit stops the read with an alert and returns false.
  for (std::int16_t c = 1; c <= BattleSlots; ++c) {
    if (!MemberEnabled(c)) continue;
    const std::string title = MemberUnit(c);
    const auto unitPath = Existing(aScenarioFolder, title, "unt");
    if (!unitPath) return Alert(alert + Shown(aScenarioFolder, title, "unt") + " 없습니다");
    clsResUnit& unit = ResUnit(c);
    if (!unit.InputFile(*unitPath)) return Alert(alert + *unitPath + " 불러오는데 실패했습니다.");
    // Only class 1 is loaded for an enemy member.
    const std::string classTitle = unit.JobCarryJOB(1);
    if (const auto classPath = Existing(aScenarioFolder, classTitle, "job"))
      unit.ResJob(1).InputFile(*classPath);
    else if (!classTitle.empty())
      ReportMissingClass(Shown(aScenarioFolder, classTitle, "job"), c, *unitPath,
                         "의 직업No.1을 바르게 설정할 필요가 있습니다.");
    // Equipment is refreshed as player 2.
    unit.RefreshEquipment(2, c, aScenarioFolder, aTempFolder);
  }

  // Names are given after the units are loaded, because the choice of list reads each unit's sex.
  GiveRandomNames(aScenarioFolder);

  // A formation stored in the second team's file must not keep other members on the field.
  ClearFormation();
  std::int16_t slot = 1;
  for (std::int16_t c = 1; c <= BattleSlots; ++c)
    if (MemberEnabled(c)) SetTeamFormation(slot++, c);
  return slot > 1;
}

void clsProjectGorvPlayer::GiveRandomNames(const std::string& aScenarioFolder) {
  // A list is read when a member first needs it; one that cannot be read has
  // been reported and leaves its members their own names.
  enum class List { Unread, Read, Failed };
  // One state for each name list, indexed by the unit's sex value 0, 1 or 2.
  List state[3] = {List::Unread, List::Unread, List::Unread};
  clsProjectUnitNames lists[3];
  for (std::int16_t c = 1; c <= BattleSlots; ++c) {
    // Only enabled members that the team flags with a random-name value of 1 are renamed.
    if (team_.MemberRandomName(c) != 1 || !MemberEnabled(c)) continue;
    clsResUnit& unit = ResUnit(c);
    const std::uint8_t sex = unit.UnitSex();
    // A sex value above 2 keeps the unit's own name.
    if (sex > 2) continue;
    // Each list is read at most once per call.
    if (state[sex] == List::Unread)
      state[sex] = lists[sex].InputFile(FolderWithSeparator(aScenarioFolder) + kNameLists[sex]) ? List::Read
                                                                                                : List::Failed;
    if (state[sex] == List::Read) unit.SetUnitName(lists[sex].NameDataRandom());
  }
}

// --- Files.

bool clsProjectGorvPlayer::InputFile(const std::string& aPath) {
  // A missing file leaves no error to describe.
  if (!FileExists(aPath)) return Alert(CannotOpenMessage(aPath, ""));
  // The record is filled by ReadRecordFile, and its result is returned as it is.
  return ReadRecordFile(rec_, aPath);
}

// Writes the record bytes as they stand.
bool clsProjectGorvPlayer::OutputFile(const std::string& aPath) const { return WriteRecordFile(rec_, aPath); }

}  // namespace gv
