#include "tools/MovieFile.h"

#include <stdexcept>
#include <string>

namespace gv::tools {
namespace {

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A chunk: tag, length, data, and a pad byte when the length is odd.
void PutChunk(std::vector<std::uint8_t>& b, const char* tag, const std::vector<std::uint8_t>& data) {
  PutTag(b, tag);
  Put32(b, static_cast<std::uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  if (data.size() % 2) b.push_back(0);
}
// A list: "LIST", length, type, body.
void PutList(std::vector<std::uint8_t>& b, const char* type, const std::vector<std::uint8_t>& body) {
  PutTag(b, "LIST");
  Put32(b, static_cast<std::uint32_t>(body.size() + 4));
  PutTag(b, type);
  b.insert(b.end(), body.begin(), body.end());
}

}  // namespace

std::vector<std::uint8_t> AviFile(const std::vector<Surface8>& frames, int framesPerSecond) {
  if (frames.empty() || framesPerSecond < 1) throw std::invalid_argument("a movie needs frames and a frame rate");
  const std::uint32_t w = static_cast<std::uint32_t>(frames[0].Width());
  const std::uint32_t h = static_cast<std::uint32_t>(frames[0].Height());
  if (w == 0 || h == 0 || w % 4) throw std::invalid_argument("movie frames must be a multiple of 4 wide");
  for (const Surface8& f : frames)
    if (static_cast<std::uint32_t>(f.Width()) != w || static_cast<std::uint32_t>(f.Height()) != h)
      throw std::invalid_argument("movie frames differ in size");
  const std::uint32_t frameBytes = w * h;
  const std::uint32_t count = static_cast<std::uint32_t>(frames.size());

  std::vector<std::uint8_t> avih;
  Put32(avih, 1000000u / static_cast<std::uint32_t>(framesPerSecond));
  Put32(avih, frameBytes * static_cast<std::uint32_t>(framesPerSecond));
  Put32(avih, 0);
  Put32(avih, 0x10);  // has an index
  Put32(avih, count);
  Put32(avih, 0);
  Put32(avih, 1);  // one stream
  Put32(avih, frameBytes);
  Put32(avih, w);
  Put32(avih, h);
  for (int i = 0; i < 4; ++i) Put32(avih, 0);

  std::vector<std::uint8_t> strh;
  PutTag(strh, "vids");
  PutTag(strh, "DIB ");
  Put32(strh, 0);
  Put16(strh, 0);
  Put16(strh, 0);
  Put32(strh, 0);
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

  // The frame format: an 8-bit bottom-up bitmap with its colour table.
  std::vector<std::uint8_t> strf;
  Put32(strf, 40);
  Put32(strf, w);
  Put32(strf, h);
  Put16(strf, 1);
  Put16(strf, 8);
  Put32(strf, 0);
  Put32(strf, frameBytes);
  Put32(strf, 0);
  Put32(strf, 0);
  Put32(strf, 256);
  Put32(strf, 0);
  for (const PaletteEntry& e : frames[0].Colors()) strf.insert(strf.end(), {e.blue, e.green, e.red, 0});

  std::vector<std::uint8_t> strl;
  PutChunk(strl, "strh", strh);
  PutChunk(strl, "strf", strf);
  std::vector<std::uint8_t> hdrl;
  PutChunk(hdrl, "avih", avih);
  PutList(hdrl, "strl", strl);

  std::vector<std::uint8_t> movi, idx1;
  for (const Surface8& f : frames) {
    std::vector<std::uint8_t> data;
    data.reserve(frameBytes);
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) data.insert(data.end(), f.Row(y), f.Row(y) + w);
    PutTag(idx1, "00db");
    Put32(idx1, 0x10);  // a key frame
    Put32(idx1, static_cast<std::uint32_t>(movi.size() + 4));  // from the list's type
    Put32(idx1, frameBytes);
    PutChunk(movi, "00db", data);
  }

  std::vector<std::uint8_t> body;
  PutTag(body, "AVI ");
  PutList(body, "hdrl", hdrl);
  PutList(body, "movi", movi);
  PutChunk(body, "idx1", idx1);
  std::vector<std::uint8_t> file;
  PutTag(file, "RIFF");
  Put32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace gv::tools
