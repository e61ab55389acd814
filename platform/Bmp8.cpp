#include "platform/Bmp8.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/AppInfo.h"

namespace gv {

namespace {

std::int32_t Get32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

std::int16_t Get16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

void Put32(std::uint8_t* p, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void Put16(std::uint8_t* p, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<std::uint8_t>(u);
  p[1] = static_cast<std::uint8_t>(u >> 8);
}

void WriteHeaders(const BmpHeaders& h, std::uint8_t* p) {
  p[0] = h.type[0];
  p[1] = h.type[1];
  Put32(p + 2, h.fileSize);
  Put16(p + 6, h.reserved1);
  Put16(p + 8, h.reserved2);
  Put32(p + 10, h.offBits);
  Put32(p + 14, h.infoSize);
  Put32(p + 18, h.width);
  Put32(p + 22, h.height);
  Put16(p + 26, h.planes);
  Put16(p + 28, h.bitCount);
  Put32(p + 30, h.compression);
  Put32(p + 34, h.sizeImage);
  Put32(p + 38, h.xPelsPerMeter);
  Put32(p + 42, h.yPelsPerMeter);
  Put32(p + 46, h.clrUsed);
  Put32(p + 50, h.clrImportant);
}

}  // namespace

std::int64_t BmpStride(std::int64_t width) { return (width + 3) / 4 * 4; }

namespace {

// The 14-byte file header and the information header's size, the same in
// every form.
void ReadFileHeader(const std::uint8_t* p, BmpHeaders& h) {
  h.type[0] = p[0];
  h.type[1] = p[1];
  h.fileSize = Get32(p + 2);
  h.reserved1 = Get16(p + 6);
  h.reserved2 = Get16(p + 8);
  h.offBits = Get32(p + 10);
  h.infoSize = Get32(p + 14);
}

}  // namespace

bool ReadBmpHeaders(const std::vector<std::uint8_t>& bytes, BmpHeaders& h) {
  const std::uint8_t* p = bytes.data();
  // The core header holds its width and height in 16 bits each, without a
  // sign: read over the 40-byte layout they made one huge width.
  constexpr std::size_t kCoreEnd = 14 + BmpHeaders::kCoreInfoSize;
  if (bytes.size() >= kCoreEnd && Get32(p + 14) == BmpHeaders::kCoreInfoSize) {
    h = BmpHeaders{};
    ReadFileHeader(p, h);
    h.width = static_cast<std::uint16_t>(Get16(p + 18));
    h.height = static_cast<std::uint16_t>(Get16(p + 20));
    h.planes = Get16(p + 22);
    h.bitCount = Get16(p + 24);
    h.compression = 0;
    return true;
  }
  if (bytes.size() < static_cast<std::size_t>(BmpHeaders::kSize)) return false;
  ReadFileHeader(p, h);
  h.width = Get32(p + 18);
  h.height = Get32(p + 22);
  h.planes = Get16(p + 26);
  h.bitCount = Get16(p + 28);
  h.compression = Get32(p + 30);
  h.sizeImage = Get32(p + 34);
  h.xPelsPerMeter = Get32(p + 38);
  h.yPelsPerMeter = Get32(p + 42);
  h.clrUsed = Get32(p + 46);
  h.clrImportant = Get32(p + 50);
  return true;
}

std::int64_t BmpRowCount(const BmpHeaders& h) {
  return h.height < 0 ? -static_cast<std::int64_t>(h.height) : h.height;
}

bool BmpInfoSizeKnown(std::int32_t infoSize) {
  switch (infoSize) {
    case BmpHeaders::kCoreInfoSize:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
  }
}

std::vector<std::uint8_t> BmpWithCommonHeader(const std::vector<std::uint8_t>& bytes) {
  BmpHeaders h;
  if (!ReadBmpHeaders(bytes, h)) return {};
  // Rows said to begin past the end: nothing to show in any form.
  if (h.offBits < 0 || h.offBits >= static_cast<std::int64_t>(bytes.size())) return {};
  const std::int32_t size = h.infoSize;
  if (size != BmpHeaders::kCoreInfoSize && size != 52 && size != 56 && size != 64) return bytes;
  // The 52- and 56-byte headers are the 40-byte one with the red, green,
  // blue (and alpha) masks after it, which plain pixels do not use; OS/2
  // 2.x's begins as the 40-byte one does and adds fields no picture here
  // needs; OS/2 1.x's holds the width, height, planes and bit count alone.
  const std::int64_t headerEnd = 14 + static_cast<std::int64_t>(size);
  if (headerEnd > static_cast<std::int64_t>(bytes.size()) || h.offBits < headerEnd) return {};
  // Plain and run-length pixels only: bit fields are decoded on their own,
  // and OS/2 2.x's 3 and 4 are Huffman coding and runs of 24-bit pixels.
  if (h.compression != 0 && h.compression != 1 && h.compression != 2) return {};
  const std::size_t kept = 14 + 40;
  std::vector<std::uint8_t> out(kept, 0);
  if (size == BmpHeaders::kCoreInfoSize) {
    WriteHeaders(h, out.data());
  } else {
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(kept), out.begin());
  }
  auto rest = bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd);
  std::int64_t widened = 0;
  if ((size == 64 || size == BmpHeaders::kCoreInfoSize) && h.bitCount >= 1 && h.bitCount <= 8) {
    // OS/2 1.x colours take three bytes; OS/2 2.x colours take four, as
    // Windows' do, but a table with room for three bytes a colour only, as
    // some writers made it, holds them so.
    const std::int64_t full = std::int64_t{1} << h.bitCount;
    const std::int64_t room = static_cast<std::int64_t>(h.offBits) - headerEnd;
    std::int64_t colours = h.clrUsed > 0 && h.clrUsed <= full ? h.clrUsed : full;
    bool triples = false;
    if (size == BmpHeaders::kCoreInfoSize) {
      // Every colour its room holds, the whole table at most.
      colours = std::min(full, room / 3);
      triples = true;
    } else {
      triples = room < 4 * colours && room >= 3 * colours;
    }
    const bool inFile = headerEnd + 3 * colours <= static_cast<std::int64_t>(bytes.size());
    if (triples && inFile) {
      for (std::int64_t i = 0; i < colours; ++i, rest += 3) {
        out.insert(out.end(), rest, rest + 3);
        out.push_back(0);
      }
      widened = colours;
      // The colours the table holds, so no reader looks for a whole one.
      if (size == BmpHeaders::kCoreInfoSize && colours < full)
        Put32(out.data() + 46, static_cast<std::int32_t>(colours));
    }
  }
  out.insert(out.end(), rest, bytes.end());
  const auto moved = static_cast<std::int32_t>(headerEnd - static_cast<std::int64_t>(kept) - widened);
  Put32(out.data() + 2, static_cast<std::int32_t>(std::min<std::size_t>(out.size(), 0x7FFFFFFF)));
  Put32(out.data() + 10, h.offBits - moved);
  Put32(out.data() + 14, 40);
  return out;
}

bool BmpHasMaskedPixels(const BmpHeaders& h) {
  if (h.bitCount != 16 && h.bitCount != 32) return false;
  // OS/2 2.x knows no bit fields: its 3 is Huffman coding.
  if (h.compression == 0) return h.infoSize >= 40 && BmpInfoSizeKnown(h.infoSize);
  const bool masksKept = h.infoSize == 40 || h.infoSize == 52 || h.infoSize == 56 || h.infoSize == 108 ||
                         h.infoSize == 124;
  return masksKept && (h.compression == 3 || h.compression == 6);
}

namespace {

// One channel of a bit-field pixel: where its mask starts and its largest
// value, so the value scales to 0..255 with rounding.
struct Channel {
  int shift = 0;
  std::uint32_t largest = 0;
  explicit Channel(std::uint32_t mask) {
    if (mask == 0) return;
    while (!(mask >> shift & 1u)) ++shift;
    largest = mask >> shift;
  }
  std::uint32_t Of(std::uint32_t pixel, std::uint32_t mask) const {
    if (largest == 0) return 0;
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>((value * 255 + largest / 2) / largest);
  }
};

}  // namespace

bool DecodeBmpMaskedPixels(const std::vector<std::uint8_t>& bytes, TrueColorImage& picture) {
  BmpHeaders h;
  if (!ReadBmpHeaders(bytes, h) || !h.IsBM() || !BmpHasMaskedPixels(h)) return false;
  // Bit fields have their masks right after the first 40 bytes of the
  // header, inside it or following it; plain pixels have fixed ones.
  const bool fields = h.compression != 0;
  const std::int64_t masksEnd = fields ? 14 + 40 + 12 : 0;
  const std::int64_t headerEnd = std::max<std::int64_t>(14 + static_cast<std::int64_t>(h.infoSize), masksEnd);
  if (headerEnd > static_cast<std::int64_t>(bytes.size()) || h.offBits < headerEnd) return false;
  if (h.width < 1 || h.height == 0) return false;
  const std::int64_t rows = BmpRowCount(h);
  const std::int64_t bytesPerPixel = h.bitCount / 8;
  const std::int64_t stride = (h.width * bytesPerPixel + 3) / 4 * 4;
  // Divided, not multiplied: a width and height from the header may be any.
  if (rows > (static_cast<std::int64_t>(bytes.size()) - h.offBits) / stride) return false;
  const std::uint8_t* p = bytes.data();
  std::array<std::uint32_t, 3> masks = {0xFF0000u, 0xFF00u, 0xFFu};
  if (fields)
    masks = {static_cast<std::uint32_t>(Get32(p + 54)), static_cast<std::uint32_t>(Get32(p + 58)),
             static_cast<std::uint32_t>(Get32(p + 62))};
  else if (h.bitCount == 16)
    masks = {0x7C00u, 0x03E0u, 0x001Fu};
  const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
  TrueColorImage decoded(h.width, static_cast<int>(rows));
  std::uint32_t* out = decoded.Bits();
  for (std::int64_t y = 0; y < rows; ++y) {
    const std::uint8_t* row = p + h.offBits + stride * (h.height < 0 ? y : rows - 1 - y);
    for (std::int64_t x = 0; x < h.width; ++x, ++out) {
      const std::uint8_t* at = row + x * bytesPerPixel;
      const std::uint32_t pixel = bytesPerPixel == 2 ? static_cast<std::uint32_t>(at[0] | at[1] << 8)
                                                     : static_cast<std::uint32_t>(Get32(at));
      *out = 0xFF000000u | red.Of(pixel, masks[0]) << 16 | green.Of(pixel, masks[1]) << 8 | blue.Of(pixel, masks[2]);
    }
  }
  picture = std::move(decoded);
  return true;
}

namespace {

// What the checks of an indexed picture found. An OS/2 file (its 1.x
// colours of three bytes, its 2.x fields after the first 40 bytes) is read
// through its form with the 40-byte header, held in `common`.
struct Indexed {
  bool read = false;                // the headers could be read
  BmpHeaders file;                  // the file's own headers
  BmpHeaders headers;               // those of the bytes read from
  std::vector<std::uint8_t> common; // empty: the file's own bytes are read
  const std::vector<std::uint8_t>& From(const std::vector<std::uint8_t>& bytes) const {
    return common.empty() ? bytes : common;
  }
};

// The checks every indexed picture passes, plain or in runs.
BmpProblem CheckIndexed(const std::vector<std::uint8_t>& bytes, Indexed& found) {
  if (bytes.size() >= 2 && !(bytes[0] == 'B' && bytes[1] == 'M')) return BmpProblem::NotBmp;
  BmpHeaders& h = found.file;
  if (!ReadBmpHeaders(bytes, h)) return bytes.size() < 2 ? BmpProblem::NotBmp : BmpProblem::Truncated;
  found.read = true;
  if (!BmpInfoSizeKnown(h.infoSize)) return BmpProblem::UnsupportedHeader;
  if (h.ColorTableOffset() > static_cast<std::int64_t>(bytes.size())) return BmpProblem::Truncated;
  return BmpProblem::None;
}

// The 40-byte form of an OS/2 file; false when it cannot be made (the rows
// said to begin inside the header or past the end).
bool ReadThroughCommonForm(const std::vector<std::uint8_t>& bytes, Indexed& found) {
  found.headers = found.file;
  if (found.file.infoSize != BmpHeaders::kCoreInfoSize && found.file.infoSize != 64) return true;
  found.common = BmpWithCommonHeader(bytes);
  return !found.common.empty() && ReadBmpHeaders(found.common, found.headers);
}

// The colour table between the headers and the rows, `most` entries at the
// most; the entries the file does not hold stay black.
void ReadColorTable(const std::vector<std::uint8_t>& bytes, const BmpHeaders& h, std::int64_t most,
                    ColorTable& colors) {
  const std::int64_t entries = std::min(most, (h.offBits - h.ColorTableOffset()) / 4);
  for (std::int64_t i = 0; i < entries; ++i) {
    const std::uint8_t* e = bytes.data() + h.ColorTableOffset() + 4 * i;
    colors[static_cast<std::size_t>(i)] = {e[0], e[1], e[2], e[3]};
  }
}

BmpProblem CheckPlain8(const std::vector<std::uint8_t>& bytes, Indexed& found) {
  const BmpProblem problem = CheckIndexed(bytes, found);
  if (problem != BmpProblem::None) return problem;
  const BmpHeaders& f = found.file;
  if (f.planes != 1 || f.bitCount != 8 || f.compression != 0) return BmpProblem::NotIndexed8;
  if (f.width < 1 || f.height == 0) return BmpProblem::BadSize;
  if (!ReadThroughCommonForm(bytes, found)) return BmpProblem::PixelsOutside;
  const BmpHeaders& h = found.headers;
  const std::int64_t rows = BmpStride(h.width) * BmpRowCount(h);
  if (h.offBits < h.ColorTableOffset() || h.offBits + rows > static_cast<std::int64_t>(found.From(bytes).size()))
    return BmpProblem::PixelsOutside;
  return BmpProblem::None;
}

}  // namespace

BmpProblem CheckBmp8(const std::vector<std::uint8_t>& bytes, BmpHeaders* headers) {
  Indexed found;
  const BmpProblem problem = CheckPlain8(bytes, found);
  if (headers && found.read) *headers = found.file;
  return problem;
}

BmpProblem DecodeBmp8(const std::vector<std::uint8_t>& bytes, Surface8& picture) {
  Indexed found;
  BmpProblem problem = CheckPlain8(bytes, found);
  if (problem != BmpProblem::None) return problem;
  const std::vector<std::uint8_t>& from = found.From(bytes);
  const BmpHeaders& h = found.headers;
  const int height = static_cast<int>(BmpRowCount(h));
  const bool topFirst = h.height < 0;
  Surface8 decoded(h.width, height);
  ReadColorTable(from, h, 256, decoded.Colors());
  std::int64_t stride = BmpStride(h.width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = from.data() + h.offBits + stride * (topFirst ? y : height - 1 - y);
    std::memcpy(decoded.Row(y), row, static_cast<std::size_t>(h.width));
  }
  picture = std::move(decoded);
  return BmpProblem::None;
}

BmpProblem DecodeBmpRuns(const std::vector<std::uint8_t>& bytes, Surface8& picture, std::int64_t maxPixels) {
  Indexed found;
  BmpProblem problem = CheckIndexed(bytes, found);
  if (problem != BmpProblem::None) return problem;
  const BmpHeaders& f = found.file;
  const bool bytesRuns = f.bitCount == 8 && f.compression == 1;
  const bool nibbleRuns = f.bitCount == 4 && f.compression == 2;
  if (f.planes != 1 || !(bytesRuns || nibbleRuns)) return BmpProblem::NotIndexed8;
  if (f.width < 1 || f.height == 0) return BmpProblem::BadSize;
  const std::int64_t width = f.width, rows = BmpRowCount(f);
  // Runs say nothing of the size: two bytes may end a picture of any.
  if (rows > maxPixels / width) return BmpProblem::TooLarge;
  if (!ReadThroughCommonForm(bytes, found)) return BmpProblem::PixelsOutside;
  const BmpHeaders& h = found.headers;
  const std::vector<std::uint8_t>& from = found.From(bytes);
  const auto end = static_cast<std::int64_t>(from.size());
  if (h.offBits < h.ColorTableOffset() || h.offBits > end) return BmpProblem::PixelsOutside;

  // The pixels in the order the file stores them, each row right after the
  // one before; a pixel no run writes keeps colour 0.
  const std::int64_t total = width * rows;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(total), 0);
  std::int64_t at = h.offBits, pos = 0, x = 0, y = 0;
  auto put = [&](std::int64_t count, auto index) {
    count = std::min(count, total - pos);
    for (std::int64_t i = 0; i < count; ++i) pixels[static_cast<std::size_t>(pos++)] = index(i);
    x += count;
  };
  // A run longer than its row goes on into the next; a move past the last
  // pixel ends the picture as the end-of-bitmap mark does.
  while (pos < total) {
    if (end - at < 2) return BmpProblem::RunsCut;
    const std::uint8_t count = from[static_cast<std::size_t>(at)], code = from[static_cast<std::size_t>(at + 1)];
    at += 2;
    if (count > 0) {
      const std::uint8_t high = code >> 4, low = code & 0x0F;
      put(count, [&](std::int64_t i) { return bytesRuns ? code : (i % 2 ? low : high); });
    } else if (code == 0) {  // end of line
      x = 0;
      ++y;
      pos = y * width;
    } else if (code == 1) {  // end of bitmap
      break;
    } else if (code == 2) {  // a move right and up
      if (end - at < 2) return BmpProblem::RunsCut;
      x += from[static_cast<std::size_t>(at)];
      y += from[static_cast<std::size_t>(at + 1)];
      at += 2;
      pos = y * width + x;
    } else {  // `code` pixels as they are, padded to a whole number of words
      const std::int64_t shown = std::min<std::int64_t>(code, total - pos);
      const std::int64_t used = bytesRuns ? shown : (shown + 1) / 2;
      if (end - at < used) return BmpProblem::RunsCut;
      const std::uint8_t* p = from.data() + at;
      put(shown, [&](std::int64_t i) {
        return bytesRuns ? p[i] : static_cast<std::uint8_t>(i % 2 ? p[i / 2] & 0x0F : p[i / 2] >> 4);
      });
      at = std::min(end, at + used + used % 2);
    }
  }
  Surface8 decoded(static_cast<int>(width), static_cast<int>(rows));
  ReadColorTable(from, h, std::int64_t{1} << h.bitCount, decoded.Colors());
  for (std::int64_t r = 0; r < rows; ++r) {
    const std::int64_t shownRow = h.height < 0 ? r : rows - 1 - r;
    std::memcpy(decoded.Row(static_cast<int>(shownRow)), pixels.data() + r * width, static_cast<std::size_t>(width));
  }
  picture = std::move(decoded);
  return BmpProblem::None;
}

std::vector<std::uint8_t> EncodeBmp8(const Surface8& picture, const BmpHeaders& base) {
  BmpHeaders h = base;
  std::int64_t stride = BmpStride(picture.Width());
  std::int64_t rows = stride * picture.Height();
  h.type[0] = 'B';
  h.type[1] = 'M';
  h.offBits = BmpHeaders::kPixelOffset;
  h.fileSize = static_cast<std::int32_t>(BmpHeaders::kPixelOffset + rows);
  h.infoSize = 40;
  h.width = picture.Width();
  h.height = picture.Height();
  h.planes = 1;
  h.bitCount = 8;
  h.compression = 0;
  h.sizeImage = static_cast<std::int32_t>(rows);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(h.fileSize), 0);
  WriteHeaders(h, bytes.data());
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& e = picture.Colors()[i];
    std::uint8_t* p = bytes.data() + BmpHeaders::kSize + 4 * i;
    p[0] = e.blue;
    p[1] = e.green;
    p[2] = e.red;
    p[3] = e.reserved;
  }
  for (int y = 0; y < picture.Height(); ++y)
    std::memcpy(bytes.data() + BmpHeaders::kPixelOffset + stride * (picture.Height() - 1 - y), picture.Row(y),
                static_cast<std::size_t>(picture.Width()));
  return bytes;
}

std::string BmpProblemText(BmpProblem problem) {
  switch (problem) {
    case BmpProblem::None: return {};
    case BmpProblem::NotBmp: return "BM으로 시작하지 않습니다.";
    case BmpProblem::Truncated: return "파일이 헤더보다 짧습니다.";
    case BmpProblem::UnsupportedHeader: return "정보 헤더의 형식이 다릅니다.";
    case BmpProblem::NotIndexed8: return "256색(8비트) 비압축 형식이 아닙니다.";
    case BmpProblem::BadSize: return "가로 또는 세로 길이가 부정확합니다.";
    case BmpProblem::PixelsOutside: return "픽셀 데이터가 파일 안에 없습니다.";
    case BmpProblem::RunsCut: return "압축된 픽셀 데이터가 중간에 끊겼습니다.";
    case BmpProblem::TooLarge: return "그림이 너무 큽니다.";
  }
  return {};
}

std::string NotBitmapMessage(const std::string& path, const std::string& detail) {
  std::string text = "\"" + path + "\"" +
                     (GetAppLanguage() == AppLanguage::Japanese ? "は、正しいビットマップファイルではありません。"
                                                                : "는, 바른 비트맵 파일이 아닙니다.");
  if (!detail.empty()) text += "\n" + detail;
  return text;
}

}  // namespace gv
