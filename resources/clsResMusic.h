#pragma once
// Music (.mus, MIDI in the companion) and sound (.sde, a wave in the
// companion): one class, a header record of the resource header alone.
#include <cstdint>
#include <string>

#include "resources/clsResBase.h"

namespace gv {

class clsResMusic : public clsResBase {
 public:
  clsResMusic();

  static constexpr std::int32_t MaxResourceSize() { return 5120000; }

  // Writable: whoever has taken the path to play clears it.
  void SetTempFilePath(const std::string& value);
};

}  // namespace gv
