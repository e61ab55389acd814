// The project reader over any bytes, the sample's DawnBlade.gvs held before.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectGORV.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGORV object;
  gvfuzz::FuzzRecord(object, data, size, "fuzz.gvp", "Scenarios/DawnBlade/DawnBlade.gvs");
  return 0;
}
