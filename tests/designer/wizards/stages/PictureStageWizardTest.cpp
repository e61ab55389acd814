// The picture stage wizard: a new stage's values, the sample stage shown,
// edited and read back with the pages it does not show untouched, the
// position prompts, the links, the background's checks and the companion
// copy.
#include "common/FileIO.h"
#include "common/Functions.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/stages/frmWizPictureStage.h"
#include "resources/clsResPictureStage.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture adding a writer for 480 x 360 background bitmaps and shortcuts for choosing a page and
// reading a check box.
class PictureStageWizard : public WizardTest {
 protected:
  // Writes the bitmap outside the project and returns its path; `length` goes to Bitmap, which
  // lets the size test build files of exactly 200000 and 200001 bytes.
  std::string Background(const std::string& name, std::size_t length = 0) {
    return WriteOutside(name, Bitmap(480, 360, length));
  }
  // Page buttons count from zero while the stage counts pages from one: button 4 shows stage page
  // 5.
  static void ShowPage(QObject* w, int index) { Click(w, QString("optSubPage_%1").arg(index)); }
  static bool Checked(QObject* w, const char* name) { return Control<QCheckBox>(w, name)->isChecked(); }
};

// The five values of one page; the defaulted == lets a single EXPECT_EQ compare all of them.
struct PageValues {
  std::string text, unit, voice;
  std::int16_t x, y;
  bool operator==(const PageValues&) const = default;
};

// Takes the stage's one-based page number, so PageOf(s, 3) is what button 2 shows.
PageValues PageOf(const clsResPictureStage& s, std::int16_t page) {
  return {s.PageText(page), s.PageUnit(page), s.PageVoice(page), s.PagePositionX(page), s.PagePositionY(page)};
}

}  // namespace

TEST_F(PictureStageWizard, ANewStageFadesInAndOutWithEveryPageAt96And132) {
  auto* w = Make<frmWizPictureStage>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 대사 스테이지"));
  EXPECT_EQ(Control<QPushButton>(w, "optProperty_0")->text(), QString::fromUtf8("전반"));
  EXPECT_EQ(Control<QPushButton>(w, "optProperty_1")->text(), QString::fromUtf8("페이지"));
  EXPECT_TRUE(Checked(w, "chkFadeIn"));
  EXPECT_TRUE(Checked(w, "chkFadeOut"));
  EXPECT_EQ(w->Stage().StageFadeIn(), 1);
  EXPECT_EQ(w->Stage().StageFadeOut(), 1);
  EXPECT_EQ(Control<QPushButton>(w, "cmdSave")->toolTip(), QString::fromUtf8("임시저장"));
  EXPECT_EQ(Control<QPushButton>(w, "cmdPlay")->toolTip(), QString::fromUtf8("BGM재생"));
  EXPECT_EQ(Control<QPushButton>(w, "cmdStop")->toolTip(), QString::fromUtf8("BGM정지"));
  for (const char* hidden : {"cmdPlay", "cmdStop"}) EXPECT_FALSE(Control<QWidget>(w, hidden)->isVisibleTo(w));

  // Opens the page tab, where the sixteen page buttons live.
  Click(w, "optProperty_1");
  // Sixteen page buttons in two rows of eight.
  for (int i = 0; i < 16; ++i) {
    auto* b = Control<QPushButton>(w, QString("optSubPage_%1").arg(i));
    EXPECT_EQ(b->text(), QString::number(i + 1));
    // Button 9, for example, sits at (1 * 35 + 6, 1 * 22) = (41, 22).
    EXPECT_EQ(b->geometry(), QRect((i % 8) * 35 + 6, (i / 8) * 22, 35, 22)) << i;
  }
  for (int i : {0, 9, 15}) {
    ShowPage(w, i);
    EXPECT_EQ(w->SelectedPage(), i);
    EXPECT_EQ(Text(w, "txtPosX"), "96") << i;
    EXPECT_EQ(Text(w, "txtPosY"), "132") << i;
    EXPECT_EQ(Text(w, "txtText"), "") << i;
  }

  // CreateNewFile asks for the title, answered here with "opening"; with no background yet there
  // is nothing to save.
  dialogs.AnswerText("opening");
  w->CreateNewFile();
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no background yet";
  dialogs.Clear();
  w->close();
  EXPECT_TRUE(dialogs.shown().empty()) << "a stage that cannot be saved is closed without a question";

  auto* v = Make<frmWizPictureStage>();
  dialogs.AnswerText("opening");
  v->CreateNewFile();
  // Dropping a background is the first edit, which makes the stage savable and marks it changed.
  DropFiles(v, "imgSource", {Background("hall.bmp")});
  EXPECT_TRUE(Enabled(v, "cmdSave"));
  EXPECT_TRUE(v->IsChanged());
  EXPECT_EQ(v->windowTitle(), QString::fromUtf8("opening - 대사 스테이지"));
  ASSERT_TRUE(v->cmdSave_Click());
  EXPECT_FALSE(Enabled(v, "cmdSave"));
  clsResPictureStage s = Read<clsResPictureStage>("opening.stp");
  EXPECT_EQ(s.StageFadeIn(), 1);
  EXPECT_EQ(s.StageFadeOut(), 1);
  // Pages past the sixteen buttons, up to 64, are written with the same defaults as the shown
  // ones.
  for (std::int16_t p : {1, 16, 17, 64}) EXPECT_EQ(PageOf(s, p), (PageValues{"", "", "", 96, 132})) << p;
  // The background is stored beside the stage as its ".r1" companion, byte for byte the dropped
  // bitmap.
  EXPECT_EQ(TempDir::Read(File("opening.stp.r1")), Bitmap(480, 360));
}

TEST_F(PictureStageWizard, TheSampleStageIsEditedAndItsHiddenPagesAreWrittenBackUnchanged) {
  // Pages 17, 40 and 64 get values that no button can reach, so the save must carry them through
  // untouched.
  Variant<clsResPictureStage>("prologue.stp", "hall.stp", [](clsResPictureStage& s) {
    s.SetStageFadeOut(0);
    for (std::int16_t p : {17, 40, 64}) {
      s.SetPageText(p, "숨은 페이지 " + std::to_string(p));
      s.SetPageUnit(p, "sage");
      s.SetPageVoice(p, "horn");
      s.SetPagePositionX(p, static_cast<std::int16_t>(p));
      s.SetPagePositionY(p, static_cast<std::int16_t>(p + 1));
    }
  });
  clsResPictureStage before = Read<clsResPictureStage>("hall.stp");
  auto* w = Open<frmWizPictureStage>("hall.stp");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("hall.stp - 대사 스테이지"));
  // A loaded background shows this marker text rather than a path.
  EXPECT_EQ(Str(w, "txtSourcePath"), "(설정마침)");
  EXPECT_EQ(Str(w, "txtBGM"), "story");
  EXPECT_TRUE(Checked(w, "chkFadeIn"));
  EXPECT_FALSE(Checked(w, "chkFadeOut"));
  auto* picture = Control<ImageBox>(w, "imgSource");
  EXPECT_EQ(picture->Picture().size(), QSize(480, 360));
  EXPECT_TRUE(picture->Stretch());
  // The 480 x 360 picture is stretched into a 136 x 103 preview.
  EXPECT_EQ(picture->size(), QSize(136, 103));
  EXPECT_FALSE(w->IsChanged());
  SaveScreen(w, "wizard_picture_stage_general");

  Click(w, "optProperty_1");
  EXPECT_EQ(Str(w, "txtText"), "어둠이 왕국을 덮은 지;백 년이 흘렀다.");
  EXPECT_EQ(Str(w, "txtVoice"), "bell");
  ShowPage(w, 1);
  EXPECT_EQ(Str(w, "txtUnit"), "healer");
  EXPECT_EQ(Text(w, "txtPosY"), "240");
  // Browsing ends on button 2, page 3, which the edits below change.
  for (int i : {3, 15, 2}) ShowPage(w, i);
  EXPECT_FALSE(w->IsChanged()) << "browsing the pages is no edit";
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  SaveScreen(w, "wizard_picture_stage_pages");

  // Page 3: a longer text is cut to 45 characters.
  std::string longText(50, 'a');
  dialogs.AnswerText(longText);
  Click(w, "cmdText");
  EXPECT_EQ(Str(w, "txtText"), std::string(45, 'a'));
  EXPECT_TRUE(w->IsChanged());
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  Pick(w, "cmdUnit", "sage.unt");
  // Both positions are set to the ends of their ranges, 480 and 0.
  AnswerNumber(w, "cmdPosX", 480);
  AnswerNumber(w, "cmdPosY", 0);
  // Button 1 is page 2: only its unit is cleared; button 15 is page 16, which gets the voice.
  ShowPage(w, 1);
  Click(w, "delUnit");
  ShowPage(w, 15);
  DropListFile(w, "txtVoice", "horn.sde");
  Click(w, "optProperty_0");
  // The box starts checked for this stage, so the click stores a fade-in of 0.
  Click(w, "chkFadeIn");
  ASSERT_TRUE(w->cmdSave_Click());

  clsResPictureStage s = Read<clsResPictureStage>("hall.stp");
  EXPECT_EQ(PageOf(s, 3), (PageValues{std::string(45, 'a'), "sage", "", 480, 0}));
  EXPECT_EQ(s.PageUnit(2), "");
  EXPECT_EQ(s.PageText(2), before.PageText(2));
  EXPECT_EQ(s.PageVoice(16), "horn");
  EXPECT_EQ(s.StageFadeIn(), 0);
  EXPECT_EQ(s.StageFadeOut(), 0);
  EXPECT_EQ(s.StageBGM(), "story");
  // Every page from 17 to the last, the three altered in the sample among them, reads back as it
  // was.
  for (std::int16_t p = 17; p <= clsResPictureStage::Pages; ++p) EXPECT_EQ(PageOf(s, p), PageOf(before, p)) << p;
  // Pages 1 and 4 were only browsed, never edited.
  for (std::int16_t p : {1, 4}) EXPECT_EQ(PageOf(s, p), PageOf(before, p)) << p;
}

TEST_F(PictureStageWizard, ThePositionPromptsKeepTheirRangeAndStartFromTheShownValue) {
  auto* w = Make<frmWizPictureStage>();
  Click(w, "optProperty_1");
  // Button 4 is stage page 5; page 4 is checked at the end to stay at its default.
  ShowPage(w, 4);
  struct Case {
    const char* button;
    const char* box;
    const char* title;
    int max;
    int start;
    std::int16_t (clsResPictureStage::*get)(std::int16_t) const;
  };
  const Case cases[] = {{"cmdPosX", "txtPosX", "좌표X", 480, 96, &clsResPictureStage::PagePositionX},
                        {"cmdPosY", "txtPosY", "좌표Y", 360, 132, &clsResPictureStage::PagePositionY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The maximum itself is accepted: 480 for X, 360 for Y.
    NumberAsked asked = AnswerNumber(w, c.button, c.max);
    EXPECT_EQ(asked.title, c.title);
    EXPECT_EQ((w->Stage().*c.get)(5), c.max);
    // Beyond the range the dialog keeps the number it showed.
    AnswerNumber(w, c.button, c.max + 1);
    EXPECT_EQ((w->Stage().*c.get)(5), c.max);
    AnswerNumber(w, c.button, -1);
    EXPECT_EQ((w->Stage().*c.get)(5), c.max);
    // A cancelled prompt opens with the box's text and leaves the value alone.
    EXPECT_EQ(AnswerNumber(w, c.button, std::nullopt).start, QString::number(c.max));
    EXPECT_EQ(Text(w, c.box), QString::number(c.max));
    EXPECT_EQ((w->Stage().*c.get)(5), c.max);
    // Text that is not a number makes the prompt open at "0", and even the cancelled prompt then
    // stores 0 on the page.
    Control<QLineEdit>(w, c.box)->setText("abc");
    EXPECT_EQ(AnswerNumber(w, c.button, std::nullopt).start, "0");
    EXPECT_EQ((w->Stage().*c.get)(5), 0);
    EXPECT_EQ((w->Stage().*c.get)(4), c.start) << "another page keeps its place";
  }
}

TEST_F(PictureStageWizard, EachLinkTakesItsOwnKindOnly) {
  auto* w = Make<frmWizPictureStage>();
  struct Case {
    int tab;
    const char* field;
    const char* caption;
    const char* file;
    const char* title;
    const char* other;
  };
  // Each case's `other` file is of another kind, so dropping it must beep and keep the title.
  const Case cases[] = {{0, "BGM", "뮤직 (*.mus)의 선택", "village.mus", "village", "bell.sde"},
                        {1, "Unit", "유닛 (*.unt)의 선택", "hero.unt", "hero", "village.mus"},
                        {1, "Voice", "사운드 (*.sde)의 선택", "win.sde", "win", "hero.unt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Click(w, QString("optProperty_%1").arg(c.tab));
    QString cmd = QString("cmd") + c.field;
    std::string txt = std::string("txt") + c.field;
    std::string del = std::string("del") + c.field;
    // Pick returns the file dialog's caption, which names the one kind accepted.
    EXPECT_EQ(Pick(w, cmd, c.file), c.caption);
    EXPECT_EQ(Str(w, txt.c_str()), c.title);
    Pick(w, cmd, std::nullopt);
    EXPECT_EQ(Str(w, txt.c_str()), c.title) << "a cancelled pick changes nothing";
    int before = beeps;
    DropListFile(w, txt.c_str(), c.other);
    EXPECT_EQ(beeps, before + 1);
    EXPECT_EQ(Str(w, txt.c_str()), c.title);
    Click(w, QString::fromStdString(del));
    EXPECT_EQ(Str(w, txt.c_str()), "");
    // The same file in upper case is taken without a beep, and its title stays upper case, as the
    // checks after the loop show.
    std::string upper = c.file;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    DropListFile(w, txt.c_str(), upper);
    EXPECT_EQ(beeps, before + 1) << "the extension is compared without regard to case";
  }
  EXPECT_EQ(w->Stage().StageBGM(), "VILLAGE");
  EXPECT_EQ(w->Stage().PageUnit(1), "HERO");
  EXPECT_EQ(w->Stage().PageVoice(1), "WIN");
}

TEST_F(PictureStageWizard, TheBackgroundMustBeA480By360BitmapOfAtMost200000Bytes) {
  auto* w = Make<frmWizPictureStage>();
  // A file of exactly 200000 bytes is accepted without a message.
  std::string good = Background("good.bmp", 200000);
  dialogs.AnswerFile(good);
  Click(w, "cmdSourcePath");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Str(w, "txtSourcePath"), good);
  const Box failed{"파일 선택", "소스를 설정할 수 없습니다."};
  // A single pixel off in either direction brings two boxes: the size message, then the general
  // failure.
  for (auto [width, height] : {std::pair{481, 360}, std::pair{480, 359}}) {
    dialogs.Clear();
    std::string path = WriteOutside("odd.bmp", Bitmap(width, height));
    // One Ok for each of the two boxes.
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    DropFiles(w, "txtSourcePath", {path});
    EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", path + " 파일은 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로"
                                                     "480도트, 세로 360 에 한합니다."},
                                failed}))
        << width << "x" << height;
  }
  dialogs.Clear();
  std::string big = Background("big.bmp", 200001);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  // One byte over the limit brings the too-large message, then the general failure.
  DropFiles(w, "imgSource", {big, good});
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", big + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."}, failed}));
  dialogs.Clear();
  std::string gone = Outside("gone.bmp");
  dialogs.AnswerFile(gone);
  dialogs.AnswerMsgBox(mb::Ok);
  // Double-clicking the path box opens the file dialog as well; a missing file gives a single box.
  DoubleClick(w, "txtSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", gone + " 파일이 없습니다."}}));
  dialogs.Clear();
  dialogs.AnswerFile(std::nullopt);
  Click(w, "cmdSourcePath");
  // A file that is not a bitmap is refused by a beep alone, the only beep in this test.
  DropFiles(w, "txtSourcePath", {WriteOutside("hall.png", "png")});
  EXPECT_TRUE(Boxes().empty()) << "a cancelled dialog and a refused drop say nothing";
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Str(w, "txtSourcePath"), good) << "every refusal keeps the background the stage had";
}

TEST_F(PictureStageWizard, SavingUnderItsOwnTitleCopiesNoPictureAndARenameCopiesTheOldOne) {
  Variant<clsResPictureStage>("forest.stp", "path.stp", [](clsResPictureStage&) {});
  auto* w = Open<frmWizPictureStage>("path.stp");
  dialogs.Clear();
  w->close();
  // A window that has only been loaded has no changes to ask about.
  EXPECT_TRUE(dialogs.shown().empty()) << "a window just loaded is closed without a question";
  EXPECT_TRUE(w->isHidden());

  w = Open<frmWizPictureStage>("path.stp");
  std::string picture = TempDir::Read(File("path.stp.r1"));
  // The companion in the work folder is overwritten with "kept", so that a save under the same
  // title can be seen not to rewrite it.
  settings.dir().Write("Projects/Work/path.stp.r1", "kept");
  Click(w, "optProperty_1");
  dialogs.AnswerText("안녕");
  Click(w, "cmdText");
  ASSERT_TRUE(w->cmdSave_Click());
  EXPECT_EQ(TempDir::Read(File("path.stp.r1")), "kept");
  // The real picture goes back before the rename, which must copy it.
  settings.dir().Write("Projects/Work/path.stp.r1", picture);

  dialogs.Clear();
  dialogs.AnswerText("path2");
  // Yes confirms the new title "path2"; the file itself is written only on the next save.
  dialogs.AnswerMsgBox(mb::Yes);
  Click(w, "cmdFileTitle");
  EXPECT_EQ(Boxes(), (BoxList{{"저장할 파일명 변경의 확인 ",
                               "저장할 파일의 이름을 path2 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. "
                               "괜찮겠습니까 ？"}}));
  dialogs.Clear();
  // Yes to saving on close writes path2.stp and copies the old companion to path2.stp.r1.
  dialogs.AnswerMsgBox(mb::Yes);
  w->close();
  EXPECT_EQ(Boxes(), (BoxList{{"path2", "path2 파일의 내용이 변경되었습니다. \r\n변경된 것을 저장합니까？"}}));
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(TempDir::Read(File("path2.stp.r1")), picture);
  EXPECT_EQ(Read<clsResPictureStage>("path2.stp").PageText(1), "안녕");
  EXPECT_EQ(TempDir::Read(File("path.stp.r1")), picture) << "the old file stays as it was";
}

TEST_F(PictureStageWizard, AFixedStageOrAnInvalidTitleIsRefused) {
  // The copy is marked fixed, and opening it must refuse with a single box.
  Variant<clsResPictureStage>("forest.stp", "fixed.stp", [](clsResPictureStage& s) { s.SetFixed(true); });
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = Open<frmWizPictureStage>("fixed.stp");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다.  "}}));
  EXPECT_TRUE(w->isHidden());

  dialogs.Clear();
  auto* v = Open<frmWizPictureStage>("forest.stp");
  // A title holding '|' is refused, and the box keeps the old title.
  dialogs.AnswerText("a|b");
  dialogs.AnswerMsgBox(mb::Ok);
  Click(v, "cmdFileTitle");
  EXPECT_EQ(Boxes(), (BoxList{{"파일명의 입력", "a|b 파일은, 무효한 파일명입니다."}}));
  EXPECT_EQ(Str(v, "txtFileTitle"), "forest.stp");
}
