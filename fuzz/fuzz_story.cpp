// The story reader over any bytes.
#include "fuzz/RecordFuzz.h"
#include "model/clsProjectGorvSTORY.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsProjectGorvSTORY object;
  gvfuzz::FuzzTable(object, data, size, "gorvstry.gpr");
  return 0;
}
