/*
 * Maps a weapon record onto fixed offsets of the clsResBase buffer, each getter and setter pair
 * reading or writing one field through the base's typed accessors. Single bytes are read in three
 * ways. The two kinds are code bytes. Range, height, weight, WpHIT and WpATK are plain bytes. The
 * four elements, speed, MgHIT, MgATK, WpDEF and MgDEF are biased bytes. The constructor marks the
 * biased ones, so each field's offset and reading must agree across the enum, the constructor and
 * the accessors.
 */
#include "resources/clsResWeapon.h"

namespace gv {
namespace {

// Five corrections are plain bytes (0 to 255), the other nine biased.
enum : std::size_t {
  // Fields 88 to 103 are one byte each and packed with no gaps. Their names run WpHIT, MgHIT,
  // WpATK, MgATK, which is not the order of the accessors below.
  kEquipType = 88, kRange = 89, kHeight = 90, kEffectType = 91,
  kElementalFire = 92, kElementalEarth = 93, kElementalWater = 94, kElementalWind = 95,
  kWeight = 96, kSpeed = 97, kWpHIT = 98, kMgHIT = 99, kWpATK = 100, kMgATK = 101, kWpDEF = 102, kMgDEF = 103,
  // The price takes bytes 104 to 107, so the ammunition title starts at 108 and its 32 bytes end
  // at 139.
  kPrice = 104, kBullet = 108, kBulletWidth = 32,
};

const ResourceFormat kFormat{141, 1, clsResWeapon::MaxResourceSize(), &kStandardWording, WriteFailureText::Number};

}  // namespace

clsResWeapon::clsResWeapon() : clsResBase(kFormat) {
  // This list holds exactly the nine offsets read with BiasedByteAt below. A field moved between
  // plain and biased reading must also be added to or dropped from this list.
  ZeroBiasedAt({kElementalFire, kElementalEarth, kElementalWater, kElementalWind, kSpeed, kMgHIT, kMgATK, kWpDEF,
                kMgDEF});
}

std::string clsResWeapon::WeaponName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResWeapon::SetWeaponName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResWeapon::WeaponAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResWeapon::SetWeaponAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }
// Equip and effect types are raw code bytes, returned unsigned with no range check here.
std::uint8_t clsResWeapon::WeaponEquipType() const { return CodeByteAt(kEquipType); }
void clsResWeapon::SetWeaponEquipType(std::uint8_t value) { SetCodeByteAt(kEquipType, value); }
std::int16_t clsResWeapon::WeaponRange() const { return PlainByteAt(kRange); }
void clsResWeapon::SetWeaponRange(std::int16_t value) { SetPlainByteAt(kRange, value); }
std::int16_t clsResWeapon::WeaponHeight() const { return PlainByteAt(kHeight); }
void clsResWeapon::SetWeaponHeight(std::int16_t value) { SetPlainByteAt(kHeight, value); }
std::uint8_t clsResWeapon::WeaponEffectType() const { return CodeByteAt(kEffectType); }
void clsResWeapon::SetWeaponEffectType(std::uint8_t value) { SetCodeByteAt(kEffectType, value); }
// The elements are read as biased bytes, so the stored byte differs from the value returned.
// Compare values through these accessors, not through the raw buffer.
std::int16_t clsResWeapon::WeaponElementalFire() const { return BiasedByteAt(kElementalFire); }
void clsResWeapon::SetWeaponElementalFire(std::int16_t value) { SetBiasedByteAt(kElementalFire, value); }
std::int16_t clsResWeapon::WeaponElementalEarth() const { return BiasedByteAt(kElementalEarth); }
void clsResWeapon::SetWeaponElementalEarth(std::int16_t value) { SetBiasedByteAt(kElementalEarth, value); }
std::int16_t clsResWeapon::WeaponElementalWater() const { return BiasedByteAt(kElementalWater); }
void clsResWeapon::SetWeaponElementalWater(std::int16_t value) { SetBiasedByteAt(kElementalWater, value); }
std::int16_t clsResWeapon::WeaponElementalWind() const { return BiasedByteAt(kElementalWind); }
void clsResWeapon::SetWeaponElementalWind(std::int16_t value) { SetBiasedByteAt(kElementalWind, value); }
std::int16_t clsResWeapon::WeaponWeight() const { return PlainByteAt(kWeight); }
void clsResWeapon::SetWeaponWeight(std::int16_t value) { SetPlainByteAt(kWeight, value); }
std::int16_t clsResWeapon::WeaponSpeed() const { return BiasedByteAt(kSpeed); }
void clsResWeapon::SetWeaponSpeed(std::int16_t value) { SetBiasedByteAt(kSpeed, value); }
std::int16_t clsResWeapon::WeaponWpHIT() const { return PlainByteAt(kWpHIT); }
void clsResWeapon::SetWeaponWpHIT(std::int16_t value) { SetPlainByteAt(kWpHIT, value); }
std::int16_t clsResWeapon::WeaponWpATK() const { return PlainByteAt(kWpATK); }
void clsResWeapon::SetWeaponWpATK(std::int16_t value) { SetPlainByteAt(kWpATK, value); }
std::int16_t clsResWeapon::WeaponMgATK() const { return BiasedByteAt(kMgATK); }
void clsResWeapon::SetWeaponMgATK(std::int16_t value) { SetBiasedByteAt(kMgATK, value); }
std::int16_t clsResWeapon::WeaponMgHIT() const { return BiasedByteAt(kMgHIT); }
void clsResWeapon::SetWeaponMgHIT(std::int16_t value) { SetBiasedByteAt(kMgHIT, value); }
std::int16_t clsResWeapon::WeaponWpDEF() const { return BiasedByteAt(kWpDEF); }
void clsResWeapon::SetWeaponWpDEF(std::int16_t value) { SetBiasedByteAt(kWpDEF, value); }
std::int16_t clsResWeapon::WeaponMgDEF() const { return BiasedByteAt(kMgDEF); }
void clsResWeapon::SetWeaponMgDEF(std::int16_t value) { SetBiasedByteAt(kMgDEF, value); }
std::int32_t clsResWeapon::WeaponPrice() const { return Int32At(kPrice); }
void clsResWeapon::SetWeaponPrice(std::int32_t value) { SetInt32At(kPrice, value); }
std::string clsResWeapon::WeaponBullet() const { return TextAt(kBullet, kBulletWidth); }
// Unlike the consumable's effect titles, the ammunition title is stored as given, without
// trimming.
void clsResWeapon::SetWeaponBullet(const std::string& value) { SetTextAt(kBullet, kBulletWidth, value); }

}  // namespace gv
