// The whole road of a new play of the sample scenario: logo, title, list,
// slot, the prologue's pages, the opening movie, the party setting, the town
// and battle (passed over while their screens are not registered), the jump,
// the epilogue and the staff roll back to the title.
#include <QLabel>
#include <QProcess>

#include "PlayerFixture.h"
#include "common/Functions.h"
#include "platform/AppInfo.h"

namespace gvtest {
namespace {

// The number the build gives the player: the one configured, else the
// commits in the source's history, four digits of it.
std::int16_t SourceBuildNumber() {
  std::string given = GV_GIVEN_BUILD_NUMBER;
  if (given.empty()) {
    QProcess git;
    git.start("git", {"-c", "safe.directory=*", "-C", GV_SOURCE_DIR, "rev-list", "--count", "HEAD"});
    const bool counted = git.waitForFinished(30000) && git.exitStatus() == QProcess::NormalExit && git.exitCode() == 0;
    given = counted ? git.readAllStandardOutput().trimmed().toStdString() : "0";
  }
  return static_cast<std::int16_t>(std::stol(given) % 10000);
}

TEST_F(PlayerTest, NewPlayOfTheSampleWalksFromTheLogoToTheStaffRollAndBack) {
  gv::frmEngineMain& w = Open();
  EXPECT_EQ(w.CurrentScreen(), 0);
  SaveScreen(w.picScreen(0), "player_logo");

  w.picScreen_Click(0);
  ASSERT_EQ(w.CurrentScreen(), 1);
  EXPECT_EQ(w.lblBuild()->text().toStdString(), "Build:" + gv::ZeroPad(SourceBuildNumber(), 4));
  SaveScreen(&w, "player_title");

  w.TitleMenuCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 2);
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "새벽의 검");
  EXPECT_TRUE(w.pbtScreen2List(0)->Enabled());
  EXPECT_EQ(w.pbtScreen2List(1)->Caption(), "(EMPTY)");
  w.pbtScreen2List_Click(0);
  SaveScreen(&w, "player_scenario_list");

  w.ScenarioListCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 6);
  EXPECT_EQ(gv::ScenarioPath, Scenario());
  EXPECT_EQ(gv::ScenarioFolder, ScenarioFolder());
  EXPECT_EQ(w.pbtScreen6List(0)->Caption(), "처음부터 시나리오를 플레이");
  EXPECT_EQ(w.pbtScreen6List(2)->Caption(), "2. (EMPTY)");
  SaveScreen(&w, "player_play_data");

  w.pbtScreen6List_Click(0);
  w.pbtScreen6Menu_Click(0);
  ASSERT_EQ(w.CurrentScreen(), 9);
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(fs::is_directory(ScenarioFolder() + "/data" + std::to_string(n)));
  EXPECT_EQ(gv::DataFolder, ScenarioFolder() + "/data1/");
  EXPECT_TRUE(w.tmrScreen(9)->isActive()) << "the title picture waits for a click";
  EXPECT_FALSE(gv::PlayStarted);
  EXPECT_EQ(w.cP1().MemberUnit(1), "hero");
  EXPECT_GT(w.cP1().ResUnit(1).UnitLevel(), 0);
  SaveScreen(w.picScreen(9), "player_start_title");

  // The prologue: a picture stage, page by page on clicks.
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 11);
  EXPECT_TRUE(gv::PlayStarted);
  EXPECT_FALSE(w.tmrScreen(9)->isActive());
  w.tmrScreen11_Timer();
  ASSERT_TRUE(w.cPictureStage);
  EXPECT_EQ(w.cPictureStage->CurrentPage, 1);
  SaveScreen(w.picScreen(11), "player_picture_stage");
  int lastPage = 0;
  ASSERT_TRUE(PlayPictureStage(w, &lastPage));
  EXPECT_GE(lastPage, 2);

  // The opening movie: its own file, shown when open.
  ASSERT_EQ(w.CurrentScreen(), 10);
  gv::RecordingMediaPlayer* movie = MoviePlayer();
  ASSERT_NE(movie, nullptr);
  ASSERT_FALSE(movie->files.empty());
  EXPECT_EQ(movie->files.back(), ScenarioFile("opening.stm.r1"));
  movie->ReportOpen();
  EXPECT_EQ(movie->runs, 1);
  EXPECT_FALSE(w.amvScreen10Area()->isHidden());
  movie->ReportState(gv::MediaState::Running);
  EXPECT_EQ(w.CurrentScreen(), 10) << "a running movie keeps its stage";

  // Its end sends the story on: the party gathers, the town and the battle
  // are passed over, the jump holds (members and the letter) and the
  // epilogue begins.
  movie->ReportState(gv::MediaState::Stopped);
  ASSERT_EQ(w.CurrentScreen(), 11) << Caption() << " at " << int(w.cScena().CurrentSceneX()) << ","
                                   << int(w.cScena().CurrentSceneY());
  EXPECT_TRUE(w.amvScreen10Area()->isHidden());
  EXPECT_EQ(w.cScena().CurrentSceneX(), 7);
  EXPECT_EQ(w.cP1().MemberNotJoin(3), 0) << "the ranger joined";
  EXPECT_EQ(w.cP1().MemberRole(4), gv::clsProjectGorvPlayer::RoleGuest);
  const std::int16_t letter = w.cP1().TakeItemIndex(gv::clsProjectGorvPlayer::ItemKey, "letter");
  ASSERT_GE(letter, 1);
  EXPECT_EQ(w.cP1().TeamTakeKeyItemCount(letter), 1);
  ASSERT_TRUE(w.cBattleField) << "the battle was prepared before it was passed over";
  EXPECT_EQ(w.cBattleField->BonusExp, 50);
  EXPECT_EQ(w.cBattleField->Message(1).unitNumber, 1);
  EXPECT_GT(w.cP2().TeamFormationCount(), 0);

  // The epilogue, then the ending music and the staff roll.
  ASSERT_TRUE(PlayPictureStage(w));
  ASSERT_EQ(w.CurrentScreen(), 15);
  EXPECT_EQ(MusicPlayer()->files.back(), ScenarioFile("ending.mus.r1"));
  EXPECT_EQ(MusicPlayer()->PlayCount(), 1);
  clock.clock().Advance(120 * 600);
  w.tmrScreen15_Timer();
  SaveScreen(w.picScreen(15), "player_staff_roll");
  clock.clock().Advance(120 * 1600);
  w.tmrScreen15_Timer();
  EXPECT_EQ(w.StaffRollStep, 2100 + 100);
  w.tmrScreen15_Timer();
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(gv::PlayStarted);
  EXPECT_EQ(MusicPlayer()->PlayCount(), 0);
  EXPECT_EQ(fs::path(MusicPlayer()->FileName()).filename(), "gorvegop.rs");
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

}  // namespace
}  // namespace gvtest
