// The pixel layout of a classic AVI's frames, read from its picture stream's
// format: hand-built headers for each codec, bit count and set of colour
// masks, with the chunks around them that other writers put there; the
// movies ffmpeg writes; and files that are no AVI or whose header is cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PackedPixels.h"
#include "support/Ffmpeg.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

// Writes the low `bytes` bytes of v, least significant first; Le(40, 4) gives the bytes 0x28, 0,
// 0, 0.
std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
  return s;
}
// A RIFF chunk: id, body size, body, then a zero pad byte when the size is odd, which the size
// does not count; Chunk("JUNK", "odd") is 12 bytes long, with a size of 3.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
// The form's four letters start the body, so they count in the LIST size.
std::string List(const std::string& form, const std::string& body) { return Chunk("LIST", form + body); }

// A bitmap information header of 40 bytes; masks follow it when given.
std::string Format(std::uint16_t bits, const std::string& codec, const std::vector<std::uint32_t>& masks = {}) {
  // Ten fields in 40 bytes: header size, width 160, height 120, one plane, the bit count, the
  // four-byte codec, then 20 zero bytes for the five remaining four-byte fields.
  std::string f = Le(40, 4) + Le(160, 4) + Le(120, 4) + Le(1, 2) + Le(bits, 2) + codec + std::string(20, '\0');
  for (std::uint32_t m : masks) f += Le(m, 4);
  return f;
}
// A numeric codec, as in the bitmap header: 0 is plain pixels and 3 is bit fields.
std::string Code(std::uint32_t v) { return Le(v, 4); }

// The stream header starts with the stream type, and its 52 zero bytes fill the rest of its
// 56-byte body.
std::string Stream(const std::string& type, const std::string& format) {
  return List("strl", Chunk("strh", type + std::string(52, '\0')) + Chunk("strf", format));
}
// A 56-byte zero main header precedes the streams, and an empty movie list follows the header
// list.
std::string Avi(const std::string& streams) {
  return Chunk("RIFF", "AVI " + List("hdrl", Chunk("avih", std::string(56, '\0')) + streams) + List("movi", ""));
}

}  // namespace

// Only the first picture stream's format decides the layout. A sound stream, or junk and name
// chunks before it, is stepped over, and a RIFF form other than "AVI " gives None.
TEST(PackedPixels, TheLayoutComesFromTheCodecTheBitCountAndTheMasks) {
  // An 18-byte sound format, for streams of type "auds".
  const std::string wave = Chunk("strf", std::string(18, '\0'));
  struct Case {
    const char* name;
    std::string file;
    PackedPixels expected;
  } const cases[] = {
      {"plain 24-bit", Avi(Stream("vids", Format(24, Code(0)))), PackedPixels::Bgr24},
      {"plain 16-bit", Avi(Stream("vids", Format(16, Code(0)))), PackedPixels::Rgb555},
      {"plain 15-bit", Avi(Stream("vids", Format(15, Code(0)))), PackedPixels::Rgb555},
      {"plain 32-bit", Avi(Stream("vids", Format(32, Code(0)))), PackedPixels::None},
      {"plain 8-bit", Avi(Stream("vids", Format(8, Code(0)))), PackedPixels::None},
      {"bit fields without masks", Avi(Stream("vids", Format(16, Code(3)))), PackedPixels::Rgb565},
      {"5-6-5 masks", Avi(Stream("vids", Format(16, Code(3), {0xf800, 0x07e0, 0x001f}))), PackedPixels::Rgb565},
      {"5-5-5 masks", Avi(Stream("vids", Format(16, Code(3), {0x7c00, 0x03e0, 0x001f}))), PackedPixels::Rgb555},
      {"other masks", Avi(Stream("vids", Format(16, Code(3), {0x001f, 0x07e0, 0xf800}))), PackedPixels::None},
      {"32-bit bit fields", Avi(Stream("vids", Format(32, Code(3)))), PackedPixels::None},
      {"Cinepak", Avi(Stream("vids", Format(24, "cvid"))), PackedPixels::Rgb24},
      {"Cinepak in capitals", Avi(Stream("vids", Format(24, "CVID"))), PackedPixels::Rgb24},
      {"Cinepak of a palette", Avi(Stream("vids", Format(8, "cvid"))), PackedPixels::None},
      {"Video 1", Avi(Stream("vids", Format(16, "MSVC"))), PackedPixels::Rgb555},
      {"Video 1, other names", Avi(Stream("vids", Format(16, "cram"))), PackedPixels::Rgb555},
      {"Video 1, mixed case", Avi(Stream("vids", Format(16, "Wham"))), PackedPixels::Rgb555},
      {"Video 1 of a palette", Avi(Stream("vids", Format(8, "msvc"))), PackedPixels::None},
      {"another codec", Avi(Stream("vids", Format(12, "I420"))), PackedPixels::None},
      {"sound first", Avi(Stream("auds", wave) + Stream("vids", Format(24, "cvid"))), PackedPixels::Rgb24},
      {"the first picture counts",
       Avi(Stream("vids", Format(16, "MSVC")) + Stream("vids", Format(24, "cvid"))), PackedPixels::Rgb555},
      {"an odd chunk before",
       Avi(Chunk("JUNK", "odd") + List("strl", Chunk("strn", "a name") + Chunk("strh", "vids" + std::string(52, '\0')) +
                                               Chunk("strf", Format(24, "cvid")))),
       PackedPixels::Rgb24},
      {"the header list after another",
       Chunk("RIFF", "AVI " + Chunk("JUNK", std::string(99, ' ')) + List("hdrl", Stream("vids", Format(24, Code(0))))),
       PackedPixels::Bgr24},
      {"sound only", Avi(Stream("auds", wave)), PackedPixels::None},
      {"a format cut short", Avi(Stream("vids", Format(24, "cvid").substr(0, 39))), PackedPixels::None},
      {"a file cut in its format", Avi(Stream("vids", Format(24, "cvid"))).substr(0, 200), PackedPixels::None},
      {"a file cut after its format", Avi(Stream("vids", Format(24, "cvid"))).substr(0, 216), PackedPixels::Rgb24},
      {"a wave", Chunk("RIFF", "WAVE" + Stream("vids", Format(24, "cvid"))), PackedPixels::None},
      {"no chunks", "RIFF" + Le(4, 4) + "AVI ", PackedPixels::None},
      {"empty", "", PackedPixels::None},
      {"text", "this is no movie at all", PackedPixels::None},
  };
  // In the plain one-stream file, the header list ends at byte 100, the stream header at 164, and
  // the format's 40 bytes lie from 172 to 212. Cut at 200, the format is 28 bytes short, so the
  // result is None. Cut at 216, the whole format is still there, so the result is Rgb24.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PackedPixelsOfAvi(c.file), c.expected);
  }
  // Bytes per pixel of each layout: three for the 24-bit ones, two for the 16-bit ones, and none
  // for None.
  EXPECT_EQ(BytesPerPixel(PackedPixels::Rgb24), 3);
  EXPECT_EQ(BytesPerPixel(PackedPixels::Bgr24), 3);
  EXPECT_EQ(BytesPerPixel(PackedPixels::Rgb555), 2);
  EXPECT_EQ(BytesPerPixel(PackedPixels::Rgb565), 2);
  EXPECT_EQ(BytesPerPixel(PackedPixels::None), 0);
}

// Movies as ffmpeg writes them, read from their files.
TEST(PackedPixels, MoviesFfmpegWritesAreReadFromTheirFiles) {
  TempDir dir;
  // A one-second test picture, whose ffmpeg arguments the codec options are appended to.
  const std::string picture = gvtest::TestPicture(1);
  struct Case {
    std::string name;
    std::string arguments;
    PackedPixels expected;
  };
  // The classic movies, in their order.
  const PackedPixels classic[] = {PackedPixels::Rgb24, PackedPixels::Rgb555, PackedPixels::Bgr24, PackedPixels::Rgb555,
                                  PackedPixels::Rgb565};
  std::vector<Case> cases;
  for (std::size_t i = 0; i < gvtest::ClassicMovies().size(); ++i)
    cases.push_back({gvtest::ClassicMovies()[i].name, gvtest::ClassicMovies()[i].arguments, classic[i]});
  // Files outside the classic set: a sound track beside Cinepak keeps Rgb24, while a palette,
  // another codec, a QuickTime file and a wave all give None.
  const Case others[] = {
      {"sound.avi", gvtest::TestTone(1) + picture + "-c:v cinepak -c:a pcm_s16le", PackedPixels::Rgb24},
      {"pal8.avi", picture + "-c:v rawvideo -pix_fmt pal8", PackedPixels::None},
      {"mpeg4.avi", picture + "-c:v mpeg4", PackedPixels::None},
      {"cinepak.mov", picture + "-c:v cinepak", PackedPixels::None},
      {"tone.wav", gvtest::TestTone(1), PackedPixels::None},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    // Stops this case when the helper returns an empty string for the file it was asked to make.
    ASSERT_FALSE(gvtest::FfmpegFile(path, c.arguments).empty());
    EXPECT_EQ(PackedPixelsOfMovie(path), c.expected);
  }
  // A missing path and a folder both give None, with no failure of the test.
  EXPECT_EQ(PackedPixelsOfMovie(dir.File("missing.avi")), PackedPixels::None);
  EXPECT_EQ(PackedPixelsOfMovie(dir.path()), PackedPixels::None) << "a folder";
}
