// The class resource reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResJob.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResJob>(data, size, "job");
  return 0;
}
