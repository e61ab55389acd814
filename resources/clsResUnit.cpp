/*
 * Models a unit both as a stored record and as a battle participant. Stored fields sit at fixed
 * offsets (stats, eight equipment titles, eight job slots) and are read through the base
 * accessors; linked job, weapon, cloth and item objects are held beside them, filled by the
 * setters or by RefreshEquipment, which also sets the enabled flags. Computed values combine the
 * record, the selected job, the enabled equipment and the battle changes, each held to its own
 * range. Battle state (changes, the charge and delay gauges, the chosen action) lives only in
 * members and is cleared by UnitInitChange.
 */
#include "resources/clsResUnit.h"

#include <algorithm>

#include "common/Arith.h"
#include "common/Functions.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"

namespace gv {
namespace {

namespace off {
// Fire through Confusion count up by one from 125, so BaseHP is 129 and Confusion 146, the byte
// before Equip at 147; DefaultAI at 90 plus its 32 bytes ends where Exp starts, and Exp's two
// bytes end at SelectedJob.
enum : std::size_t {
  Sex = 88, GraphicFixed = 89, DefaultAI = 90, Exp = 122, SelectedJob = 124,
  Fire = 125, Earth, Water, Wind, BaseHP, BaseMP, BaseCT, BaseSpeed, BaseMove, BaseJump,
  WpHIT, MgHIT, WpATK, MgATK, WpDEF, MgDEF, WpPRT, MgPRT, Poison, Sleep, Stone, Confusion,
  // Eight equipment titles, each followed by a reserved byte.
  Equip = 147, EquipStride = 33,
  // The equipment titles end at 147 + 8 × 33 = 411, where the eight 136-byte job slots begin;
  // within a slot the carry title takes 0 to 31, the need level 33 and the 16-bit saved experience
  // 34 and 35.
  Slots = 411, SlotBytes = 136, SlotCarry = 0, SlotNeedLevel = 33, SlotSaveExp = 34,
};
}  // namespace off

constexpr std::size_t kTitleWidth = 32;
// With the cap at 9999, UnitLevel reaches its top of 99 at 9800 experience.
constexpr std::int16_t kMaxExp = 9999;
// Shown in place of a weapon name for a hand that has no enabled weapon.
const char* const kUnarmed = "（비무장）";

// Write failures of a unit are reported by number, where strategy and team records use a
// description.
const ResourceFormat kFormat{2499, 1, clsResUnit::MaxResourceSize(), &kStandardWording, WriteFailureText::Number};

// Lowest and highest value a battle change may reach. HP and MP changes top out at 0, so healing
// can never lift them above the maximum.
struct Bounds {
  std::int16_t lo, hi;
};
// By the order of the private Change list.
constexpr Bounds kChangeBounds[] = {
    {-999, 0}, {-999, 0},                                       // HP, MP
    {-10, 10}, {-10, 10}, {-10, 10},                            // speed, move, jump
    {-50, 50}, {-50, 50}, {-20, 20}, {-20, 20},                 // WpHIT, MgHIT, WpATK, MgATK
    {-50, 50}, {-50, 50}, {-20, 20}, {-20, 20},                 // WpDEF, MgDEF, WpPRT, MgPRT
    {-10, 10}, {-10, 10}, {-10, 10}, {-10, 10},                 // elements
    {-10, 10}, {-10, 10}, {-10, 10}, {-10, 10},                 // resistances
};

// A computed value: the sum as a 16-bit value (raising 6 should it not
// fit), then held to its bounds.
std::int16_t Bound(std::int32_t sum, std::int32_t lo, std::int32_t hi) {
  // Example: a sum of 150 with bounds 1 to 99 gives 99, and -5 gives 1; a sum of 40000 does not
  // fit 16 bits and raises 6 before any clamping.
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(CheckedInt16(sum), lo, hi));
}

// A 16-bit value handed on as a byte; outside 0 to 255 it means nothing (0).
std::uint8_t ByteOrZero(std::int16_t v) { return v >= 0 && v <= 255 ? static_cast<std::uint8_t>(v) : 0; }

// "%WR" and "%WL" replaced in one pass, so a weapon name holding either mark
// is shown as it is and never taken for another mark.
std::string ReplaceWeaponMarks(const std::string& name, const std::string& right, const std::string& left) {
  // Example: "%WR and %WL" with right "Sword" and left "Shield" gives "Sword and Shield"; a right
  // name of "%WL" is appended to out and never scanned again.
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    // compare stops at the end of name, so a trailing "%W" or "%" compares unequal and is copied
    // one byte at a time.
    if (name.compare(i, 3, "%WR") == 0) {
      out += right;
      i += 3;
    } else if (name.compare(i, 3, "%WL") == 0) {
      out += left;
      i += 3;
    } else {
      out += name[i++];
    }
  }
  return out;
}

// Decides whether force type f belongs to the requested kind: 1 takes the right- and left-hand
// weapon attacks except shot (11 to 14, 16 to 19), 2 only the shots 15 and 20, 3 the types 21 to
// 100, and 4 one support code chosen by aExType. Any other kind never fits.
bool FitsKind(std::uint8_t f, std::int16_t aType, std::int16_t aExType) {
  switch (aType) {
    case 1: return (f >= 11 && f <= 14) || (f >= 16 && f <= 19);
    case 2: return f == 15 || f == 20;
    case 3: return f >= 21 && f <= 100;
    case 4: {
      // Recoveries of incapacity, without element, of confusion, paralysis,
      // sleep and poison, of MP; then raising speed and combat values.
      constexpr std::uint8_t kSupport[] = {145, 121, 144, 143, 142, 141, 131};
      // aExType 1 to 7 needs one exact code, e.g. aExType 3 needs f == 144; aExType 8 takes any of
      // 161 to 178; other values fit nothing.
      if (aExType >= 1 && aExType <= 7) return f == kSupport[aExType - 1];
      return aExType == 8 && f >= 161 && f <= 178;
    }
    default: return false;
  }
}

// The array index of linked object `n` of 1..count; raises 9 outside.
std::size_t Index(std::int16_t n, std::int16_t count) {
  // Example: n = 3 of count 8 gives array index 2.
  CheckIndex(n, 1, count);
  return static_cast<std::size_t>(n - 1);
}

}  // namespace

// A new unit selects job slot 1, passes the element and resistance bytes to ZeroBiasedAt, and
// gives every job slot a need level of 1.
clsResUnit::clsResUnit() : clsResBase(kFormat) {
  SetUnitSelectedJOB(1);
  ZeroBiasedAt({off::Fire, off::Earth, off::Water, off::Wind, off::Poison, off::Sleep, off::Stone, off::Confusion});
  for (std::int16_t slot = 1; slot <= 8; ++slot) SetJobNeedLevel(slot, 1);
}

// --- Linked objects.

clsResJob& clsResUnit::ResJob(std::int16_t n) { return jobs_[Index(n, 8)]; }
// Each linked-object accessor goes through Index, so job 1 to 8, hand 1 or 2, cloth 1 or 2 and
// item 1 to 4 reach their array, and any other number raises 9.
const clsResJob& clsResUnit::ResJob(std::int16_t n) const { return jobs_[Index(n, 8)]; }
// The setters copy the given object into the slot through the checked reference.
void clsResUnit::SetResJob(std::int16_t n, const clsResJob& job) { ResJob(n) = job; }
clsResWeapon& clsResUnit::ResEquipWeapon(std::int16_t hand) { return weapons_[Index(hand, 2)]; }
const clsResWeapon& clsResUnit::ResEquipWeapon(std::int16_t hand) const { return weapons_[Index(hand, 2)]; }
void clsResUnit::SetResEquipWeapon(std::int16_t hand, const clsResWeapon& weapon) { ResEquipWeapon(hand) = weapon; }
clsResCloth& clsResUnit::ResEquipCloth(std::int16_t n) { return cloths_[Index(n, 2)]; }
const clsResCloth& clsResUnit::ResEquipCloth(std::int16_t n) const { return cloths_[Index(n, 2)]; }
void clsResUnit::SetResEquipCloth(std::int16_t n, const clsResCloth& cloth) { ResEquipCloth(n) = cloth; }
clsResUsableItem& clsResUnit::ResEquipItem(std::int16_t n) { return items_[Index(n, 4)]; }
const clsResUsableItem& clsResUnit::ResEquipItem(std::int16_t n) const { return items_[Index(n, 4)]; }
void clsResUnit::SetResEquipItem(std::int16_t n, const clsResUsableItem& item) { ResEquipItem(n) = item; }

// Because UnitSelectedJOB falls back to 1 for a bad stored byte, Current never raises.
const clsResJob& clsResUnit::Current() const { return ResJob(UnitSelectedJOB()); }

// --- The chosen action.

std::string clsResUnit::SelectedAbilityName() const {
  // Each Selected accessor reads from item selectedNumber_ when selectedIsItem_ is set and from
  // ability selectedNumber_ of the current job otherwise; only the ability name goes through the
  // weapon-mark replacement.
  if (selectedIsItem_) return ResEquipItem(selectedNumber_).ItemName();
  return UnitSelectedJobAbilityName(selectedNumber_);
}
std::string clsResUnit::SelectedAbilityEffectUser() const {
  if (selectedIsItem_) return ResEquipItem(selectedNumber_).ItemEffectUser();
  return Current().AbilityEffectUser(selectedNumber_);
}
std::string clsResUnit::SelectedAbilityEffectDisplay() const {
  if (selectedIsItem_) return ResEquipItem(selectedNumber_).ItemEffectDisplay();
  return Current().AbilityEffectDisplay(selectedNumber_);
}
std::string clsResUnit::SelectedAbilityEffectTarget() const {
  if (selectedIsItem_) return ResEquipItem(selectedNumber_).ItemEffectTarget();
  return Current().AbilityEffectTarget(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityForceType() const {
  // Item values are 16-bit and pass through ByteOrZero, so an item force type outside 0 to 255
  // reads as 0.
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemForceType());
  return Current().AbilityForceType(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityForceLevel() const {
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemForceLevel());
  return Current().AbilityForceLevel(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityCostHP() const {
  // An item costs neither HP nor MP, and its through, pose and delay read 0 as well.
  if (selectedIsItem_) return 0;
  return Current().AbilityCostHP(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityCostMP() const {
  if (selectedIsItem_) return 0;
  return Current().AbilityCostMP(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityRange() const {
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemRange());
  return ByteOrZero(Current().AbilityRange(selectedNumber_));
}
std::int16_t clsResUnit::SelectedAbilityStraight() const {
  // An item always counts as straight (1).
  if (selectedIsItem_) return 1;
  return Current().AbilityStraight(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityThrough() const {
  if (selectedIsItem_) return 0;
  return Current().AbilityThrough(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityExtent() const {
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemExtent());
  return ByteOrZero(Current().AbilityExtent(selectedNumber_));
}
std::uint8_t clsResUnit::SelectedAbilityHeight() const {
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemHeight());
  return ByteOrZero(Current().AbilityHeight(selectedNumber_));
}
std::uint8_t clsResUnit::SelectedAbilityNotUs() const {
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemNotUs());
  return ByteOrZero(Current().AbilityNotUs(selectedNumber_));
}
std::uint8_t clsResUnit::SelectedAbilityNotEnemy() const {
  if (selectedIsItem_) return ByteOrZero(ResEquipItem(selectedNumber_).ItemNotEnemy());
  return ByteOrZero(Current().AbilityNotEnemy(selectedNumber_));
}
std::uint8_t clsResUnit::SelectedAbilityPose() const {
  if (selectedIsItem_) return 0;
  return Current().AbilityPose(selectedNumber_);
}
std::uint8_t clsResUnit::SelectedAbilityDefenseType() const {
  if (selectedIsItem_) return ResEquipItem(selectedNumber_).ItemDefenseType();
  return Current().AbilityDefenseType(selectedNumber_);
}
std::int16_t clsResUnit::SelectedAbilityDelay() const {
  if (selectedIsItem_) return 0;
  return Current().AbilityDelay(selectedNumber_);
}

// --- Stored record.

std::string clsResUnit::UnitName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResUnit::SetUnitName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResUnit::UnitAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResUnit::SetUnitAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }
std::uint8_t clsResUnit::UnitSex() const { return CodeByteAt(off::Sex); }
void clsResUnit::SetUnitSex(std::uint8_t value) { SetCodeByteAt(off::Sex, value); }
std::uint8_t clsResUnit::UnitGraphicFixed() const { return CodeByteAt(off::GraphicFixed); }
void clsResUnit::SetUnitGraphicFixed(std::uint8_t value) { SetCodeByteAt(off::GraphicFixed, value); }
std::string clsResUnit::UnitDefaultAI() const { return RawTextAt(off::DefaultAI, kTitleWidth); }
void clsResUnit::SetUnitDefaultAI(const std::string& value) { SetTextAt(off::DefaultAI, kTitleWidth, value); }

// Reads are held to 0 to 9999 whatever the file holds; the setter caps only the top, so a negative
// value is stored but read back as 0.
std::int16_t clsResUnit::UnitExp() const { return std::clamp<std::int16_t>(Int16At(off::Exp), 0, kMaxExp); }
void clsResUnit::SetUnitExp(std::int16_t value) { SetInt16At(off::Exp, std::min(value, kMaxExp)); }
// Level is experience / 100 + 1, held to 99: 0 gives level 1, 250 gives 3, and 9800 or more gives
// 99.
std::uint8_t clsResUnit::UnitLevel() const { return static_cast<std::uint8_t>(std::min(UnitExp() / 100 + 1, 99)); }

// Adds aExp to the unit and half of it, dropped toward zero, to the selected job's object.
// Example: 9000 plus 2500 gives 11500, which fits 16 bits and is stored as 9999, and the job gains
// 1250. A unit sum beyond 16 bits raises 6 before anything changes; a job sum beyond 16 bits
// raises only after the unit's experience has been stored.
void clsResUnit::AddExp(std::int32_t aExp) {
  SetUnitExp(CheckedInt16(std::int64_t{UnitExp()} + aExp));
  clsResJob& job = ResJob(UnitSelectedJOB());
  job.SetJobExp(CheckedInt16(std::int64_t{job.JobExp()} + aExp / 2));
}

std::uint8_t clsResUnit::UnitSelectedJOB() const {
  // A stored byte of 0 or above 8 reads as slot 1, so every caller gets a valid slot.
  std::uint8_t slot = CodeByteAt(off::SelectedJob);
  return slot >= 1 && slot <= 8 ? slot : 1;
}
void clsResUnit::SetUnitSelectedJOB(std::uint8_t value) { SetCodeByteAt(off::SelectedJob, value); }
// With UnitGraphicFixed at 1 the picture stays that of slot 1 whichever job is chosen.
std::int16_t clsResUnit::JobGraphicNumber() const { return UnitGraphicFixed() == 1 ? 1 : UnitSelectedJOB(); }

// Elements and resistances go through the biased byte accessors and come back signed.
std::int16_t clsResUnit::UnitElementalFire() const { return BiasedByteAt(off::Fire); }
void clsResUnit::SetUnitElementalFire(std::int16_t value) { SetBiasedByteAt(off::Fire, value); }
std::int16_t clsResUnit::UnitElementalEarth() const { return BiasedByteAt(off::Earth); }
void clsResUnit::SetUnitElementalEarth(std::int16_t value) { SetBiasedByteAt(off::Earth, value); }
std::int16_t clsResUnit::UnitElementalWater() const { return BiasedByteAt(off::Water); }
void clsResUnit::SetUnitElementalWater(std::int16_t value) { SetBiasedByteAt(off::Water, value); }
std::int16_t clsResUnit::UnitElementalWind() const { return BiasedByteAt(off::Wind); }
void clsResUnit::SetUnitElementalWind(std::int16_t value) { SetBiasedByteAt(off::Wind, value); }
std::uint8_t clsResUnit::UnitBaseHP() const { return CodeByteAt(off::BaseHP); }
void clsResUnit::SetUnitBaseHP(std::uint8_t value) { SetCodeByteAt(off::BaseHP, value); }
std::uint8_t clsResUnit::UnitBaseMP() const { return CodeByteAt(off::BaseMP); }
void clsResUnit::SetUnitBaseMP(std::uint8_t value) { SetCodeByteAt(off::BaseMP, value); }
std::uint8_t clsResUnit::UnitBaseCT() const { return CodeByteAt(off::BaseCT); }
void clsResUnit::SetUnitBaseCT(std::uint8_t value) { SetCodeByteAt(off::BaseCT, value); }
// Speed, move and jump use the plain byte accessors with 16-bit values; the other base stats are
// raw code bytes.
std::int16_t clsResUnit::UnitBaseSpeed() const { return PlainByteAt(off::BaseSpeed); }
void clsResUnit::SetUnitBaseSpeed(std::int16_t value) { SetPlainByteAt(off::BaseSpeed, value); }
std::int16_t clsResUnit::UnitBaseMove() const { return PlainByteAt(off::BaseMove); }
void clsResUnit::SetUnitBaseMove(std::int16_t value) { SetPlainByteAt(off::BaseMove, value); }
std::int16_t clsResUnit::UnitBaseJump() const { return PlainByteAt(off::BaseJump); }
void clsResUnit::SetUnitBaseJump(std::int16_t value) { SetPlainByteAt(off::BaseJump, value); }
std::uint8_t clsResUnit::UnitWpHIT() const { return CodeByteAt(off::WpHIT); }
void clsResUnit::SetUnitWpHIT(std::uint8_t value) { SetCodeByteAt(off::WpHIT, value); }
std::uint8_t clsResUnit::UnitMgHIT() const { return CodeByteAt(off::MgHIT); }
void clsResUnit::SetUnitMgHIT(std::uint8_t value) { SetCodeByteAt(off::MgHIT, value); }
std::uint8_t clsResUnit::UnitWpATK() const { return CodeByteAt(off::WpATK); }
void clsResUnit::SetUnitWpATK(std::uint8_t value) { SetCodeByteAt(off::WpATK, value); }
std::uint8_t clsResUnit::UnitMgATK() const { return CodeByteAt(off::MgATK); }
void clsResUnit::SetUnitMgATK(std::uint8_t value) { SetCodeByteAt(off::MgATK, value); }
std::uint8_t clsResUnit::UnitWpDEF() const { return CodeByteAt(off::WpDEF); }
void clsResUnit::SetUnitWpDEF(std::uint8_t value) { SetCodeByteAt(off::WpDEF, value); }
std::uint8_t clsResUnit::UnitMgDEF() const { return CodeByteAt(off::MgDEF); }
void clsResUnit::SetUnitMgDEF(std::uint8_t value) { SetCodeByteAt(off::MgDEF, value); }
std::uint8_t clsResUnit::UnitWpPRT() const { return CodeByteAt(off::WpPRT); }
void clsResUnit::SetUnitWpPRT(std::uint8_t value) { SetCodeByteAt(off::WpPRT, value); }
std::uint8_t clsResUnit::UnitMgPRT() const { return CodeByteAt(off::MgPRT); }
void clsResUnit::SetUnitMgPRT(std::uint8_t value) { SetCodeByteAt(off::MgPRT, value); }
std::int16_t clsResUnit::UnitResistPoison() const { return BiasedByteAt(off::Poison); }
void clsResUnit::SetUnitResistPoison(std::int16_t value) { SetBiasedByteAt(off::Poison, value); }
std::int16_t clsResUnit::UnitResistSleep() const { return BiasedByteAt(off::Sleep); }
void clsResUnit::SetUnitResistSleep(std::int16_t value) { SetBiasedByteAt(off::Sleep, value); }
std::int16_t clsResUnit::UnitResistStone() const { return BiasedByteAt(off::Stone); }
void clsResUnit::SetUnitResistStone(std::int16_t value) { SetBiasedByteAt(off::Stone, value); }
std::int16_t clsResUnit::UnitResistConfusion() const { return BiasedByteAt(off::Confusion); }
void clsResUnit::SetUnitResistConfusion(std::int16_t value) { SetBiasedByteAt(off::Confusion, value); }

namespace {
// The title of equipment slot k (0 weapon R ... 7 consumable 4).
constexpr std::size_t EquipAt(std::size_t k) { return off::Equip + k * off::EquipStride; }
}  // namespace

// Slot k's title sits at 147 + 33k: weapon R 147, weapon L 180, body 213, other 246, and items
// 279, 312, 345 and 378.
std::string clsResUnit::EquipWeaponR() const { return TextAt(EquipAt(0), kTitleWidth); }
void clsResUnit::SetEquipWeaponR(const std::string& value) { SetTextAt(EquipAt(0), kTitleWidth, value); }
std::string clsResUnit::EquipWeaponL() const { return TextAt(EquipAt(1), kTitleWidth); }
void clsResUnit::SetEquipWeaponL(const std::string& value) { SetTextAt(EquipAt(1), kTitleWidth, value); }
std::string clsResUnit::EquipClothBody() const { return TextAt(EquipAt(2), kTitleWidth); }
void clsResUnit::SetEquipClothBody(const std::string& value) { SetTextAt(EquipAt(2), kTitleWidth, value); }
std::string clsResUnit::EquipClothETC() const { return TextAt(EquipAt(3), kTitleWidth); }
void clsResUnit::SetEquipClothETC(const std::string& value) { SetTextAt(EquipAt(3), kTitleWidth, value); }
std::string clsResUnit::EquipUseItem1() const { return TextAt(EquipAt(4), kTitleWidth); }
void clsResUnit::SetEquipUseItem1(const std::string& value) { SetTextAt(EquipAt(4), kTitleWidth, value); }
std::string clsResUnit::EquipUseItem2() const { return TextAt(EquipAt(5), kTitleWidth); }
void clsResUnit::SetEquipUseItem2(const std::string& value) { SetTextAt(EquipAt(5), kTitleWidth, value); }
std::string clsResUnit::EquipUseItem3() const { return TextAt(EquipAt(6), kTitleWidth); }
void clsResUnit::SetEquipUseItem3(const std::string& value) { SetTextAt(EquipAt(6), kTitleWidth, value); }
std::string clsResUnit::EquipUseItem4() const { return TextAt(EquipAt(7), kTitleWidth); }
void clsResUnit::SetEquipUseItem4(const std::string& value) { SetTextAt(EquipAt(7), kTitleWidth, value); }

namespace {
// Example: job slot 2's need level lies at 411 + 1 × 136 + 33 = 580; a slot outside 1 to 8 raises
// 9 through Index.
std::size_t SlotAt(std::int16_t slot, std::size_t field) {
  return off::Slots + Index(slot, 8) * off::SlotBytes + field;
}
}  // namespace

std::string clsResUnit::JobCarryJOB(std::int16_t slot) const {
  return TextAt(SlotAt(slot, off::SlotCarry), kTitleWidth);
}
void clsResUnit::SetJobCarryJOB(std::int16_t slot, const std::string& value) {
  SetTextAt(SlotAt(slot, off::SlotCarry), kTitleWidth, value);
}
std::uint8_t clsResUnit::JobNeedLevel(std::int16_t slot) const { return CodeByteAt(SlotAt(slot, off::SlotNeedLevel)); }
void clsResUnit::SetJobNeedLevel(std::int16_t slot, std::uint8_t value) {
  SetCodeByteAt(SlotAt(slot, off::SlotNeedLevel), value);
}
// The saved job experience is read as stored, without the clamp UnitExp applies.
std::int16_t clsResUnit::JobSaveExp(std::int16_t slot) const { return Int16At(SlotAt(slot, off::SlotSaveExp)); }
void clsResUnit::SetJobSaveExp(std::int16_t slot, std::int16_t value) {
  SetInt16At(SlotAt(slot, off::SlotSaveExp), value);
}

// Sets companion 1 directly, not through a file read.
void clsResUnit::SetTempFilePath(const std::string& value) { SetCompanionAt(1, value); }

// --- Battle changes.

void clsResUnit::AddChange(Change which, std::int32_t add) {
  // Formed wide: a large damage is held to the bound, never an overflow.
  const Bounds b = kChangeBounds[which];
  // Example: an HP change of -900 plus a hit of -5000 gives -5900, held to -999; a heal of +300 on
  // a change of -100 stops at 0.
  changes_[which] = static_cast<std::int16_t>(std::clamp<std::int32_t>(changes_[which] + add, b.lo, b.hi));
}

std::int16_t clsResUnit::UnitChangeHP() const { return changes_[kHP]; }
// These setters add to the running change; only SetUnitFixedHP places HP at a value.
void clsResUnit::SetUnitChangeHP(std::int16_t add) { AddChange(kHP, add); }
// Adds the difference from the current change, so the change becomes value held to -999 to 0; e.g.
// change -40 and value -100 add -60.
void clsResUnit::SetUnitFixedHP(std::int16_t value) { AddChange(kHP, std::int32_t{value} - changes_[kHP]); }
std::int16_t clsResUnit::UnitChangeMP() const { return changes_[kMP]; }
void clsResUnit::SetUnitChangeMP(std::int16_t add) { AddChange(kMP, add); }
std::int16_t clsResUnit::UnitChangeSpeed() const { return changes_[kSpeed]; }
void clsResUnit::SetUnitChangeSpeed(std::int16_t add) { AddChange(kSpeed, add); }
std::int16_t clsResUnit::UnitChangeMove() const { return changes_[kMove]; }
void clsResUnit::SetUnitChangeMove(std::int16_t add) { AddChange(kMove, add); }
std::int16_t clsResUnit::UnitChangeJump() const { return changes_[kJump]; }
void clsResUnit::SetUnitChangeJump(std::int16_t add) { AddChange(kJump, add); }
std::int16_t clsResUnit::UnitChangeWpHIT() const { return changes_[kWpHIT]; }
void clsResUnit::SetUnitChangeWpHIT(std::int16_t add) { AddChange(kWpHIT, add); }
std::int16_t clsResUnit::UnitChangeMgHIT() const { return changes_[kMgHIT]; }
void clsResUnit::SetUnitChangeMgHIT(std::int16_t add) { AddChange(kMgHIT, add); }
std::int16_t clsResUnit::UnitChangeWpATK() const { return changes_[kWpATK]; }
void clsResUnit::SetUnitChangeWpATK(std::int16_t add) { AddChange(kWpATK, add); }
std::int16_t clsResUnit::UnitChangeMgATK() const { return changes_[kMgATK]; }
void clsResUnit::SetUnitChangeMgATK(std::int16_t add) { AddChange(kMgATK, add); }
std::int16_t clsResUnit::UnitChangeWpDEF() const { return changes_[kWpDEF]; }
void clsResUnit::SetUnitChangeWpDEF(std::int16_t add) { AddChange(kWpDEF, add); }
std::int16_t clsResUnit::UnitChangeMgDEF() const { return changes_[kMgDEF]; }
void clsResUnit::SetUnitChangeMgDEF(std::int16_t add) { AddChange(kMgDEF, add); }
std::int16_t clsResUnit::UnitChangeWpPRT() const { return changes_[kWpPRT]; }
void clsResUnit::SetUnitChangeWpPRT(std::int16_t add) { AddChange(kWpPRT, add); }
std::int16_t clsResUnit::UnitChangeMgPRT() const { return changes_[kMgPRT]; }
void clsResUnit::SetUnitChangeMgPRT(std::int16_t add) { AddChange(kMgPRT, add); }
std::int16_t clsResUnit::UnitChangeElementalFire() const { return changes_[kFire]; }
void clsResUnit::SetUnitChangeElementalFire(std::int16_t add) { AddChange(kFire, add); }
std::int16_t clsResUnit::UnitChangeElementalEarth() const { return changes_[kEarth]; }
void clsResUnit::SetUnitChangeElementalEarth(std::int16_t add) { AddChange(kEarth, add); }
std::int16_t clsResUnit::UnitChangeElementalWater() const { return changes_[kWater]; }
void clsResUnit::SetUnitChangeElementalWater(std::int16_t add) { AddChange(kWater, add); }
std::int16_t clsResUnit::UnitChangeElementalWind() const { return changes_[kWind]; }
void clsResUnit::SetUnitChangeElementalWind(std::int16_t add) { AddChange(kWind, add); }
std::int16_t clsResUnit::UnitChangeResistPoison() const { return changes_[kPoison]; }
void clsResUnit::SetUnitChangeResistPoison(std::int16_t add) { AddChange(kPoison, add); }
std::int16_t clsResUnit::UnitChangeResistSleep() const { return changes_[kSleep]; }
void clsResUnit::SetUnitChangeResistSleep(std::int16_t add) { AddChange(kSleep, add); }
std::int16_t clsResUnit::UnitChangeResistStone() const { return changes_[kStone]; }
void clsResUnit::SetUnitChangeResistStone(std::int16_t add) { AddChange(kStone, add); }
std::int16_t clsResUnit::UnitChangeResistConfusion() const { return changes_[kConfusion]; }
void clsResUnit::SetUnitChangeResistConfusion(std::int16_t add) { AddChange(kConfusion, add); }

// Clears every change, both gauges and both full flags; it always returns false.
bool clsResUnit::UnitInitChange() {
  changes_.fill(0);
  charge_ = delayNeeds_ = delayReached_ = 0;
  FullCharge = FullDelay = false;
  return false;
}

// --- Computed values.

std::int32_t clsResUnit::Cloth(std::int16_t (clsResCloth::*value)() const) const {
  // Sums the member of each cloth whose flag is on; a disabled piece adds 0 whatever its object
  // still holds.
  return (EnabledClothBody ? (cloths_[0].*value)() : 0) + (EnabledClothETC ? (cloths_[1].*value)() : 0);
}

// Hand 1 is the right weapon and 2 the left; any other hand adds 0 without raising.
std::int32_t clsResUnit::WeaponIn(std::int16_t hand, std::int16_t (clsResWeapon::*value)() const) const {
  if (hand == 1) return EnabledWeaponR ? (weapons_[0].*value)() : 0;
  if (hand == 2) return EnabledWeaponL ? (weapons_[1].*value)() : 0;
  return 0;
}

std::int32_t clsResUnit::Weapons(std::int16_t (clsResWeapon::*value)() const) const {
  return WeaponIn(1, value) + WeaponIn(2, value);
}

// Grown HP is 3(L-1) + base + (L-1)·base/10, which must fit 16 bits, scaled by the job's HP
// percent plus job level minus 1 and held to 1 to 999. Example: level 5, base 50, 100 percent at
// job level 1: 12 + 50 + 20 = 82, times 100 / 100 = 82.
std::int16_t clsResUnit::UnitMaxHP() const {
  const std::int32_t L = UnitLevel(), base = UnitBaseHP();
  const clsResJob& c = Current();
  const std::int32_t grown = CheckedInt16(3 * (L - 1) + base + ((L - 1) * base) / 10);
  return Bound(grown * (c.JobHPPercent() + c.JobLevel() - 1) / 100, 1, 999);
}

// The same growth with a fifteenth per level, held to 0 to 999. Example: level 11, base 30: 30 +
// 30 + 20 = 80, times 120 percent at job level 1 gives 96.
std::int16_t clsResUnit::UnitMaxMP() const {
  const std::int32_t L = UnitLevel(), base = UnitBaseMP();
  const clsResJob& c = Current();
  const std::int32_t grown = CheckedInt16(3 * (L - 1) + base + ((L - 1) * base) / 15);
  return Bound(grown * (c.JobMPPercent() + c.JobLevel() - 1) / 100, 0, 999);
}

// Adds one CT per three levels above 1: level 10 with base 20 gives 20 + 3 = 23.
std::int16_t clsResUnit::UnitStartCT() const { return Bound(UnitBaseCT() + (UnitLevel() - 1) / 3, 0, 90); }

// The HP change never exceeds 0, so now never exceeds max; e.g. max 80 with a change of -85 gives
// 0.
std::int16_t clsResUnit::UnitNowHP() const {
  const std::int32_t max = UnitMaxHP(), now = max + UnitChangeHP();
  return Bound(now < 1 ? 0 : now, 0, max);
}

// With the MP change at most 0, the result also stays at or below the maximum MP.
std::int16_t clsResUnit::UnitNowMP() const {
  const std::int32_t now = UnitMaxMP() + UnitChangeMP();
  return Bound(now < 1 ? 0 : now, 0, 999);
}

// Job level adds one per ten levels and clothing weight subtracts in full, held to 1 to 10.
// Example: base 5, job 1, job level 25, weight 3: 5 + 1 + 2 - 3 = 5.
std::int16_t clsResUnit::UnitNowSpeed() const {
  const clsResJob& c = Current();
  return Bound(UnitBaseSpeed() + c.JobSpeed() + c.JobLevel() / 10 - Cloth(&clsResCloth::ClothWeight) +
                   UnitChangeSpeed(),
               1, 10);
}

// The clothing's move values add to base and job move, held to 1 to 9.
std::int16_t clsResUnit::UnitNowMove() const {
  return Bound(UnitBaseMove() + Current().JobMove() + Cloth(&clsResCloth::ClothMove) + UnitChangeMove(), 1, 9);
}

std::int16_t clsResUnit::UnitNowJump() const {
  // Each piece's weight counts a fifth, dropped toward zero piece by piece.
  const std::int32_t body = EnabledClothBody ? cloths_[0].ClothWeight() / 5 : 0;
  const std::int32_t other = EnabledClothETC ? cloths_[1].ClothWeight() / 5 : 0;
  // Example: base 3, job 1, body weight 7 and other weight 4: 3 + 1 + 1 + 0 = 5 before the change,
  // where one weight of 11 would have counted 2.
  return Bound(UnitBaseJump() + Current().JobJump() + body + other + UnitChangeJump(), 0, 10);
}

// A tenth of base per level and a twentieth of the job value per job level; weapons join only in
// UnitForceWpHIT for the hand used. Example: level 10, base 20, job 10 at job level 4: 20 + 20 +
// 10 + 2 = 52.
std::int16_t clsResUnit::UnitNowWpHIT() const {
  const std::int32_t L = UnitLevel(), base = UnitWpHIT();
  const clsResJob& c = Current();
  const std::int32_t JL = c.JobLevel(), job = c.JobWpHIT();
  return Bound(base + (L * base) / 10 + job + (JL * job) / 20 + UnitChangeWpHIT(), 1, 99);
}

// A third of base per level and a twenty-fifth of the job value per job level. Example: level 10,
// base 12, job 6 at job level 25: 12 + 40 + 6 + 6 = 64.
std::int16_t clsResUnit::UnitNowWpATK() const {
  const std::int32_t L = UnitLevel(), base = UnitWpATK();
  const clsResJob& c = Current();
  const std::int32_t JL = c.JobLevel(), job = c.JobWpATK();
  return Bound(base + (L * base) / 3 + job + (JL * job) / 25 + UnitChangeWpATK(), 0, 99);
}

// Unlike the weapon hit, both enabled weapons add their magic hit here.
std::int16_t clsResUnit::UnitNowMgHIT() const {
  const std::int32_t L = UnitLevel(), base = UnitMgHIT();
  const clsResJob& c = Current();
  const std::int32_t JL = c.JobLevel(), job = c.JobMgHIT();
  return Bound(base + (L * base) / 10 + job + (JL * job) / 20 + Weapons(&clsResWeapon::WeaponMgHIT) +
                   UnitChangeMgHIT(),
               1, 99);
}

// The only computed stat held to 0 to 255 rather than 99.
std::int16_t clsResUnit::UnitNowMgATK() const {
  const std::int32_t L = UnitLevel(), base = UnitMgATK();
  const clsResJob& c = Current();
  const std::int32_t JL = c.JobLevel(), job = c.JobMgATK();
  return Bound(base + (L * base) / 4 + job + (JL * job) / 25 + Weapons(&clsResWeapon::WeaponMgATK) +
                   UnitChangeMgATK(),
               0, 255);
}

// Job level adds a quarter; both cloth and both weapons add their defense.
std::int16_t clsResUnit::UnitNowWpDEF() const {
  const std::int32_t L = UnitLevel(), base = UnitWpDEF();
  const clsResJob& c = Current();
  return Bound(base + (L * base) / 20 + c.JobWpDEF() + c.JobLevel() / 4 + Cloth(&clsResCloth::ClothWpDEF) +
                   Weapons(&clsResWeapon::WeaponWpDEF) + UnitChangeWpDEF(),
               1, 99);
}

std::int16_t clsResUnit::UnitNowMgDEF() const {
  const std::int32_t L = UnitLevel(), base = UnitMgDEF();
  const clsResJob& c = Current();
  return Bound(base + (L * base) / 20 + c.JobMgDEF() + c.JobLevel() / 5 + Cloth(&clsResCloth::ClothMgDEF) +
                   Weapons(&clsResWeapon::WeaponMgDEF) + UnitChangeMgDEF(),
               1, 99);
}

// No level growth: base, job, cloth and change only.
std::int16_t clsResUnit::UnitNowWpPRT() const {
  return Bound(UnitWpPRT() + Current().JobWpPRT() + Cloth(&clsResCloth::ClothWpPRT) + UnitChangeWpPRT(), 0, 99);
}

// A sixth of base per level, with no weapon share.
std::int16_t clsResUnit::UnitNowMgPRT() const {
  const std::int32_t L = UnitLevel(), base = UnitMgPRT();
  return Bound(base + (L * base) / 6 + Current().JobMgPRT() + Cloth(&clsResCloth::ClothMgPRT) + UnitChangeMgPRT(),
               0, 99);
}

// Elements take cloth, both weapons and the change but no job value, held to -9 to 9.
std::int16_t clsResUnit::UnitNowElementalFire() const {
  return Bound(UnitElementalFire() + Cloth(&clsResCloth::ClothElementalFire) +
                   Weapons(&clsResWeapon::WeaponElementalFire) + UnitChangeElementalFire(),
               -9, 9);
}
std::int16_t clsResUnit::UnitNowElementalEarth() const {
  return Bound(UnitElementalEarth() + Cloth(&clsResCloth::ClothElementalEarth) +
                   Weapons(&clsResWeapon::WeaponElementalEarth) + UnitChangeElementalEarth(),
               -9, 9);
}
std::int16_t clsResUnit::UnitNowElementalWater() const {
  return Bound(UnitElementalWater() + Cloth(&clsResCloth::ClothElementalWater) +
                   Weapons(&clsResWeapon::WeaponElementalWater) + UnitChangeElementalWater(),
               -9, 9);
}
std::int16_t clsResUnit::UnitNowElementalWind() const {
  return Bound(UnitElementalWind() + Cloth(&clsResCloth::ClothElementalWind) +
                   Weapons(&clsResWeapon::WeaponElementalWind) + UnitChangeElementalWind(),
               -9, 9);
}

// Resistances take job and cloth but no weapons, held to -10 to 99.
std::int16_t clsResUnit::UnitNowResistPoison() const {
  return Bound(UnitResistPoison() + Current().JobResistPoison() + Cloth(&clsResCloth::ClothResistPoison) +
                   UnitChangeResistPoison(),
               -10, 99);
}
std::int16_t clsResUnit::UnitNowResistSleep() const {
  return Bound(UnitResistSleep() + Current().JobResistSleep() + Cloth(&clsResCloth::ClothResistSleep) +
                   UnitChangeResistSleep(),
               -10, 99);
}
std::int16_t clsResUnit::UnitNowResistStone() const {
  return Bound(UnitResistStone() + Current().JobResistStone() + Cloth(&clsResCloth::ClothResistStone) +
                   UnitChangeResistStone(),
               -10, 99);
}
std::int16_t clsResUnit::UnitNowResistConfusion() const {
  return Bound(UnitResistConfusion() + Current().JobResistConfusion() + Cloth(&clsResCloth::ClothResistConfusion) +
                   UnitChangeResistConfusion(),
               -10, 99);
}

// The computed hit is held to 1 to 99 before the hand's weapon is added and then held again: 95
// plus a weapon's 10 gives 99.
std::int16_t clsResUnit::UnitForceWpHIT(std::int16_t aWeaponType) const {
  return Bound(UnitNowWpHIT() + WeaponIn(aWeaponType, &clsResWeapon::WeaponWpHIT), 1, 99);
}
std::int16_t clsResUnit::UnitForceWpATK(std::int16_t aWeaponType) const {
  return Bound(UnitNowWpATK() + WeaponIn(aWeaponType, &clsResWeapon::WeaponWpATK), 0, 99);
}

// Only the given hand's weapon counts; cloth and the battle change do not.
std::int16_t clsResUnit::UnitWeaponElementalFire(std::int16_t aLR) const {
  return Bound(UnitElementalFire() + WeaponIn(aLR, &clsResWeapon::WeaponElementalFire), -9, 9);
}
std::int16_t clsResUnit::UnitWeaponElementalWater(std::int16_t aLR) const {
  return Bound(UnitElementalWater() + WeaponIn(aLR, &clsResWeapon::WeaponElementalWater), -9, 9);
}
std::int16_t clsResUnit::UnitWeaponElementalEarth(std::int16_t aLR) const {
  return Bound(UnitElementalEarth() + WeaponIn(aLR, &clsResWeapon::WeaponElementalEarth), -9, 9);
}
std::int16_t clsResUnit::UnitWeaponElementalWind(std::int16_t aLR) const {
  return Bound(UnitElementalWind() + WeaponIn(aLR, &clsResWeapon::WeaponElementalWind), -9, 9);
}

// --- Gauges.

void clsResUnit::UnitNowCTPlus() {
  // A single-precision fraction, summed left to right, rounded half to even:
  // the random term adds 0, 1 or 2.
  const float r2 = 2.0f * static_cast<float>(Rnd());
  const std::int16_t speed = UnitNowSpeed();
  // Without a pending delay the charge gauge grows; reaching 100 sets FullCharge and restarts it
  // from the base CT. Example: charge 95, speed 6, r2 0.4: 101.4 rounds to 101, so FullCharge is
  // set and charge becomes the base CT.
  if (delayNeeds_ == 0) {
    charge_ = CInt16(r2 + static_cast<float>(charge_) + static_cast<float>(speed));
    FullCharge = charge_ >= 100;
    if (FullCharge) charge_ = UnitBaseCT();
  } else {
    // With a delay set the delay gauge grows instead and returns to 0 once it reaches delayNeeds_;
    // delayNeeds_ stays, so later calls keep filling the delay gauge until SetUnitNowDelayNeeds(0)
    // or UnitInitChange clears it.
    delayReached_ = CInt16(r2 + static_cast<float>(delayReached_) + static_cast<float>(speed));
    FullDelay = delayReached_ >= delayNeeds_;
    if (FullDelay) delayReached_ = 0;
  }
}

// The stored charge can exceed 99, for instance after a restart from a base CT above 99, so the
// shown value is capped.
std::int16_t clsResUnit::UnitNowCT() const { return std::min<std::int16_t>(charge_, 99); }

// A need above 100 is held to 100; setting any need restarts the delay gauge, and a need of 0
// sends UnitNowCTPlus back to charging.
void clsResUnit::SetUnitNowDelayNeeds(std::uint8_t value) {
  delayNeeds_ = std::min<std::int16_t>(value, 100);
  delayReached_ = 0;
  FullDelay = false;
}

// --- Equipment.

void clsResUnit::RefreshEquipment(std::int16_t, std::int16_t, const std::string& aFolder, const std::string&) {
  struct Slot {
    const char* extension;
    clsResBase& object;
    bool& inUse;
  };
  // Slot k pairs the k-th title (EquipAt order) with the k-th object and flag, so the rows must
  // stay weapon R, weapon L, body, other, then items 1 to 4.
  const Slot slots[] = {
      {"wpn", weapons_[0], EnabledWeaponR}, {"wpn", weapons_[1], EnabledWeaponL},
      {"clt", cloths_[0], EnabledClothBody}, {"clt", cloths_[1], EnabledClothETC},
      {"ius", items_[0], EnabledItem1},      {"ius", items_[1], EnabledItem2},
      {"ius", items_[2], EnabledItem3},      {"ius", items_[3], EnabledItem4},
  };
  for (std::size_t k = 0; k < 8; ++k) {
    const Slot& s = slots[k];
    const std::string title = TextAt(EquipAt(k), kTitleWidth);
    // An empty or unsafe title names nothing; a missing file changes nothing
    // but the flag; a file that cannot be read is reported by its reader.
    const auto path = title.empty() ? std::nullopt : SafeJoin(aFolder, AddFileExtension(title, s.extension));
    // The flag is true only when a path exists, the file exists and InputFile succeeds; the chain
    // stops at the first failure, so a missing file leaves the object as it was and only the flag
    // drops.
    s.inUse = path && FileExists(*path) && s.object.InputFile(*path);
  }
}

// Checks only that item aItemNumber's file exists, without reading it or touching a flag; item 1's
// title is slot 3 + 1 = 4.
bool clsResUnit::EnabledEquipItem(std::int16_t aItemNumber, const std::string& aFolder) const {
  if (aItemNumber < 1 || aItemNumber > 4) return false;
  const std::string title = TextAt(EquipAt(static_cast<std::size_t>(3 + aItemNumber)), kTitleWidth);
  if (title.empty()) return false;
  const auto path = SafeJoin(aFolder, AddFileExtension(title, "ius"));
  return path && FileExists(*path);
}

// --- Abilities.

bool clsResUnit::EnabledAbility(std::int16_t aJobNumber, std::int16_t aAbilityNumber,
                                const PartyItemLists& cPlayer) const {
  // An ability is usable only with a name, a job level at or above its need level and a non-zero
  // force type.
  const clsResJob& k = ResJob(aJobNumber);
  const std::int16_t n = aAbilityNumber;
  const std::uint8_t f = k.AbilityForceType(n);
  if (k.AbilityName(n).empty() || k.JobLevel() < k.AbilityNeedLevel(n) || f == 0) return false;
  // Weapon attacks: slash, strike, thrust, blow, shot with the right hand
  // (11 to 15) or the left (16 to 20), each needing a weapon of that kind.
  if (f >= 11 && f <= 15 && !(EnabledWeaponR && weapons_[0].WeaponEffectType() == f - 11)) return false;
  // Example: force type 13 needs an enabled right weapon of effect type 2, and 18 an enabled left
  // weapon of effect type 2.
  if (f >= 16 && f <= 20 && !(EnabledWeaponL && weapons_[1].WeaponEffectType() == f - 16)) return false;
  const std::string key = k.AbilityKey(n);
  // A keyed ability also needs the key in the party's item list 4 and a held count of at least 1.
  if (!key.empty()) {
    constexpr std::int32_t kKeyItems = 4;
    const std::int16_t entry = cPlayer.TakeItemIndex(kKeyItems, key);
    if (entry <= 0 || cPlayer.TeamTakeKeyItemCount(entry) < 1) return false;
  }
  return true;
}

bool clsResUnit::EnabledSelectedJobAbility(std::int16_t aAbilityNumber, const PartyItemLists& cPlayer) const {
  return EnabledAbility(UnitSelectedJOB(), aAbilityNumber, cPlayer);
}

std::string clsResUnit::WeaponNameOr(std::int16_t hand) const {
  // Any hand but 1 reads the left flag; the name then comes from ResEquipWeapon, which raises 9
  // for a hand outside 1 and 2.
  const bool inUse = hand == 1 ? EnabledWeaponR : EnabledWeaponL;
  return inUse ? ResEquipWeapon(hand).WeaponName() : kUnarmed;
}

std::string clsResUnit::UnitSelectedJobAbilityName(std::int16_t aAbilityNumber) const {
  const std::string name = Current().AbilityName(aAbilityNumber);
  // A name without "%W" skips both weapon lookups.
  if (name.find("%W") == std::string::npos) return name;
  return ReplaceWeaponMarks(name, WeaponNameOr(1), WeaponNameOr(2));
}
std::string clsResUnit::UnitSelectedJobAbilityAbout(std::int16_t aAbilityNumber) const {
  return Current().AbilityAbout(aAbilityNumber);
}
std::int16_t clsResUnit::UnitSelectedJobAbilityCostMP(std::int16_t aAbilityNumber) const {
  return Current().AbilityCostMP(aAbilityNumber);
}
std::int16_t clsResUnit::UnitSelectedJobAbilityCostHP(std::int16_t aAbilityNumber) const {
  return Current().AbilityCostHP(aAbilityNumber);
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityForceType(std::int16_t aAbilityNumber) const {
  return Current().AbilityForceType(aAbilityNumber);
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityForceLevel(std::int16_t aAbilityNumber) const {
  return Current().AbilityForceLevel(aAbilityNumber);
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityNotEnemy(std::int16_t aAbilityNumber) const {
  // NotEnemy, NotUs, range, extent and height pass through ByteOrZero; the other job values come
  // back as the job gives them.
  return ByteOrZero(Current().AbilityNotEnemy(aAbilityNumber));
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityNotUs(std::int16_t aAbilityNumber) const {
  return ByteOrZero(Current().AbilityNotUs(aAbilityNumber));
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityRange(std::int16_t aAbilityNumber) const {
  return ByteOrZero(Current().AbilityRange(aAbilityNumber));
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityExtent(std::int16_t aAbilityNumber) const {
  return ByteOrZero(Current().AbilityExtent(aAbilityNumber));
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityStraight(std::int16_t aAbilityNumber) const {
  return Current().AbilityStraight(aAbilityNumber);
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityThrough(std::int16_t aAbilityNumber) const {
  return Current().AbilityThrough(aAbilityNumber);
}
std::uint8_t clsResUnit::UnitSelectedJobAbilityHeight(std::int16_t aAbilityNumber) const {
  return ByteOrZero(Current().AbilityHeight(aAbilityNumber));
}

bool clsResUnit::AbilityFits(std::int16_t n, std::int16_t aType, std::int16_t aExType, std::int16_t aNowHP,
                             std::int16_t aNowMP, const PartyItemLists& cPlayer) const {
  // Ability n is a candidate when its force type fits the kind, its targeting suits it (kind 4
  // needs NotUs 0; other kinds need a range of 1 or more and NotEnemy 0), the costs can be paid
  // and EnabledSelectedJobAbility allows it.
  if (!FitsKind(UnitSelectedJobAbilityForceType(n), aType, aExType)) return false;
  if (aType == 4 ? UnitSelectedJobAbilityNotUs(n) != 0
                 : UnitSelectedJobAbilityRange(n) < 1 || UnitSelectedJobAbilityNotEnemy(n) != 0)
    return false;
  // Never the unit's last HP.
  if (UnitSelectedJobAbilityCostHP(n) >= aNowHP || UnitSelectedJobAbilityCostMP(n) > aNowMP) return false;
  // Reached only once the costs pass: HP 10 against a cost of 10 fails, while MP 5 against a cost
  // of 5 passes.
  return EnabledSelectedJobAbility(n, cPlayer);
}

// Returns 0 when no ability fits and the single fitting ability without a roll; otherwise it rolls
// until a candidate comes up.
std::uint8_t clsResUnit::UnitSelectedJobBestAbilityNumber(std::int16_t aType, std::int16_t aExType,
                                                          std::int16_t aNowHP, std::int16_t aNowMP,
                                                          const PartyItemLists& cPlayer) const {
  // Sized 9 so ability numbers 1 to 8 index it directly.
  std::array<bool, 9> candidate{};
  int count = 0;
  std::uint8_t last = 0;
  for (std::int16_t n = 1; n <= 8; ++n) {
    if (!AbilityFits(n, aType, aExType, aNowHP, aNowMP, cPlayer)) continue;
    candidate[n] = true;
    ++count;
    last = static_cast<std::uint8_t>(n);
  }
  // A count of 0 returns 0 and a count of 1 returns that ability.
  if (count <= 1) return last;
  // 8r + 1 rounded: ability 1 comes half as often, 8 (which also takes 9)
  // one and a half times as often as the others.
  while (true) {
    // Example: Rnd 0.95 gives 8.6, rounded to 9 and held to 8; Rnd 0.05 gives 1.4, rounded to 1;
    // 1.5 rounds to 2, so only values below 1/16 yield 1.
    std::int64_t d = RoundHalfEven(8.0f * static_cast<float>(Rnd()) + 1.0f);
    if (d > 8) d = 8;
    // A roll that lands on a non-candidate is discarded; with at least two candidates a later roll
    // ends the loop.
    if (candidate[static_cast<std::size_t>(d)]) return static_cast<std::uint8_t>(d);
  }
}

}  // namespace gv
