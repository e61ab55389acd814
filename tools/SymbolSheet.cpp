/*
 * Paints a 192 x 120 sheet of 40 small symbols, each drawn by its own function in a 24 x 24 local
 * box. DrawSymbolSheet holds a five-by-eight table of painter callbacks. It visits each cell in
 * turn: it saves the painter, clips and translates it to that cell, runs the callback, then
 * restores. The helpers set their own pens and brushes and draw at fixed coordinates between 0 and
 * 24, so each helper can be placed in any cell. Several shapes take their colours as arguments, so
 * one outline serves both a full-colour symbol and a dim empty-slot version.
 */
#include "tools/SymbolSheet.h"

#include <QPainterPath>
#include <cmath>
#include <QLinearGradient>
#include <QRadialGradient>
#include <functional>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

// Dark outline colour shared by most symbols, including the filled sword and armour of row 3 and
// the red potion.
const QColor kInk(24, 20, 30);

// Draws a 21 x 21 rounded plate inset by 1.5, so its 1-pixel edge falls on pixel centres. Its fill
// is a vertical gradient between two shades of `color`, and the text is centred in white with a
// darker outline of the same hue. Callers pick the size: 10 for two Latin letters, 9 for "MP", 13
// for the single-glyph badges.
void BadgeText(QPainter& p, const QColor& color, const QString& text, int pixelSize) {
  QLinearGradient g(0, 2, 0, 22);
  g.setColorAt(0, Shade(color, 60));
  g.setColorAt(1, Shade(color, -40));
  p.setPen(QPen(Shade(color, -170), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 5, 5);
  OutlinedText(p, QRectF(0, 0, 24, 24), Qt::AlignCenter, text, UiFont(pixelSize, true), QColor(255, 255, 255),
               Shade(color, -150), 1.2);
}

// The sword is built pointing up around the origin and then rotated 45 degrees clockwise about the
// cell centre (12, 12). The tip, 11 units from the centre, ends towards the upper right and the
// grip towards the lower left. save/restore removes this transform again, so the caller's cell
// translation is what remains afterwards.
void Sword(QPainter& p, const QColor& blade, const QColor& edge) {
  p.save();
  p.translate(12, 12);
  p.rotate(45);
  p.setPen(QPen(edge, 1));
  p.setBrush(blade);
  p.drawPolygon(QPolygonF({QPointF(0, -11), QPointF(2.5, -8), QPointF(2.5, 4), QPointF(-2.5, 4), QPointF(-2.5, -8)}));
  p.setBrush(QColor(220, 180, 70));
  p.drawRect(QRectF(-6, 4, 12, 2.5));
  p.setBrush(QColor(110, 70, 40));
  p.drawRect(QRectF(-1.5, 6.5, 3, 4.5));
  p.restore();
}

// Outline runs from the top centre to the right shoulder, curves down to the point at (12, 22) and
// back up to the left shoulder. The cross is drawn in a shade of the face colour.
void Shield(QPainter& p, const QColor& face, const QColor& edge) {
  QPainterPath s;
  s.moveTo(12, 2);
  s.lineTo(21, 5);
  s.cubicTo(21, 14, 17, 19, 12, 22);
  s.cubicTo(7, 19, 3, 14, 3, 5);
  s.closeSubpath();
  p.setPen(QPen(edge, 1.3));
  p.setBrush(face);
  p.drawPath(s);
  p.setPen(QPen(Shade(face, 90), 1.5));
  p.drawLine(QPointF(12, 5), QPointF(12, 18));
  p.drawLine(QPointF(7, 9), QPointF(17, 9));
}

// Nine-point torso with raised shoulders and a neck notch at (12, 6); a centre seam runs from 8 to
// 19.
void Armour(QPainter& p, const QColor& face, const QColor& edge) {
  p.setPen(QPen(edge, 1.2));
  p.setBrush(face);
  p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(12, 6), QPointF(17, 3), QPointF(22, 7), QPointF(19, 11),
                           QPointF(19, 21), QPointF(5, 21), QPointF(5, 11), QPointF(2, 7)}));
  p.setPen(QPen(Shade(face, 80), 1));
  p.drawLine(QPointF(12, 8), QPointF(12, 19));
}

// The argument order differs from the other shapes: the second colour fills the gem, while its
// edge is always kInk. The band is an unfilled 3-wide circle centred low at y 14, so its top
// (about y 6 to 9) lies under the gem diamond, which reaches down to y 9.
void Ring(QPainter& p, const QColor& band, const QColor& gem) {
  p.setPen(QPen(band, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(12, 14), 6.5, 6.5);
  p.setPen(QPen(kInk, 1));
  p.setBrush(gem);
  p.drawPolygon(QPolygonF({QPointF(12, 2), QPointF(16, 6), QPointF(12, 9), QPointF(8, 6)}));
}

// The stopper's fill is fixed, so even the dim empty-slot potion keeps a pale stopper. Only the
// bottle and the highlight follow `liquid`.
void Potion(QPainter& p, const QColor& liquid, const QColor& edge) {
  p.setPen(QPen(edge, 1.2));
  p.setBrush(QColor(200, 220, 230));
  p.drawRect(QRectF(9.5, 2.5, 5, 5));
  p.setBrush(liquid);
  p.drawEllipse(QPointF(12, 15), 7.5, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(liquid, 120));
  p.drawEllipse(QPointF(9.5, 12.5), 2, 2);
}

// Four cubic segments: two lobes meeting in a dip at (12, 7) and a point at (12, 21).
void Heart(QPainter& p) {
  QPainterPath h;
  h.moveTo(12, 21);
  h.cubicTo(2, 14, 1, 6, 7, 4);
  h.cubicTo(10, 3, 12, 6, 12, 7);
  h.cubicTo(12, 6, 14, 3, 17, 4);
  h.cubicTo(23, 6, 22, 14, 12, 21);
  p.setPen(QPen(QColor(80, 10, 10), 1.2));
  p.setBrush(QColor(226, 54, 60));
  p.drawPath(h);
}

// Kind 0 is a circle at (12, 10) with a cross below it. Kind 1 is a circle moved to (10, 14) with
// an arrow to the upper right. Any other value gives a circle with a plain stem. The lambda
// captures `o` and `kind` by reference, so both passes draw the same geometry. The first pass uses
// a 4.5-wide ink pen and the second a 2.2-wide coloured pen, which leaves a dark outline about one
// pixel wide on each side of every stroke.
void SexSign(QPainter& p, int kind) {
  QColor c = kind == 0 ? QColor(230, 90, 150) : kind == 1 ? QColor(70, 130, 230) : QColor(150, 150, 160);
  p.setPen(QPen(kInk, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPointF o = kind == 1 ? QPointF(10, 14) : QPointF(12, 10);
  auto strokes = [&](QPainter& q) {
    q.drawEllipse(o, 6, 6);
    if (kind == 0) {
      q.drawLine(QPointF(12, 16), QPointF(12, 22));
      q.drawLine(QPointF(9, 19.5), QPointF(15, 19.5));
    } else if (kind == 1) {
      q.drawLine(QPointF(14.5, 9.5), QPointF(20, 4));
      q.drawLine(QPointF(15, 4), QPointF(20, 4));
      q.drawLine(QPointF(20, 4), QPointF(20, 9));
    } else {
      q.drawLine(QPointF(12, 16), QPointF(12, 22));
    }
  };
  strokes(p);
  p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
  strokes(p);
}

// Two figures at x 8 and 16: i = 0 is red, i = 1 is blue.
void People(QPainter& p) {
  for (int i = 0; i < 2; ++i) {
    qreal x = 8 + 8 * i;
    QColor c = i ? QColor(70, 130, 230) : QColor(220, 90, 70);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(x, 7), 3.5, 3.5);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(x - 5, 11, 10, 10), 3, 3);
  }
}

// The text lines fall at y 9, 12 and 15, since the loop stops before 18. Each is offset by 0.5 so
// that it covers one pixel row.
void Book(QPainter& p, const QColor& cover) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(cover);
  p.drawRect(QRectF(4.5, 4.5, 15, 16));
  p.setBrush(QColor(246, 240, 220));
  p.drawRect(QRectF(6.5, 6.5, 11, 12));
  p.setPen(QPen(QColor(120, 110, 90), 1));
  for (int y = 9; y < 18; y += 3) p.drawLine(QPointF(8, y + 0.5), QPointF(16, y + 0.5));
}

// Only the feather outline is drawn; it is painted after the red book in the same cell, so it
// overlaps the book's upper right corner.
void Quill(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(250, 250, 250));
  p.drawPolygon(QPolygonF({QPointF(21, 1), QPointF(14, 9), QPointF(11, 14), QPointF(16, 11), QPointF(22, 3)}));
}

// A door with a knob, and a green arrow pointing right drawn over its lower right corner.
void Door(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(120, 80, 44));
  p.drawRect(QRectF(5.5, 2.5, 11, 19));
  p.setBrush(QColor(250, 220, 80));
  p.drawEllipse(QPointF(14, 12), 1.3, 1.3);
  p.setPen(QPen(QColor(60, 170, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(15, 17), QPointF(21, 17), QPointF(18, 14)}));
  p.drawLine(QPointF(21, 17), QPointF(18, 20));
}

// Seven-point zigzag from the top at x 14 to 17 down to the tip at (8, 23).
void Bolt(QPainter& p) {
  p.setPen(QPen(QColor(20, 60, 20), 1));
  p.setBrush(QColor(120, 230, 90));
  p.drawPolygon(QPolygonF({QPointF(14, 1), QPointF(5, 13), QPointF(11, 13), QPointF(8, 23), QPointF(19, 9),
                           QPointF(13, 9), QPointF(17, 1)}));
}

// The glass is one polygon that crosses itself at (12, 12). Two sand triangles follow, and the
// wooden caps come last so they cover the glass ends.
void Hourglass(QPainter& p) {
  p.setPen(QPen(QColor(90, 60, 20), 1.5));
  p.setBrush(QColor(200, 230, 250));
  p.drawPolygon(QPolygonF({QPointF(6, 3), QPointF(18, 3), QPointF(12, 12), QPointF(18, 21), QPointF(6, 21),
                           QPointF(12, 12)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 200, 90));
  p.drawPolygon(QPolygonF({QPointF(8.5, 19.5), QPointF(15.5, 19.5), QPointF(12, 15)}));
  p.drawPolygon(QPolygonF({QPointF(9.5, 6.5), QPointF(14.5, 6.5), QPointF(12, 10)}));
  p.setBrush(QColor(120, 80, 30));
  p.drawRect(QRectF(4, 1.5, 16, 2.5));
  p.drawRect(QRectF(4, 20, 16, 2.5));
}

void Footprints(QPainter& p) {
  // Two soles, each with its toes, stepping towards the upper right.
  for (int i = 0; i < 2; ++i) {
    // i = 0 puts the lower-left sole at (8, 16) and i = 1 the upper-right one at (16, 8). The toes
    // sit at x offsets -2.2, 0 and 2.2, with the middle toe raised by another 0.6.
    QPointF c = i ? QPointF(16, 8) : QPointF(8, 16);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(200, 150, 96));
    p.drawEllipse(c + QPointF(0, 2), 3.2, 5);
    for (int t = 0; t < 3; ++t) p.drawEllipse(c + QPointF(-2.2 + 2.2 * t, -4.6 + (t == 1 ? -0.6 : 0)), 1.2, 1.2);
  }
}

void JumpArc(QPainter& p) {
  p.setPen(QPen(QColor(30, 40, 110), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc angles are in sixteenths of a degree: the arc starts at 30 degrees and spans 120, so
  // only the upper part of the ellipse is drawn. With a centre y of 18 and a half-height of 12,
  // its ends lie at y 12, so it stays inside the cell even though the rectangle reaches y 30. The
  // same arc is drawn wide and dark first, then narrow and light.
  p.drawArc(QRectF(3, 6, 18, 24), 30 * 16, 120 * 16);
  p.setPen(QPen(QColor(110, 170, 250), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(3, 6, 18, 24), 30 * 16, 120 * 16);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(110, 170, 250));
  p.drawPolygon(QPolygonF({QPointF(14, 4), QPointF(22, 9), QPointF(17, 13)}));
  p.setBrush(QColor(150, 110, 70));
  p.drawRect(QRectF(2.5, 18.5, 19, 3));
}

// A post with two boards: the upper one points right and the lower one points left.
void Signpost(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(130, 90, 50));
  p.drawRect(QRectF(10.5, 4.5, 3, 18));
  p.setBrush(QColor(220, 180, 110));
  p.drawPolygon(QPolygonF({QPointF(3, 4), QPointF(17, 4), QPointF(21, 7.5), QPointF(17, 11), QPointF(3, 11)}));
  p.drawPolygon(QPolygonF({QPointF(21, 12), QPointF(7, 12), QPointF(3, 15.5), QPointF(7, 19), QPointF(21, 19)}));
}

// Bag body and neck share one fill; the coin at (18, 17) is drawn over the body's lower right, and
// the letter is centred on the body.
void CoinBag(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(176, 130, 74));
  p.drawEllipse(QRectF(3, 8, 16, 14));
  p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(14, 3), QPointF(13, 9), QPointF(9, 9)}));
  p.setBrush(QColor(246, 206, 70));
  p.drawEllipse(QPointF(18, 17), 4.5, 4.5);
  OutlinedText(p, QRectF(3, 9, 16, 13), Qt::AlignCenter, QStringLiteral("G"), UiFont(9, true), QColor(250, 230, 140),
               QColor(70, 40, 10), 0.8);
}

// A pole and a blue pennant, with a green arrow pointing right along the bottom.
void Flag(QPainter& p) {
  p.setPen(QPen(QColor(70, 50, 20), 2));
  p.drawLine(QPointF(6, 22), QPointF(6, 2));
  p.setPen(QPen(QColor(20, 30, 80), 1));
  p.setBrush(QColor(60, 110, 230));
  p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(21, 6), QPointF(7, 12)}));
  p.setPen(QPen(QColor(60, 160, 60), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 19), QPointF(21, 19));
  p.drawLine(QPointF(18, 16), QPointF(21, 19));
  p.drawLine(QPointF(18, 22), QPointF(21, 19));
}

// Wall first, then a roof overlapping its top edge, then the door and a gold disc.
void Shop(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(230, 214, 180));
  p.drawRect(QRectF(4.5, 10.5, 15, 11));
  p.setBrush(QColor(196, 60, 44));
  p.drawPolygon(QPolygonF({QPointF(2, 11), QPointF(12, 2), QPointF(22, 11)}));
  p.setBrush(QColor(110, 70, 40));
  p.drawRect(QRectF(9.5, 14.5, 5, 7));
  p.setBrush(QColor(246, 206, 70));
  p.drawEllipse(QPointF(18, 15), 2.2, 2.2);
}

void Spark(QPainter& p) {
  p.setPen(QPen(QColor(60, 20, 90), 1));
  p.setBrush(QColor(200, 130, 250));
  QPolygonF star;
  for (int i = 0; i < 16; ++i) {
    // Sixteen points every 22.5 degrees. Odd i gives the inner radius 4. Even i gives 8, or 11
    // when i is a multiple of 4, so the four long rays point straight up, right, down and left,
    // and shorter rays fall on the diagonals. For example, i = 4 gives a = pi / 2 and r = 11,
    // which is the point (23, 12).
    double a = i * 3.14159265358979 / 8, r = (i % 2) ? 4 : (i % 4 ? 8 : 11);
    star << QPointF(12 + r * std::sin(a), 12 - r * std::cos(a));
  }
  p.drawPolygon(star);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
}

// Two concentric circles: a filled outer disc and a darker inner ring line.
void Coin(QPainter& p) {
  p.setPen(QPen(QColor(110, 80, 10), 1.2));
  p.setBrush(QColor(240, 200, 70));
  p.drawEllipse(QPointF(12, 12), 9, 9);
  p.setPen(QPen(QColor(170, 126, 20), 1.2));
  p.drawEllipse(QPointF(12, 12), 6, 6);
}

// The bit is two rectangles hanging below the shaft. The bow's hole is only an outlined inner
// circle, because the brush is cleared first, so the body colour still shows inside it.
void Key(QPainter& p) {
  p.setPen(QPen(QColor(90, 70, 10), 1));
  p.setBrush(QColor(236, 200, 80));
  p.drawEllipse(QPointF(7, 8), 5, 5);
  p.drawRect(QRectF(10, 7, 12, 3));
  p.drawRect(QRectF(18, 10, 2.5, 5));
  p.drawRect(QRectF(14, 10, 2.5, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(7, 8), 2, 2);
}

void Star(QPainter& p) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // Ten points every 36 degrees, alternating radius 10 and 4.5, make a five-pointed star. i = 0
    // puts the first point straight up at (12, 3); the centre at y 13 shifts the whole star one
    // pixel down.
    double a = i * 3.14159265358979 / 5, r = (i % 2) ? 4.5 : 10;
    star << QPointF(12 + r * std::sin(a), 13 - r * std::cos(a));
  }
  p.setPen(QPen(QColor(90, 70, 0), 1));
  p.setBrush(QColor(255, 220, 60));
  p.drawPolygon(star);
}

// An equipment outline for an empty slot: the shape in dim grey.
const QColor kDim(120, 124, 136);
// Edge colour of the dim empty-slot shapes; for Ring it fills the gem instead.
const QColor kDimEdge(64, 66, 76);

}  // namespace

// The row 1 and 2 lambdas capture `weapon` and `magic` by reference. This works only because every
// cell is called before the function returns.
QImage DrawSymbolSheet() {
  const QColor weapon(210, 100, 40), magic(110, 70, 200);
  using Cell = std::function<void(QPainter&)>;
  // Indexed as cells[row][col], and a cell's place in this table is where the screens find it.
  // Plain functions such as Coin convert to Cell directly. Row 0 holds the sex signs, value badges
  // and coin. Row 1 holds the weapon-coloured badges and four symbols; row 2 the magic-coloured
  // badges, books, hourglass and door. Row 3 ends with the full-colour sword and armour. Row 4
  // starts with five dim equipment outlines.
  const Cell cells[5][8] = {
      {[](QPainter& p) { SexSign(p, 0); }, [](QPainter& p) { SexSign(p, 1); }, [](QPainter& p) { SexSign(p, 2); },
       [](QPainter& p) { BadgeText(p, QColor(200, 160, 40), QStringLiteral("EX"), 10); },
       [](QPainter& p) { BadgeText(p, QColor(40, 150, 130), QStringLiteral("Lv"), 10); },
       [](QPainter& p) {
         Heart(p);
         // The text box spans only y 4 to 18, so the label centres on the heart's lobes rather
         // than on the whole cell.
         OutlinedText(p, QRectF(0, 4, 24, 14), Qt::AlignCenter, QStringLiteral("HP"), UiFont(8, true),
                      QColor(255, 255, 255), QColor(90, 10, 10), 1);
       },
       [](QPainter& p) { BadgeText(p, QColor(50, 100, 220), QStringLiteral("MP"), 9); }, Coin},
      {[&](QPainter& p) { BadgeText(p, weapon, QStringLiteral("명"), 13); },
       [&](QPainter& p) { BadgeText(p, weapon, QStringLiteral("공"), 13); },
       [&](QPainter& p) { BadgeText(p, weapon, QStringLiteral("회"), 13); },
       [&](QPainter& p) { BadgeText(p, weapon, QStringLiteral("방"), 13); }, Spark, People, Key, Star},
      {[&](QPainter& p) { BadgeText(p, magic, QStringLiteral("명"), 13); },
       [&](QPainter& p) { BadgeText(p, magic, QStringLiteral("공"), 13); },
       [&](QPainter& p) { BadgeText(p, magic, QStringLiteral("회"), 13); },
       [&](QPainter& p) { BadgeText(p, magic, QStringLiteral("방"), 13); },
       [](QPainter& p) { Book(p, QColor(60, 100, 180)); },
       [](QPainter& p) {
         // Order matters: the quill is painted after the book so it lies on top.
         Book(p, QColor(170, 60, 50));
         Quill(p);
       },
       Hourglass, Door},
      {Bolt, [](QPainter& p) { BadgeText(p, QColor(200, 120, 30), QStringLiteral("CT"), 10); }, Footprints, JumpArc,
       Signpost, CoinBag, [](QPainter& p) { Sword(p, QColor(220, 226, 240), kInk); },
       [](QPainter& p) { Armour(p, QColor(150, 160, 190), kInk); }},
      {[](QPainter& p) { Sword(p, kDim, kDimEdge); }, [](QPainter& p) { Shield(p, kDim, kDimEdge); },
       [](QPainter& p) { Armour(p, kDim, kDimEdge); }, [](QPainter& p) { Ring(p, kDim, kDimEdge); },
       [](QPainter& p) { Potion(p, kDim, kDimEdge); }, Flag,
       [](QPainter& p) { Potion(p, QColor(220, 50, 60), kInk); }, Shop},
  };
  // Eight columns times 24 = 192 and five rows times 24 = 120.
  QImage sheet = Canvas(192, 120);
  QPainter p;
  StartPainter(p, sheet);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 8; ++col) {
      p.save();
      // The clip is set before the translation, so it is given in sheet coordinates. Strokes that
      // overhang the 24 x 24 box, such as the 4.5-wide pens, are cut off instead of spilling into
      // a neighbour.
      p.setClipRect(QRect(24 * col, 24 * row, 24, 24));
      p.translate(24 * col, 24 * row);
      // The callbacks change the pen and brush freely; the restore below brings back the clip,
      // transform and pen, so every cell starts from the sheet origin.
      cells[row][col](p);
      p.restore();
    }
  return sheet;
}

}  // namespace gv::tools
