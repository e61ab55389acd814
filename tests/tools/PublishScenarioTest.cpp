// Publishing the sample project: the used files are collected through the
// links of the records, and a missing file stops the run before anything is
// copied.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "platform/ScriptedDialogs.h"
#include "resources/UsedFileCollection.h"
#include "support/TempDir.h"
#include "tools/PaintKit.h"
#include "tools/ProgramFolder.h"
#include "tools/PublishScenario.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

class Publishing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string problem;
    ASSERT_TRUE(tools::LoadFonts(&problem)) << problem;
    bin_ = std::make_unique<TempDir>();
    tools::MakeProgramFolder(bin_->path());
  }
  static void TearDownTestSuite() { bin_.reset(); }
  static std::string Project() { return bin_->path() + "/Projects/DawnBlade"; }

  // The sample project with its used-file lists collected; the collection's
  // report of missing files.
  static std::string Collected(clsProjectGORV& project) {
    clsProjectGorvSTORY story;
    clsProjectGorvPlayer party;
    if (!project.InputFile(Project() + "/DawnBlade.gvp") || !story.InputFile(Project() + "/gorvstry.gpr") ||
        !party.InputFile(Project() + "/gorvpl1.gorv"))
      return "the sample project could not be read";
    return CollectUsedFiles(project, story, party, Project());
  }

  static std::size_t Files(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  static std::unique_ptr<TempDir> bin_;
  TempDir out_;
};
std::unique_ptr<TempDir> Publishing::bin_;

std::set<std::string> Listed(const clsProjectGORV& p, UseFileKind kind) {
  std::set<std::string> names;
  for (std::int16_t i = 1; i <= clsUseFileLists::SlotCount && !p.UseFiles().File(kind, i).empty(); ++i)
    names.insert(p.UseFiles().File(kind, i));
  return names;
}

}  // namespace

TEST_F(Publishing, FollowsTheLinksOfTheRecordsIntoEveryList) {
  clsProjectGORV project;
  EXPECT_EQ(Collected(project), "");

  // 48 system pictures, the two party windows and the seven tables.
  std::set<std::string> system = Listed(project, UseFileKind::System);
  EXPECT_EQ(system.size(), 57u);
  EXPECT_TRUE(system.count("gorvstry.gpr"));
  EXPECT_TRUE(system.count("gorvpc2.rg"));
  // Names reached only through other records.
  const std::vector<std::pair<UseFileKind, const char*>> reached = {
      {UseFileKind::AdventureStage, "village.sta"},  // the story
      {UseFileKind::Team, "goblins.atm"},            // a battle scene
      {UseFileKind::Unit, "skeleton1.unt"},          // the enemy team
      {UseFileKind::Job, "skeleton.job"},            // that unit
      {UseFileKind::Effect, "thrust.efc"},           // that class's ability
      {UseFileKind::Weapon, "mace.wpn"},             // the town's shop
      {UseFileKind::UsableItem, "firearrow.ius"},    // a weapon's ammunition
      {UseFileKind::Effect, "fire.efc"},             // that item
      {UseFileKind::Sound, "bell.sde"},              // a picture stage's voice
      {UseFileKind::Sound, "horn.sde"},              // a battle message's voice
      {UseFileKind::Music, "story.mus"},             // a picture stage's music
      {UseFileKind::Movie, "opening.stm"},           // the movie scene
      {UseFileKind::KeyItem, "letter.iky"},          // the party scene and the jump
      {UseFileKind::Strategy, "guard.stg"},          // members' strategies
  };
  for (const auto& [kind, name] : reached) EXPECT_TRUE(Listed(project, kind).count(name)) << name;
}

TEST_F(Publishing, AMissingFileStopsTheRunBeforeAnythingIsCopied) {
  // A unit is opened to follow its links: its absence is reported by name.
  // A sound is not opened: the existence test finds it missing.
  for (const char* missing : {"ranger.unt", "win.sde"}) {
    SCOPED_TRACE(missing);
    TempDir work, out;
    for (const auto& entry : fs::directory_iterator(Project()))
      if (entry.path().filename() != missing) fs::copy_file(entry.path(), work.File(entry.path().filename().string()));
    ScriptedDialogs dialogs;
    try {
      tools::PublishScenario(work.path(), "DawnBlade.gvp", out.File("DawnBlade.gvs"));
      ADD_FAILURE() << "published without " << missing;
    } catch (const std::runtime_error& e) {
      if (std::string(missing) == "ranger.unt") {
        EXPECT_NE(std::string(e.what()).find("●유닛(" + work.path() + "/ranger.unt) 없습니다."), std::string::npos)
            << e.what();
      }
    }
    EXPECT_EQ(Files(out.path()), 0u);
  }
}

TEST_F(Publishing, PublishingAgainGivesTheSameFolder) {
  tools::PublishScenario(Project(), "DawnBlade.gvp", out_.File("DawnBlade.gvs"));
  std::string scenario = bin_->path() + "/Scenarios/DawnBlade";
  ASSERT_EQ(Files(out_.path()), Files(scenario));
  for (const auto& entry : fs::directory_iterator(scenario))
    EXPECT_EQ(TempDir::Read(out_.File(entry.path().filename().string())), TempDir::Read(entry.path().string()))
        << entry.path().filename();
}

// The published sample, written as a set synced once at its end, is the
// folder that copying it file by file, each replaced whole and forced to
// disk, gives: names, bytes and permissions, also over an earlier scenario
// whose files stand in other letter case, one of them read-only.
TEST_F(Publishing, TheSetGivesTheFolderThatFileByFileCopiesGive) {
  auto earlier = [](const TempDir& folder) {
    folder.Write("notes.txt", "mine");
    folder.Write("GORVPK.RG", "old picture");
    const std::string table = folder.Write("GorvStry.GPR", "old story");
    fs::permissions(table, fs::perms::owner_read, fs::perm_options::replace);
    folder.Write("dawnblade.GVS", "old scenario");
  };
  auto tree = [](const std::string& folder) {
    std::vector<std::tuple<std::string, std::string, fs::perms>> entries;
    for (const auto& e : fs::directory_iterator(folder))
      entries.emplace_back(e.path().filename().string(), TempDir::Read(e.path().string()),
                           e.status().permissions());
    std::sort(entries.begin(), entries.end());
    return entries;
  };
  ScriptedDialogs dialogs;
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "over an earlier scenario" : "into an empty folder");
    TempDir ours, plain;
    if (over) {
      earlier(ours);
      earlier(plain);
    }
    tools::PublishScenario(Project(), "DawnBlade.gvp", ours.File("DawnBlade.gvs"));

    clsProjectGORV project;
    ASSERT_EQ(Collected(project), "");
    ASSERT_TRUE(project.UseFilesCopy(Project(), plain.path(), nullptr, 50));
    ASSERT_TRUE(CopyResourceFile(Project() + "/DawnBlade.gvp", plain.File("DawnBlade.gvs")));

    EXPECT_EQ(tree(ours.path()), tree(plain.path()));
    EXPECT_EQ(Files(ours.path()), Files(bin_->path() + "/Scenarios/DawnBlade") + (over ? 1 : 0));
    if (over) {
      EXPECT_EQ(TempDir::Read(ours.File("GORVPK.RG")), TempDir::Read(Project() + "/gorvpk.rg"))
          << "replaced in its own case";
    }
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A folder the user may not write into: the run fails with the system's
// reason, and the folder holds nothing, least of all a scenario file.
TEST_F(Publishing, AFolderThatCannotBeWrittenFailsTheRunAndHoldsNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write into any folder";
  ScriptedDialogs dialogs;
  dialogs.AnswerMsgBox(mb::Ok);  // the failure's message, answered
  fs::permissions(out_.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  EXPECT_THROW(tools::PublishScenario(Project(), "DawnBlade.gvp", out_.File("DawnBlade.gvs")), std::runtime_error);
  fs::permissions(out_.path(), fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(Files(out_.path()), 0u);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find(ToFullWidth(RunError::DescriptionOf(err::PermissionDenied))), std::string::npos)
      << dialogs.Messages()[0];
}
