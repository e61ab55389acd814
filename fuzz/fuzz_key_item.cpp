// The key item resource reader over any bytes, the sample's letter.iky held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResKeyItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResKeyItem>(data, size, "letter.iky");
  return 0;
}
