// The effect resource reader over any bytes, the sample's slash.efc held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResEffect>(data, size, "slash.efc");
  return 0;
}
