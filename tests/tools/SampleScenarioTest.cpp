// The generated records: the default set, the sample project and its
// published scenario hold records of their exact sizes; every file a record
// names is there with its companions; the story plays through every scene
// type; the registered lists name the scenario and the project.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/ScopedSettings.h"
#include "common/clsHistory.h"
#include "common/modCommon.h"
#include "model/clsEngineStory.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectUnitNames.h"
#include "platform/Ansi.h"
#include "platform/AppInfo.h"
#include "platform/Bmp8.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WaveData.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResEffect.h"
#include "resources/clsResJob.h"
#include "resources/clsResMovie.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"
#include "support/TempDir.h"
#include "tools/KoreanNames.h"
#include "tools/PaintKit.h"
#include "tools/ProgramFolder.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

// Returns the bytes of the file that GV_REGISTRY_FILE names, or the text "(none)" when the
// variable is unset or the file does not exist. Comparing this value before and after the tool
// runs shows whether a settings file appeared.
std::string SettingsFileBytes() {
  const char* path = std::getenv("GV_REGISTRY_FILE");
  return path && fs::exists(path) ? TempDir::Read(path) : std::string("(none)");
}

// Builds one program folder for the whole suite: fonts are loaded, the settings state is recorded,
// and the tool fills a temporary folder. Every test reads that shared folder. The test that needs
// a changed layout copies it first.
class SampleScenario : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string problem;
    ASSERT_TRUE(tools::LoadFonts(&problem)) << problem;
    // Recorded before MakeProgramFolder runs. If the tool writes a settings file while building
    // the folder, this value is still "(none)" but a later read is not.
    settingsBefore_ = SettingsFileBytes();
    dir_ = std::make_unique<TempDir>();
    tools::MakeProgramFolder(dir_->path());
  }
  // Releasing the TempDir ends the shared folder's lifetime after the last test of the suite.
  static void TearDownTestSuite() { dir_.reset(); }

  static std::string Bin() { return dir_->path(); }
  // The three folders the tests compare side by side: the default record set, the sample project,
  // and the scenario published from it.
  static std::string DefaultSet() { return Bin() + "/ProjectOriginal"; }
  static std::string Project() { return Bin() + "/Projects/DawnBlade"; }
  static std::string Scenario() { return Bin() + "/Scenarios/DawnBlade"; }

  static std::unique_ptr<TempDir> dir_;
  static std::string settingsBefore_;
};
std::unique_ptr<TempDir> SampleScenario::dir_;
std::string SampleScenario::settingsBefore_;

// A record file's size by its name or extension, written out here apart
// from the classes' own constants.
std::size_t ExpectedSize(const fs::path& file) {
  // Whole file names are looked up first, so the fixed tables get their own sizes even though no
  // ".gpr" or ".gorv" extension entry exists. For example, "gorvpl1.gorv" gives 17316, while
  // "other.gorv" falls through to the extension map, finds nothing, and gives 0.
  static const std::map<std::string, std::size_t> byName = {
      {"gorvstry.gpr", 1130408}, {"gorvstrg.gpr", 31104}, {"gorvpl1.gorv", 17316},
      {"gorvpl2.gorv", 17316},   {"namemale.gorv", 1600}, {"namefml.gorv", 1600},
      {"nameetc.gorv", 1600},    {"regs.gorv", 8320},     {"regp.gorv", 8320}};
  static const std::map<std::string, std::size_t> byExtension = {
      {".gvp", 17087}, {".gvs", 17087}, {".stb", 53377}, {".sta", 2198}, {".stp", 31949}, {".atm", 1584},
      {".unt", 2499},  {".job", 2476},  {".stg", 100},   {".efc", 30},   {".wpn", 141},   {".clt", 107},
      {".ius", 200},   {".iky", 92},    {".mus", 6},     {".sde", 6},    {".stm", 10}};
  // For example, "DawnBlade.gvs" is not in byName, so its extension ".gvs" gives 17087. A file
  // such as "mace.wpn.r1" has the extension ".r1" and gives 0, which the caller treats as "not a
  // record" and skips.
  auto n = byName.find(file.filename().string());
  if (n != byName.end()) return n->second;
  auto e = byExtension.find(file.extension().string());
  return e == byExtension.end() ? 0 : e->second;
}

// One file a record refers to. The "who" text only feeds failure messages, so a missing file can
// be traced back to the record field that named it.
struct Named {
  std::string who;   // the record and field that names it
  std::string file;  // title and extension
};

class Names {
 public:
  // Record fields are fixed-width, so the title is trimmed first, and an empty slot adds nothing.
  // The extension comes without its dot: "mace" with "wpn" becomes "mace.wpn".
  void Add(const std::string& who, const std::string& title, const char* extension) {
    std::string t = TrimFixedString(title);
    if (!t.empty()) list.push_back({who, t + "." + extension});
  }
  std::vector<Named> list;
};

// Reads every file of one extension with the given record class. A failed read is only an EXPECT
// failure, so the record is still added as read. The result is sorted by file name, which makes
// the order independent of the directory iteration order.
template <typename Resource>
std::vector<std::pair<std::string, Resource>> ReadAll(const std::string& folder, const std::string& extension) {
  std::vector<std::pair<std::string, Resource>> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == "." + extension) {
      Resource r;
      EXPECT_TRUE(r.InputFile(entry.path().string())) << entry.path();
      out.emplace_back(entry.path().filename().string(), std::move(r));
    }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

// Every file title that the folder's records name, read through the classes.
std::vector<Named> NamedFiles(const std::string& folder, const std::string& projectFile, bool symbols) {
  // Names are collected in a fixed order: the project record, the story grid, both party files,
  // then every record of each kind found in the folder. Records are read from the folder directly,
  // so the links of records that nothing names are checked too. The list may hold the same file
  // more than once.
  Names n;
  clsProjectGORV p;
  EXPECT_TRUE(p.InputFile(folder + "/" + projectFile));
  // The project record's own links: the default strategy, two music titles, the win and lose
  // sounds, and the effect table.
  n.Add(projectFile, p.BalanceDefaultStrategy(), "stg");
  n.Add(projectFile, p.TeamBGM(), "mus");
  n.Add(projectFile, p.CreditBGM(), "mus");
  n.Add(projectFile, p.WinSound(), "sde");
  n.Add(projectFile, p.LoseSound(), "sde");
  for (int k = 0; k < clsProjectGORV::EffectCount; ++k) n.Add(projectFile, p.Effect(k), "efc");

  clsProjectGorvSTORY s;
  EXPECT_TRUE(s.InputFile(folder + "/gorvstry.gpr"));
  // Every cell of the story grid is visited. The label puts the column first, so "story 3,0" is
  // column 3, row 0.
  for (std::int16_t y = 0; y < clsProjectGorvSTORY::Rows; ++y)
    for (std::int16_t x = 0; x < clsProjectGorvSTORY::Columns; ++x) {
      std::string who = "story " + std::to_string(x) + "," + std::to_string(y);
      // Type 0 marks an empty cell and names nothing. Any other cell has a scene symbol, but it is
      // only collected when the folder should hold symbols.
      if (s.SceneType(x, y) != 0 && symbols) n.Add(who, s.SceneSymbol(x, y), "ssb");
      // Each scene type maps to the files it names. Types 5 and 6, which the story test reaches,
      // and any others fall to the default case and add no file here.
      switch (s.SceneType(x, y)) {
        case 1:
          n.Add(who, s.BattleStageFile(x, y), "stb");
          n.Add(who, s.BattleStageEnemyTeam(x, y), "atm");
          // Each of the four message pages of a battle scene may carry its own voice.
          for (std::int16_t page = 1; page <= 4; ++page) n.Add(who, s.BSMessageVoice(x, y, page), "sde");
          break;
        case 2:
          n.Add(who, s.AdventureStageFile(x, y), "sta");
          break;
        case 3:
          n.Add(who, s.PictureStageFile(x, y), "stp");
          break;
        case 4:
          n.Add(who, s.MovieStageFile(x, y), "stm");
          break;
        case 7:
          n.Add(who, s.GotoKeyItem(x, y), "iky");
          break;
        case 8:
          n.Add(who, s.TakeKeyItem(x, y), "iky");
          break;
        default:
          break;
      }
    }

  // Both party files are read the same way. Member and item indexes start at 1.
  for (const char* file : {"gorvpl1.gorv", "gorvpl2.gorv"}) {
    clsProjectGorvPlayer party;
    EXPECT_TRUE(party.InputFile(folder + "/" + file));
    for (std::int16_t m = 1; m <= clsProjectGorvPlayer::Members; ++m) {
      n.Add(file, party.MemberUnit(m), "unt");
      n.Add(file, party.MemberStrategyDefault(m), "stg");
      n.Add(file, party.MemberStrategySelfDanger(m), "stg");
      n.Add(file, party.MemberStrategyFriendDanger(m), "stg");
    }
    for (std::int16_t i = 1; i <= clsProjectGorvPlayer::ItemEntries; ++i) {
      n.Add(file, party.TeamTakeWeaponFile(i), "wpn");
      n.Add(file, party.TeamTakeClothFile(i), "clt");
      n.Add(file, party.TeamTakeUsableItemFile(i), "ius");
      n.Add(file, party.TeamTakeKeyItemFile(i), "iky");
    }
  }

  // From here on, links are followed through records of each kind: a weapon's ammunition, an
  // item's three effects, and so on, so a file reached only indirectly must also exist.
  for (auto& [file, r] : ReadAll<clsResWeapon>(folder, "wpn")) n.Add(file, r.WeaponBullet(), "ius");
  for (auto& [file, r] : ReadAll<clsResUsableItem>(folder, "ius")) {
    n.Add(file, r.ItemEffectUser(), "efc");
    n.Add(file, r.ItemEffectDisplay(), "efc");
    n.Add(file, r.ItemEffectTarget(), "efc");
  }
  for (auto& [file, r] : ReadAll<clsResJob>(folder, "job"))
    for (std::int16_t a = 1; a <= 8; ++a) {
      n.Add(file, r.AbilityEffectUser(a), "efc");
      n.Add(file, r.AbilityEffectDisplay(a), "efc");
      n.Add(file, r.AbilityEffectTarget(a), "efc");
      n.Add(file, r.AbilityKey(a), "iky");
    }
  for (auto& [file, r] : ReadAll<clsResUnit>(folder, "unt")) {
    n.Add(file, r.UnitDefaultAI(), "stg");
    // The braced lists gather the several equipment fields so one Add line covers each kind.
    for (const std::string& w : {r.EquipWeaponR(), r.EquipWeaponL()}) n.Add(file, w, "wpn");
    for (const std::string& c : {r.EquipClothBody(), r.EquipClothETC()}) n.Add(file, c, "clt");
    for (const std::string& i : {r.EquipUseItem1(), r.EquipUseItem2(), r.EquipUseItem3(), r.EquipUseItem4()})
      n.Add(file, i, "ius");
    for (std::int16_t c = 1; c <= 8; ++c) n.Add(file, r.JobCarryJOB(c), "job");
  }
  for (auto& [file, r] : ReadAll<clsResTeam>(folder, "atm"))
    for (std::int16_t m = 1; m <= 8; ++m) {
      n.Add(file, r.MemberUnit(m), "unt");
      n.Add(file, r.MemberStrategyDefault(m), "stg");
      n.Add(file, r.MemberStrategySelfDanger(m), "stg");
      n.Add(file, r.MemberStrategyFriendDanger(m), "stg");
    }
  for (auto& [file, r] : ReadAll<clsResAdventureStage>(folder, "sta")) {
    n.Add(file, r.StageBGM(), "mus");
    for (std::int16_t k = 1; k <= clsResAdventureStage::ListEntries; ++k) {
      n.Add(file, r.ListWeapon(k), "wpn");
      n.Add(file, r.ListCloth(k), "clt");
      n.Add(file, r.ListUsableItem(k), "ius");
    }
  }
  for (auto& [file, r] : ReadAll<clsResBattleField>(folder, "stb")) n.Add(file, r.StageBGM(), "mus");
  for (auto& [file, r] : ReadAll<clsResPictureStage>(folder, "stp")) {
    n.Add(file, r.StageBGM(), "mus");
    // Every page of a picture stage may name a unit and a voice.
    for (std::int16_t page = 1; page <= clsResPictureStage::Pages; ++page) {
      n.Add(file, r.PageUnit(page), "unt");
      n.Add(file, r.PageVoice(page), "sde");
    }
  }
  return n.list;
}

// What each kind's companions hold.
enum class Holds { Icon, Wave, Midi, Movie, Portrait, ClassSheet, TeamWindow, FieldBackdrop, SideTiles, Screen, Strip };
// For each record extension, the companion files it must have, as suffix number and content kind.
// "stb" expects .r1 and .r3, so its .r2 must not exist. "iky" and "stg" have empty lists, so they
// must have no companions at all.
const std::map<std::string, std::vector<std::pair<int, Holds>>> kCompanions = {
    {"wpn", {{1, Holds::Icon}}},
    {"clt", {{1, Holds::Icon}}},
    {"ius", {{1, Holds::Icon}}},
    {"iky", {}},
    {"stg", {}},
    {"efc", {{1, Holds::Wave}, {2, Holds::Strip}}},
    {"mus", {{1, Holds::Midi}}},
    {"sde", {{1, Holds::Wave}}},
    {"stm", {{1, Holds::Movie}}},
    {"unt", {{1, Holds::Portrait}}},
    {"job", {{1, Holds::ClassSheet}}},
    {"atm", {{1, Holds::TeamWindow}}},
    {"stb", {{1, Holds::FieldBackdrop}, {3, Holds::SideTiles}}},
    {"sta", {{1, Holds::Screen}}},
    {"stp", {{1, Holds::Screen}}},
};

// Decodes the file as an 8-bit BMP and checks its size. A decoding failure ends only this helper;
// the caller's checks go on.
void ExpectPicture(const std::string& path, int width, int height) {
  Surface8 s;
  std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  ASSERT_EQ(DecodeBmp8(bytes, s), BmpProblem::None) << path;
  EXPECT_EQ(s.Width(), width) << path;
  EXPECT_EQ(s.Height(), height) << path;
}

// The companion path is the whole record name plus ".r" and the number: "mace.wpn" with number 1
// gives "mace.wpn.r1". A missing companion ends only this call.
void ExpectCompanion(const fs::path& header, int number, Holds holds) {
  std::string path = header.string() + ".r" + std::to_string(number);
  SCOPED_TRACE(path);
  ASSERT_TRUE(fs::exists(path));
  // Read once up front for the kinds that inspect raw bytes: wave, MIDI and movie.
  std::string bytes = TempDir::Read(path);
  switch (holds) {
    case Holds::Icon:
      ExpectPicture(path, 24, 24);
      break;
    case Holds::Portrait:
      ExpectPicture(path, 56, 64);
      break;
    case Holds::ClassSheet:
      ExpectPicture(path, 384, 256);
      break;
    case Holds::TeamWindow:
      ExpectPicture(path, 360, 104);
      break;
    case Holds::FieldBackdrop:
      ExpectPicture(path, 480, 1024);
      break;
    case Holds::SideTiles:
      ExpectPicture(path, 320, 1024);
      break;
    case Holds::Screen:
      ExpectPicture(path, 480, 360);
      break;
    case Holds::Strip: {
      // The strip's height depends on the effect header's frame count. For example, 3 frames
      // require a 96 by 1056 picture.
      clsResEffect e;
      ASSERT_TRUE(e.InputFile(header.string()));
      // Frames of 96 x 352, the picture in their upper half: the designer's
      // import proposes a frame for every 352 pixels of height.
      ExpectPicture(path, 96, 352 * e.EffectFrames());
      break;
    }
    case Holds::Wave: {
      // The wave must parse and last more than 50 ms, so an empty or near-empty sound fails.
      auto wave = WaveData::Parse(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
      ASSERT_TRUE(wave.has_value());
      EXPECT_GT(wave->DurationMs(), 50u);
      break;
    }
    case Holds::Midi:
      // A standard MIDI file begins with the "MThd" chunk ID.
      EXPECT_EQ(bytes.substr(0, 4), "MThd");
      break;
    case Holds::Movie: {
      // An AVI file is a RIFF container: bytes 0 to 3 are "RIFF" and bytes 8 to 11 are the form
      // type "AVI ". The movie header must also record "avi" as the original extension.
      EXPECT_EQ(bytes.substr(0, 4), "RIFF");
      EXPECT_EQ(bytes.substr(8, 4), "AVI ");
      clsResMovie m;
      ASSERT_TRUE(m.InputFile(header.string()));
      EXPECT_EQ(m.OriginalExt(), "avi");
      break;
    }
  }
}

}  // namespace

// Walks the whole program folder, including subfolders, so the default set, the project, the
// scenario and the two list files at the top are all checked.
TEST_F(SampleScenario, EveryRecordFileHasItsExactSize) {
  std::map<std::string, int> checked;
  for (const auto& entry : fs::recursive_directory_iterator(Bin())) {
    if (!entry.is_regular_file()) continue;
    // Files without a known size, such as companions and pictures, are skipped rather than failed.
    std::size_t expected = ExpectedSize(entry.path());
    if (expected == 0) continue;
    EXPECT_EQ(fs::file_size(entry.path()), expected) << entry.path();
    // The count per extension lets the loop below require each record kind at least once. The
    // ".gpr" and ".gorv" counts come only from files matched by name.
    ++checked[entry.path().extension().string()];
  }
  // Every kind of record is there: the default set carries them all, and so
  // do the project and the scenario.
  for (const char* ext : {".gvp", ".gvs", ".gpr", ".gorv", ".stb", ".sta", ".stp", ".atm", ".unt", ".job", ".stg",
                          ".efc", ".wpn", ".clt", ".ius", ".iky", ".mus", ".sde", ".stm"})
    EXPECT_GE(checked[ext], 1) << ext;
}

// The default set must offer at least one file of every kind and hold all the fixed tables,
// including its own project record.
TEST_F(SampleScenario, TheDefaultSetHasSomethingInEveryResourceList) {
  for (const char* ext : {"stb", "sta", "stp", "atm", "unt", "job", "stg", "efc", "wpn", "clt", "ius", "iky", "mus",
                          "sde", "stm", "ssb"}) {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(DefaultSet()))
      found += entry.path().extension() == "." + std::string(ext);
    EXPECT_GE(found, 1) << ext;
  }
  for (const char* table : {"Original.gvp", "gorvstry.gpr", "gorvstrg.gpr", "gorvpl1.gorv", "gorvpl2.gorv",
                            "namemale.gorv", "namefml.gorv", "nameetc.gorv"})
    EXPECT_TRUE(fs::exists(DefaultSet() + "/" + table)) << table;
}

TEST_F(SampleScenario, EveryNamedFileIsInItsFolderWithItsCompanions) {
  ScriptedDialogs dialogs;
  struct Case {
    std::string folder, projectFile;
    bool symbols;  // scene symbols belong to projects; a published scenario has none
  };
  // The published scenario is read without scene symbols, as its case field states.
  const std::vector<Case> cases = {
      {DefaultSet(), "Original.gvp", true}, {Project(), "DawnBlade.gvp", true}, {Scenario(), "DawnBlade.gvs", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::vector<Named> named = NamedFiles(c.folder, c.projectFile, c.symbols);
    // Requiring more than 20 names stops an unread or empty record set from passing with nothing
    // to check.
    EXPECT_GT(named.size(), 20u);
    for (const Named& n : named) EXPECT_TRUE(fs::exists(c.folder + "/" + n.file)) << n.who << " names " << n.file;
    for (const auto& entry : fs::directory_iterator(c.folder)) {
      std::string ext = entry.path().extension().string();
      // The dot is dropped before the lookup. A file without an extension gives "", which is no
      // key. Companions such as "x.wpn.r1" have the extension ".r1", so they are skipped as
      // headers.
      auto kind = kCompanions.find(ext.empty() ? ext : ext.substr(1));
      if (kind == kCompanions.end()) continue;
      std::set<int> expected;
      for (auto [number, holds] : kind->second) {
        expected.insert(number);
        ExpectCompanion(entry.path(), number, holds);
      }
      // Any companion number from 1 to 3 not listed for this kind must be absent. For example, a
      // weapon must have no .r2 or .r3.
      for (int number = 1; number <= 3; ++number) {
        if (!expected.count(number)) {
          EXPECT_FALSE(fs::exists(entry.path().string() + ".r" + std::to_string(number))) << entry.path();
        }
      }
    }
  }
  // Reading all the records must not raise a single dialog.
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The published scenario file is the project record byte for byte, under the .gvs name.
TEST_F(SampleScenario, ThePublishedFolderHoldsWhatThePlayerReads) {
  EXPECT_EQ(TempDir::Read(Scenario() + "/DawnBlade.gvs"), TempDir::Read(Project() + "/DawnBlade.gvp"));
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(Scenario())) {
    std::string name = entry.path().filename().string();
    // Scene symbols and the project record stay out of the published folder.
    EXPECT_NE(entry.path().extension().string(), ".ssb") << name;
    EXPECT_NE(entry.path().extension().string(), ".gvp") << name;
    pictures += entry.path().extension() == ".rg";
    // Everything but the scenario file is the project's file, unchanged.
    if (name != "DawnBlade.gvs") {
      EXPECT_EQ(TempDir::Read(entry.path().string()), TempDir::Read(Project() + "/" + name)) << name;
    }
  }
  // The published folder must hold exactly 50 files with the extension .rg.
  EXPECT_EQ(pictures, 50);
  for (const char* table : {"gorvstry.gpr", "gorvstrg.gpr", "gorvpl1.gorv", "gorvpl2.gorv", "namemale.gorv",
                            "namefml.gorv", "nameetc.gorv"})
    EXPECT_TRUE(fs::exists(Scenario() + "/" + table)) << table;
}

// Drives the story engine from the start scene to past the end, recording each scene type it lands
// on.
TEST_F(SampleScenario, TheStoryReachesEverySceneType) {
  clsEngineStory cursor;
  ASSERT_TRUE(cursor.STORY().InputFile(Scenario() + "/gorvstry.gpr"));
  ASSERT_TRUE(cursor.PROPERTY().InputFile(Scenario() + "/DawnBlade.gvs"));
  clsProjectGorvSTORY& story = cursor.STORY();
  std::set<int> reached;
  std::vector<std::tuple<int, int, int>> walk;
  // Records the cursor's current cell and returns its scene type, so each step can check the type
  // directly.
  auto here = [&] {
    int x = cursor.CurrentSceneX(), y = cursor.CurrentSceneY(), type = cursor.CurrentSceneType();
    walk.emplace_back(x, y, type);
    reached.insert(type);
    return type;
  };
  // A jump as the player carries it out: to its target when it holds, on
  // along the row when not.
  auto jump = [&](bool holds) {
    // Taking a jump moves the cursor to the story's target cell for the current cell. A jump that
    // does not hold just advances.
    int x = cursor.CurrentSceneX(), y = cursor.CurrentSceneY();
    if (holds) {
      cursor.SetCurrentSceneX(story.GotoPositionX(x, y));
      cursor.SetCurrentSceneY(story.GotoPositionY(x, y));
    } else {
      cursor.NextScene();
    }
  };
  // The start-up scene and each NextScene step are checked against the expected type in order. Any
  // change to the story grid's order breaks this chain.
  cursor.GetStartUpScene();
  EXPECT_EQ(here(), 3);  // prologue
  cursor.NextScene();
  EXPECT_EQ(here(), 4);  // opening movie
  cursor.NextScene();
  EXPECT_EQ(here(), 8);  // the party gathers
  cursor.NextScene();
  EXPECT_EQ(here(), 2);  // the village
  // The village at column 3, row 0 must offer both branches before branch 2 is chosen.
  EXPECT_FALSE(story.AdventureStageBranch1(3, 0).empty());
  EXPECT_FALSE(story.AdventureStageBranch2(3, 0).empty());
  cursor.SetSelectedBranch(2);  // the forest path
  cursor.NextScene();
  EXPECT_EQ(here(), 3);
  cursor.NextScene();
  EXPECT_EQ(here(), 7);  // back to the battle, whatever the party holds
  // The condition type at this jump must be 0, which the preceding comment reads as a jump taken
  // whatever the party holds. The jump is then followed.
  EXPECT_EQ(story.GotoValueType(cursor.CurrentSceneX(), cursor.CurrentSceneY()), 0);
  jump(true);
  EXPECT_EQ(here(), 1);  // the battle
  EXPECT_FALSE(cursor.PROPERTY().WinSound().empty());
  EXPECT_FALSE(cursor.PROPERTY().LoseSound().empty());
  cursor.NextScene();
  EXPECT_EQ(here(), 7);  // the jump home needs the letter
  EXPECT_EQ(story.GotoKeyItem(cursor.CurrentSceneX(), cursor.CurrentSceneY()), "letter");
  // The copy continues without the jump and lands on type 5. Because here() only reads the main
  // cursor, that type is added to the reached set by hand.
  clsEngineStory lost = cursor;  // the branch where the jump fails
  lost.NextScene();
  EXPECT_EQ(lost.CurrentSceneType(), 5);
  reached.insert(lost.CurrentSceneType());
  jump(true);
  EXPECT_EQ(here(), 3);  // epilogue
  cursor.NextScene();
  EXPECT_EQ(here(), 6);  // staff roll
  EXPECT_FALSE(cursor.PROPERTY().CreditTitle(1).empty());
  cursor.NextScene();
  // Stepping past the staff roll leaves the column at the engine's past-the-end marker.
  EXPECT_EQ(cursor.CurrentSceneX(), clsEngineStory::PastEnd);
  // Types 1 to 8 must all have been reached, counting the one from the failed-jump branch.
  EXPECT_EQ(reached, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Branch 1 of the village leads straight to the battle.
  clsEngineStory east;
  // Only the story is loaded here, and only the column is set. The row stays at whatever a new
  // cursor starts with.
  ASSERT_TRUE(east.STORY().InputFile(Scenario() + "/gorvstry.gpr"));
  east.SetCurrentSceneX(3);
  east.SetSelectedBranch(1);
  east.NextScene();
  EXPECT_EQ(east.CurrentSceneType(), 1);
}

TEST_F(SampleScenario, ThePartySceneCanHandOverTheLetterTheJumpAsksFor) {
  // The party scene raises the count of a key item the party lists; the jump
  // then finds it held.
  clsProjectGorvSTORY story;
  ASSERT_TRUE(story.InputFile(Scenario() + "/gorvstry.gpr"));
  clsProjectGorvPlayer party;
  ASSERT_TRUE(party.InputFile(Scenario() + "/gorvpl1.gorv"));
  // The key item handed over at the party scene (2,0) must appear in the party's key-item list. An
  // index of 1 or more means it was found.
  std::int16_t at = party.TakeItemIndex(clsProjectGorvPlayer::ItemKey, story.TakeKeyItem(2, 0));
  ASSERT_GE(at, 1);
  // The item the party scene hands over must be the one the jump at (5,0) asks for.
  EXPECT_EQ(story.TakeKeyItem(2, 0), story.GotoKeyItem(5, 0));
  // Members that wait for the party scene, and the leader who stays.
  EXPECT_TRUE(party.MemberEnabled(1));
  // Members 3 and 4 start disabled and are marked to join at the party scene. Member 1 is enabled
  // from the start.
  for (std::int16_t m = 3; m <= 4; ++m) {
    EXPECT_FALSE(party.MemberEnabled(m)) << m;
    EXPECT_EQ(story.MemberBeJoin(2, 0, m), 1) << m;
  }
  // The enemy team fields units with a strategy.
  clsResTeam team;
  // The enemy team and battlefield come from the battle scene at (4,0).
  ASSERT_TRUE(team.InputFile(Scenario() + "/" + story.BattleStageEnemyTeam(4, 0) + ".atm"));
  EXPECT_FALSE(team.MemberUnit(1).empty());
  EXPECT_FALSE(team.MemberStrategyDefault(1).empty());
  clsResBattleField field;
  ASSERT_TRUE(field.InputFile(Scenario() + "/" + story.BattleStageFile(4, 0) + ".stb"));
  // Formation slots 1 to 4 and the four slots 8 higher, 9 to 12, must be enabled.
  for (std::int16_t slot = 1; slot <= 4; ++slot) {
    EXPECT_TRUE(field.FormationEnabled(slot)) << slot;
    EXPECT_TRUE(field.FormationEnabled(static_cast<std::int16_t>(slot + 8))) << slot;
  }
}

TEST_F(SampleScenario, EveryMemberHasAnActionWithEachWeaponTheVillageSells) {
  ScriptedDialogs dialogs;
  clsProjectGorvPlayer party;
  ASSERT_TRUE(party.InputFile(Scenario() + "/gorvpl1.gorv"));
  // Loads each member's unit record, which ResUnit returns below.
  ASSERT_TRUE(party.InitMembers(Scenario(), Scenario(), 1));
  clsResAdventureStage village;
  ASSERT_TRUE(village.InputFile(Scenario() + "/village.sta"));
  int members = 0;
  for (std::int16_t m = 1; m <= clsProjectGorvPlayer::Members; ++m) {
    if (TrimFixedString(party.MemberUnit(m)).empty()) continue;
    ++members;
    // A reference, so the class and weapon changes act on the party's own unit.
    clsResUnit& unit = party.ResUnit(m);
    // Every class the member can take up, each with every weapon on sale.
    for (std::int16_t job = 1; job <= 8; ++job) {
      if (TrimFixedString(unit.JobCarryJOB(job)).empty()) continue;
      // Class slot numbers run from 1 to 8 and are stored as a byte.
      unit.SetUnitSelectedJOB(static_cast<std::uint8_t>(job));
      for (std::int16_t w = 1; w <= 8; ++w) {
        const std::string weapon = TrimFixedString(village.ListWeapon(w));
        if (weapon.empty()) continue;
        unit.SetEquipWeaponR(weapon);
        // Equipment is refreshed after the weapon is set, so the ability check sees the new
        // weapon.
        unit.RefreshEquipment(1, m, Scenario(), Scenario());
        bool any = false;
        // At least one of the eight abilities must be usable for each class and weapon pair.
        for (std::int16_t n = 1; n <= 8; ++n) any = any || unit.EnabledSelectedJobAbility(n, party);
        EXPECT_TRUE(any) << unit.UnitName() << ", class " << job << ", with " << weapon;
      }
    }
  }
  // Exactly four members have a unit.
  EXPECT_EQ(members, 4);
}

TEST_F(SampleScenario, ThePartysStockNamesEveryWareOfTheVillage) {
  clsProjectGorvPlayer party;
  ASSERT_TRUE(party.InputFile(Scenario() + "/gorvpl1.gorv"));
  clsResAdventureStage village;
  ASSERT_TRUE(village.InputFile(Scenario() + "/village.sta"));
  int wares = 0;
  // Each of the eight slots in the village's three sale lists is checked. The 13 non-empty titles
  // must all be found in the party's stock of the matching kind.
  for (std::int16_t i = 1; i <= 8; ++i) {
    const std::pair<std::int32_t, std::string> offered[] = {
        {clsProjectGorvPlayer::ItemWeapon, village.ListWeapon(i)},
        {clsProjectGorvPlayer::ItemCloth, village.ListCloth(i)},
        {clsProjectGorvPlayer::ItemUsable, village.ListUsableItem(i)}};
    for (const auto& [kind, title] : offered) {
      if (TrimFixedString(title).empty()) continue;
      ++wares;
      // Titles are trimmed before the lookup, because the record fields are fixed-width.
      EXPECT_GE(party.TakeItemIndex(kind, TrimFixedString(title)), 1) << title;
    }
  }
  EXPECT_EQ(wares, 13);
}

TEST_F(SampleScenario, TheListsNameTheScenarioAndTheProjectAndTheSettingsStayUntouched) {
  ScriptedDialogs dialogs;
  const std::pair<const char*, std::string> lists[] = {{"regs.gorv", "Scenarios/DawnBlade/DawnBlade.gvs"},
                                                       {"regp.gorv", "Projects/DawnBlade/DawnBlade.gvp"}};
  // The application path is switched to the program folder so that relative list entries resolve
  // against it, then restored after the loop.
  const std::string app = AppPath();
  SetAppPath(Bin());
  for (const auto& [file, entry] : lists) {
    clsHistory list;
    ASSERT_TRUE(list.InputFile(Bin() + "/" + file)) << file;
    // Named inside the program folder, and so read against it.
    EXPECT_EQ(list.Record().Text(31 * clsHistory::kEntryBytes, clsHistory::kEntryBytes), entry) << file;
    // History joins the relative entry onto the application path: Bin() plus
    // "/Scenarios/DawnBlade/DawnBlade.gvs".
    EXPECT_EQ(list.History(31), Bin() + "/" + entry) << file;
    EXPECT_TRUE(fs::exists(list.History(31))) << file;
    // Entries 0 to 30 are unused, so the sample is the only entry in each list.
    for (int e = 0; e < 31; ++e) EXPECT_FALSE(list.HistoryUse(e)) << file << " entry " << e;
  }
  SetAppPath(app);
  // Nothing in this test binary writes settings, so a settings file at all
  // means the tool wrote one.
  EXPECT_EQ(settingsBefore_, "(none)");
  EXPECT_EQ(SettingsFileBytes(), "(none)");
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The program folder copied elsewhere, and the original then removed: the
// lists it ships name its own sample, and a stale list path in the settings
// falls back to the copy's list.
TEST_F(SampleScenario, ACopiedProgramFolderListsItsOwnSample) {
  // Keeps this test's settings changes from reaching the other tests.
  ScopedSettings settings;
  ScriptedDialogs dialogs;
  TempDir first, second;
  const std::string copied = first.File("prog"), moved = second.File("moved");
  fs::copy(Bin(), copied, fs::copy_options::recursive);
  SetAppPath(copied);
  // Opening the scenario list under the first copy must resolve the sample into that copy.
  OpenRegistHistory(0);
  EXPECT_EQ(cHistory->History(0), copied + "/Scenarios/DawnBlade/DawnBlade.gvs");
  // The second copy is made after the list was opened from the first copy, so both layouts are
  // present while the original still exists.
  fs::copy(copied, moved, fs::copy_options::recursive);
  for (const bool originalRemoved : {false, true}) {
    SCOPED_TRACE(originalRemoved ? "the original removed" : "the original still there");
    if (originalRemoved) fs::remove_all(copied);
    SetAppPath(moved);
    const std::pair<std::int16_t, std::string> lists[] = {{0, moved + "/Scenarios/DawnBlade/DawnBlade.gvs"},
                                                          {1, moved + "/Projects/DawnBlade/DawnBlade.gvp"}};
    for (const auto& [mode, expected] : lists) {
      OpenRegistHistory(mode);
      if (mode == 0) {
        // While the first copy exists, the scenario list is still read from it. Once it is
        // removed, the list falls back to the moved folder's regs.gorv.
        EXPECT_EQ(HistoryPath, (originalRemoved ? moved : copied) + "/regs.gorv");
      }
      // Either way, the first entry resolves against the moved folder, because list entries are
      // relative to the application path.
      EXPECT_EQ(cHistory->History(0), expected) << HistoryPath;
      // Only one entry is in use in each list.
      EXPECT_FALSE(cHistory->HistoryUse(1));
      clsProjectGORV record;
      EXPECT_TRUE(record.InputFile(cHistory->History(0)));
      EXPECT_EQ(record.ScenarioTitle(), "새벽의 검");
    }
  }
  // Clears the global list so it does not point into temporary folders that are removed when this
  // test ends.
  cHistory.reset();
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(SampleScenario, TheNameListsHoldAHundredDifferentInventedNames) {
  const std::pair<const char*, tools::NameSet> lists[] = {{"namemale.gorv", tools::NameSet::Male},
                                                          {"namefml.gorv", tools::NameSet::Female},
                                                          {"nameetc.gorv", tools::NameSet::Other}};
  std::set<std::string> all;
  for (const auto& [file, set] : lists) {
    SCOPED_TRACE(file);
    clsProjectUnitNames names;
    ASSERT_TRUE(names.InputFile(Scenario() + "/" + file));
    // The record must hold the tool's generated names in the same order, and there must be exactly
    // 100 of them.
    std::vector<std::string> generated = tools::GeneratedNames(set);
    ASSERT_EQ(generated.size(), 100u);
    std::set<std::string> distinct;
    for (std::int16_t i = 0; i < clsProjectUnitNames::NameCount; ++i) {
      std::string name = names.NameData(i);
      EXPECT_EQ(name, generated[i]);
      // The name's ANSI encoding must fit in 16 bytes.
      EXPECT_LE(ToAnsi(name).size(), 16u) << name;
      EXPECT_GE(name.size(), 6u) << name;  // two Hangul syllables at least
      distinct.insert(name);
      all.insert(name);
    }
    // No name may repeat within a list, and with 300 names across the three lists, none may repeat
    // across lists either.
    EXPECT_EQ(distinct.size(), 100u);
  }
  EXPECT_EQ(all.size(), 300u);
}

TEST_F(SampleScenario, TextsStandOutFromTheirBackgroundsAndTheCreditsAreFilled) {
  for (const std::string& file : {DefaultSet() + "/Original.gvp", Scenario() + "/DawnBlade.gvs"}) {
    SCOPED_TRACE(file);
    clsProjectGORV p;
    ASSERT_TRUE(p.InputFile(file));
    // Each fore colour (even group) against its back colour (the next one),
    // by luma: a new record has them all black.
    auto luma = [&p](int g) { return 0.299 * p.ColorRed(g) + 0.587 * p.ColorGreen(g) + 0.114 * p.ColorBlue(g); };
    // Groups are taken in pairs: group g is a foreground colour and group g + 1 is its background.
    for (int g = 0; g < clsProjectGORV::ColorGroupCount; g += 2)
      EXPECT_GT(std::abs(luma(g) - luma(g + 1)), 100) << "colour group " << g;
  }
  clsProjectGORV p;
  ASSERT_TRUE(p.InputFile(Scenario() + "/DawnBlade.gvs"));
  EXPECT_EQ(p.ScenarioTitle(), "새벽의 검");
  EXPECT_FALSE(p.ScenarioAuthor().empty());
  int pages = 0;
  for (std::int16_t page = 1; page <= clsProjectGORV::CreditPageCount; ++page)
    pages += !p.CreditTitle(page).empty() && !p.CreditStaff1(page).empty();
  EXPECT_GE(pages, 4);
}
