#include "support/Magick.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/TempDir.h"

namespace gvtest {

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace

std::string MagickFile(const std::string& path, const std::string& arguments, const std::string& format) {
  const std::string target = format.empty() ? path : format + ":" + path;
  const std::string command = "convert " + arguments + " " + Quoted(target) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return TempDir::Read(path);
}

std::string MagickPaletteBmp(const std::string& path, int width, int height, const std::string& format) {
  // A seeded plasma: many colours, the same every time; a smooth gradient
  // would be quantised to 16 colours and written with 4 bits.
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const std::string bytes =
      MagickFile(path, "-size " + size + " -seed 7 plasma:fractal -colors 200 -type palette -compress none", format);
  // Bit count 8 (where the header form has it), uncompressed.
  const bool core = bytes.size() >= 26 && bytes[14] == 12;
  const std::size_t bits = core ? 24 : 28;
  if (bytes.size() < 54 || bytes[bits] != 8 || bytes[bits + 1] != 0 || (!core && bytes[30] != 0)) return {};
  return bytes;
}

MagickPicture MagickDecoded(const std::string& path) {
  // A binary PPM: "P6", the width, the height and 255, each after white
  // space, one more white space, then three bytes a pixel.
  const std::string ppm = path + ".magick.ppm";
  const std::string command = "convert " + Quoted(path) + " -depth 8 " + Quoted("ppm:" + ppm) + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  const std::string bytes = TempDir::Read(ppm);
  std::remove(ppm.c_str());
  std::istringstream head(bytes);
  std::string magic;
  int width = 0, height = 0, top = 0;
  head >> magic >> width >> height >> top;
  if (magic != "P6" || width < 1 || height < 1 || top != 255) return {};
  const auto start = static_cast<std::size_t>(head.tellg()) + 1;
  if (bytes.size() < start + static_cast<std::size_t>(width) * height * 3) return {};
  MagickPicture picture;
  picture.width = width;
  picture.height = height;
  picture.colors.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < picture.colors.size(); ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + start + 3 * i);
    picture.colors[i] = p[0] | p[1] << 8 | static_cast<std::uint32_t>(p[2]) << 16;
  }
  return picture;
}

}  // namespace gvtest
