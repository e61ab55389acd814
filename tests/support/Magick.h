#pragma once
// Pictures written and decoded by ImageMagick's convert, so the picture
// readers are also checked against another program's writer and decoder.
#include <cstdint>
#include <string>
#include <vector>

namespace gvtest {

// Runs convert with `arguments` (its inputs and options) to write `path`,
// whose folder exists, in `format` (a convert prefix such as "BMP2", or
// empty for the file's extension); the bytes written, or empty text when
// convert failed.
std::string MagickFile(const std::string& path, const std::string& arguments, const std::string& format = "");

// An uncompressed 8-bit bitmap (rows bottom first) of a many-coloured
// width x height picture written by ImageMagick at `path`, with the 40-byte
// header ("BMP3") or OS/2 1.x's 12-byte one ("BMP2"); the same picture and
// colours in both. Empty text when convert failed or wrote another depth.
std::string MagickPaletteBmp(const std::string& path, int width, int height, const std::string& format = "BMP3");

// A picture as ImageMagick decodes it: packed colours (red + green * 256 +
// blue * 65536), top row first.
struct MagickPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> colors;
  std::uint32_t Pixel(int x, int y) const { return colors[static_cast<std::size_t>(y) * width + x]; }
};
// ImageMagick's own decoding of the file at `path`; empty (width 0) when it
// cannot read it.
MagickPicture MagickDecoded(const std::string& path);

}  // namespace gvtest
