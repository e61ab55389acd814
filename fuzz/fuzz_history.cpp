// The history reader over any bytes.
#include "common/clsHistory.h"
#include "fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsHistory object;
  gvfuzz::FuzzTable(object, data, size, "regs.gorv");
  return 0;
}
