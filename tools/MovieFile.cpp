/*
 * Builds a complete AVI file in memory from a list of same-sized images, stored uncompressed as
 * planar I420. The small writers append little-endian numbers, four-letter tags, padded chunks and
 * lists to a byte vector. AviFile uses them to build the header list, then converts each frame to
 * one Y plane and two quarter-size chroma planes. Each converted frame goes into the movie list,
 * with a matching index entry recorded alongside. The pieces are then wrapped in the outer RIFF
 * form.
 */
#include "tools/MovieFile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gv::tools {
namespace {

// Least significant byte first, as RIFF requires; for example 0x12345678 becomes 78 56 34 12.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four characters and never reads a terminator, so every tag passed in must have
// four letters (hence "AVI " with its space).
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk: tag, length, data, and a pad byte when the length is odd.
void PutChunk(std::vector<std::uint8_t>& b, const char* tag, const std::vector<std::uint8_t>& data) {
  PutTag(b, tag);
  Put32(b, static_cast<std::uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  // The pad byte is not counted in the stored length, so readers skip it by rounding the length up
  // to even.
  if (data.size() % 2) b.push_back(0);
}
// A list: "LIST", length, type, body.
void PutList(std::vector<std::uint8_t>& b, const char* type, const std::vector<std::uint8_t>& body) {
  PutTag(b, "LIST");
  // The stored length covers the four-byte type as well as the body.
  Put32(b, static_cast<std::uint32_t>(body.size() + 4));
  PutTag(b, type);
  b.insert(b.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::uint8_t> AviFile(const std::vector<QImage>& frames, int framesPerSecond) {
  if (frames.empty() || framesPerSecond < 1) throw std::invalid_argument("a movie needs frames and a frame rate");
  const int w = frames[0].width(), h = frames[0].height();
  if (w <= 0 || h <= 0 || w % 2 || h % 2) throw std::invalid_argument("movie frames must have even sides");
  for (const QImage& f : frames)
    if (f.width() != w || f.height() != h) throw std::invalid_argument("movie frames differ in size");
  // One luma byte per pixel plus two chroma planes of a quarter each; 320 x 240 gives 76800 + 2 x
  // 19200 = 115200. Because both sides are even, this is always a multiple of 6, so frame chunks
  // never need a pad byte.
  const std::uint32_t frameBytes = static_cast<std::uint32_t>(w * h * 3 / 2);
  const std::uint32_t count = static_cast<std::uint32_t>(frames.size());

  std::vector<std::uint8_t> avih;
  // Microseconds per frame, truncated; 25 frames per second gives 40000.
  Put32(avih, 1000000u / static_cast<std::uint32_t>(framesPerSecond));
  Put32(avih, frameBytes * static_cast<std::uint32_t>(framesPerSecond));
  Put32(avih, 0);
  Put32(avih, 0x10);  // has an index
  Put32(avih, count);
  Put32(avih, 0);
  Put32(avih, 1);  // one stream
  // The suggested buffer size is one frame, since every chunk is one whole frame.
  Put32(avih, frameBytes);
  Put32(avih, static_cast<std::uint32_t>(w));
  Put32(avih, static_cast<std::uint32_t>(h));
  for (int i = 0; i < 4; ++i) Put32(avih, 0);

  std::vector<std::uint8_t> strh;
  PutTag(strh, "vids");
  PutTag(strh, "I420");
  Put32(strh, 0);
  Put16(strh, 0);
  Put16(strh, 0);
  Put32(strh, 0);
  // The stream rate is rate / scale frames per second, so a scale of 1 makes the rate the plain
  // frame count per second.
  Put32(strh, 1);  // scale
  Put32(strh, static_cast<std::uint32_t>(framesPerSecond));
  Put32(strh, 0);
  Put32(strh, count);
  Put32(strh, frameBytes);
  Put32(strh, 0xFFFFFFFFu);  // default quality
  Put32(strh, 0);
  Put16(strh, 0);
  Put16(strh, 0);
  Put16(strh, static_cast<std::uint16_t>(w));
  Put16(strh, static_cast<std::uint16_t>(h));

  std::vector<std::uint8_t> strf;  // the frame format
  Put32(strf, 40);
  Put32(strf, static_cast<std::uint32_t>(w));
  Put32(strf, static_cast<std::uint32_t>(h));
  Put16(strf, 1);
  // 12 bits per pixel is the average for 4:2:0: 8 of luma plus a quarter of 16 for the two chroma
  // samples.
  Put16(strf, 12);
  PutTag(strf, "I420");
  Put32(strf, frameBytes);
  for (int i = 0; i < 4; ++i) Put32(strf, 0);

  std::vector<std::uint8_t> strl;
  PutChunk(strl, "strh", strh);
  PutChunk(strl, "strf", strf);
  std::vector<std::uint8_t> hdrl;
  PutChunk(hdrl, "avih", avih);
  PutList(hdrl, "strl", strl);

  // Studio-range BT.601: the full luma plane top row first, then the two
  // chroma planes, each sample the mean of a 2 x 2 block.
  auto clamp = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
  std::vector<std::uint8_t> movi, idx1;
  for (const QImage& frame : frames) {
    // Converting first means pixel() reads every frame the same way, whatever format it came in.
    QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint8_t> data;
    data.reserve(frameBytes);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        QRgb c = rgb.pixel(x, y);
        // Gives the studio range 16 to 235: black gives 16, and white gives 16 + 219.859 x 255 /
        // 256, which rounds to 235.
        data.push_back(clamp(16 + (65.738 * qRed(c) + 129.057 * qGreen(c) + 25.064 * qBlue(c)) / 256));
      }
    // Plane 0 is Cb and plane 1 is Cr, the U then V order that I420 names. Each set of
    // coefficients sums to zero, so any grey block lands on 128.
    for (int plane = 0; plane < 2; ++plane)
      for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
          double r = 0, g = 0, b = 0;
          for (QRgb c : {rgb.pixel(x, y), rgb.pixel(x + 1, y), rgb.pixel(x, y + 1), rgb.pixel(x + 1, y + 1)}) {
            r += qRed(c) / 4.0;
            g += qGreen(c) / 4.0;
            b += qBlue(c) / 4.0;
          }
          data.push_back(plane == 0 ? clamp(128 + (-37.945 * r - 74.494 * g + 112.439 * b) / 256)
                                    : clamp(128 + (112.439 * r - 94.154 * g - 18.285 * b) / 256));
        }
    PutTag(idx1, "00dc");
    Put32(idx1, 0x10);                                         // a key frame
    // Offsets count from the "movi" type word; the first frame's chunk starts right after it, at
    // offset 4, and each later one follows the previous chunk's 8-byte head and data.
    Put32(idx1, static_cast<std::uint32_t>(movi.size() + 4));  // from the list's type
    Put32(idx1, frameBytes);
    PutChunk(movi, "00dc", data);
  }

  std::vector<std::uint8_t> body;
  PutTag(body, "AVI ");
  PutList(body, "hdrl", hdrl);
  PutList(body, "movi", movi);
  PutChunk(body, "idx1", idx1);
  std::vector<std::uint8_t> file;
  PutTag(file, "RIFF");
  // The RIFF length covers the "AVI " form type and everything after it, but not the first eight
  // bytes.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace gv::tools
