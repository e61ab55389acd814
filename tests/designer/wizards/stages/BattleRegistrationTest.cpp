// The battle stage wizard opened from the designer's resource list, and one
// cell painted through the window system's own mouse events.
#include <QTest>

#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/BattleStageWizard.h"

using namespace gv;
using namespace gvtest;

namespace {

class BattleRegistration : public BattleStageTest {
 protected:
  BattleRegistration() { RegisterBattleStageWizard(); }
};

}  // namespace

TEST_F(BattleRegistration, TheResourceListOpensTheStageAndWaitsUntilItCloses) {
  frmShell shell;
  shell.show();
  ASSERT_NE(FindWizard(ResourceKind::BattleStage), nullptr);
  ListKind(shell, ResourceKind::BattleStage);
  ASSERT_NO_FATAL_FAILURE(Choose(shell, "meadow.stb"));

  std::string caption;
  std::int16_t side = -1;
  OpenAndLookAt(shell, false, [&](WizardWindow& window) {
    auto* w = dynamic_cast<frmWizBattleStage*>(&window);
    if (!w) return;
    caption = w->windowTitle().toStdString();
    w->cmdPlay_Click();
    Tab(w, 1);
    w->picSource_MouseDown(3, 64 * 4 + 1, 1);
    // A press through the window system on the centre cell, whose top
    // stands a level up: its diamond spans (208, 128) to (272, 160).
    QWidget* view = w->picScreen;
    QTest::mousePress(view, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(240, 136));
    side = w->Stage().FieldGraphicSideIndex(0, 0);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(240, 136));
    dialogs.AnswerMsgBox(mb::No);
  });
  EXPECT_EQ(caption, "meadow.stb - 전투 스테이지");
  EXPECT_EQ(side, 4);
  EXPECT_EQ(CountOpenWizards(), 0);
  ASSERT_EQ(Boxes().size(), 1u) << "the close question";
  EXPECT_EQ(Boxes()[0].first, "meadow.stb");
}
