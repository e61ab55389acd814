// The play state reader over any bytes, a save held before.
#include "fuzz/RecordFuzz.h"
#include "model/clsEngineStory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A save of the sample's village, as the town writes it; the program
  // folder holds no save.
  gv::clsEngineStory object;
  object.SetCurrentSceneX(3);
  object.SetSelectedBranch(1);
  object.SetSaveYear(2026);
  object.SetSaveMonth(12);
  object.SetSaveDay(15);
  object.SetSaveHour(9);
  object.SetSaveMinute(41);
  object.SetSaveLeaderLevel(4);
  object.SetSavePlace("Village");
  gvfuzz::CheckReader(std::string(reinterpret_cast<const char*>(data), size), "save.gsv", gvfuzz::RecordCheck(object));
  return 0;
}
