#include "platform/PackedPixels.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/RiffChunks.h"

namespace gv {
namespace {

// Far beyond the header list of any movie; what lies past it is pictures.
constexpr std::size_t kHeadBytes = 1 << 20;

constexpr std::uint32_t kPlainRgb = 0, kBitFields = 3;

// The codec's four letters without regard to case, as the decoders are found.
bool IsCodec(std::uint32_t fourcc, std::initializer_list<std::string_view> names) {
  std::string letters(4, ' ');
  for (int i = 0; i < 4; ++i) letters[i] = static_cast<char>(std::tolower(static_cast<int>((fourcc >> (8 * i)) & 0xff)));
  return std::find(names.begin(), names.end(), letters) != names.end();
}

// The layout of a picture stream of this format: a bitmap information
// header (40 bytes, the colour masks of bit fields right after it).
PackedPixels LayoutOfFormat(std::string_view format) {
  if (format.size() < 40) return PackedPixels::None;
  const std::uint16_t bits = RiffU16(format, 14);
  const std::uint32_t codec = RiffU32(format, 16);
  if (codec == kPlainRgb) {
    if (bits == 24) return PackedPixels::Bgr24;
    if (bits == 16 || bits == 15) return PackedPixels::Rgb555;
    return PackedPixels::None;
  }
  if (codec == kBitFields) {
    if (bits != 16) return PackedPixels::None;
    // Without masks the decoder takes the usual 5-6-5.
    if (format.size() < 52) return PackedPixels::Rgb565;
    const std::uint32_t red = RiffU32(format, 40), green = RiffU32(format, 44), blue = RiffU32(format, 48);
    if (red == 0xf800 && green == 0x07e0 && blue == 0x001f) return PackedPixels::Rgb565;
    if (red == 0x7c00 && green == 0x03e0 && blue == 0x001f) return PackedPixels::Rgb555;
    return PackedPixels::None;
  }
  if (IsCodec(codec, {"cvid"})) return bits == 24 ? PackedPixels::Rgb24 : PackedPixels::None;
  if (IsCodec(codec, {"msvc", "cram", "wham"})) return bits == 16 ? PackedPixels::Rgb555 : PackedPixels::None;
  return PackedPixels::None;
}

// The body of the list chunk of form `form` among `chunks`; empty when none.
std::string_view ListOf(std::string_view chunks, std::string_view form) {
  std::string_view found;
  ForEachRiffChunk(chunks, [&](const RiffChunk& chunk) {
    if (chunk.id != "LIST" || chunk.body.substr(0, 4) != form) return true;
    found = chunk.body.substr(4);
    return false;
  });
  return found;
}

}  // namespace

int BytesPerPixel(PackedPixels layout) {
  switch (layout) {
    case PackedPixels::Rgb24:
    case PackedPixels::Bgr24: return 3;
    case PackedPixels::Rgb555:
    case PackedPixels::Rgb565: return 2;
    case PackedPixels::None: break;
  }
  return 0;
}

PackedPixels PackedPixelsOfAvi(std::string_view head) {
  if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "AVI ") return PackedPixels::None;
  const std::string_view headers = ListOf(head.substr(12), "hdrl");
  // The stream lists in order: the first picture stream is the one played.
  PackedPixels layout = PackedPixels::None;
  ForEachRiffChunk(headers, [&](const RiffChunk& list) {
    if (list.id != "LIST" || list.body.substr(0, 4) != "strl") return true;
    std::string_view type, format;
    ForEachRiffChunk(list.body.substr(4), [&](const RiffChunk& chunk) {
      if (chunk.id == "strh") type = chunk.body.substr(0, 4);
      if (chunk.id == "strf" && chunk.whole) format = chunk.body;
      return true;
    });
    if (type != "vids") return true;
    layout = LayoutOfFormat(format);
    return false;
  });
  return layout;
}

PackedPixels PackedPixelsOfMovie(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return PackedPixels::None;
  std::ifstream in(path, std::ios::binary);
  std::string head(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kHeadBytes)), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return PackedPixelsOfAvi(head);
}

}  // namespace gv
