/*
 * Writes bitmap files byte by byte into strings for the tests. Each builder sizes its string
 * first, then patches the 14-byte file header and the information header at fixed offsets with
 * Put32 and Put16, then writes the colour table from the Palette functions and the pixel rows. The
 * With* functions and TopRowFirst rewrite an existing file and patch its size and pixel offset
 * fields to match. DamagedBmps starts from one valid 32 x 16 sheet and changes one length or one
 * field per case.
 */
#include "support/BmpFiles.h"

#include <climits>

namespace gvtest {

namespace {

// Writes v little-endian into the four bytes from at; the string must already hold them, which is
// why every builder sizes its string before patching fields.
void Put32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The two-byte counterpart of Put32, used for planes, bit count and the core header's 16-bit
// fields.
void Put16(std::string& s, std::size_t at, std::uint16_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}

}  // namespace

// The cast keeps the low 8 bits, so for i in 0..255 index 200 gives blue 200, green 55 and red
// 100.
std::uint8_t PaletteBlue(int i) { return static_cast<std::uint8_t>(i); }
std::uint8_t PaletteGreen(int i) { return static_cast<std::uint8_t>(255 - i); }
std::uint8_t PaletteRed(int i) { return static_cast<std::uint8_t>(i / 2); }

// Index 0 falls on every eighth row and column; elsewhere the value is 1 plus a remainder below
// 255, so it is never 0: at (1, 1) it is 1 + 32 = 33.
std::uint8_t SheetPixel(int x, int y) {
  if (x % 8 == 0 || y % 8 == 0) return 0;
  return static_cast<std::uint8_t>(1 + (x * 3 + y * 29) % 255);
}

std::string Bmp8Bytes(const Bmp8Layout& layout) {
  // The stored row count ignores the sign; a negative height only flips the row order below.
  int rows = layout.height < 0 ? -layout.height : layout.height;
  // Rows pad to four bytes, so a width of 5 takes 8.
  int stride = (layout.width + 3) / 4 * 4;
  // The default offBits of 1078 is 54 header bytes plus 256 four-byte colours, so SheetBmp(32, 16)
  // is 1078 + 512 = 1590 bytes.
  std::size_t length = static_cast<std::size_t>(layout.offBits) + static_cast<std::size_t>(stride) * rows;
  std::string s(length, '\0');
  s[0] = 'B';
  s[1] = 'M';
  // -1 writes the true length; any other value is written as given, so a test can store a wrong
  // field.
  Put32(s, 2, layout.fileSizeField < 0 ? static_cast<std::uint32_t>(length) : layout.fileSizeField);
  Put32(s, 10, static_cast<std::uint32_t>(layout.offBits));
  Put32(s, 14, static_cast<std::uint32_t>(layout.infoSize));
  Put32(s, 18, static_cast<std::uint32_t>(layout.width));
  Put32(s, 22, static_cast<std::uint32_t>(layout.height));
  Put16(s, 26, static_cast<std::uint16_t>(layout.planes));
  Put16(s, 28, static_cast<std::uint16_t>(layout.bitCount));
  Put32(s, 30, static_cast<std::uint32_t>(layout.compression));
  Put32(s, 34, layout.sizeImageField < 0 ? static_cast<std::uint32_t>(stride * rows) : layout.sizeImageField);
  // Colours used: 256, at information offset 32.
  Put32(s, 46, 256);
  // The table stops before an entry would reach offBits, so a smaller offset shortens the table
  // rather than overlapping the rows; the fourth byte of each entry stays zero.
  for (int i = 0; i < 256 && 54 + 4 * i + 3 < layout.offBits; ++i) {
    s[54 + 4 * i] = static_cast<char>(PaletteBlue(i));
    s[55 + 4 * i] = static_cast<char>(PaletteGreen(i));
    s[56 + 4 * i] = static_cast<char>(PaletteRed(i));
  }
  for (int r = 0; r < rows; ++r) {
    int y = layout.height < 0 ? r : rows - 1 - r;  // stored row r shows picture row y
    for (int x = 0; x < layout.width; ++x)
      s[layout.offBits + static_cast<std::size_t>(stride) * r + x] = static_cast<char>(layout.pixel(x, y));
  }
  return s;
}

std::string TrueColorBmpBytes(int width, int height, int bitCount,
                              const std::function<std::uint32_t(int x, int y)>& rgb) {
  // 16 bits give 2 bytes, 24 give 3 and 32 give 4; three 24-bit pixels take 9 bytes, stored in 12.
  const int bytes = bitCount / 8;
  const int stride = (width * bytes + 3) / 4 * 4;
  const std::size_t length = 54 + static_cast<std::size_t>(stride) * height;
  std::string s(length, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<std::uint32_t>(length));
  Put32(s, 10, 54);
  Put32(s, 14, 40);
  Put32(s, 18, static_cast<std::uint32_t>(width));
  Put32(s, 22, static_cast<std::uint32_t>(height));
  Put16(s, 26, 1);
  Put16(s, 28, static_cast<std::uint16_t>(bitCount));
  Put32(s, 34, static_cast<std::uint32_t>(stride * height));
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) {
      // Stored row r holds picture row height - 1 - r, so rows go bottom first.
      std::uint32_t c = rgb(x, height - 1 - r);
      std::uint32_t red = c >> 16 & 0xFF, green = c >> 8 & 0xFF, blue = c & 0xFF;
      std::size_t at = 54 + static_cast<std::size_t>(stride) * r + static_cast<std::size_t>(x) * bytes;
      if (bitCount == 16) {
        // Each channel keeps its top 5 bits: 0xFF8040 gives 31, 16 and 8, stored as 0x7E08.
        Put16(s, at, static_cast<std::uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3)));
      } else {
        s[at] = static_cast<char>(blue);
        s[at + 1] = static_cast<char>(green);
        s[at + 2] = static_cast<char>(red);
        if (bitCount == 32) s[at + 3] = 0;
      }
    }
  return s;
}

std::string BitFieldsBmpBytes(int width, int height, int bitCount, int infoSize, const BitMasks& masks,
                              const std::function<std::uint32_t(int x, int y)>& rgb) {
  // Each channel's 8 bits scaled to its mask's largest value, rounded.
  auto place = [](std::uint32_t value, std::uint32_t mask) {
    // A zero mask contributes nothing, and the shift search below would never end on it.
    if (mask == 0) return 0u;
    int shift = 0;
    while (!(mask >> shift & 1)) ++shift;
    const std::uint64_t largest = mask >> shift;
    // With mask 0x7C00 the shift is 10 and the largest value 31; 255 becomes (7905 + 127) / 255 =
    // 31 and 128 becomes 16, and each is then moved up 10 bits.
    return static_cast<std::uint32_t>((value * largest + 127) / 255) << shift & mask;
  };
  const int bytes = bitCount / 8;
  const int stride = (width * bytes + 3) / 4 * 4;
  // A 40-byte header is followed by the three masks as 12 extra bytes; 52- and 56-byte headers
  // hold them inside, at the same file offsets 54, 58 and 62.
  const std::size_t header = 14 + static_cast<std::size_t>(infoSize) + (infoSize == 40 ? 12 : 0);
  const std::size_t length = header + static_cast<std::size_t>(stride) * height;
  std::string s(length, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<std::uint32_t>(length));
  Put32(s, 10, static_cast<std::uint32_t>(header));
  Put32(s, 14, static_cast<std::uint32_t>(infoSize));
  Put32(s, 18, static_cast<std::uint32_t>(width));
  Put32(s, 22, static_cast<std::uint32_t>(height));
  Put16(s, 26, 1);
  Put16(s, 28, static_cast<std::uint16_t>(bitCount));
  Put32(s, 30, 3);
  Put32(s, 34, static_cast<std::uint32_t>(stride * height));
  Put32(s, 54, masks.red);
  Put32(s, 58, masks.green);
  Put32(s, 62, masks.blue);
  // A 52-byte header ends at file offset 66, so only a header of 56 bytes or more has room for the
  // alpha mask.
  if (infoSize >= 56) Put32(s, 66, masks.alpha);
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = rgb(x, height - 1 - r);
      // The whole alpha mask is ORed into every pixel, so alpha is full wherever its mask lies.
      const std::uint32_t v = place(c >> 16 & 0xFF, masks.red) | place(c >> 8 & 0xFF, masks.green) |
                              place(c & 0xFF, masks.blue) | masks.alpha;
      const std::size_t at = header + static_cast<std::size_t>(stride) * r + static_cast<std::size_t>(x) * bytes;
      if (bitCount == 16)
        Put16(s, at, static_cast<std::uint16_t>(v));
      else
        Put32(s, at, v);
    }
  return s;
}

std::string CoreHeaderBmp(int width, int height) {
  // At 1 bit a pixel, a width of 33 takes 5 bytes, padded to 8.
  const int stride = (width + 31) / 32 * 4;
  // A 14-byte file header, a 12-byte core header and two 3-byte colours make 32.
  const std::size_t offset = 14 + 12 + 2 * 3;
  // Filling with 0xFF sets every pixel bit to 1 and makes both colours white until colour 0 is
  // cleared below.
  std::string s(offset + static_cast<std::size_t>(stride) * height, '\xFF');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<std::uint32_t>(s.size()));
  Put32(s, 6, 0);
  Put32(s, 10, static_cast<std::uint32_t>(offset));
  Put32(s, 14, 12);
  Put16(s, 18, static_cast<std::uint16_t>(width));
  Put16(s, 20, static_cast<std::uint16_t>(height));
  Put16(s, 22, 1);
  Put16(s, 24, 1);
  s[26] = s[27] = s[28] = '\0';  // colour 0 black; colour 1 stays white
  return s;
}

std::string TopRowFirst(const std::string& bmp) {
  const std::uint32_t offset = Le32(bmp, 10);
  const auto height = static_cast<std::int32_t>(Le32(bmp, 22));
  // The stride comes from the length divided by the height, so the file must hold exactly its rows
  // after the offset and the height must be positive: SheetBmp(32, 16) gives (1590 - 1078) / 16 =
  // 32.
  const std::size_t stride = (bmp.size() - offset) / static_cast<std::size_t>(height);
  std::string s = bmp.substr(0, offset);
  // Appends the stored rows from last to first, so the picture's top row comes first.
  for (std::int32_t r = height - 1; r >= 0; --r) s += bmp.substr(offset + stride * static_cast<std::size_t>(r), stride);
  Put32(s, 22, static_cast<std::uint32_t>(-height));
  return s;
}

std::string SheetBmp(int width, int height) { return Bmp8Bytes({width, height, SheetPixel}); }

std::string WithLongInfoHeader(const std::string& bmp40, int infoSize) {
  // After the 40 bytes: three or four colour masks (none for indexed
  // pixels); from version 4 on the colour space "sRGB", its end points and
  // gamma, and in version 5 the rendering intent and an empty profile.
  std::string more(static_cast<std::size_t>(infoSize - 40), '\0');
  // The inserted bytes start at information offset 40, so position 16 in them is information
  // offset 56; it is written only when the header reaches that far.
  if (infoSize >= 108) Put32(more, 16, 0x73524742u);
  // Position 68 in the inserted bytes is information offset 108, where the version 5 fields begin.
  if (infoSize >= 124) Put32(more, 68, 4);
  std::string s = bmp40.substr(0, 54) + more + bmp40.substr(54);
  const auto grow = static_cast<std::uint32_t>(more.size());
  // The file size and the pixel offset both grow by the inserted length.
  Put32(s, 2, Le32(s, 2) + grow);
  Put32(s, 10, Le32(s, 10) + grow);
  Put32(s, 14, static_cast<std::uint32_t>(infoSize));
  return s;
}

std::string WithCoreHeader(const std::string& bmp40) {
  const std::uint32_t offset = Le32(bmp40, 10);
  // The colour count comes from the gap between the 54 header bytes and the pixels: an offset of
  // 1078 gives 256.
  const std::size_t colours = (offset - 54) / 4;
  std::string s = bmp40.substr(0, 14) + std::string(12, '\0');
  Put32(s, 14, 12);
  // Width and height keep only their low 16 bits.
  Put16(s, 18, static_cast<std::uint16_t>(Le32(bmp40, 18)));
  Put16(s, 20, static_cast<std::uint16_t>(Le32(bmp40, 22)));
  Put16(s, 22, Le16(bmp40, 26));
  Put16(s, 24, Le16(bmp40, 28));
  // Each colour keeps its blue, green and red bytes and drops the fourth.
  for (std::size_t i = 0; i < colours; ++i) s += bmp40.substr(54 + 4 * i, 3);
  s += bmp40.substr(offset);
  Put32(s, 2, static_cast<std::uint32_t>(s.size()));
  // The new pixel offset is 14 + 12 + 3 per colour, which is 794 for 256 colours.
  Put32(s, 10, static_cast<std::uint32_t>(26 + 3 * colours));
  return s;
}

std::string WithOs2TripleColours(const std::string& bmp40) {
  const std::uint32_t offset = Le32(bmp40, 10);
  const std::size_t colours = (offset - 54) / 4;
  // The 64-byte header is built first, so that the four-byte table starts at offset 78.
  std::string os2 = WithLongInfoHeader(bmp40, 64);
  std::string s = os2.substr(0, 78);
  for (std::size_t i = 0; i < colours; ++i) s += os2.substr(78 + 4 * i, 3);
  s += os2.substr(78 + 4 * colours);
  Put32(s, 2, static_cast<std::uint32_t>(s.size()));
  Put32(s, 10, static_cast<std::uint32_t>(78 + 3 * colours));
  // The colours-used field at file offset 46 records how many three-byte colours follow; 256 of
  // them put the pixels at 846.
  Put32(s, 46, static_cast<std::uint32_t>(colours));
  return s;
}

std::string RunsBmp(int width, int height, int bitCount, const std::string& runs) {
  const std::size_t colours = bitCount == 4 ? 16 : 256;
  // 16 colours put the runs at offset 118, and 256 colours put them at 1078.
  const std::size_t offset = 54 + 4 * colours;
  std::string s(offset, '\0');
  s[0] = 'B';
  s[1] = 'M';
  Put32(s, 2, static_cast<std::uint32_t>(offset + runs.size()));
  Put32(s, 10, static_cast<std::uint32_t>(offset));
  Put32(s, 14, 40);
  Put32(s, 18, static_cast<std::uint32_t>(width));
  Put32(s, 22, static_cast<std::uint32_t>(height));
  Put16(s, 26, 1);
  Put16(s, 28, static_cast<std::uint16_t>(bitCount));
  Put32(s, 30, bitCount == 4 ? 2 : 1);
  // The image size is the length of the run data, not stride times height.
  Put32(s, 34, static_cast<std::uint32_t>(runs.size()));
  Put32(s, 46, static_cast<std::uint32_t>(colours));
  for (std::size_t i = 0; i < colours; ++i) {
    const int n = static_cast<int>(i);
    s[54 + 4 * i] = static_cast<char>(PaletteBlue(n));
    s[55 + 4 * i] = static_cast<char>(PaletteGreen(n));
    s[56 + 4 * i] = static_cast<char>(PaletteRed(n));
  }
  return s + runs;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  // Builds the value from the highest byte down, each shift making room for the next lower byte;
  // four bytes must exist from at.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
  return v;
}

std::uint16_t Le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::vector<DamagedFile> DamagedBmps() {
  // 1078 bytes of headers and table followed by 16 rows of 32 bytes, 1590 bytes in all.
  const std::string good = SheetBmp(32, 16);
  // Each helper copies the good file and overwrites a single field, so every case differs from it
  // in one place.
  auto with32 = [&](std::size_t at, std::uint32_t v) {
    std::string s = good;
    Put32(s, at, v);
    return s;
  };
  auto with16 = [&](std::size_t at, std::uint16_t v) {
    std::string s = good;
    Put16(s, at, v);
    return s;
  };
  // 53 bytes is one short of the 54 header bytes, 600 falls inside the table that ends at 1078,
  // and 1078 keeps the table but no rows; field offsets are 10 for the pixel offset, 14 info size,
  // 18 width, 22 height, 26 planes, 28 bit count and 30 compression, and height 17 asks for one
  // row more than the 16 stored.
  std::vector<DamagedFile> cases = {
      {"empty file", ""},
      {"one byte", "B"},
      {"only the type", "BM"},
      {"not BM", "PK" + good.substr(2)},
      {"file header only", good.substr(0, 14)},
      {"one byte short of the headers", good.substr(0, 53)},
      {"headers only", good.substr(0, 54)},
      {"cut in the colour table", good.substr(0, 600)},
      {"colour table but no rows", good.substr(0, 1078)},
      {"last row cut short", good.substr(0, good.size() - 1)},
      {"24 bits", with16(28, 24)},
      {"4 bits", with16(28, 4)},
      {"1 bit", with16(28, 1)},
      {"run-length compressed", with32(30, 1)},
      {"two planes", with16(26, 2)},
      {"small information header", with32(14, 12)},
      {"information header of an unknown size", with32(14, 48)},
      {"width 0", with32(18, 0)},
      {"negative width", with32(18, static_cast<std::uint32_t>(-32))},
      {"height 0", with32(22, 0)},
      {"most negative height", with32(22, 0x80000000u)},
      {"width far beyond the file", with32(18, 0x7FFFFFFF)},
      {"height far beyond the file", with32(22, 0x7FFFFFFF)},
      {"one row more than the file holds", with32(22, 17)},
      {"pixel offset past the end", with32(10, static_cast<std::uint32_t>(good.size()))},
      {"pixel offset inside the headers", with32(10, 10)},
      {"negative pixel offset", with32(10, 0xFFFFFFF0u)},
  };
  return cases;
}

}  // namespace gvtest
