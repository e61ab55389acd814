/*
 * Reads and writes the fields of a consumable item record at fixed byte offsets of the buffer held
 * by clsResBase. Each getter and setter pair goes through the base's typed accessor for the same
 * offset. The constructor hands the base this record's format, and no value is cached in this
 * class.
 */
#include "resources/clsResUsableItem.h"

#include "common/Functions.h"

namespace gv {
namespace {

enum : std::size_t {
  // Offsets are in bytes. The price's four bytes fill 88 to 91 and the force type's two fill 92
  // and 93, so the one-byte fields start at 94. Before moving a field, check that its width still
  // ends before the next field starts.
  kPrice = 88, kForceType = 92, kForceLevel = 94, kRange = 95, kExtent = 96, kNotUs = 97, kNotEnemy = 98,
  // Each effect title is 32 bytes wide, but the three titles start 33 apart (100, 133, 166). Bytes
  // 132, 165 and 198 therefore lie between them and are read by no accessor here. The height at
  // 199 is the last field.
  kDefenseType = 99, kEffectUser = 100, kEffectDisplay = 133, kEffectTarget = 166, kEffectWidth = 32, kHeight = 199,
};

// This is the format given to the base; its size limit is MaxResourceSize, 2048.
const ResourceFormat kFormat{200, 1, clsResUsableItem::MaxResourceSize(), &kStandardWording,
                             WriteFailureText::Number};

}  // namespace

clsResUsableItem::clsResUsableItem() : clsResBase(kFormat) {}

// Name and about use the base's own offsets and are stored as given, while the three effect
// setters below trim the value first.
std::string clsResUsableItem::ItemName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResUsableItem::SetItemName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResUsableItem::ItemAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResUsableItem::SetItemAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }
std::int32_t clsResUsableItem::ItemPrice() const { return Int32At(kPrice); }
void clsResUsableItem::SetItemPrice(std::int32_t value) { SetInt32At(kPrice, value); }
std::int16_t clsResUsableItem::ItemForceType() const { return Int16At(kForceType); }
void clsResUsableItem::SetItemForceType(std::int16_t value) { SetInt16At(kForceType, value); }
// Force level, height, range, extent and the two side flags are single bytes, widened to int16
// when read.
std::int16_t clsResUsableItem::ItemForceLevel() const { return PlainByteAt(kForceLevel); }
void clsResUsableItem::SetItemForceLevel(std::int16_t value) { SetPlainByteAt(kForceLevel, value); }
std::int16_t clsResUsableItem::ItemHeight() const { return PlainByteAt(kHeight); }
void clsResUsableItem::SetItemHeight(std::int16_t value) { SetPlainByteAt(kHeight, value); }
std::int16_t clsResUsableItem::ItemRange() const { return PlainByteAt(kRange); }
void clsResUsableItem::SetItemRange(std::int16_t value) { SetPlainByteAt(kRange, value); }
std::int16_t clsResUsableItem::ItemExtent() const { return PlainByteAt(kExtent); }
void clsResUsableItem::SetItemExtent(std::int16_t value) { SetPlainByteAt(kExtent, value); }
std::int16_t clsResUsableItem::ItemNotUs() const { return PlainByteAt(kNotUs); }
void clsResUsableItem::SetItemNotUs(std::int16_t value) { SetPlainByteAt(kNotUs, value); }
std::int16_t clsResUsableItem::ItemNotEnemy() const { return PlainByteAt(kNotEnemy); }
void clsResUsableItem::SetItemNotEnemy(std::int16_t value) { SetPlainByteAt(kNotEnemy, value); }
std::uint8_t clsResUsableItem::ItemDefenseType() const { return CodeByteAt(kDefenseType); }
void clsResUsableItem::SetItemDefenseType(std::uint8_t value) { SetCodeByteAt(kDefenseType, value); }
std::string clsResUsableItem::ItemEffectUser() const { return TextAt(kEffectUser, kEffectWidth); }
void clsResUsableItem::SetItemEffectUser(const std::string& value) {
  SetTextAt(kEffectUser, kEffectWidth, TrimFixedString(value));
}
std::string clsResUsableItem::ItemEffectDisplay() const { return TextAt(kEffectDisplay, kEffectWidth); }
void clsResUsableItem::SetItemEffectDisplay(const std::string& value) {
  SetTextAt(kEffectDisplay, kEffectWidth, TrimFixedString(value));
}
std::string clsResUsableItem::ItemEffectTarget() const { return TextAt(kEffectTarget, kEffectWidth); }
void clsResUsableItem::SetItemEffectTarget(const std::string& value) {
  SetTextAt(kEffectTarget, kEffectWidth, TrimFixedString(value));
}

}  // namespace gv
