// The settings of a jump scene: the value consulted, its range, the key item
// required and the target scene.
#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the jump tests. NewJump makes (0, 2) a jump scene and clears the changed mark before
// each test's edits.
class JumpSettings : public StoryTest {
 protected:
  // A new jump scene at (0, 2).
  void NewJump() {
    Open();
    Select(0, 2);
    // Type 7 shows fraSetting_7, the jump frame.
    Choose("cmbType", 7);
    Unchange();
  }
};

}  // namespace

TEST_F(JumpSettings, AJumpSceneShowsItsConditionAndTarget) {
  frmProjectStory& p = Open();
  Select(5, 0);
  EXPECT_TRUE(C("fraSetting_7")->isVisible());
  EXPECT_EQ(C<QComboBox>("cmbValue")->currentText(), QString::fromUtf8("파티의 생존자수 "));
  EXPECT_EQ(Text("txtMin"), "1");
  EXPECT_EQ(Text("txtMax"), "16");
  EXPECT_EQ(Text("txtKeyItem"), "letter");
  EXPECT_EQ(Text("txtPosX"), "7");
  EXPECT_EQ(Text("txtPosY"), "0");
  SaveScreen(&p, "story_page_jump");
  SaveScreen(C("fraScene"), "story_scene_jump");

  QStringList values;
  // The item order is the stored value type, 0 to 8. For example, the last item is stored as 8.
  for (int i = 0; i < C<QComboBox>("cmbValue")->count(); ++i) values << C<QComboBox>("cmbValue")->itemText(i);
  EXPECT_EQ(values,
            QStringList({"(참조없음)", "파티의 평균 레벨", "파티의 종합 레벨", "파티의 최대 레벨", "파티의 최소 레벨",
                         "파티의 군자금 ", "파티의 생존자수 ", "리더의 레벨", "램덤（0∼99）"}));

  Select(0, 2);
  Choose("cmbType", 7);
  // A new jump scene starts with value type 0, zero bounds and target, and no key item.
  EXPECT_EQ(C<QComboBox>("cmbValue")->currentText(), "(참조없음)");
  for (const char* field : {"txtMin", "txtMax", "txtPosX", "txtPosY"}) EXPECT_EQ(Text(field), "0") << field;
  EXPECT_EQ(Text("txtKeyItem"), "");
}

TEST_F(JumpSettings, TheValueTypeIsStoredAndEnablesOrDisablesNothing) {
  Open();
  Select(5, 0);
  // Choosing item 8 stores 8, which is still selected after leaving the scene and returning.
  Choose("cmbValue", 8);
  EXPECT_EQ(Story().GotoValueType(5, 0), 8);
  EXPECT_TRUE(Changed());
  Select(4, 0);
  Select(5, 0);
  EXPECT_EQ(C<QComboBox>("cmbValue")->currentText(), QString::fromUtf8("램덤（0∼99）"));
  // Value type 0 keeps the stored min, max and key item, and their controls stay enabled.
  Choose("cmbValue", 0);
  EXPECT_EQ(Story().GotoValueType(5, 0), 0);
  EXPECT_EQ(Story().GotoMin(5, 0), 1);
  EXPECT_EQ(Story().GotoMax(5, 0), 16);
  EXPECT_EQ(Story().GotoKeyItem(5, 0), "letter");
  for (const char* control : {"txtMin", "cmdMin", "txtMax", "cmdMax", "txtKeyItem", "cmdKeyItem", "delKeyItem"})
    EXPECT_TRUE(C(control)->isEnabled()) << control;
}

TEST_F(JumpSettings, RangeAndTargetAreAskedWithinTheirBounds) {
  struct Case {
    const char* button;
    const char* title;
    int max;
    int answer;
    std::function<int(const clsProjectGorvSTORY&)> stored;
  };
  // A minimum above the maximum is stored as it is; the target may be the scene itself.
  const Case cases[] = {
      {"cmdMin", "유효한 최소수치", 9999, 50, [](const clsProjectGorvSTORY& s) { return s.GotoMin(0, 2); }},
      {"cmdMax", "유효한 최대수치", 9999, 10, [](const clsProjectGorvSTORY& s) { return s.GotoMax(0, 2); }},
      {"cmdPosX", "이동장소의 좌표X", 31, 0, [](const clsProjectGorvSTORY& s) { return s.GotoPositionX(0, 2); }},
      {"cmdPosY", "이동장소의 좌표Y", 8, 2, [](const clsProjectGorvSTORY& s) { return s.GotoPositionY(0, 2); }},
  };
  NewJump();
  for (const Case& c : cases) {
    // All four prompts start at "0" with a minimum of 0. The min of 50 above the max of 10 draws
    // no message.
    EXPECT_EQ(AskNumberBy(c.button, c.answer), (NumberPrompt{c.title, "0", 0, c.max}));
    EXPECT_EQ(c.stored(Story()), c.answer) << c.button;
  }
  // No message box was shown for any answer, including the inverted range.
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(Changed());
  // A cancelled prompt stores what it gives back: the start value.
  Unchange();
  // The prompt starts from the field's 50. Cancelling stores 50 again and still marks the project
  // changed.
  EXPECT_EQ(AskNumberBy("cmdMin", std::nullopt).start, "50");
  EXPECT_EQ(Story().GotoMin(0, 2), 50);
  EXPECT_TRUE(Changed());
}

TEST_F(JumpSettings, GuideTextsOfTheJumpFrame) {
  Open();
  Select(5, 0);
  // The guide text is compared as written, separately from the texts of the combo items.
  std::string value = GuideOver("lblValue");
  EXPECT_EQ(
      value.rfind("●장면이동을 실행하는데 필요한 조건을 설정합니다. \r\n\r\n0.（참조없음）\r\n1.파티의 평균 레벨", 0),
      0u);
  EXPECT_NE(value.find("\r\n6.파티의 샐존자수\r\n7.리더의 레벨\r\n8.랜덤（0∼99）"), std::string::npos);
  EXPECT_EQ(GuideOver("cmdMax"),
            "●장면 이동을 실행하는데 필요한 수치의 범위를 정합니다. 여기서는 그 최대치를 입력해주세요.");
  EXPECT_EQ(
      GuideOver("cmdKeyItem"),
      "●장면 이동을 실행하기 위해 필요한 키 아이템을 설정합니다.\r\n●주인공 파티가 키 아이템을 입수하지 못했으면, "
      "장면 이동은 실행할 수 없습니다.  ");
  EXPECT_EQ(GuideOver("cmdPosX"),
            "●이동장소가 되는 장면의X좌표를 설정합니다.\r\n●수치에는, 스토리 표시영역상의 X좌표를 설정합시다. ");
}
