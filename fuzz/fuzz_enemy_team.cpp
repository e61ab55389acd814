// The enemy team resource reader over any bytes, the sample's goblins.atm held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResTeam.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResTeam>(data, size, "goblins.atm");
  return 0;
}
