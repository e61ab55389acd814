#include "platform/Bmp8.h"

#include <algorithm>
#include <cstring>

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

bool ReadBmpHeaders(const std::vector<std::uint8_t>& bytes, BmpHeaders& h) {
  if (bytes.size() < static_cast<std::size_t>(BmpHeaders::kSize)) return false;
  const std::uint8_t* p = bytes.data();
  h.type[0] = p[0];
  h.type[1] = p[1];
  h.fileSize = Get32(p + 2);
  h.reserved1 = Get16(p + 6);
  h.reserved2 = Get16(p + 8);
  h.offBits = Get32(p + 10);
  h.infoSize = Get32(p + 14);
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

BmpProblem CheckBmp8(const std::vector<std::uint8_t>& bytes, BmpHeaders* headers, BmpRows order) {
  if (bytes.size() >= 2 && !(bytes[0] == 'B' && bytes[1] == 'M')) return BmpProblem::NotBmp;
  BmpHeaders h;
  if (!ReadBmpHeaders(bytes, h)) return bytes.size() < 2 ? BmpProblem::NotBmp : BmpProblem::Truncated;
  if (headers) *headers = h;
  // The longer headers (versions 2 to 5) add masks, colour space and profile
  // fields after the first 40 bytes; none of them matters to 8-bit indexes.
  const bool known = h.infoSize == 40 || h.infoSize == 52 || h.infoSize == 56 || h.infoSize == 108 || h.infoSize == 124;
  if (!known) return BmpProblem::UnsupportedHeader;
  if (h.ColorTableOffset() > static_cast<std::int64_t>(bytes.size())) return BmpProblem::Truncated;
  if (h.planes != 1 || h.bitCount != 8 || h.compression != 0) return BmpProblem::NotIndexed8;
  if (h.width < 1 || h.height == 0) return BmpProblem::BadSize;
  if (h.height < 0 && order == BmpRows::BottomUpOnly) return BmpProblem::TopDown;
  std::int64_t rows = BmpStride(h.width) * BmpRowCount(h);
  if (h.offBits < h.ColorTableOffset() || h.offBits + rows > static_cast<std::int64_t>(bytes.size()))
    return BmpProblem::PixelsOutside;
  return BmpProblem::None;
}

BmpProblem DecodeBmp8(const std::vector<std::uint8_t>& bytes, Surface8& picture, BmpRows order) {
  BmpHeaders h;
  BmpProblem problem = CheckBmp8(bytes, &h, order);
  if (problem != BmpProblem::None) return problem;
  const int height = static_cast<int>(BmpRowCount(h));
  const bool topFirst = h.height < 0;
  Surface8 decoded(h.width, height);
  // The colour table lies between the headers and the pixel rows.
  int entries = static_cast<int>(std::min<std::int64_t>(256, (h.offBits - h.ColorTableOffset()) / 4));
  for (int i = 0; i < entries; ++i) {
    const std::uint8_t* e = bytes.data() + h.ColorTableOffset() + 4 * i;
    decoded.Colors()[i] = {e[0], e[1], e[2], e[3]};
  }
  std::int64_t stride = BmpStride(h.width);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = bytes.data() + h.offBits + stride * (topFirst ? y : height - 1 - y);
    std::memcpy(decoded.Row(y), row, static_cast<std::size_t>(h.width));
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
    case BmpProblem::TopDown: return "위에서부터 저장된 비트맵은 읽을 수 없습니다.";
    case BmpProblem::PixelsOutside: return "픽셀 데이터가 파일 안에 없습니다.";
  }
  return {};
}

std::string NotBitmapMessage(const std::string& path, const std::string& detail) {
  std::string text = "\"" + path + "\"" + "는, " + "바른 비트맵 파일이 아닙니다.";
  if (!detail.empty()) text += "\n" + detail;
  return text;
}

}  // namespace gv
