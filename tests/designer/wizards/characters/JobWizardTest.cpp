// The class wizard: a new class, a sample class opened, edited, saved and
// read back, the picture's checks, the ability tab and the animated preview
// on the fake clock.
#include <QAction>
#include <QMenu>

#include <filesystem>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/Bmp8.h"
#include "designer/wizards/WizardFixture.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/Magick.h"
#include "designer/wizards/characters/frmWizJob.h"
#include "resources/clsResJob.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the class wizard's tests. On top of the shared wizard fixture it can write a sheet
// the wizard accepts, move the fake clock by one preview interval, find which frame of the sheet
// the preview shows, and probe whether a right press offers the pose menu.
class JobWizard : public WizardTest {
 protected:
  // Writes a 384 by 256 bitmap outside the project and returns its path. That is the one size the
  // picture checks take, and the preview tests drop this file and expect the source box to read
  // Outside(name).
  std::string Sheet(const std::string& name) { return WriteOutside(name, Bitmap(384, 256)); }
  // One interval of the preview's timer on the fake clock.
  void Tick(ClockTimer* timer) {
    // The clock moves by exactly one interval before the poll, so each call fires the given timer
    // once; polling without advancing would find nothing due.
    clock.clock().Advance(200);
    timer->Poll();
  }
  // The frame (column, row) of the sheet the preview shows; (-1, -1) when
  // it shows none of them or more than one matches.
  static std::pair<int, int> Shown(frmWizJob* w) {
    // Stays (-1, -1) when no cell matches.
    std::pair<int, int> found{-1, -1};
    int matches = 0;
    // picView is what the preview paints; picTemp holds the whole loaded sheet, so each frame is
    // looked up in it by its cell.
    TrueColorImage& view = w->picView->Image();
    TrueColorImage& sheet = w->picTemp->Image();
    // The sheet is read as 6 columns by 4 rows of 64-dot cells: 6 × 64 = 384 and 4 × 64 = 256, the
    // size the wizard demands.
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 6; ++c) {
        bool same = true;
        // Samples every third dot in both directions, 22 × 22 = 484 samples per cell, and stops at
        // the first mismatch. For cell (2, 1), view dot (3, 3) is compared with sheet dot (131,
        // 67).
        for (int y = 0; y < 64 && same; y += 3)
          for (int x = 0; x < 64 && same; x += 3) same = view.Pixel(x, y) == sheet.Pixel(64 * c + x, 64 * r + y);
        if (same) {
          found = {c, r};
          ++matches;
        }
      }
    // Several matching cells, as identical frames would give, count as none, so a test cannot take
    // an ambiguous picture for the right frame.
    return matches == 1 ? found : std::pair<int, int>{-1, -1};
  }
  // Looks up a menu item of the wizard by its object name.
  static QAction* Item(frmWizJob* w, const char* name) { return Control<QAction>(w, name); }
  // The pop-up menu as a right press on the preview shows it.
  static bool MenuOffered(frmWizJob* w) {
    // Calls the press handler directly with the right button and the global position of dot (4, 4)
    // inside the preview.
    w->picView_MouseDown(Qt::RightButton, w->picView->mapToGlobal(QPoint(4, 4)));
    bool shown = w->mnuTopAnimation->isVisible();
    // Closed again so a later probe or step starts with no menu open.
    w->mnuTopAnimation->hide();
    return shown;
  }
};

}  // namespace

TEST_F(JobWizard, ANewClassStartsWithItsValuesAndCannotBeSaved) {
  // Made with no file, the wizard holds a new class and its title reads untitled.
  auto* w = Make<frmWizJob>();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("(UNTITLED) - 클래스"));
  EXPECT_EQ(Control<QPushButton>(w, "optProperty_0")->text(), QString::fromUtf8("전반"));
  EXPECT_EQ(Control<QPushButton>(w, "optProperty_1")->text(), QString::fromUtf8("소지 명령 "));
  // The play button is not shown on the class wizard.
  EXPECT_FALSE(Control<QWidget>(w, "cmdPlay")->isVisibleTo(w));
  // With no title yet there is no file to save to.
  EXPECT_FALSE(Enabled(w, "cmdSave"));
  EXPECT_EQ(Text(w, "txtName"), QString::fromUtf8("？"));
  EXPECT_EQ(Text(w, "txtAbout"), QString::fromUtf8("（유저가 작성한클래스입니다）"));
  // The two percentages start at 100, the other numbers at 0.
  for (const char* box : {"txtHPPer", "txtMPPer"}) EXPECT_EQ(Text(w, box), "100") << box;
  for (const char* box : {"txtSpeed", "txtMove", "txtJump", "txtWpHIT", "txtWpATK", "txtWpDEF", "txtWpPRT", "txtMgHIT",
                          "txtMgATK", "txtMgDEF", "txtMgPRT", "txtResist_0", "txtResist_3"})
    EXPECT_EQ(Text(w, box), "0") << box;
  // Job() is the class as the wizard holds it in memory; the CT percentage, shown in no box,
  // starts at 100 too.
  const clsResJob& j = w->Job();
  EXPECT_EQ(j.JobName(), "？");
  EXPECT_EQ(j.JobHPPercent(), 100);
  EXPECT_EQ(j.JobMPPercent(), 100);
  EXPECT_EQ(j.JobCTPercent(), 100);
  EXPECT_EQ(Control<QLabel>(w, "lblResistTitle_3")->text(), QString::fromUtf8("착란저항 :"));
}

TEST_F(JobWizard, ASampleClassIsShownEditedSavedAndReadBack) {
  // knight.job is fighter.job with its CT percentage set to 120, a value the wizard does not show
  // but must keep.
  Variant<clsResJob>("fighter.job", "knight.job", [](clsResJob& j) { j.SetJobCTPercent(120); });
  auto* w = Open<frmWizJob>("knight.job");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("knight.job - 클래스"));
  EXPECT_EQ(Text(w, "txtName"), QString::fromUtf8("전사"));
  EXPECT_EQ(Text(w, "txtHPPer"), "120");
  EXPECT_EQ(Text(w, "txtWpHIT"), "10");
  // When the picture came with the file, the source box holds a fixed marker rather than a path,
  // while picTemp already has the 384-wide sheet.
  EXPECT_EQ(Str(w, "txtSourcePath"), "(설정마침)");
  EXPECT_EQ(w->picTemp->Image().Width(), 384);
  // Opening a file is not an edit.
  EXPECT_FALSE(w->IsChanged());
  // One tick so the preview has a frame before the screen is saved.
  Tick(w->tmrAnime);
  SaveScreen(w, "wizard_job_general");

  // A negative number is taken as it stands and saved as -20.
  AnswerNumber(w, "cmdMgDEF", -20);
  // AnswerNumber reports the prompt it answered, so its title can be checked.
  EXPECT_EQ(AnswerNumber(w, "cmdResist_2", 4).title, "저항력의 수정치");
  // The answer is queued before the click, since the prompt takes the next queued answer.
  dialogs.AnswerText("기사");
  Click(w, "cmdName");
  ASSERT_TRUE(Enabled(w, "cmdSave"));
  // cmdSave_Click returns whether the file was written.
  ASSERT_TRUE(w->cmdSave_Click());
  clsResJob j = Read<clsResJob>("knight.job");
  EXPECT_EQ(j.JobMgDEF(), -20);
  EXPECT_EQ(j.JobResistStone(), 4);
  // Sleep resistance, not edited, stays 0 beside the edited stone resistance.
  EXPECT_EQ(j.JobResistSleep(), 0);
  EXPECT_EQ(j.JobName(), "기사");
  EXPECT_EQ(j.JobCTPercent(), 120) << "not shown, kept";
  // The abilities, not touched here, survive the save.
  EXPECT_EQ(j.AbilityName(1), "베기");
  // A second wizard on the saved file reads the edit back.
  auto* again = Open<frmWizJob>("knight.job");
  EXPECT_EQ(Text(again, "txtMgDEF"), "-20");
}

TEST_F(JobWizard, ThePictureMustBeA384By256Bitmap) {
  auto* w = Make<frmWizJob>();
  // CreateNewFile asks for the title; knight then names both the class file and its companion
  // picture.
  dialogs.AnswerText("knight");
  w->CreateNewFile();
  std::string sheet = Sheet("sheet.bmp");
  dialogs.AnswerFile(sheet);
  Click(w, "cmdSourcePath");
  // An accepted picture brings up no message box.
  EXPECT_TRUE(Boxes().empty());
  // With a title and a picture the class can now be saved, unlike the new class with neither.
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  TrueColorImage read;
  ASSERT_TRUE(PictureBox::ReadPicture(sheet, read));
  // The loaded sheet matches the file as PictureBox reads it, sampled at dot (200, 150).
  EXPECT_EQ(w->picTemp->Image().Pixel(200, 150), read.Pixel(200, 150));

  // Clear drops queued answers and the record of shown boxes, so each case checks only its own
  // messages.
  dialogs.Clear();
  // One dot too wide: 385 by 256.
  std::string wide = WriteOutside("wide.bmp", Bitmap(385, 256));
  dialogs.AnswerFile(wide);
  // Two answers: one for the size message and one for the failure to set the source that follows
  // it.
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(),
            (BoxList{{"파일 선택", wide + " 파일은 사이즈가 부적절합니다.\r\n사용가능한  그림은, 가로 384도트, "
                                          "세로 256도트 에 한합니다.  "},
                     {"파일 선택", "소스를 설정할 수 없습니다."}}));
  dialogs.Clear();
  // Right in size, yet refused for being too large a file.
  std::string big = WriteOutside("big.bmp", Bitmap(384, 256, 260001));
  dialogs.AnswerFile(big);
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", big + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."},
                              {"파일 선택", "소스를 설정할 수 없습니다."}}));
  dialogs.Clear();
  // A path nothing was written to.
  std::string gone = Outside("gone.bmp");
  dialogs.AnswerFile(gone);
  // A missing file gets one message, without the second one.
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdSourcePath");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", gone + " 파일이 없습니다."}}));
  // Every refusal so far has left the first sheet as the source.
  EXPECT_EQ(Str(w, "txtSourcePath"), sheet);

  // The battle field cuts the class's sheet: a picture its surfaces cannot
  // take (one bit a pixel by ffmpeg; ImageMagick's 4-bit one stored top row
  // first) is refused here, not found out in a battle; a longer header, or
  // an 8-bit sheet stored top row first as GIMP may save it, is taken.
  std::string mono = Outside("mono.bmp");
  // An empty path means ffmpeg wrote nothing, and the test stops rather than check a file that is
  // not there.
  ASSERT_FALSE(gvtest::FfmpegFile(mono, "-f lavfi -i testsrc=size=384x256 -frames:v 1 -pix_fmt monob").empty());
  const std::string nibbles =
      gvtest::MagickFile(Outside("magick-4.bmp"), "-size 384x256 gradient:red-blue -colors 16 -compress none", "BMP3");
  // Offset 28 is the bits-per-pixel field of a Windows bitmap: 14 bytes of file header plus 14
  // bytes into the info header.
  ASSERT_EQ(gvtest::Le16(nibbles, 28), 4) << "ImageMagick wrote no 4-bit bitmap";
  // The 4-bit file is flipped to top row first before it is written.
  for (const std::string& refused : {mono, WriteOutside("four.bmp", gvtest::TopRowFirst(nibbles))}) {
    dialogs.Clear();
    dialogs.AnswerFile(refused);
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    Click(w, "cmdSourcePath");
    EXPECT_EQ(Boxes(), (BoxList{{"파일 선택", refused + " 파일은 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다."},
                                {"파일 선택", "소스를 설정할 수 없습니다."}}));
    // A refused picture leaves the source box on the first sheet.
    EXPECT_EQ(Str(w, "txtSourcePath"), sheet);
  }
  const std::string byMagick = gvtest::MagickPaletteBmp(Outside("magick.bmp"), 384, 256);
  ASSERT_FALSE(byMagick.empty()) << "ImageMagick wrote no 8-bit bitmap";
  // A 124-byte info header, the size of the Windows V5 header, in place of the usual 40.
  for (const std::string& taken : {WriteOutside("v5.bmp", gvtest::WithLongInfoHeader(Bitmap(384, 256), 124)),
                                   WriteOutside("top.bmp", gvtest::TopRowFirst(byMagick))}) {
    dialogs.Clear();
    dialogs.AnswerFile(taken);
    Click(w, "cmdSourcePath");
    EXPECT_TRUE(Boxes().empty());
    // Each accepted picture becomes the source at once, with no message.
    EXPECT_EQ(Str(w, "txtSourcePath"), taken);
  }

  // An upper-case extension is still taken as a bitmap when dropped on the source box.
  std::string caps = WriteOutside("CAPS.BMP", Bitmap(384, 256));
  DropFiles(w, "txtSourcePath", {caps});
  EXPECT_EQ(Str(w, "txtSourcePath"), caps);
  // A dropped file that is not a bitmap only beeps.
  DropFiles(w, "txtSourcePath", {WriteOutside("sheet.png", "x")});
  EXPECT_EQ(beeps, 1);
  ASSERT_TRUE(w->cmdSave_Click());
  // The last picture taken was CAPS.BMP, so the companion knight.job.r1 holds exactly the bytes of
  // Bitmap(384, 256).
  EXPECT_EQ(TempDir::Read(File("knight.job.r1")), Bitmap(384, 256));
}

// Paint programs still write OS/2's headers: ImageMagick's BMP2 (12 bytes,
// colours of three bytes) and an OS/2 2.x file (64 bytes) of one picture are
// taken as the class's picture without a word, shown with the pixels and
// colours of the same picture in the 40-byte header, and copied as they
// are, which the battle field reads as that twin.
TEST_F(JobWizard, TakesPicturesWithOs2HeadersAsTheirWindowsTwins) {
  // Makes the outside folder before ImageMagick writes into it.
  std::filesystem::create_directories(Outside(""));
  const std::string bmp3 = MagickPaletteBmp(Outside("m3.bmp"), 384, 256);
  // The same picture twice: BMP3 with the 40-byte header, and BMP2.
  const std::string bmp2 = MagickPaletteBmp(Outside("m2.bmp"), 384, 256, "BMP2");
  ASSERT_FALSE(bmp3.empty() || bmp2.empty()) << "ImageMagick wrote no 8-bit bitmap";
  // The 32-bit value at byte 14 is the info header's length; 12 marks OS/2 1.x.
  ASSERT_EQ(Le32(bmp2, 14), 12u) << "ImageMagick wrote no OS/2 1.x header";
  // DecodeBmp8 takes bytes, not a string.
  auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  TrueColorImage shown;
  // shown is what the wizard should display, read from the Windows file.
  ASSERT_TRUE(PictureBox::ReadPicture(Outside("m3.bmp"), shown));
  Surface8 field;
  // field is what the battle field decodes from the Windows file, the reference for the saved
  // copies below.
  ASSERT_EQ(DecodeBmp8(bytes(bmp3), field), BmpProblem::None);
  int n = 0;
  // Three OS/2 forms: ImageMagick's BMP2, the Windows file with its header lengthened to 64 bytes,
  // and the Windows file with three-byte colours.
  for (const std::string& taken : {Outside("m2.bmp"), WriteOutside("os2.bmp", WithLongInfoHeader(bmp3, 64)),
                                   WriteOutside("os2-triples.bmp", WithOs2TripleColours(bmp3))}) {
    SCOPED_TRACE(taken);
    auto* w = Make<frmWizJob>();
    // A fresh title per pass, os2_1 to os2_3, so each save writes its own file and companion.
    const std::string title = "os2_" + std::to_string(++n);
    dialogs.AnswerText(title);
    w->CreateNewFile();
    // Drops the record of the title prompt, so the picture step is checked alone.
    dialogs.Clear();
    dialogs.AnswerFile(taken);
    Click(w, "cmdSourcePath");
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Str(w, "txtSourcePath"), taken);
    TrueColorImage& sheet = w->picTemp->Image();
    // At least the sheet's size, so every Pixel call below stays inside the picture.
    ASSERT_GE(sheet.Width(), 384);
    ASSERT_GE(sheet.Height(), 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 384; ++x) ASSERT_EQ(sheet.Pixel(x, y), shown.Pixel(x, y)) << x << "," << y;
    ASSERT_TRUE(w->cmdSave_Click());
    // The picture is kept as the companion named after the title with .job.r1.
    const std::string copy = TempDir::Read(File(title + ".job.r1"));
    EXPECT_TRUE(copy == TempDir::Read(taken)) << "copied as it is";
    Surface8 read;
    ASSERT_EQ(DecodeBmp8(bytes(copy), read), BmpProblem::None);
    // The same palette and, below, the same index at every dot as the Windows twin.
    EXPECT_EQ(read.Colors(), field.Colors());
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 384; ++x) ASSERT_EQ(read.Pixel(x, y), field.Pixel(x, y)) << x << "," << y;
    // Closed before the next pass makes its own wizard.
    w->close();
  }
}

TEST_F(JobWizard, EditsBeforeThereIsAPictureDoNotCount) {
  auto* w = Make<frmWizJob>();
  dialogs.AnswerText("knight");
  // The class has a title now, but no picture yet.
  w->CreateNewFile();
  AnswerNumber(w, "cmdSpeed", 2);
  // The speed reaches the class in memory...
  EXPECT_EQ(w->Job().JobSpeed(), 2);
  // ...yet does not count as a change while there is no picture.
  EXPECT_FALSE(w->IsChanged());
  // Cleared so only what closing shows is checked.
  dialogs.Clear();
  w->close();
  // Closing asks nothing, as there is no change to keep.
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(JobWizard, AFixedClassIsRefused) {
  // fixed.job is fighter.job marked fixed.
  Variant<clsResJob>("fighter.job", "fixed.job", [](clsResJob& j) { j.SetFixed(true); });
  // The answer is queued before opening, since the message comes up while the file loads.
  dialogs.AnswerMsgBox(mb::Ok);
  auto* w = Open<frmWizJob>("fixed.job");
  EXPECT_EQ(Boxes(), (BoxList{{"파일 불러오기", "이 파일은 고칠 수 없습니다. "}}));
  // The refused wizard stays hidden.
  EXPECT_TRUE(w->isHidden());
}

TEST_F(JobWizard, TheAbilitiesOfANewClassAreEmpty) {
  auto* w = Make<frmWizJob>();
  // optProperty_1 is the ability tab.
  Click(w, "optProperty_1");
  auto* force = Control<QComboBox>(w, "cmbForceType");
  // 63 force types, the first meaning no effect.
  EXPECT_EQ(force->count(), 63);
  EXPECT_EQ(force->itemText(0), QString::fromUtf8("효과없음"));
  EXPECT_EQ(force->itemText(1), QString::fromUtf8("오른손으로 베기"));
  EXPECT_EQ(Control<QComboBox>(w, "cmbDefType")->itemText(1), QString::fromUtf8("무기로서 판정 "));
  // Eight sub-pages, one per ability, all empty on a new class.
  for (int i = 0; i < 8; ++i) {
    Click(w, QString("optSubPage_%1").arg(i));
    for (const char* box : {"txtAName", "txtAAbout", "txtEffectUser", "txtEffectDisplay", "txtEffectTarget", "txtKey"})
      EXPECT_EQ(Text(w, box), "") << box << i;
    for (const char* box :
         {"txtANeedLevel", "txtCostHP", "txtCostMP", "txtDelay", "txtRange", "txtHeight", "txtExtent"})
      EXPECT_EQ(Text(w, box), "0") << box << i;
    // Power level starts at 1, the other numbers at 0.
    EXPECT_EQ(Text(w, "txtPowerLevel"), "1") << i;
    for (const char* box : {"chkStraight", "chkThrough", "chkNotUs", "chkNotEnemy"})
      EXPECT_FALSE(Control<QCheckBox>(w, box)->isChecked()) << box << i;
    // Through stays greyed while Straight is off.
    EXPECT_FALSE(Enabled(w, "chkThrough"));
    EXPECT_EQ(force->currentText(), QString::fromUtf8("효과없음")) << i;
    EXPECT_EQ(Control<QComboBox>(w, "cmbDefType")->currentText(), QString::fromUtf8("회피불능")) << i;
  }
}

TEST_F(JobWizard, TheAbilityTabShowsOneAbilityAndBrowsingIsNoEdit) {
  auto* w = Open<frmWizJob>("fighter.job");
  Click(w, "optProperty_1");
  // The tab opens on sub-page 0, the ability read as AbilityName(1) elsewhere.
  EXPECT_EQ(Text(w, "txtAName"), QString::fromUtf8("베기"));
  EXPECT_EQ(Control<QComboBox>(w, "cmbForceType")->currentText(), QString::fromUtf8("오른손으로 베기"));
  EXPECT_EQ(Control<QComboBox>(w, "cmbDefType")->currentText(), QString::fromUtf8("무기로서 판정 "));
  EXPECT_EQ(Text(w, "txtEffectTarget"), "slash");
  EXPECT_TRUE(Control<QCheckBox>(w, "chkNotUs")->isChecked());
  // Flipping between sub-pages only shows abilities: it neither marks a change nor enables saving.
  for (int i : {3, 1, 0}) {
    Click(w, QString("optSubPage_%1").arg(i));
    EXPECT_FALSE(w->IsChanged()) << i;
    EXPECT_FALSE(Enabled(w, "cmdSave")) << i;
  }
  Click(w, "optSubPage_3");
  EXPECT_EQ(Text(w, "txtKey"), "oldkey");
  EXPECT_EQ(Text(w, "txtEffectUser"), "fire");
  SaveScreen(w, "wizard_job_abilities");
  Click(w, "optProperty_0");
  Click(w, "optProperty_1");
  EXPECT_TRUE(Control<QPushButton>(w, "optSubPage_3")->isChecked()) << "the tab reopens where it was";
  EXPECT_FALSE(w->IsChanged());

  // An edit reaches the shown ability only, and counts.
  AnswerNumber(w, "cmdCostMP", 25);
  // Setting the list from code counts as an edit, as a user's choice would.
  Control<QComboBox>(w, "cmbDefType")->setCurrentIndex(2);
  EXPECT_TRUE(w->IsChanged());
  // Leaving the tab keeps the edits, and Save stays on.
  Click(w, "optProperty_0");
  EXPECT_TRUE(Enabled(w, "cmdSave"));
  ASSERT_TRUE(w->cmdSave_Click());
  clsResJob j = Read<clsResJob>("fighter.job");
  EXPECT_EQ(j.AbilityCostMP(4), 25);
  EXPECT_EQ(j.AbilityDefenseType(4), 2);
  EXPECT_EQ(j.AbilityCostMP(1), 0);
  EXPECT_EQ(j.AbilityDefenseType(1), 1);
}

TEST_F(JobWizard, TheAbilityPromptsAndLinksFollowTheirFields) {
  // knight.job gives ability 2 a force type of 200, and ability 1 Through on with Straight off.
  Variant<clsResJob>("fighter.job", "knight.job", [](clsResJob& j) {
    j.SetAbilityForceType(2, 200);
    j.SetAbilityThrough(1, 1);
    j.SetAbilityStraight(1, 0);
  });
  auto* w = Open<frmWizJob>("knight.job");
  Click(w, "optProperty_1");
  auto* straight = Control<QCheckBox>(w, "chkStraight");
  auto* through = Control<QCheckBox>(w, "chkThrough");
  EXPECT_TRUE(through->isChecked());
  // Through shows its stored value while greyed, as Straight is off.
  EXPECT_FALSE(through->isEnabled());
  straight->click();
  // Turning Straight on frees Through.
  EXPECT_TRUE(through->isEnabled());
  straight->click();
  EXPECT_FALSE(through->isEnabled());
  EXPECT_TRUE(through->isChecked()) << "greyed, not cleared";
  // The class keeps Through as 1 too.
  EXPECT_EQ(w->Job().AbilityThrough(1), 1);

  // Ten syllables offered for the name.
  dialogs.AnswerText("가나다라마바사아자차");
  Click(w, "cmdAName");
  // Only the first eight are kept.
  EXPECT_EQ(Str(w, "txtAName"), "가나다라마바사아");
  EXPECT_EQ(dialogs.shown().back().title, "클래스 명령 의 호칭");
  dialogs.AnswerText("설명");
  Click(w, "cmdAAbout");
  EXPECT_EQ(dialogs.shown().back().title, "클래스 명령 의 설명");
  EXPECT_EQ(dialogs.shown().back().text, " 64문자까지의 문자열을 입력해주세요.");
  // With the box emptied, the prompt still starts from 3, and giving no number leaves the height
  // at 3.
  Control<QLineEdit>(w, "txtHeight")->setText("");
  EXPECT_EQ(AnswerNumber(w, "cmdHeight", std::nullopt).start, "3");
  EXPECT_EQ(w->Job().AbilityHeight(1), 3);

  // A key item dropped on the effect box is refused with a beep and leaves the box empty.
  DropListFile(w, "txtEffectUser", "letter.iky");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Text(w, "txtEffectUser"), "");
  // On the key box it is taken, stored without its extension.
  DropListFile(w, "txtKey", "letter.iky");
  EXPECT_EQ(w->Job().AbilityKey(1), "letter");
  Click(w, "delKey");
  EXPECT_EQ(w->Job().AbilityKey(1), "");
  // Pick answers the file dialog and returns its title; the chosen file is stored without .iky.
  EXPECT_EQ(Pick(w, "cmdKey", "oldkey.iky"), "키 아이템 (*.iky)의 선택");
  EXPECT_EQ(w->Job().AbilityKey(1), "oldkey");
  EXPECT_EQ(Pick(w, "cmdEffectDisplay", "heal.efc"), "이펙트 (*.efc)의 선택");
  EXPECT_EQ(w->Job().AbilityEffectDisplay(1), "heal");

  // A force type the list does not name is shown as none and kept.
  Click(w, "optSubPage_1");
  EXPECT_EQ(Control<QComboBox>(w, "cmbForceType")->currentIndex(), -1);
  ASSERT_TRUE(w->cmdSave_Click());
  clsResJob j = Read<clsResJob>("knight.job");
  // The unlisted force type survives the save.
  EXPECT_EQ(j.AbilityForceType(2), 200);
  EXPECT_EQ(j.AbilityName(1), "가나다라마바사아");
  EXPECT_EQ(j.AbilityHeight(1), 3);
}

TEST_F(JobWizard, ThePreviewWalksThroughTheFacings) {
  auto* w = Make<frmWizJob>();
  // It runs at once, over a blank picture, and offers no menu yet.
  EXPECT_TRUE(w->tmrAnime->Enabled());
  EXPECT_FALSE(w->tmrAnime2->Enabled());
  // Walking is the pose checked from the start.
  EXPECT_TRUE(Item(w, "mnuAnimeWalk")->isChecked());
  Tick(w->tmrAnime);
  // The count moves even over a blank picture.
  EXPECT_EQ(w->AnimeCount, 1);
  // No pose menu while there is no picture.
  EXPECT_FALSE(MenuOffered(w));

  // A sheet dropped on the preview becomes the source.
  DropFiles(w, "picView", {Sheet("sheet.bmp")});
  ASSERT_EQ(Str(w, "txtSourcePath"), Outside("sheet.bmp"));
  EXPECT_TRUE(MenuOffered(w));
  // Reset so each step lines up with the expected frame.
  w->AnimeCount = 0;
  // The column each tick shows within a four-tick step cycle.
  const int columns[4] = {0, 1, 0, 2};
  for (int step = 0; step < 100; ++step) {
    Tick(w->tmrAnime);
    // Four ticks per cycle and 20 ticks per row, so 80 ticks walk all four rows. For step 85: s =
    // 5, which gives column columns[1] = 1 and row 0.
    int s = step % 80;
    EXPECT_EQ(Shown(w), std::make_pair(columns[s % 4], s / 20)) << step;
  }
  // After 100 ticks the count is 20, not 100: it has come round.
  EXPECT_EQ(w->AnimeCount, 20);
}

TEST_F(JobWizard, AChosenPoseTurnsAndChoosingItAgainStandsTurning) {
  auto* w = Make<frmWizJob>();
  DropFiles(w, "picView", {Sheet("sheet.bmp")});
  // Choosing a pose swaps the walk timer for the pose timer and unchecks walking.
  Item(w, "mnuAnimeLie")->trigger();
  EXPECT_FALSE(w->tmrAnime->Enabled());
  EXPECT_TRUE(w->tmrAnime2->Enabled());
  EXPECT_FALSE(Item(w, "mnuAnimeWalk")->isChecked());
  // The lie pose keeps to column 5 and turns one row every five ticks; step 12 shows (5, 2).
  for (int step = 0; step < 20; ++step) {
    Tick(w->tmrAnime2);
    EXPECT_EQ(Shown(w), std::make_pair(5, step / 5)) << step;
  }
  // Another pose takes over and unchecks the first.
  Item(w, "mnuAnimeBow")->trigger();
  EXPECT_FALSE(Item(w, "mnuAnimeLie")->isChecked());
  Tick(w->tmrAnime2);
  // The bow pose is column 4.
  EXPECT_EQ(Shown(w).first, 4);
  // Choosing the checked pose again unchecks it, leaving no item checked.
  Item(w, "mnuAnimeBow")->trigger();
  for (const char* item : {"mnuAnimeWalk", "mnuAnimeUpHand", "mnuAnimeBow", "mnuAnimeLie"})
    EXPECT_FALSE(Item(w, item)->isChecked()) << item;
  Tick(w->tmrAnime2);
  EXPECT_EQ(Shown(w), std::make_pair(0, 0)) << "standing, after a full turn of the pose";
}

TEST_F(JobWizard, StoppingTheWalkStandsTurningAndResumingGoesOn) {
  auto* w = Make<frmWizJob>();
  DropFiles(w, "picView", {Sheet("sheet.bmp")});
  // Seven walk ticks, then the walk is stopped.
  for (int i = 0; i < 7; ++i) Tick(w->tmrAnime);
  Item(w, "mnuAnimeWalk")->trigger();
  EXPECT_FALSE(Item(w, "mnuAnimeWalk")->isChecked());
  EXPECT_FALSE(w->tmrAnime->Enabled());
  EXPECT_TRUE(w->tmrAnime2->Enabled());
  // Stopping the walk hands over to the pose timer; six ticks later the preview stands on column
  // 0, row 1.
  for (int i = 0; i < 6; ++i) Tick(w->tmrAnime2);
  EXPECT_EQ(Shown(w), std::make_pair(0, 1));
  Item(w, "mnuAnimeWalk")->trigger();
  EXPECT_TRUE(w->tmrAnime->Enabled());
  EXPECT_FALSE(w->tmrAnime2->Enabled());
  // Resuming moves the count from 7 to 8. Then s = 7 gives column columns[3] = 2 and row 7 / 20 =
  // 0.
  Tick(w->tmrAnime);
  EXPECT_EQ(w->AnimeCount, 8) << "on from where it stopped";
  EXPECT_EQ(Shown(w), std::make_pair(2, 0));
  // A timer that is off does not tick.
  EXPECT_FALSE((clock.clock().Advance(400), w->tmrAnime2->Poll()));
}

TEST_F(JobWizard, ThePreviewTakesPartInTheImport) {
  auto* w = Make<frmWizJob>();
  // A double click on the preview opens the file dialog.
  DoubleClick(w, "picView");
  EXPECT_EQ(dialogs.shown().back().kind, "open");
  std::string sheet = Sheet("sheet.bmp");
  DropFiles(w, "picView", {sheet});
  Tick(w->tmrAnime);
  std::pair<int, int> before = Shown(w);
  // The sheet is moving before the refused drop.
  EXPECT_NE(before.first, -1);
  // A refused picture leaves the old one moving, and its menu.
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  // A 64 by 64 picture, the size of one frame but not of a sheet.
  const std::string small = WriteOutside("small.bmp", Bitmap(64, 64));
  DropFiles(w, "picView", {small});
  EXPECT_EQ(Boxes(),
            (BoxList{{"파일 선택", small + " 파일은 사이즈가 부적절합니다.\r\n사용가능한  그림은, 가로 384도트, "
                                           "세로 256도트 에 한합니다.  "},
                     {"파일 선택", "소스를 설정할 수 없습니다."}}));
  Tick(w->tmrAnime);
  // The old sheet still shows a frame.
  EXPECT_NE(Shown(w).first, -1);
  EXPECT_TRUE(MenuOffered(w));
}
