// The settings of a battle scene and its pre-battle message pages.
#include <QCheckBox>
#include <QRadioButton>

#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the battle tests. It adds short reads of the story page's controls by object name.
// Each test opens the page itself, either through NewBattle or through Open and Select.
class BattleSettings : public StoryTest {
 protected:
  // A new battle scene in the window's bottom-left cell, (0, 2).
  void NewBattle() {
    Open();
    Select(0, 2);
    // Type index 1 is the one whose settings show in fraSetting_1, as the first test's checks of
    // the scene at (4, 0) show.
    Choose("cmbType", 1);
    // Unchange comes after the type change, so the tests' Changed() checks see only their own
    // edits and not the creation of the scene.
    Unchange();
  }
  // Reading through QAbstractButton serves both the check boxes and the optTime radio buttons.
  bool Checked(const std::string& name) { return C<QAbstractButton>(name)->isChecked(); }
  bool Enabled(const std::string& name) { return C(name)->isEnabled(); }
  // The page number is read from the label's text, so it is compared as a string, "1" to "4".
  std::string Page() { return C<QLabel>("lblMessagePage")->text().toStdString(); }
};

}  // namespace

TEST_F(BattleSettings, ABattleSceneShowsItsSettingsAndItsFirstMessagePage) {
  frmProjectStory& p = Open();
  Select(4, 0);
  EXPECT_TRUE(C("fraSetting_1")->isVisible());
  EXPECT_EQ(Text("txtBattleStage"), "meadow");
  EXPECT_EQ(Text("txtEnemyTeam"), "goblins");
  EXPECT_EQ(Text("txtBonusMoney"), "300");
  EXPECT_EQ(Text("txtBonusExp"), "50");
  // With the level not fixed, the level field still shows its stored value, but the field and its
  // button are disabled.
  EXPECT_FALSE(Checked("chkLevelFixed"));
  EXPECT_EQ(Text("txtEnemyLevel"), "1");
  EXPECT_FALSE(Enabled("txtEnemyLevel"));
  EXPECT_FALSE(Enabled("cmdEnemyLevel"));
  EXPECT_EQ(Text("txtLimitTime"), "30");
  EXPECT_TRUE(Checked("chkLeaderDead"));
  // optTime_1 holds the stored choice, yet both options are disabled while the leader condition is
  // checked, as the next test shows.
  EXPECT_TRUE(Checked("optTime_1"));
  EXPECT_FALSE(Enabled("optTime_0"));
  EXPECT_FALSE(Enabled("optTime_1"));
  EXPECT_EQ(Page(), "1");
  EXPECT_EQ(Text("txtUnitNumber"), "1");
  EXPECT_TRUE(Checked("chkIsEnemy"));
  EXPECT_FALSE(Checked("chkNoImage"));
  EXPECT_EQ(Text("txtMessage"), "크하하! 이 초원은 우리 고블린의 땅이다!");
  EXPECT_EQ(Text("txtVoice"), "horn");
  // Showing a scene only fills controls, so it must not mark the project changed.
  EXPECT_FALSE(Changed());
  SaveScreen(&p, "story_page_battle");
  SaveScreen(C("fraScene"), "story_scene_battle");
}

TEST_F(BattleSettings, TheTimeOptionsFollowTheLimitAndTheLeaderCondition) {
  NewBattle();
  // A new battle scene has no limit, so optTime_0 is selected and both options are disabled.
  EXPECT_EQ(Text("txtLimitTime"), "0");
  EXPECT_TRUE(Checked("optTime_0"));
  EXPECT_FALSE(Enabled("optTime_0"));
  EXPECT_FALSE(Enabled("optTime_1"));

  // AskNumberBy answers the prompt that the button opens, here with 5, and returns what that
  // prompt was given, so its title can be checked.
  NumberPrompt limit = AskNumberBy("cmdLimitTime", 5);
  EXPECT_EQ(limit.title, "제한 사이클 （1사이클=10페이즈 ）  ");
  EXPECT_EQ(Story().BattleStageLimitTime(0, 2), 5);
  EXPECT_TRUE(Changed());
  // A limit above zero with the leader condition off enables both time options.
  EXPECT_TRUE(Enabled("optTime_0"));
  EXPECT_TRUE(Enabled("optTime_1"));

  // click() toggles the box and runs its handler as a user click would, so the store is written at
  // once.
  C<QAbstractButton>("chkLeaderDead")->click();
  EXPECT_EQ(Story().BattleStageCompleteLeaderDead(0, 2), 1);
  EXPECT_FALSE(Enabled("optTime_0"));
  EXPECT_FALSE(Enabled("optTime_1"));
  C<QAbstractButton>("chkLeaderDead")->click();
  EXPECT_EQ(Story().BattleStageCompleteLeaderDead(0, 2), 0);
  EXPECT_TRUE(Enabled("optTime_1"));

  EXPECT_EQ(GuideOver("optTime_1"), "●정해진 제한시간 이내에, 적팀을 전멸시킬 것을 승리조건으로 설정합니다. ");
  EXPECT_EQ(GuideOver("optTime_0"), "●정해진 제한시간이 지날때까지, 주인공팀이 견뎌낼 것을 승리조건으로 설정합니다.");
  // The changed mark is cleared here, so Changed() proves that the option click alone marks the
  // project.
  Unchange();
  Click("optTime_1");
  EXPECT_EQ(Story().BattleStageTimeOver(0, 2), 1);
  EXPECT_TRUE(Changed());
  Click("optTime_0");
  EXPECT_EQ(Story().BattleStageTimeOver(0, 2), 0);
  // optTime_1 is left selected, so the next step can show that this choice outlives a zero limit.
  Click("optTime_1");

  // Back to no limit: only the enabled state changes.
  AskNumberBy("cmdLimitTime", 0);
  // TimeOver is read from the store rather than from the radio state, to show that the zero limit
  // did not reset it.
  EXPECT_EQ(Story().BattleStageTimeOver(0, 2), 1);
  EXPECT_TRUE(Checked("optTime_1"));
  EXPECT_FALSE(Enabled("optTime_1"));
  // Shown again, the stored option is selected.
  Select(1, 2);
  // Leaving the cell and coming back makes the frame refill from the store.
  Select(0, 2);
  EXPECT_TRUE(Checked("optTime_1"));
}

TEST_F(BattleSettings, TheEnemyLevelFieldIsEnabledOnlyWhileTheLevelIsFixed) {
  NewBattle();
  // A new scene starts with the level not fixed.
  EXPECT_FALSE(Enabled("txtEnemyLevel"));
  C<QAbstractButton>("chkLevelFixed")->click();
  EXPECT_EQ(Story().BattleStageEnemyLevelFixed(0, 2), 1);
  EXPECT_TRUE(Changed());
  EXPECT_TRUE(Enabled("txtEnemyLevel"));
  EXPECT_TRUE(Enabled("cmdEnemyLevel"));
  // The level is set while the field is enabled. After unfixing, it must still be shown and stored
  // as 40.
  AskNumberBy("cmdEnemyLevel", 40);
  C<QAbstractButton>("chkLevelFixed")->click();
  EXPECT_EQ(Story().BattleStageEnemyLevelFixed(0, 2), 0);
  EXPECT_FALSE(Enabled("txtEnemyLevel"));
  EXPECT_FALSE(Enabled("cmdEnemyLevel"));
  EXPECT_EQ(Text("txtEnemyLevel"), "40");
  EXPECT_EQ(Story().BattleStageEnemyTeamDesignateLevel(0, 2), 40);
  // Fixing the level again enables the button and keeps 40 rather than resetting it.
  C<QAbstractButton>("chkLevelFixed")->click();
  EXPECT_EQ(Text("txtEnemyLevel"), "40");
  EXPECT_TRUE(Enabled("cmdEnemyLevel"));
}

TEST_F(BattleSettings, NumberFieldsAskWithinTheirBoundsAndStoreTheAnswer) {
  // Each case names a prompt button, its field, the prompt it must show (title, start, bounds) and
  // a reader of the stored value at (0, 2).
  struct Case {
    const char* button;
    const char* field;
    const char* title;
    int min, max;
    const char* start;  // when the field holds no whole number
    int answer;
    std::function<std::int32_t(const clsProjectGorvSTORY&)> stored;
  };
  // Each answer is the top of its range except for the limit, where 12 lies inside 0 to 99.
  const Case cases[] = {
      {"cmdEnemyLevel", "txtEnemyLevel", "고정 적팀 레벨의 지정 레벨", 1, 99, "1", 99,
       [](const clsProjectGorvSTORY& s) { return s.BattleStageEnemyTeamDesignateLevel(0, 2); }},
      {"cmdBonusExp", "txtBonusExp", "승리했을 때에 얻는 경험치", 0, 999, "0", 999,
       [](const clsProjectGorvSTORY& s) { return s.BattleStageBonusExp(0, 2); }},
      {"cmdBonusMoney", "txtBonusMoney", "승리했을 때 얻을 수 있는 군자금", 0, 999999, "0", 999999,
       [](const clsProjectGorvSTORY& s) { return s.BattleStageBonusMoney(0, 2); }},
      {"cmdLimitTime", "txtLimitTime", "제한 사이클 （1사이클=10페이즈 ）  ", 0, 99, "0", 12,
       [](const clsProjectGorvSTORY& s) { return s.BattleStageLimitTime(0, 2); }},
  };
  NewBattle();
  // The level is fixed first, because otherwise its field and button are disabled, as the previous
  // test shows.
  C<QAbstractButton>("chkLevelFixed")->click();
  for (const Case& c : cases) {
    // Text that is not a number makes each prompt start from c.start. For the level this is "1",
    // its minimum.
    Field(c.field)->setText("abc");
    const NumberPrompt expected{c.title, c.start, c.min, c.max};
    // Cancelling (nullopt) still stores the start value. For the level, stoi("1") gives 1.
    EXPECT_EQ(AskNumberBy(c.button, std::nullopt), expected);
    EXPECT_EQ(c.stored(Story()), std::stoi(c.start)) << c.button;
    // The mark is cleared, so the Changed() check below reflects only the answered prompt.
    Unchange();
    EXPECT_EQ(AskNumberBy(c.button, c.answer), expected);
    EXPECT_EQ(c.stored(Story()), c.answer) << c.button;
    EXPECT_EQ(Text(c.field), std::to_string(c.answer));
    EXPECT_TRUE(Changed());
    // A double click on the field asks as its button does.
    WithModal([&] { DoubleClick(Field(c.field)); },
              [](QWidget* dialog) { Control<QPushButton>(dialog, "cmdCancel")->click(); });
    // Closing the double-click prompt with its cmdCancel button leaves c.answer stored.
    EXPECT_EQ(c.stored(Story()), c.answer);
  }
}

TEST_F(BattleSettings, ThePagerStepsThroughFourPagesWithoutMarkingTheProject) {
  Open();
  Select(4, 0);
  // Back from page 1 stays on page 1, so the pager does not go below the first page.
  Click("cmdBackMessage");
  EXPECT_EQ(Page(), "1");
  Click("cmdNextMessage");
  EXPECT_EQ(Page(), "2");
  EXPECT_FALSE(Checked("chkIsEnemy"));
  EXPECT_EQ(Text("txtMessage"), "마을을 괴롭히는 것도 여기까지다!");
  // Four more clicks from page 2 end on page 4, so Next stops at the last page.
  for (int i = 0; i < 4; ++i) Click("cmdNextMessage");
  EXPECT_EQ(Page(), "4");
  EXPECT_EQ(Text("txtMessage"), "");
  EXPECT_EQ(Text("txtUnitNumber"), "1");
  // Paging only changes what is shown, so the project stays unchanged.
  EXPECT_FALSE(Changed());

  // An edit lands on the page shown.
  Click("cmdBackMessage");
  Click("cmdBackMessage");
  Click("cmdNextMessage");
  // Back twice from page 4 reaches page 2, and one Next then gives page 3.
  EXPECT_EQ(Page(), "3");
  C<QAbstractButton>("chkNoImage")->click();
  // The message readers take (x, y, page) with pages counted from 1, so the edit reaches page 3
  // and leaves page 2 untouched.
  EXPECT_EQ(Story().BSMessageNoImage(4, 0, 3), 1);
  EXPECT_EQ(Story().BSMessageNoImage(4, 0, 2), 0);
  C<QAbstractButton>("chkIsEnemy")->click();
  EXPECT_EQ(Story().BSMessageIsEnemy(4, 0, 3), 1);
  EXPECT_TRUE(Changed());

  // Another battle scene opens on its first page.
  Select(0, 1);
  // (0, 1) becomes a battle scene here. It opens on page 1 although (4, 0) was left on page 3.
  Choose("cmbType", 1);
  EXPECT_EQ(Page(), "1");
  // Returning to (4, 0) also starts again at page 1, not at the page 3 left earlier.
  Select(4, 0);
  EXPECT_EQ(Page(), "1");
}

TEST_F(BattleSettings, AMessagePageTakesItsUnitTextAndVoice) {
  NewBattle();
  // Work happens on page 2, so page 1's values show which page an edit reaches.
  Click("cmdNextMessage");
  // An empty unit field gives the prompt a start of "0", although the prompt's minimum is 1.
  Field("txtUnitNumber")->clear();
  EXPECT_EQ(AskNumberBy("cmdUnitNumber", 16), (NumberPrompt{"대사를 말하는 유닛", "0", 1, 16}));
  EXPECT_EQ(Story().BSMessageUnitNumber(0, 2, 2), 16);
  EXPECT_EQ(Story().BSMessageUnitNumber(0, 2, 1), 1);

  // The answer is queued before the click. The 29-syllable answer is stored as its first 24
  // syllables.
  dialogs.AnswerText("가나다라마바사아자차카타파하가나다라마바사아자차카타파하거");
  Click("cmdMessage");
  ASSERT_FALSE(dialogs.shown().empty());
  EXPECT_EQ(dialogs.shown().back().title, "대사의 입력 ");
  EXPECT_EQ(Story().BSMessageText(0, 2, 2), "가나다라마바사아자차카타파하가나다라마바사아자차");
  // nullopt cancels the next text prompt. The stored text is kept, yet Changed() still turns true.
  dialogs.AnswerText(std::nullopt);
  Unchange();
  Click("cmdMessage");
  EXPECT_EQ(Story().BSMessageText(0, 2, 2), "가나다라마바사아자차카타파하가나다라마바사아자차");
  EXPECT_TRUE(Changed());
  // delMessage empties both the stored text of the shown page and the field.
  Click("delMessage");
  EXPECT_EQ(Story().BSMessageText(0, 2, 2), "");
  EXPECT_EQ(Text("txtMessage"), "");

  // The voice goes to the page shown.
  PickFile("cmdVoice", "bell.sde");
  DropListFile("txtVoice", "WIN.SDE");
  // The drop comes last, so it decides the value: the title without its extension, keeping its
  // capitals. Page 1 stays empty.
  EXPECT_EQ(Story().BSMessageVoice(0, 2, 2), "WIN");
  EXPECT_EQ(Story().BSMessageVoice(0, 2, 1), "");
  Click("cmdBackMessage");
  EXPECT_EQ(Text("txtVoice"), "");
  Click("cmdNextMessage");
  Click("delVoice");
  EXPECT_EQ(Story().BSMessageVoice(0, 2, 2), "");
}

TEST_F(BattleSettings, GuideTextsOfTheBattleFrame) {
  Open();
  Select(4, 0);
  EXPECT_EQ(GuideOver("cmdBattleStage"), "●참조할 전투 스테이지를 선택합니다. ");
  EXPECT_EQ(GuideOver("cmdVoice"), "●음성：메시지의 표시에 맞춰 흐르는 유닛의 음성을, 사운드에서 선택합니다.");
  EXPECT_EQ(GuideOver("chkLevelFixed"),
            "●전투스테이지에 등장하는 적팀의 유닛 레벨을 고정할것인지 아닌지를 설정합니다.\r\n\r\n＊적팀의 레벨을 "
            "고정하지 않은 경우, 적팀의 유닛은 주인공 파티의 레벨에 맞추어진 레벨로 등장합니다. ");
  std::string limit = GuideOver("cmdLimitTime");
  // Both the ASCII-digit and the full-width-digit forms are expected somewhere in the limit guide.
  EXPECT_NE(limit.find("\r\n\r\n페이즈란？ \u3000전투중"), std::string::npos);
  EXPECT_NE(limit.find("반응속도의 가산 1회분량"), std::string::npos);
  EXPECT_NE(limit.find("반응속도의 가산 １회분량"), std::string::npos);
  // The frame's own text shows over its bare area.
  std::string needs = GuideOver("fraBattleNeeds", QPoint(50, 138));
  // rfind(text, 0) == 0 tests that needs begins with the text.
  EXPECT_EQ(needs.rfind("승리조건의 설정\r\n\r\n●제한시간등의", 0), 0u);
  EXPECT_NE(needs.find("「페이즈 동안 견뎌내라 ！」\r\n\u3000\"제한시간\"=1이상\r\n\u3000\"견뎌내면 된다 \"=온\r\n"),
            std::string::npos);
  const std::string last = "\r\n\u3000\"중요 리더 타도\"=온";
  // This guards the substr below, where size() - last.size() would wrap for a shorter text.
  ASSERT_GE(needs.size(), last.size());
  EXPECT_EQ(needs.substr(needs.size() - last.size()), last);
}
