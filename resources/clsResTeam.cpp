/*
 * Reads and writes an enemy team record: the name and about text through the base accessors, then
 * eight member records of 187 bytes from offset 88. Every member field is reached through At,
 * which checks the member number and adds a field offset to the member's record start. The job
 * object is kept beside the record and has no place in these offsets.
 */
#include "resources/clsResTeam.h"

#include "common/Functions.h"

namespace gv {
namespace {

// Eight member records of 187 bytes from offset 88, and the fields in each.
constexpr std::size_t kMembers = 88, kMemberBytes = 187;
// Layout of one member: a 32-byte unit title, single bytes at 33 to 37, a 48-byte message from 38,
// the danger byte at 87, then three 32-byte strategy titles, each followed by one byte; the last
// of those is byte 186, which fills the record to 187.
enum : std::size_t {
  kUnit = 0, kJoinPercent = 33, kFixedLevel = 34, kRandomName = 35, kNotJoin = 36, kLost = 37,
  kLastMessage = 38, kDanger = 87, kStrategyDefault = 88, kStrategySelf = 121, kStrategyFriend = 154
};
constexpr std::size_t kTitleWidth = 32, kMessageWidth = 48;
constexpr std::int16_t kFirst = 1, kCount = 8;

// 1584 is 88 + 8 × 187, the end of member 8's record.
const ResourceFormat kFormat{1584, 1, clsResTeam::MaxResourceSize(), &kStandardWording,
                             WriteFailureText::Description};

}  // namespace

// Every member starts joining at 100 percent and in danger at 50 percent HP; the constructor sets
// no other field.
clsResTeam::clsResTeam() : clsResBase(kFormat) {
  for (std::int16_t n = kFirst; n <= kCount; ++n) {
    SetMemberJoinPercent(n, 100);
    SetMemberDangerHPPercent(n, 50);
  }
}

// Counting from member 1, member 3's danger byte lies at 88 + 2 × 187 + 87 = 549.
std::size_t clsResTeam::At(std::int16_t n, std::size_t field) {
  return EntryOffset(kMembers, kMemberBytes, n, kFirst, kCount) + field;
}

std::string clsResTeam::TeamName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResTeam::SetTeamName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResTeam::TeamAbout() const { return TextAt(kAboutOffset, kAboutWidth); }
void clsResTeam::SetTeamAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }

std::string clsResTeam::MemberUnit(std::int16_t n) const { return TextAt(At(n, kUnit), kTitleWidth); }
void clsResTeam::SetMemberUnit(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, kUnit), kTitleWidth, value);
}
std::int16_t clsResTeam::MemberJoinPercent(std::int16_t n) const { return PlainByteAt(At(n, kJoinPercent)); }
void clsResTeam::SetMemberJoinPercent(std::int16_t n, std::int16_t value) {
  SetPlainByteAt(At(n, kJoinPercent), value);
}
std::int16_t clsResTeam::MemberFixedLevel(std::int16_t n) const { return PlainByteAt(At(n, kFixedLevel)); }
void clsResTeam::SetMemberFixedLevel(std::int16_t n, std::int16_t value) {
  SetPlainByteAt(At(n, kFixedLevel), value);
}
std::uint8_t clsResTeam::MemberRandomName(std::int16_t n) const { return CodeByteAt(At(n, kRandomName)); }
void clsResTeam::SetMemberRandomName(std::int16_t n, std::uint8_t value) {
  SetCodeByteAt(At(n, kRandomName), value);
}
std::uint8_t clsResTeam::MemberNotJoin(std::int16_t n) const { return CodeByteAt(At(n, kNotJoin)); }
void clsResTeam::SetMemberNotJoin(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, kNotJoin), value); }
std::uint8_t clsResTeam::MemberLost(std::int16_t n) const { return CodeByteAt(At(n, kLost)); }
void clsResTeam::SetMemberLost(std::int16_t n, std::uint8_t value) { SetCodeByteAt(At(n, kLost), value); }
std::string clsResTeam::MemberLastMessage(std::int16_t n) const {
  return TextAt(At(n, kLastMessage), kMessageWidth);
}
void clsResTeam::SetMemberLastMessage(std::int16_t n, const std::string& value) {
  // This is the only setter here that trims its value before storing; the titles are stored as
  // given.
  SetTextAt(At(n, kLastMessage), kMessageWidth, TrimFixedString(value));
}
// A raw byte, unlike the join percent's plain byte, so any 0 to 255 is stored without a range
// check of its own.
std::uint8_t clsResTeam::MemberDangerHPPercent(std::int16_t n) const { return CodeByteAt(At(n, kDanger)); }
void clsResTeam::SetMemberDangerHPPercent(std::int16_t n, std::uint8_t value) {
  SetCodeByteAt(At(n, kDanger), value);
}
// The three strategy titles differ only in their field offset, 33 bytes apart.
std::string clsResTeam::MemberStrategyDefault(std::int16_t n) const {
  return TextAt(At(n, kStrategyDefault), kTitleWidth);
}
void clsResTeam::SetMemberStrategyDefault(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, kStrategyDefault), kTitleWidth, value);
}
std::string clsResTeam::MemberStrategySelfDanger(std::int16_t n) const {
  return TextAt(At(n, kStrategySelf), kTitleWidth);
}
void clsResTeam::SetMemberStrategySelfDanger(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, kStrategySelf), kTitleWidth, value);
}
std::string clsResTeam::MemberStrategyFriendDanger(std::int16_t n) const {
  return TextAt(At(n, kStrategyFriend), kTitleWidth);
}
void clsResTeam::SetMemberStrategyFriendDanger(std::int16_t n, const std::string& value) {
  SetTextAt(At(n, kStrategyFriend), kTitleWidth, value);
}

}  // namespace gv
