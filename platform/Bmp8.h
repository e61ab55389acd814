#pragma once
// 8-bit Windows bitmap files (BMP): the 14-byte file header, an information
// header (the 40-byte one, a longer one other painters write: 52, 56, 108
// or 124 bytes, which begin as it does, or OS/2's 12 or 64 bytes), a colour
// table right after it and the pixel rows, bottom row first or top row
// first (a negative height), each row padded to a multiple of 4 bytes, or
// stored in runs. Every size is checked against the file's length before a
// byte is read, so a damaged file is refused, never read past its end. The
// headers of bitmaps of other depths are read here too, in every form a
// painter writes, so the picture holder knows a picture's size before it
// decodes it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface8.h"
#include "platform/TrueColorImage.h"

namespace gv {

// The header fields, read and written at their offsets, little-endian.
struct BmpHeaders {
  std::uint8_t type[2] = {'B', 'M'};  // offset 0
  std::int32_t fileSize = 0;          // 2
  std::int16_t reserved1 = 0;         // 6
  std::int16_t reserved2 = 0;         // 8
  std::int32_t offBits = 0;           // 10: offset of the pixel rows
  std::int32_t infoSize = 40;         // 14
  std::int32_t width = 0;             // 18
  std::int32_t height = 0;            // 22: negative for rows stored top first
  std::int16_t planes = 1;            // 26
  std::int16_t bitCount = 8;          // 28
  std::int32_t compression = 0;       // 30
  std::int32_t sizeImage = 0;         // 34
  std::int32_t xPelsPerMeter = 0;     // 38
  std::int32_t yPelsPerMeter = 0;     // 42
  std::int32_t clrUsed = 0;           // 46
  std::int32_t clrImportant = 0;      // 50

  static constexpr int kSize = 54;  // with the 40-byte information header
  // OS/2 1.x's core header: 16-bit width and height, 3-byte colours.
  static constexpr int kCoreInfoSize = 12;
  // Where the pixel rows of a file we write begin: after 256 colours.
  static constexpr int kPixelOffset = kSize + 256 * 4;

  bool IsBM() const { return type[0] == 'B' && type[1] == 'M'; }
  // Where the colour table begins: right after the information header.
  std::int64_t ColorTableOffset() const { return 14 + static_cast<std::int64_t>(infoSize); }
};

enum class BmpProblem {
  None,
  NotBmp,            // does not begin with "BM"
  Truncated,         // shorter than its headers
  UnsupportedHeader, // an information header of an unknown size
  NotIndexed8,       // not one plane of 8 bits, or compressed
  BadSize,           // width below 1 or height 0
  PixelsOutside,     // the pixel rows do not lie within the file
  RunsCut,           // run-length data ends before its picture does
  TooLarge,          // more pixels than the caller takes
};

// Bytes per stored row: the width raised to a multiple of 4.
std::int64_t BmpStride(std::int64_t width);
// The headers, each by its own size: an OS/2 core header (12 bytes) from the
// first 26 bytes, its fields past the bit count zero; any other from the
// first 54 bytes. False when the data is shorter.
bool ReadBmpHeaders(const std::vector<std::uint8_t>& bytes, BmpHeaders& headers);
// True for the information header sizes painters write: 12 (OS/2 1.x), 40,
// 52 and 56 (with colour masks), 64 (OS/2 2.x), 108 and 124 (versions 4, 5).
bool BmpInfoSizeKnown(std::int32_t infoSize);
// The bitmap, of any depth, with an information header every reader knows:
// a 52- or 56-byte header and OS/2's 12- and 64-byte ones become the 40-byte
// header; the colours and rows follow as they lay, OS/2 1.x's colours of
// three bytes (as many as their room holds) and an OS/2 2.x table of three
// bytes a colour (where its room says so) widened to four. Other forms come
// back as they are. Empty when it cannot be rewritten: cut inside its
// header, rows said to begin inside it or past the end, pixels neither
// plain nor in runs (bit fields, or OS/2's Huffman coding and 24-bit runs).
std::vector<std::uint8_t> BmpWithCommonHeader(const std::vector<std::uint8_t>& bytes);
// True when the bitmap's pixels are 16 or 32 bits, each channel under a
// mask: plain (5-5-5 or 8-8-8, compression 0) or bit fields (compression 3,
// or 6 with an alpha mask) with the masks in the header or right after it.
bool BmpHasMaskedPixels(const BmpHeaders& headers);
// Decodes such a bitmap, in either row order, into `picture`: each channel
// scaled from its mask's bits to 8 bits with rounding (a 5-bit 25 becomes
// 206, 31 becomes 255), alpha left out, since pictures are shown opaque.
// False, with `picture` untouched, when the masks or the rows do not lie
// within the bytes.
bool DecodeBmpMaskedPixels(const std::vector<std::uint8_t>& bytes, TrueColorImage& picture);
// Checks that the bytes hold an 8-bit uncompressed picture whose rows lie
// within them, in any header form BmpInfoSizeKnown names (OS/2's read
// through BmpWithCommonHeader); fills `headers` with the file's own when
// they could be read.
BmpProblem CheckBmp8(const std::vector<std::uint8_t>& bytes, BmpHeaders* headers = nullptr);
// Decodes a checked file into `picture` (top row first, whichever order the
// file stores) with its colour table; entries the file does not hold are
// black. `picture` is untouched unless the result is None.
BmpProblem DecodeBmp8(const std::vector<std::uint8_t>& bytes, Surface8& picture);
// Decodes a bitmap whose pixels are stored in runs (8 bits a pixel with
// compression 1, 4 bits with compression 2), in any header form CheckBmp8
// takes, into `picture`, top row first, with its colour table. Every pixel
// no run writes is colour index 0: the rows an early end-of-bitmap mark
// leaves, those a move or an end of line skips. A run longer than its row
// goes on into the next, and a move past the last pixel ends the picture.
// Data that ends before the end-of-bitmap mark and before the last pixel is
// refused as cut, a picture of more than `maxPixels` pixels before a byte
// of it is decoded. `picture` is untouched unless the result is None.
BmpProblem DecodeBmpRuns(const std::vector<std::uint8_t>& bytes, Surface8& picture, std::int64_t maxPixels);
// The number of pixel rows: the height without its sign.
std::int64_t BmpRowCount(const BmpHeaders& headers);
// The file bytes of `picture`. The size and layout fields are computed; the
// others (reserved words, resolutions, colour counts) come from `base`.
std::vector<std::uint8_t> EncodeBmp8(const Surface8& picture, const BmpHeaders& base = BmpHeaders{});
// A short Korean reason for a message.
std::string BmpProblemText(BmpProblem problem);
// The message for a file that is not a usable bitmap: the quoted path, the
// words "is not a proper bitmap file" in the program's language and, on a
// line of its own, `detail`.
std::string NotBitmapMessage(const std::string& path, const std::string& detail);

}  // namespace gv
