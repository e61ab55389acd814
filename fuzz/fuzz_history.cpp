// The history reader over any bytes, the sample's regs.gorv held before.
#include "common/clsHistory.h"
#include "fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsHistory object;
  gvfuzz::FuzzRecord(object, data, size, "regs.gorv", "regs.gorv");
  return 0;
}
