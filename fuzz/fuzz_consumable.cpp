// The consumable resource reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResUsableItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResUsableItem>(data, size, "ius");
  return 0;
}
