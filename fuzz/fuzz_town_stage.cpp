// The town stage resource reader over any bytes, the sample's village.sta held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResAdventureStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResAdventureStage>(data, size, "village.sta");
  return 0;
}
