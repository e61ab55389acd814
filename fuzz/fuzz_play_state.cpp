// The play state reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "model/clsEngineStory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsEngineStory object;
  gvfuzz::FuzzTable(object, data, size, "save.gsv");
  return 0;
}
