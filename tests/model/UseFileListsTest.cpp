#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "model/clsProjectGORV.h"
#include "platform/FileLookup.h"
#include "platform/ScriptedDialogs.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

TEST(UseFiles, AddKeepsOneEntryPerNameIgnoringCaseAndBlanks) {
  ScriptedDialogs dialogs;
  clsProjectGORV p;
  EXPECT_TRUE(p.UseFilesUnitFileAdd("Hero.unt"));
  EXPECT_TRUE(p.UseFilesUnitFileAdd("HERO.UNT"));
  EXPECT_TRUE(p.UseFilesUnitFileAdd("  hero.unt "));
  EXPECT_TRUE(p.UseFilesUnitFileAdd("   "));
  EXPECT_TRUE(p.UseFilesUnitFileAdd(""));
  EXPECT_EQ(p.UseFilesUnitFile(1), "Hero.unt");
  EXPECT_EQ(p.UseFilesUnitFile(2), "");
  EXPECT_TRUE(p.UseFilesJobFileAdd("hero.unt"));
  EXPECT_EQ(p.UseFilesJobFile(1), "hero.unt");
  EXPECT_EQ(p.UseFilesSystemFile(1), "");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(UseFiles, NamesAreKeptWholeBeyondThirtyTwoCharacters) {
  clsProjectGORV p;
  std::string title(32, 'a');
  p.UseFilesWeaponFileAdd(title + ".wpn");
  p.UseFilesWeaponFileAdd(title + ".WPX");
  EXPECT_EQ(p.UseFilesWeaponFile(1), title + ".wpn");
  EXPECT_EQ(p.UseFilesWeaponFile(2), title + ".WPX");
}

TEST(UseFiles, AFullListRefusesAndReportsOnce) {
  ScriptedDialogs dialogs;
  clsProjectGORV p;
  for (int i = 1; i <= 1000; ++i) ASSERT_TRUE(p.UseFilesSoundFileAdd("s" + std::to_string(i) + ".sde"));
  EXPECT_TRUE(p.UseFilesSoundFileAdd("S7.SDE"));  // listed already
  EXPECT_TRUE(p.UseFilesSoundFileAdd(" "));       // blank: nothing to add
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_FALSE(p.UseFilesSoundFileAdd("extra.sde"));
  EXPECT_FALSE(p.UseFilesSoundFileAdd("more.sde"));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("extra.sde"), std::string::npos);
  EXPECT_EQ(p.UseFilesSoundFile(1000), "s1000.sde");
  EXPECT_TRUE(p.UseFilesMusicFileAdd("extra.mus"));
  EXPECT_EQ(p.UseFilesMusicFile(1), "extra.mus");
}

TEST(UseFiles, IndexOutsideTheSlotsRaisesNineAndClearEmptiesAll) {
  clsProjectGORV p;
  for (int bad : {0, 1001, -1}) {
    EXPECT_THROW(p.UseFilesTeamFile(static_cast<std::int16_t>(bad)), RunError);
    EXPECT_THROW(p.SetUseFilesTeamChecked(static_cast<std::int16_t>(bad), true), RunError);
  }
  p.UseFilesTeamFileAdd("a.atm");
  p.SetUseFilesTeamChecked(1, true);
  p.SetUseFilesEffectChecked(1000, true);
  p.UseFilesAdventureStageFileAdd("t.sta");
  EXPECT_TRUE(p.UseFilesTeamChecked(1));
  EXPECT_TRUE(p.UseFilesTeamFileAdd("A.ATM"));
  EXPECT_TRUE(p.UseFilesTeamChecked(1));  // adding never touches the mark
  p.UseFilesClear();
  EXPECT_EQ(p.UseFilesTeamFile(1), "");
  EXPECT_EQ(p.UseFilesAdventureStageFile(1), "");
  EXPECT_FALSE(p.UseFilesTeamChecked(1));
  EXPECT_FALSE(p.UseFilesEffectChecked(1000));
}

namespace {

// A folder with a unit that has two companions, a weapon without any, and
// one listed name that is missing.
struct Fixture {
  TempDir dir;
  clsProjectGORV p;
  Fixture() {
    dir.Write("src/hero.unt", std::string(100, 'u'));
    dir.Write("src/hero.unt.r1", std::string(20, '1'));
    dir.Write("src/hero.unt.r3", std::string(3, '3'));
    dir.Write("src/Sword.WPN", std::string(7, 'w'));
    std::filesystem::create_directories(dir.File("dst"));
    p.UseFilesUnitFileAdd("hero.unt");
    p.UseFilesWeaponFileAdd("sword.wpn");
  }
  std::string Src() const { return dir.File("src"); }
  std::string Dst() const { return dir.File("dst"); }
};

}  // namespace

TEST(UseFiles, SizeCountsCompanionsAndSkipsMissingFiles) {
  Fixture f;
  f.p.UseFilesMusicFileAdd("gone.mus");
  EXPECT_EQ(f.p.UseFilesSize(f.Src()), 130);
  EXPECT_EQ(f.p.UseFilesSize(f.Src() + "/"), 130);
  f.p.UseFilesSystemFileAdd("../src/hero.unt");  // never reaches outside the folder
  EXPECT_EQ(f.p.UseFilesSize(f.dir.File("dst")), 0);
}

TEST(UseFiles, ExistsTestsMainFilesAndDrivesTheBar) {
  ScriptedDialogs dialogs;
  Fixture f;
  std::vector<std::int16_t> bar;
  auto record = [&](std::int16_t v) { bar.push_back(v); };
  std::filesystem::remove(f.dir.File("src/hero.unt.r1"));  // companions are not tested
  EXPECT_TRUE(f.p.UseFilesExists(f.Src(), f.Dst(), record, 30));
  ASSERT_EQ(bar.size(), 1000u);
  EXPECT_EQ(bar[0], 30);
  EXPECT_EQ(bar[48], 30);
  EXPECT_EQ(bar[49], 31);
  EXPECT_EQ(bar[999], 50);

  f.p.UseFilesKeyItemFileAdd("key.iky");
  EXPECT_FALSE(f.p.UseFilesExists(f.Src(), f.Dst(), nullptr, 30));
  EXPECT_TRUE(dialogs.Messages().empty());

  clsProjectGORV empty;
  EXPECT_TRUE(empty.UseFilesExists(f.Src(), f.Dst(), nullptr, 0));
  EXPECT_FALSE(empty.UseFilesExists(f.Src(), f.Dst(), nullptr, 32760));  // the bar value overflows
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], RunError::DescriptionOf(err::Overflow));
}

TEST(UseFiles, CopyTakesCompanionsAndDrivesTheBar) {
  ScriptedDialogs dialogs;
  Fixture f;
  std::vector<std::int16_t> bar;
  EXPECT_TRUE(f.p.UseFilesCopy(
      f.Src(), f.Dst(), [&](std::int16_t v) { bar.push_back(v); }, 50));
  EXPECT_EQ(TempDir::Read(f.dir.File("dst/hero.unt")), std::string(100, 'u'));
  EXPECT_EQ(TempDir::Read(f.dir.File("dst/hero.unt.r3")), std::string(3, '3'));
  EXPECT_TRUE(std::filesystem::exists(f.dir.File("dst/hero.unt.r1")));
  EXPECT_FALSE(std::filesystem::exists(f.dir.File("dst/hero.unt.r2")));
  EXPECT_TRUE(std::filesystem::exists(f.dir.File("dst/sword.wpn")) ||
              std::filesystem::exists(f.dir.File("dst/Sword.WPN")));
  ASSERT_EQ(bar.size(), 1000u);
  EXPECT_EQ(bar[18], 50);
  EXPECT_EQ(bar[19], 51);
  EXPECT_EQ(bar[999], 100);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(UseFiles, CopyReportsTheFilesItCouldNotCopy) {
  ScriptedDialogs dialogs;
  Fixture f;
  f.p.UseFilesMusicFileAdd("gone.mus");
  f.p.UseFilesSystemFileAdd("../outside.rg");
  EXPECT_FALSE(f.p.UseFilesCopy(f.Src(), f.Dst(), nullptr, 50));
  EXPECT_TRUE(std::filesystem::exists(f.dir.File("dst/hero.unt")));  // the others are copied
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  const std::string text = dialogs.Messages()[0];
  EXPECT_NE(text.find("gone.mus"), std::string::npos);
  EXPECT_NE(text.find("../outside.rg"), std::string::npos);
  EXPECT_EQ(text.find("hero.unt"), std::string::npos);

  // A failed copy stops the run and names the file.
  dialogs.Clear();
  EXPECT_FALSE(f.p.UseFilesCopy(f.Src(), f.dir.File("missing-folder"), nullptr, 50));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("hero.unt"), std::string::npos);
  EXPECT_NE(dialogs.Messages()[0].find("상세："), std::string::npos);
  EXPECT_EQ(dialogs.Messages()[0].find("sword.wpn"), std::string::npos) << "listed after the failed one";
}

// Publishing lists each folder once instead of searching it for every name,
// copies side by side and, within a write set, creates new names in place,
// started to the disk at once: the published folder is the one copying the
// files one by one in the lists' order, each looked up on disk and replaced
// whole, gives, names, bytes and permissions, whatever the letter case of
// the names in the lists, on disk and already in the target folder, and
// whichever lists name the same file or a file's companion again; and the
// files it could not copy are reported as that gives them.
TEST(UseFiles, CopyGivesTheTreeThatCopyingFileByFileGives) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::string src = dir.File("src");
  fs::create_directories(src + "/folder.wpn");
  const std::string big(200000, 'b');
  // Written in place and, being large, started to the disk at once.
  std::string large(700000, 'l');
  for (std::size_t i = 0; i < large.size(); i += 4093) large[i] = static_cast<char>('0' + i % 10);
  const struct {
    std::string name, content;
  } files[] = {
      {"hero.unt", "unit"},         {"hero.UNT.R1", large},        {"hero.unt.r3", "three"},
      {"Sword.WPN", big},           {"SWORD.wpn.r2", "sword two"}, {"empty.sde", ""},
      {"Tune.MUS", "tune"},         {"tune.mus", "tune lower"},    {"ring.wpn", "ring"},
  };
  for (const auto& f : files) dir.Write("src/" + f.name, f.content);
  // Enough files for the copies to overlap.
  std::vector<std::string> weapons = {"HERO.UNT", "sword.wpn",  "empty.sde", "tune.mus",
                                      "Ring.wpn", "folder.wpn", "gone.wpn",  "../src/hero.unt"};
  for (int i = 0; i < 60; ++i) {
    const std::string name = "f" + std::to_string(i) + ".wpn";
    dir.Write("src/" + name, std::string(static_cast<std::size_t>(i) * 997, static_cast<char>('a' + i % 26)));
    if (i % 7 == 0) dir.Write("src/" + name + ".r1", "companion " + std::to_string(i));
    weapons.push_back(i % 2 ? name : UpperAscii(name));
  }
  // Other lists naming the same files again, or a companion by itself.
  const std::vector<std::string> system = {"hero.unt.r1", "F14.WPN.R1", "ring.WPN"};
  const std::vector<std::string> music = {"SWORD.WPN.R2", "Tune.MUS", "f3.wpn"};
  auto prepare = [&](const std::string& target) {
    fs::create_directories(target);
    dir.Write(target.substr(dir.path().size() + 1) + "/sword.WPN", "old sword");
    dir.Write(target.substr(dir.path().size() + 1) + "/Sword.wpn.R2", "old companion");
    const std::string ring = dir.Write(target.substr(dir.path().size() + 1) + "/RING.WPN", "old ring");
    fs::permissions(ring, fs::perms::owner_read, fs::perm_options::replace);
  };
  clsProjectGORV p;
  for (const std::string& name : weapons) p.UseFilesWeaponFileAdd(name);
  for (const std::string& name : system) p.UseFilesSystemFileAdd(name);
  for (const std::string& name : music) p.UseFilesMusicFileAdd(name);

  // One by one, slot after slot, each slot in the lists' order.
  const std::string plain = dir.File("plain");
  prepare(plain);
  std::string expected = "다음 파일을 복사할 수 없습니다.";
  const std::vector<std::string>* const lists[] = {&system, &music, &weapons};
  for (std::size_t slot = 0; slot < weapons.size(); ++slot) {
    for (const std::vector<std::string>* list : lists) {
      if (slot >= list->size()) continue;
      const std::string& name = (*list)[slot];
      const auto source = SafeJoin(src, name), target = SafeJoin(plain, name);
      if (!source || !target || !CopyResourceFile(*source, *target)) expected += "\r\n" + name;
    }
  }
  auto tree = [](const std::string& folder) {
    std::vector<std::tuple<std::string, std::string, fs::perms>> entries;
    for (const auto& e : fs::directory_iterator(folder))
      entries.emplace_back(e.path().filename().string(),
                           e.is_directory() ? std::string("<folder>") : TempDir::Read(e.path().string()),
                           e.status().permissions());
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  for (const bool withinASet : {false, true}) {
    SCOPED_TRACE(withinASet ? "within a write set" : "on its own");
    ScriptedDialogs dialogs;
    const std::string ours = dir.File(withinASet ? "set" : "ours");
    prepare(ours);
    {
      std::optional<DeferredSync> set;
      if (withinASet) set.emplace();
      EXPECT_FALSE(p.UseFilesCopy(src, ours, nullptr, 50));
      if (set) set->Sync();
    }
    EXPECT_EQ(tree(ours), tree(plain));
    EXPECT_EQ(TempDir::Read(ours + "/sword.WPN"), big) << "the target's own name is kept";
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0], expected);
  }
}
