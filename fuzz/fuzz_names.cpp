// The names reader over any bytes, the sample's namemale.gorv held before. A
// list shorter than the table is no failure: the names it holds whole are
// taken, the others keep what they held.
#include <algorithm>

#include "fuzz/RecordFuzz.h"
#include "model/clsProjectUnitNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kNameWidth = 16;
  gv::clsProjectUnitNames object;
  gvfuzz::ReaderCheck check = gvfuzz::RecordCheck(object);
  gvfuzz::HoldSample("Scenarios/DawnBlade/namemale.gorv", check.read);
  check.expected = [](const std::string& before, const std::string& bytes) {
    const std::size_t whole = std::min(bytes.size(), before.size()) / kNameWidth * kNameWidth;
    return bytes.substr(0, whole) + before.substr(whole);
  };
  gvfuzz::CheckReader(std::string(reinterpret_cast<const char*>(data), size), "namemale.gorv", check);
  return 0;
}
