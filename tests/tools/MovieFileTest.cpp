// The opening movie's file: an AVI whose chunks add up, with one stream of
// planar YUV 4:2:0 frames and an index that points at every frame.
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>

#include "support/BmpFiles.h"
#include "tools/MovieFile.h"

using namespace gv;
using gvtest::Le16;
using gvtest::Le32;

namespace {

QImage Solid(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

struct Chunk {
  std::string tag;
  std::size_t data;  // offset of the data
  std::uint32_t size;
};

// The chunks of a list body from `begin` to `end`, each padded to an even length.
std::vector<Chunk> Chunks(const std::string& f, std::size_t begin, std::size_t end) {
  std::vector<Chunk> out;
  for (std::size_t at = begin; at + 8 <= end;) {
    Chunk c{f.substr(at, 4), at + 8, Le32(f, at + 4)};
    out.push_back(c);
    at = c.data + c.size + (c.size % 2);
  }
  return out;
}

}  // namespace

TEST(MovieFile, FramesAreStoredAsLumaThenTheTwoChromaPlanes) {
  // White, black and pure red in studio-range BT.601: (235, 128, 128),
  // (16, 128, 128) and (81, 90, 240).
  const std::vector<QColor> colours = {Qt::white, Qt::black, QColor(255, 0, 0)};
  const int expected[3][3] = {{235, 128, 128}, {16, 128, 128}, {81, 90, 240}};
  std::vector<QImage> frames;
  for (const QColor& c : colours) frames.push_back(Solid(8, 4, c));
  auto bytes = tools::AviFile(frames, 12);
  std::string f(bytes.begin(), bytes.end());

  ASSERT_EQ(f.substr(0, 4), "RIFF");
  ASSERT_EQ(Le32(f, 4), f.size() - 8);
  ASSERT_EQ(f.substr(8, 4), "AVI ");
  std::vector<Chunk> top = Chunks(f, 12, f.size());
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].tag, "LIST");
  EXPECT_EQ(f.substr(top[0].data, 4), "hdrl");
  EXPECT_EQ(top[1].tag, "LIST");
  EXPECT_EQ(f.substr(top[1].data, 4), "movi");
  EXPECT_EQ(top[2].tag, "idx1");

  std::vector<Chunk> hdrl = Chunks(f, top[0].data + 4, top[0].data + top[0].size);
  ASSERT_EQ(hdrl.size(), 2u);
  ASSERT_EQ(hdrl[0].tag, "avih");
  EXPECT_EQ(Le32(f, hdrl[0].data), 1000000u / 12);  // microseconds a frame
  EXPECT_EQ(Le32(f, hdrl[0].data + 16), 3u);        // frames
  EXPECT_EQ(Le32(f, hdrl[0].data + 24), 1u);        // streams
  EXPECT_EQ(Le32(f, hdrl[0].data + 32), 8u);
  EXPECT_EQ(Le32(f, hdrl[0].data + 36), 4u);
  std::vector<Chunk> strl = Chunks(f, hdrl[1].data + 4, hdrl[1].data + hdrl[1].size);
  ASSERT_EQ(strl.size(), 2u);
  EXPECT_EQ(f.substr(strl[0].data, 8), "vidsI420");
  EXPECT_EQ(Le32(f, strl[0].data + 24), 12u);  // rate over scale 1
  EXPECT_EQ(Le32(f, strl[0].data + 32), 3u);   // length
  ASSERT_EQ(strl[1].tag, "strf");
  EXPECT_EQ(Le32(f, strl[1].data), 40u);
  EXPECT_EQ(Le16(f, strl[1].data + 14), 12);  // bits a pixel
  EXPECT_EQ(f.substr(strl[1].data + 16, 4), "I420");

  std::vector<Chunk> movi = Chunks(f, top[1].data + 4, top[1].data + top[1].size);
  ASSERT_EQ(movi.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(movi[i].tag, "00dc");
    ASSERT_EQ(movi[i].size, 8u * 4 * 3 / 2);
    auto at = [&](std::size_t o) { return static_cast<int>(static_cast<std::uint8_t>(f[movi[i].data + o])); };
    EXPECT_EQ(at(0), expected[i][0]);
    EXPECT_EQ(at(31), expected[i][0]);
    EXPECT_EQ(at(32), expected[i][1]);  // first of 8 blue-difference samples
    EXPECT_EQ(at(40), expected[i][2]);  // first of 8 red-difference samples
    // The index entry points at this chunk, counted from the list's type.
    std::size_t entry = top[2].data + 16 * i;
    EXPECT_EQ(f.substr(entry, 4), "00dc");
    EXPECT_EQ(Le32(f, entry + 4), 0x10u);
    EXPECT_EQ(top[1].data + Le32(f, entry + 8), movi[i].data - 8);
    EXPECT_EQ(Le32(f, entry + 12), movi[i].size);
  }
}

TEST(MovieFile, RefusesWhatItCannotStore) {
  EXPECT_THROW(tools::AviFile({}, 12), std::invalid_argument);
  EXPECT_THROW(tools::AviFile({Solid(7, 4, Qt::red)}, 12), std::invalid_argument);
  EXPECT_THROW(tools::AviFile({Solid(8, 4, Qt::red), Solid(8, 6, Qt::red)}, 12), std::invalid_argument);
  EXPECT_THROW(tools::AviFile({Solid(8, 4, Qt::red)}, 0), std::invalid_argument);
}
