#pragma once
// Drawing helpers shared by the picture modules: the Korean fonts, outlined
// text, window panels, bevels, isometric diamonds and blocks, and a
// repeatable noise for textures (no random source: the same bytes every run).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <string>

namespace gv::tools {

// Registers the Korean fonts; false with a reason when one is missing.
bool LoadFonts(std::string* problem);
// NanumGothic at a pixel size.
QFont UiFont(int pixelSize, bool bold = false);
// A serif face for titles.
QFont TitleFont(int pixelSize);

// A fully transparent picture to paint on.
QImage Canvas(int width, int height);
// Copies a frame into a sheet at (x, y), replacing what is there.
void PlaceFrame(QImage& sheet, const QImage& frame, int x, int y);
// A painter with antialiasing on.
void StartPainter(QPainter& painter, QImage& image);

// Text centred (or aligned by `align`) in `box` with an outline around it.
void OutlinedText(QPainter& p, const QRectF& box, int align, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth);

// A window: rounded, a vertical gradient inside, a light rim and a dark edge.
struct PanelStyle {
  QColor top{44, 66, 150};
  QColor bottom{16, 24, 76};
  QColor rim{226, 228, 244};
  QColor edge{18, 18, 40};
  qreal radius = 7;
};
PanelStyle PanelColors(const QColor& top, const QColor& bottom, const QColor& rim, qreal radius = 7);
PanelStyle BluePanel();
PanelStyle RedPanel();
PanelStyle ParchmentPanel();
void Panel(QPainter& p, const QRectF& box, const PanelStyle& style);
// A raised (or sunken) rectangle with edges `width` pixels wide.
void Bevel(QPainter& p, const QRect& box, const QColor& face, const QColor& light, const QColor& dark, int width,
           bool sunken = false);

// The 64 x 32 cell diamond whose bounding box starts at (x, y).
QPolygonF Diamond(qreal x, qreal y, qreal w = 64, qreal h = 32);
// An isometric block standing in a 64-wide column: its bottom corner at
// (x + 32, bottom), its top diamond `rise` pixels higher.
struct BlockColors {
  QColor top, left, right;
};
void IsoBlock(QPainter& p, qreal x, qreal bottom, qreal rise, const BlockColors& colors);

// Repeatable noise 0 to 255 for a pixel and a seed.
int Noise(int x, int y, int seed);
// A colour made lighter (amount > 0) or darker (amount < 0), -255 to 255.
QColor Shade(const QColor& c, int amount);

}  // namespace gv::tools
