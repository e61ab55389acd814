/*
 * Maps the 107-byte armour record onto getter/setter pairs, each one a call into a base class
 * convention at a fixed offset. The name and description use the shared offsets 6 and 23, and the
 * price is a 32-bit value. The equip type is a raw code byte, and the fourteen corrections are
 * biased bytes. The constructor zeroes those corrections, and the base class ReadSource and
 * OutputFile move the whole record in and out.
 */
#include "resources/clsResCloth.h"

namespace gv {
namespace {

// Every numeric correction of the armour is a biased byte.
enum : std::size_t {
  // The price's four bytes span 88 to 91, so the equip type comes at 92. The last field at 106
  // gives the 107-byte record. The name ends at 21 and the description at 86, both before the
  // price.
  kPrice = 88, kEquipType = 92, kMove = 93, kWeight = 94, kWpDEF = 95, kMgDEF = 96, kWpPRT = 97, kMgPRT = 98,
  kElementalFire = 99, kElementalEarth = 100, kElementalWater = 101, kElementalWind = 102,
  kResistPoison = 103, kResistSleep = 104, kResistStone = 105, kResistConfusion = 106,
};

// The armour's messages lack the particle the other kinds put after the path.
constexpr ResourceWording kClothWording = {"불러올 소스파일이 설정되어 있지 않습니다. ", " 이미 존재하지 않습니다.",
                                       " 사이즈가 너무 큽니다. ", " 불러올 수 없습니다.", " 이미 존재하지 않습니다."};

// One companion path, a header file longer than MaxResourceSize() is refused by ReadSource, and a
// failed write is shown as a number.
const ResourceFormat kFormat{107, 1, clsResCloth::MaxResourceSize(), &kClothWording, WriteFailureText::Number};

}  // namespace

clsResCloth::clsResCloth() : clsResBase(kFormat) {
  // All fourteen biased fields start at 0, each stored as 127; the price and the equip type are
  // not set here.
  ZeroBiasedAt({kMove, kWeight, kWpDEF, kMgDEF, kWpPRT, kMgPRT, kElementalFire, kElementalEarth, kElementalWater,
                kElementalWind, kResistPoison, kResistSleep, kResistStone, kResistConfusion});
}

std::string clsResCloth::ClothName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResCloth::SetClothName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResCloth::ClothAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResCloth::SetClothAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }
std::int32_t clsResCloth::ClothPrice() const { return Int32At(kPrice); }
void clsResCloth::SetClothPrice(std::int32_t value) { SetInt32At(kPrice, value); }
// The equip type takes any byte 0 to 255, stored and read unchanged with no range check.
std::uint8_t clsResCloth::ClothEquipType() const { return CodeByteAt(kEquipType); }
void clsResCloth::SetClothEquipType(std::uint8_t value) { SetCodeByteAt(kEquipType, value); }
// SetClothMove(-5) stores 122 and reads back -5; -127 stores 0 and 128 stores 255, while 129
// raises 6 and keeps the old byte.
std::int16_t clsResCloth::ClothMove() const { return BiasedByteAt(kMove); }
void clsResCloth::SetClothMove(std::int16_t value) { SetBiasedByteAt(kMove, value); }
std::int16_t clsResCloth::ClothWeight() const { return BiasedByteAt(kWeight); }
void clsResCloth::SetClothWeight(std::int16_t value) { SetBiasedByteAt(kWeight, value); }
std::int16_t clsResCloth::ClothWpDEF() const { return BiasedByteAt(kWpDEF); }
void clsResCloth::SetClothWpDEF(std::int16_t value) { SetBiasedByteAt(kWpDEF, value); }
std::int16_t clsResCloth::ClothMgDEF() const { return BiasedByteAt(kMgDEF); }
void clsResCloth::SetClothMgDEF(std::int16_t value) { SetBiasedByteAt(kMgDEF, value); }
std::int16_t clsResCloth::ClothWpPRT() const { return BiasedByteAt(kWpPRT); }
void clsResCloth::SetClothWpPRT(std::int16_t value) { SetBiasedByteAt(kWpPRT, value); }
std::int16_t clsResCloth::ClothMgPRT() const { return BiasedByteAt(kMgPRT); }
void clsResCloth::SetClothMgPRT(std::int16_t value) { SetBiasedByteAt(kMgPRT, value); }
std::int16_t clsResCloth::ClothElementalFire() const { return BiasedByteAt(kElementalFire); }
void clsResCloth::SetClothElementalFire(std::int16_t value) { SetBiasedByteAt(kElementalFire, value); }
std::int16_t clsResCloth::ClothElementalEarth() const { return BiasedByteAt(kElementalEarth); }
void clsResCloth::SetClothElementalEarth(std::int16_t value) { SetBiasedByteAt(kElementalEarth, value); }
std::int16_t clsResCloth::ClothElementalWater() const { return BiasedByteAt(kElementalWater); }
void clsResCloth::SetClothElementalWater(std::int16_t value) { SetBiasedByteAt(kElementalWater, value); }
std::int16_t clsResCloth::ClothElementalWind() const { return BiasedByteAt(kElementalWind); }
void clsResCloth::SetClothElementalWind(std::int16_t value) { SetBiasedByteAt(kElementalWind, value); }
std::int16_t clsResCloth::ClothResistPoison() const { return BiasedByteAt(kResistPoison); }
void clsResCloth::SetClothResistPoison(std::int16_t value) { SetBiasedByteAt(kResistPoison, value); }
std::int16_t clsResCloth::ClothResistSleep() const { return BiasedByteAt(kResistSleep); }
void clsResCloth::SetClothResistSleep(std::int16_t value) { SetBiasedByteAt(kResistSleep, value); }
std::int16_t clsResCloth::ClothResistStone() const { return BiasedByteAt(kResistStone); }
void clsResCloth::SetClothResistStone(std::int16_t value) { SetBiasedByteAt(kResistStone, value); }
std::int16_t clsResCloth::ClothResistConfusion() const { return BiasedByteAt(kResistConfusion); }
void clsResCloth::SetClothResistConfusion(std::int16_t value) { SetBiasedByteAt(kResistConfusion, value); }

}  // namespace gv
