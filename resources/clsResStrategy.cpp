/*
 * Maps a strategy record onto fixed byte offsets: the name and about text through the shared base
 * accessors, a movement code with its percentage, and three one-byte preference lists for move
 * type, action and target. Each indexed accessor turns preference 1 to 3 into an offset with
 * EntryOffset over one-byte entries, so the three move types take bytes 88 to 90 and end where
 * kMove starts.
 */
#include "resources/clsResStrategy.h"

namespace gv {
namespace {

// Each three-byte list ends where the next field begins: 88 + 3 = 91, 93 + 3 = 96, 96 + 3 = 99.
enum : std::size_t { kMoveType = 88, kMove = 91, kMaxMove = 92, kDoType = 93, kTargetType = 96, kMoveFirst = 99 };

// Three preferences, numbered from 1, one byte each.
constexpr std::int16_t kFirst = 1, kPreferences = 3;

// The shared wording, with the fourth message replaced by this kind's own text.
constexpr ResourceWording kStrategyWording = {kStandardWording.notSet, kStandardWording.missingOnRead,
                                          kStandardWording.tooLarge, " 는 읽어 올 수 없습니다.",
                                          kStandardWording.missingOnInput};

// The size limit of 2048 comes from MaxResourceSize, and write failures are reported by
// description.
const ResourceFormat kFormat{100, 1, clsResStrategy::MaxResourceSize(), &kStrategyWording,
                             WriteFailureText::Description};

}  // namespace

clsResStrategy::clsResStrategy() : clsResBase(kFormat) {}

std::string clsResStrategy::StrategyName() const { return TextAt(kNameOffset, kNameWidth); }
void clsResStrategy::SetStrategyName(const std::string& value) { SetTextAt(kNameOffset, kNameWidth, value); }
std::string clsResStrategy::StrategyAbout() const { return RightTrimmedTextAt(kAboutOffset, kAboutWidth); }
void clsResStrategy::SetStrategyAbout(const std::string& value) { SetTextAt(kAboutOffset, kAboutWidth, value); }

std::uint8_t clsResStrategy::StrategyMoveType(std::int16_t index) const {
  return CodeByteAt(EntryOffset(kMoveType, 1, index, kFirst, kPreferences));
}
void clsResStrategy::SetStrategyMoveType(std::int16_t index, std::uint8_t value) {
  SetCodeByteAt(EntryOffset(kMoveType, 1, index, kFirst, kPreferences), value);
}
std::uint8_t clsResStrategy::StrategyMove() const { return CodeByteAt(kMove); }
void clsResStrategy::SetStrategyMove(std::uint8_t value) { SetCodeByteAt(kMove, value); }

// A byte of 5 from a damaged file yields 100, the same as code 0.
std::int16_t clsResStrategy::StrategyMoveValue() const {
  switch (StrategyMove()) {
    case 1: return 75;
    case 2: return 50;
    default: return 100;
  }
}

std::uint8_t clsResStrategy::StrategyMaxMove() const { return CodeByteAt(kMaxMove); }
void clsResStrategy::SetStrategyMaxMove(std::uint8_t value) { SetCodeByteAt(kMaxMove, value); }
std::uint8_t clsResStrategy::StrategyMoveFirst() const { return CodeByteAt(kMoveFirst); }
void clsResStrategy::SetStrategyMoveFirst(std::uint8_t value) { SetCodeByteAt(kMoveFirst, value); }
std::uint8_t clsResStrategy::StrategyDoType(std::int16_t index) const {
  return CodeByteAt(EntryOffset(kDoType, 1, index, kFirst, kPreferences));
}
void clsResStrategy::SetStrategyDoType(std::int16_t index, std::uint8_t value) {
  SetCodeByteAt(EntryOffset(kDoType, 1, index, kFirst, kPreferences), value);
}
std::uint8_t clsResStrategy::StrategyTargetType(std::int16_t index) const {
  return CodeByteAt(EntryOffset(kTargetType, 1, index, kFirst, kPreferences));
}
void clsResStrategy::SetStrategyTargetType(std::int16_t index, std::uint8_t value) {
  SetCodeByteAt(EntryOffset(kTargetType, 1, index, kFirst, kPreferences), value);
}

}  // namespace gv
