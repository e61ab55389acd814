// The terms reader over any bytes, the sample's gorvstrg.gpr held before.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectGorvString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGorvString object;
  gvfuzz::FuzzRecord(object, data, size, "gorvstrg.gpr", "Scenarios/DawnBlade/gorvstrg.gpr");
  return 0;
}
