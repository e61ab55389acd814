// The settings of a town scene: its stage and its four branches.
#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the town frame; each branch 1 to 4 has its own controls, named with the suffix "_"
// and the branch number.
class TownSettings : public StoryTest {
 protected:
  // Builds a control name such as "txtLinkDirectionX_2" from a base name and a branch number.
  std::string Row(const char* name, int branch) { return std::string(name) + "_" + std::to_string(branch); }
  // The six link controls of a branch are enabled together.
  bool LinksEnabled(int branch) {
    // Counts the enabled link controls; a mixed count fails the test, and the helper returns true
    // only when all six are enabled.
    int enabled = 0;
    for (const char* n : {"lblLinkDirectionX", "txtLinkDirectionX", "cmdLinkDirectionX", "lblLinkDirectionY",
                          "txtLinkDirectionY", "cmdLinkDirectionY"})
      enabled += C(Row(n, branch))->isEnabled() ? 1 : 0;
    EXPECT_TRUE(enabled == 0 || enabled == 6) << branch;
    return enabled == 6;
  }
  // The branch's target as the X and Y text shown in its two fields.
  std::pair<std::string, std::string> Target(int branch) {
    return {Text(Row("txtLinkDirectionX", branch)), Text(Row("txtLinkDirectionY", branch))};
  }
};

}  // namespace

TEST_F(TownSettings, ATownShowsItsStageAndBranchesWithUnnamedBranchesDisabled) {
  frmProjectStory& p = Open();
  // The first town shown since the page was loaded.
  Select(3, 0);
  EXPECT_TRUE(C("fraSetting_2")->isVisible());
  EXPECT_EQ(Text("txtAdventureStage"), "village");
  EXPECT_EQ(Text("txtBranch_1"), "동쪽 초원");
  EXPECT_EQ(Target(1), std::make_pair(std::string("4"), std::string("0")));
  EXPECT_EQ(Text("txtBranch_2"), "북쪽 숲길");
  EXPECT_EQ(Target(2), std::make_pair(std::string("4"), std::string("1")));
  EXPECT_EQ(Text("txtBranch_3"), "");
  EXPECT_TRUE(LinksEnabled(1));
  EXPECT_TRUE(LinksEnabled(2));
  EXPECT_FALSE(LinksEnabled(3));
  EXPECT_FALSE(LinksEnabled(4));
  // The name button and the "x" button of an unnamed branch stay enabled, so a name can still be
  // given or cleared.
  EXPECT_TRUE(C("cmdBranch_3")->isEnabled());
  EXPECT_TRUE(C("delBranch_3")->isEnabled());
  EXPECT_EQ(C<QLabel>("lblBranch_2")->text(), QString::fromUtf8("선택지２ :"));
  EXPECT_FALSE(Changed());
  SaveScreen(&p, "story_page_town");
  SaveScreen(C("fraScene"), "story_scene_town");
}

TEST_F(TownSettings, ANewTownLeadsToTheScenesOnItsRightAroundTheGrid) {
  struct Case {
    int x, y;
    std::pair<int, int> targets[4];
  };
  // Default targets of a new town at (x, y): branch 1 (x+1, y), branch 2 (x+1, y-1), branch 3
  // (x+1, y+1), branch 4 (x+2, y), wrapping on the 32-by-9 grid; for (31, 8), x+1 is 0, y+1 is 0
  // and x+2 is 1.
  const Case cases[] = {
      {0, 0, {{1, 0}, {1, 8}, {1, 1}, {2, 0}}},
      {31, 8, {{0, 8}, {0, 7}, {0, 0}, {1, 8}}},
      {30, 4, {{31, 4}, {31, 3}, {31, 5}, {0, 4}}},
  };
  Open();
  // Resets scene (0, 0), so the first case makes a town from a reset scene instead of the
  // prologue.
  Story().SceneInit(0, 0);
  for (const Case& c : cases) {
    // Select scrolls the window first when the cell lies outside it, as it does for (31, 8) and
    // (30, 4).
    Select(c.x, c.y);
    Choose("cmbType", 2);
    for (int b = 1; b <= 4; ++b) {
      const auto& t = c.targets[b - 1];
      EXPECT_EQ(Target(b), std::make_pair(std::to_string(t.first), std::to_string(t.second))) << c.x << "," << c.y;
      // A new town has no branch names, so none of its targets is enabled.
      EXPECT_FALSE(LinksEnabled(b));
    }
  }
}

TEST_F(TownSettings, BranchNamesAreCutToTwelveBytesAndEnableTheirTargets) {
  Open();
  Select(3, 0);
  // Seven Hangul syllables keep six, which is 12 bytes at two bytes a syllable; thirteen ASCII
  // letters keep twelve.
  dialogs.AnswerText("가나다라마바사");
  Click("cmdBranch_3");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "선택지 문자열의 입력");
  EXPECT_EQ(Story().AdventureStageBranch3(3, 0), "가나다라마바");
  EXPECT_EQ(Text("txtBranch_3"), "가나다라마바");
  EXPECT_TRUE(LinksEnabled(3));
  EXPECT_TRUE(Changed());
  dialogs.AnswerText("ABCDEFGHIJKLM");
  // A double click on the name field asks the same prompt as the button.
  DoubleClick("txtBranch_4");
  EXPECT_EQ(Story().AdventureStageBranch4(3, 0), "ABCDEFGHIJKL");
  // A cancelled prompt keeps the name and still marks the project changed.
  Unchange();
  // No answer means the prompt is cancelled.
  dialogs.AnswerText(std::nullopt);
  Click("cmdBranch_4");
  EXPECT_EQ(Story().AdventureStageBranch4(3, 0), "ABCDEFGHIJKL");
  EXPECT_TRUE(Changed());

  // "x" empties the name and disables its targets, which stay stored.
  Unchange();
  Click("delBranch_1");
  EXPECT_EQ(Story().AdventureStageBranch1(3, 0), "");
  EXPECT_EQ(Text("txtBranch_1"), "");
  EXPECT_FALSE(LinksEnabled(1));
  // The cleared branch still stores its target X of 4.
  EXPECT_EQ(Story().AdventureStageLinkDirectionX(3, 0, 1), 4);
  EXPECT_TRUE(Changed());
  dialogs.AnswerText("다시");
  Click("cmdBranch_1");
  EXPECT_TRUE(LinksEnabled(1));
  // With a name again, the branch shows its kept target (4, 0).
  EXPECT_EQ(Target(1), std::make_pair(std::string("4"), std::string("0")));
  EXPECT_EQ(Story().AdventureStageBranch1(3, 0), "다시");
  EXPECT_EQ(Story().AdventureStageBranch2(3, 0), "북쪽 숲길");
}

TEST_F(TownSettings, TargetsAreAskedWithinTheGrid) {
  Open();
  Select(3, 0);
  // The X prompt starts from the stored 4 and allows 0 to 31; the Y prompt starts from 1 and
  // allows 0 to 8, the grid's bounds.
  EXPECT_EQ(AskNumberBy("cmdLinkDirectionX_2", 31), (NumberPrompt{"이동장소의 X좌표", "4", 0, 31}));
  EXPECT_EQ(AskNumberBy("cmdLinkDirectionY_2", 8), (NumberPrompt{"이동장소의 Y좌표", "1", 0, 8}));
  EXPECT_EQ(Story().AdventureStageLinkDirectionX(3, 0, 2), 31);
  EXPECT_EQ(Story().AdventureStageLinkDirectionY(3, 0, 2), 8);
  // Branch 1's target is untouched by edits to branch 2.
  EXPECT_EQ(Story().AdventureStageLinkDirectionY(3, 0, 1), 0);
  EXPECT_EQ(Target(2), std::make_pair(std::string("31"), std::string("8")));
  EXPECT_TRUE(Changed());
}

TEST_F(TownSettings, GuideTextsOfTheTownFrame) {
  Open();
  Select(3, 0);
  EXPECT_EQ(GuideOver("cmdAdventureStage"), "●참조할 거리 스테이지를 선택합니다. ");
  EXPECT_EQ(
      GuideOver("cmdBranch_3"),
      "●시나리오 실행시에 ［출발］명령을 선택하면 표시되는 선택지의 명칭을 설정합니다.\r\n\r\n＊선택지를 설정하지 "
      "않으면, 플레이어는 스토리를 앞으로 진행시킬 수 없으므로,  적어도 한 개의 선택지를 설정합시다.");
  EXPECT_EQ(GuideOver("cmdLinkDirectionY_2"),
            "●시나리오 실행시에 ［출발］명령을 선택하면 나타나는 선택지의 이동장소 Y좌표를 설정합니다.");
}
