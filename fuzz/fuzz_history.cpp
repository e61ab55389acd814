// The history reader over any bytes, the sample's regs.gorv held before. A
// list shorter than its 32 entries is no failure: what it holds is taken,
// and the entries past its end read as empty.
#include <algorithm>

#include "common/clsHistory.h"
#include "fuzz/RecordFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::clsHistory object;
  gvfuzz::ReaderCheck check = gvfuzz::RecordCheck(object);
  check.expected = [](const std::string& before, const std::string& bytes) {
    std::string taken = bytes.substr(0, std::min(bytes.size(), before.size()));
    taken.resize(before.size(), '\0');
    return taken;
  };
  gvfuzz::HoldSample("regs.gorv", check.read);
  gvfuzz::CheckReader(std::string(reinterpret_cast<const char*>(data), size), "regs.gorv", check);
  return 0;
}
