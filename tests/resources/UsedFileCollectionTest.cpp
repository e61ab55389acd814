// The used-file collection on a small project made here: links followed
// through the opened kinds, each name once whatever its letter case, scene
// kinds that add nothing, missing and unsafe names reported, the progress
// points.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/ScriptedDialogs.h"
#include "resources/UsedFileCollection.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResJob.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

namespace {

// Reads slots from 1 and stops at the first empty one or at SlotCount, so a list is expected to be
// packed from slot 1.
std::vector<std::string> Listed(const clsProjectGORV& p, UseFileKind kind) {
  std::vector<std::string> names;
  for (std::int16_t i = 1; i <= clsUseFileLists::SlotCount && !p.UseFiles().File(kind, i).empty(); ++i)
    names.push_back(p.UseFiles().File(kind, i));
  return names;
}

class Collection : public ::testing::Test {
 protected:
  // Writes each record under the name of the link that leads to it, so one link leads to the next
  // from the story down to the effects.
  Collection() {
    // A unit named only on a picture stage's page, and what it links to.
    clsResPictureStage talk;
    talk.SetStageBGM("Theme");
    talk.SetPageUnit(3, "Lone");
    talk.SetPageVoice(3, "Hello");
    EXPECT_TRUE(talk.OutputFile(dir.File("talk.stp")));
    clsResUnit lone;
    lone.SetEquipWeaponR("Blade");
    lone.SetJobCarryJOB(2, "Mage");
    EXPECT_TRUE(lone.OutputFile(dir.File("lone.unt")));  // found whatever its case
    clsResWeapon blade;
    blade.SetWeaponBullet("Dart");
    EXPECT_TRUE(blade.OutputFile(dir.File("Blade.wpn")));
    clsResJob mage;
    mage.SetAbilityEffectUser(8, "Zap");
    EXPECT_TRUE(mage.OutputFile(dir.File("Mage.job")));
    clsResUsableItem dart;
    dart.SetItemEffectTarget("Boom");
    EXPECT_TRUE(dart.OutputFile(dir.File("Dart.ius")));

    project.SetTeamBGM("Theme");
    // Differs from "Theme" only in letter case and the suffix already added, so the music list
    // must hold the name once.
    project.SetCreditBGM("THEME.mus");
    story.SetSceneType(0, 0, 3);
    story.SetPictureStageFile(0, 0, "talk");
    story.SetSceneType(1, 0, 2);
    story.SetAdventureStageFile(1, 0, "Gone");
    // Another call still sets a battle stage file on this scene, which must not be followed under
    // this scene type.
    story.SetSceneType(2, 0, 5);  // game over: its leftover fields add nothing
    story.SetBattleStageFile(2, 0, "Leftover");
    story.SetSceneType(3, 0, 7);
    story.SetGotoKeyItem(3, 0, "Key");
    story.SetSceneType(31, 8, 1);
    // A name that climbs out of the project folder is still listed and reported, but it must not
    // be opened.
    story.SetBattleStageFile(31, 8, "../evil");
  }

  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGORV project;
  clsProjectGorvSTORY story;
  clsProjectGorvPlayer party;
};

}  // namespace

TEST_F(Collection, FollowsLinksAndReportsTheMissingAndUnsafeOpenedFiles) {
  std::vector<int> bar;
  // Gathers every progress value the collection reports, in order.
  std::string report = CollectUsedFiles(project, story, party, dir.path(), [&](std::int16_t v) { bar.push_back(v); });

  EXPECT_EQ(report, "●거리 스테이지(" + dir.path() + "/Gone.sta) 없습니다.\r\n" + "●전투 스테이지(" + dir.path() +
                        "/../evil.stb) 없습니다.\r\n");
  // Nine progress points from 10 to 34, three apart.
  EXPECT_EQ(bar, (std::vector<int>{10, 13, 16, 19, 22, 25, 28, 31, 34}));
  EXPECT_EQ(Listed(project, UseFileKind::Music), std::vector<std::string>{"Theme.mus"});
  EXPECT_EQ(Listed(project, UseFileKind::PictureStage), std::vector<std::string>{"talk.stp"});
  // Listed as the picture stage spells it, although the file on disk is lone.unt.
  EXPECT_EQ(Listed(project, UseFileKind::Unit), std::vector<std::string>{"Lone.unt"});
  EXPECT_EQ(Listed(project, UseFileKind::Sound), std::vector<std::string>{"Hello.sde"});
  EXPECT_EQ(Listed(project, UseFileKind::Weapon), std::vector<std::string>{"Blade.wpn"});
  EXPECT_EQ(Listed(project, UseFileKind::Job), std::vector<std::string>{"Mage.job"});
  EXPECT_EQ(Listed(project, UseFileKind::UsableItem), std::vector<std::string>{"Dart.ius"});
  // Zap comes first, from the class reached through the unit, and Boom comes after it, from the
  // item reached through the weapon.
  EXPECT_EQ(Listed(project, UseFileKind::Effect), (std::vector<std::string>{"Zap.efc", "Boom.efc"}));
  EXPECT_EQ(Listed(project, UseFileKind::KeyItem), std::vector<std::string>{"Key.iky"});
  EXPECT_EQ(Listed(project, UseFileKind::AdventureStage), std::vector<std::string>{"Gone.sta"});
  EXPECT_EQ(Listed(project, UseFileKind::BattleStage), std::vector<std::string>{"../evil.stb"});
  // 48 system pictures, the seven tables and the two party windows.
  std::vector<std::string> system = Listed(project, UseFileKind::System);
  EXPECT_EQ(system.size(), 57u);
  EXPECT_EQ(system.front(), "gorvtit.rg");
  EXPECT_EQ(system.back(), "gorvstry.gpr");
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(Collection, ASecondRunStartsFromEmptyLists) {
  // The first run fills the lists; the changes below remove the key item scene and the project's
  // music.
  CollectUsedFiles(project, story, party, dir.path());
  story.SetSceneType(3, 0, 0);
  project.SetTeamBGM("");
  project.SetCreditBGM("");
  CollectUsedFiles(project, story, party, dir.path());
  EXPECT_TRUE(Listed(project, UseFileKind::KeyItem).empty());
  // Music from the talk stage survives, while the key item does not, so each run starts from
  // emptied lists instead of adding to the old ones.
  EXPECT_EQ(Listed(project, UseFileKind::Music), std::vector<std::string>{"Theme.mus"}) << "the stage's own music";
  EXPECT_EQ(Listed(project, UseFileKind::System).size(), 57u);
}

// What stands under a linked name decides whether it is followed: a record,
// also through a link or in other letter case, is opened and followed;
// anything that cannot be read as one is reported and adds nothing.
TEST_F(Collection, OnlyAReadableFileUnderALinkedNameIsFollowed) {
  namespace fs = std::filesystem;
  // Its music, Market, can only appear in the list if a file under the name Gone.sta is opened and
  // followed.
  clsResAdventureStage town;
  town.SetStageBGM("Market");
  const std::string real = dir.File("real.sta");
  ASSERT_TRUE(town.OutputFile(real));
  const std::string gone = dir.File("Gone.sta");
  // Each case puts something different under the linked name and says whether the collection may
  // follow it.
  const struct {
    const char* name;
    std::function<void()> make;
    bool followed;
  } cases[] = {
      {"missing", [] {}, false},
      {"a record", [&] { fs::copy_file(real, gone); }, true},
      {"a record in other case", [&] { fs::copy_file(real, dir.File("GONE.STA")); }, true},
      {"a link to a record", [&] { fs::create_symlink(real, gone); }, true},
      {"a folder", [&] { fs::create_directories(gone); }, false},
      {"a dangling link", [&] { fs::create_symlink(dir.File("nowhere.sta"), gone); }, false},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(gone.c_str(), 0600), 0); }, false},
      {"an unreadable record",
       [&] {
         fs::copy_file(real, gone);
         fs::permissions(gone, fs::perms::none, fs::perm_options::replace);
       },
       geteuid() == 0},  // the superuser reads it all the same
  };
  // The report line that says the linked adventure stage is missing.
  const std::string goneLine = "●거리 스테이지(" + dir.path() + "/Gone.sta) 없습니다.\r\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const std::string report = CollectUsedFiles(project, story, party, dir.path());
    // Followed exactly when the missing line is absent from the report.
    EXPECT_EQ(report.find(goneLine) == std::string::npos, c.followed) << report;
    const std::vector<std::string> music = Listed(project, UseFileKind::Music);
    EXPECT_EQ(std::count(music.begin(), music.end(), "Market.mus"), c.followed ? 1 : 0);
    std::error_code ec;
    // Gives back owner rights, ignoring any error through ec, so remove_all can delete the
    // unreadable case's file before the next case.
    fs::permissions(gone, fs::perms::owner_all, fs::perm_options::replace, ec);
    fs::remove_all(gone);
    // Clears the other-case copy too, so every case starts with nothing under either spelling.
    fs::remove(dir.File("GONE.STA"));
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}
