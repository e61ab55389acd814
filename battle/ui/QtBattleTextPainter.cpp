/*
 * Writes battle text straight into a canvas's pixels with QPainter. It uses a fixed font without
 * antialiasing, and its pixel size comes from points at 96 dots per inch.
 */
#include "battle/ui/QtBattleTextPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/ui/PictureBox.h"

namespace gv {

QtBattleTextPainter::QtBattleTextPainter() { EnsureKoreanFonts(); }

void QtBattleTextPainter::PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y,
                                    double points, std::uint32_t color) {
  TrueColorImage& image = target.Image();
  // The check !(points > 0) also rejects NaN, and an empty image has no pixels to wrap.
  if (image.IsEmpty() || !(points > 0) || points > 2048) return;
  QFont font(QStringLiteral("GulimChe"));
  font.setStyleStrategy(QFont::NoAntialias);
  // For example, 12 points gives 12 × 96 / 72 = 16 pixels; tiny sizes are kept at 1 or more.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  // This QImage wraps the canvas's own buffer without copying, so painting changes the target
  // directly.
  QImage shared(reinterpret_cast<uchar*>(image.Bits()), image.Width(), image.Height(), image.BytesPerLine(),
                QImage::Format_RGB32);
  QPainter painter(&shared);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(TrueColorImage::ToPixel(color)));
  // y is the top of the text; the ascent is added because drawText places the baseline.
  painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), QString::fromStdString(text));
}

}  // namespace gv
