// Whole battles of the sample scenario on the battle screen, from the
// formation window to the screen after the result.
#include "BattleFixture.h"

namespace gvtest {
namespace {

TEST_F(BattleTest, SmokeFormationToRunning) {
  BattleStory();
  gv::frmEngineMain& w = ToFormation();
  ASSERT_EQ(w.CurrentScreen(), 14) << Caption();
  ASSERT_EQ(Page(), 0);
  SaveScreen(w.picScreen(14), "battle_formation");
  StartBattle();
  const std::int16_t n = NextPlayerTurn();
  EXPECT_GE(n, 1);
  SaveScreen(w.picScreen(14), "battle_command");
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

}  // namespace
}  // namespace gvtest
