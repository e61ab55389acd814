// The reader of a movie's picture layout over any bytes: it never reads past
// them, it finds a layout only in an AVI, and the file reader and the byte
// reader agree.
#include "fuzz/FuzzSupport.h"
#include "platform/PackedPixels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const gv::PackedPixels layout = gv::PackedPixelsOfAvi(bytes);
  if (layout != gv::PackedPixels::None)
    gvfuzz::Require(bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "AVI ") == 0,
                    "a layout was found in a file that is no AVI");
  gvfuzz::Require(gv::BytesPerPixel(layout) == 0 || gv::BytesPerPixel(layout) == 2 || gv::BytesPerPixel(layout) == 3,
                  "a layout of another width");
  const std::string path = gvfuzz::WriteFile("movie.avi", bytes);
  gvfuzz::Require(gv::PackedPixelsOfMovie(path) == layout, "the file and its bytes give other layouts");
  return 0;
}
