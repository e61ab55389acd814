// The battle stage wizard as a window: opening the sample stage, a new
// stage, the caption and the save rule, saving with the companions,
// renaming and closing.
#include "designer/wizards/stages/BattleFixture.h"

using namespace gv;
using namespace gvtest;

namespace {

class BattleWizard : public BattleStageTest {};

}  // namespace

TEST_F(BattleWizard, TheSampleStageOpensWithItsPicturesAndUnchanged) {
  auto* w = OpenMeadow();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("meadow.stb - 전투 스테이지"));
  EXPECT_EQ(Str(w, "txtSourcePath_1"), "(설정마침)");
  EXPECT_EQ(Str(w, "txtSourcePath_3"), "(설정마침)");
  EXPECT_TRUE(Enabled(w, "cmdPlay"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "picScreen"));
  SaveScreen(w, "battle_stage_wizard_loaded");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BattleWizard, PreparingTheFieldWidensTheWindowAndSwitchesTheEditorOn) {
  auto* w = OpenMeadow();
  EXPECT_EQ(w->width(), 352);
  for (const char* c : {"picScreen", "fraControl", "pfrFieldInfo", "cmdMap", "optProperty_2", "cmdDraw_1", "cmdDraw_2",
                        "chkDrawSide", "optUnit_1", "optUnit_101"})
    EXPECT_FALSE(Enabled(w, c)) << c;
  w->cmdPlay_Click();
  EXPECT_EQ(w->width(), 352 + 480 + 6);
  EXPECT_EQ(w->height(), 34 + 400 + 13 + 14);
  for (const char* c : {"picScreen", "fraControl", "pfrFieldInfo", "cmdMap", "optProperty_2", "cmdDraw_1", "cmdDraw_2",
                        "chkDrawSide", "optUnit_1", "optUnit_101"})
    EXPECT_TRUE(Enabled(w, c)) << c;
  EXPECT_FALSE(Enabled(w, "cmdDraw_0")) << "nothing to undo yet";
  EXPECT_TRUE(w->tmrRefresh->Enabled());
  EXPECT_FALSE(w->IsChanged()) << "preparing the view is no edit";
  EXPECT_EQ(w->lblCenter->text(), "0,0");
  Tab(w, 1);
  SaveScreen(w, "battle_stage_wizard_field");
  Tab(w, 3);
  SaveScreen(w, "battle_stage_wizard_units");
  EXPECT_TRUE(Boxes().empty());
}
