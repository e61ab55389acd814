#pragma once
// A registered series JRX: episode folders with their scenario files, the
// play-data slots with their saves and unit files, and episode 6's defaults,
// each written through its record class.
#include <filesystem>
#include <string>

#include "UtilityFixture.h"
#include "common/Functions.h"
#include "model/RecordFiles.h"
#include "model/clsEngineStory.h"
#include "platform/AppInfo.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResUnit.h"

namespace gvtest {

class SeriesTest : public UtilityTest {
 protected:
  SeriesTest() {
    gv::SetAppLanguage(gv::AppLanguage::Japanese);
  }
  ~SeriesTest() override {
    gv::SetAppLanguage(gv::AppLanguage::Korean);
  }

  // Episode e's scenario file, in the folder JRX/ep<e> under its usual name
  // or the one given.
  std::string Episode(int e, const std::string& fileName = "") const {
    std::string name = fileName.empty() ? "JRX0" + std::to_string(e) + ".gvs" : fileName;
    return Scenario("JRX/ep" + std::to_string(e) + "/" + name, "ヨルデン クロニクル 第" + std::to_string(e) + "話");
  }
  std::string EpisodeFolder(int e) const { return settings.dir().File("JRX/ep" + std::to_string(e)); }
  // The folder data<n> of an episode, made when missing.
  std::string Data(int e, int n) const {
    std::string folder = EpisodeFolder(e) + "/data" + std::to_string(n);
    std::filesystem::create_directories(folder);
    return folder;
  }
  // A save in play-data slot k (folder data<k+1>) of episode e.
  std::string Save(int e, int k, const std::string& place, std::int16_t leaderLevel = 1) const {
    gv::clsEngineStory save;
    save.SetSavePlace(place);
    save.SetSaveLeaderLevel(leaderLevel);
    std::string path = Data(e, k + 1) + "/save.gsv";
    EXPECT_TRUE(save.OutputFile(path));
    return path;
  }
  // A unit file named `file` in the folder, its unit named `unitName`.
  static std::string Unit(const std::string& folder, const std::string& file, const std::string& unitName) {
    gv::clsResUnit unit;
    unit.SetUnitName(unitName);
    std::string path = folder + "/" + file;
    EXPECT_TRUE(unit.OutputFile(path));
    return path;
  }
  // Every unit file an episode's end data in slot k can hand on, each named
  // after where it lies.
  void EndUnits(int e, int k) const {
    for (int u = 1; u <= 2; ++u)
      Unit(Data(e, k + 1), "P1U" + std::to_string(u) + ".unt",
           "ep" + std::to_string(e) + "-slot" + std::to_string(k) + "-u" + std::to_string(u));
  }
  // Episode 6's defaults in data0: the party and the five heroes.
  void Defaults() const {
    std::string folder = Data(6, 0);
    gv::clsProjectGorvPlayer party;
    party.SetMemberUnit(1, "P1U1");
    EXPECT_TRUE(party.OutputFile(folder + "/p1.dat"));
    for (int u = 1; u <= 5; ++u) Unit(folder, "P1U" + std::to_string(u) + ".unt", "default-u" + std::to_string(u));
  }
  // The unit name in a unit file.
  static std::string UnitIn(const std::string& path) {
    gv::clsResUnit unit;
    if (!unit.InputFile(path)) return "(unreadable)";
    return unit.UnitName();
  }
};

}  // namespace gvtest
