// The party reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsProjectGorvPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGorvPlayer object;
  gvfuzz::FuzzTable(object, data, size, "gorvpl1.gorv");
  return 0;
}
