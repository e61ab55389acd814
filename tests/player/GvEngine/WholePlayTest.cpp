// The player as its program puts it together: the shell with the battle and
// town screens registered, playing the sample scenario from the title menu
// through the prologue, the opening movie, the village (saved into a slot
// and left for the title), a play continued from that slot, the battle won
// on the battle screen's own commands, the epilogue and the staff roll.
#include "player/battle/BattleFixture.h"
#include "player/town/TownFixture.h"

namespace gvtest {
namespace {

class WholePlayTest : public BattleTest {
 protected:
  // The screens registered as the program's start registers them.
  void Install(gv::frmEngineMain& w) {
    screen = &gv::InstallBattleScreen(w);
    gv::InstallTownScreen(w);
  }
  void TownCommands(std::initializer_list<int> commands) {
    for (int n : commands) ChooseInTown(*window, clock.clock(), n);
  }
  std::int16_t TownPage() const { return window->cAdventureStage ? window->cAdventureStage->CurrentPage : -1; }
  std::string Slot(int n) const { return ScenarioFolder() + "/data" + std::to_string(n) + "/"; }
};

TEST_F(WholePlayTest, TheSampleIsPlayedFromTheTitleThroughASavedTownAndAWonBattleToTheStaffRoll) {
  // A new play in slot 1 up to the prologue.
  gv::frmEngineMain& w = ToStartScreen(0, [this](gv::frmEngineMain& m) { Install(m); });
  ASSERT_EQ(w.CurrentScreen(), 9);
  ASSERT_NE(w.TownScreen(), nullptr);
  ASSERT_NE(w.BattleScreen(), nullptr);
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 11);
  w.tmrScreen11_Timer();
  SaveScreen(w.picScreen(11), "whole_prologue");
  ASSERT_TRUE(PlayPictureStage(w));

  // The opening movie, then the party scene and the village.
  ASSERT_EQ(w.CurrentScreen(), 10);
  ASSERT_NE(MoviePlayer(), nullptr);
  MoviePlayer()->ReportOpen();
  MoviePlayer()->ReportState(gv::MediaState::Stopped);
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  EXPECT_EQ(w.cScena().CurrentSceneX(), 3);
  ASSERT_EQ(TownPage(), 0);
  for (int i = 0; i < 4; ++i) TownTick(w, clock.clock());
  SaveScreen(w.picScreen(13), "whole_village");

  // Saved into slot 2; the data page's end leads back to the title.
  w.cP1().SetTeamWarFunds(777);
  TownCommands({3, 1, 2});
  ASSERT_EQ(TownPage(), 61) << Caption();
  ASSERT_TRUE(fs::exists(Slot(2) + "save.gsv"));
  TownCommands({5, 3, 2});
  ASSERT_EQ(w.CurrentScreen(), 1) << Caption();
  EXPECT_FALSE(gv::PlayStarted);

  // Continued from slot 2: the village again, as it was saved.
  w.TitleMenuCommand(0);
  w.pbtScreen2List_Click(0);
  w.ScenarioListCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 6);
  // The list's row 1, "1.", is the first slot a town saves into.
  EXPECT_EQ(w.pbtScreen6List(1)->Caption().rfind("1. Lv: ", 0), 0u) << w.pbtScreen6List(1)->Caption();
  SaveScreen(&w, "whole_play_data_saved");
  w.pbtScreen6List_Click(1);
  w.pbtScreen6Menu_Click(0);
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  EXPECT_EQ(gv::DataFolder, Slot(2));
  EXPECT_EQ(w.cP1().TeamWarFunds(), 777);
  EXPECT_EQ(w.cScena().CurrentSceneX(), 3);

  // East to the meadow: the battle screen's formation window.
  TownCommands({4, 1});
  ASSERT_EQ(w.CurrentScreen(), 14) << Caption();
  ASSERT_TRUE(w.cBattleField);
  ASSERT_EQ(Page(), 0);
  std::vector<std::int16_t> joined;
  for (std::int16_t m = 2; m <= 4; ++m)
    if (w.cP1().MemberNotJoin(m) == 0 && w.cP1().MemberRole(m) != gv::clsProjectGorvPlayer::RoleGuest)
      joined.push_back(m);
  for (std::size_t i = 0; i < joined.size(); ++i) {
    for (int k = 0; k < 16 && Field().File().SelectedUnitNumber != joined[i]; ++k) FormationCommand(9);
    FormationCommand(static_cast<std::int16_t>(i + 2));
  }
  SaveScreen(w.picScreen(14), "whole_formation");
  const std::int32_t funds = w.cP1().TeamWarFunds();
  StartBattle();
  SaveScreen(w.picScreen(14), "whole_battle");

  // Won: the bonus is paid, the jump and the epilogue follow.
  const std::int16_t after = FightToTheEnd();
  ASSERT_EQ(after, 11) << Caption();
  EXPECT_EQ(w.cP1().TeamWarFunds(), funds + 300);
  EXPECT_FALSE(w.cBattleField);
  EXPECT_EQ(w.cScena().CurrentSceneX(), 7);
  ASSERT_TRUE(PlayPictureStage(w));

  // The staff roll, then the title.
  ASSERT_EQ(w.CurrentScreen(), 15);
  clock.clock().Advance(120 * 600);
  w.tmrScreen15_Timer();
  SaveScreen(w.picScreen(15), "whole_staff_roll");
  clock.clock().Advance(120 * 1600);
  w.tmrScreen15_Timer();
  w.tmrScreen15_Timer();
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(gv::PlayStarted);
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

}  // namespace
}  // namespace gvtest
