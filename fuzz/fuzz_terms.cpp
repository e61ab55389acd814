// The terms reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectGorvString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGorvString object;
  gvfuzz::FuzzTable(object, data, size, "gorvstrg.gpr");
  return 0;
}
