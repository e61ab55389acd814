// The picture box, its layered texts and rectangle copies, driven offscreen.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PictureText.h"
#include "platform/MemoryCanvas.h"
#include "platform/ScriptedDialogs.h"
#include "support/BmpFiles.h"
#include "support/Ffmpeg.h"
#include "support/Magick.h"
#include "support/Screens.h"
#include "support/TempDir.h"

using namespace gv;

namespace {

constexpr std::uint32_t kBack = 0x302010, kText = 0xFFFFFF, kUnder = 0x0000C0;

using Ink = std::set<std::pair<int, int>>;

// The pixels the text covers when printed alone at (0, 0) with the box's font.
Ink InkOf(const PictureBox& like, const std::string& text) {
  PictureBox probe;
  probe.setFont(like.font());
  probe.resize(like.width() + 40, like.height() + 40);
  probe.SetBackColor(0x000000);
  probe.SetCurrentX(20);
  probe.SetCurrentY(20);
  probe.SetForeColor(0xFFFFFF);
  probe.Print(text);
  Ink ink;
  for (int y = 0; y < probe.Image().Height(); ++y)
    for (int x = 0; x < probe.Image().Width(); ++x)
      if (probe.Image().Pixel(x, y) != 0) ink.insert({x - 20, y - 20});
  return ink;
}

struct Layer {
  int dx, dy;
  std::uint32_t color;
};

}  // namespace

TEST(PictureText, LayersLandAtTheirOffsetsWithTheTextOnTop) {
  using Printer = void (*)(const std::string&, PictureBox&, std::int32_t, std::int32_t, std::uint32_t,
                           std::uint32_t);
  struct Case {
    const char* name;
    Printer print;
    std::vector<Layer> layers;  // in the order they must be painted
  };
  const Case cases[] = {
      {"outline", PrintOutlineText,
       {{0, 0, kUnder}, {1, 0, kUnder}, {2, 0, kUnder}, {0, 1, kUnder}, {1, 1, kUnder}, {2, 1, kUnder},
        {0, 2, kUnder}, {1, 2, kUnder}, {2, 2, kUnder}, {1, 1, kText}}},
      {"shadow", PrintShadowText, {{1, 1, kUnder}, {0, 0, kText}}},
      {"edge", PrintEdgeText, {{0, 0, kUnder}, {1, 0, kUnder}, {0, 1, kUnder}, {1, 1, kUnder}, {0, 0, kText}}},
  };
  const std::string text = "가A";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureBox box;
    box.resize(80, 60);
    box.SetFontSize(12);
    box.SetBackColor(kBack);
    const Ink ink = InkOf(box, text);
    ASSERT_GT(ink.size(), 20u);
    c.print(text, box, 10, 20, kText, kUnder);

    TrueColorImage want(80, 60, kBack);
    for (const Layer& l : c.layers)
      for (auto [ix, iy] : ink) want.SetPixel(10 + l.dx + ix, 20 + l.dy + iy, l.color);
    const TrueColorImage& got = box.Image();
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) ASSERT_EQ(got.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(box.ForeColor(), kText);
  }
}

TEST(PictureText, KoreanOutlinedTextShowsHangulOnTheSavedScreen) {
  PictureBox box;
  box.resize(360, 130);
  box.SetBackColor(RGBColor(70, 120, 190));
  box.SetFontSize(18);
  PrintOutlineText("한글 윤곽 글자", box, 10, 10, RGBColor(255, 255, 255), RGBColor(0, 0, 0));
  box.SetFontSize(12);
  PrintShadowText("그림자 글자 ABC 123", box, 10, 60, RGBColor(255, 255, 0), RGBColor(0, 0, 0));
  PrintEdgeText("테두리 글자", box, 10, 90, RGBColor(255, 255, 255), RGBColor(200, 0, 0));
  box.Refresh();
  EXPECT_FALSE(gvtest::SaveScreen(&box, "picture-box-korean-text").empty());

  EXPECT_EQ(QFontInfo(box.font()).family(), "NanumGothic");
  QFontMetrics fm(box.font());
  for (QChar ch : QString::fromUtf8("한글윤곽자그림테두리")) EXPECT_TRUE(fm.inFont(ch)) << static_cast<int>(ch.unicode());
  // Boxes for missing glyphs would all look alike; syllables do not.
  Ink han = InkOf(box, "한"), geul = InkOf(box, "글"), ja = InkOf(box, "자");
  EXPECT_GT(han.size(), 10u);
  EXPECT_NE(han, geul);
  EXPECT_NE(geul, ja);

  // What the window shows is the persistent image.
  QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.width(), 360);
  ASSERT_EQ(shot.height(), 130);
  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 360; ++x)
      ASSERT_EQ(TrueColorImage::ToPacked(shot.pixel(x, y)), box.Image().Pixel(x, y)) << x << "," << y;
}

TEST(PictureText, CopyPictureRectCopiesPlainlyAndRefreshesOnRequest) {
  PictureBox source, target;
  source.resize(20, 16);
  target.resize(24, 12);
  target.SetBackColor(0x808080);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) source.Image().SetPixel(x, y, (x + y) % 3 ? 0x000000 : 0x010000u * (x + 1) + y);
  // (2, 3) to (12, 9): 10 x 6, placed so that it runs off the target's right edge.
  EXPECT_TRUE(CopyPictureRect(source, target, 2, 3, 12, 9, 17, 4, true));
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 24; ++x) {
      bool inside = x >= 17 && y >= 4 && y < 10;
      std::uint32_t want = inside ? source.Image().Pixel(x - 17 + 2, y - 4 + 3) : 0x808080u;
      ASSERT_EQ(target.Image().Pixel(x, y), want) << x << "," << y;  // black copied too
    }

  MemoryCanvas from(8, 8, 0x111111), to(8, 8, 0x222222);
  EXPECT_TRUE(CopyPictureRect(from, to, 0, 0, 4, 4, 0, 0, true));
  EXPECT_EQ(to.Refreshes(), 0);
  EXPECT_TRUE(CopyPictureRect(from, to, 0, 0, 4, 4, 4, 4, false));
  EXPECT_EQ(to.Refreshes(), 1);
  EXPECT_EQ(to.Image().Pixel(7, 7), 0x111111u);
  EXPECT_FALSE(CopyPictureRect(from, to, 4, 0, 0, 4, 0, 4, false));  // corners reversed
  EXPECT_EQ(to.Image().Pixel(0, 4), 0x222222u);
  EXPECT_EQ(to.Refreshes(), 1);
}

TEST(PictureBox, KeepsWhatIsDrawnAndClearsToItsPicture) {
  PictureBox box;  // never shown: its size must hold all the same
  box.resize(30, 20);
  box.SetBackColor(0x0000FF);
  EXPECT_EQ(box.Image().Width(), 30);
  EXPECT_EQ(box.Image().Pixel(29, 19), 0x0000FFu);
  box.Image().SetPixel(3, 4, 0x00FF00);
  box.resize(40, 25);
  EXPECT_EQ(box.Image().Pixel(3, 4), 0x00FF00u);   // kept
  EXPECT_EQ(box.Image().Pixel(35, 22), 0x0000FFu); // new part in the back colour

  gvtest::TempDir dir;
  ASSERT_TRUE(box.LoadPicture(dir.Write("pic.rg", gvtest::SheetBmp(16, 8))));
  auto sheetColor = [](int x, int y) {
    int i = gvtest::SheetPixel(x, y);
    return RGBColor(gvtest::PaletteRed(i), gvtest::PaletteGreen(i), gvtest::PaletteBlue(i));
  };
  EXPECT_EQ(box.Image().Pixel(5, 3), sheetColor(5, 3));
  EXPECT_EQ(box.Image().Pixel(20, 3), 0x0000FFu);
  box.SetCurrentX(1);
  box.SetCurrentY(1);
  box.SetForeColor(0xFFFFFF);
  box.Print("가");
  EXPECT_EQ(box.CurrentX(), 0);
  EXPECT_EQ(box.CurrentY(), 1 + box.TextHeight("가"));
  box.Cls();
  EXPECT_EQ(box.Image().Pixel(5, 3), sheetColor(5, 3));
  EXPECT_EQ(box.Image().Pixel(3, 4), sheetColor(3, 4));
  EXPECT_EQ(box.CurrentY(), 0);

  // An unreadable file changes nothing; it is said, a missing one is not.
  ScriptedDialogs dialogs;
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(box.LoadPicture(dir.Write("bad.rg", "BM garbage")));
  EXPECT_FALSE(box.LoadPicture(dir.File("missing.rg")));
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(box.Image().Pixel(5, 3), sheetColor(5, 3));
  box.ClearPicture();
  EXPECT_EQ(box.Image().Pixel(5, 3), 0x0000FFu);
}

// Cls takes effect when the image is next used. A box cleared at once
// after every call is the yardstick: random runs of resizes (growing,
// shrinking, to nothing), back colours, pictures larger and smaller than the
// box, clears and drawing end with the same pixels on both.
TEST(PictureBox, ALaterClearGivesThePixelsOfAnImmediateOne) {
  struct ClearedAtOnce {
    TrueColorImage image, picture;
    std::uint32_t back = 0xC0C0C0;
    int width = 0, height = 0;
    TrueColorImage& Image() {
      image.Resize(width, height, back);
      return image;
    }
    void Cls() {
      Image().Fill(back);
      image.Copy(picture, 0, 0, picture.Width(), picture.Height(), 0, 0);
    }
  };
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::uint32_t state = seed * 2654435761u;
    auto next = [&](int n) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % static_cast<unsigned>(n));
    };
    PictureBox box;
    ClearedAtOnce plain;
    plain.width = box.width();
    plain.height = box.height();
    for (int step = 0; step < 120; ++step) {
      switch (next(7)) {
        case 0: {
          const int w = next(5) == 0 ? 0 : 1 + next(60), h = next(5) == 0 ? 0 : 1 + next(40);
          box.resize(w, h);
          plain.width = box.width();
          plain.height = box.height();
          break;
        }
        case 1: {
          const std::uint32_t c = static_cast<std::uint32_t>(next(0x1000000));
          box.SetBackColor(c);
          plain.back = c & 0xFFFFFF;
          plain.Cls();
          break;
        }
        case 2: {
          TrueColorImage picture(1 + next(70), 1 + next(50));
          for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) picture.SetPixel(x, y, static_cast<std::uint32_t>(x * 977 + y * 131 + step));
          plain.picture = picture;
          plain.Cls();
          if (next(2)) box.SetPicture(picture);
          else box.SetPicture(std::move(picture));
          break;
        }
        case 3:
          box.Cls();
          plain.Cls();
          break;
        case 4:
          box.ClearPicture();
          plain.picture = TrueColorImage{};
          plain.Cls();
          break;
        case 5: {
          const int x = next(60), y = next(40);
          const std::uint32_t c = static_cast<std::uint32_t>(next(0x1000000));
          box.Image().SetPixel(x, y, c);
          plain.Image().SetPixel(x, y, c);
          break;
        }
        default: {
          const TrueColorImage& a = box.Image();
          const TrueColorImage& b = plain.Image();
          ASSERT_EQ(a.Width(), b.Width());
          ASSERT_EQ(a.Height(), b.Height());
          for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << step << ": " << x << "," << y;
        }
      }
    }
  }
}

// Pictures drawn by Qt in every form come over with the colours Qt reads
// from them, pixel by pixel, and opaque.
TEST(PictureBox, AQtPictureOfAnyFormKeepsItsColours) {
  QImage source(37, 11, QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgba(x * 7, y * 23, (x * y) % 256, (x * 13) % 256));
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_Indexed8,
                                QImage::Format_Mono}) {
    SCOPED_TRACE(static_cast<int>(format));
    const QImage image = source.convertToFormat(format);
    const TrueColorImage picture = ToTrueColor(image);
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.Width(), image.width());
    ASSERT_EQ(picture.Height(), image.height());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(picture.Pixel(x, y), TrueColorImage::ToPacked(plain.pixel(x, y))) << x << "," << y;
        ASSERT_EQ(picture.Bits()[y * picture.Width() + x] >> 24, 0xFFu) << x << "," << y;
      }
  }
  EXPECT_TRUE(ToTrueColor(QImage()).IsEmpty());
}

// Frames, faces and screen pictures all come through ShowPictureFile: a
// missing file and an unreadable one leave the same empty box; only the
// unreadable one is said, once, unless the caller asks for quiet.
TEST(ShowPictureFile, MissingAndUnreadableFilesLeaveTheBoxEmptyAlike) {
  gvtest::TempDir dir;
  dir.Write("Frame.RG", gvtest::SheetBmp(16, 8));
  const struct {
    const char* name;     // written afresh for each try; empty: none
    std::string bytes;
    std::string path;     // used as it is when no name is given
    bool shown;
    bool said;
  } cases[] = {
      {"", "", dir.File("Frame.RG"), true, false},
      {"", "", dir.File("frame.rg"), true, false},
      {"bad.rg", "BM garbage", "", false, true},
      {"short.rg", gvtest::SheetBmp(16, 8).substr(0, 20), "", false, true},  // cut inside its header
      {"", "", dir.File("missing.rg"), false, false},
      {"", "", "", false, false},
  };
  int tries = 0;
  for (const auto& c : cases) {
    for (bool autoSize : {false, true}) {
      for (PictureBox::Refusal refusal : {PictureBox::Refusal::Said, PictureBox::Refusal::Quiet}) {
        const std::string path =
            *c.name ? dir.Write(std::to_string(++tries) + "-" + c.name, c.bytes) : c.path;
        SCOPED_TRACE(path + (autoSize ? ", sized" : "") + (refusal == PictureBox::Refusal::Quiet ? ", quiet" : ""));
        ScriptedDialogs dialogs;
        PictureBox box;
        box.resize(30, 20);
        box.SetBackColor(0x0000FF);
        ASSERT_TRUE(box.LoadPicture(dir.File("Frame.RG")));  // what a holder held before
        const bool said = c.said && refusal == PictureBox::Refusal::Said;
        if (said) dialogs.AnswerMsgBox(mb::Ok);
        EXPECT_EQ(ShowPictureFile(box, path, autoSize, refusal), c.shown);
        EXPECT_EQ(dialogs.Messages().size(), said ? 1u : 0u);
        const bool sized = c.shown && autoSize;
        EXPECT_EQ(box.width(), sized ? 16 : 30);
        EXPECT_EQ(box.height(), sized ? 8 : 20);
        box.Cls();
        const int i = gvtest::SheetPixel(5, 3);
        const std::uint32_t sheet = RGBColor(gvtest::PaletteRed(i), gvtest::PaletteGreen(i), gvtest::PaletteBlue(i));
        EXPECT_EQ(box.Image().Pixel(5, 3), c.shown ? sheet : 0x0000FFu);
      }
    }
  }
}

// Bad pictures made by hand and by another tool: the holder takes none of
// them and says each refusal in exactly one box, the file named with why;
// asked for quiet it says nothing and still takes nothing. A screen that
// reads the same damaged file again goes on without another box.
TEST(PictureBox, RefusesEachBadPictureInOneMessageAndTakesNothing) {
  gvtest::TempDir dir;
  const std::string sheet = gvtest::SheetBmp(32, 16);
  // The bytes with the little-endian field of `size` bytes at `at` set to `v`.
  auto with = [](std::string bytes, std::size_t at, std::int64_t v, std::size_t size) {
    std::string field;
    for (std::size_t i = 0; i < size; ++i) field += static_cast<char>(static_cast<std::uint64_t>(v) >> (8 * i) & 0xFF);
    return bytes.replace(at, size, field);
  };
  auto with32 = [&](const std::string& bytes, std::size_t at, std::int32_t v) { return with(bytes, at, v, 4); };
  auto with16 = [&](const std::string& bytes, std::size_t at, std::uint16_t v) { return with(bytes, at, v, 2); };
  const std::string core = gvtest::CoreHeaderBmp(16, 8);
  const std::string os2 = gvtest::WithLongInfoHeader(sheet, 64);
  const std::string png = gvtest::FfmpegFile(dir.File("made.png"), "-f lavfi -i testsrc=size=64x48 -frames:v 1");
  ASSERT_FALSE(png.empty()) << "ffmpeg wrote no picture";
  const std::string wave = gvtest::FfmpegFile(dir.File("made.wav"), "-f lavfi -i sine=duration=0.1 -c:a pcm_u8");
  ASSERT_FALSE(wave.empty()) << "ffmpeg wrote no sound";
  const std::string invalid = "그림이 잘못되었습니다.";
  const struct {
    const char* name;
    std::string file;
    std::string bytes;
    std::string why;
  } cases[] = {
      {"zero-length file", "empty.rg", "", invalid},
      {"cut inside the file header", "short.rg", sheet.substr(0, 10), invalid},
      {"cut inside the information header", "head.rg", sheet.substr(0, 30), invalid},
      {"headers and colours, no rows", "norows.rg", sheet.substr(0, 1078), invalid},
      {"wrong magic", "magic.rg", "MB" + sheet.substr(2), invalid},
      {"a wave named as a picture", "voice.rg", wave, invalid},
      {"text named as a bitmap", "note.bmp", "This is no picture, only words.\r\n", invalid},
      {"a png cut in half", "half.png", png.substr(0, png.size() / 2), invalid},
      {"width 0", "narrow.rg", with32(sheet, 18, 0), invalid},
      {"negative width", "backwards.rg", with32(sheet, 18, -32), invalid},
      {"upper-case name, garbage", "FACE.BMP", "BM garbage", invalid},
      {"over the size guard", "huge.rg", with32(with32(sheet, 18, 4000), 22, 4000),
       "그림이 너무 큽니다: 가로 4000, 세로 4000 (8000000 화소까지)"},
      {"over the size guard, top row first", "HUGE.BMP", with32(with32(sheet, 18, 2829), 22, -2829),
       "그림이 너무 큽니다: 가로 2829, 세로 2829 (8000000 화소까지)"},
      {"over the size guard, OS/2 1.x header", "core.rg", with16(with16(core, 18, 4000), 20, 4000),
       "그림이 너무 큽니다: 가로 4000, 세로 4000 (8000000 화소까지)"},
      {"OS/2 1.x header, width 0", "thin.rg", with16(core, 18, 0), invalid},
      {"OS/2 1.x header cut short", "stub.rg", core.substr(0, 24), invalid},
      {"OS/2 2.x header, Huffman-coded", "huff.rg", with32(os2, 30, 3), invalid},
      {"OS/2 2.x header, its rows inside it", "inside.rg", with32(os2, 10, 60), invalid},
      {"an information header of no known size", "odd.rg", with32(sheet, 14, 20), invalid},
  };
  const TrueColorImage before = [&] {
    TrueColorImage held(6, 4, 0x123456);
    held.SetPixel(2, 1, 0x654321);
    return held;
  }();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs dialogs;
    // Said: one box each way the holder is given the file.
    for (int way = 0; way < 4; ++way) {
      SCOPED_TRACE(way);
      const std::string path = dir.Write(std::to_string(way) + "-" + c.file, c.bytes);
      dialogs.Clear();
      dialogs.AnswerMsgBox(mb::Ok);
      PictureBox box;
      box.resize(10, 8);
      box.SetPicture(before);
      TrueColorImage read = before;
      bool taken = true;
      switch (way) {
        case 0: taken = PictureBox::ReadPicture(path, read); break;
        case 1: taken = box.LoadPicture(path); break;
        case 2: taken = box.LoadPictureSized(path); break;
        default: taken = ShowPictureFile(box, path, true); break;
      }
      EXPECT_FALSE(taken);
      ASSERT_EQ(dialogs.Messages(),
                std::vector<std::string>{"\"" + path + "\"는, 바른 비트맵 파일이 아닙니다.\n" + c.why});
      EXPECT_EQ(dialogs.shown()[0].style & mb::Critical, mb::Critical);
      EXPECT_EQ(box.width(), 10);
      EXPECT_EQ(box.height(), 8);
      ASSERT_EQ(read.Width(), before.Width());
      EXPECT_EQ(read.Pixel(2, 1), 0x654321u);
      box.Cls();
      const std::uint32_t kept = way == 3 ? box.BackColor() : 0x654321u;  // ShowPictureFile empties the box
      EXPECT_EQ(box.Image().Pixel(2, 1), kept);

      // Read again as it stands: refused, unsaid.
      dialogs.Clear();
      EXPECT_FALSE(PictureBox::ReadPicture(path, read));
      EXPECT_FALSE(ShowPictureFile(box, path, false));
      EXPECT_TRUE(dialogs.Messages().empty());
    }

    // Quiet: nothing said, nothing taken.
    const std::string path = dir.Write("quiet-" + c.file, c.bytes);
    dialogs.Clear();
    TrueColorImage read = before;
    EXPECT_FALSE(PictureBox::ReadPicture(path, read, PictureBox::Refusal::Quiet));
    PictureBox box;
    box.SetPicture(before);
    EXPECT_FALSE(box.LoadPictureSized(path, PictureBox::Refusal::Quiet));
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(read.Pixel(2, 1), 0x654321u);
  }

  // A file written anew is said anew; a missing file is no error at all.
  ScriptedDialogs dialogs;
  dialogs.AnswerMsgBox(mb::Ok);
  const std::string path = dir.Write("0-FACE.BMP", "BM other garbage");
  TrueColorImage read;
  EXPECT_FALSE(PictureBox::ReadPicture(path, read));
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  dialogs.Clear();
  EXPECT_FALSE(PictureBox::ReadPicture(dir.File("missing.rg"), read));
  EXPECT_FALSE(PictureBox::ReadPicture("", read));
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Faces, backgrounds and result pictures come from other painters too: every
// form is read with the pixels of its plain twin, and a picture larger than
// any screen takes is refused from its header, with a message, before it is
// decoded.
TEST(PictureBox, ReadsPicturesOfEveryFormAndRefusesHugeOnesAtOnce) {
  gvtest::TempDir dir;
  ScriptedDialogs dialogs;
  const std::string sheet = gvtest::SheetBmp(48, 24);
  TrueColorImage plain;
  ASSERT_TRUE(PictureBox::ReadPicture(dir.Write("plain.rg", sheet), plain));
  const std::string source = "-f lavfi -i testsrc=size=48x24 -frames:v 1";
  const std::string png = gvtest::FfmpegFile(dir.File("made.png"), source);
  ASSERT_FALSE(png.empty()) << "ffmpeg wrote no picture";
  TrueColorImage made;
  ASSERT_TRUE(PictureBox::ReadPicture(dir.File("made.png"), made));
  struct Twin {
    const char* name;
    std::string path;
    const TrueColorImage& as;
  };
  const Twin twins[] = {
      {"8 bits, version 4 header", dir.Write("v4.rg", gvtest::WithLongInfoHeader(sheet, 108)), plain},
      {"8 bits, version 5 header", dir.Write("v5.rg", gvtest::WithLongInfoHeader(sheet, 124)), plain},
      {"24 bits by ffmpeg", (gvtest::FfmpegFile(dir.File("deep.bmp"), source + " -pix_fmt bgr24"), dir.File("deep.bmp")), made},
      {"png named as a bitmap", dir.Write("face.bmp", png), made},
  };
  for (const Twin& t : twins) {
    SCOPED_TRACE(t.name);
    TrueColorImage read;
    ASSERT_TRUE(PictureBox::ReadPicture(t.path, read));
    ASSERT_EQ(read.Width(), t.as.Width());
    ASSERT_EQ(read.Height(), t.as.Height());
    for (int y = 0; y < read.Height(); ++y)
      for (int x = 0; x < read.Width(); ++x) ASSERT_EQ(read.Pixel(x, y), t.as.Pixel(x, y)) << x << "," << y;
  }
  EXPECT_TRUE(dialogs.Messages().empty());

  const struct {
    const char* size;
    bool taken;
  } sizes[] = {{"1024x2560", true},
               {"2000x4000", true},
               {"2002x3998", false},  // just over the limit: ffmpeg makes only even sizes
               {"5600x5600", false}};
  for (const auto& c : sizes) {
    SCOPED_TRACE(c.size);
    dialogs.Clear();
    const std::string path = dir.File(std::string("big") + c.size + ".r1");
    ASSERT_FALSE(gvtest::FfmpegFile(dir.File("big.png"), std::string("-f lavfi -i color=c=navy:size=") + c.size +
                                                        " -frames:v 1")
                     .empty());
    std::filesystem::rename(dir.File("big.png"), path);
    TrueColorImage read(2, 2, 0x123456);
    if (!c.taken) dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_EQ(PictureBox::ReadPicture(path, read), c.taken);
    if (c.taken) {
      EXPECT_TRUE(dialogs.Messages().empty());
      // Navy, give or take the colour conversion's rounding.
      const std::uint32_t navy = read.Pixel(1000, 2000);
      EXPECT_LE(navy & 0xFFFF, 0x0202u) << std::hex << navy;
      EXPECT_NEAR(static_cast<int>((navy >> 16) & 0xFF), 0x80, 2) << std::hex << navy;
    } else {
      ASSERT_EQ(dialogs.Messages().size(), 1u);
      EXPECT_EQ(dialogs.Messages()[0].rfind("\"" + path + "\"", 0), 0u) << dialogs.Messages()[0];
      EXPECT_EQ(read.Width(), 2);
      EXPECT_EQ(read.Pixel(1, 1), 0x123456u);
    }
  }

  // A holder that takes the picture's size takes it from the picture read.
  PictureBox holder;
  holder.resize(5, 5);
  ASSERT_TRUE(holder.LoadPictureSized(dir.File("v5.rg")));
  EXPECT_EQ(holder.width(), 48);
  EXPECT_EQ(holder.height(), 24);
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(holder.LoadPictureSized(dir.File("big5600x5600.r1")));
  EXPECT_EQ(holder.width(), 48);
}

// Faces, backgrounds and effect strips saved top row first, or with a 52- or
// 56-byte information header, are taken with the pixels of their plain twin
// (bottom row first, 40-byte header), as the battle field takes the 8-bit
// ones, and without a message.
TEST(PictureBox, TakesBitmapsInEitherRowOrderAndWithTheLongerHeaders) {
  gvtest::TempDir dir;
  ScriptedDialogs dialogs;
  const std::string sheet = gvtest::SheetBmp(37, 21);  // rows padded
  const std::string deep = gvtest::FfmpegFile(dir.File("deep.bmp"),
                                              "-f lavfi -i testsrc=size=46x18 -frames:v 1 -pix_fmt bgr24");
  ASSERT_FALSE(deep.empty()) << "ffmpeg wrote no picture";
  struct Case {
    const char* name;
    std::string bytes, twin;
  };
  const Case cases[] = {
      {"8 bits, top row first", gvtest::TopRowFirst(sheet), sheet},
      {"8 bits, 52-byte header", gvtest::WithLongInfoHeader(sheet, 52), sheet},
      {"8 bits, 56-byte header", gvtest::WithLongInfoHeader(sheet, 56), sheet},
      {"8 bits, 56-byte header, top row first", gvtest::WithLongInfoHeader(gvtest::TopRowFirst(sheet), 56), sheet},
      {"8 bits by ffmpeg, top row first",
       gvtest::TopRowFirst(gvtest::FfmpegFile(dir.File("pal.bmp"), "-f lavfi -i testsrc=size=40x20 -frames:v 1 -pix_fmt pal8")),
       dir.Read(dir.File("pal.bmp"))},
      {"24 bits by ffmpeg, top row first", gvtest::TopRowFirst(deep), deep},
      {"24 bits by hand, top row first",
       gvtest::TopRowFirst(gvtest::TrueColorBmpBytes(13, 7, 24, [](int x, int y) { return 0x010203u * (x + 1) + 0x100000u * y; })),
       gvtest::TrueColorBmpBytes(13, 7, 24, [](int x, int y) { return 0x010203u * (x + 1) + 0x100000u * y; })},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.bytes.size(), 2u);
    const std::string path = dir.Write("face" + std::to_string(++n) + ".rg", c.bytes);
    TrueColorImage read, want;
    ASSERT_TRUE(PictureBox::ReadPicture(dir.Write("twin" + std::to_string(n) + ".rg", c.twin), want));
    ASSERT_TRUE(PictureBox::ReadPicture(path, read));
    EXPECT_TRUE(dialogs.Messages().empty());
    ASSERT_EQ(read.Width(), want.Width());
    ASSERT_EQ(read.Height(), want.Height());
    for (int y = 0; y < want.Height(); ++y)
      for (int x = 0; x < want.Width(); ++x) ASSERT_EQ(read.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
    // A face holder takes its size from it.
    PictureBox holder;
    holder.resize(5, 5);
    EXPECT_TRUE(ShowPictureFile(holder, path, true));
    EXPECT_EQ(holder.width(), want.Width());
    EXPECT_EQ(holder.height(), want.Height());
  }
}

// Bitmaps in every header form a paint program writes, made by ImageMagick
// or built on its bytes, are shown as ImageMagick itself decodes them (within
// 2 a channel) and without a message: OS/2 1.x's 12-byte core header at 1, 4,
// 8 and 24 bits, 16-, 24- and 32-bit pixels under 52- and 56-byte headers
// (plain and as bit fields), OS/2 2.x's 64-byte header, rows top row first.
// ImageMagick reads an OS/2 2.x colour table as three bytes a colour
// whatever its room says: those files are compared with its decoding of the
// 40-byte twin they were built from (ffmpeg's decoder agrees).
TEST(PictureBox, ShowsBitmapsOfEveryHeaderFormAsImageMagickDecodesThem) {
  gvtest::TempDir dir;
  ScriptedDialogs dialogs;
  const std::string source = dir.File("source.png");
  ASSERT_FALSE(gvtest::MagickFile(source, "-size 37x23 gradient:red-blue -fill green -draw 'circle 18,11 18,3' "
                                          "-fill yellow -draw 'rectangle 2,2 9,6'")
                   .empty())
      << "ImageMagick's convert wrote no picture";
  auto magick = [&](const std::string& name, const std::string& options, const std::string& format) {
    const std::string bytes = gvtest::MagickFile(dir.File(name), "'" + source + "' " + options, format);
    EXPECT_FALSE(bytes.empty()) << "convert wrote no " << name;
    return bytes;
  };
  const std::string palette = magick("m8.bmp", "-type palette -compress none", "BMP3");
  const std::string nibbles = magick("m4.bmp", "-colors 16 -compress none", "BMP3");
  const std::string deep = magick("m24.bmp", "-type truecolor", "BMP3");
  const std::string alpha = magick("m32.bmp", "-alpha on -define bmp3:alpha=true", "BMP3");
  auto rgb = [](int x, int y) { return static_cast<std::uint32_t>((x * 7) << 16 | (y * 11) << 8 | (x * y * 3) % 256); };
  using gvtest::WithLongInfoHeader;
  // OS/2 2.x's colours take four bytes, as ImageMagick's twin has them;
  // some writers gave them three, which the room before the rows tells.
  auto tripleColours = [](const std::string& os2) {
    const std::size_t table = 14 + 64, rows = gvtest::Le32(os2, 10);
    std::string s = os2.substr(0, table);
    for (std::size_t at = table; at + 4 <= rows; at += 4) s += os2.substr(at, 3);
    const auto moved = static_cast<std::uint32_t>(rows - s.size());
    s += os2.substr(rows);
    for (std::size_t at : {2u, 10u}) {
      const std::uint32_t v = gvtest::Le32(s, at) - moved;
      for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    }
    return s;
  };
  struct Case {
    const char* name;
    std::string bytes;
    int infoSize, bitCount;
    std::string twin = {};  // when given, the picture ImageMagick decodes for it
  };
  const Case cases[] = {
      {"OS/2 1.x, 1 bit", magick("c1.bmp", "-monochrome", "BMP2"), 12, 1},
      {"OS/2 1.x, 4 bits", magick("c4.bmp", "-colors 16", "BMP2"), 12, 4},
      {"OS/2 1.x, 8 bits", magick("c8.bmp", "-colors 200 -type palette", "BMP2"), 12, 8},
      {"OS/2 1.x, 24 bits", magick("c24.bmp", "-type truecolor", "BMP2"), 12, 24},
      {"16 bits 5-5-5, 52-byte header", WithLongInfoHeader(gvtest::TrueColorBmpBytes(37, 23, 16, rgb), 52), 52, 16},
      {"16 bits 5-5-5, 56-byte header", WithLongInfoHeader(gvtest::TrueColorBmpBytes(37, 23, 16, rgb), 56), 56, 16},
      {"16 bits 5-6-5 fields, 52-byte header",
       gvtest::BitFieldsBmpBytes(37, 23, 16, 52, {0xF800, 0x07E0, 0x001F, 0}, rgb), 52, 16},
      {"16 bits 5-6-5 fields, 56-byte header",
       gvtest::BitFieldsBmpBytes(37, 23, 16, 56, {0xF800, 0x07E0, 0x001F, 0}, rgb), 56, 16},
      {"24 bits, 52-byte header", WithLongInfoHeader(deep, 52), 52, 24},
      {"24 bits, 56-byte header", WithLongInfoHeader(deep, 56), 56, 24},
      {"32 bits, 52-byte header", WithLongInfoHeader(alpha, 52), 52, 32},
      {"32 bits, 56-byte header", WithLongInfoHeader(alpha, 56), 56, 32},
      {"32 bits fields with alpha, 56-byte header",
       gvtest::BitFieldsBmpBytes(37, 23, 32, 56, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, rgb), 56, 32},
      {"OS/2 2.x, 4 bits", WithLongInfoHeader(nibbles, 64), 64, 4, nibbles},
      {"OS/2 2.x, 8 bits", WithLongInfoHeader(palette, 64), 64, 8, palette},
      {"OS/2 2.x, 8 bits, three bytes a colour", tripleColours(WithLongInfoHeader(palette, 64)), 64, 8},
      {"OS/2 2.x, 24 bits", WithLongInfoHeader(deep, 64), 64, 24, deep},
      {"8 bits, top row first", gvtest::TopRowFirst(palette), 40, 8},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.bytes.size(), 54u);
    // The form the case is about is the one in the file.
    ASSERT_EQ(gvtest::Le32(c.bytes, 14), static_cast<std::uint32_t>(c.infoSize));
    ASSERT_EQ(gvtest::Le16(c.bytes, c.infoSize == 12 ? 24 : 28), c.bitCount);
    // Named in capitals, asked for in small letters.
    const std::string stored = dir.Write("FACE" + std::to_string(++n) + ".BMP", c.bytes);
    const std::string asked = dir.File("face" + std::to_string(n) + ".bmp");
    const gvtest::MagickPicture want =
        gvtest::MagickDecoded(c.twin.empty() ? stored : dir.Write("twin" + std::to_string(n) + ".bmp", c.twin));
    ASSERT_EQ(want.width, 37) << "ImageMagick cannot read it";
    ASSERT_EQ(want.height, 23);
    TrueColorImage read;
    ASSERT_TRUE(PictureBox::ReadPicture(asked, read)) << (dialogs.Messages().empty() ? "" : dialogs.Messages()[0]);
    ASSERT_EQ(read.Width(), want.width);
    ASSERT_EQ(read.Height(), want.height);
    int wrong = 0;
    for (int y = 0; y < want.height; ++y)
      for (int x = 0; x < want.width; ++x)
        for (int shift : {0, 8, 16}) {
          const int got = static_cast<int>(read.Pixel(x, y) >> shift & 0xFF);
          const int magickSays = static_cast<int>(want.Pixel(x, y) >> shift & 0xFF);
          if (std::abs(got - magickSays) > 2 && wrong++ == 0)
            ADD_FAILURE() << "first wrong pixel " << x << "," << y << ": " << std::hex << read.Pixel(x, y)
                          << " where ImageMagick shows " << want.Pixel(x, y);
        }
    EXPECT_EQ(wrong, 0) << "channels more than 2 away from ImageMagick's";
    PictureBox holder;
    holder.resize(5, 5);
    EXPECT_TRUE(ShowPictureFile(holder, asked, true));
    EXPECT_EQ(holder.width(), 37);
    EXPECT_EQ(holder.height(), 23);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

namespace {

// Leaves blocks of about `bytes` filled with `fill` free on the heap, where
// the next allocations of that size find them.
void FillFreedMemory(std::size_t bytes, unsigned char fill) {
  std::vector<void*> blocks;
  for (std::size_t size : {bytes, bytes + 64, bytes * 4, bytes * 4 + 64})
    for (int i = 0; i < 8; ++i) {
      void* block = std::malloc(size);
      std::memset(block, fill, size);
      blocks.push_back(block);
    }
  for (void* block : blocks) std::free(block);
}

std::string Codes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

}  // namespace

// A bitmap stored in runs whose end-of-bitmap mark comes before its top row
// shows colour 0 wherever no run wrote, the same picture whatever the memory
// held before each read; runs made by ImageMagick, and 4-bit runs built by
// hand, show as ImageMagick decodes them; runs cut short are refused in one
// message.
TEST(PictureBox, ShowsRunsAsImageMagickDecodesThemWhateverTheMemoryHeld) {
  gvtest::TempDir dir;
  ScriptedDialogs dialogs;
  // 40 x 30: the bottom row a run of 7; on the next, 3 pixels of 9 after a
  // move of 10 to the right; then the end. Colour 0 is green.
  const std::string early =
      dir.Write("early.rg", gvtest::RunsBmp(40, 30, 8, Codes({40, 7, 0, 0, 0, 2, 10, 0, 3, 9, 0, 1})));
  const std::uint32_t colour0 = 0x00FF00, colour7 = 0x07F803, colour9 = 0x09F604;  // packed
  TrueColorImage first, second;
  FillFreedMemory(40 * 30, 0x11);
  ASSERT_TRUE(PictureBox::ReadPicture(early, first));
  FillFreedMemory(40 * 30, 0xEE);
  ASSERT_TRUE(PictureBox::ReadPicture(early, second));
  ASSERT_EQ(first.Width(), 40);
  ASSERT_EQ(first.Height(), 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
      const std::uint32_t want = y == 29 ? colour7 : y == 28 && x >= 10 && x < 13 ? colour9 : colour0;
      ASSERT_EQ(first.Pixel(x, y), want);
      ASSERT_EQ(second.Pixel(x, y), first.Pixel(x, y));
    }

  const std::pair<const char*, std::string> made[] = {
      {"ImageMagick's runs, 37 x 23",
       gvtest::MagickFile(dir.File("m8.bmp"), "-size 37x23 -seed 4 plasma:fractal -colors 200 -type palette -compress RLE",
                          "BMP3")},
      {"4-bit runs, every escape",
       gvtest::RunsBmp(7, 4, 4, Codes({0, 5, 0x12, 0x34, 0x50, 0, 2, 0x67, 0, 0, 0, 2, 1, 1, 0, 3, 0xAB, 0xC0,
                                       0, 0, 7, 0xDE, 0, 1, 0, 1}))},
  };
  for (const auto& [name, bytes] : made) {
    SCOPED_TRACE(name);
    ASSERT_GT(bytes.size(), 54u);
    ASSERT_NE(gvtest::Le32(bytes, 30), 0u) << "not stored in runs";
    const std::string path = dir.Write("made.bmp", bytes);
    const gvtest::MagickPicture want = gvtest::MagickDecoded(path);
    ASSERT_GT(want.width, 0) << "ImageMagick cannot read it";
    TrueColorImage read;
    ASSERT_TRUE(PictureBox::ReadPicture(path, read));
    ASSERT_EQ(read.Width(), want.width);
    ASSERT_EQ(read.Height(), want.height);
    for (int y = 0; y < want.height; ++y)
      for (int x = 0; x < want.width; ++x) ASSERT_EQ(read.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
  }
  EXPECT_TRUE(dialogs.Messages().empty());

  const std::string cut = dir.Write("cut.rg", gvtest::RunsBmp(40, 30, 8, Codes({40, 7, 0, 0, 12})));
  dialogs.AnswerMsgBox(mb::Ok);
  TrueColorImage kept(2, 2, 0x123456);
  EXPECT_FALSE(PictureBox::ReadPicture(cut, kept));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind("\"" + cut + "\"", 0), 0u) << dialogs.Messages()[0];
  EXPECT_EQ(kept.Pixel(1, 1), 0x123456u);
}
