// The wizard window frame, told on a wizard with no fields of its own: a
// music file with its MIDI data as the source.
#include <QCloseEvent>
#include <QListWidget>
#include <filesystem>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/wizards/WizardFixture.h"
#include "resources/clsResMusic.h"

using namespace gv;
using namespace gvtest;

namespace {

// A small limit keeps the size tests quick.
constexpr std::int32_t kLimit = 1000;

// Music wizard for the tests. It can be made to fail its field setup with a chosen RunError code,
// and it counts preview stops.
class MusicFrame : public WizardFrame {
 public:
  explicit MusicFrame(QWidget* owner, bool failSetUp = false, int failure = err::Overflow)
      : WizardFrame(owner, Kind()), failSetUp_(failSetUp), failure_(failure) {
    // Form_Load runs in this body, after the members are set. SetUpFields and Resource therefore
    // reach this class's overrides, and `music_` already exists.
    Form_Load();
  }
  // The frame reads these settings. `word` ends the window title, and `sourceFilter` goes to the
  // open dialog. `sourceExtension` decides which dropped file is taken, and `sourceLimit` is the
  // largest source size in bytes that is accepted.
  static WizardKind Kind() {
    WizardKind k;
    k.kind = ResourceKind::Music;
    k.word = "뮤직";
    k.sourceFilter = "MIDI 파일 (*.mid)|*.mid";
    k.sourceExtension = "mid";
    k.sourceLabel = "곡 :";
    k.sourceLimit = kLimit;
    k.keepSourceName = true;
    k.showPlay = true;
    k.showStop = true;
    return k;
  }
  // Incremented by each StopPreview call; the import test expects one before its dialog.
  int stops = 0;

 protected:
  // The resource the frame loads into and saves from.
  clsResBase& Resource() override { return music_; }
  void SetUpFields() override {
    if (failSetUp_) throw RunError(failure_);
  }
  void StopPreview() override { ++stops; }

 private:
  clsResMusic music_;
  bool failSetUp_;
  int failure_;
};

class Frame : public WizardTest {
 protected:
  // A music file of the work folder with its companion, marked Fixed or not.
  void WriteMusic(const std::string& name, bool fixed) {
    // Writes a readable music resource with the given Fixed flag to the work folder, plus its .r1
    // companion holding known bytes.
    clsResMusic m;
    m.SetHeadWord("GORV");
    m.SetFixed(fixed);
    ASSERT_TRUE(m.OutputFile(File(name)));
    settings.dir().Write("Projects/Work/" + name + ".r1", "MThd-song");
  }
  // Queues the title answer before CreateNewFile asks for it.
  MusicFrame* NewTitled(const std::string& title) {
    auto* w = Make<MusicFrame>();
    dialogs.AnswerText(title);
    w->CreateNewFile();
    return w;
  }
  // A source file outside the work folder of `bytes` bytes, 100 by default; returns its path.
  std::string Midi(const std::string& name, std::size_t bytes = 100) {
    return WriteOutside(name, std::string(bytes, 'm'));
  }
  // A closed window is judged by being hidden.
  static bool Closed(QWidget* w) { return w->isHidden(); }
};

}  // namespace

TEST_F(Frame, AFreshWindowIsUntitledWithSavingAndPlayDisabled) {
  auto* w = Make<MusicFrame>();
  // An untitled window shows "(UNTITLED)" followed by the kind's word.
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 뮤직"));
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(Enabled(w, "cmdPlay"));
  EXPECT_EQ(Control<QPushButton>(w, "cmdSave")->toolTip(), QString::fromUtf8("임시저장"));
  EXPECT_EQ(Control<QPushButton>(w, "cmdPlay")->text(), ">");
  EXPECT_EQ(Control<QPushButton>(w, "cmdStop")->text(), "[]");
  // One page shows no tab.
  EXPECT_FALSE(Control<QWidget>(w, "optProperty_0")->isVisibleTo(w));
  EXPECT_TRUE(Control<QWidget>(w, "pfrProperty_0")->isVisibleTo(w));
  EXPECT_EQ(Text(w, "txtFileTitle"), "");
  EXPECT_EQ(Text(w, "txtSourcePath"), "");
}

TEST_F(Frame, ANewFileWithoutATitleClosesAtOnceAndFreesItsSlot) {
  // Cancel and an all-blank answer each close the window at once and free slot 3, which was marked
  // as used beforehand.
  for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("   ")}) {
    dialogs.Clear();
    auto* w = Make<MusicFrame>();
    WindowSlotUsed[3] = true;
    w->WindowNumber = 3;
    dialogs.AnswerText(answer);
    w->CreateNewFile();
    EXPECT_TRUE(Closed(w));
    EXPECT_FALSE(WindowSlotUsed[3]);
    EXPECT_TRUE(Boxes().empty()) << "no question, no message";
  }
  dialogs.Clear();
  auto* w = NewTitled("song");
  EXPECT_FALSE(Closed(w));
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("song - 뮤직"));
  // A new titled file starts unchanged; saving also needs a source.
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no source yet";
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "파일명의 입력");
  EXPECT_EQ(dialogs.shown()[0].text, " 32문자까지의 문자열을 입력해주세요.");
}

TEST_F(Frame, AnInvalidTitleIsRefusedAndTheOldOneReturns) {
  auto* w = NewTitled("song");
  // Each name holds a path separator, a drive colon, a parent reference or a wildcard.
  for (const char* bad : {"a/b", "a\\b", "c:d", "..", "x*y", "q?"}) {
    dialogs.Clear();
    dialogs.AnswerText(bad);
    dialogs.AnswerMsgBox(mb::Ok);
    Click(w, "cmdFileTitle");
    // Each refusal shows one box naming the bad title, and the box returns to "song".
    EXPECT_EQ(Boxes(), (BoxList{{"파일명의 입력", std::string(bad) + " 파일은, 무효한 파일명입니다."}})) << bad;
    EXPECT_EQ(Str(w, "txtFileTitle"), "song");
  }
  // Both changes of the box's text ran Changing.
  EXPECT_TRUE(w->IsChanged());
}

TEST_F(Frame, ATitleIsCutTo32BytesWithoutSplittingACharacter) {
  // Eighteen two-byte characters are 36 bytes; the box keeps the first sixteen, 32 bytes.
  auto* w = NewTitled("가나다라마바사아자차카타파하거너더러");
  EXPECT_EQ(Str(w, "txtFileTitle"), "가나다라마바사아자차카타파하거너");
  dialogs.AnswerText(std::string(32, 'a'));
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  // Thirty-two one-byte characters fit exactly and are kept whole.
  EXPECT_EQ(Str(w, "txtFileTitle"), std::string(32, 'a'));
}

TEST_F(Frame, ALoadedFileShowsItsTitleAndSourceAndIsNotChanged) {
  WriteMusic("theme.mus", false);
  auto* w = Open<MusicFrame>("theme.mus");
  // A loaded file's title keeps its extension.
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("theme.mus - 뮤직"));
  EXPECT_EQ(Str(w, "txtSourcePath"), "(설정마침)");
  // The companion label holds the .r1 path next to the loaded file.
  EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath")->text().toStdString(), File("theme.mus.r1"));
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(Enabled(w, "cmdPlay"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Frame, AFixedOrUnreadableFileIsRefusedAndTheWindowCloses) {
  // Slot 2 is marked as used first so its release on close can be seen.
  WriteMusic("fixed.mus", true);
  auto* w = Make<MusicFrame>();
  WindowSlotUsed[2] = true;
  w->WindowNumber = 2;
  dialogs.AnswerMsgBox(mb::Ok);
  w->LoadFile(File("fixed.mus"));
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다.   "}}));
  EXPECT_TRUE(Closed(w));
  EXPECT_FALSE(WindowSlotUsed[2]);

  // A file the reader cannot read is not shown as a new one under its name,
  // where a save would overwrite it.
  dialogs.Clear();
  // Two bytes are too short for the music reader.
  settings.dir().Write("Projects/Work/short.mus", "GO");
  dialogs.AnswerMsgBox(mb::Ok);
  auto* v = Open<MusicFrame>("short.mus");
  EXPECT_EQ(Boxes(), (BoxList{{AppTitle(), File("short.mus") + " 열 수 없습니다.\r\n상세：" +
                                               ToFullWidth(RunError::DescriptionOf(err::InputPastEnd))}}))
      << "the reader's own message only";
  EXPECT_TRUE(Closed(v));
  // The unreadable file is left as it was.
  EXPECT_EQ(TempDir::Read(File("short.mus")), "GO");
}

TEST_F(Frame, ALoadedFileWhoseCompanionIsMissingNeedsANewSource) {
  WriteMusic("lost.mus", false);
  // Loading then finds no companion to show.
  std::filesystem::remove(File("lost.mus.r1"));
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = Open<MusicFrame>("lost.mus");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", File("lost.mus.r1") + " 파일을 불러올 수 없습니다.\r\n소스를 다시 설정해주세요."}}));
  // The window stays open with an empty source, so saving waits for a new one.
  EXPECT_FALSE(Closed(w));
  EXPECT_EQ(Str(w, "txtSourcePath"), "");
  EXPECT_FALSE(Enabled(w, "cmdSave"));
}

TEST_F(Frame, RetitlingALoadedFileAsksAndTheNextSaveWritesASecondFile) {
  WriteMusic("theme.mus", false);
  auto* w = Open<MusicFrame>("theme.mus");
  dialogs.AnswerText("anthem");
  // Answering No to the rename question keeps the loaded name.
  dialogs.AnswerMsgBox(mb::No);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(Str(w, "txtFileTitle"), "theme.mus");
  ASSERT_EQ(dialogs.shown().size(), 2u);
  const auto& asked = dialogs.shown()[1];
  EXPECT_EQ(asked.title, "저장할 파일명 변경의 확인 ");
  EXPECT_EQ(asked.text,
            "저장할 파일의 이름을 anthem 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까 ？");
  // Yes and No with an exclamation icon, the second button as default, so No is the default
  // answer.
  EXPECT_EQ(asked.style, mb::YesNo | mb::Exclamation | mb::DefaultButton2);

  dialogs.AnswerText("anthem");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("anthem - 뮤직"));
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  // The save writes the new file and copies the old companion's bytes to anthem.mus.r1, while
  // theme.mus and its companion remain.
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("anthem.mus.r1")), "MThd-song");
  EXPECT_TRUE(FileExists(File("theme.mus")));
  EXPECT_TRUE(FileExists(File("theme.mus.r1")));
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdSave"));
}

TEST_F(Frame, ATitleNamingAnotherFileOfTheKindAsksBeforeItWouldBeOverwritten) {
  WriteMusic("theme.mus", false);
  auto* w = Make<MusicFrame>();
  // THEME differs from the existing theme.mus only in case, and still counts as naming it.
  dialogs.AnswerText("THEME");
  dialogs.AnswerMsgBox(mb::No);
  w->CreateNewFile();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0],
            Box("파일명의 입력", "THEME.mus 파일은 이미 있습니다. 저장할 때는 그 파일을 덮어씁니다. 괜찮겠습니까 ？"));
  // Refusing the overwrite leaves the new file without a title, so the window closes.
  EXPECT_TRUE(Closed(w)) << "no title was kept";

  auto* v = Make<MusicFrame>();
  dialogs.AnswerText("theme");
  dialogs.AnswerMsgBox(mb::Yes);
  v->CreateNewFile();
  EXPECT_EQ(Str(v, "txtFileTitle"), "theme");
  // Its own file under another spelling asks nothing.
  auto* loaded = Open<MusicFrame>("theme.mus");
  dialogs.Clear();
  dialogs.AnswerText("theme");
  dialogs.AnswerMsgBox(mb::Yes);
  Click(loaded, "cmdFileTitle");
  EXPECT_EQ(Boxes().size(), 1u) << "the rename question only";
}

TEST_F(Frame, SavingUnderItsOwnTitleCopiesNoCompanion) {
  WriteMusic("theme.mus", false);
  auto* w = Open<MusicFrame>("theme.mus");
  // Were the companion copied onto itself, its absence would show.
  std::filesystem::remove(File("theme.mus.r1"));
  // Changing marks the window changed, which enables saving.
  w->Changing();
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(w->cmdSave_Click());
  EXPECT_TRUE(Boxes().empty());
  // The removed companion stays absent, so no companion was written for a file saved under its own
  // title.
  EXPECT_FALSE(FileExists(File("theme.mus.r1")));
  clsResMusic m;
  ASSERT_TRUE(m.InputFile(File("theme.mus")));
  // The saved resource still starts with the head word WriteMusic gave it.
  EXPECT_EQ(TempDir::Read(File("theme.mus")).substr(0, 4), "GORV");
}

TEST_F(Frame, AFailedSaveKeepsTheWindowChangedAndClosingItKeepsItOpen) {
  auto* w = NewTitled("song");
  dialogs.AnswerFile(Midi("song.mid"));
  Click(w, "cmdSourcePath");
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  // A folder where the file should go: the write fails.
  std::filesystem::create_directories(File("song.mus"));
  dialogs.Clear();
  // One Ok for each of the two boxes the failed save shows.
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w->cmdSave_Click());
  // The music writer says its error by number, then the window its own words.
  const BoxList failed{{AppTitle(), std::to_string(err::PathFileAccess)}, {"파일 저장", "파일을 출력할 수 없습니다."}};
  EXPECT_EQ(Boxes(), failed);
  EXPECT_TRUE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_FALSE(FileExists(File("song.mus.r1"))) << "no companion for a file not written";

  dialogs.Clear();
  // Yes to the save question, then an Ok for each box of the failing save; the window then stays
  // open.
  dialogs.AnswerMsgBox(mb::Yes);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  w->close();
  EXPECT_FALSE(Closed(w));
  EXPECT_EQ(dialogs.shown()[0].text, "song 파일의 내용이 변경되었습니다. \r\n변경된 것을 저장합니까？");
  EXPECT_EQ(dialogs.shown()[0].title, "song");
  EXPECT_EQ(dialogs.shown()[0].style, mb::YesNoCancel | mb::Exclamation);
  const BoxList after = Boxes();
  ASSERT_FALSE(after.empty());
  // The first box is the save question and the rest match the first failure.
  EXPECT_EQ(BoxList(after.begin() + 1, after.end()), failed) << "the save the answer asked for failed as well";
}

TEST_F(Frame, ClosingAChangedWindowAsksWhetherToSave) {
  struct Case {
    int answer;
    bool closed;
    bool written;
  };
  // Yes runs last so the companion it writes cannot affect the earlier cases. Only song.mus is
  // removed each pass.
  for (const Case& c : {Case{mb::Cancel, false, false}, Case{mb::No, true, false}, Case{mb::Yes, true, true}}) {
    std::filesystem::remove(File("song.mus"));
    auto* w = NewTitled("song");
    dialogs.AnswerFile(Midi("song.mid"));
    Click(w, "cmdSourcePath");
    dialogs.Clear();
    dialogs.AnswerMsgBox(c.answer);
    w->close();
    EXPECT_EQ(dialogs.shown().size(), 1u) << c.answer;
    EXPECT_EQ(Closed(w), c.closed) << c.answer;
    EXPECT_EQ(FileExists(File("song.mus")), c.written) << c.answer;
    // The companion holds the 100 source bytes only when Yes saved.
    EXPECT_EQ(TempDir::Read(File("song.mus.r1")), c.written ? std::string(100, 'm') : "") << c.answer;
  }
  // Changed, but not savable: nothing to ask.
  auto* w = Make<MusicFrame>();
  EXPECT_TRUE(w->IsChanged());
  dialogs.Clear();
  w->close();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(Closed(w));
}

TEST_F(Frame, TheImportTakesAFileWithinTheLimitAndRefusesOthers) {
  auto* w = NewTitled("song");
  // Cancelled: nothing happens and nothing is said.
  Click(w, "cmdSourcePath");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Str(w, "txtSourcePath"), "");
  ASSERT_EQ(dialogs.shown().back().kind, "open");
  EXPECT_EQ(dialogs.shown().back().request.filter, "MIDI 파일 (*.mid)|*.mid");
  EXPECT_EQ(w->stops, 1) << "a running preview stops first";

  // A source of exactly the limit is taken; both the source box and the companion label show its
  // path.
  std::string exact = Midi("exact.mid", kLimit);
  dialogs.AnswerFile(exact);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Str(w, "txtSourcePath"), exact);
  EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath")->text().toStdString(), exact);
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  EXPECT_TRUE(Boxes().empty());

  // One byte over the limit is refused with two boxes.
  std::string over = Midi("over.mid", kLimit + 1);
  dialogs.AnswerFile(over);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", over + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."},
                              {"파일 선택", "소스를 설정할 수 없습니다."}}));
  // A refused file leaves the source the window had, companion included.
  EXPECT_EQ(Str(w, "txtSourcePath"), exact);
  EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath")->text().toStdString(), exact);
  // The dialog offers the file chosen last.
  EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 3].request.fileName, exact);

  dialogs.Clear();
  // A path under the outside folder that was never written.
  std::string gone = Outside("gone.mid");
  dialogs.AnswerFile(gone);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", gone + " 파일이 없습니다. "}}));
}

TEST_F(Frame, DroppedFilesImportTheFirstWhenItsExtensionIsTheKinds) {
  auto* w = NewTitled("song");
  // The upper-case extension still matches the kind's "mid".
  std::string upper = Midi("LOUD.MID");
  std::string second = Midi("second.mid");
  // Only the first dropped file is imported.
  DropFiles(w, "txtSourcePath", {upper, second});
  EXPECT_EQ(Str(w, "txtSourcePath"), upper);
  EXPECT_EQ(beeps, 0);
  // A first file of another extension is refused with a beep and no box, even when a matching file
  // follows.
  DropFiles(w, "txtSourcePath", {WriteOutside("note.txt", "x"), second});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Str(w, "txtSourcePath"), upper);
  EXPECT_TRUE(Boxes().empty());
  DoubleClick(w, "txtSourcePath");
  EXPECT_EQ(dialogs.shown().back().kind, "open");
}

TEST_F(Frame, ASavedFileIsListedByTheMainWindow) {
  frmShell shell;
  // Lists music files so the saved file can be found in the main window's list.
  ListKind(shell, ResourceKind::Music);
  auto* list = Control<QListWidget>(&shell, "flsResource");
  auto* w = NewTitled("zzsong");
  dialogs.AnswerFile(Midi("song.mid"));
  Click(w, "cmdSourcePath");
  Click(w, "cmdSave");
  EXPECT_FALSE(list->findItems("zzsong.mus", Qt::MatchExactly).isEmpty());
  EXPECT_FALSE(shell.Changed) << "a wizard never marks the project changed";
}

TEST_F(Frame, AFailedSetUpIsReportedAndTheMainWindowDoesNotWaitForIt) {
  frmShell shell;
  dialogs.AnswerMsgBox(mb::Ok);
  // Made without an owner, so the failure is recorded on the main window through
  // WizardSetupFailed.
  auto* w = new MusicFrame(nullptr, true);
  EXPECT_TRUE(shell.WizardSetupFailed);
  // The RunError code appears in parentheses after the description, as the case with code 7
  // confirms.
  EXPECT_EQ(Boxes(), (BoxList{{AppTitle(), ToFullWidth(RunError::DescriptionOf(err::Overflow)) + "(6)"}}));
  delete w;
  // Cleared so the next case starts from a clean flag.
  shell.WizardSetupFailed = false;

  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  auto* memory = new MusicFrame(nullptr, true, 7);
  ASSERT_EQ(Boxes().size(), 1u);
  // Code 7 adds a further line after its number.
  EXPECT_NE(Boxes()[0].second.find("(7)\r\n다른 어플리케이션, 윈도우등을 닫고 메모리를 확보해주세요."),
            std::string::npos);
  delete memory;
  shell.WizardSetupFailed = false;

  // Opened from the resource list, it is neither filled nor waited for.
  RegisterWizard(ResourceKind::Music, [](frmShell& owner) { return new MusicFrame(&owner, true); });
  shell.optResType_Click(static_cast<int>(ResourceKind::Music));
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  // The failure is reported, but the flag stays false and slot 1 stays used until the window
  // closes.
  shell.OpenWizard(true);
  EXPECT_EQ(Boxes(), (BoxList{{AppTitle(), ToFullWidth(RunError::DescriptionOf(err::Overflow)) + "(6)"}}));
  EXPECT_FALSE(shell.WizardSetupFailed);
  EXPECT_TRUE(WindowSlotUsed[1]) << "its slot is kept until the window closes";
  // Closing each music window the shell owns frees slot 1.
  for (auto* m : shell.findChildren<MusicFrame*>()) m->close();
  EXPECT_FALSE(WindowSlotUsed[1]);
}

TEST_F(Frame, ASourceThatVanishedBeforeTheSaveIsReportedAndTheWindowStaysChanged) {
  auto* w = NewTitled("song");
  std::string midi = Midi("song.mid");
  dialogs.AnswerFile(midi);
  Click(w, "cmdSourcePath");
  // The source vanishes after the import and before the save.
  std::filesystem::remove(midi);
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(w->cmdSave_Click());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].first, "파일 저장");
  // The rfind at 0 is a prefix test: the message starts with the companion path and ends with the
  // lost source's path.
  EXPECT_EQ(Boxes()[0].second.rfind(File("song.mus.r1") + " 파일을 작성할 수 없습니다.\r\n" + midi, 0), 0u);
  // The resource file is written before the companion copy fails.
  EXPECT_TRUE(FileExists(File("song.mus"))) << "the resource file is written";
  EXPECT_TRUE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
}
