/*
 * Maps the effect's settings onto a 30-byte header record through clsResBase's typed accessors,
 * one fixed offset per field. Frames, repeat times and size percent are single plain bytes. The
 * interval is a 16-bit value at 15, which fills bytes 15 and 16 and is why times starts at 17.
 */
#include "resources/clsResEffect.h"

namespace gv {
namespace {

enum : std::size_t { kFrames = 14, kInterval = 15, kTimes = 17, kSizePer = 18 };

// The effect's messages lack the particle, and it has no size message.
constexpr ResourceWording kEffectWording = {"불러올 소스파일이 설정되어 있지 않습니다.", " 이미 존재하지 않습니다.", "",
                                            "", " 이미 존재하지 않습니다."};

const ResourceFormat kFormat{30, 2, 0, &kEffectWording, WriteFailureText::Number};

}  // namespace

clsResEffect::clsResEffect() : clsResBase(kFormat) {}

std::int16_t clsResEffect::EffectFrames() const { return PlainByteAt(kFrames); }
void clsResEffect::SetEffectFrames(std::int16_t value) { SetPlainByteAt(kFrames, value); }
std::int16_t clsResEffect::EffectTimes() const { return PlainByteAt(kTimes); }
void clsResEffect::SetEffectTimes(std::int16_t value) { SetPlainByteAt(kTimes, value); }
std::int16_t clsResEffect::EffectInterval() const { return Int16At(kInterval); }
void clsResEffect::SetEffectInterval(std::int16_t value) { SetInt16At(kInterval, value); }
std::int16_t clsResEffect::EffectSizePer() const { return PlainByteAt(kSizePer); }
void clsResEffect::SetEffectSizePer(std::int16_t value) { SetPlainByteAt(kSizePer, value); }

// Companion 2 is the frame picture; companion 1 stays reachable through the base class's
// TempFilePath.
std::string clsResEffect::TempFilePath2() const { return CompanionAt(2); }

}  // namespace gv
