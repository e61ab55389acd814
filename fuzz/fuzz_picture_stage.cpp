// The picture stage resource reader over any bytes, the sample's prologue.stp held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResPictureStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResPictureStage>(data, size, "prologue.stp");
  return 0;
}
