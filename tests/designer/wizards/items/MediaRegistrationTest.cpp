// The five media wizards opened from the designer's resource list: music
// and sound start playing at once, the others start nothing; a new scene
// symbol after its title.
#include "designer/wizards/items/MediaFixture.h"
#include "designer/wizards/items/MediaWizards.h"

using namespace gv;
using namespace gvtest;

namespace {

class MediaRegistration : public MediaTest {
 protected:
  MediaRegistration() {
    RegisterMediaWizards();
    // The test's sequencer, not the program's.
    SetMidiDevice(&midi);
  }
  // Runs OpenWizard, which waits for the window, and looks at the window of
  // slot 1 while it is open: its caption and whether it shows a preview
  // running (its stop button shown and on). Then closes it.
  static std::pair<std::string, bool> OpenAndLook(frmShell& shell, bool newFile) {
    std::pair<std::string, bool> seen{"", false};
    OpenAndLookAt(shell, newFile, [&](WizardWindow& w) {
      auto* stop = Control<QWidget>(&w, "cmdStop");
      seen = {w.windowTitle().toStdString(), stop->isVisibleTo(&w) && stop->isEnabled()};
    });
    return seen;
  }
};

}  // namespace

TEST_F(MediaRegistration, EachKindOpensItsWizardAndOnlyMusicAndSoundPlayAtOnce) {
  frmShell shell;
  shell.show();
  struct Case {
    ResourceKind kind;
    const char* file;
    const char* caption;
    bool playing;
  };
  const Case cases[] = {{ResourceKind::Effect, "fire.efc", "fire.efc - 이펙트", false},
                        {ResourceKind::Music, "battle.mus", "battle.mus - 뮤직", true},
                        {ResourceKind::Sound, "bell.sde", "bell.sde - 사운드", true},
                        {ResourceKind::Movie, "opening.stm", "opening.stm - 동화 스테이지", false},
                        {ResourceKind::SceneSymbol, "town.ssb", "town.ssb - 장면 심벌", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_NE(FindWizard(c.kind), nullptr);
    ListKind(shell, c.kind);
    Choose(shell, c.file);
    ASSERT_TRUE(Enabled(&shell, "cmdOpen"));
    EXPECT_EQ(OpenAndLook(shell, false), std::make_pair(std::string(c.caption), c.playing));
    EXPECT_EQ(CountOpenWizards(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop GORV", "close GORV", "open " + File("battle.mus.r1") + " GORV",
                                                  "play GORV", "stop GORV", "close GORV"}))
      << "played at once, closed with the window";
  EXPECT_EQ(Waves(), (std::vector<std::string>{File("bell.sde.r1"), ""}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MediaRegistration, ANewSymbolIsMadeAfterItsTitle) {
  frmShell shell;
  shell.show();
  ListKind(shell, ResourceKind::SceneSymbol);
  dialogs.AnswerText("fresh");
  EXPECT_EQ(OpenAndLook(shell, true).first, "fresh - 장면 심벌");
  EXPECT_EQ(OpenAndLook(shell, true).first, "") << "without a title the window closes at once";
  EXPECT_EQ(CountOpenWizards(), 0);
}
