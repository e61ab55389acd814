// The weapon resource reader over any bytes, the sample's sword.wpn held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResWeapon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResWeapon>(data, size, "sword.wpn");
  return 0;
}
