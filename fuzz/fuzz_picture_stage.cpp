// The picture stage resource reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResPictureStage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResPictureStage>(data, size, "stp");
  return 0;
}
