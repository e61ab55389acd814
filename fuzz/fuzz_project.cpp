// The project reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectGORV.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGORV object;
  gvfuzz::FuzzTable(object, data, size, "fuzz.gvp");
  return 0;
}
