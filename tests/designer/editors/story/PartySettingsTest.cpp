// The settings of a party-setting scene: each member's role change, joining
// or leaving and level rise, and the key item the party acquires.
#include <QCheckBox>
#include <QRadioButton>

#include "StoryFixture.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the party frame; its helpers read the frame's controls and the story's member flags
// for the scene at (0, 2), which is where NewParty creates the party scene.
class PartySettings : public StoryTest {
 protected:
  // A new party-setting scene at (0, 2).
  void NewParty() {
    Open();
    Select(0, 2);
    // Entry 8 of the scene type list is the party setting, and choosing it shows frame
    // fraSetting_8.
    Choose("cmbType", 8);
    // Clears the changed flag set while the scene was made, so each later Changed() check sees
    // only the test's own edits.
    Unchange();
  }
  // The index of the checked role option, 0 to 3; -1 when none of the four is checked.
  int Role() {
    for (int i = 0; i < 4; ++i)
      if (C<QRadioButton>("optRole_" + std::to_string(i))->isChecked()) return i;
    return -1;
  }
  QCheckBox* Box(const std::string& name) { return C<QCheckBox>(name); }
  // The three role flags of story member `member`, in the order normal, must-join, guest; members
  // are numbered from 1, so combo index 2 is member 3.
  std::array<int, 3> Flags(int member) {
    auto m = static_cast<std::int16_t>(member);
    return {Story().MemberBeNormal(0, 2, m), Story().MemberBeMustJoin(0, 2, m), Story().MemberBeGuest(0, 2, m)};
  }
};

}  // namespace

TEST_F(PartySettings, APartySceneShowsItsFirstMemberAndItsKeyItem) {
  frmProjectStory& p = Open();
  Select(2, 0);
  EXPECT_TRUE(C("fraSetting_8")->isVisible());
  auto* members = C<QComboBox>("cmbMember");
  ASSERT_EQ(members->count(), 16);
  EXPECT_EQ(members->itemText(0), QString::fromUtf8("멤버No.1"));
  EXPECT_EQ(members->itemText(15), QString::fromUtf8("멤버No.16"));
  EXPECT_EQ(members->currentIndex(), 0);
  EXPECT_EQ(Text("txtLevelUp"), "1");
  // Role 0 is the option that sets none of the three role flags, as
  // TheRoleOptionsKeepAtMostOneRoleFlag shows.
  EXPECT_EQ(Role(), 0);
  EXPECT_EQ(Text("txtTakeKeyItem"), "letter");
  SaveScreen(&p, "story_page_party");
  SaveScreen(C("fraScene"), "story_scene_party");

  // The sage joins as a guest; the leave box is then disabled.
  Choose("cmbMember", 3);
  // Combo index 3 is member 4 in the story.
  EXPECT_EQ(Role(), 3);
  EXPECT_TRUE(Box("chkBeJoin")->isChecked());
  EXPECT_FALSE(Box("chkBeNotJoin")->isEnabled());
  EXPECT_EQ(Text("txtLevelUp"), "0");
  // Choosing whom to show is no edit.
  EXPECT_FALSE(Changed());

  // Selected again, the scene opens on member 1.
  Select(3, 0);
  // Selecting another cell and coming back resets the member list to its first entry.
  Select(2, 0);
  EXPECT_EQ(members->currentIndex(), 0);
  EXPECT_EQ(Text("txtLevelUp"), "1");
}

TEST_F(PartySettings, ANewSceneChangesNoMember) {
  NewParty();
  // Each of the sixteen members starts with no role, no join or leave flag and a level rise of 0.
  for (int m = 0; m < 16; ++m) {
    Choose("cmbMember", m);
    EXPECT_EQ(Role(), 0) << m;
    EXPECT_FALSE(Box("chkBeJoin")->isChecked());
    EXPECT_FALSE(Box("chkBeNotJoin")->isChecked());
    EXPECT_TRUE(Box("chkBeJoin")->isEnabled());
    EXPECT_TRUE(Box("chkBeNotJoin")->isEnabled());
    EXPECT_EQ(Text("txtLevelUp"), "0");
  }
  EXPECT_EQ(Text("txtTakeKeyItem"), "");
}

TEST_F(PartySettings, TheRoleOptionsKeepAtMostOneRoleFlag) {
  NewParty();
  Choose("cmbMember", 2);
  // Option 1 sets the normal flag, option 3 the guest flag and option 2 the must-join flag; each
  // click clears the other two.
  Click("optRole_1");
  EXPECT_EQ(Flags(3), (std::array<int, 3>{1, 0, 0}));
  EXPECT_TRUE(Changed());
  Click("optRole_3");
  EXPECT_EQ(Flags(3), (std::array<int, 3>{0, 0, 1}));
  Click("optRole_2");
  EXPECT_EQ(Flags(3), (std::array<int, 3>{0, 1, 0}));
  Click("optRole_0");
  EXPECT_EQ(Flags(3), (std::array<int, 3>{0, 0, 0}));
  // Member 1 was never chosen, so none of its flags changed.
  EXPECT_EQ(Flags(1), (std::array<int, 3>{0, 0, 0}));
  // Several flags set (as a damaged file holds them): the last one shows.
  Story().SetMemberBeNormal(0, 2, 6, 1);
  Story().SetMemberBeGuest(0, 2, 6, 1);
  Choose("cmbMember", 5);
  EXPECT_EQ(Role(), 3);
}

TEST_F(PartySettings, EachMemberKeepsItsOwnSettings) {
  NewParty();
  Choose("cmbMember", 1);
  Click("optRole_2");
  Box("chkBeNotJoin")->click();
  AskNumberBy("cmdLevelUp", 4);
  Choose("cmbMember", 4);
  Click("optRole_1");
  Box("chkBeJoin")->click();
  AskNumberBy("cmdLevelUp", 9);
  // Combo index 4 is member 5, so the level of 9 is stored under member 5.
  EXPECT_EQ(Story().MemberLevelUp(0, 2, 5), 9);
  EXPECT_EQ(Story().MemberBeJoin(0, 2, 5), 1);

  Choose("cmbMember", 1);
  EXPECT_EQ(Role(), 2);
  EXPECT_TRUE(Box("chkBeNotJoin")->isChecked());
  EXPECT_FALSE(Box("chkBeJoin")->isChecked());
  EXPECT_EQ(Text("txtLevelUp"), "4");
  EXPECT_EQ(Story().MemberBeNotJoin(0, 2, 2), 1);
  EXPECT_EQ(Story().MemberBeJoin(0, 2, 2), 0);
  EXPECT_EQ(Story().MemberLevelUp(0, 2, 2), 4);
}

TEST_F(PartySettings, JoiningAndLeavingExcludeEachOther) {
  NewParty();
  // With no member chosen the combo shows index 0, so the box acts on member 1.
  Box("chkBeJoin")->click();
  EXPECT_EQ(Story().MemberBeJoin(0, 2, 1), 1);
  EXPECT_TRUE(Changed());
  EXPECT_FALSE(Box("chkBeNotJoin")->isEnabled());
  Box("chkBeJoin")->click();
  EXPECT_EQ(Story().MemberBeJoin(0, 2, 1), 0);
  EXPECT_TRUE(Box("chkBeNotJoin")->isEnabled());
  Box("chkBeNotJoin")->click();
  EXPECT_FALSE(Box("chkBeJoin")->isEnabled());
  EXPECT_EQ(Story().MemberBeNotJoin(0, 2, 1), 1);

  // Both set, as a damaged file may hold them: either can still be cleared.
  Story().SetMemberBeJoin(0, 2, 7, 1);
  Story().SetMemberBeNotJoin(0, 2, 7, 1);
  Choose("cmbMember", 6);
  EXPECT_TRUE(Box("chkBeJoin")->isEnabled());
  EXPECT_TRUE(Box("chkBeNotJoin")->isEnabled());
  Box("chkBeNotJoin")->click();
  EXPECT_EQ(Story().MemberBeNotJoin(0, 2, 7), 0);
  EXPECT_FALSE(Box("chkBeNotJoin")->isEnabled());
}

TEST_F(PartySettings, TheLevelRiseIsAskedFromZeroToNinetyNine) {
  NewParty();
  // The prompt starts from the stored rise and allows 0 to 99.
  EXPECT_EQ(AskNumberBy("cmdLevelUp", 0), (NumberPrompt{"상승하는 레벨 ", "0", 0, 99}));
  EXPECT_EQ(Story().MemberLevelUp(0, 2, 1), 0);
  EXPECT_TRUE(Changed());
  // A double click on the field opens the same prompt as the button.
  WithModal([&] { DoubleClick("txtLevelUp"); },
            [](QWidget* dialog) {
              Control<QLineEdit>(dialog, "txtNumber")->setText("99");
              Control<QPushButton>(dialog, "cmdOK")->click();
            });
  EXPECT_EQ(Story().MemberLevelUp(0, 2, 1), 99);
  EXPECT_EQ(Text("txtLevelUp"), "99");
}

TEST_F(PartySettings, GuideTextsOfThePartyFrame) {
  Open();
  Select(2, 0);
  EXPECT_EQ(GuideOver("optRole_3"),
            "●역할을 \"게스트 참가\"로 변경하고, 전투중에는 자동적으로 판단을 실행하는 유닛으로 만듭니다.");
  EXPECT_EQ(GuideOver("optRole_1"),
            "●역할을\"통상 참가\"로 변경하고, 플레이어가 참가 불참의 결정이나 전투중의 조작이 가능하도록 합니다.");
  EXPECT_EQ(GuideOver("chkBeJoin"), "●파티에 참가하지 않은 유닛을 파티에 참가시킬 경우, 체크를  온으로 합니다.");
  EXPECT_EQ(
      GuideOver("cmdTakeKeyItem"),
      "●주인공 파티가 취득하게할 키 아이템을 선택합니다.\r\n＊키 아이템은，\"점프\"에 의한 장면이동을 실행할 때의 "
      "조건으로 활용가능합니다.");
  // Only the start and end of this long guide are checked: rfind(prefix, 0) returns 0 only when
  // the text begins with the prefix.
  std::string member = GuideOver("lblMember");
  EXPECT_EQ(member.rfind("●변경하고싶은 파티 멤버의 유닛 번호를 선택합니다.\r\n\r\n＊처음에는", 0), 0u);
  // The last 12 bytes are four Hangul syllables of 3 bytes each in UTF-8.
  EXPECT_EQ(member.substr(member.size() - 12), "주의하세");
}
