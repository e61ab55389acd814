// The three source pictures of a battle stage: their exact sizes and byte
// limits, import by dialog and by drop, and the field pictures reloaded
// when a picture changes while the field is shown.
#include <QImage>
#include <QScrollBar>
#include <filesystem>
#include <map>

#include "common/FileIO.h"
#include "common/ui/PictureBox.h"
#include "platform/Bmp8.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/Magick.h"

using namespace gv;
using namespace gvtest;

namespace {

// Fixture for the source-picture tests. Its helpers write pictures outside the game folder and
// return the full path. That path is what a file dialog is answered with, and what an accepted
// import shows in its path box.
class BattleSources : public BattleStageTest {
 protected:
  // The file holds whatever Bitmap builds for these dimensions. The tests below vary only the
  // size, so a refusal of such a file comes from its size alone.
  std::string Picture(const std::string& name, int width, int height) {
    return WriteOutside(name, Bitmap(width, height));
  }
  // A 24-bit bitmap, over three bytes a pixel.
  std::string TrueColour(const std::string& name, int width, int height) {
    // RGB888 saved as BMP keeps three bytes a pixel, so 320 by 1024 gives 983040 bytes of pixels
    // before any header.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(10, 200, 30));
    std::string path = Outside(name);
    // QImage::save does not create folders, so the parent folder is made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // EXPECT rather than ASSERT, since a fatal gtest assertion can only sit in a function that
    // returns void.
    EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    return path;
  }
};

}  // namespace

// Sources 1, 2 and 3 want 480x1024, 320x256 and 320x1024. Each case clicks one source's button
// with one file, then compares the boxes shown and the path box afterwards.
TEST_F(BattleSources, EachSourceTakesOnlyItsExactSizeWithinItsByteLimit) {
  struct Case {
    int source;
    std::string path;
    BoxList boxes;  // none: accepted
  };
  // Every refusal that gives a reason ends with this second box under the same title. An
  // unreadable file shows this box alone, and a missing file shows only its own message.
  const std::string refused = "소스를 설정할 수 없습니다.";
  // One row short of the background's 1024, so the size check fires.
  const std::string short1 = Picture("short.bmp", 480, 1023);
  const std::string bg = Picture("bg.bmp", 480, 1024);
  const std::string sheet = Picture("sheet.bmp", 320, 1024);
  const std::string top = Picture("top.bmp", 320, 256);
  const std::string tall = Picture("tall.bmp", 320, 257);
  const std::string deep = TrueColour("deep.bmp", 320, 1024);
  // The case below expects the too-large message and not the format one for this 983040-byte
  // picture, so the byte limit is reported instead of the depth.
  ASSERT_GT(FileLength(deep), 980000);
  // Right pixel size for source 1, but the third argument makes this file too large for that
  // source's byte limit.
  const std::string padded = WriteOutside("padded.bmp", Bitmap(480, 1024, 512001));
  // Not a bitmap at all, so no reason is given, only the closing refusal.
  const std::string garbage = WriteOutside("garbage.bmp", std::string(600, 'x'));
  // The message names the size the source needs, not the size of the file: tall.bmp at 320x257 is
  // answered with 320 and 256.
  auto badSize = [](const std::string& p, int w, int h) {
    return Box{"파일 선택", p + " 파일은 사이즈가 부적절합니다.\r\n사용가능한 그림은, 가로" + std::to_string(w) +
                                "도트, 세로 " + std::to_string(h) + " 에 한합니다."};
  };
  auto tooLarge = [](const std::string& p) {
    return Box{"파일 선택", p + " 파일은 사용할 수 없습니다. 파일 사이즈가 너무 큽니다."};
  };
  // The field draws every picture of a stage: one its surfaces cannot take
  // (here one bit a pixel, by ffmpeg) is refused at the import.
  const std::string mono = Outside("mono.bmp");
  // An empty path means ffmpeg produced nothing, and the case table would then test a missing file
  // instead.
  ASSERT_FALSE(gvtest::FfmpegFile(mono, "-f lavfi -i testsrc=size=480x1024 -frames:v 1 -pix_fmt monob").empty());
  const Box notField{"파일 선택", mono + " 파일은 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다."};
  // The same sheet with a 108-byte info header, the Windows V4 layout, which source 3 accepts.
  const std::string v4 = WriteOutside("v4.bmp", gvtest::WithLongInfoHeader(Bitmap(320, 1024), 108));
  // Stored top row first, as GIMP may save them: ImageMagick's 8-bit
  // pictures are taken, its 4-bit one is not.
  const std::string magickBg = gvtest::MagickPaletteBmp(Outside("magick-bg.bmp"), 480, 1024);
  const std::string magickTop = gvtest::MagickPaletteBmp(Outside("magick-top.bmp"), 320, 256);
  ASSERT_FALSE(magickBg.empty() || magickTop.empty()) << "ImageMagick wrote no 8-bit bitmap";
  const std::string bgTopFirst = WriteOutside("bg-top.bmp", gvtest::TopRowFirst(magickBg));
  const std::string topTopFirst = WriteOutside("top-top.bmp", gvtest::TopRowFirst(magickTop));
  const std::string nibbles = gvtest::MagickFile(Outside("magick-4.bmp"), "-size 320x256 gradient:red-blue -colors 16 -compress none", "BMP3");
  // Offset 28 is the bits-per-pixel field of the 40-byte header (14 file-header bytes plus 14), so
  // this proves the file really is 4-bit before its refusal is expected.
  ASSERT_EQ(gvtest::Le16(nibbles, 28), 4) << "ImageMagick wrote no 4-bit bitmap";
  const std::string fourTopFirst = WriteOutside("four-top.bmp", gvtest::TopRowFirst(nibbles));
  const Box fourNotField{"파일 선택", fourTopFirst + " 파일은 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다."};
  // Order matters. Within a source the refusals come before the accepted pictures, so each refusal
  // is checked against whatever the box held before. The last accepted sheet is what the checks
  // after the loop see.
  const Case cases[] = {
      {1, short1, {badSize(short1, 480, 1024), {"파일 선택", refused}}},
      {1, padded, {tooLarge(padded), {"파일 선택", refused}}},
      {1, mono, {notField, {"파일 선택", refused}}},
      {2, tall, {badSize(tall, 320, 256), {"파일 선택", refused}}},
      {2, fourTopFirst, {fourNotField, {"파일 선택", refused}}},
      {2, topTopFirst, {}},
      {2, top, {}},
      {1, bgTopFirst, {}},
      {1, bg, {}},
      {3, deep, {tooLarge(deep), {"파일 선택", refused}}},
      {3, bg, {badSize(bg, 320, 1024), {"파일 선택", refused}}},
      {3, garbage, {{"파일 선택", refused}}},
      {3, Outside("missing.bmp"), {{"파일 선택", Outside("missing.bmp") + " 파일이 없습니다."}}},
      {3, v4, {}},
      {3, sheet, {}},
  };
  // One new stage serves all cases, so each click sees the state the earlier cases left.
  auto* w = NewStage("sources");
  for (const Case& c : cases) {
    // Cleared so that Boxes() holds this case's messages only.
    dialogs.Clear();
    const std::string before = Str(w, QString("txtSourcePath_%1").arg(c.source).toUtf8().constData());
    dialogs.AnswerFile(c.path);
    // One Ok is queued per expected box; an accepted case queues none.
    for (std::size_t i = 0; i < c.boxes.size(); ++i) dialogs.AnswerMsgBox(mb::Ok);
    Click(w, QString("cmdSourcePath_%1").arg(c.source));
    EXPECT_EQ(Boxes(), c.boxes) << c.source << " " << c.path;
    const std::string shown = Str(w, QString("txtSourcePath_%1").arg(c.source).toUtf8().constData());
    // Acceptance shows the chosen path; a refusal leaves the text exactly as it was before the
    // click.
    EXPECT_EQ(shown, c.boxes.empty() ? c.path : before) << c.path;
  }
  // The last dialog shown is the open-file dialog of the final case, with a bitmap-only filter.
  ASSERT_EQ(dialogs.shown().back().kind, "open");
  EXPECT_EQ(dialogs.shown().back().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
  // The label keeps the path of the last accepted side sheet, sheet.bmp, not the v4 file taken
  // before it.
  EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath_3")->text().toStdString(), sheet);
  // The image box holds the background at 480 by 1024, from bg.bmp, the last picture accepted for
  // source 1.
  EXPECT_EQ(w->imgSource1->Picture().size(), QSize(480, 1024));
  // With a side sheet set, its palette is visible, and both palettes can scroll.
  EXPECT_FALSE(w->sidePalette->picSource->isHidden());
  EXPECT_TRUE(w->sidePalette->vsc->isEnabled());
  EXPECT_TRUE(w->topPalette->vsc->isEnabled());
  EXPECT_TRUE(Enabled(w, "cmdPlay")) << "background and side tiles are set";
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no team has a unit on the map";
}

// Each source picture of a stage in OS/2's forms, ImageMagick's BMP2 (12
// bytes, colours of three bytes) and OS/2 2.x (64 bytes), is taken without a
// word with the pixels and colours of its twin in the 40-byte header: the
// field shown reloads from it, and the stage saves it as it is.
TEST_F(BattleSources, PicturesWithOs2HeadersAreTakenAsTheirWindowsTwins) {
  // ImageMagick writes the twins straight into this folder, so the folder must exist first.
  std::filesystem::create_directories(Outside(""));
  struct Source {
    int index, width, height;
  };
  // The same sizes per source as in the test above.
  const Source sources[] = {{1, 480, 1024}, {2, 320, 256}, {3, 320, 1024}};
  // One pass per OS/2 form, each in a fresh prepared window: a 12-byte core header written by
  // ImageMagick, and a 64-byte header put into the twin.
  for (const bool core : {true, false}) {
    SCOPED_TRACE(core ? "OS/2 1.x" : "OS/2 2.x");
    auto* w = OpenField();
    dialogs.Clear();
    std::map<int, std::string> taken, twins;
    for (const Source& s : sources) {
      const std::string name = std::to_string(s.index) + (core ? "-core.bmp" : "-os2.bmp");
      const std::string twin = MagickPaletteBmp(Outside("twin-" + name), s.width, s.height);
      ASSERT_FALSE(twin.empty()) << "ImageMagick wrote no 8-bit bitmap";
      // In the core pass nothing is written here; the file is made inside the assertion below, so
      // that call must stay.
      const std::string path = core ? Outside(name) : WriteOutside(name, WithLongInfoHeader(twin, 64));
      if (core) {
        // Offset 14 holds the info header's size, which is 12 for the OS/2 1.x form.
        ASSERT_EQ(Le32(MagickPaletteBmp(path, s.width, s.height, "BMP2"), 14), 12u);
      }
      taken[s.index] = path;
      twins[s.index] = Outside("twin-" + name);
      dialogs.AnswerFile(path);
      Click(w, QString("cmdSourcePath_%1").arg(s.index));
      // The streamed message is built only when the check fails, so front() is never reached while
      // no box was shown.
      EXPECT_TRUE(Boxes().empty()) << Boxes().front().second;
      EXPECT_EQ(Str(w, QString("txtSourcePath_%1").arg(s.index).toUtf8().constData()), path);
      TrueColorImage want;
      ASSERT_TRUE(PictureBox::ReadPicture(twins[s.index], want));
      // The background is compared with what an ImageBox shows for the twin, so any conversion the
      // box applies is applied to both.
      if (s.index == 1) {
        ImageBox twinShown;
        twinShown.SetPicture(want);
        EXPECT_EQ(w->imgSource1->Picture(), twinShown.Picture());
      } else {
        // A tile palette shows the top of its sheet.
        TrueColorImage& shown = (s.index == 2 ? w->topPalette : w->sidePalette)->picSource->Image();
        // Only the overlap is compared, since the palette may show fewer rows than the sheet has.
        for (int y = 0; y < std::min(shown.Height(), s.height); ++y)
          for (int x = 0; x < std::min(shown.Width(), s.width); ++x)
            ASSERT_EQ(shown.Pixel(x, y), want.Pixel(x, y)) << s.index << ": " << x << "," << y;
      }
    }
    // The field shown took the background as its twin, colours and all.
    Surface8 background;
    // The field must have read the source into the same 8-bit surface the twin decodes to: the
    // same palette and the same indices at the corners, the middle and the edges.
    ASSERT_EQ(DecodeBmp8(ReadFileBytes(twins[1]), background), BmpProblem::None);
    const Surface8& read = w->BattleField().Pictures()->Background().Source();
    EXPECT_EQ(read.Colors(), background.Colors());
    for (int y : {0, 511, 1023})
      for (int x : {0, 239, 479}) EXPECT_EQ(read.Pixel(x, y), background.Pixel(x, y)) << x << "," << y;
    // One side-tile edit makes the stage savable, so the save below has something to write: tile
    // 0, picked at 10,10 of the sheet, goes into cell 3,3.
    Tab(w, 1);
    w->picSource_MouseDown(3, 10, 10);
    LeftClickCell(w, 3, 3);
    ASSERT_TRUE(w->cmdSave_Click());
    EXPECT_TRUE(Boxes().empty());
    // The top-tile sheet is checked but never saved.
    for (int index : {1, 3})
      EXPECT_TRUE(TempDir::Read(File("meadow.stb.r" + std::to_string(index))) == TempDir::Read(taken[index])) << index;
    // Closed so that the second pass starts with its own window.
    w->close();
  }
}

TEST_F(BattleSources, DropsTakeTheFirstBitmapAndCancellingChangesNothing) {
  auto* w = NewStage("drops");
  // An upper-case name and extension is still taken as a bitmap.
  const std::string upper = Picture("BG.BMP", 480, 1024);
  const std::string other = Picture("other.bmp", 480, 1024);
  // Of two dropped bitmaps, only the first is taken.
  DropFiles(w, "txtSourcePath_1", {upper, other});
  EXPECT_EQ(Str(w, "txtSourcePath_1"), upper);
  // The picture box takes drops for the same source as the path box.
  DropFiles(w, "imgSource_1", {other});
  EXPECT_EQ(Str(w, "txtSourcePath_1"), other);
  DropFiles(w, "picSource_3", {Picture("sheet.bmp", 320, 1024)});
  EXPECT_EQ(Str(w, "txtSourcePath_3"), Outside("sheet.bmp"));
  EXPECT_EQ(beeps, 0);
  // Only the first dropped file counts. It is not a bitmap, so the drop beeps once and the valid
  // sheet after it is ignored.
  DropFiles(w, "txtSourcePath_3", {WriteOutside("notes.txt", "x"), Picture("s2.bmp", 320, 1024)});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Str(w, "txtSourcePath_3"), Outside("sheet.bmp"));

  dialogs.Clear();
  // No file means the dialog was cancelled: no box appears, and source 1 keeps other.bmp.
  dialogs.AnswerFile(std::nullopt);
  Click(w, "cmdSourcePath_1");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Str(w, "txtSourcePath_1"), other);
}

TEST_F(BattleSources, ANewSideTileSheetReloadsTheFieldOnlyWhileItIsShown) {
  // The sample stage is opened but not prepared, so the field is off.
  auto* w = OpenMeadow();
  const std::string sheet = Picture("sheet.bmp", 320, 1024);
  dialogs.AnswerFile(sheet);
  Click(w, "cmdSourcePath_3");
  EXPECT_FALSE(Enabled(w, "picScreen")) << "importing does not start the field";
  // 352 is the narrow width; preparing the field would have widened the window.
  EXPECT_EQ(w->width(), 352);

  auto* v = OpenField();
  // copy() makes a deep copy, so the later redraw cannot alter the image this is compared against.
  const QImage before = v->picScreen->QtImage().copy();
  // The flat sheet from Bitmap differs from the sample's own, so a redraw from it changes the
  // view.
  DropFiles(v, "txtSourcePath_3", {sheet});
  EXPECT_NE(v->picScreen->QtImage(), before) << "the field is drawn from the new sheet";
  EXPECT_TRUE(Enabled(v, "picScreen"));
  EXPECT_TRUE(Boxes().empty());
}
