/*
 * Draws the figure pictures with QPainter. Frame paints one 64 x 64 pose of a FigureLook, calling
 * Head and Weapon inside its own saved painter states. DrawClassSheet lays those frames into a 6 x
 * 4 grid, using the back view for rows 2 and 3 and mirroring rows 1 and 2. DrawPortrait reuses
 * Head at a 2.1 scale. DrawUnitMarks fills the same grid with Pawn marks, whose arrow follows the
 * row and whose bob follows the column's parity. Each picture starts from Canvas and StartPainter,
 * with a painter local to the call.
 */
#include "tools/FigureArt.h"

#include <QPainterPath>
#include <cmath>
#include <QRadialGradient>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

const QColor kInk(22, 18, 26);

// The values equal the sheet's column indices, since DrawClassSheet casts each column number
// straight to a Pose, so reordering them would reorder the sheet.
enum Pose { Rest = 0, StepA = 1, StepB = 2, Cast = 3, Shoot = 4, Down = 5 };

// The held weapon, its grip at (0, 0) pointing up before rotation.
void Weapon(QPainter& p, Gear gear, qreal angle) {
  // The save and restore keep this rotation and the pens set below from reaching the caller's
  // later drawing.
  p.save();
  p.rotate(angle);
  p.setPen(QPen(kInk, 1));
  switch (gear) {
    case Gear::Sword:
      p.setBrush(QColor(226, 230, 240));
      p.drawPolygon(QPolygonF({QPointF(-1.8, -3), QPointF(-1.8, -17), QPointF(0, -20), QPointF(1.8, -17), QPointF(1.8, -3)}));
      p.setBrush(QColor(220, 180, 70));
      p.drawRect(QRectF(-4, -3.5, 8, 2));
      break;
    case Gear::Bow:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(120, 76, 36), 2));
      // Angles are in sixteenths of a degree: the start is 4920 (307.5 degrees) and the span is
      // 1680 (105 degrees), so the limb covers the right side of the ellipse from 307.5 round to
      // 52.5 degrees, with the string straight down its left.
      p.drawArc(QRectF(-6, -14, 10, 28), 270 * 16 + 600, 180 * 16 - 1200);
      p.setPen(QPen(QColor(230, 230, 230), 0.8));
      p.drawLine(QPointF(-1, -13), QPointF(-1, 13));
      break;
    case Gear::Staff:
      p.setBrush(QColor(130, 90, 50));
      p.drawRect(QRectF(-1.2, -22, 2.4, 28));
      p.setBrush(QColor(120, 220, 250));
      p.drawEllipse(QPointF(0, -23), 3.2, 3.2);
      break;
    case Gear::Mace:
      p.setBrush(QColor(130, 90, 50));
      p.drawRect(QRectF(-1.2, -12, 2.4, 15));
      p.setBrush(QColor(230, 200, 90));
      p.drawEllipse(QPointF(0, -14), 4, 4);
      break;
    case Gear::Club:
      p.setBrush(QColor(140, 96, 54));
      p.drawPolygon(QPolygonF({QPointF(-1.5, 3), QPointF(-3.5, -15), QPointF(0, -18), QPointF(3.5, -15), QPointF(1.5, 3)}));
      break;
    case Gear::Spear:
      p.setBrush(QColor(130, 90, 50));
      p.drawRect(QRectF(-1, -24, 2, 32));
      p.setBrush(QColor(220, 226, 236));
      p.drawPolygon(QPolygonF({QPointF(-2.5, -24), QPointF(0, -31), QPointF(2.5, -24)}));
      break;
  }
  p.restore();
}

// Paints a skin circle of radius `r` at `c`, then the hair, then the headwear. Each stage sets its
// own pen, because the front branch leaves the pen off after drawing the eyes.
void Head(QPainter& p, const FigureLook& look, const QPointF& c, bool front, qreal r) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(look.skin);
  p.drawEllipse(c, r, r);
  // Hair: a cap over the top; from behind it covers the whole head.
  p.setBrush(look.hair);
  if (front) {
    QPainterPath cap;
    cap.moveTo(c.x() - r, c.y());
    // The arc runs from the left edge over the top to the right edge; the two lines then cut a
    // slanted fringe across the forehead back to the start.
    cap.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    cap.lineTo(c.x() + r * 0.4, c.y() - r * 0.35);
    cap.lineTo(c.x() - r * 0.6, c.y() - r * 0.2);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(c.x() - r * 0.55, c.y() + r * 0.05, 1.6, 2.4));
    p.drawRect(QRectF(c.x() + r * 0.1, c.y() + r * 0.05, 1.6, 2.4));
  } else {
    p.drawEllipse(c, r, r);
  }
  p.setPen(QPen(kInk, 1));
  switch (look.hat) {
    case Headwear::None: break;
    case Headwear::Helm:
      p.setBrush(QColor(170, 176, 190));
      // The upper-half chord is one pixel wider than the head all round, so the helm's rim shows
      // outside the skin.
      p.drawChord(QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2), 0, 180 * 16);
      p.setBrush(QColor(220, 60, 50));
      p.drawRect(QRectF(c.x() - 1, c.y() - r - 4, 2, 4));
      break;
    case Headwear::WizardHat:
      p.setBrush(look.tunic);
      p.drawPolygon(QPolygonF({QPointF(c.x() - r - 3, c.y() - r * 0.3), QPointF(c.x() + r + 3, c.y() - r * 0.3),
                               QPointF(c.x() + 2, c.y() - r - 12), QPointF(c.x() - 3, c.y() - r - 9)}));
      p.setBrush(look.trim);
      p.drawRect(QRectF(c.x() - r - 1, c.y() - r * 0.6, 2 * r + 2, 2.5));
      break;
    case Headwear::Hood:
      p.setBrush(look.tunic);
      p.drawChord(QRectF(c.x() - r - 1.5, c.y() - r - 1.5, 2 * r + 3, 2 * r + 3), 0, 180 * 16);
      break;
    case Headwear::Horns:
      p.setBrush(QColor(236, 226, 200));
      p.drawPolygon(QPolygonF({QPointF(c.x() - r + 1, c.y() - r * 0.5), QPointF(c.x() - r - 4, c.y() - r - 5),
                               QPointF(c.x() - r + 4, c.y() - r * 0.8)}));
      p.drawPolygon(QPolygonF({QPointF(c.x() + r - 1, c.y() - r * 0.5), QPointF(c.x() + r + 4, c.y() - r - 5),
                               QPointF(c.x() + r - 4, c.y() - r * 0.8)}));
      break;
  }
}

// One frame facing left (towards the viewer when `front`); the right-facing
// rows are its mirror image.
QImage Frame(const FigureLook& look, bool front, Pose pose) {
  // The knocked-out pose turns the whole figure 80 degrees on the point (32, 38) and moves that
  // point down to (32, 46), so the lying body sits low in the frame.
  QImage img = Canvas(64, 64);
  QPainter p;
  StartPainter(p, img);
  if (pose == Down) {
    p.translate(32, 46);
    p.rotate(-80);
    p.translate(-32, -38);
  }
  // On walk frames the body lifts one pixel. The legs still end at `feet`: the top is 39, the
  // height is 13, and the bottom is 52.
  const qreal bob = (pose == StepA || pose == StepB) ? -1 : 0;
  const qreal cx = 32, feet = 52;
  // Legs, stepping apart on the walk frames.
  qreal spread = pose == StepA ? 3 : pose == StepB ? -3 : 0;
  p.setPen(QPen(kInk, 1));
  if (!look.robe) {
    p.setBrush(look.legs);
    // With `spread` 3 the legs start at x 23 and 36 (apart); with -3 they start at 29 and 30
    // (crossed).
    p.drawRect(QRectF(cx - 6 - spread, 40 + bob, 5, feet - 40 - bob));
    p.drawRect(QRectF(cx + 1 + spread, 40 + bob, 5, feet - 40 - bob));
    p.setBrush(QColor(70, 46, 30));
    p.drawRect(QRectF(cx - 7 - spread, feet - 3, 6, 3));
    p.drawRect(QRectF(cx + 1 + spread, feet - 3, 6, 3));
  }
  // Weapon arm: raised on swings and casts, level when shooting.
  qreal angle = 10;
  // Each pose below overwrites both the angle and the hand through the comma operator; Rest and
  // Down keep the hand at (23, 37 + bob) with the weapon tilted 10 degrees.
  QPointF hand(cx - 9, 37 + bob);
  if (pose == StepA) angle = -50, hand = QPointF(cx - 10, 28 + bob);
  if (pose == StepB) angle = -100, hand = QPointF(cx - 12, 34 + bob);
  if (pose == Cast) angle = 0, hand = QPointF(cx - 8, 20);
  if (pose == Shoot) angle = -90, hand = QPointF(cx - 14, 33);
  // Captures by reference, so it uses the hand and angle chosen above wherever it is called.
  auto weapon = [&] {
    p.save();
    p.translate(hand);
    Weapon(p, look.gear, angle);
    p.restore();
  };
  if (!front) weapon();  // held in front of the body, so hidden behind it from the back
  // Body.
  p.setPen(QPen(kInk, 1));
  p.setBrush(look.tunic);
  if (look.robe)
    p.drawPolygon(QPolygonF({QPointF(cx - 7, 27 + bob), QPointF(cx + 7, 27 + bob), QPointF(cx + 10, feet),
                             QPointF(cx - 10, feet)}));
  else
    p.drawRoundedRect(QRectF(cx - 8, 27 + bob, 16, 15), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(look.trim);
  // The belt is drawn with no pen so it meets the body outline without a second ink line.
  p.drawRect(QRectF(cx - 7.5, 38 + bob, 15, 2.5));
  // Arms.
  p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - 6, 30 + bob), hand);
  QPointF other = pose == Cast ? QPointF(cx + 8, 20) : pose == Shoot ? QPointF(cx - 6, 33) : QPointF(cx + 9, 37 + bob);
  p.drawLine(QPointF(cx + 6, 30 + bob), other);
  p.setPen(QPen(look.tunic, 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - 6, 30 + bob), hand);
  p.drawLine(QPointF(cx + 6, 30 + bob), other);
  p.setPen(QPen(kInk, 1));
  p.setBrush(look.skin);
  p.drawEllipse(hand, 1.8, 1.8);
  p.drawEllipse(other, 1.8, 1.8);
  if (look.shield) {
    p.setBrush(QColor(150, 156, 176));
    // From the front the shield is nudged one pixel right and down off the hand.
    QPointF s = front ? other + QPointF(1, 1) : other;
    p.drawRoundedRect(QRectF(s.x() - 4, s.y() - 6, 8, 11), 2, 2);
    p.setBrush(look.trim);
    p.drawEllipse(s, 1.5, 1.5);
  }
  // The front view's head sits one pixel left, matching the left-facing body.
  Head(p, look, QPointF(cx - (front ? 1 : 0), 20 + bob), front, 8);
  if (front) weapon();
  if (pose == Cast) {
    // The gradient's radius is 7 but the glow's is 5, so the edge shows only about 0.71 of the way
    // to the blue stop.
    QRadialGradient g(QPointF(cx, 10), 7);
    g.setColorAt(0, QColor(255, 255, 230));
    g.setColorAt(1, QColor(120, 200, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, 10), 5, 5);
  }
  return img;
}

// A chess-pawn mark with an arrow on its base for the facing.
QImage Pawn(bool playerTeam, int facing, int step) {
  // `facing & 3` maps any integer onto the four directions; any nonzero `step` lifts the mark by
  // 1.5 pixels.
  QImage img = Canvas(64, 64);
  QPainter p;
  StartPainter(p, img);
  QColor c = playerTeam ? QColor(60, 110, 230) : QColor(220, 56, 50);
  const qreal bob = step == 0 ? 0 : -1.5;
  // The base, with the facing arrow towards the screen corner of the facing.
  static const QPointF dir[4] = {QPointF(-1, 0.5), QPointF(1, 0.5), QPointF(1, -0.5), QPointF(-1, -0.5)};
  QPointF d = dir[facing & 3];
  p.setPen(QPen(kInk, 1));
  p.setBrush(Shade(c, -60));
  p.drawEllipse(QPointF(32, 48), 14, 7);
  p.setBrush(QColor(255, 240, 120));
  // The arrow's tip lies 15 pixels out along `d`. Its base corners lie 7 out, on either side along
  // `d` turned a quarter turn and scaled by 3. For facing 0 the points are (17, 55.5), (23.5,
  // 48.5) and (26.5, 54.5).
  QPointF tip = QPointF(32, 48) + d * 15;
  QPointF side(-d.y() * 2, d.x() * 2);
  p.drawPolygon(QPolygonF({tip, QPointF(32, 48) + d * 7 + side * 1.5, QPointF(32, 48) + d * 7 - side * 1.5}));
  // The gradient is centred up and left of the head, so the body and head are lit from the upper
  // left.
  QRadialGradient g(QPointF(28, 22 + bob), 22);
  g.setColorAt(0, Shade(c, 120));
  g.setColorAt(1, Shade(c, -70));
  p.setBrush(g);
  p.drawPolygon(QPolygonF({QPointF(24, 46 + bob), QPointF(27, 30 + bob), QPointF(37, 30 + bob), QPointF(40, 46 + bob)}));
  p.drawEllipse(QPointF(32, 22 + bob), 8, 8);
  return img;
}

}  // namespace

QImage DrawClassSheet(const FigureLook& look) {
  // Cells that are skipped stay as the canvas left them.
  QImage sheet = Canvas(384, 256);
  for (int row = 0; row < 4; ++row) {
    bool front = row <= 1;
    bool mirror = row == 1 || row == 2;
    for (int col = 0; col < 6; ++col) {
      if (col == Down && row != 0) continue;  // only the first row carries the knocked-out pose
      QImage f = Frame(look, front, static_cast<Pose>(col));
      // Frame always faces left, so the horizontal flip turns rows 1 and 2 to the right.
      PlaceFrame(sheet, mirror ? f.mirrored(true, false) : f, col * 64, row * 64);
    }
  }
  return sheet;
}

QImage DrawPortrait(const FigureLook& look) {
  QImage img = Canvas(56, 64);
  QPainter p;
  StartPainter(p, img);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(look.tunic);
  p.drawRoundedRect(QRectF(6, 46, 44, 24), 10, 10);
  p.setBrush(look.trim);
  p.drawPolygon(QPolygonF({QPointF(22, 46), QPointF(34, 46), QPointF(28, 56)}));
  p.setBrush(look.skin);
  p.drawRect(QRectF(23, 38, 10, 9));
  // Scaling about (28, 28) keeps that point fixed while the radius-8 head grows to 16.8, spanning
  // x 11.2 to 44.8.
  p.save();
  p.translate(28, 28);
  p.scale(2.1, 2.1);
  p.translate(-28, -28);
  Head(p, look, QPointF(28, 28), true, 8);
  p.restore();
  // A mouth and cheeks make the face read at this size.
  p.setPen(QPen(QColor(150, 60, 60), 1.2));
  p.drawLine(QPointF(25, 38), QPointF(30, 38));
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(look.skin, -25));
  p.drawEllipse(QPointF(19, 34), 2.5, 1.5);
  p.drawEllipse(QPointF(35, 34), 2.5, 1.5);
  return img;
}

QImage DrawUnitMarks(bool playerTeam) {
  QImage sheet = Canvas(384, 256);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col) PlaceFrame(sheet, Pawn(playerTeam, row, col % 2), col * 64, row * 64);
  return sheet;
}

}  // namespace gv::tools
