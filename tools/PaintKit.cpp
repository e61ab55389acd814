/*
 * Painting helpers for the tool pictures; every drawing call expects a QPainter the caller has
 * started. LoadFonts registers font files and replaces the two family names that UiFont and
 * TitleFont read, so it should run before fonts are made. OutlinedText, Panel and Bevel save and
 * restore the painter, so they leave its pen, brush and hints as they found them. IsoBlock is
 * built on Diamond's default 64 x 32 cell, and Panel darkens its inner line with Shade.
 */
#include "tools/PaintKit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>

namespace gv::tools {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/nanum/";
// Fallback family names, used until LoadFonts replaces them with the names the font database
// reports.
QString gothic = QStringLiteral("NanumGothic");
QString serif = QStringLiteral("NanumMyeongjo");

}  // namespace

bool LoadFonts(std::string* problem) {
  // Stops at the first file that fails; the files registered before it stay registered, and their
  // family names stay updated.
  for (const char* file : {"NanumGothic.ttf", "NanumGothicBold.ttf", "NanumMyeongjoBold.ttf"}) {
    QString path = QString::fromUtf8(kFontFolder) + QString::fromUtf8(file);
    int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
      if (problem) *problem = "font missing: " + path.toStdString();
      return false;
    }
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Both gothic files match this prefix, so the family reported for the bold file, the later
    // one, is what remains in gothic.
    if (!families.isEmpty() && QString::fromUtf8(file).startsWith(QStringLiteral("NanumGothic")))
      gothic = families.first();
    if (!families.isEmpty() && QString::fromUtf8(file).startsWith(QStringLiteral("NanumMyeongjo")))
      serif = families.first();
  }
  return true;
}

QFont UiFont(int pixelSize, bool bold) {
  QFont f(gothic);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont TitleFont(int pixelSize) {
  QFont f(serif);
  f.setPixelSize(pixelSize);
  f.setBold(true);
  return f;
}

QImage Canvas(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void PlaceFrame(QImage& sheet, const QImage& frame, int x, int y) {
  QPainter p(&sheet);
  // Source mode copies the frame's pixels, alpha included, instead of blending them over what the
  // sheet holds.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, frame);
}

void StartPainter(QPainter& painter, QImage& image) {
  painter.begin(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void OutlinedText(QPainter& p, const QRectF& box, int align, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, qreal outlineWidth) {
  QFontMetricsF fm(font);
  qreal w = fm.horizontalAdvance(text);
  qreal x = box.left();
  if (align & Qt::AlignHCenter) x = box.left() + (box.width() - w) / 2;
  // When both centre and right are set, right wins, because it is tested last.
  if (align & Qt::AlignRight) x = box.right() - w;
  qreal y = box.top() + fm.ascent();
  if (align & Qt::AlignVCenter) y = box.top() + (box.height() - fm.height()) / 2 + fm.ascent();
  // For bottom alignment the baseline sits one descent above the box's bottom, so descenders touch
  // the edge.
  if (align & Qt::AlignBottom) y = box.bottom() - fm.descent();
  QPainterPath path;
  path.addText(QPointF(x, y), font, text);
  p.save();
  if (outlineWidth > 0) {
    // The pen is twice the outline width because half of a stroke falls inside the glyph, where
    // the fill drawn afterwards covers it; what shows outside is outlineWidth wide.
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

PanelStyle PanelColors(const QColor& top, const QColor& bottom, const QColor& rim, qreal radius) {
  PanelStyle s;
  s.top = top;
  s.bottom = bottom;
  s.rim = rim;
  s.radius = radius;
  return s;
}

PanelStyle BluePanel() { return PanelStyle{}; }
PanelStyle RedPanel() { return PanelColors(QColor(150, 48, 44), QColor(70, 16, 20), QColor(244, 220, 200)); }
PanelStyle ParchmentPanel() {
  PanelStyle s = PanelColors(QColor(110, 84, 54), QColor(54, 36, 22), QColor(236, 206, 140));
  s.edge = QColor(30, 20, 12);
  return s;
}

void Panel(QPainter& p, const QRectF& box, const PanelStyle& s) {
  p.save();
  // The half-pixel inset centres the 1-pixel edge pen on whole pixels, keeping the edge sharp.
  QRectF outer = box.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, s.top);
  g.setColorAt(1, s.bottom);
  p.setPen(QPen(s.edge, 1));
  p.setBrush(g);
  p.drawRoundedRect(outer, s.radius, s.radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.rim, 2));
  // Each inner ring is inset further and its radius reduced, so the corners stay roughly parallel
  // to the outer edge.
  p.drawRoundedRect(box.adjusted(2, 2, -2, -2), s.radius - 1.5, s.radius - 1.5);
  p.setPen(QPen(Shade(s.bottom, -20), 1));
  p.drawRoundedRect(box.adjusted(3.5, 3.5, -3.5, -3.5), s.radius - 3, s.radius - 3);
  p.restore();
}

void Bevel(QPainter& p, const QRect& box, const QColor& face, const QColor& light, const QColor& dark, int width,
           bool sunken) {
  p.save();
  // Antialiasing is off so every fillRect covers whole pixels exactly.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(box, face);
  const QColor& tl = sunken ? dark : light;
  const QColor& br = sunken ? light : dark;
  // Ring i is inset by i pixels on each side. The bottom and right strips are drawn after the top
  // and left ones, so the top-right and bottom-left corner pixels of each ring take the dark-side
  // colour.
  for (int i = 0; i < width; ++i) {
    p.fillRect(QRect(box.left() + i, box.top() + i, box.width() - 2 * i, 1), tl);
    p.fillRect(QRect(box.left() + i, box.top() + i, 1, box.height() - 2 * i), tl);
    p.fillRect(QRect(box.left() + i, box.bottom() - i, box.width() - 2 * i, 1), br);
    p.fillRect(QRect(box.right() - i, box.top() + i, 1, box.height() - 2 * i), br);
  }
  p.restore();
}

QPolygonF Diamond(qreal x, qreal y, qreal w, qreal h) {
  return QPolygonF({QPointF(x + w / 2, y), QPointF(x + w, y + h / 2), QPointF(x + w / 2, y + h),
                    QPointF(x, y + h / 2)});
}

void IsoBlock(QPainter& p, qreal x, qreal bottom, qreal rise, const BlockColors& c) {
  p.save();
  p.setPen(Qt::NoPen);
  qreal cx = x + 32;
  // For bottom 100 and rise 16, top is 52: the top diamond spans 52 to 84, and the side faces run
  // from its lower edges down to the ground diamond, which ends at 100.
  qreal top = bottom - 32 - rise;  // top corner of the top diamond
  // The side faces are drawn before the top so the top diamond covers their shared edge; with no
  // rise only the flat diamond is drawn.
  if (rise > 0) {
    p.setBrush(c.left);
    p.drawPolygon(QPolygonF({QPointF(x, top + 16), QPointF(cx, top + 32), QPointF(cx, bottom), QPointF(x, bottom - 16)}));
    p.setBrush(c.right);
    p.drawPolygon(
        QPolygonF({QPointF(cx, top + 32), QPointF(x + 64, top + 16), QPointF(x + 64, bottom - 16), QPointF(cx, bottom)}));
  }
  p.setBrush(c.top);
  p.drawPolygon(Diamond(x, top));
  p.restore();
}

int Noise(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates and large seeds are well
  // defined.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Only the low byte is returned, giving 0 to 255.
  return static_cast<int>(h & 0xFFu);
}

QColor Shade(const QColor& c, int amount) {
  // A positive amount moves each channel that fraction of the way to 255; a negative one scales it
  // toward 0. With v = 100, +51 gives 100 + 155 x 51 / 255 = 131, and -51 gives 100 - 20 = 80.
  // Integer division truncates, and the clamp keeps out-of-range amounts inside 0 to 255.
  auto f = [amount](int v) { return std::clamp(amount >= 0 ? v + (255 - v) * amount / 255 : v + v * amount / 255, 0, 255); };
  return QColor(f(c.red()), f(c.green()), f(c.blue()), c.alpha());
}

}  // namespace gv::tools
