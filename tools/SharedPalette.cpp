/*
 * Builds the shared 256-entry colour table once, on the first call to SharedColors, and maps
 * true-colour images onto it. Entry 0 is black, entries 1 to 15 are a grey ramp and entries 16 to
 * 255 are fifteen hue families of sixteen shades each. Quantize can first add a 4x4 ordered-dither
 * bias to each pixel, then looks the pixel up in a 64x64x64 nearest-entry table that is built
 * lazily from SharedColors. ShownImage turns an 8-bit picture back into RGB for display.
 */
#include "tools/SharedPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gv::tools {
namespace {

struct Rgb {
  int r, g, b;
};

// Fifteen hue families of sixteen shades each, dark to light.
constexpr std::array<Rgb, 15> kFamilies = {{
    {200, 40, 40},   // red
    {230, 120, 30},  // orange
    {140, 90, 50},   // brown
    {232, 200, 60},  // gold
    {150, 172, 50},  // olive
    {60, 160, 60},   // green
    {40, 150, 130},  // teal
    {60, 170, 222},  // sky
    {50, 90, 210},   // blue
    {62, 62, 150},   // indigo
    {140, 70, 190},  // purple
    {212, 80, 150},  // pink
    {236, 180, 140}, // skin
    {200, 180, 128}, // sand
    {100, 120, 152}, // slate
}};

int Clamp(int v) { return std::clamp(v, 0, 255); }

ColorTable BuildColors() {
  ColorTable t{};
  auto set = [&t](int i, int r, int g, int b) {
    t[i].red = static_cast<std::uint8_t>(Clamp(r));
    t[i].green = static_cast<std::uint8_t>(Clamp(g));
    t[i].blue = static_cast<std::uint8_t>(Clamp(b));
  };
  set(0, 0, 0, 0);
  for (int i = 1; i <= 15; ++i) {
    // The grey ramp runs evenly from 10 to 255: i=1 gives 10, i=8 gives lround(132.5)=133 and i=15
    // gives 255.
    int v = static_cast<int>(std::lround(10 + 245.0 * (i - 1) / 14.0));
    set(i, v, v, v);
  }
  for (int f = 0; f < 15; ++f) {
    const Rgb& c = kFamilies[f];
    for (int k = 0; k < 16; ++k) {
      double t01 = k / 15.0;
      double r, g, b;
      // Up to 60% of the way along, the shade scales the base colour from 12% to nearly full
      // strength. From k=9 (t01 0.6) on, it blends toward white, reaching 65% white at k=15; for
      // red that is 200+55*0.65, which rounds to 236.
      if (t01 < 0.6) {
        double s = 0.12 + 0.88 * t01 / 0.6;
        r = c.r * s, g = c.g * s, b = c.b * s;
      } else {
        double w = (t01 - 0.6) / 0.4 * 0.65;
        r = c.r + (255 - c.r) * w, g = c.g + (255 - c.g) * w, b = c.b + (255 - c.b) * w;
      }
      // Keep every entry off pure black, whatever the family.
      set(16 + f * 16 + k, std::max(2, static_cast<int>(std::lround(r))), static_cast<int>(std::lround(g)),
          static_cast<int>(std::lround(b)));
    }
  }
  return t;
}

int Distance(const PaletteEntry& e, int r, int g, int b) {
  int dr = e.red - r, dg = e.green - g, db = e.blue - b;
  // This is a weighted squared distance in which green counts most and blue least. It is compared
  // only against other distances, so it is never square-rooted.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Nearest visible entry for every colour of 6 bits a channel.
const std::vector<std::uint8_t>& NearestTable() {
  static const std::vector<std::uint8_t> table = [] {
    const ColorTable& colors = SharedColors();
    std::vector<std::uint8_t> t(64 * 64 * 64);
    for (int r6 = 0; r6 < 64; ++r6)
      for (int g6 = 0; g6 < 64; ++g6)
        for (int b6 = 0; b6 < 64; ++b6) {
          // Each 6-bit cell is sampled at its centre, so r6=0 becomes 2 and r6=63 becomes 254.
          int r = r6 * 4 + 2, g = g6 * 4 + 2, b = b6 * 4 + 2;
          // The search starts at entry 1 and never looks at 0, so no opaque colour maps to
          // transparent. Because the comparison is strict, a tie keeps the lower index.
          int best = 1, bestD = Distance(colors[1], r, g, b);
          for (int i = 2; i < 256; ++i) {
            int d = Distance(colors[i], r, g, b);
            if (d < bestD) best = i, bestD = d;
          }
          // The key packs red into bits 12 to 17, green into bits 6 to 11 and blue into bits 0 to
          // 5, the same packing Quantize uses. Building all 262144 cells costs 255 distance checks
          // each, but this happens only once.
          t[(r6 << 12) | (g6 << 6) | b6] = static_cast<std::uint8_t>(best);
        }
    return t;
  }();
  return table;
}

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

const ColorTable& SharedColors() {
  static const ColorTable colors = BuildColors();
  return colors;
}

Surface8 Quantize(const QImage& image, Dither dither) {
  // The conversion guarantees every scanline can be read as 32-bit QRgb values with an alpha
  // channel.
  QImage src = image.convertToFormat(QImage::Format_ARGB32);
  const std::vector<std::uint8_t>& nearest = NearestTable();
  Surface8 out(src.width(), src.height());
  out.Colors() = SharedColors();
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    std::uint8_t* row = out.Row(y);
    for (int x = 0; x < src.width(); ++x) {
      QRgb p = line[x];
      // Fully or mostly transparent pixels skip dithering and the lookup entirely.
      if (qAlpha(p) < 128) {
        row[x] = kTransparent;
        continue;
      }
      // The Bayer value m (0 to 15) becomes an odd bias from -15 to +15. For example, at x=1, y=0,
      // m=8 gives +1. The bias is added before clamping and dropping the two low bits.
      int bias = dither == Dither::Ordered ? (kBayer[y & 3][x & 3] * 2 - 15) : 0;
      int r = Clamp(qRed(p) + bias) >> 2, g = Clamp(qGreen(p) + bias) >> 2, b = Clamp(qBlue(p) + bias) >> 2;
      row[x] = nearest[(r << 12) | (g << 6) | b];
    }
  }
  return out;
}

QImage ShownImage(const Surface8& picture, bool markTransparent) {
  QImage img(picture.Width(), picture.Height(), QImage::Format_RGB32);
  for (int y = 0; y < picture.Height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      if (row[x] == kTransparent && markTransparent) {
        // Transparent pixels are drawn as 4x4-pixel checker cells in two dark purples.
        line[x] = ((x / 4 + y / 4) & 1) ? qRgb(58, 30, 64) : qRgb(36, 18, 40);
        continue;
      }
      const PaletteEntry& e = picture.Colors()[row[x]];
      line[x] = qRgb(e.red, e.green, e.blue);
    }
  }
  return img;
}

}  // namespace gv::tools
