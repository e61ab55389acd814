// The movie resource reader over any bytes, the sample's opening.stm held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResMovie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResMovie>(data, size, "opening.stm");
  return 0;
}
