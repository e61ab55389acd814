// The picture stage and town stage wizards opened from the designer's
// resource list, for a file of the list and for a new one.
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/stages/SceneStageWizards.h"

using namespace gv;
using namespace gvtest;

namespace {

class SceneStageRegistration : public WizardTest {
 protected:
  SceneStageRegistration() { RegisterSceneStageWizards(); }
};

}  // namespace

TEST_F(SceneStageRegistration, EachKindOpensItsWizardForAListedFileAndForANewOne) {
  frmShell shell;
  shell.show();
  struct Case {
    ResourceKind kind;
    const char* file;
    const char* caption;
    const char* fresh;
  };
  const Case cases[] = {
      {ResourceKind::PictureStage, "epilogue.stp", "epilogue.stp - 대사 스테이지", "dawn - 대사 스테이지"},
      {ResourceKind::TownStage, "village.sta", "village.sta - 거리 스테이지", "dawn - 거리 스테이지"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ListKind(shell, c.kind);
    EXPECT_TRUE(Enabled(&shell, "cmdAdd"));
    ASSERT_NO_FATAL_FAILURE(Choose(shell, c.file));
    EXPECT_TRUE(Enabled(&shell, "cmdOpen"));
    for (bool newFile : {false, true}) {
      if (newFile) dialogs.AnswerText("dawn");
      EXPECT_EQ(OpenAndLook(shell, newFile), newFile ? c.fresh : c.caption);
      EXPECT_EQ(CountOpenWizards(), 0);
    }
  }
  EXPECT_TRUE(Boxes().empty());
}
