// The sample's own story with the town screen in place: the prologue, the
// opening movie and the party scene lead to the village, which is left east
// for the battle.
#include "TownFixture.h"

namespace gvtest {
namespace {

class SampleTownTest : public PlayerTest {};

TEST_F(SampleTownTest, TheSampleStoryReachesItsVillageAndLeavesItEast) {
  gv::frmEngineMain& w = ToStartScreen(0, [](gv::frmEngineMain& m) { gv::InstallTownScreen(m); });
  w.picScreen_Click(9);
  ASSERT_TRUE(PlayPictureStage(w));
  ASSERT_EQ(w.CurrentScreen(), 10);
  MoviePlayer()->ReportOpen();
  MoviePlayer()->ReportState(gv::MediaState::Stopped);
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  EXPECT_EQ(w.cScena().CurrentSceneX(), 3);
  EXPECT_EQ(MusicPlayer()->files.back(), ScenarioFile("village.mus.r1"));
  ASSERT_TRUE(w.cAdventureStage);
  auto& town = *static_cast<gv::TownScreen*>(w.TownScreen());

  // The party scene let the ranger and the sage join.
  town.picCmd_MouseDown(1, 1);
  w.tmrScreen13_Timer();
  ASSERT_EQ(w.cAdventureStage->CurrentPage, 10);
  int members = 0;
  for (int n = 1; n <= 16; ++n) {
    QWidget* cell = w.findChild<QWidget*>(QString("picCmd_%1").arg(n));
    if (cell && !cell->isHidden()) ++members;
  }
  EXPECT_EQ(members, 4);

  for (int n : {17, 4, 1}) {
    town.picCmd_MouseDown(static_cast<std::int16_t>(n), 1);
    clock.clock().Advance(50);
    w.tmrScreen13_Timer();
  }
  // East is the battle, passed over while no battle screen is registered;
  // the story runs on to the epilogue.
  EXPECT_EQ(w.CurrentScreen(), 11) << Caption();
  EXPECT_EQ(w.cScena().CurrentSceneX(), 7);
  EXPECT_FALSE(w.cAdventureStage);
}

}  // namespace
}  // namespace gvtest
