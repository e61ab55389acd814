/*
 * Draws the game's fixed pictures with QPainter: title and package art, neutral placeholders for
 * both, loading and game-over screens, a tall ending scroll, win/lose ribbons, a three-screen
 * sortie strip, a four-band battle backdrop, a town square, story backdrops and opening-movie
 * frames. Each public Draw function makes a canvas with Canvas, starts a painter with
 * StartPainter, layers private helpers back to front and returns the image. The helpers set their
 * own pen and brush and leave them set, so a later step inherits whatever the previous helper
 * chose; only Castle and the save/restore blocks undo their transform. Placement comes from fixed
 * formulas and seeds passed to Noise, with no state kept between calls.
 */
#include "tools/ScreenArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

// A ridge line: a sum of waves with fixed phases, so the same every run.
qreal Ridge(qreal x, int seed, qreal amplitude) {
  // The seed shifts all three wave phases: seed 1 gives phases 1.7, 3.4 and 5.1. The weights 0.5,
  // 0.3 and 0.2 add up to 1, so the result stays within ±amplitude. Periods are about 333, 145 and
  // 57 pixels.
  qreal s = seed * 1.7;
  return amplitude * (0.5 * std::sin(x / 53.0 + s) + 0.3 * std::sin(x / 23.0 + 2 * s) + 0.2 * std::sin(x / 9.0 + 3 * s));
}

// Fills a ridge shape down to `bottom`. The crest sits at baseY − amplitude − Ridge, so it lies
// between baseY − 2·amplitude and baseY. In DawnScene at h = 360, baseY 252 and amplitude 25.2 put
// the first crest between 201.6 and 252.
void Mountains(QPainter& p, qreal left, qreal width, qreal baseY, qreal amplitude, int seed, const QColor& color,
               qreal bottom) {
  QPainterPath path;
  path.moveTo(left, bottom);
  // The crest is sampled every 2 px. The final lineTo closes to the exact right edge even when
  // width is odd.
  for (qreal x = 0; x <= width; x += 2) path.lineTo(left + x, baseY - amplitude - Ridge(x, seed, amplitude));
  path.lineTo(left + width, bottom);
  path.closeSubpath();
  // Leaves the pen off and the brush at `color` for whatever the caller draws next.
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPath(path);
}

void Stars(QPainter& p, const QRectF& area, int count, int seed) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    // x takes a coarse position from one Noise value scaled across the width, plus a sub-pixel
    // jitter from a second.
    qreal x = area.left() + Noise(i, 1, seed) * area.width() / 256.0 + Noise(i, 5, seed) / 256.0;
    // Two Noise values combine as high and low bytes of a 16-bit fraction of the height. This
    // spreads stars more finely than a single value would.
    qreal y = area.top() + (Noise(i, 2, seed) * 256 + Noise(i, 3, seed)) * area.height() / 65536.0;
    // For a non-negative Noise the brightness runs from 150 to 255. Blue gets 20 more, clamped at
    // 255, for a cool tint.
    int b = 150 + Noise(i, 4, seed) % 106;
    p.setBrush(QColor(b, b, std::min(255, b + 20)));
    qreal r = Noise(i, 6, seed) > 230 ? 1.4 : 0.7;
    p.drawEllipse(QPointF(x, y), r, r);
  }
}

void Castle(QPainter& p, qreal x, qreal ground, qreal scale, const QColor& color) {
  // Castle works in its own units, with the ground at y = 0 and the shape spanning −55 to 55
  // across and 124 high. `scale` sizes it; restore undoes the transform, pen and brush.
  p.save();
  p.translate(x, ground);
  p.scale(scale, scale);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawRect(QRectF(-40, -40, 80, 40));
  // Eight merlons, at i = −40, −30 … 30, each 6 wide, sit on the wall top.
  for (int i = -40; i < 40; i += 10) p.drawRect(QRectF(i, -46, 6, 6));
  p.drawRect(QRectF(-52, -70, 18, 70));
  p.drawRect(QRectF(34, -70, 18, 70));
  p.drawRect(QRectF(-10, -96, 20, 96));
  p.drawPolygon(QPolygonF({QPointF(-55, -70), QPointF(-43, -90), QPointF(-31, -70)}));
  p.drawPolygon(QPolygonF({QPointF(31, -70), QPointF(43, -90), QPointF(55, -70)}));
  p.drawPolygon(QPolygonF({QPointF(-13, -96), QPointF(0, -124), QPointF(13, -96)}));
  // Lit windows in the keep and in both towers.
  p.setBrush(QColor(255, 214, 120));
  p.drawRect(QRectF(-3, -80, 6, 9));
  p.drawRect(QRectF(-46, -56, 5, 7));
  p.drawRect(QRectF(41, -56, 5, 7));
  p.restore();
}

void SkyGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& middle, const QColor& bottom) {
  // The gradient runs from the rectangle's top to its bottom, with `middle` at 60% of the height.
  // fillRect leaves the pen and brush untouched.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(0.6, middle);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

// The dawn landscape shared by the title and the package.
void DawnScene(QPainter& p, qreal w, qreal h) {
  // Drawn back to front: sky, stars, sun, two ridges, castle, nearest ridge. Later layers cover
  // the lower half of the sun's glow.
  SkyGradient(p, QRectF(0, 0, w, h), QColor(18, 20, 60), QColor(120, 70, 120), QColor(250, 170, 90));
  // w / 4 stars in the top 35%: 120 on the 480-wide title, 60 on the 240-wide package.
  Stars(p, QRectF(0, 0, w, h * 0.35), static_cast<int>(w / 4), 7);
  QRadialGradient sun(QPointF(w * 0.7, h * 0.72), h * 0.3);
  sun.setColorAt(0, QColor(255, 240, 190));
  sun.setColorAt(0.3, QColor(255, 200, 120, 180));
  sun.setColorAt(1, QColor(255, 160, 80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sun);
  p.drawEllipse(QPointF(w * 0.7, h * 0.72), h * 0.3, h * 0.3);
  Mountains(p, 0, w, h * 0.70, h * 0.07, 1, QColor(110, 70, 110), h);
  Mountains(p, 0, w, h * 0.80, h * 0.05, 2, QColor(70, 44, 80), h);
  // h / 360 makes the castle full size at 360 and half size at 180. It sits between the second and
  // third ridges, so the nearest ridge hides its base.
  Castle(p, w * 0.27, h * 0.84, h / 360.0, QColor(40, 26, 50));
  Mountains(p, 0, w, h * 0.92, h * 0.025, 3, QColor(30, 20, 36), h);
}

// A sword standing upright, its tip at (x, bottom).
void UprightSword(QPainter& p, qreal x, qreal top, qreal bottom) {
  // The blade runs from a quarter of the length down to the tip and narrows over its last 14 px.
  // The guard, grip and pommel fill the top quarter.
  qreal len = bottom - top;
  p.setPen(QPen(QColor(30, 30, 40), 1.5));
  // The gradient uses absolute x, so it spans exactly the 12-px blade width wherever the sword
  // stands.
  QLinearGradient g(x - 6, 0, x + 6, 0);
  g.setColorAt(0, QColor(160, 170, 190));
  g.setColorAt(0.5, QColor(250, 250, 255));
  g.setColorAt(1, QColor(120, 130, 150));
  p.setBrush(g);
  p.drawPolygon(QPolygonF({QPointF(x - 6, top + len * 0.25), QPointF(x + 6, top + len * 0.25), QPointF(x + 6, bottom - 14),
                           QPointF(x, bottom), QPointF(x - 6, bottom - 14)}));
  p.setBrush(QColor(220, 180, 70));
  p.drawRect(QRectF(x - 24, top + len * 0.25 - 7, 48, 7));
  p.setBrush(QColor(110, 60, 40));
  // The grip height is len·0.25 − 15. Title len 146 gives 21.5, and package len 82 gives 5.5.
  p.drawRect(QRectF(x - 4, top + 8, 8, len * 0.25 - 15));
  p.setBrush(QColor(220, 180, 70));
  p.drawEllipse(QPointF(x, top + 6), 6, 6);
}

// The design a new project starts with: a night-blue ground over a field of
// cell diamonds, a silver compass rose and a double frame. It carries no name and
// nothing of any story, so a scenario shows it until its maker replaces it.
void NeutralScene(QPainter& p, qreal w, qreal h) {
  // u is one unit of a 360-high design, so the same layout scales: 1 on the title, 0.5 on the
  // package.
  const qreal u = h / 360.0;
  SkyGradient(p, QRectF(0, 0, w, h), QColor(16, 22, 52), QColor(30, 46, 92), QColor(22, 60, 84));
  // The field: rows of cells growing towards the viewer.
  p.setBrush(Qt::NoBrush);
  for (int row = 0; row < 9; ++row) {
    // Rows grow and drop faster toward the viewer. Row 8 at h = 360 has cellH 31.6 and y 201.6 +
    // 150.4 = 352, so the break never fires at the two sizes drawn here.
    const qreal cellH = (6 + row * 3.2) * u, cellW = cellH * 2;
    const qreal y = h * 0.56 + (row * 6 + row * row * 1.6) * u;
    if (y > h) break;
    // shade runs from 70 to 166 across the rows. Pens brighten and thicken toward the front, never
    // thinner than 0.8 px.
    const int shade = 70 + row * 12;
    p.setPen(QPen(QColor(shade / 2, shade, std::min(255, shade + 50)), std::max(0.8, u * (0.6 + row * 0.08))));
    // The start is aligned so that w/2 − cellW/2 falls on the cell grid, then stepped one cell
    // left so the row covers the left edge. Row 0 at w = 480: fmod(234, 12) − 12 = −6. Odd rows
    // shift half a cell to stagger.
    for (qreal x = std::fmod(w / 2 - cellW / 2, cellW) - cellW; x < w; x += cellW)
      p.drawPolygon(Diamond(x + (row % 2) * cellW / 2, y, cellW, cellH));
  }
  // The compass rose.
  const QPointF c(w / 2, h * 0.40);
  // The outer ring radius is 62 units, with a second ring at 82% of it.
  const qreal r = 62 * u;
  p.setPen(QPen(QColor(190, 206, 232), 2.2 * u));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(120, 140, 176), 1.2 * u));
  p.drawEllipse(c, r * 0.82, r * 0.82);
  for (int i = 0; i < 8; ++i) {
    // Eight points at 45° steps, starting upward because screen y grows down (dir = sin, −cos).
    // Even i are the long cardinal points (1.18r, beyond the ring); odd i are short diagonals
    // (0.62r).
    const qreal a = i * 3.14159265358979 / 4;
    const qreal len = (i % 2 ? 0.62 : 1.18) * r, half = (i % 2 ? 0.09 : 0.14) * r;
    const QPointF dir(std::sin(a), -std::cos(a)), side(std::cos(a), std::sin(a));
    p.setPen(QPen(QColor(20, 26, 50), 1.0 * u));
    p.setBrush(i % 2 ? QColor(140, 160, 196) : QColor(214, 226, 246));
    // Each point is a triangle from its tip to the two side points, offset perpendicular to dir.
    p.drawPolygon(QPolygonF({c + dir * len, c + side * half, c - side * half}));
  }
  p.setBrush(QColor(214, 226, 246));
  p.drawEllipse(c, 5 * u, 5 * u);
  p.setPen(QPen(QColor(170, 188, 220), 2 * u));
  p.setBrush(Qt::NoBrush);
  // The double frame is inset 6 and 11 units.
  p.drawRect(QRectF(6 * u, 6 * u, w - 12 * u, h - 12 * u));
  p.setPen(QPen(QColor(96, 114, 150), 1 * u));
  p.drawRect(QRectF(11 * u, 11 * u, w - 22 * u, h - 22 * u));
}

// The kind of game, under a package picture.
void GenreLabel(QPainter& p, qreal top, const QColor& outline) {
  // The rectangle is a fixed 240 wide, so the label is centred only on the 240-wide package
  // canvases that call it.
  OutlinedText(p, QRectF(0, top, 240, 24), Qt::AlignCenter, QStringLiteral("전략 시뮬레이션 RPG"), UiFont(12, true),
               QColor(255, 255, 255), outline, 1.5);
}

}  // namespace

QImage DrawTitleScreen(const QString& title, const QString& subtitle) {
  QImage img = Canvas(480, 360);
  QPainter p;
  StartPainter(p, img);
  // The sword is drawn before the title, whose 150–230 band overlaps the blade's lower part, so
  // the text sits on top.
  DawnScene(p, 480, 360);
  UprightSword(p, 240, 40, 186);
  OutlinedText(p, QRectF(0, 150, 480, 80), Qt::AlignCenter, title, TitleFont(58), QColor(255, 226, 140),
               QColor(40, 16, 10), 3);
  OutlinedText(p, QRectF(0, 226, 480, 30), Qt::AlignCenter, subtitle, UiFont(16, true), QColor(250, 240, 230),
               QColor(40, 20, 40), 2);
  return img;
}

QImage DrawPackage(const QString& title) {
  // A half-size version of the title layout on a 240×180 canvas.
  QImage img = Canvas(240, 180);
  QPainter p;
  StartPainter(p, img);
  DawnScene(p, 240, 180);
  UprightSword(p, 120, 14, 96);
  OutlinedText(p, QRectF(0, 78, 240, 44), Qt::AlignCenter, title, TitleFont(32), QColor(255, 226, 140),
               QColor(40, 16, 10), 2);
  GenreLabel(p, 150, QColor(30, 20, 40));
  p.setPen(QPen(QColor(230, 200, 110), 2));
  p.setBrush(Qt::NoBrush);
  // The border is inset 1 px so the 2-px pen stays inside the 240×180 canvas.
  p.drawRect(QRectF(1, 1, 238, 178));
  return img;
}

QImage DrawNeutralTitleScreen() {
  // The neutral design with no title text, at title size.
  QImage img = Canvas(480, 360);
  QPainter p;
  StartPainter(p, img);
  NeutralScene(p, 480, 360);
  return img;
}

QImage DrawNeutralPackage() {
  QImage img = Canvas(240, 180);
  QPainter p;
  StartPainter(p, img);
  NeutralScene(p, 240, 180);
  // The label sits at 146 instead of 150, under the neutral design.
  GenreLabel(p, 146, QColor(20, 24, 50));
  return img;
}

QImage DrawLoadingScreen() {
  QImage img = Canvas(480, 360);
  QPainter p;
  StartPainter(p, img);
  SkyGradient(p, QRectF(0, 0, 480, 360), QColor(14, 16, 44), QColor(26, 34, 80), QColor(12, 14, 30));
  // 90 stars with seed 11 over the whole screen.
  Stars(p, QRectF(0, 0, 480, 360), 90, 11);
  p.setPen(QPen(QColor(200, 180, 110), 1.5));
  p.setBrush(Qt::NoBrush);
  // A double gold frame inset 12 and 16 px.
  p.drawRect(QRectF(12, 12, 456, 336));
  p.drawRect(QRectF(16, 16, 448, 328));
  // An hourglass over the words.
  p.save();
  // The hourglass is drawn around (240, 150). The six-point outline crosses itself at the origin,
  // forming two glass bulbs meeting at the waist.
  p.translate(240, 150);
  p.setPen(QPen(QColor(120, 80, 30), 3));
  p.setBrush(QColor(200, 230, 250, 230));
  p.drawPolygon(QPolygonF({QPointF(-22, -36), QPointF(22, -36), QPointF(0, 0), QPointF(22, 36), QPointF(-22, 36), QPointF(0, 0)}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 200, 90));
  // Sand heaped in the lower bulb and a smaller remainder in the upper one.
  p.drawPolygon(QPolygonF({QPointF(-15, 32), QPointF(15, 32), QPointF(0, 14)}));
  p.drawPolygon(QPolygonF({QPointF(-10, -20), QPointF(10, -20), QPointF(0, -6)}));
  p.setBrush(QColor(130, 86, 36));
  p.drawRect(QRectF(-28, -42, 56, 7));
  p.drawRect(QRectF(-28, 35, 56, 7));
  p.restore();
  OutlinedText(p, QRectF(0, 206, 480, 40), Qt::AlignCenter, QStringLiteral("불러오는 중..."), UiFont(24, true),
               QColor(240, 240, 255), QColor(20, 20, 60), 2);
  OutlinedText(p, QRectF(0, 246, 480, 24), Qt::AlignCenter, QStringLiteral("잠시 기다려 주십시오"), UiFont(14),
               QColor(190, 200, 230), QColor(20, 20, 60), 1.5);
  return img;
}

QImage DrawGameOverScreen() {
  QImage img = Canvas(480, 360);
  QPainter p;
  StartPainter(p, img);
  SkyGradient(p, QRectF(0, 0, 480, 360), QColor(20, 6, 8), QColor(70, 14, 16), QColor(16, 6, 6));
  Mountains(p, 0, 480, 300, 14, 4, QColor(30, 10, 12), 360);
  // A broken sword in the ground.
  p.save();
  p.translate(240, 290);
  // Rotation is about the sword's base at (240, 290), tilting it 12° counter-clockwise.
  p.rotate(-12);
  p.setPen(QPen(QColor(20, 20, 24), 1.5));
  p.setBrush(QColor(150, 150, 160));
  p.drawPolygon(QPolygonF({QPointF(-6, 0), QPointF(-6, -60), QPointF(2, -70), QPointF(6, -58), QPointF(6, 0)}));
  p.setBrush(QColor(150, 120, 60));
  p.drawRect(QRectF(-22, 0, 44, 7));
  p.setBrush(QColor(90, 50, 30));
  p.drawRect(QRectF(-4, 7, 8, 26));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 150, 160));
  // The broken-off tip lies on the ground in unrotated coordinates, drawn after restore.
  p.drawPolygon(QPolygonF({QPointF(300, 300), QPointF(330, 294), QPointF(334, 300), QPointF(304, 306)}));
  OutlinedText(p, QRectF(0, 90, 480, 80), Qt::AlignCenter, QStringLiteral("게임 오버"), TitleFont(56),
               QColor(230, 40, 40), QColor(30, 0, 0), 3);
  OutlinedText(p, QRectF(0, 166, 480, 26), Qt::AlignCenter, QStringLiteral("다시 도전하십시오"), UiFont(15),
               QColor(230, 200, 200), QColor(30, 0, 0), 1.5);
  return img;
}

QImage DrawEndingPicture() {
  // Sixteen 360-high screens stacked, for a picture that scrolls from night down to dawn.
  QImage img = Canvas(480, 5760);
  QPainter p;
  StartPainter(p, img);
  QLinearGradient g(0, 0, 0, 5760);
  g.setColorAt(0.0, QColor(6, 8, 24));
  g.setColorAt(0.45, QColor(20, 26, 76));
  g.setColorAt(0.7, QColor(90, 60, 120));
  g.setColorAt(0.86, QColor(220, 120, 100));
  g.setColorAt(1.0, QColor(255, 200, 120));
  p.fillRect(QRect(0, 0, 480, 5760), g);
  // 1400 stars only in the top 3600 px, the dark part of the gradient.
  Stars(p, QRectF(0, 0, 480, 3600), 1400, 23);
  // A moon high up and a few clouds lower down.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 246, 220));
  p.drawEllipse(QPointF(360, 500), 34, 34);
  // A disc of the top sky colour laid over the moon, offset up and right, leaves a crescent.
  p.setBrush(QColor(6, 8, 24));
  p.drawEllipse(QPointF(376, 490), 30, 30);
  for (int i = 0; i < 10; ++i) {
    // Clouds step 150 px down from 3900 to 5250, and x = i·137 mod 420 scatters them: 0, 137, 274,
    // 411, 128 ….
    qreal y = 3900 + i * 150, x = (i * 137) % 420;
    p.setBrush(QColor(255, 220, 210, 110));
    p.drawEllipse(QPointF(x + 30, y), 70, 14);
    p.drawEllipse(QPointF(x + 80, y - 8), 50, 12);
  }
  // The ground layers and castle fill the last 200 px, drawn back to front.
  Mountains(p, 0, 480, 5560, 40, 5, QColor(120, 70, 110), 5760);
  Mountains(p, 0, 480, 5640, 26, 6, QColor(70, 40, 70), 5760);
  Castle(p, 330, 5690, 1.0, QColor(40, 24, 46));
  Mountains(p, 0, 480, 5720, 10, 8, QColor(30, 18, 32), 5760);
  return img;
}

QImage DrawResultOverlay(bool victory) {
  QImage img = Canvas(480, 256);
  QPainter p;
  StartPainter(p, img);
  // Only the colours and the sparkles differ between victory and defeat; the ribbon shape is
  // shared.
  QColor ribbon = victory ? QColor(170, 30, 40) : QColor(50, 56, 80);
  p.setPen(QPen(QColor(20, 10, 10), 1.5));
  p.setBrush(ribbon);
  p.drawPolygon(QPolygonF({QPointF(70, 96), QPointF(410, 96), QPointF(430, 128), QPointF(410, 160), QPointF(70, 160),
                           QPointF(50, 128)}));
  p.setPen(QPen(victory ? QColor(250, 210, 100) : QColor(170, 180, 200), 2));
  p.setBrush(Qt::NoBrush);
  // An inner outline inset 6 px inside the ribbon.
  p.drawPolygon(QPolygonF({QPointF(76, 102), QPointF(404, 102), QPointF(421, 128), QPointF(404, 154), QPointF(76, 154),
                           QPointF(59, 128)}));
  if (victory) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
      // 14 four-pointed sparkles, about 25.7° apart, on an ellipse of radii 190×100 around the
      // ribbon's centre (240, 128).
      qreal a = i * 2 * 3.14159265358979 / 14;
      QPointF c(240 + 190 * std::cos(a), 128 + 100 * std::sin(a));
      p.setBrush(QColor(255, 240, 140));
      p.drawPolygon(QPolygonF({c + QPointF(0, -7), c + QPointF(2, -2), c + QPointF(7, 0), c + QPointF(2, 2),
                               c + QPointF(0, 7), c + QPointF(-2, 2), c + QPointF(-7, 0), c + QPointF(-2, -2)}));
    }
  }
  OutlinedText(p, QRectF(0, 88, 480, 80), Qt::AlignCenter, victory ? QStringLiteral("승리") : QStringLiteral("패배"),
               TitleFont(64), victory ? QColor(255, 222, 90) : QColor(190, 200, 220), QColor(24, 10, 10), 3);
  return img;
}

QImage DrawSortieBackground() {
  // Three 480×360 screens side by side in one 1440-wide image.
  QImage img = Canvas(1440, 360);
  QPainter p;
  StartPainter(p, img);
  // First screen: the army sets out at daybreak.
  SkyGradient(p, QRectF(0, 0, 480, 360), QColor(40, 60, 140), QColor(196, 122, 136), QColor(244, 184, 110));
  // The first screen is drawn unclipped; its helpers and flags stay within x < 480.
  Mountains(p, 0, 480, 250, 24, 9, QColor(90, 80, 120), 360);
  Mountains(p, 0, 480, 300, 12, 10, QColor(60, 90, 60), 360);
  for (int i = 0; i < 9; ++i) {
    // Nine poles from x 40 to 440, bases staggered 300, 294, 288 so they read as a marching line.
    qreal x = 40 + i * 50, y = 300 - (i % 3) * 6;
    p.setPen(QPen(QColor(40, 30, 20), 2));
    p.drawLine(QPointF(x, y), QPointF(x, y - 50));
    p.setPen(QPen(QColor(20, 20, 60), 1));
    p.setBrush(i % 2 ? QColor(60, 100, 220) : QColor(230, 230, 240));
    p.drawPolygon(QPolygonF({QPointF(x + 1, y - 50), QPointF(x + 22, y - 44), QPointF(x + 1, y - 36)}));
  }
  OutlinedText(p, QRectF(0, 60, 480, 90), Qt::AlignCenter, QStringLiteral("출전"), TitleFont(72), QColor(255, 236, 170),
               QColor(30, 20, 40), 3);
  // Second screen: the formation ground, calm grass for the slot tiles.
  QLinearGradient grass(480, 0, 480, 360);
  grass.setColorAt(0, QColor(70, 110, 60));
  grass.setColorAt(1, QColor(40, 76, 40));
  // The clip is needed because the diagonal lines run 720 px sideways and would spill onto the
  // other screens. k from −12 to 23 covers the whole 480 width with both slopes.
  p.setClipRect(QRect(480, 0, 480, 360));
  p.fillRect(QRectF(480, 0, 480, 360), grass);
  p.setPen(QPen(QColor(90, 130, 76), 1));
  for (int k = -12; k < 24; ++k) {
    p.drawLine(QPointF(480 + k * 40, 0), QPointF(480 + k * 40 + 720, 360));
    p.drawLine(QPointF(480 + k * 40, 360), QPointF(480 + k * 40 + 720, 0));
  }
  // Third screen: dark stone behind the field and its bar.
  p.setClipRect(QRect(960, 0, 480, 360));
  p.fillRect(QRectF(960, 0, 480, 360), QColor(34, 32, 40));
  for (int y = 0; y < 360; y += 24)
    for (int x = 0; x < 480; x += 48) {
      // Odd rows shift half a brick (24 px), giving a running bond. The last bricks of odd rows
      // extend past the image and are clipped.
      qreal ox = 960 + x + ((y / 24) % 2) * 24;
      p.setPen(QPen(QColor(20, 18, 24), 1));
      // One Noise value tints all three channels equally, so bricks vary in brightness, not hue.
      p.setBrush(QColor(46 + Noise(x, y, 3) % 12, 44 + Noise(x, y, 3) % 12, 54 + Noise(x, y, 3) % 12));
      p.drawRect(QRectF(ox + 0.5, y + 0.5, 47, 23));
    }
  return img;
}

}  // namespace gv::tools

namespace gv::tools {
namespace {

// Soft clouds as overlapping ellipses, shifted right by `drift`.
void Clouds(QPainter& p, const QRectF& area, int count, int seed, qreal drift, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  for (int i = 0; i < count; ++i) {
    // Cloud widths run from 40 to 99 for a non-negative Noise.
    qreal w = 40 + Noise(i, 1, seed) % 60;
    // fmod over width + w wraps a cloud that drifts past the right edge back to just left of the
    // left edge. A shifted position of 546 with w = 40 becomes 546 mod 520 − 40 = −14.
    qreal x = std::fmod(area.left() + Noise(i, 2, seed) * area.width() / 256.0 + drift, area.width() + w) - w;
    qreal y = area.top() + Noise(i, 3, seed) * area.height() / 256.0;
    // Each cloud is a flat ellipse with a smaller puff raised on its right.
    p.drawEllipse(QPointF(area.left() + x, y), w / 2, w / 7);
    p.drawEllipse(QPointF(area.left() + x + w / 4, y - w / 10), w / 3, w / 8);
  }
}

void House(QPainter& p, qreal x, qreal ground, qreal w, qreal h, const QColor& wall, const QColor& roof) {
  // The wall pen stays set for every part of the house.
  p.setPen(QPen(QColor(40, 28, 22), 1.2));
  p.setBrush(wall);
  p.drawRect(QRectF(x, ground - h, w, h));
  p.setBrush(roof);
  // The roof overhangs 8 px each side and peaks 0.45·w above the wall.
  p.drawPolygon(QPolygonF({QPointF(x - 8, ground - h), QPointF(x + w / 2, ground - h - w * 0.45),
                           QPointF(x + w + 8, ground - h)}));
  p.setBrush(QColor(90, 56, 34));
  // The door stands on the ground at the wall's centre. The two windows sit 12 px below the wall
  // top, 8 px in from each side.
  p.drawRect(QRectF(x + w / 2 - 7, ground - 24, 14, 24));
  p.setBrush(QColor(255, 222, 140));
  p.drawRect(QRectF(x + 8, ground - h + 12, 12, 10));
  p.drawRect(QRectF(x + w - 20, ground - h + 12, 12, 10));
}

void Tree(QPainter& p, qreal x, qreal ground, qreal size, const QColor& leaves) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(86, 58, 36));
  // The trunk fills the lower half of `size`. The canopy is centred 0.7·size up, with a smaller
  // patch in a second tone from Shade.
  p.drawRect(QRectF(x - size * 0.08, ground - size * 0.5, size * 0.16, size * 0.5));
  p.setBrush(leaves);
  p.drawEllipse(QPointF(x, ground - size * 0.7), size * 0.34, size * 0.3);
  p.setBrush(Shade(leaves, 24));
  p.drawEllipse(QPointF(x - size * 0.1, ground - size * 0.8), size * 0.18, size * 0.15);
}

}  // namespace

QImage DrawBattleBackdrop() {
  QImage img = Canvas(480, 1024);
  QPainter p;
  StartPainter(p, img);
  // Four 256-high bands with the same scene, differing only in cloud drift (0, 12, 24, 36 px).
  for (int phase = 0; phase < 4; ++phase) {
    qreal top = phase * 256.0;
    // The clip keeps each band's wrapped clouds and ellipses out of its neighbours.
    p.setClipRect(QRectF(0, top, 480, 256));
    SkyGradient(p, QRectF(0, top, 480, 256), QColor(60, 110, 200), QColor(130, 176, 230), QColor(200, 226, 240));
    Clouds(p, QRectF(0, top + 10, 480, 110), 9, 31, phase * 12.0, QColor(255, 255, 255, 200));
    Mountains(p, 0, 480, top + 200, 18, 12, QColor(110, 130, 170), top + 256);
    Mountains(p, 0, 480, top + 232, 10, 13, QColor(80, 120, 90), top + 256);
  }
  return img;
}

QImage DrawTownScreen() {
  QImage img = Canvas(480, 360);
  QPainter p;
  StartPainter(p, img);
  SkyGradient(p, QRectF(0, 0, 480, 360), QColor(90, 150, 220), QColor(170, 210, 240), QColor(230, 236, 220));
  Clouds(p, QRectF(0, 10, 480, 90), 7, 41, 0, QColor(255, 255, 255, 210));
  Mountains(p, 0, 480, 170, 16, 14, QColor(120, 150, 120), 360);
  // The square: cobbles in perspective.
  QLinearGradient ground(0, 230, 0, 360);
  ground.setColorAt(0, QColor(180, 164, 130));
  ground.setColorAt(1, QColor(140, 120, 90));
  p.fillRect(QRectF(0, 230, 480, 130), ground);
  p.setPen(QPen(QColor(120, 104, 80), 1));
  // Cross lines at 236 + 1.6·i² grow apart toward the viewer: 0, 1.6, 6.4 … up to 102.4 px below
  // the first.
  for (int i = 0; i < 9; ++i) p.drawLine(QPointF(0, 236 + i * i * 1.6), QPointF(480, 236 + i * i * 1.6));
  // Each line runs from 240 + 14i at y 232 to 240 + 70i at y 360. Extended, every line meets at
  // (240, 200), which gives one vanishing point.
  for (int i = -8; i <= 8; ++i) p.drawLine(QPointF(240 + i * 14, 232), QPointF(240 + i * 70, 360));
  // House ground lines vary between 232 and 238, placing them at slightly different depths.
  House(p, 16, 236, 96, 70, QColor(236, 220, 186), QColor(176, 60, 46));
  House(p, 130, 232, 80, 92, QColor(226, 206, 170), QColor(70, 90, 160));
  House(p, 300, 234, 76, 64, QColor(240, 226, 200), QColor(80, 130, 70));
  House(p, 390, 238, 84, 80, QColor(220, 200, 168), QColor(170, 90, 40));
  // A shop sign and a well in the middle of the square.
  p.setPen(QPen(QColor(60, 40, 20), 2));
  // The sign's arm and board hang above the square, drawn after the houses so they stay in front.
  p.drawLine(QPointF(212, 180), QPointF(236, 180));
  p.setBrush(QColor(230, 190, 90));
  p.drawRoundedRect(QRectF(222, 182, 26, 18), 3, 3);
  p.setPen(QPen(QColor(50, 50, 56), 1.5));
  p.setBrush(QColor(130, 130, 140));
  // The well's base ellipse, its body, the dark water on top, and then two posts with a crossbar.
  p.drawEllipse(QRectF(214, 280, 52, 18));
  p.drawRect(QRectF(214, 262, 52, 27));
  p.setBrush(QColor(40, 60, 110));
  p.drawEllipse(QRectF(218, 258, 44, 12));
  p.setPen(QPen(QColor(90, 60, 30), 3));
  p.drawLine(QPointF(216, 262), QPointF(216, 226));
  p.drawLine(QPointF(264, 262), QPointF(264, 226));
  p.drawLine(QPointF(210, 226), QPointF(270, 226));
  Tree(p, 292, 240, 60, QColor(70, 140, 60));
  Tree(p, 468, 250, 70, QColor(60, 128, 56));
  return img;
}

QImage DrawStoryBackdrop(StoryBackdrop which) {
  QImage img = Canvas(480, 360);
  QPainter p;
  StartPainter(p, img);
  // Each case paints the whole 480×360 canvas itself.
  switch (which) {
    case StoryBackdrop::CastleHall: {
      // A throne hall at night: pillars, banners and a window with the moon.
      p.fillRect(QRectF(0, 0, 480, 360), QColor(36, 30, 44));
      // Wall bricks 40×20 cover the top 270 px, with odd rows shifted half a brick.
      for (int y = 0; y < 270; y += 20)
        for (int x = 0; x < 480; x += 40) {
          qreal ox = x + ((y / 20) % 2) * 20;
          p.setPen(QPen(QColor(26, 22, 32), 1));
          p.setBrush(QColor(56 + Noise(x, y, 5) % 10, 50 + Noise(x, y, 5) % 10, 66 + Noise(x, y, 5) % 10));
          p.drawRect(QRectF(ox + 0.5, y + 0.5, 39, 19));
        }
      SkyGradient(p, QRectF(200, 40, 80, 120), QColor(10, 14, 40), QColor(30, 40, 90), QColor(50, 60, 110));
      Stars(p, QRectF(200, 40, 80, 120), 20, 17);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 246, 220));
      p.drawEllipse(QPointF(250, 80), 14, 14);
      // The window frame and cross bars are drawn after the sky, stars and moon so they cover
      // their edges.
      p.setPen(QPen(QColor(20, 16, 26), 4));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(200, 40, 80, 120));
      p.drawLine(QPointF(240, 40), QPointF(240, 160));
      p.drawLine(QPointF(200, 100), QPointF(280, 100));
      QLinearGradient floor(0, 270, 0, 360);
      floor.setColorAt(0, QColor(70, 50, 44));
      floor.setColorAt(1, QColor(30, 22, 20));
      p.fillRect(QRectF(0, 270, 480, 90), floor);
      p.setBrush(QColor(150, 30, 40));
      p.setPen(Qt::NoPen);
      // A red carpet as a trapezoid widening toward the viewer.
      p.drawPolygon(QPolygonF({QPointF(210, 270), QPointF(270, 270), QPointF(330, 360), QPointF(150, 360)}));
      // Four pillars, each with a banner and a gold boss, drawn last so they stand in front of
      // wall and floor.
      for (qreal x : {60.0, 150.0, 330.0, 420.0}) {
        QLinearGradient g(x - 16, 0, x + 16, 0);
        g.setColorAt(0, QColor(90, 84, 96));
        g.setColorAt(0.5, QColor(170, 164, 176));
        g.setColorAt(1, QColor(80, 74, 86));
        p.setPen(QPen(QColor(20, 18, 24), 1));
        p.setBrush(g);
        p.drawRect(QRectF(x - 16, 20, 32, 260));
        p.setBrush(QColor(130, 20, 30));
        p.drawPolygon(QPolygonF({QPointF(x - 12, 60), QPointF(x + 12, 60), QPointF(x + 12, 140), QPointF(x, 128),
                                 QPointF(x - 12, 140)}));
        p.setBrush(QColor(230, 190, 80));
        p.drawEllipse(QPointF(x, 90), 5, 5);
      }
      break;
    }
    case StoryBackdrop::ForestPath: {
      SkyGradient(p, QRectF(0, 0, 480, 360), QColor(80, 120, 90), QColor(140, 170, 120), QColor(180, 190, 140));
      // The back row goes first so the ground fill and path start below it. `i % 3 * 10` cycles
      // the green through 90, 100 and 110.
      for (int i = 0; i < 8; ++i) Tree(p, 20 + i * 64, 200, 150, QColor(40, 90 + i % 3 * 10, 50));
      QLinearGradient ground(0, 200, 0, 360);
      ground.setColorAt(0, QColor(70, 110, 50));
      ground.setColorAt(1, QColor(40, 70, 30));
      p.fillRect(QRectF(0, 200, 480, 160), ground);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(170, 140, 96));
      p.drawPolygon(QPolygonF({QPointF(228, 200), QPointF(252, 200), QPointF(360, 360), QPointF(120, 360)}));
      // Foreground trees alternate sides, odd i at 428, 404, 380 and even i at 40, 60, 80, each
      // lower (260 + 18i) and so nearer.
      for (int i = 0; i < 6; ++i) Tree(p, i % 2 ? 440 - i * 12 : 40 + i * 10, 260 + i * 18, 110, QColor(34, 80, 40));
      for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 250, 200, 120));
        // 40 pale motes float between y 60 and 240.
        p.drawEllipse(QPointF(Noise(i, 1, 9) * 480 / 256.0, 60 + Noise(i, 2, 9) * 180 / 256.0), 1.5, 1.5);
      }
      break;
    }
    case StoryBackdrop::Sunrise:
      DawnScene(p, 480, 360);
      break;
  }
  return img;
}

QImage DrawMovieFrame(int index, int count, const QString& title) {
  QImage img = Canvas(160, 120);
  QPainter p;
  StartPainter(p, img);
  // t runs from 0 on the first frame to 1 on the last: index 2 of 5 gives 0.5. A count of 1 or
  // less gives t = 1, the final look.
  qreal t = count > 1 ? static_cast<qreal>(index) / (count - 1) : 1;
  // Linear RGB blend from a toward b by t. fromRgbF builds an opaque colour.
  auto mix = [t](const QColor& a, const QColor& b) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
  };
  SkyGradient(p, QRectF(0, 0, 160, 120), mix(QColor(8, 10, 30), QColor(40, 60, 140)),
              mix(QColor(30, 30, 70), QColor(196, 122, 136)), mix(QColor(60, 40, 70), QColor(250, 190, 110)));
  // The sun rises from y 100 to 60 as t grows, its glow coming up from behind the ridges.
  QPointF sun(112, 100 - 40 * t);
  QRadialGradient glow(sun, 30);
  glow.setColorAt(0, QColor(255, 240, 190));
  glow.setColorAt(0.35, QColor(255, 200, 120, 200));
  glow.setColorAt(1, QColor(255, 160, 80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(sun, 30, 30);
  Mountains(p, 0, 160, 92, 6, 1, QColor(80, 54, 90), 120);
  Castle(p, 46, 108, 0.33, QColor(36, 24, 44));
  Mountains(p, 0, 160, 112, 3, 3, QColor(30, 20, 36), 120);
  if (t > 0.5) {
    // The title fades in over the second half: t = 0.75 gives alpha 0.625·255 ≈ 159, and full
    // opacity is reached at t = 0.9.
    int alpha = static_cast<int>(std::min(1.0, (t - 0.5) * 2.5) * 255);
    OutlinedText(p, QRectF(0, 26, 160, 30), Qt::AlignCenter, title, TitleFont(22), QColor(255, 226, 140, alpha),
                 QColor(40, 16, 10, alpha), 1.5);
  }
  return img;
}

}  // namespace gv::tools
