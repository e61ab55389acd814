// The picture stage and town stage wizards opened from the designer's
// resource list, for a file of the list and for a new one.
#include <QListWidget>
#include <QTest>
#include <QTimer>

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
    shell.optResType_Click(static_cast<int>(c.kind));
    shell.ListReplace();
    EXPECT_TRUE(Enabled(&shell, "cmdAdd"));
    auto* list = Control<QListWidget>(&shell, "flsResource");
    auto found = list->findItems(c.file, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    EXPECT_TRUE(Enabled(&shell, "cmdOpen"));
    for (bool newFile : {false, true}) {
      // OpenWizard waits for the window: it is looked at and closed meanwhile.
      std::string caption;
      QTimer::singleShot(0, &shell, [&] {
        if (WizardWindow* w = shell.WizardInSlot(1)) {
          caption = w->windowTitle().toStdString();
          w->close();
        }
      });
      if (newFile) dialogs.AnswerText("dawn");
      shell.OpenWizard(newFile);
      QCoreApplication::processEvents();
      EXPECT_EQ(caption, newFile ? c.fresh : c.caption);
      EXPECT_EQ(CountOpenWizards(), 0);
    }
  }
  EXPECT_TRUE(Boxes().empty());
}
