// The weapon resource reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResWeapon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResWeapon>(data, size, "wpn");
  return 0;
}
