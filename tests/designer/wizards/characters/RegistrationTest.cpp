// The four wizards opened from the designer's resource list, for a file of
// the list and for a new one.
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/characters/CharacterWizards.h"
#include "designer/wizards/characters/frmWizJob.h"
#include "designer/wizards/characters/frmWizStrategy.h"
#include "designer/wizards/characters/frmWizTeam.h"
#include "designer/wizards/characters/frmWizUnit.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture that registers the character wizards before each test, so FindWizard finds each kind.
class Registration : public WizardTest {
 protected:
  Registration() { RegisterCharacterWizards(); }
};

}  // namespace

TEST_F(Registration, EachKindOpensItsWizardFromTheResourceList) {
  frmShell shell;
  shell.show();
  struct Case {
    ResourceKind kind;
    const char* file;
    const char* caption;
    const char* window;
  };
  // Each case pairs a resource kind with a sample file of that kind, the caption its wizard shows,
  // and the wizard's class name.
  const Case cases[] = {{ResourceKind::Team, "goblins.atm", "goblins.atm - 적 팀", "frmWizTeam"},
                        {ResourceKind::Unit, "hero.unt", "hero.unt - 유닛", "frmWizUnit"},
                        {ResourceKind::Job, "fighter.job", "fighter.job - 클래스", "frmWizJob"},
                        {ResourceKind::Strategy, "guard.stg", "guard.stg - 전략", "frmWizStrategy"}};
  for (const Case& c : cases) {
    ASSERT_NE(FindWizard(c.kind), nullptr);
    ListKind(shell, c.kind);
    EXPECT_TRUE(Enabled(&shell, "cmdAdd")) << c.file;
    Choose(shell, c.file);
    EXPECT_TRUE(Enabled(&shell, "cmdOpen")) << c.file;
    // Cleared so the check after opening sees only what opening did.
    shell.Changed = false;
    // With false the chosen file is opened; the caption the wizard showed is compared.
    EXPECT_EQ(OpenAndLook(shell, false), c.caption);
    EXPECT_TRUE(shell.Changed) << "opening a wizard marks the project changed";
    // OpenAndLook leaves no wizard open.
    EXPECT_EQ(CountOpenWizards(), 0) << c.file;
    // Runs the deferred deletions, so closed wizard windows are gone from the shell's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shell.findChildren<WizardFrame*>().isEmpty()) << c.window;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Registration, AddingMakesANewFileAfterAskingForItsTitle) {
  frmShell shell;
  shell.show();
  ListKind(shell, ResourceKind::Strategy);
  // The title is queued before the add.
  dialogs.AnswerText("fresh");
  EXPECT_EQ(OpenAndLook(shell, true), "fresh - 전략");
  // Without a title the window closes before anything is shown.
  EXPECT_EQ(OpenAndLook(shell, true), "");
  // No window is left behind either.
  EXPECT_EQ(CountOpenWizards(), 0);
}
