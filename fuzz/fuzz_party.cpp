// The party reader over any bytes, the sample's gorvpl1.gorv held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsProjectGorvPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGorvPlayer object;
  gvfuzz::FuzzRecord(object, data, size, "gorvpl1.gorv", "Scenarios/DawnBlade/gorvpl1.gorv");
  return 0;
}
