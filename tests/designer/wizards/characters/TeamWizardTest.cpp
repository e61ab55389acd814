// The enemy team wizard: the save rule, the member tab, the picture's
// checks, the sample team edited and read back, and what is never shown.
#include <QImage>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/characters/frmWizTeam.h"
#include "resources/clsResTeam.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the enemy team wizard tests, adding two helpers to WizardTest: one that makes a team
// picture file and one that switches the member tab to a member.
class TeamWizard : public WizardTest {
 protected:
  // Writes a 360 by 104 bitmap under the given name with WriteOutside and returns its path. Those
  // are the only dimensions the team wizard accepts, so the picture passes the size check.
  std::string Picture(const std::string& name) { return WriteOutside(name, Bitmap(360, 104)); }
  // Sub-page buttons count from 0, members from 1: Member(w, 2) shows member 3, so its edits land
  // in MemberXxx(3).
  static void Member(QObject* w, int index) { Click(w, QString("optSubPage_%1").arg(index)); }
};

}  // namespace

TEST_F(TeamWizard, ANewTeamNeedsATitleAPictureAndAUnitForMemberOne) {
  auto* w = Make<frmWizTeam>();
  // A window opened with no file shows the untitled caption, the update tool tip and the default
  // description.
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 적 팀"));
  EXPECT_EQ(Control<QPushButton>(w, "cmdSave")->toolTip(), QString::fromUtf8("갱신"));
  EXPECT_EQ(Text(w, "txtAbout"), QString::fromUtf8("（유저가 작성한 적 팀입니다）"));
  EXPECT_EQ(w->Team().TeamName(), "Untitled");
  EXPECT_FALSE(Control<QWidget>(w, "txtName")->isVisibleTo(w));
  // The title is queued before CreateNewFile, which asks for it. The answer becomes the file name
  // raiders.atm that is read back below.
  dialogs.AnswerText("raiders");
  w->CreateNewFile();
  // A title alone does not enable saving; a picture and a unit for member one are also needed.
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  Click(w, "optProperty_1");
  // The first member is shown by default. A unit alone, with no picture, still leaves the team
  // unsavable.
  DropListFile(w, "txtUnit", "goblin1.unt");
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(w->IsChanged()) << "an edit of an unsavable team does not count";
  dialogs.Clear();
  // The edit was not counted as a change, so closing asks nothing and only hides the window.
  w->close();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(w->isHidden());

  auto* v = Make<frmWizTeam>();
  dialogs.AnswerText("raiders");
  v->CreateNewFile();
  // The second window gets a picture first. Saving stays off until member one also has a unit.
  DropFiles(v, "imgSource", {Picture("window.bmp")});
  EXPECT_FALSE(Enabled(v, "cmdSave"));
  Click(v, "optProperty_1");
  Pick(v, "cmdUnit", "goblin1.unt");
  EXPECT_TRUE(Enabled(v, "cmdSave"));
  EXPECT_TRUE(v->IsChanged());
  // Saving writes the team under its title. The team name stays "Untitled", because the file title
  // is not the team name.
  ASSERT_TRUE(v->cmdSave_Click());
  clsResTeam t = Read<clsResTeam>("raiders.atm");
  EXPECT_EQ(t.MemberUnit(1), "goblin1");
  EXPECT_EQ(t.TeamName(), "Untitled");
  // The picture is copied into a companion file named after the team file plus ".r1", byte for
  // byte.
  EXPECT_EQ(TempDir::Read(File("raiders.atm.r1")), Bitmap(360, 104));
}

TEST_F(TeamWizard, TheMemberTabShowsSixMembersAndGuardsTheFirst) {
  auto* w = Make<frmWizTeam>();
  Click(w, "optProperty_1");
  // Eight sub-page buttons exist and all are 46 wide. Only the first six, one per member, can be
  // reached.
  for (int i = 0; i < 8; ++i) {
    auto* b = Control<QPushButton>(w, QString("optSubPage_%1").arg(i));
    EXPECT_EQ(b->isVisibleTo(w), i < 6) << i;
    EXPECT_EQ(b->width(), 46) << i;
  }
  for (int i = 0; i < 6; ++i) {
    Member(w, i);
    EXPECT_EQ(Text(w, "txtJoinPercent"), "100") << i;
    EXPECT_EQ(Text(w, "txtDangerHPPercent"), "50") << i;
    // The first member's join percent, its title label and its unit delete button are disabled.
    // Every other member can edit them.
    bool editable = i > 0;
    for (const char* c : {"txtJoinPercent", "cmdJoinPercent", "lblJoinPercentTitle", "delUnit"})
      EXPECT_EQ(Enabled(w, c), editable) << c << i;
  }
  Member(w, 2);
  // With no answer given, the dialog's start value shows what the field held: the default of 50.
  EXPECT_EQ(AnswerNumber(w, "cmdDangerHPPercent", std::nullopt).start, "50");
  EXPECT_EQ(w->Team().MemberDangerHPPercent(3), 50);
  Control<QLineEdit>(w, "txtDangerHPPercent")->setText("");
  // Once the field is emptied, the dialog starts at the fallback of 33 instead, and member 3 ends
  // at that value.
  NumberAsked asked = AnswerNumber(w, "cmdDangerHPPercent", std::nullopt);
  EXPECT_EQ(asked.start, "33");
  EXPECT_EQ(asked.title, "위기라고 판단하는 HP의 확률");
  EXPECT_EQ(w->Team().MemberDangerHPPercent(3), 33);
  AnswerNumber(w, "cmdJoinPercent", 70);
  EXPECT_EQ(w->Team().MemberJoinPercent(3), 70);
  // The edit reaches member 3 only; member 1 keeps its 100.
  EXPECT_EQ(w->Team().MemberJoinPercent(1), 100);
  // A strategy file dropped on the unit field is refused with a beep, and the member keeps an
  // empty unit.
  DropListFile(w, "txtUnit", "aggressive.stg");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(w->Team().MemberUnit(3), "");
  // The same file on a strategy field is accepted and stored without its extension.
  DropListFile(w, "txtSelfDangerStrategy", "aggressive.stg");
  EXPECT_EQ(w->Team().MemberStrategySelfDanger(3), "aggressive");
  // Pick returns the title of the file dialog it answered.
  EXPECT_EQ(Pick(w, "cmdFriendDangerStrategy", "guard.stg"), "전략 (*.stg)의 선택");
  EXPECT_EQ(w->Team().MemberStrategyFriendDanger(3), "guard");
  Click(w, "chkRandomName");
  // The random-name box toggles only the member shown, so member 2 stays 0.
  EXPECT_EQ(w->Team().MemberRandomName(3), 1);
  EXPECT_EQ(w->Team().MemberRandomName(2), 0);
}

TEST_F(TeamWizard, TheSampleTeamIsShownEditedSavedAndReadBack) {
  auto* w = Open<frmWizTeam>("goblins.atm");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("goblins.atm - 적 팀"));
  // An opened team shows a fixed text in the source path field, not the picture's path.
  EXPECT_EQ(Str(w, "txtSourcePath"), "(설명마침)");
  EXPECT_EQ(Text(w, "txtAbout"), QString::fromUtf8("초원을 어지럽히는 고블린과 해골 병사들."));
  EXPECT_FALSE(Control<ImageBox>(w, "imgSource")->Picture().isNull());
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_team_general");
  Click(w, "optProperty_1");
  Member(w, 3);
  EXPECT_EQ(Text(w, "txtUnit"), "skeleton1");
  EXPECT_EQ(Text(w, "txtJoinPercent"), "80");
  EXPECT_EQ(Text(w, "txtDangerHPPercent"), "30");
  EXPECT_EQ(Text(w, "txtDefaultStrategy"), "aggressive");
  EXPECT_EQ(Text(w, "txtSelfDangerStrategy"), "guard");
  EXPECT_TRUE(Control<QCheckBox>(w, "chkRandomName")->isChecked());
  // Browsing members, including back to the one shown, is not an edit: nothing is changed and
  // saving stays off.
  for (int i : {0, 1, 5, 3}) {
    Member(w, i);
    EXPECT_FALSE(w->IsChanged()) << i;
    EXPECT_FALSE(Enabled(w, "cmdSave")) << i;
  }
  SaveScreen(w, "wizard_team_member");
  // These two edits hit member 4 (index 3). The unit then goes to member 5 (index 4).
  AnswerNumber(w, "cmdDangerHPPercent", 45);
  Click(w, "delDefaultStrategy");
  Member(w, 4);
  Pick(w, "cmdUnit", "goblin1.unt");
  Click(w, "optProperty_0");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  clsResTeam t = Read<clsResTeam>("goblins.atm");
  EXPECT_EQ(t.MemberDangerHPPercent(4), 45);
  EXPECT_EQ(t.MemberStrategyDefault(4), "");
  EXPECT_EQ(t.MemberUnit(5), "goblin1");
  // Member 1 and the team name are not touched by the edits and come back as the sample had them.
  EXPECT_EQ(t.MemberDangerHPPercent(1), 30);
  EXPECT_EQ(t.MemberLastMessage(1), "크윽... 두고 보자!");
  EXPECT_EQ(t.TeamName(), "고블린 무리");
}

TEST_F(TeamWizard, WhatTheWizardDoesNotShowIsSavedAsItWasRead) {
  // Members 7 and 8 lie past the six the tab shows. Member 2's fixed level and not-join flag have
  // hidden or read-only controls.
  Variant<clsResTeam>("goblins.atm", "horde.atm", [](clsResTeam& t) {
    for (std::int16_t n : {7, 8}) {
      t.SetMemberUnit(n, "skeleton1");
      t.SetMemberJoinPercent(n, 25);
      t.SetMemberDangerHPPercent(n, 12);
      t.SetMemberStrategyDefault(n, "support");
    }
    t.SetMemberFixedLevel(2, 9);
    t.SetMemberNotJoin(2, 1);
  });
  auto* w = Open<frmWizTeam>("horde.atm");
  Click(w, "optProperty_1");
  Member(w, 1);
  EXPECT_EQ(Text(w, "txtFixedLevel"), "9");
  EXPECT_TRUE(Control<QCheckBox>(w, "chkNotJoin")->isChecked());
  // The not-join box shows the stored flag but cannot be reached.
  EXPECT_FALSE(Control<QWidget>(w, "chkNotJoin")->isVisibleTo(w));
  EXPECT_EQ(Text(w, "txtLostMessage"), QString::fromUtf8("끼에엑!"));
  // One visible edit forces a full save, and the checks below confirm that the hidden values
  // survive it.
  AnswerNumber(w, "cmdJoinPercent", 60);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResTeam t = Read<clsResTeam>("horde.atm");
  for (std::int16_t n : {7, 8}) {
    EXPECT_EQ(t.MemberUnit(n), "skeleton1");
    EXPECT_EQ(t.MemberJoinPercent(n), 25);
    EXPECT_EQ(t.MemberDangerHPPercent(n), 12);
    EXPECT_EQ(t.MemberStrategyDefault(n), "support");
  }
  EXPECT_EQ(t.MemberFixedLevel(2), 9);
  EXPECT_EQ(t.MemberNotJoin(2), 1);
  EXPECT_EQ(t.MemberJoinPercent(2), 60);
}

TEST_F(TeamWizard, ThePictureMustBeA360By104BitmapOfAtMost65536Bytes) {
  auto* w = Make<frmWizTeam>();
  std::string good = Picture("good.bmp");
  // A correct picture picked through the file dialog raises no message box.
  dialogs.AnswerFile(good);
  Click(w, "cmdSourcePath");
  EXPECT_TRUE(Boxes().empty());
  // Each refusal of a file that exists ends with this second box. Titles are compared exactly,
  // trailing space included.
  const Box failed{"파일 선택 ", "소스를 설정할 수 없습니다."};
  // A picture one dot too wide or one dot too tall is refused with the size message.
  for (auto [width, height] : {std::pair{361, 104}, std::pair{360, 105}}) {
    dialogs.Clear();
    std::string path = WriteOutside("odd.bmp", Bitmap(width, height));
    // One Ok is queued for each of the two boxes expected.
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    DropFiles(w, "txtSourcePath", {path});
    EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", path + " 파일은 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로 "
                                                     "360도트, 세로 104도트 에 한합니다."},
                                failed}))
        << width << "x" << height;
  }
  dialogs.Clear();
  // Right dimensions, but the file is 65537 bytes, one over the limit in the test's name.
  std::string big = WriteOutside("big.bmp", Bitmap(360, 104, 65537));
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  DropFiles(w, "txtSourcePath", {big});
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택 ", big + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."}, failed}));
  dialogs.Clear();
  // Outside gives a path without writing a file, so this picture does not exist.
  std::string gone = Outside("gone.bmp");
  dialogs.AnswerFile(gone);
  dialogs.AnswerMsgBox(mb::Ok);
  DoubleClick(w, "imgSource");
  // A missing file gets only its own box, without the closing failure box.
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", gone + " 파일이 없습니다."}}));
  // None of the refusals replaced the picture imported first.
  EXPECT_EQ(Str(w, "txtSourcePath"), good);
  // The image box stretches the picture to its own size, so it reports the full 360 width.
  EXPECT_EQ(Control<ImageBox>(w, "imgSource")->Picture().width(), 360) << "shown stretched into its box";
  EXPECT_TRUE(Control<ImageBox>(w, "imgSource")->Stretch());
}

TEST_F(TeamWizard, TheCompanionIsCopiedOnlyUnderANewTitle) {
  Variant<clsResTeam>("goblins.atm", "band.atm", [](clsResTeam&) {});
  auto* w = Open<frmWizTeam>("band.atm");
  std::string picture = TempDir::Read(File("band.atm.r1"));
  // Replaced behind the window's back: a copy onto itself would show no change,
  // a copy from elsewhere would.
  settings.dir().Write("Projects/Work/band.atm.r1", "kept");
  dialogs.AnswerText("설명");
  Click(w, "cmdAbout");
  // Saving under the same title does not copy the picture onto itself, so the replaced bytes stay.
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("band.atm.r1")), "kept");
  settings.dir().Write("Projects/Work/band.atm.r1", picture);
  // A new title, confirmed with Yes, makes the next save write band2.atm and copy the picture to
  // its companion.
  dialogs.AnswerText("band2");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("band2.atm.r1")), picture);
  EXPECT_EQ(Read<clsResTeam>("band2.atm").TeamAbout(), "설명");
}

TEST_F(TeamWizard, AFixedTeamIsRefusedWithItsOwnWording) {
  // A team marked fixed gets one box with this wording when opened, and the window is left hidden.
  Variant<clsResTeam>("goblins.atm", "fixed.atm", [](clsResTeam& t) { t.SetFixed(true); });
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = Open<frmWizTeam>("fixed.atm");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠수 없습니다   "}}));
  EXPECT_TRUE(w->isHidden());
}
