// The strategy resource reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResStrategy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResStrategy>(data, size, "stg");
  return 0;
}
