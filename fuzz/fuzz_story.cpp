// The story reader over any bytes, the sample's gorvstry.gpr held before.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectGorvSTORY.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGorvSTORY object;
  gvfuzz::FuzzRecord(object, data, size, "gorvstry.gpr", "Scenarios/DawnBlade/gorvstry.gpr");
  return 0;
}
