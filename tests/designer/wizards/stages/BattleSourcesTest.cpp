// The three source pictures of a battle stage: their exact sizes and byte
// limits, import by dialog and by drop, and the field pictures reloaded
// when a picture changes while the field is shown.
#include <QImage>
#include <QScrollBar>

#include "common/FileIO.h"
#include "common/ui/PictureBox.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/Magick.h"

using namespace gv;
using namespace gvtest;

namespace {

class BattleSources : public BattleStageTest {
 protected:
  std::string Picture(const std::string& name, int width, int height) {
    return WriteOutside(name, Bitmap(width, height));
  }
  // A 24-bit bitmap, over three bytes a pixel.
  std::string TrueColour(const std::string& name, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(10, 200, 30));
    std::string path = Outside(name);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString(path), "BMP"));
    return path;
  }
};

}  // namespace

TEST_F(BattleSources, EachSourceTakesOnlyItsExactSizeWithinItsByteLimit) {
  struct Case {
    int source;
    std::string path;
    BoxList boxes;  // none: accepted
  };
  const std::string refused = "소스를 설정할 수 없습니다.";
  const std::string short1 = Picture("short.bmp", 480, 1023);
  const std::string bg = Picture("bg.bmp", 480, 1024);
  const std::string sheet = Picture("sheet.bmp", 320, 1024);
  const std::string top = Picture("top.bmp", 320, 256);
  const std::string tall = Picture("tall.bmp", 320, 257);
  const std::string deep = TrueColour("deep.bmp", 320, 1024);
  ASSERT_GT(FileLength(deep), 980000);
  const std::string padded = WriteOutside("padded.bmp", Bitmap(480, 1024, 512001));
  const std::string garbage = WriteOutside("garbage.bmp", std::string(600, 'x'));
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
  ASSERT_FALSE(gvtest::FfmpegFile(mono, "-f lavfi -i testsrc=size=480x1024 -frames:v 1 -pix_fmt monob").empty());
  const Box notField{"파일 선택", mono + " 파일은 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다."};
  const std::string v4 = WriteOutside("v4.bmp", gvtest::WithLongInfoHeader(Bitmap(320, 1024), 108));
  // Stored top row first, as GIMP may save them: ImageMagick's 8-bit
  // pictures are taken, its 4-bit one is not.
  const std::string magickBg = gvtest::MagickPaletteBmp(Outside("magick-bg.bmp"), 480, 1024);
  const std::string magickTop = gvtest::MagickPaletteBmp(Outside("magick-top.bmp"), 320, 256);
  ASSERT_FALSE(magickBg.empty() || magickTop.empty()) << "ImageMagick wrote no 8-bit bitmap";
  const std::string bgTopFirst = WriteOutside("bg-top.bmp", gvtest::TopRowFirst(magickBg));
  const std::string topTopFirst = WriteOutside("top-top.bmp", gvtest::TopRowFirst(magickTop));
  const std::string nibbles = gvtest::MagickFile(Outside("magick-4.bmp"), "-size 320x256 gradient:red-blue -colors 16 -compress none", "BMP3");
  ASSERT_EQ(gvtest::Le16(nibbles, 28), 4) << "ImageMagick wrote no 4-bit bitmap";
  const std::string fourTopFirst = WriteOutside("four-top.bmp", gvtest::TopRowFirst(nibbles));
  const Box fourNotField{"파일 선택", fourTopFirst + " 파일은 사용할 수 없습니다. 256색(8비트) 비압축 비트맵이 아닙니다."};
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
  auto* w = NewStage("sources");
  for (const Case& c : cases) {
    dialogs.Clear();
    const std::string before = Str(w, QString("txtSourcePath_%1").arg(c.source).toUtf8().constData());
    dialogs.AnswerFile(c.path);
    for (std::size_t i = 0; i < c.boxes.size(); ++i) dialogs.AnswerMsgBox(mb::Ok);
    Click(w, QString("cmdSourcePath_%1").arg(c.source));
    EXPECT_EQ(Boxes(), c.boxes) << c.source << " " << c.path;
    const std::string shown = Str(w, QString("txtSourcePath_%1").arg(c.source).toUtf8().constData());
    EXPECT_EQ(shown, c.boxes.empty() ? c.path : before) << c.path;
  }
  ASSERT_EQ(dialogs.shown().back().kind, "open");
  EXPECT_EQ(dialogs.shown().back().request.filter, "비트맵 파일 (*.bmp)|*.bmp");
  EXPECT_EQ(Control<QLabel>(w, "lblSourceTempPath_3")->text().toStdString(), sheet);
  EXPECT_EQ(w->imgSource1->Picture().size(), QSize(480, 1024));
  EXPECT_FALSE(w->sidePalette->picSource->isHidden());
  EXPECT_TRUE(w->sidePalette->vsc->isEnabled());
  EXPECT_TRUE(w->topPalette->vsc->isEnabled());
  EXPECT_TRUE(Enabled(w, "cmdPlay")) << "background and side tiles are set";
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no team has a unit on the map";
}

TEST_F(BattleSources, DropsTakeTheFirstBitmapAndCancellingChangesNothing) {
  auto* w = NewStage("drops");
  const std::string upper = Picture("BG.BMP", 480, 1024);
  const std::string other = Picture("other.bmp", 480, 1024);
  DropFiles(w, "txtSourcePath_1", {upper, other});
  EXPECT_EQ(Str(w, "txtSourcePath_1"), upper);
  DropFiles(w, "imgSource_1", {other});
  EXPECT_EQ(Str(w, "txtSourcePath_1"), other);
  DropFiles(w, "picSource_3", {Picture("sheet.bmp", 320, 1024)});
  EXPECT_EQ(Str(w, "txtSourcePath_3"), Outside("sheet.bmp"));
  EXPECT_EQ(beeps, 0);
  DropFiles(w, "txtSourcePath_3", {WriteOutside("notes.txt", "x"), Picture("s2.bmp", 320, 1024)});
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(Str(w, "txtSourcePath_3"), Outside("sheet.bmp"));

  dialogs.Clear();
  dialogs.AnswerFile(std::nullopt);
  Click(w, "cmdSourcePath_1");
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Str(w, "txtSourcePath_1"), other);
}

TEST_F(BattleSources, ANewSideTileSheetReloadsTheFieldOnlyWhileItIsShown) {
  auto* w = OpenMeadow();
  const std::string sheet = Picture("sheet.bmp", 320, 1024);
  dialogs.AnswerFile(sheet);
  Click(w, "cmdSourcePath_3");
  EXPECT_FALSE(Enabled(w, "picScreen")) << "importing does not start the field";
  EXPECT_EQ(w->width(), 352);

  auto* v = OpenField();
  const QImage before = v->picScreen->QtImage().copy();
  DropFiles(v, "txtSourcePath_3", {sheet});
  EXPECT_NE(v->picScreen->QtImage(), before) << "the field is drawn from the new sheet";
  EXPECT_TRUE(Enabled(v, "picScreen"));
  EXPECT_TRUE(Boxes().empty());
}
