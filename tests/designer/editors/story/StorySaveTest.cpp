// Edits made on the story page reach the project's story file when the
// main window saves the project, and come back when it is read again.
#include <QRadioButton>

#include "StoryFixture.h"
#include "model/clsProjectGorvSTORY.h"

using namespace gv;
using namespace gvtest;

namespace {

class StorySave : public StoryTest {};

}  // namespace

TEST_F(StorySave, EditsAreSavedWithTheProjectAndReadBack) {
  Open();
  // Common settings and a scene moved by dragging.
  Select(3, 0);
  dialogs.AnswerText("항구 마을");
  Click("cmdTitle");
  DragDropScene = "1";
  DragCell(3);
  DropScene("imgScene_203", 3, 0);
  AskNumberBy("cmdStartX", 3);
  AskNumberBy("cmdStartY", 2);
  // Each kind of scene gets one edit.
  Select(4, 0);
  AskNumberBy("cmdBonusExp", 120);
  Click("cmdNextMessage");
  dialogs.AnswerText("가자!");
  Click("cmdMessage");
  Select(3, 2);
  dialogs.AnswerText("서쪽 항구");
  Click("cmdBranch_3");
  Select(5, 0);
  DropListFile("txtKeyItem", "oldkey.iky");
  Select(2, 0);
  Choose("cmbMember", 1);
  Click("optRole_2");
  Select(1, 0);
  PickFile("cmdMovieStage", "opening.stm");
  EXPECT_TRUE(Changed());

  Action(shell.get(), "mnuFileSave")->trigger();
  EXPECT_FALSE(Changed());
  EXPECT_FALSE(Action(shell.get(), "mnuFileSave")->isEnabled());

  clsProjectGorvSTORY saved;
  ASSERT_TRUE(saved.InputFile(Folder() + "/gorvstry.gpr"));
  EXPECT_EQ(saved.Record().Bytes(), Story().Record().Bytes());
  EXPECT_EQ(saved.SceneCaption(3, 2), "항구 마을");
  EXPECT_EQ(saved.SceneType(3, 2), 2);
  EXPECT_EQ(saved.SceneType(3, 0), 0);
  EXPECT_EQ(saved.AdventureStageBranch3(3, 2), "서쪽 항구");
  EXPECT_EQ(saved.StartUpPositionX(), 3);
  EXPECT_EQ(saved.StartUpPositionY(), 2);
  EXPECT_EQ(saved.BattleStageBonusExp(4, 0), 120);
  EXPECT_EQ(saved.BSMessageText(4, 0, 2), "가자!");
  EXPECT_EQ(saved.GotoKeyItem(5, 0), "oldkey");
  EXPECT_EQ(saved.MemberBeMustJoin(2, 0, 2), 1);

  // Read again, the page shows what was saved.
  OpenProject(*shell, project);
  Button(shell.get(), "chkProjectStory")->click();
  page = qobject_cast<frmProjectStory*>(shell->Page(ProjectPage::Story));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Text("txtStartX"), "3");
  EXPECT_EQ(Text("txtStartY"), "2");
  Select(3, 2);
  EXPECT_EQ(Text("txtTitle"), "항구 마을");
  EXPECT_EQ(Text("txtBranch_3"), "서쪽 항구");
  Select(2, 0);
  Choose("cmbMember", 1);
  EXPECT_TRUE(C<QRadioButton>("optRole_2")->isChecked());
  EXPECT_FALSE(Changed());
}
