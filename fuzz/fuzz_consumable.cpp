// The consumable resource reader over any bytes, the sample's herb.ius held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResUsableItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResUsableItem>(data, size, "herb.ius");
  return 0;
}
