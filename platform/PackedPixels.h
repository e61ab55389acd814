#pragma once
// Classic AVI movies whose frames the decoder makes with 2 or 3 bytes a
// pixel: Cinepak, Microsoft Video 1, uncompressed 24-bit and 16-bit. The
// media framework labels such frames as 4 bytes a pixel whatever they hold,
// so how their bytes are laid out is read here from the picture stream's
// own format in the file: its codec and bit count (and, for 16-bit bit
// fields, its colour masks).
#include <string>
#include <string_view>

namespace gv {

enum class PackedPixels {
  None,    // no such frames, or a layout not known here
  Rgb24,   // red, green, blue bytes
  Bgr24,   // blue, green, red bytes
  Rgb555,  // little-endian 16-bit words: a spare bit, then 5 bits each of red, green, blue
  Rgb565,  // little-endian 16-bit words: 5 bits of red, 6 of green, 5 of blue
};

// Bytes a pixel of the layout; 0 for None.
int BytesPerPixel(PackedPixels layout);

// The layout of the first picture stream of an AVI file, from its first
// bytes (its header list); None for any other file or a damaged header.
PackedPixels PackedPixelsOfAvi(std::string_view head);
// The same from the file itself.
PackedPixels PackedPixelsOfMovie(const std::string& path);

}  // namespace gv
