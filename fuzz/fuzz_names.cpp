// The names reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectUnitNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  gv::clsProjectUnitNames object;
  gvfuzz::FuzzTable(object, data, size, "namemale.gorv");
  return 0;
}
