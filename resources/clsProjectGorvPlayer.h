#pragma once
// A party: its name, 16 member entries, an eight-slot formation, four carried
// item lists and the war funds, kept as the record of gorvpl1.gorv,
// gorvpl2.gorv or a save slot's p1.dat. In memory it also carries the
// members' unit objects, one object per carried item entry, the enemy team it
// was built from and the battle's time count.
//
// Each value is a getter named as the member and a setter named Set + the
// member. Members are numbered 1 to 16, formation slots 1 to 8, item entries
// 1 to 100; another number raises 9.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/RecordBlock.h"
#include "resources/PartyItemLists.h"
#include "resources/clsResCloth.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"

namespace gv {

class clsProjectGorvPlayer : public PartyItemLists {
 public:
  static constexpr std::size_t FileSize = 17316;
  static constexpr int Members = 16, FormationSlots = 8, ItemEntries = 100;
  // The formation slots that stand on a battle field.
  static constexpr int BattleSlots = 6;
  // Member roles: any role but Normal fixes the member in the formation.
  static constexpr std::int32_t RoleNormal = 0, RoleAbsolute = 1, RoleGuest = 2, RoleEnemy = 10;
  // Item list kinds (aType).
  static constexpr std::int32_t ItemWeapon = 1, ItemCloth = 2, ItemUsable = 3, ItemKey = 4;

  // Every member starts with default level 1 and danger threshold 25.
  clsProjectGorvPlayer();

  // Whole time steps of the current battle; the battle screen resets it.
  std::int64_t TimeCount = 0;

  // --- Record.
  void SetHeadWord(const std::string& value);
  bool Fixed() const;
  void SetFixed(bool value);
  std::string TeamName() const;
  void SetTeamName(const std::string& value);
  std::string TeamAbout() const;
  void SetTeamAbout(const std::string& value);
  // Stored up to 999,999 (larger values are held there); negative values stay.
  std::int32_t TeamWarFunds() const;
  void SetTeamWarFunds(std::int32_t value);

  std::string MemberUnit(std::int16_t index) const;
  void SetMemberUnit(std::int16_t index, const std::string& value);
  // Non-zero: the member does not take part.
  std::uint8_t MemberNotJoin(std::int16_t index) const;
  void SetMemberNotJoin(std::int16_t index, std::uint8_t value);
  // 0 to 255; another value raises 6 and keeps the field.
  std::int32_t MemberRole(std::int16_t index) const;
  void SetMemberRole(std::int16_t index, std::int32_t value);
  // Non-zero: a member lost in battle comes back.
  std::uint8_t MemberPhoenix(std::int16_t index) const;
  void SetMemberPhoenix(std::int16_t index, std::uint8_t value);
  std::uint8_t MemberLost(std::int16_t index) const;
  void SetMemberLost(std::int16_t index, std::uint8_t value);
  // Stored cut at a NUL and without surrounding blanks.
  std::string MemberLastMessage(std::int16_t index) const;
  void SetMemberLastMessage(std::int16_t index, const std::string& value);
  std::uint8_t MemberDangerHPPercent(std::int16_t index) const;
  void SetMemberDangerHPPercent(std::int16_t index, std::uint8_t value);
  // Stored as given; reads 1 to 99.
  std::uint8_t MemberDefaultLevel(std::int16_t index) const;
  void SetMemberDefaultLevel(std::int16_t index, std::uint8_t value);
  // 0 alive, 1 to 10 dead. Storing a death takes the member's unit to no HP.
  std::uint8_t MemberDead(std::int16_t index) const;
  void SetMemberDead(std::int16_t index, std::uint8_t value);
  // Status counts 0 to 10; a value set outside is held to that range.
  std::int16_t MemberStatusPoison(std::int16_t index) const;
  void SetMemberStatusPoison(std::int16_t index, std::int16_t value);
  std::int16_t MemberStatusSleep(std::int16_t index) const;
  void SetMemberStatusSleep(std::int16_t index, std::int16_t value);
  std::int16_t MemberStatusStone(std::int16_t index) const;
  void SetMemberStatusStone(std::int16_t index, std::int16_t value);
  std::int16_t MemberStatusConfusion(std::int16_t index) const;
  void SetMemberStatusConfusion(std::int16_t index, std::int16_t value);
  std::string MemberStrategyDefault(std::int16_t index) const;
  void SetMemberStrategyDefault(std::int16_t index, const std::string& value);
  std::string MemberStrategySelfDanger(std::int16_t index) const;
  void SetMemberStrategySelfDanger(std::int16_t index, const std::string& value);
  std::string MemberStrategyFriendDanger(std::int16_t index) const;
  void SetMemberStrategyFriendDanger(std::int16_t index, const std::string& value);
  // Has a unit, is not lost and takes part.
  bool MemberEnabled(std::int16_t index) const;
  // Has a unit and is not lost, whether it takes part or not.
  bool MemberEnabled2(std::int16_t index) const;

  // Carried items: titles stored cut at a NUL and trimmed; counts above 99
  // are stored as 99, below 0 raise 6.
  std::string TeamTakeWeaponFile(std::int16_t index) const;
  void SetTeamTakeWeaponFile(std::int16_t index, const std::string& value);
  std::uint8_t TeamTakeWeaponCount(std::int16_t index) const;
  void SetTeamTakeWeaponCount(std::int16_t index, std::int32_t value);
  std::string TeamTakeClothFile(std::int16_t index) const;
  void SetTeamTakeClothFile(std::int16_t index, const std::string& value);
  std::uint8_t TeamTakeClothCount(std::int16_t index) const;
  void SetTeamTakeClothCount(std::int16_t index, std::int32_t value);
  std::string TeamTakeUsableItemFile(std::int16_t index) const;
  void SetTeamTakeUsableItemFile(std::int16_t index, const std::string& value);
  std::uint8_t TeamTakeUsableItemCount(std::int16_t index) const;
  void SetTeamTakeUsableItemCount(std::int16_t index, std::int32_t value);
  std::string TeamTakeKeyItemFile(std::int16_t index) const;
  void SetTeamTakeKeyItemFile(std::int16_t index, const std::string& value);
  std::uint8_t TeamTakeKeyItemCount(std::int16_t index) const override;
  void SetTeamTakeKeyItemCount(std::int16_t index, std::int32_t value);

  // --- Companion objects, one per member, per carried entry, and the enemy team.
  clsResUnit& ResUnit(std::int16_t index);
  const clsResUnit& ResUnit(std::int16_t index) const;
  void SetResUnit(std::int16_t index, clsResUnit unit);
  clsResWeapon& ResWeapon(std::int16_t index);
  void SetResWeapon(std::int16_t index, clsResWeapon weapon);
  clsResCloth& ResCloth(std::int16_t index);
  void SetResCloth(std::int16_t index, clsResCloth cloth);
  clsResUsableItem& ResUsableItem(std::int16_t index);
  void SetResUsableItem(std::int16_t index, clsResUsableItem item);
  clsResTeam& ResTeam() { return team_; }
  void SetResTeam(clsResTeam team) { team_ = std::move(team); }

  // --- Formation.
  // The member in the slot, 0 for none (a stored number above 16 reads as none).
  std::uint8_t TeamFormation(std::int16_t slot) const;
  // Toggles: an empty slot takes the member, which leaves any other slot and
  // joins; the member's own slot is emptied (the member leaves) unless its
  // role fixes it; a slot held by another member stays. Member 1 to 16.
  void SetTeamFormation(std::int16_t slot, std::int16_t aMember);
  std::int16_t TeamFormationCount() const;
  // Fills the slots, in member order, with the enabled members whose role
  // fixes them; false when slot 8 was filled (the rest are left out). Joined
  // flags are left to the caller.
  bool TeamFormationInit();

  // --- Carried item lists, by kind (ItemWeapon to ItemKey). A kind outside
  // them changes nothing.
  bool TakeItemUse(std::int32_t aType, std::int16_t index) const;
  // The entry's title and count; "" and 0 for a kind outside them.
  std::string TakeItemFile(std::int32_t aType, std::int16_t index) const;
  std::uint8_t TakeItemCount(std::int32_t aType, std::int16_t index) const;
  void SetTakeItemCount(std::int32_t aType, std::int16_t index, std::int32_t value);
  // The first entry whose title is `aFileName` exactly ("" finds the first
  // free one); -1 when none is.
  std::int16_t TakeItemIndex(std::int32_t aType, const std::string& aFileName) const override;
  // Inserts the title at `aPosition` with count 0 unless the list holds it;
  // true when inserted.
  bool TakeItemAdd(std::int32_t aType, const std::string& aFile, std::int16_t aPosition);
  // Opens a place at `index` for the title; a full list refuses (false), so
  // entry 100 is never lost.
  bool TakeItemInsert(std::int32_t aType, std::int16_t index, const std::string& aValue);
  // Removes the entry and closes the gap; entry 100 becomes free.
  bool TakeItemRemove(std::int32_t aType, std::int16_t index);
  // Swap with the entry before; false at entry 1 (raises 9 only above 100).
  bool TakeItemUp(std::int32_t aType, std::int16_t index);
  // Swap with the entry after, never into the free tail; false at entry 100
  // (raises 9 only below 1).
  bool TakeItemDown(std::int32_t aType, std::int16_t index);
  bool TakeItemClear(std::int32_t aType);

  // --- Time, charge and levels (battle slots 1 to 6; levels of slots 1 to 8
  // or of the whole party). A slot number 1 to 6 is returned, 0 for none.
  void AddTime();
  bool CheckFullChargeUnit() const;
  std::int16_t GetFullChargeUnitNumber();
  bool CheckFullDelayUnit() const;
  std::int16_t GetFullDelayUnitNumber();
  // Battle slots with a member neither stone, dead nor lost.
  std::int16_t TeamActiveMembers() const;
  // Experience for every living member of a battle slot.
  void TeamFormationMembersAddExp(std::int32_t aExp);
  // Over the members in slots 1 to 8: 0 for none.
  std::int16_t GetTeamLevelAverage() const;
  // Over the members in slots 1 to 8: at least 1.
  std::int16_t GetTeamLevelHighest() const;
  // The unit's experience for level `aULevel` and its current class's for
  // (aULevel + 1) / 2, each with a random 0 to 100 added when `aRandomable`.
  // Raises 6 when an experience leaves 16 bits.
  bool SetUnitLevel(std::int16_t aUnitIndex, std::int16_t aULevel, bool aRandomable);
  // Levels every member that is enabled (`aInit`: enabled apart from taking
  // part); -1 gives each its default level.
  bool SetPartyLevel(std::int16_t aULevel, bool aRandomable, bool aInit);
  // The same for the members in slots 1 to 8.
  bool SetTeamLevel(std::int16_t aULevel, bool aRandomable);
  // Over the enabled members.
  std::int16_t GetPartyLevelTotal() const;
  std::int16_t GetPartyLevelAverage() const;
  std::int16_t GetPartyLevelMin() const;  // 100 for none
  std::int16_t GetPartyLevelMax() const;  // -1 for none
  std::int16_t GetPartyEnabledMembers() const;
  std::int16_t GetPartyLeaderIndex() const;  // the first enabled member, -1 for none
  std::int16_t GetPartyLeaderLevel() const;  // -1 for none

  // --- Member units, save slots and the enemy party. Unit titles name files
  // with the extension unt, class titles files with job, in the given folder.
  // Loads each member's unit and classes from the scenario folder; a missing
  // unit file is skipped, a missing class file that is named is reported.
  bool InitMembers(const std::string& aFolder, const std::string& aTempFolder, std::int16_t aPlayerNumber);
  // Loads P1U<n>.unt of each member that has a unit from the slot folder,
  // its picture and classes from the scenario folder, and the classes'
  // experience from the unit file.
  void LoadMembers(const std::string& aScenarioFolder, const std::string& aSaveFolder);
  // Writes P1U<n>.unt of each member whose unit file is in the scenario
  // folder, with its classes' experience; the slot's P1U files of the others
  // stay as they are. False when a file could not be written.
  bool SaveMembers(const std::string& aScenarioFolder, const std::string& aSaveFolder);
  // After a battle: lost members leave for good unless `aUnLost` or phoenix;
  // deaths, losses and statuses are cleared and enabled units reset.
  bool InitMembersAfter(bool aUnLost);
  // Every enabled member's unit reads its equipment from `aFolder`.
  void TeamRefreshEquipment(std::int16_t aPlayerNumber, const std::string& aFolder, const std::string& aTempFolder);
  // Builds an enemy party (this party, as read from gorvpl2.gorv) from the
  // team file: members 1 to 6 from the team's, where `a1` to `a6` enable
  // them, each rolled against its join chance (member 1 always joins), loaded
  // with its first class and equipment, named at random when the team says
  // so, and placed in the formation. False, with a message, when the team or
  // a member's unit cannot be read; false when no member is placed.
  bool ReadEnemyTeam(const std::string& aTeamFilePath, const std::string& aScenarioFolder,
                     const std::string& aTempFolder, bool a1, bool a2, bool a3, bool a4, bool a5, bool a6,
                     bool a7, bool a8);

  // --- Files. A missing, short, long or unreadable file is reported, gives
  // false and keeps the record; a write replaces the file whole.
  bool InputFile(const std::string& aPath);
  bool OutputFile(const std::string& aPath) const;

  const RecordBlock& Record() const { return rec_; }

 private:
  static std::size_t MemberAt(std::int16_t index, std::size_t field);
  static std::size_t SlotAt(std::int16_t slot);
  // The list's first byte; 0 for a kind outside 1 to 4.
  static std::size_t ListAt(std::int32_t aType);
  static std::size_t EntryAt(std::size_t list, std::int16_t index);
  std::string ItemTitle(std::size_t list, std::int16_t index) const;
  void SetItemTitle(std::size_t list, std::int16_t index, const std::string& value);
  std::uint8_t ItemCount(std::size_t list, std::int16_t index) const;
  void SetItemCount(std::size_t list, std::int16_t index, std::int32_t value);
  // Entries move whole: the title's bytes as stored and the count.
  void CopyEntry(std::size_t list, std::int16_t from, std::int16_t to);
  void SwapEntries(std::size_t list, std::int16_t a, std::int16_t b);
  void BlankEntry(std::size_t list, std::int16_t index);
  std::int16_t StatusAt(std::int16_t index, std::size_t field) const;
  void SetStatusAt(std::int16_t index, std::size_t field, std::int16_t value);
  void ClearFormation();
  struct Placed {
    std::int16_t slot, member;
  };
  // The filled slots among the first `slots`, in order.
  std::vector<Placed> Formation(int slots) const;
  // The unit levels of the enabled members, in member order.
  std::vector<std::int16_t> EnabledLevels() const;
  // The first battle slot whose member's unit has `flag` raised; 0 for none.
  std::int16_t FirstRaised(bool clsResUnit::*flag) const;
  // Enabled enemy members marked for it get a name from their sex's list.
  void GiveRandomNames(const std::string& aScenarioFolder);

  RecordBlock rec_;
  std::array<clsResUnit, Members> units_;
  std::array<clsResWeapon, ItemEntries> weapons_;
  std::array<clsResCloth, ItemEntries> cloths_;
  std::array<clsResUsableItem, ItemEntries> items_;
  clsResTeam team_;
};

}  // namespace gv
