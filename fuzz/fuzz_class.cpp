// The class resource reader over any bytes, the sample's fighter.job held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResJob.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResJob>(data, size, "fighter.job");
  return 0;
}
