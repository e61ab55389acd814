/*
 * Maps a key item onto a 92-byte header record. The name and description sit in the base record's
 * shared slots, and the price follows as a 32-bit value at 88 that fills bytes 88 to 91 and ends
 * the record.
 */
#include "resources/clsResKeyItem.h"

namespace gv {
namespace {

constexpr std::size_t kPrice = 88;

const ResourceFormat kFormat{92, 1, clsResKeyItem::MaxResourceSize(), &kStandardWording, WriteFailureText::Number};

}  // namespace

clsResKeyItem::clsResKeyItem() : clsResBase(kFormat) {}

std::string clsResKeyItem::KeyName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResKeyItem::SetKeyName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResKeyItem::KeyAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResKeyItem::SetKeyAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }
std::int32_t clsResKeyItem::KeyPrice() const { return Int32At(kPrice); }
void clsResKeyItem::SetKeyPrice(std::int32_t value) { SetInt32At(kPrice, value); }

}  // namespace gv
