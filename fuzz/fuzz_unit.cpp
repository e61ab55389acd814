// The unit resource reader over any bytes, the sample's hero.unt held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResUnit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResUnit>(data, size, "hero.unt");
  return 0;
}
