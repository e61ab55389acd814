// The movie resource reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResMovie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResMovie>(data, size, "stm");
  return 0;
}
