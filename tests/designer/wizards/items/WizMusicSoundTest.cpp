// The music and sound wizards: their shape, their previews (the MIDI
// sequencer under the one shared alias, the designer's one wave sound), the
// import stopping a preview, and the wordings in which the two differ.
#include <QPushButton>
#include <filesystem>

#include "common/Functions.h"
#include "designer/wizards/items/MediaFixture.h"
#include "designer/wizards/items/frmWizMusic.h"
#include "designer/wizards/items/frmWizSound.h"
#include "platform/AppInfo.h"
#include "resources/clsResMusic.h"

using namespace gv;
using namespace gvtest;

namespace {

class MusicSound : public MediaTest {
 protected:
  static QString Tip(QObject* w, const char* name) { return Control<QWidget>(w, name)->toolTip(); }
  // The commands of one preview of `data`.
  static std::vector<std::string> Preview(const std::string& data) {
    return {"stop GORV", "close GORV", "open " + data + " GORV", "play GORV"};
  }
  // A file of the work folder copied from the sample `from`, marked Fixed.
  void FixedCopy(const std::string& from, const std::string& name) {
    Variant<clsResMusic>(from, name, [](clsResMusic& m) { m.SetFixed(true); });
  }
};

}  // namespace

TEST_F(MusicSound, BothWindowsAreTheFrameWithTheirOwnWords) {
  struct Case {
    std::function<QWidget*()> make;
    const char* caption;
    const char* label;
    const char* saveTip;
    const char* screen;
  };
  const Case cases[] = {
      {[this] { return Make<frmWizMusic>(); }, "(UNTITLED) - 뮤직", "곡 :", "임시저장", "wizard_music"},
      {[this] { return Make<frmWizSound>(); }, "(UNTITLED) - 사운드", "사운드 :", "임시 저장", "wizard_sound"},
  };
  for (const Case& c : cases) {
    QWidget* w = c.make();
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(Control<QLabel>(w, "lblSourcePathTitle")->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(Control<QLabel>(w, "lblFileTitleTitle")->text(), QString::fromUtf8("파일명 :"));
    EXPECT_EQ(Tip(w, "cmdSave"), QString::fromUtf8(c.saveTip));
    EXPECT_EQ(Tip(w, "cmdPlay"), QString::fromUtf8("연주"));
    EXPECT_EQ(Tip(w, "cmdStop"), QString::fromUtf8("정지"));
    EXPECT_EQ(Control<QPushButton>(w, "cmdPlay")->text(), ">");
    EXPECT_EQ(Control<QPushButton>(w, "cmdStop")->text(), "[]");
    for (const char* button : {"cmdSave", "cmdPlay", "cmdStop"}) {
      EXPECT_TRUE(Control<QWidget>(w, button)->isVisibleTo(w)) << button;
      EXPECT_FALSE(Enabled(w, button)) << button;
    }
    EXPECT_FALSE(Control<QWidget>(w, "optProperty_0")->isVisibleTo(w));
    EXPECT_EQ(Control<QWidget>(w, "pfrProperty_0")->size(), QSize(306, 80));
    SaveScreen(w, c.screen);
  }
}

TEST_F(MusicSound, AMusicPreviewRestartsAndEndsTheOneAnotherWindowPlays) {
  auto* first = Open<frmWizMusic>("battle.mus");
  auto* second = Open<frmWizMusic>("march.mus");
  EXPECT_TRUE(midi.calls.empty()) << "loading plays nothing by itself";
  EXPECT_FALSE(Enabled(first, "cmdStop"));

  first->cmdPlay_Click();
  EXPECT_EQ(midi.calls, Preview(File("battle.mus.r1")));
  EXPECT_TRUE(Enabled(first, "cmdStop"));
  EXPECT_TRUE(Enabled(first, "cmdPlay")) << "a second click starts it again";
  midi.calls.clear();
  Click(first, "cmdPlay");
  EXPECT_EQ(midi.calls, Preview(File("battle.mus.r1")));

  // The alias is shared: the second window's preview ends the first's,
  // whose stop button still shows enabled.
  midi.calls.clear();
  Click(second, "cmdPlay");
  EXPECT_EQ(midi.calls, Preview(File("march.mus.r1")));
  EXPECT_TRUE(Enabled(first, "cmdStop"));

  midi.calls.clear();
  Click(first, "cmdStop");
  EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop GORV", "close GORV"})) << "whoever opened it";
  EXPECT_FALSE(Enabled(first, "cmdStop"));
  EXPECT_TRUE(Enabled(first, "cmdPlay"));

  // Closing a music window always closes the device, whether its own
  // preview runs or not.
  for (frmWizMusic* w : {first, second}) {
    midi.calls.clear();
    w->close();
    EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop GORV", "close GORV"}));
  }
  EXPECT_TRUE(Waves().empty());
}

TEST_F(MusicSound, ASoundPreviewPlaysOnceAndClosingStopsOnlyItsOwn) {
  auto* bell = Open<frmWizSound>("bell.sde");
  auto* horn = Open<frmWizSound>("horn.sde");
  bell->cmdPlay_Click();
  ASSERT_EQ(waves.calls().size(), 1u);
  EXPECT_EQ(waves.calls()[0].path, File("bell.sde.r1"));
  EXPECT_EQ(waves.calls()[0].flags, snd::Async | snd::NoDefault);
  EXPECT_TRUE(Enabled(bell, "cmdStop"));

  // A window whose stop button is off leaves the sound alone when it closes.
  horn->close();
  EXPECT_EQ(Waves(), std::vector<std::string>{File("bell.sde.r1")});
  bell->close();
  EXPECT_EQ(Waves(), (std::vector<std::string>{File("bell.sde.r1"), ""}));
  EXPECT_TRUE(midi.calls.empty());

  auto* win = Open<frmWizSound>("win.sde");
  Click(win, "cmdPlay");
  Click(win, "cmdStop");
  EXPECT_EQ(Waves().back(), "");
  EXPECT_FALSE(Enabled(win, "cmdStop"));
  EXPECT_TRUE(Enabled(win, "cmdPlay"));
}

TEST_F(MusicSound, AnImportStopsTheRunningPreviewAndEnablesPlay) {
  auto* music = Open<frmWizMusic>("story.mus");
  Click(music, "cmdPlay");
  midi.calls.clear();
  std::string song = WriteOutside("new song.mid", "MThd");
  dialogs.AnswerFile(song);
  Click(music, "cmdSourcePath");
  EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop GORV", "close GORV"}));
  EXPECT_EQ(Str(music, "txtSourcePath"), song);
  EXPECT_TRUE(Enabled(music, "cmdPlay"));
  EXPECT_FALSE(Enabled(music, "cmdStop"));
  // The imported file is what plays now, and what the save copies.
  midi.calls.clear();
  Click(music, "cmdPlay");
  EXPECT_EQ(midi.calls, Preview(song));
  ASSERT_TRUE(music->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("story.mus.r1")), "MThd");

  // Drops: a MIDI file in capitals is taken, a wave file beeps.
  std::string loud = WriteOutside("LOUD.MID", "MThd-loud");
  DropFiles(music, "txtSourcePath", {loud});
  EXPECT_EQ(Str(music, "txtSourcePath"), loud);
  DropFiles(music, "txtSourcePath", {WriteOutside("ding.wav", "RIFF")});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Str(music, "txtSourcePath"), loud);

  auto* sound = Open<frmWizSound>("lose.sde");
  Click(sound, "cmdPlay");
  std::string ding = Outside("ding.wav");
  DropFiles(sound, "txtSourcePath", {ding});
  EXPECT_EQ(Waves(), (std::vector<std::string>{File("lose.sde.r1"), ""})) << "the sound stopped first";
  EXPECT_EQ(Str(sound, "txtSourcePath"), ding);
  EXPECT_EQ(beeps, 1);
}

TEST_F(MusicSound, TheLimitIsFiveMillionBytesAndTheSoundSaysItsOwnWords) {
  auto* sound = Make<frmWizSound>();
  dialogs.AnswerText("boom");
  sound->CreateNewFile();
  std::string exact = WriteOutside("exact.wav", std::string(5120000, 'w'));
  std::string over = WriteOutside("over.wav", std::string(5120001, 'w'));
  dialogs.AnswerFile(exact);
  Click(sound, "cmdSourcePath");
  EXPECT_EQ(Str(sound, "txtSourcePath"), exact);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(dialogs.shown().back().request.filter, "WAV 파일 (*.wav)|*.wav");
  dialogs.AnswerFile(over);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(sound, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", over + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."},
                              {"파일 선택", "소스를 설정할 수 없습니다. "}}));
  EXPECT_EQ(Str(sound, "txtSourcePath"), exact);

  // A header that cannot be written: the sound's box, once; nothing is
  // copied and the window stays changed, so the edit is not lost.
  dialogs.Clear();
  std::filesystem::create_directories(File("boom.sde"));
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(sound->cmdSave_Click());
  EXPECT_EQ(Boxes(), (BoxList{{AppTitle(), "75"}, {"파일 저장", "파일을 출력할 수 없습니다. "}}))
      << "the writer's own message (the error's number), then the wizard's";
  EXPECT_FALSE(FileExists(File("boom.sde.r1")));
  EXPECT_TRUE(sound->IsChanged());
}

TEST_F(MusicSound, AFixedFileIsRefusedAndItsPreviewThenDoesNothing) {
  FixedCopy("village.mus", "locked.mus");
  FixedCopy("win.sde", "locked.sde");
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  auto* music = Open<frmWizMusic>("locked.mus");
  auto* sound = Open<frmWizSound>("locked.sde");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다.   "},
                              {"파일 불러오기", "이 파일은 고칠 수 없습니다.  "}}));
  EXPECT_TRUE(music->isHidden());
  EXPECT_TRUE(sound->isHidden());
  midi.calls.clear();
  // As the main window asks right after loading.
  music->cmdPlay_Click();
  sound->cmdPlay_Click();
  EXPECT_TRUE(midi.calls.empty());
  EXPECT_TRUE(Waves().empty());
  EXPECT_TRUE(music->isHidden());
  EXPECT_TRUE(sound->isHidden());
}

TEST_F(MusicSound, MusicWhoseDataIsMissingStaysSilent) {
  std::filesystem::remove(File("ending.mus.r1"));
  auto* playing = Open<frmWizMusic>("battle.mus");
  playing->cmdPlay_Click();
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = Open<frmWizMusic>("ending.mus");
  ASSERT_EQ(Boxes(), (BoxList{{"파일 불러오기",
                               File("ending.mus.r1") + " 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요."}}))
      << "the missing data is said once, when loading";
  ASSERT_TRUE(Control<QLabel>(w, "lblSourceTempPath")->text().isEmpty()) << "no data to play";
  // The preview of another window ends all the same, as any preview starts.
  midi.calls.clear();
  w->cmdPlay_Click();
  EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop GORV", "close GORV"}));
  EXPECT_FALSE(Enabled(w, "cmdStop"));
  midi.calls.clear();

  // An imported file that has gone before the preview plays nothing either.
  std::string song = WriteOutside("brief.mid", "MThd");
  dialogs.AnswerFile(song);
  Click(w, "cmdSourcePath");
  std::filesystem::remove(song);
  Click(w, "cmdPlay");
  EXPECT_EQ(midi.calls, (std::vector<std::string>{"stop GORV", "close GORV"}));
  EXPECT_FALSE(Enabled(w, "cmdStop"));
  EXPECT_EQ(Boxes().size(), 1u);
}
