// The system graphics page and its table: the list, the required format
// line and the preview, and the acceptance of a replacement picture by file
// size and exact dimensions, by the file dialog and by a drop.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <set>
#include <tuple>

#include "PublishFixture.h"
#include "designer/publish/StretchImage.h"
#include "designer/publish/SystemPictureTable.h"
#include "designer/publish/frmProjectResource.h"
#include "common/RunError.h"
#include "common/ui/PictureBox.h"
#include "designer/shell/SourceImport.h"
#include "platform/Bmp8.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/Magick.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// The line the page puts before a refused source; it follows each other refusal as a second box
// and prefixes the system's error descriptions.
const std::string kCannotSet = "소스를 설정할 수 없습니다.\r\n";

// A 24-bit bitmap of one colour, written here byte by byte.
std::string Bmp24(int width, int height) {
  // Rows of 3-byte pixels are padded to a multiple of 4 bytes, e.g. width 24 gives 72 and width 25
  // gives (75 + 3) / 4 * 4 = 78.
  int stride = (width * 3 + 3) / 4 * 4;
  // 54 bytes are the 14-byte file header and the 40-byte info header, with no palette; e.g. 24 x
  // 24 gives 54 + 72 * 24 = 1782 bytes.
  std::string s(54 + static_cast<std::size_t>(stride) * height, '\0');
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  s[0] = 'B';
  s[1] = 'M';
  put32(2, static_cast<std::uint32_t>(s.size()));
  put32(10, 54);
  put32(14, 40);
  // A positive height stores the bottom row first; the tests turn that with TopRowFirst where
  // needed.
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  s[26] = 1;
  s[28] = 24;
  // Compression at offset 30 stays zero, so the pixels are uncompressed.
  put32(34, static_cast<std::uint32_t>(stride * height));
  // Walks the pixel bytes in 3-byte steps regardless of row ends; the guard drops a trailing
  // partial step so no write passes the end.
  for (std::size_t i = 54; i < s.size(); i += 3)
    if (i + 2 < s.size()) {
      // Bytes are in BMP's blue, green, red order.
      s[i] = 0x20;
      s[i + 1] = 0x60;
      s[i + 2] = static_cast<char>(0xC0);
    }
  return s;
}

// An 8-bit sheet padded with trailing bytes to `bytes` in all.
std::string Sheet(int width, int height, std::size_t bytes = 0) {
  std::string s = SheetBmp(width, height);
  // Only grows the file: a `bytes` at or below the sheet's own size, such as the default 0, leaves
  // it as written.
  if (bytes > s.size()) s.resize(bytes, '\0');
  return s;
}

// The Resource page of the shell opened on the sample's copy, with a separate folder for candidate
// pictures outside the work folder.
class ResourcePage : public PublishTest {
 protected:
  ResourcePage() : page(PageOf<frmProjectResource>(ProjectPage::Resource)) {}
  void Select(std::int16_t number) {
    // Looked up by the entry's picture number held as item data, not by position, since the
    // numbers have gaps.
    int index = page->cmbType->findData(number);
    ASSERT_GE(index, 0) << number;
    page->cmbType->setCurrentIndex(index);
    // Checks that the page followed the combo change; a failure returns from this helper only.
    ASSERT_EQ(page->SelectedType(), number);
  }
  frmProjectResource* page;
  TempDir pictures;
};

}  // namespace

TEST_F(ResourcePage, TheTableHoldsFortySevenPicturesAnUncompressedBitmapFits) {
  const auto& table = SystemPictureTable();
  std::set<int> numbers;
  std::set<std::string> files;
  std::set<int> takes24Bit;
  for (const SystemPictureEntry& e : table) {
    SCOPED_TRACE(e.file);
    numbers.insert(e.number);
    files.insert(e.file);
    // A width divisible by 4 needs no row padding at 8 bits or at 24 bits.
    EXPECT_EQ(e.width % 4, 0);
    // 1078 = 54 header bytes + 256 colours * 4 bytes, so each entry's limit admits an uncompressed
    // 8-bit bitmap of its size.
    EXPECT_LE(1078 + e.width * e.height, e.maxBytes);
    // 24 bits take 54 + 3 bytes a pixel; e.g. 24 x 24 gives 1782, within a 4096-byte limit, so
    // entry 39 takes one.
    if (54 + e.width * e.height * 3 <= e.maxBytes) takes24Bit.insert(e.number);
    // The lookup returns the table's own entry, not a copy.
    EXPECT_EQ(SystemPictureByNumber(e.number), &e);
  }
  // Equal counts of numbers and files mean neither repeats.
  EXPECT_EQ(numbers.size(), 47u);
  EXPECT_EQ(files.size(), 47u);
  // Numbers absent from the table, negatives included, give nullptr.
  for (std::int16_t none : {2, 31, 49, -1}) {
    EXPECT_EQ(SystemPictureByNumber(none), nullptr) << none;
  }
  // The package, the 96 x 24 commands, the 64 x 32 marks limited to 10000
  // bytes, the 80 x 20 battle commands and the 24 x 24 symbols.
  EXPECT_EQ(takes24Bit, (std::set<int>{0, 15, 16, 17, 45, 46, 21, 14, 19, 24, 26, 27, 28, 36, 37, 39, 40, 41, 42}));
  // Checks the table's order by position as well as its text.
  EXPECT_STREQ(table[8].title, "보조창［중］");
  EXPECT_STREQ(table[8].file, "gorvfk3.rg");
  // Neighbouring limits checked to the byte.
  EXPECT_EQ(SystemPictureByNumber(12)->maxBytes, 65535);
  EXPECT_EQ(SystemPictureByNumber(22)->maxBytes, 65536);
}

TEST_F(ResourcePage, OpensOnThePackageAndShowsEachPicturesFormat) {
  EXPECT_EQ(page->windowTitle(), QString::fromUtf8("그래픽 일람"));
  EXPECT_EQ(page->size(), QSize(306, 277));
  EXPECT_FALSE(page->optProperty_0->isVisibleTo(page));
  EXPECT_EQ(page->pfrProperty_0->geometry(), QRect(0, 6, 306, 265));
  EXPECT_EQ(page->imgSource_0->geometry(), QRect(6, 60, 265, 200));
  ASSERT_EQ(page->cmbType->count(), 47);
  EXPECT_EQ(page->cmbType->itemText(0), QString::fromUtf8("패키지"));
  EXPECT_EQ(page->cmbType->itemText(3), QString::fromUtf8("로드 배경 "));
  EXPECT_EQ(page->cmbType->currentIndex(), 0);
  EXPECT_EQ(page->SelectedType(), 0);
  EXPECT_EQ(page->lblSource_0->text(), QString::fromUtf8("폭： 240 , 높이： 180 , 색： 256"));
  EXPECT_EQ(page->imgSource_0->Picture().size(), QSize(240, 180));
  // Shown so the screenshot has the page on screen.
  shell->SetPageShown(ProjectPage::Resource, true);
  SaveScreen(page, "designer_publish_graphics");

  // SetSourceValue returns the selected entry's byte limit, size and target path through these
  // references.
  std::int32_t maxBytes = 0, width = 0, height = 0;
  std::string path;
  Select(1);
  page->SetSourceValue(maxBytes, width, height, path);
  EXPECT_EQ(maxBytes, 3000000);
  // The target is joined to the work folder with '/'.
  EXPECT_EQ(path, Work() + "/gorvend.rg");
  EXPECT_EQ(page->lblSource_0->text(), QString::fromUtf8("폭： 480 , 높이： 5760 , 색： 256"));
  EXPECT_EQ(page->imgSource_0->Picture().size(), QSize(480, 5760));

  // A file missing from the work folder leaves the preview as it was; the
  // line still states what the picture must be.
  fs::remove(Work() + "/bsstop.rg");
  Select(34);
  // The format line comes from the table even when the file is missing.
  EXPECT_EQ(page->lblSource_0->text(), QString::fromUtf8("폭： 64 , 높이： 32 , 색： 256"));
  // Still the ending's 480 x 5760 from entry 1: a missing file does not clear the preview.
  EXPECT_EQ(page->imgSource_0->Picture().size(), QSize(480, 5760));
  EXPECT_FALSE(shell->Changed) << "looking changes nothing";
}

TEST_F(ResourcePage, APictureIsTakenOnlyWithinItsFileSizeAndAtItsExactSize) {
  struct Case {
    const char* name;
    std::int16_t number;
    std::string bytes;
    bool taken;
    // A refusal gives the reason box, then kCannotSet as a second box.
    std::vector<std::string> messages;  // after the candidate's path where they start with " "
  };
  const std::string wrongSize = " 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로 24도트, 세로 24도트 에 한합니다.";
  const std::string tooLarge = " 사용할 수 없습니다. 파일사이즈가 너무 큽니다.";
  // The battle field's own pictures must be ones its surfaces take.
  const std::string notField = " 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다.";
  // ImageMagick's own 8-bit bitmap, turned to store its top row first, as
  // GIMP may save it.
  const std::string byMagick = MagickPaletteBmp(pictures.File("magick.bmp"), 24, 24);
  // Without ImageMagick the top-row-first 8-bit case has nothing to test.
  ASSERT_FALSE(byMagick.empty()) << "ImageMagick wrote no 8-bit bitmap";
  const Case cases[] = {
      {"at the limit", 39, Sheet(24, 24, 4096), true, {}},
      {"8-bit symbol of the field stored top row first", 39, TopRowFirst(byMagick), true, {}},
      {"24-bit symbol of the field stored top row first", 39, TopRowFirst(Bmp24(24, 24)), false, {notField, kCannotSet}},
      {"one byte over", 39, Sheet(24, 24, 4097), false, {tooLarge, kCannotSet}},
      {"one pixel too wide", 39, Sheet(25, 24), false, {wrongSize, kCannotSet}},
      {"one pixel too low", 39, Sheet(24, 23), false, {wrongSize, kCannotSet}},
      {"24-bit symbol of the field", 39, Bmp24(24, 24), false, {notField, kCannotSet}},
      {"symbol with a version 5 header", 39, WithLongInfoHeader(Sheet(24, 24), 124), true, {}},
      {"24-bit command of the town", 15, Bmp24(96, 24), true, {}},
      {"24-bit title", 8, Bmp24(480, 360), false, {tooLarge, kCannotSet}},
      {"the tall ending", 1, Sheet(480, 5760), true, {}},
      {"the wide sortie background", 4, Sheet(1440, 360), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Select(c.number);
    std::int32_t maxBytes = 0, width = 0, height = 0;
    std::string target;
    page->SetSourceValue(maxBytes, width, height, target);
    // Kept to prove a refused candidate leaves the target untouched.
    const std::string before = TempDir::Read(target);
    std::string candidate = pictures.Write(std::string(c.name) + ".bmp", c.bytes);
    // Cleared so that each case shows the click sets it anew, refusals included.
    shell->Changed = false;
    dialogs.Clear();
    dialogs.AnswerFile(candidate);
    // One Ok queued for each box the case expects.
    for (std::size_t box = 0; box < c.messages.size(); ++box) dialogs.AnswerMsgBox(mb::Ok);
    page->cmdSource_0->click();

    std::vector<std::string> expected;
    // Messages starting with a space are suffixes to the candidate's path.
    for (const std::string& m : c.messages) expected.push_back(m[0] == ' ' ? candidate + m : m);
    EXPECT_EQ(dialogs.Messages(), expected);
    // The filter in the page's "description|pattern" form.
    EXPECT_EQ(dialogs.shown()[0].request.filter, "비트맵 파일 (*.bmp)|*.bmp");
    EXPECT_EQ(TempDir::Read(target), c.taken ? c.bytes : before);
    if (c.taken) {
      // Uses the entry's width and height from SetSourceValue: a taken picture is shown at its
      // exact size.
      EXPECT_EQ(page->imgSource_0->Picture().size(), QSize(width, height));
    }
    EXPECT_TRUE(shell->Changed);
  }
}

// The battle field's own pictures in OS/2's forms, ImageMagick's BMP2 (12
// bytes, colours of three bytes) and OS/2 2.x (64 bytes), are taken without
// a word, shown as their twin in the 40-byte header, and copied as they are,
// which the field reads with the twin's pixels and colours.
TEST_F(ResourcePage, FieldPicturesWithOs2HeadersAreTakenAsTheirWindowsTwins) {
  auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  // The two field entries, symbol 39 at 24 x 24 and mark 34 at 64 x 32.
  for (const auto& [number, width, height] : {std::tuple{39, 24, 24}, std::tuple{34, 64, 32}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The twin has the 40-byte header; the core file is ImageMagick's BMP2 with the 12-byte
    // header.
    const std::string twin = MagickPaletteBmp(pictures.File("twin" + size + ".bmp"), width, height);
    const std::string core = MagickPaletteBmp(pictures.File("core" + size + ".bmp"), width, height, "BMP2");
    ASSERT_FALSE(twin.empty() || core.empty()) << "ImageMagick wrote no 8-bit bitmap";
    Surface8 field;
    // The field's decoding of the twin is the reference for pixels and colours.
    ASSERT_EQ(DecodeBmp8(bytes(twin), field), BmpProblem::None);
    // The reference preview, read through the same importer the page uses.
    const QImage shown = ToQImage(SourceImport::ReadPicture(pictures.File("twin" + size + ".bmp")));
    // The 12-byte file and the twin widened to a 64-byte header, as OS/2 2.x writes.
    for (const std::string& candidate : {pictures.File("core" + size + ".bmp"),
                                         pictures.Write("os2" + size + ".bmp", WithLongInfoHeader(twin, 64))}) {
      SCOPED_TRACE(candidate);
      Select(static_cast<std::int16_t>(number));
      ASSERT_TRUE(SystemPictureByNumber(static_cast<std::int16_t>(number))->field);
      std::int32_t maxBytes = 0, w = 0, h = 0;
      std::string target;
      page->SetSourceValue(maxBytes, w, h, target);
      dialogs.Clear();
      dialogs.AnswerFile(candidate);
      page->cmdSource_0->click();
      EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages()[0];
      const std::string copy = TempDir::Read(target);
      // Byte-identical: the page does not rewrite the header to the 40-byte form.
      EXPECT_TRUE(copy == TempDir::Read(candidate)) << "copied as it is";
      EXPECT_EQ(page->imgSource_0->Picture(), shown);
      Surface8 read;
      ASSERT_EQ(DecodeBmp8(bytes(copy), read), BmpProblem::None);
      EXPECT_EQ(read.Colors(), field.Colors());
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(read.Pixel(x, y), field.Pixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(ResourcePage, TheRefusalsOfFilesThatAreNoPicturesOrAreGone) {
  Select(39);
  const std::string target = Work() + "/bspois.rg";
  const std::string before = TempDir::Read(target);

  std::string notAPicture = pictures.Write("text.bmp", "this is no picture");
  dialogs.AnswerFile(notAPicture);
  dialogs.AnswerMsgBox(mb::Ok);
  // Unreadable content gets kCannotSet followed by the system's BadFormat description, in one box.
  page->cmdSource_0->click();
  // The reason in the system's own words.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kCannotSet + RunError::DescriptionOf(err::BadFormat)});

  dialogs.Clear();
  dialogs.AnswerFile(pictures.File("gone.bmp"));
  dialogs.AnswerMsgBox(mb::Ok);
  page->cmdSource_0->click();
  // A path that was never written gives only the missing-file message.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{pictures.File("gone.bmp") + " 은 없습니다."});

  // Cancelling says nothing, yet the project counts as changed.
  dialogs.Clear();
  shell->Changed = false;
  // No file is the dialog's cancel.
  dialogs.AnswerFile(std::nullopt);
  page->cmdSource_0->click();
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(shell->Changed);
  EXPECT_EQ(TempDir::Read(target), before);
}

TEST_F(ResourcePage, AFailedCopyKeepsTheOldFileAndTheOldPreview) {
  Select(39);
  const QImage shown = page->imgSource_0->Picture();
  // A directory under the target's name makes the copy fail.
  fs::remove(Work() + "/bspois.rg");
  fs::create_directory(Work() + "/bspois.rg");  // nothing can be written there
  dialogs.AnswerFile(pictures.Write("new.bmp", Sheet(24, 24)));
  dialogs.AnswerMsgBox(mb::Ok);
  page->cmdSource_0->click();
  // The copy failure is reported with PathFileAccess's description after kCannotSet.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kCannotSet + RunError::DescriptionOf(err::PathFileAccess)});
  EXPECT_TRUE(fs::is_directory(Work() + "/bspois.rg"));
  EXPECT_EQ(page->imgSource_0->Picture(), shown);
}

TEST_F(ResourcePage, ADropTakesTheFirstFileWhenItIsABitmap) {
  Select(40);
  const std::string target = Work() + "/bsslp.rg";
  const std::string good = Sheet(24, 24, 2000);
  // The same valid bytes under an upper-case extension, a doubled extension and none.
  const std::string capitals = pictures.Write("SLEEP.BMP", good);
  const std::string wrong = pictures.Write("sleep.bmp.txt", good);
  const std::string bare = pictures.Write("sleep", good);
  const std::string before = TempDir::Read(target);
  // Refused with a beep: nothing shown, nothing replaced, the project changed.
  for (const std::vector<std::string>& drop : {std::vector<std::string>{wrong}, std::vector<std::string>{bare},
                                               std::vector<std::string>{}, std::vector<std::string>{wrong, capitals}}) {
    shell->Changed = false;
    page->imgSource_OLEDragDrop(drop);
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(TempDir::Read(target), before);
    EXPECT_TRUE(shell->Changed);
  }
  // Taken, so the .bmp check ignores case.
  page->imgSource_OLEDragDrop({capitals, wrong});
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(TempDir::Read(target), good);

  // The new file is what the preview shows when the entry comes round again.
  const QImage replaced = page->imgSource_0->Picture();
  // Going away and back reloads the preview from the replaced target file.
  Select(0);
  EXPECT_NE(page->imgSource_0->Picture(), replaced);
  Select(40);
  EXPECT_EQ(page->imgSource_0->Picture(), replaced);
}

TEST_F(ResourcePage, ClosingHidesThePageAndANewProjectStartsItAfresh) {
  shell->SetPageShown(ProjectPage::Resource, true);
  Select(40);
  // Closing hides the page and unticks its shell button but keeps it loaded.
  page->close();
  EXPECT_FALSE(page->isVisible());
  EXPECT_FALSE(Button(shell.get(), "chkProjectResource")->isChecked());
  EXPECT_EQ(page->SelectedType(), 40) << "still loaded";

  // Closing the project unloads the page, so reopening builds a new one on entry 0.
  ASSERT_TRUE(shell->CloseProject());
  EXPECT_FALSE(shell->PageLoaded(ProjectPage::Resource));
  OpenProject(*shell, Work() + "/DawnBlade.gvp");
  auto* again = PageOf<frmProjectResource>(ProjectPage::Resource);
  EXPECT_EQ(again->SelectedType(), 0);
  EXPECT_EQ(again->imgSource_0->Picture().size(), QSize(240, 180));
}

TEST_F(ResourcePage, AHugePictureIsRefusedByTheSharedReaderBeforeItIsDecoded) {
  // Small files whose headers claim more pixels than any window takes: a
  // bitmap written here with its size fields raised, and a one-colour
  // picture another program wrote, both well under the byte limit. The
  // page's own refusal is the one box the user gets.
  std::string header = Sheet(24, 24);
  auto put32 = [&header](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // Only the header's width and height become 4000; the file stays a small 24 x 24 sheet.
  put32(18, 4000);
  put32(22, 4000);
  // PNG content under a .BMP name, 4000 x 2500 pixels.
  const std::string made = FfmpegFile(pictures.File("made.png"), "-f lavfi -i color=c=black:size=4000x2500 -frames:v 1");
  ASSERT_FALSE(made.empty()) << "ffmpeg";
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {{"claims.bmp", header}, {"black.BMP", made}};
  // Entry 1, whose 3000000-byte limit both candidates are under.
  Select(1);
  std::int32_t maxBytes = 0, width = 0, height = 0;
  std::string target;
  page->SetSourceValue(maxBytes, width, height, target);
  const std::string before = TempDir::Read(target);
  const QImage shown = page->imgSource_0->Picture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Under the limit, so the refusal cannot come from file size.
    ASSERT_LT(c.bytes.size(), static_cast<std::size_t>(maxBytes));
    const std::string candidate = pictures.Write(c.name, c.bytes);
    dialogs.Clear();
    dialogs.AnswerFile(candidate);
    // Two Oks are queued, yet only one box is expected.
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    page->cmdSource_0->click();
    // The BadFormat refusal alone, with no size or dimension message.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kCannotSet + RunError::DescriptionOf(err::BadFormat)});
    EXPECT_EQ(TempDir::Read(target), before);
    // The preview keeps entry 1's picture.
    EXPECT_EQ(page->imgSource_0->Picture(), shown);
  }
}
