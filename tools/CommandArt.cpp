/*
 * Draws command icons and cursors as horizontal strips of four frames on PaintKit canvases. For
 * each frame, DrawCommandIcon translates the painter by 24 pixels, so Badge and Sign both work in
 * local 0 to 24 coordinates. Badge paints a shaded disc in the command's colour, and Sign then
 * paints a white mark over it. Frame 0's badge is unlit and frames 1 to 3 are lit, while the mark
 * moves by a table offset. The cursors draw their corner brackets twice, a wide dark pass under a
 * narrow gold one, so they read on any background. Each helper sets its own pen and brush before
 * drawing.
 */
#include "tools/CommandArt.h"

#include <QPainterPath>
#include <QRadialGradient>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

// Forward and Back share blue, and Up and Down share teal. The grey return after the switch only
// runs for a value outside the enumerators.
QColor BadgeColor(CommandIcon icon) {
  switch (icon) {
    case CommandIcon::Close: return QColor(196, 52, 48);
    case CommandIcon::Forward:
    case CommandIcon::Back: return QColor(52, 104, 206);
    case CommandIcon::Up:
    case CommandIcon::Down: return QColor(36, 146, 128);
    case CommandIcon::Done: return QColor(58, 158, 60);
    case CommandIcon::ClassChange: return QColor(138, 70, 188);
  }
  return QColor(128, 128, 128);
}

void Badge(QPainter& p, qreal x, qreal y, qreal size, const QColor& color, bool lit) {
  // The 1-pixel inset on every side keeps the 1.2-wide outline inside the size box.
  QRectF r(x + 1, y + 1, size - 2, size - 2);
  // The highlight sits a fifth of the size up and left of centre. For size 24 at the origin, the
  // centre (12, 12) gives a focus of (7.2, 7.2) and a radius of 18.
  QRadialGradient g(r.center() - QPointF(size / 5, size / 5), size * 0.75);
  // Lit frames pass larger Shade amounts at both stops: 140 and -10, against 90 and -60 for the
  // rest frame.
  g.setColorAt(0, Shade(color, lit ? 140 : 90));
  g.setColorAt(1, Shade(color, lit ? -10 : -60));
  p.setBrush(g);
  p.setPen(QPen(Shade(color, -170), 1.2));
  p.drawEllipse(r);
}

// The sign on an icon, drawn in white on the badge; `step` 0 to 3 moves it.
void Sign(QPainter& p, CommandIcon icon, int step) {
  // step must be 0 to 3, since it indexes this four-entry table. The offsets 0, 1, 2, 1 make frame
  // 3 swing back toward frame 1's place.
  static const int shift[4] = {0, 1, 2, 1};
  int s = shift[step];
  QPen pen(QColor(255, 255, 255), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(QColor(255, 255, 255));
  switch (icon) {
    case CommandIcon::Close: {
      // The cross's half-arm d runs 5, 4.5, 4, 4.5 across the frames, so the cross shrinks and
      // grows back.
      qreal d = 5 - s * 0.5;
      p.drawLine(QPointF(12 - d, 12 - d), QPointF(12 + d, 12 + d));
      p.drawLine(QPointF(12 + d, 12 - d), QPointF(12 - d, 12 + d));
      break;
    }
    case CommandIcon::Forward:
      // The arrows are filled triangles, so a 1-wide pen replaces the 2.6 stroke and keeps their
      // edges thin.
      p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      // Forward slides right by s, Back left, Up up and Down down, each by the same table offset.
      p.drawPolygon(QPolygonF({QPointF(9 + s, 6), QPointF(17 + s, 12), QPointF(9 + s, 18)}));
      break;
    case CommandIcon::Back:
      p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolygon(QPolygonF({QPointF(15 - s, 6), QPointF(7 - s, 12), QPointF(15 - s, 18)}));
      break;
    case CommandIcon::Up:
      p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolygon(QPolygonF({QPointF(6, 15 - s), QPointF(12, 7 - s), QPointF(18, 15 - s)}));
      break;
    case CommandIcon::Down:
      p.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolygon(QPolygonF({QPointF(6, 9 + s), QPointF(12, 17 + s), QPointF(18, 9 + s)}));
      break;
    case CommandIcon::Done:
      // The tick is an open polyline, so the brush is cleared. The tick rises by s.
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(6.5, 12.5 - s), QPointF(10.5, 16.5 - s), QPointF(17.5, 7.5 - s)}));
      break;
    case CommandIcon::ClassChange: {
      // Two arrows chasing round: the class wheel turns with the step.
      p.save();
      p.translate(12, 12);
      // The rotation uses the raw step, not the shift table: 0, 30, 60 and 90 degrees, so the
      // wheel keeps turning instead of swinging back.
      p.rotate(30.0 * step);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
      // Qt arcs take angles in sixteenths of a degree. Two 120-degree arcs starting at 30 and 210
      // leave two gaps where the arrowheads sit.
      p.drawArc(QRectF(-6, -6, 12, 12), 30 * 16, 120 * 16);
      p.drawArc(QRectF(-6, -6, 12, 12), 210 * 16, 120 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255));
      p.drawPolygon(QPolygonF({QPointF(-8.5, -1), QPointF(-3.5, -1), QPointF(-6, 3)}));
      p.drawPolygon(QPolygonF({QPointF(8.5, 1), QPointF(3.5, 1), QPointF(6, -3)}));
      // Restoring here undoes the translate and rotate, so the caller's per-frame translate is not
      // disturbed.
      p.restore();
      break;
    }
  }
}

void Brackets(QPainter& p, const QRectF& r, qreal arm, const QColor& color, qreal width) {
  QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // The corners go clockwise from top-left, and dx and dy point each arm inward. The top-left
  // corner gets one arm down and one arm right.
  const QPointF c[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  const int dx[4] = {1, -1, -1, 1}, dy[4] = {1, 1, -1, -1};
  for (int i = 0; i < 4; ++i)
    p.drawPolyline(QPolygonF({c[i] + QPointF(0, dy[i] * arm), c[i], c[i] + QPointF(dx[i] * arm, 0)}));
}

}  // namespace

QImage DrawCommandIcon(CommandIcon icon) {
  // The 96 x 24 canvas holds four 24-pixel frames.
  QImage strip = Canvas(96, 24);
  QPainter p;
  StartPainter(p, strip);
  for (int f = 0; f < 4; ++f) {
    p.save();
    p.translate(24 * f, 0);
    // Only frame 0, the rest frame, gets the unlit badge.
    Badge(p, 0, 0, 24, BadgeColor(icon), f != 0);
    Sign(p, icon, f);
    p.restore();
  }
  return strip;
}

QImage DrawSmallCursor() {
  QImage strip = Canvas(96, 24);
  QPainter p;
  StartPainter(p, strip);
  // The insets squeeze the brackets inward and back. Frame 2 uses the rectangle (51, 3, 18, 18).
  static const qreal inset[4] = {0, 1, 2, 1};
  for (int f = 0; f < 4; ++f) {
    qreal i = inset[f];
    QRectF r(24 * f + 1 + i, 1 + i, 22 - 2 * i, 22 - 2 * i);
    // The 4-wide dark pass under the 2-wide gold one leaves a 1-pixel dark border on each side of
    // the gold.
    Brackets(p, r, 6, QColor(40, 24, 0), 4);
    Brackets(p, r, 6, QColor(255, 214, 60), 2);
  }
  return strip;
}

QImage DrawLargeCursor() {
  QImage strip = Canvas(320, 80);
  QPainter p;
  StartPainter(p, strip);
  // Frame 0's rectangle is (3, 3, 74, 74), and frame 2's shrinks to (247, 7, 66, 66).
  static const qreal inset[4] = {2, 4, 6, 4};
  for (int f = 0; f < 4; ++f) {
    qreal i = inset[f];
    QRectF r(80 * f + i + 1, i + 1, 78 - 2 * i, 78 - 2 * i);
    p.setPen(QPen(QColor(255, 230, 140), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // The dotted rounded frame sits 3 pixels inside the brackets.
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 6, 6);
    Brackets(p, r, 16, QColor(40, 24, 0), 5);
    Brackets(p, r, 16, QColor(255, 214, 60), 3);
  }
  return strip;
}

QImage DrawRowIcon() {
  QImage strip = Canvas(80, 20);
  QPainter p;
  StartPainter(p, strip);
  for (int f = 0; f < 4; ++f) {
    p.save();
    p.translate(20 * f, 0);
    QPolygonF gem({QPointF(10, 2), QPointF(17, 10), QPointF(10, 18), QPointF(3, 10)});
    p.setPen(QPen(QColor(16, 30, 80), 1.2));
    p.setBrush(QColor(70, 120, 230));
    p.drawPolygon(gem);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 255));
    p.drawPolygon(QPolygonF({QPointF(10, 3), QPointF(16, 10), QPointF(10, 10)}));
    // The glint walks down the facet while the row is active.
    if (f > 0) {
      p.setBrush(QColor(255, 255, 255));
      p.drawEllipse(QPointF(8 + f, 5 + 3 * f), 1.6, 1.6);
    }
    p.restore();
  }
  return strip;
}

QImage DrawRowMarker() {
  QImage strip = Canvas(80, 20);
  QPainter p;
  StartPainter(p, strip);
  // The radius pulses 7, 8, 9.5, 8. The largest still fits the frame's 10-pixel half-width.
  static const qreal radius[4] = {7, 8, 9.5, 8};
  for (int f = 0; f < 4; ++f) {
    QPointF c(20 * f + 10, 10);
    // The gradient radius equals the ellipse radius, so the darkest stop lands on the rim.
    QRadialGradient g(c, radius[f]);
    g.setColorAt(0, QColor(255, 250, 200));
    g.setColorAt(0.7, QColor(255, 200, 40));
    g.setColorAt(1, QColor(200, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, radius[f], radius[f]);
  }
  return strip;
}

}  // namespace gv::tools
