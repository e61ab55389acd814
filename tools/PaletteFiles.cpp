/*
 * Turns one colour table into four palette files: GIMP, JASC, plain PPM text and a PNG swatch. The
 * three text builders and the swatch painter are pure functions of the table. WritePaletteFiles
 * fetches the shared table once and passes it to all four, writing each text file whole through
 * WriteFileAtomic. A failure to save the swatch becomes a runtime_error.
 */
#include "tools/PaletteFiles.h"

#include <filesystem>
#include <stdexcept>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "tools/PaintKit.h"
#include "tools/ProgramFolder.h"
#include "tools/SharedPalette.h"

namespace gv::tools {
namespace {

constexpr int kCell = 26;
constexpr int kMargin = 30;

// Decimal channels separated by single spaces, the form all three text formats read.
std::string Rgb(const PaletteEntry& e) {
  return std::to_string(e.red) + " " + std::to_string(e.green) + " " + std::to_string(e.blue);
}

}  // namespace

std::string GimpPaletteText(const ColorTable& colors) {
  std::string text = "GIMP Palette\nName: Vantorra battle palette\nColumns: 16\n#\n";
  for (int i = 0; i < 256; ++i)
    text += Rgb(colors[i]) + "\t" + (i == kTransparent ? std::string("0 transparent") : std::to_string(i)) + "\n";
  return text;
}

std::string JascPaletteText(const ColorTable& colors) {
  std::string text = "JASC-PAL\r\n0100\r\n256\r\n";
  for (const PaletteEntry& e : colors) text += Rgb(e) + "\r\n";
  return text;
}

std::string PnmPaletteText(const ColorTable& colors) {
  std::string text = "P3\n# Vantorra battle palette: pixel i is entry i\n16 16\n255\n";
  // Two spaces separate entries within a row, and a newline follows every sixteenth, so the text
  // has 16 lines of 16 pixels.
  for (int i = 0; i < 256; ++i) text += Rgb(colors[i]) + (i % 16 == 15 ? "\n" : "  ");
  return text;
}

QImage DrawPaletteSwatch(const ColorTable& colors) {
  // The margin for the labels plus 16 cells of 26 pixels plus 2 gives a 448 x 448 picture.
  const int side = kMargin + 16 * kCell + 2;
  QImage img(side, side, QImage::Format_RGB32);
  img.fill(QColor(244, 244, 240));
  QPainter p;
  StartPainter(p, img);
  p.setFont(UiFont(11));
  p.setPen(QColor(40, 40, 40));
  for (int k = 0; k < 16; ++k) {
    p.drawText(QRectF(kMargin + k * kCell, 0, kCell, kMargin), Qt::AlignCenter, QString::number(k));
    p.drawText(QRectF(0, kMargin + k * kCell, kMargin - 4, kCell), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(k * 16));
  }
  // Antialiasing is off so the cells and their outlines land on whole pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < 256; ++i) {
    const QRect cell(kMargin + (i % 16) * kCell, kMargin + (i / 16) * kCell, kCell, kCell);
    p.fillRect(cell, QColor(colors[i].red, colors[i].green, colors[i].blue));
    p.setPen(QColor(255, 255, 255));
    // The rectangle is shrunk by one because a 1-pixel pen's drawRect covers one pixel past the
    // width and height; this keeps the white outline inside its own cell.
    p.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  // Entry 0 is the one the battle leaves out: a red cross over it.
  const QRect zero(kMargin, kMargin, kCell, kCell);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(230, 40, 40), 2.5));
  p.drawLine(zero.topLeft() + QPoint(4, 4), zero.bottomRight() - QPoint(4, 4));
  p.drawLine(zero.topRight() + QPoint(-4, 4), zero.bottomLeft() + QPoint(4, -4));
  return img;
}

void WritePaletteFiles(const std::string& folder) {
  RequireFolder(folder);
  std::filesystem::create_directories(folder);
  const ColorTable& colors = SharedColors();
  // Each file name is appended directly to this path, so the separator has to come from
  // FolderWithSeparator.
  const std::string base = FolderWithSeparator(folder);
  auto write = [](const std::string& path, const std::string& text) {
    WriteFileAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  };
  write(base + kGimpPaletteFile, GimpPaletteText(colors));
  write(base + kJascPaletteFile, JascPaletteText(colors));
  write(base + kPnmPaletteFile, PnmPaletteText(colors));
  const QImage swatch = DrawPaletteSwatch(colors);
  // QImage::save reports failure only as false, so it is turned into an exception like the other
  // writes.
  if (!swatch.save(QString::fromStdString(base + kPaletteSwatchFile), "PNG"))
    throw std::runtime_error("cannot write " + base + kPaletteSwatchFile);
}

}  // namespace gv::tools
