// The music resource reader over any bytes, the sample's battle.mus held before.
#include "fuzz/RecordFuzz.h"
#include "resources/clsResMusic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::FuzzResource<gv::clsResMusic>(data, size, "battle.mus");
  return 0;
}
