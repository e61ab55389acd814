#pragma once
// The shared battle palette as paint programs take it: a GIMP palette, a
// JASC palette (read by most other paint programs), a colour map for the
// command line and a swatch picture for the designer's help book. All three are made from the one colour table the
// battle pictures are drawn on, never typed out a second time.
#include <QImage>
#include <string>

#include "platform/Surface8.h"

namespace gv::tools {

// The files' names in the designer's help book.
inline constexpr const char* kGimpPaletteFile = "battle-palette.gpl";
inline constexpr const char* kJascPaletteFile = "battle-palette.pal";
inline constexpr const char* kPnmPaletteFile = "battle-palette.ppm";
inline constexpr const char* kPaletteSwatchFile = "battle-palette.png";

// "GIMP Palette" text: 16 columns, one "R G B<tab>name" line per entry, in
// index order, entry 0 named as the transparent one.
std::string GimpPaletteText(const ColorTable& colors);
// "JASC-PAL" text: version 0100, 256 entries of "R G B", CR LF line ends.
std::string JascPaletteText(const ColorTable& colors);
// A plain ("P3") portable pixmap of 16 x 16 pixels, pixel i (row by row)
// entry i: the colour map that Netpbm's pnmremap and ppmtobmp take, in
// index order.
std::string PnmPaletteText(const ColorTable& colors);
// The 256 entries as a 16 x 16 grid with the index of each row and column;
// entry 0 crossed out as the transparent one.
QImage DrawPaletteSwatch(const ColorTable& colors);

// Writes the four files of the shared palette into `folder`.
void WritePaletteFiles(const std::string& folder);

}  // namespace gv::tools
