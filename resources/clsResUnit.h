#pragma once
// A unit (.unt): one character of a scenario. The stored record (name, base
// values, experience, the eight class slots, equipment titles) and, in memory
// only, the unit in play: its class and equipment objects, battle changes,
// charge and delay gauges, the chosen action, and the values the battle reads,
// each computed afresh from all of these at every read. Companion .r1: picture.
#include <array>
#include <cstdint>
#include <string>

#include "resources/PartyItemLists.h"
#include "resources/clsResBase.h"
#include "resources/clsResCloth.h"
#include "resources/clsResJob.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"

namespace gv {

class clsResUnit : public clsResBase {
 public:
  clsResUnit();

  static constexpr std::int32_t MaxResourceSize() { return 8192; }
  // The consumable slots a unit carries, 1 to ItemSlots.
  static constexpr std::int16_t ItemSlots = 4;

  // --- Run-time flags, read and written freely by the party and the battle.
  bool FullCharge = false;  // the charge reached 100 at the last step
  bool FullDelay = false;   // the chosen action's wait is over
  // Set by RefreshEquipment: the slot's file was read.
  bool EnabledWeaponR = false, EnabledWeaponL = false;
  bool EnabledClothBody = false, EnabledClothETC = false;
  bool EnabledItem1 = false, EnabledItem2 = false, EnabledItem3 = false, EnabledItem4 = false;
  bool Joined = false;  // stands in a formation slot and takes part

  // --- Linked objects: class slots 1 to 8, hands 1 (right) and 2 (left),
  // armour 1 (body) and 2 (other), consumable slots 1 to 4. A slot never
  // filled holds an empty object. Another number raises 9.
  clsResJob& ResJob(std::int16_t n);
  const clsResJob& ResJob(std::int16_t n) const;
  void SetResJob(std::int16_t n, const clsResJob& job);
  clsResWeapon& ResEquipWeapon(std::int16_t hand);
  const clsResWeapon& ResEquipWeapon(std::int16_t hand) const;
  void SetResEquipWeapon(std::int16_t hand, const clsResWeapon& weapon);
  clsResCloth& ResEquipCloth(std::int16_t n);
  const clsResCloth& ResEquipCloth(std::int16_t n) const;
  void SetResEquipCloth(std::int16_t n, const clsResCloth& cloth);
  clsResUsableItem& ResEquipItem(std::int16_t n);
  const clsResUsableItem& ResEquipItem(std::int16_t n) const;
  void SetResEquipItem(std::int16_t n, const clsResUsableItem& item);

  // --- The chosen action, set by the battle screens: ability n of the
  // current class, or consumable slot n when it is an item.
  std::int16_t SelectedAbilityNumber() const { return selectedNumber_; }
  void SetSelectedAbilityNumber(std::int16_t value) { selectedNumber_ = value; }
  bool SelectedAbilityIsItem() const { return selectedIsItem_; }
  void SetSelectedAbilityIsItem(bool value) { selectedIsItem_ = value; }
  std::uint8_t SelectedAbilityPosX() const { return selectedX_; }
  void SetSelectedAbilityPosX(std::uint8_t value) { selectedX_ = value; }
  std::uint8_t SelectedAbilityPosY() const { return selectedY_; }
  void SetSelectedAbilityPosY(std::uint8_t value) { selectedY_ = value; }
  // The chosen action's values: the consumable's for an item (which costs
  // nothing, waits for nothing, and reaches in straight lines without passing
  // through units, as the battle uses items), else the current class's ability.
  std::string SelectedAbilityName() const;
  std::string SelectedAbilityEffectUser() const;
  std::string SelectedAbilityEffectDisplay() const;
  std::string SelectedAbilityEffectTarget() const;
  std::uint8_t SelectedAbilityForceType() const;
  std::uint8_t SelectedAbilityForceLevel() const;
  std::uint8_t SelectedAbilityCostHP() const;
  std::uint8_t SelectedAbilityCostMP() const;
  std::uint8_t SelectedAbilityRange() const;
  std::int16_t SelectedAbilityStraight() const;
  std::uint8_t SelectedAbilityThrough() const;
  std::uint8_t SelectedAbilityExtent() const;
  std::uint8_t SelectedAbilityHeight() const;
  std::uint8_t SelectedAbilityNotUs() const;
  std::uint8_t SelectedAbilityNotEnemy() const;
  std::uint8_t SelectedAbilityPose() const;
  std::uint8_t SelectedAbilityDefenseType() const;
  std::int16_t SelectedAbilityDelay() const;

  // --- Stored record.
  std::string UnitName() const;
  void SetUnitName(const std::string& value);
  std::string UnitAbout() const;
  void SetUnitAbout(const std::string& value);
  // 0 male, 1 female, 2 neither.
  std::uint8_t UnitSex() const;
  void SetUnitSex(std::uint8_t value);
  // 1: always shown with the pictures of class slot 1.
  std::uint8_t UnitGraphicFixed() const;
  void SetUnitGraphicFixed(std::uint8_t value);
  // The strategy title as it stands in the field, all 32 characters with
  // their blanks and NULs: the caller trims.
  std::string UnitDefaultAI() const;
  void SetUnitDefaultAI(const std::string& value);

  // 0 to 9999: a stored value outside reads as the nearer end; a value set
  // above 9999 is stored as 9999.
  std::int16_t UnitExp() const;
  void SetUnitExp(std::int16_t value);
  // 1 to 99, one level per 100 experience.
  std::uint8_t UnitLevel() const;
  // Adds the experience to the unit and half of it (toward zero) to the
  // current class. A sum outside 16 bits raises 6: the unit's before anything
  // is stored, the class's after the unit's is.
  void AddExp(std::int32_t aExp);
  // The current class slot 1 to 8; a stored number outside reads as 1 (and
  // is kept in the record as it was).
  std::uint8_t UnitSelectedJOB() const;
  void SetUnitSelectedJOB(std::uint8_t value);
  // The class slot whose pictures show the unit.
  std::int16_t JobGraphicNumber() const;

  // Biased bytes -127 to 128.
  std::int16_t UnitElementalFire() const;
  void SetUnitElementalFire(std::int16_t value);
  std::int16_t UnitElementalEarth() const;
  void SetUnitElementalEarth(std::int16_t value);
  std::int16_t UnitElementalWater() const;
  void SetUnitElementalWater(std::int16_t value);
  std::int16_t UnitElementalWind() const;
  void SetUnitElementalWind(std::int16_t value);
  std::uint8_t UnitBaseHP() const;
  void SetUnitBaseHP(std::uint8_t value);
  std::uint8_t UnitBaseMP() const;
  void SetUnitBaseMP(std::uint8_t value);
  // The charge after each full charge.
  std::uint8_t UnitBaseCT() const;
  void SetUnitBaseCT(std::uint8_t value);
  // Plain bytes 0 to 255.
  std::int16_t UnitBaseSpeed() const;
  void SetUnitBaseSpeed(std::int16_t value);
  std::int16_t UnitBaseMove() const;
  void SetUnitBaseMove(std::int16_t value);
  std::int16_t UnitBaseJump() const;
  void SetUnitBaseJump(std::int16_t value);
  std::uint8_t UnitWpHIT() const;
  void SetUnitWpHIT(std::uint8_t value);
  std::uint8_t UnitMgHIT() const;
  void SetUnitMgHIT(std::uint8_t value);
  std::uint8_t UnitWpATK() const;
  void SetUnitWpATK(std::uint8_t value);
  std::uint8_t UnitMgATK() const;
  void SetUnitMgATK(std::uint8_t value);
  std::uint8_t UnitWpDEF() const;
  void SetUnitWpDEF(std::uint8_t value);
  std::uint8_t UnitMgDEF() const;
  void SetUnitMgDEF(std::uint8_t value);
  std::uint8_t UnitWpPRT() const;
  void SetUnitWpPRT(std::uint8_t value);
  std::uint8_t UnitMgPRT() const;
  void SetUnitMgPRT(std::uint8_t value);
  std::int16_t UnitResistPoison() const;
  void SetUnitResistPoison(std::int16_t value);
  std::int16_t UnitResistSleep() const;
  void SetUnitResistSleep(std::int16_t value);
  std::int16_t UnitResistStone() const;
  void SetUnitResistStone(std::int16_t value);
  std::int16_t UnitResistConfusion() const;
  void SetUnitResistConfusion(std::int16_t value);

  // Equipment file titles, without extension.
  std::string EquipWeaponR() const;
  void SetEquipWeaponR(const std::string& value);
  std::string EquipWeaponL() const;
  void SetEquipWeaponL(const std::string& value);
  std::string EquipClothBody() const;
  void SetEquipClothBody(const std::string& value);
  std::string EquipClothETC() const;
  void SetEquipClothETC(const std::string& value);
  std::string EquipUseItem1() const;
  void SetEquipUseItem1(const std::string& value);
  std::string EquipUseItem2() const;
  void SetEquipUseItem2(const std::string& value);
  std::string EquipUseItem3() const;
  void SetEquipUseItem3(const std::string& value);
  std::string EquipUseItem4() const;
  void SetEquipUseItem4(const std::string& value);

  // Class slots 1 to 8 (another slot raises 9): the class file title, the
  // unit level from which the town offers it, the class experience kept.
  std::string JobCarryJOB(std::int16_t slot) const;
  void SetJobCarryJOB(std::int16_t slot, const std::string& value);
  std::uint8_t JobNeedLevel(std::int16_t slot) const;
  void SetJobNeedLevel(std::int16_t slot, std::uint8_t value);
  std::int16_t JobSaveExp(std::int16_t slot) const;
  void SetJobSaveExp(std::int16_t slot, std::int16_t value);

  // Writable: the party points it at the picture in the scenario folder.
  void SetTempFilePath(const std::string& value);

  // --- Battle changes. Setting one ADDS the argument and holds the sum to
  // the change's bounds (HP and MP -999 to 0; speed, move, jump, elements and
  // resistances -10 to 10; hit and evasion -50 to 50; power and defence -20
  // to 20).
  std::int16_t UnitChangeHP() const;
  void SetUnitChangeHP(std::int16_t add);
  // Replaces the HP change (held to -999 to 0).
  void SetUnitFixedHP(std::int16_t value);
  std::int16_t UnitChangeMP() const;
  void SetUnitChangeMP(std::int16_t add);
  std::int16_t UnitChangeSpeed() const;
  void SetUnitChangeSpeed(std::int16_t add);
  std::int16_t UnitChangeMove() const;
  void SetUnitChangeMove(std::int16_t add);
  std::int16_t UnitChangeJump() const;
  void SetUnitChangeJump(std::int16_t add);
  std::int16_t UnitChangeWpHIT() const;
  void SetUnitChangeWpHIT(std::int16_t add);
  std::int16_t UnitChangeMgHIT() const;
  void SetUnitChangeMgHIT(std::int16_t add);
  std::int16_t UnitChangeWpATK() const;
  void SetUnitChangeWpATK(std::int16_t add);
  std::int16_t UnitChangeMgATK() const;
  void SetUnitChangeMgATK(std::int16_t add);
  std::int16_t UnitChangeWpDEF() const;
  void SetUnitChangeWpDEF(std::int16_t add);
  std::int16_t UnitChangeMgDEF() const;
  void SetUnitChangeMgDEF(std::int16_t add);
  std::int16_t UnitChangeWpPRT() const;
  void SetUnitChangeWpPRT(std::int16_t add);
  std::int16_t UnitChangeMgPRT() const;
  void SetUnitChangeMgPRT(std::int16_t add);
  std::int16_t UnitChangeElementalFire() const;
  void SetUnitChangeElementalFire(std::int16_t add);
  std::int16_t UnitChangeElementalEarth() const;
  void SetUnitChangeElementalEarth(std::int16_t add);
  std::int16_t UnitChangeElementalWater() const;
  void SetUnitChangeElementalWater(std::int16_t add);
  std::int16_t UnitChangeElementalWind() const;
  void SetUnitChangeElementalWind(std::int16_t add);
  std::int16_t UnitChangeResistPoison() const;
  void SetUnitChangeResistPoison(std::int16_t add);
  std::int16_t UnitChangeResistSleep() const;
  void SetUnitChangeResistSleep(std::int16_t add);
  std::int16_t UnitChangeResistStone() const;
  void SetUnitChangeResistStone(std::int16_t add);
  std::int16_t UnitChangeResistConfusion() const;
  void SetUnitChangeResistConfusion(std::int16_t add);
  // Clears the changes and both gauges; always false.
  bool UnitInitChange();

  // --- Computed values: level, current class, equipment in use and changes.
  std::int16_t UnitMaxHP() const;
  std::int16_t UnitMaxMP() const;
  std::int16_t UnitStartCT() const;
  std::int16_t UnitNowHP() const;
  std::int16_t UnitNowMP() const;
  std::int16_t UnitNowSpeed() const;
  std::int16_t UnitNowMove() const;
  std::int16_t UnitNowJump() const;
  std::int16_t UnitNowWpHIT() const;
  std::int16_t UnitNowWpATK() const;
  std::int16_t UnitNowMgHIT() const;
  std::int16_t UnitNowMgATK() const;
  std::int16_t UnitNowWpDEF() const;
  std::int16_t UnitNowMgDEF() const;
  std::int16_t UnitNowWpPRT() const;
  std::int16_t UnitNowMgPRT() const;
  std::int16_t UnitNowElementalFire() const;
  std::int16_t UnitNowElementalEarth() const;
  std::int16_t UnitNowElementalWater() const;
  std::int16_t UnitNowElementalWind() const;
  std::int16_t UnitNowResistPoison() const;
  std::int16_t UnitNowResistSleep() const;
  std::int16_t UnitNowResistStone() const;
  std::int16_t UnitNowResistConfusion() const;
  // With the hit and power of the weapon in hand 1 (right) or 2 (left).
  std::int16_t UnitForceWpHIT(std::int16_t aWeaponType) const;
  std::int16_t UnitForceWpATK(std::int16_t aWeaponType) const;
  // The unit's own element with that of the weapon in hand `aLR`.
  std::int16_t UnitWeaponElementalFire(std::int16_t aLR) const;
  std::int16_t UnitWeaponElementalWater(std::int16_t aLR) const;
  std::int16_t UnitWeaponElementalEarth(std::int16_t aLR) const;
  std::int16_t UnitWeaponElementalWind(std::int16_t aLR) const;

  // --- Gauges. One time step: the charge grows by the speed and a random 0
  // to 2 unless an action waits, in which case the delay does instead.
  void UnitNowCTPlus();
  // The charge, at most 99.
  std::int16_t UnitNowCT() const;
  // Starts waiting for an action (at most 100); 0 ends the wait.
  void SetUnitNowDelayNeeds(std::uint8_t value);

  // --- Equipment. Reads each titled equipment file from `aFolder`; a slot is
  // in use only when its file was read. The other arguments are unused.
  void RefreshEquipment(std::int16_t aPlayerNum, std::int16_t aUnitNum, const std::string& aFolder,
                        const std::string& aTempFolder);
  // Consumable slot `aItemNumber` names a file that exists in `aFolder`.
  bool EnabledEquipItem(std::int16_t aItemNumber, const std::string& aFolder) const;

  // --- Abilities. Usable: named, class level reached, force type not 0, a
  // weapon attack needs a weapon of its kind in that hand, and a key item
  // must be held by the party.
  bool EnabledAbility(std::int16_t aJobNumber, std::int16_t aAbilityNumber, const PartyItemLists& cPlayer) const;
  bool EnabledSelectedJobAbility(std::int16_t aAbilityNumber, const PartyItemLists& cPlayer) const;
  // Ability values of the current class. The name has "%WR" and "%WL"
  // replaced by the weapon in that hand ("（비무장）" without one).
  std::string UnitSelectedJobAbilityName(std::int16_t aAbilityNumber) const;
  std::string UnitSelectedJobAbilityAbout(std::int16_t aAbilityNumber) const;
  std::int16_t UnitSelectedJobAbilityCostMP(std::int16_t aAbilityNumber) const;
  std::int16_t UnitSelectedJobAbilityCostHP(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityForceType(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityForceLevel(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityNotEnemy(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityNotUs(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityRange(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityExtent(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityStraight(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityThrough(std::int16_t aAbilityNumber) const;
  std::uint8_t UnitSelectedJobAbilityHeight(std::int16_t aAbilityNumber) const;
  // The computer side's choice: an ability 1 to 8 of the current class that
  // fits the kind of action (`aType` 1 close weapon attack, 2 shot, 3 hostile
  // ability, 4 support of kind `aExType` 1 to 8), is usable and affordable
  // (HP cost below `aNowHP`, MP cost at most `aNowMP`); drawn at random among
  // several; 0 when none fits.
  std::uint8_t UnitSelectedJobBestAbilityNumber(std::int16_t aType, std::int16_t aExType, std::int16_t aNowHP,
                                                std::int16_t aNowMP, const PartyItemLists& cPlayer) const;

 private:
  enum Change {
    kHP, kMP, kSpeed, kMove, kJump, kWpHIT, kMgHIT, kWpATK, kMgATK, kWpDEF, kMgDEF, kWpPRT, kMgPRT,
    kFire, kEarth, kWater, kWind, kPoison, kSleep, kStone, kConfusion, kChangeCount
  };
  void AddChange(Change which, std::int32_t add);

  const clsResJob& Current() const;
  bool AbilityFits(std::int16_t n, std::int16_t aType, std::int16_t aExType, std::int16_t aNowHP,
                   std::int16_t aNowMP, const PartyItemLists& cPlayer) const;
  // Equipment terms, 0 for a slot not in use.
  std::int32_t Cloth(std::int16_t (clsResCloth::*value)() const) const;
  std::int32_t Weapons(std::int16_t (clsResWeapon::*value)() const) const;
  std::int32_t WeaponIn(std::int16_t hand, std::int16_t (clsResWeapon::*value)() const) const;
  std::string WeaponNameOr(std::int16_t hand) const;

  std::array<clsResJob, 8> jobs_;
  std::array<clsResWeapon, 2> weapons_;
  std::array<clsResCloth, 2> cloths_;
  std::array<clsResUsableItem, 4> items_;

  std::array<std::int16_t, kChangeCount> changes_{};
  // Gauges: kept wider than a byte so a base charge near 255 cannot overflow.
  std::int16_t charge_ = 0, delayNeeds_ = 0, delayReached_ = 0;

  std::int16_t selectedNumber_ = 0;
  bool selectedIsItem_ = false;
  std::uint8_t selectedX_ = 0, selectedY_ = 0;
};

}  // namespace gv
