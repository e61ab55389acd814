#pragma once
// 8-bit bitmap files for tests, written here byte by byte so that the
// readers under test are checked against an independent writer.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gvtest {

struct Bmp8Layout {
  int width = 0;
  int height = 0;               // rows stored bottom first; negative: top first
  std::function<std::uint8_t(int x, int y)> pixel;  // y counts from the top
  int offBits = 1078;           // bytes between the colour table and the rows are zero
  int infoSize = 40;
  int planes = 1;
  int bitCount = 8;
  int compression = 0;
  int fileSizeField = -1;       // -1: the true length
  int sizeImageField = -1;      // -1: stride x height
};

// The colour of index i in every file made here: blue i, green 255 - i, red i / 2.
std::uint8_t PaletteBlue(int i);
std::uint8_t PaletteGreen(int i);
std::uint8_t PaletteRed(int i);

// A sheet pattern: a different index for most pixels, and index 0 on a grid
// of lines so transparent copies have something to skip.
std::uint8_t SheetPixel(int x, int y);

std::string Bmp8Bytes(const Bmp8Layout& layout);
// The same picture with a longer information header, as other painters save
// it: 52 or 56 bytes (with colour masks), 108 (version 4) or 124 (version 5),
// the colour table and the rows moved back by the difference.
std::string WithLongInfoHeader(const std::string& bmp40, int infoSize);
// The same bitmap of any depth, bottom row first and exactly as long as its
// rows, stored top row first: rows reversed and the height negative.
std::string TopRowFirst(const std::string& bmp);
// A valid width x height sheet of SheetPixel.
std::string SheetBmp(int width, int height);

// A bitmap of 16 (5-5-5), 24 or 32 bits a pixel, without a colour table,
// rows bottom first; `rgb` gives 0xRRGGBB of each pixel (y from the top).
std::string TrueColorBmpBytes(int width, int height, int bitCount, const std::function<std::uint32_t(int x, int y)>& rgb);

// A bitmap of 16 or 32 bits a pixel stored as bit fields: the red, green,
// blue and alpha masks (alpha set wherever its mask is) in a 52- or 56-byte
// information header, or after the 40-byte one; rows bottom first.
struct BitMasks {
  std::uint32_t red, green, blue, alpha;
};
std::string BitFieldsBmpBytes(int width, int height, int bitCount, int infoSize, const BitMasks& masks,
                              const std::function<std::uint32_t(int x, int y)>& rgb);
// A 1-bit bitmap with OS/2 1.x's 12-byte core header (16-bit width and
// height, 3-byte colours: black and white), all pixels white.
std::string CoreHeaderBmp(int width, int height);

// The same bitmap of up to 8 bits a pixel, bottom row first, with OS/2
// 1.x's 12-byte core header: 16-bit width and height, the colours the
// table holds as three bytes each, the rows as they lay.
std::string WithCoreHeader(const std::string& bmp40);
// The same bitmap with OS/2 2.x's 64-byte header whose colours take three
// bytes each, as some writers made it (the colours used in the header say
// how many).
std::string WithOs2TripleColours(const std::string& bmp40);
// A bitmap whose pixels are stored in runs: 8 bits a pixel (compression 1)
// or 4 (compression 2), `runs` the pixel data as it stands after the full
// colour table of PaletteBlue and the others; a negative height stores it
// top row first.
std::string RunsBmp(int width, int height, int bitCount, const std::string& runs);

std::uint32_t Le32(const std::string& bytes, std::size_t offset);
std::uint16_t Le16(const std::string& bytes, std::size_t offset);

struct DamagedFile {
  std::string name;
  std::string bytes;
};
// Damaged and unsupported variants of a 32 x 16 sheet: every reader must
// refuse each one without reading past it.
std::vector<DamagedFile> DamagedBmps();

}  // namespace gvtest
