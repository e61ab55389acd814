// The strategy resource reader over any bytes, the sample's guard.stg held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResStrategy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResStrategy>(data, size, "guard.stg");
  return 0;
}
