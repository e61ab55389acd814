/*
 * Maps a class onto its 2476-byte header record through clsResBase's typed accessors. The fixed
 * part holds the name and description, experience as 16 bits at 88, three percent bytes at 90 to
 * 92 and fifteen biased offsets at 93 to 107. Eight ability records of 296 bytes follow from 108,
 * and 108 + 8 × 296 = 2476 ends the record exactly. Every ability accessor goes through At, which
 * turns an ability number and a field offset into a record offset.
 */
#include "resources/clsResJob.h"

#include <algorithm>

namespace gv {
namespace {

// kMove through kResistConfusion take consecutive values after kSpeed, 94 to 107, so the base
// offsets must stay in this order and end just before kAbilities at 108.
enum : std::size_t {
  kExp = 88, kHPPercent = 90, kMPPercent = 91, kCTPercent = 92,
  kSpeed = 93, kMove, kJump, kWpHIT, kMgHIT, kWpATK, kMgATK, kWpDEF, kMgDEF, kWpPRT, kMgPRT,
  kResistPoison, kResistSleep, kResistStone, kResistConfusion,
  kAbilities = 108, kAbilityBytes = 296,
};

// Fields within an ability record.
enum : std::size_t {
  // Offsets inside one 296-byte record. Text fields leave one byte before the next field: the name
  // runs from 0 to 15, the description starts at 17, and the effect titles sit at 97, 130 and 163,
  // each 32 wide. Force type takes two bytes, 86 and 87, so force level sits at 88.
  aName = 0, aNameWidth = 16, aAbout = 17, aAboutWidth = 64, aNeedLevel = 82, aCostMP = 83, aCostHP = 84,
  aDelay = 85, aForceType = 86, aForceLevel = 88, aRange = 89, aStraight = 90, aHeight = 91, aExtent = 92,
  aNotUs = 93, aNotEnemy = 94, aDefenseType = 95, aPose = 96, aEffectUser = 97, aEffectDisplay = 130,
  aEffectTarget = 163, aThrough = 196, aKey = 197, aTitleWidth = 32,
};

// Upper bound for experience; at 9999, JobLevel computes 9999 / 100 + 1 = 100 before capping it at
// 10.
constexpr std::int16_t kMaxExp = 9999;

// Only the first message is this class's own; the other four are taken from kStandardWording, so
// changes there reach this class as well.
constexpr ResourceWording kJobWording = {"읽어올 소스파일이 설정되어 있지 않습니다. ", kStandardWording.missingOnRead,
                                         kStandardWording.tooLarge, kStandardWording.cannotLoad,
                                         kStandardWording.missingOnInput};

const ResourceFormat kFormat{2476, 1, clsResJob::MaxResourceSize(), &kJobWording, WriteFailureText::Number};

}  // namespace

// Every offset read through BiasedByteAt below is passed to ZeroBiasedAt here; a base value added
// to the layout must be added to this list too.
clsResJob::clsResJob() : clsResBase(kFormat) {
  ZeroBiasedAt({kSpeed, kMove, kJump, kWpHIT, kMgHIT, kWpATK, kMgATK, kWpDEF, kMgDEF, kWpPRT, kMgPRT, kResistPoison,
                kResistSleep, kResistStone, kResistConfusion});
  // Each of the eight abilities starts with force level 1, written through the same At offsets the
  // accessors use.
  for (std::int16_t n = 1; n <= 8; ++n) SetAbilityForceLevel(n, 1);
}

// Adds the field offset to the start of ability n's record; with records of 296 bytes from 108,
// ability 3's force type lies at 108 + 2 × 296 + 86 = 786. EntryOffset rejects numbers outside 1
// to 8.
std::size_t clsResJob::At(std::int16_t n, std::size_t field) {
  return EntryOffset(kAbilities, kAbilityBytes, n, 1, 8) + field;
}

// Name and description use the base record's shared slots rather than offsets from this layout.
std::string clsResJob::JobName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResJob::SetJobName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResJob::JobAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResJob::SetJobAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }

// Clamps on read, so a stored -5 reads as 0 and 12000 reads as 9999, keeping JobLevel within 1 to
// 10.
std::int16_t clsResJob::JobExp() const { return std::clamp<std::int16_t>(Int16At(kExp), 0, kMaxExp); }
// Caps only from above: a negative value is stored as given and then reads back as 0.
void clsResJob::SetJobExp(std::int16_t value) { SetInt16At(kExp, std::min(value, kMaxExp)); }
// Integer division makes 0 to 99 level 1 and 250 level 3; every value from 900 upward gives 10
// after the cap.
std::uint8_t clsResJob::JobLevel() const { return static_cast<std::uint8_t>(std::min(JobExp() / 100 + 1, 10)); }

// The three correction rates are single code bytes, 0 to 255.
std::uint8_t clsResJob::JobHPPercent() const { return CodeByteAt(kHPPercent); }
void clsResJob::SetJobHPPercent(std::uint8_t value) { SetCodeByteAt(kHPPercent, value); }
std::uint8_t clsResJob::JobMPPercent() const { return CodeByteAt(kMPPercent); }
void clsResJob::SetJobMPPercent(std::uint8_t value) { SetCodeByteAt(kMPPercent, value); }
std::uint8_t clsResJob::JobCTPercent() const { return CodeByteAt(kCTPercent); }
void clsResJob::SetJobCTPercent(std::uint8_t value) { SetCodeByteAt(kCTPercent, value); }

// Each base offset is one biased byte, converted by BiasedByteAt; these accessors differ only in
// their offset.
std::int16_t clsResJob::JobSpeed() const { return BiasedByteAt(kSpeed); }
void clsResJob::SetJobSpeed(std::int16_t value) { SetBiasedByteAt(kSpeed, value); }
std::int16_t clsResJob::JobMove() const { return BiasedByteAt(kMove); }
void clsResJob::SetJobMove(std::int16_t value) { SetBiasedByteAt(kMove, value); }
std::int16_t clsResJob::JobJump() const { return BiasedByteAt(kJump); }
void clsResJob::SetJobJump(std::int16_t value) { SetBiasedByteAt(kJump, value); }
std::int16_t clsResJob::JobWpHIT() const { return BiasedByteAt(kWpHIT); }
void clsResJob::SetJobWpHIT(std::int16_t value) { SetBiasedByteAt(kWpHIT, value); }
std::int16_t clsResJob::JobMgHIT() const { return BiasedByteAt(kMgHIT); }
void clsResJob::SetJobMgHIT(std::int16_t value) { SetBiasedByteAt(kMgHIT, value); }
std::int16_t clsResJob::JobWpATK() const { return BiasedByteAt(kWpATK); }
void clsResJob::SetJobWpATK(std::int16_t value) { SetBiasedByteAt(kWpATK, value); }
std::int16_t clsResJob::JobMgATK() const { return BiasedByteAt(kMgATK); }
void clsResJob::SetJobMgATK(std::int16_t value) { SetBiasedByteAt(kMgATK, value); }
std::int16_t clsResJob::JobWpDEF() const { return BiasedByteAt(kWpDEF); }
void clsResJob::SetJobWpDEF(std::int16_t value) { SetBiasedByteAt(kWpDEF, value); }
std::int16_t clsResJob::JobMgDEF() const { return BiasedByteAt(kMgDEF); }
void clsResJob::SetJobMgDEF(std::int16_t value) { SetBiasedByteAt(kMgDEF, value); }
std::int16_t clsResJob::JobWpPRT() const { return BiasedByteAt(kWpPRT); }
void clsResJob::SetJobWpPRT(std::int16_t value) { SetBiasedByteAt(kWpPRT, value); }
std::int16_t clsResJob::JobMgPRT() const { return BiasedByteAt(kMgPRT); }
void clsResJob::SetJobMgPRT(std::int16_t value) { SetBiasedByteAt(kMgPRT, value); }
std::int16_t clsResJob::JobResistPoison() const { return BiasedByteAt(kResistPoison); }
void clsResJob::SetJobResistPoison(std::int16_t value) { SetBiasedByteAt(kResistPoison, value); }
std::int16_t clsResJob::JobResistSleep() const { return BiasedByteAt(kResistSleep); }
void clsResJob::SetJobResistSleep(std::int16_t value) { SetBiasedByteAt(kResistSleep, value); }
std::int16_t clsResJob::JobResistStone() const { return BiasedByteAt(kResistStone); }
void clsResJob::SetJobResistStone(std::int16_t value) { SetBiasedByteAt(kResistStone, value); }
std::int16_t clsResJob::JobResistConfusion() const { return BiasedByteAt(kResistConfusion); }
void clsResJob::SetJobResistConfusion(std::int16_t value) { SetBiasedByteAt(kResistConfusion, value); }

std::string clsResJob::AbilityName(std::int16_t n) const { return TextAt(At(n, aName), aNameWidth); }
void clsResJob::SetAbilityName(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, aName), aNameWidth, value);
}
std::string clsResJob::AbilityAbout(std::int16_t n) const { return TextAt(At(n, aAbout), aAboutWidth); }
void clsResJob::SetAbilityAbout(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, aAbout), aAboutWidth, value);
}
std::uint8_t clsResJob::AbilityNeedLevel(std::int16_t n) const { return CodeByteAt(At(n, aNeedLevel)); }
void clsResJob::SetAbilityNeedLevel(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aNeedLevel), value); }
std::uint8_t clsResJob::AbilityCostMP(std::int16_t n) const { return CodeByteAt(At(n, aCostMP)); }
void clsResJob::SetAbilityCostMP(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aCostMP), value); }
std::uint8_t clsResJob::AbilityCostHP(std::int16_t n) const { return CodeByteAt(At(n, aCostHP)); }
void clsResJob::SetAbilityCostHP(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aCostHP), value); }
std::uint8_t clsResJob::AbilityDelay(std::int16_t n) const { return CodeByteAt(At(n, aDelay)); }
void clsResJob::SetAbilityDelay(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aDelay), value); }

// The two-byte field is read signed, so a stored -1 or 300 falls outside 0 to 255 and returns 0,
// the no-effect type.
std::uint8_t clsResJob::AbilityForceType(std::int16_t n) const {
  std::int16_t stored = Int16At(At(n, aForceType));
  return stored >= 0 && stored <= 255 ? static_cast<std::uint8_t>(stored) : 0;
}
// The byte widens to a 16-bit value, so only 0 to 255 is ever written here.
void clsResJob::SetAbilityForceType(std::int16_t n, std::uint8_t value) { SetInt16At(At(n, aForceType), value); }

std::uint8_t clsResJob::AbilityForceLevel(std::int16_t n) const { return CodeByteAt(At(n, aForceLevel)); }
void clsResJob::SetAbilityForceLevel(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aForceLevel), value); }
// Range, height, extent and the two side flags are plain bytes returned as 16-bit values, unlike
// the code-byte fields, which are returned as bytes.
std::int16_t clsResJob::AbilityRange(std::int16_t n) const { return PlainByteAt(At(n, aRange)); }
void clsResJob::SetAbilityRange(std::int16_t n, std::int16_t value) { SetPlainByteAt(At(n, aRange), value); }
std::uint8_t clsResJob::AbilityStraight(std::int16_t n) const { return CodeByteAt(At(n, aStraight)); }
void clsResJob::SetAbilityStraight(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aStraight), value); }
std::int16_t clsResJob::AbilityHeight(std::int16_t n) const { return PlainByteAt(At(n, aHeight)); }
void clsResJob::SetAbilityHeight(std::int16_t n, std::int16_t value) { SetPlainByteAt(At(n, aHeight), value); }
std::int16_t clsResJob::AbilityExtent(std::int16_t n) const { return PlainByteAt(At(n, aExtent)); }
void clsResJob::SetAbilityExtent(std::int16_t n, std::int16_t value) { SetPlainByteAt(At(n, aExtent), value); }
std::int16_t clsResJob::AbilityNotUs(std::int16_t n) const { return PlainByteAt(At(n, aNotUs)); }
void clsResJob::SetAbilityNotUs(std::int16_t n, std::int16_t value) { SetPlainByteAt(At(n, aNotUs), value); }
std::int16_t clsResJob::AbilityNotEnemy(std::int16_t n) const { return PlainByteAt(At(n, aNotEnemy)); }
void clsResJob::SetAbilityNotEnemy(std::int16_t n, std::int16_t value) { SetPlainByteAt(At(n, aNotEnemy), value); }
std::uint8_t clsResJob::AbilityDefenseType(std::int16_t n) const { return CodeByteAt(At(n, aDefenseType)); }
void clsResJob::SetAbilityDefenseType(std::int16_t n, std::uint8_t value) {
  SetCodeByteAt(At(n, aDefenseType), value);
}
std::uint8_t clsResJob::AbilityPose(std::int16_t n) const { return CodeByteAt(At(n, aPose)); }
void clsResJob::SetAbilityPose(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aPose), value); }
// The three effect titles and the key title share the 32-character width.
std::string clsResJob::AbilityEffectUser(std::int16_t n) const { return TextAt(At(n, aEffectUser), aTitleWidth); }
void clsResJob::SetAbilityEffectUser(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, aEffectUser), aTitleWidth, value);
}
std::string clsResJob::AbilityEffectDisplay(std::int16_t n) const {
  return TextAt(At(n, aEffectDisplay), aTitleWidth);
}
void clsResJob::SetAbilityEffectDisplay(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, aEffectDisplay), aTitleWidth, value);
}
std::string clsResJob::AbilityEffectTarget(std::int16_t n) const {
  return TextAt(At(n, aEffectTarget), aTitleWidth);
}
void clsResJob::SetAbilityEffectTarget(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, aEffectTarget), aTitleWidth, value);
}
std::uint8_t clsResJob::AbilityThrough(std::int16_t n) const { return CodeByteAt(At(n, aThrough)); }
void clsResJob::SetAbilityThrough(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, aThrough), value); }
// The key title runs from 197 to 228 within the 296-byte record.
std::string clsResJob::AbilityKey(std::int16_t n) const { return TextAt(At(n, aKey), aTitleWidth); }
void clsResJob::SetAbilityKey(std::int16_t n, const std::string& value) { SetTextAt(At(n, aKey), aTitleWidth, value); }

}  // namespace gv
