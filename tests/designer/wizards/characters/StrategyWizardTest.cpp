// The strategy wizard: a new strategy saved at once, a sample strategy
// edited and read back, the lists' stored values and what is never shown.
#include <filesystem>

#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/characters/frmWizStrategy.h"
#include "resources/clsResStrategy.h"
#include "support/WindowTesting.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture adding a lookup for the strategy wizard's per-grade lists.
class StrategyWizard : public WizardTest {
 protected:
  // The lists are named with their grade: cmbDoType with grade 2 gives cmbDoType_2.
  static QComboBox* List(QObject* w, const char* name, int grade) {
    return Control<QComboBox>(w, QString("%1_%2").arg(name).arg(grade));
  }
};

}  // namespace

TEST_F(StrategyWizard, ANewStrategyIsSavedAsSoonAsItHasATitle) {
  auto* w = Make<frmWizStrategy>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 전략"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  // No property tabs on this wizard.
  EXPECT_FALSE(Control<QWidget>(w, "optProperty_0")->isVisibleTo(w));
  // The picture, name and move controls are not shown.
  ExpectHidden(w, {"txtSourcePath", "cmdSourcePath", "cmdPlay", "cmdStop", "txtName", "cmbMove", "txtMaxMove"});
  // Ten move types, six action types and four targets.
  EXPECT_EQ(List(w, "cmbMoveType", 1)->count(), 10);
  EXPECT_EQ(List(w, "cmbDoType", 2)->count(), 6);
  EXPECT_EQ(List(w, "cmbTarget", 3)->count(), 4);
  EXPECT_EQ(Control<QLabel>(w, "lblDoType_2")->text(), QString::fromUtf8("행동 타입 2등급 :"));

  dialogs.AnswerText("calm");
  // The title answer names the file calm.stg.
  w->CreateNewFile();
  EXPECT_TRUE(Enabled(w, "cmdSave")) << "nothing more is needed";
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("calm - 전략"));
  ASSERT_TRUE(w->cmdSave_Click());
  clsResStrategy s = Read<clsResStrategy>("calm.stg");
  // Grades run 1 to 3; every list starts at its first entry, stored as 0.
  for (std::int16_t g = 1; g <= 3; ++g) {
    EXPECT_EQ(s.StrategyMoveType(g), 0);
    EXPECT_EQ(s.StrategyDoType(g), 0);
    EXPECT_EQ(s.StrategyTargetType(g), 0);
  }
  EXPECT_EQ(s.StrategyMove(), 0);
  EXPECT_EQ(s.StrategyMoveFirst(), 0);
  // Max move, not shown, starts at 50.
  EXPECT_EQ(s.StrategyMaxMove(), 50);
  // The stored name is not the title the file was given.
  EXPECT_EQ(s.StrategyName(), "Untitled");
  EXPECT_EQ(s.StrategyAbout(), "（유저가 작성한 전략입니다）");
  EXPECT_FALSE(FileExists(File("calm.stg.r1"))) << "a strategy keeps no companion";
}

TEST_F(StrategyWizard, EachListStoresThePositionOfItsGrade) {
  auto* w = Make<frmWizStrategy>();
  dialogs.AnswerText("mixed");
  w->CreateNewFile();
  // Choices are set by their text, but what is stored is the entry's position. The same wording
  // sits at 5 in the action list and at 3 in the target list.
  List(w, "cmbDoType", 2)->setCurrentText(QString::fromUtf8("랜덤"));
  List(w, "cmbTarget", 1)->setCurrentText(QString::fromUtf8("랜덤"));
  List(w, "cmbMoveType", 3)->setCurrentText(QString::fromUtf8("스테이지 외곽으로 이동"));
  // The first-action box sets StrategyMoveFirst to 1.
  Click(w, "chkDoFirst");
  dialogs.AnswerText("신중한 움직임");
  Click(w, "cmdAbout");
  EXPECT_EQ(dialogs.shown().back().title, "전략의 설명");
  const clsResStrategy& s = w->Strategy();
  EXPECT_EQ(s.StrategyDoType(2), 5);
  EXPECT_EQ(s.StrategyDoType(1), 0);
  EXPECT_EQ(s.StrategyTargetType(1), 3);
  EXPECT_EQ(s.StrategyMoveType(3), 8);
  EXPECT_EQ(s.StrategyMoveFirst(), 1);
  ASSERT_TRUE(w->cmdSave_Click());
  auto* again = Open<frmWizStrategy>("mixed.stg");
  // Reopened, each list shows the stored position.
  EXPECT_EQ(List(again, "cmbDoType", 2)->currentIndex(), 5);
  EXPECT_EQ(List(again, "cmbMoveType", 3)->currentIndex(), 8);
  EXPECT_TRUE(Control<QCheckBox>(again, "chkDoFirst")->isChecked());
  EXPECT_EQ(Text(again, "txtAbout"), QString::fromUtf8("신중한 움직임"));
  // Reading a file back is no edit.
  EXPECT_FALSE(again->IsChanged());
}

TEST_F(StrategyWizard, WhatTheWizardDoesNotShowIsSavedAsItWasRead) {
  // wary.stg is guard.stg with a name, move, maximum move and grade-2 target set; the target lies
  // beyond the list's four entries.
  Variant<clsResStrategy>("guard.stg", "wary.stg", [](clsResStrategy& s) {
    s.SetStrategyName("경계");
    s.SetStrategyMove(2);
    s.SetStrategyMaxMove(7);
    s.SetStrategyTargetType(2, 9);
  });
  auto* w = Open<frmWizStrategy>("wary.stg");
  // The hidden maximum-move box still holds the value read.
  EXPECT_EQ(Text(w, "txtMaxMove"), "7");
  EXPECT_EQ(List(w, "cmbTarget", 2)->currentIndex(), -1) << "a value the list cannot show";
  EXPECT_EQ(List(w, "cmbMoveType", 1)->currentText(), QString::fromUtf8("같은 편의 거점에 접근"));
  // One visible edit, so there is something to save.
  List(w, "cmbDoType", 3)->setCurrentIndex(4);
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  clsResStrategy s = Read<clsResStrategy>("wary.stg");
  // Each value the wizard does not show comes back as read.
  EXPECT_EQ(s.StrategyName(), "경계");
  EXPECT_EQ(s.StrategyMove(), 2);
  EXPECT_EQ(s.StrategyMaxMove(), 7);
  EXPECT_EQ(s.StrategyTargetType(2), 9);
  EXPECT_EQ(s.StrategyDoType(3), 4);
  // The grade-1 move type, untouched, is guard.stg's 4.
  EXPECT_EQ(s.StrategyMoveType(1), 4);
}

TEST_F(StrategyWizard, ItsOwnWordingsForAFixedFileAndAFailedSave) {
  // fixed.stg is guard.stg marked fixed.
  Variant<clsResStrategy>("guard.stg", "fixed.stg", [](clsResStrategy& s) { s.SetFixed(true); });
  dialogs.AnswerMsgBox(mb::Ok);
  auto* fixed = Open<frmWizStrategy>("fixed.stg");
  // The strategy wizard's wording differs from the class wizard's.
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다  "}}));
  EXPECT_TRUE(fixed->isHidden());

  dialogs.Clear();
  auto* w = Open<frmWizStrategy>("guard.stg");
  SaveScreen(w, "wizard_strategy");
  // A directory now stands where the file was, so the write fails.
  std::filesystem::remove(File("guard.stg"));
  std::filesystem::create_directories(File("guard.stg"));
  // Marks the strategy changed before the save is tried.
  w->Changing();
  // One answer for each of the two boxes the failed save brings up.
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w->cmdSave_Click());
  // The writer's own message, then the wizard's.
  EXPECT_EQ(Boxes(), (BoxList{{AppTitle(), RunError::DescriptionOf(err::PathFileAccess)},
                              {"파일저장", "파일을 출력할 수 없습니다. "}}));
  // A failed save leaves the change pending.
  EXPECT_TRUE(w->IsChanged());
}

TEST_F(StrategyWizard, EveryListShowsEachOfItsChoicesWhole) {
  auto* w = Make<frmWizStrategy>();
  // The window is 292 wide.
  EXPECT_EQ(w->width(), 292) << "the two columns share the page";
  // Empty lists: no choice and no caption is cut.
  EXPECT_EQ(CutChoices(w), std::vector<std::string>{});
  EXPECT_EQ(CutCaptions(w), std::vector<std::string>{});
  // Each box showing one of its longest choices, for the eye.
  const std::pair<const char*, int> longest[] = {{"cmbMoveType", 8}, {"cmbMoveType", 6}, {"cmbMoveType", 4},
                                                 {"cmbDoType", 3},   {"cmbDoType", 4},   {"cmbDoType", 0},
                                                 {"cmbTarget", 0},   {"cmbTarget", 1},   {"cmbTarget", 2}};
  // i % 3 + 1 picks the grade. i = 0 to 2 set the move types of grades 1 to 3 to entries 8, 6 and
  // 4, and i = 4 sets cmbDoType_2 to entry 4.
  for (int i = 0; i < 9; ++i) List(w, longest[i].first, i % 3 + 1)->setCurrentIndex(longest[i].second);
  SaveScreen(w, "wizard_strategy_longest_choices");
}
