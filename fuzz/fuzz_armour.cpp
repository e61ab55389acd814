// The armour resource reader over any bytes, the sample's leather.clt held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResCloth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResCloth>(data, size, "leather.clt");
  return 0;
}
