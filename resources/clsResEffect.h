#pragma once
// An effect (.efc): the playing settings of a short battle animation with an
// optional sound. Companions: .r1 the wave sound, .r2 the frame picture.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResEffect : public clsResBase {
 public:
  clsResEffect();

  // Largest wave and largest frame picture the designer imports; the header
  // file itself is read whatever its length.
  static constexpr std::int32_t MaxResourceSize() { return 512000; }
  static constexpr std::int32_t MaxResourceSize2() { return 8000000; }

  std::int16_t EffectFrames() const;
  void SetEffectFrames(std::int16_t value);
  std::int16_t EffectTimes() const;
  void SetEffectTimes(std::int16_t value);
  // Milliseconds a frame is shown; any 16-bit value.
  std::int16_t EffectInterval() const;
  void SetEffectInterval(std::int16_t value);
  // Display magnification in percent.
  std::int16_t EffectSizePer() const;
  void SetEffectSizePer(std::int16_t value);

  // The frame picture's path (TempFilePath is the wave's).
  std::string TempFilePath2() const;
};

}  // namespace gv
