// The wizard window frame, told on a wizard with no fields of its own: a
// music file with its MIDI data as the source.
#include "designer/wizards/WizardFixture.h"
#include "resources/clsResMusic.h"

using namespace gv;
using namespace gvtest;

namespace {

class MusicFrame : public WizardFrame {
 public:
  explicit MusicFrame(QWidget* owner) : WizardFrame(owner, Kind()) { Form_Load(); }
  static WizardKind Kind() {
    WizardKind k;
    k.kind = ResourceKind::Music;
    k.word = "뮤직";
    k.sourceFilter = "MIDI 파일 (*.mid)|*.mid";
    k.sourceExtension = "mid";
    k.sourceLabel = "곡 :";
    k.sourceLimit = 5120000;
    k.keepSourceName = true;
    k.showPlay = true;
    k.showStop = true;
    return k;
  }

 protected:
  clsResBase& Resource() override { return music_; }

 private:
  clsResMusic music_;
};

class Frame : public WizardTest {};

}  // namespace

TEST_F(Frame, AFreshWindowIsUntitledWithSavingAndPlayDisabled) {
  auto* w = Make<MusicFrame>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 뮤직"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(Enabled(w, "cmdPlay"));
  EXPECT_FALSE(Control<QWidget>(w, "optProperty_0")->isVisibleTo(w));
  EXPECT_TRUE(Control<QWidget>(w, "pfrProperty_0")->isVisibleTo(w));
}
