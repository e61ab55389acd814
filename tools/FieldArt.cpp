/*
 * Paints isometric field art: a sheet of side-view terrain and object tiles, floor tiles, flat
 * cell marks, and small flag, digit and status pictures. DrawBlockSheet walks frame numbers from
 * 1, sending 1 to 24 to TerrainFrame with their kTerrain entry and the later frames to ObjectFrame
 * with their kObjects entry. SideTileHeight and SideTileIsObject read the same two tables, so the
 * heights they report follow the tables' order. Both frame painters end their painter before Grain
 * rewrites pixels in place with noise seeded by the frame number, so a frame's grain comes out the
 * same each run. The flat marks are 64 x 32 diamonds, a cell's top face.
 */
#include "tools/FieldArt.h"

#include <QPainterPath>
#include <cmath>
#include <QRadialGradient>
#include <array>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

// The look chooses the colour pair and which extra surface marks TerrainFrame adds.
enum class Look { Grass, Dirt, Stone, Sand, Water, Snow, Paved, Bridge, Lava, Swamp };

struct TerrainTile {
  Look look;
  // The height counts 16-pixel steps of rise, and 0 gives a flat tile.
  int height;
};

// Frames 1 to 24: terrain blocks of the sheet.
constexpr std::array<TerrainTile, 24> kTerrain = {{
    {Look::Grass, 1}, {Look::Grass, 2}, {Look::Grass, 3}, {Look::Grass, 4},  {Look::Dirt, 1},  {Look::Dirt, 2},
    {Look::Dirt, 3},  {Look::Grass, 5}, {Look::Stone, 2}, {Look::Stone, 3},  {Look::Stone, 4}, {Look::Stone, 6},
    {Look::Sand, 1},  {Look::Sand, 2},  {Look::Water, 0}, {Look::Water, 1},  {Look::Snow, 2},  {Look::Snow, 3},
    {Look::Paved, 1}, {Look::Paved, 2}, {Look::Bridge, 2}, {Look::Lava, 1},  {Look::Swamp, 1}, {Look::Grass, 6},
}};

enum class Thing { Tree, Pine, Rock, Bush, House, Tower, Pillar, Crystal, Fence, Sign, Barrel, Crate, Statue, Tent, Banner };

struct ObjectTile {
  Thing thing;
  int height;
};

// Frames 25 to 39: objects standing on a cell.
constexpr std::array<ObjectTile, 15> kObjects = {{
    {Thing::Tree, 5},  {Thing::Pine, 6},    {Thing::Rock, 2},  {Thing::Bush, 1},   {Thing::House, 4},
    {Thing::Tower, 6}, {Thing::Pillar, 4},  {Thing::Crystal, 3}, {Thing::Fence, 1}, {Thing::Sign, 2},
    {Thing::Barrel, 1}, {Thing::Crate, 2},  {Thing::Statue, 4}, {Thing::Tent, 3},   {Thing::Banner, 4},
}};

struct LookColors {
  QColor top, side;
};

// top colours the top face. side colours one face and, shaded by -70 at the call sites, gives the
// third colour passed to IsoBlock.
LookColors ColorsOf(Look look) {
  switch (look) {
    case Look::Grass: return {QColor(92, 164, 66), QColor(128, 90, 56)};
    case Look::Dirt: return {QColor(160, 118, 74), QColor(122, 86, 54)};
    case Look::Stone: return {QColor(156, 156, 164), QColor(124, 124, 134)};
    case Look::Sand: return {QColor(226, 204, 144), QColor(196, 168, 110)};
    case Look::Water: return {QColor(64, 132, 214), QColor(44, 92, 170)};
    case Look::Snow: return {QColor(238, 242, 250), QColor(128, 130, 142)};
    case Look::Paved: return {QColor(170, 164, 150), QColor(120, 112, 100)};
    case Look::Bridge: return {QColor(168, 116, 64), QColor(110, 74, 40)};
    case Look::Lava: return {QColor(226, 88, 28), QColor(78, 54, 52)};
    case Look::Swamp: return {QColor(96, 116, 62), QColor(88, 72, 50)};
  }
  // The empty return only runs for a value outside the enumerators.
  return {};
}

// Gives every opaque pixel of `img` a little repeatable grain.
void Grain(QImage& img, int seed, int strength) {
  for (int y = 0; y < img.height(); ++y) {
    // Each scan line is read as QRgb words, so img must have 32 bits per pixel.
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Pixels below full alpha, such as antialiased edges, are left as they are so the outlines
      // keep their colour and transparency.
      if (qAlpha(line[x]) < 255) continue;
      // A noise value of 192 with strength 22 gives a shift of 64 * 22 / 128 = 11. A value below
      // 128 darkens instead.
      int a = (Noise(x, y, seed) - 128) * strength / 128;
      QColor c = Shade(QColor::fromRgb(line[x]), a);
      line[x] = c.rgba();
    }
  }
}

QImage TerrainFrame(const TerrainTile& t, int seed) {
  QImage img = Canvas(64, 128);
  QPainter p(&img);
  LookColors c = ColorsOf(t.look);
  // The rise is 16 pixels per height step, and top is the top face's upper edge. Height 3 gives a
  // rise of 48 and a top of 48.
  int rise = 16 * t.height;
  int top = 96 - rise;
  IsoBlock(p, 0, 128, rise, {c.top, c.side, Shade(c.side, -70)});
  // The detail lines below draw with antialiasing off, so each stays one hard pixel wide.
  p.setRenderHint(QPainter::Antialiasing, false);
  // Strata: one line a height step on both faces.
  p.setPen(QPen(Shade(c.side, -110), 1));
  // A block of height h gets h - 1 strata lines, each 16 pixels lower than the last. Each pair of
  // lines follows the two face slopes, dropping half a pixel per pixel across.
  for (int k = 1; k < t.height; ++k) {
    int dy = 16 * k;
    p.drawLine(QPointF(0, top + 16 + dy), QPointF(31, top + 31.5 + dy));
    p.drawLine(QPointF(32, top + 31.5 + dy), QPointF(63, top + 16 + dy));
  }
  // A lip of the top's colour over the faces' upper edge.
  if (t.look == Look::Grass || t.look == Look::Snow || t.look == Look::Swamp) {
    p.setPen(QPen(Shade(c.top, -30), 3));
    // A flat tile would get no lip. Every grass, snow and swamp entry in kTerrain has a height of
    // at least 1.
    if (rise > 0) {
      p.drawLine(QPointF(0, top + 17), QPointF(32, top + 33));
      p.drawLine(QPointF(32, top + 33), QPointF(64, top + 17));
    }
  }
  if (t.look == Look::Paved || t.look == Look::Stone) {
    // Brick joints on the faces.
    p.setPen(QPen(Shade(c.side, -90), 1));
    // The joint rows alternate: even rows sit at x 8, 24, 40 and 56, and odd rows shift by 8 to
    // 16, 32, 48 and 64.
    for (int k = 0; k < t.height; ++k)
      for (int bx = 8; bx < 64; bx += 16) {
        int x = bx + (k % 2) * 8;
        // yy follows the face slope from its x. For row 0 at x 8, it is top + 16 + 4 + 2.
        int yy = top + 16 + 16 * k + (x < 32 ? x / 2 : (64 - x) / 2) + 2;
        // x 32 is skipped because it is the front edge where the two faces meet.
        if (x != 32) p.drawLine(QPointF(x, yy), QPointF(x, yy + 11));
      }
  }
  if (t.look == Look::Water) {
    p.setPen(QPen(QColor(170, 210, 250), 1));
    for (int i = 0; i < 5; ++i) {
      // The ripple x values run 14, 23, 32, 41, then 14 again, because 36 % 36 wraps to zero. Each
      // ripple sits 4 pixels lower than the one before.
      int x = 14 + (i * 9) % 36, y = top + 8 + i * 4;
      p.drawLine(x, y, x + 6, y);
    }
  }
  if (t.look == Look::Bridge) {
    p.setPen(QPen(Shade(c.top, -80), 1));
    // Five plank lines step 5.3 right and 2.65 up, each running 32 pixels right and 16 down across
    // the top face.
    for (int k = 1; k < 6; ++k) p.drawLine(QPointF(5.3 * k, top + 16 - 2.65 * k), QPointF(32 + 5.3 * k, top + 32 - 2.65 * k));
  }
  if (t.look == Look::Lava) {
    p.setPen(QPen(QColor(255, 220, 80), 1));
    p.drawLine(QPointF(14, top + 14), QPointF(30, top + 18));
    p.drawLine(QPointF(30, top + 18), QPointF(44, top + 12));
    p.drawLine(QPointF(26, top + 24), QPointF(36, top + 20));
  }
  if (t.look == Look::Swamp) {
    p.setBrush(QColor(60, 84, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(16, top + 10, 12, 6));
    p.drawEllipse(QRectF(34, top + 16, 10, 5));
  }
  // Rim light along the top's front edges.
  p.setPen(QPen(Shade(c.top, 70), 1));
  p.drawLine(QPointF(1, top + 16), QPointF(31, top + 31));
  p.drawLine(QPointF(32, top + 31), QPointF(62, top + 16));
  // The painter must end before Grain, which writes the image's pixels directly.
  p.end();
  // Water and snow get finer grain, strength 8 instead of 22, leaving their flat colours calmer.
  Grain(img, seed, t.look == Look::Water || t.look == Look::Snow ? 8 : 22);
  return img;
}

void Trunk(QPainter& p, qreal x, qreal top, qreal bottom, qreal w) {
  p.setBrush(QColor(104, 70, 40));
  p.setPen(QPen(QColor(50, 32, 18), 1));
  p.drawRect(QRectF(x - w / 2, top, w, bottom - top));
}

void Ball(QPainter& p, const QPointF& c, qreal r, const QColor& color) {
  QRadialGradient g(c + QPointF(-r / 3, -r / 3), r * 1.3);
  g.setColorAt(0, Shade(color, 60));
  g.setColorAt(1, Shade(color, -80));
  p.setBrush(g);
  p.setPen(QPen(Shade(color, -150), 1));
  p.drawEllipse(c, r, r * 0.9);
}

QImage ObjectFrame(const ObjectTile& o, int seed) {
  QImage img = Canvas(64, 128);
  QPainter p;
  StartPainter(p, img);
  // cx is the frame's middle column, and base is the ground line where trunks end.
  const qreal cx = 32, base = 112;
  switch (o.thing) {
    case Thing::Tree:
      Trunk(p, cx, 60, base, 8);
      Ball(p, QPointF(cx, 46), 24, QColor(60, 150, 60));
      Ball(p, QPointF(cx - 10, 36), 12, QColor(80, 170, 70));
      break;
    case Thing::Pine:
      Trunk(p, cx, 90, base, 7);
      for (int i = 0; i < 3; ++i) {
        // Pine tiers start at y 8, 32 and 56 with half-widths 14, 22 and 30. Each is 40 tall, so
        // they overlap, and the green drops by 10 per tier going down.
        qreal t = 8 + i * 24, w = 14 + i * 8;
        p.setBrush(QColor(40, 120 - i * 10, 70));
        p.setPen(QPen(QColor(16, 50, 30), 1));
        p.drawPolygon(QPolygonF({QPointF(cx, t), QPointF(cx + w, t + 40), QPointF(cx - w, t + 40)}));
      }
      break;
    case Thing::Rock:
      p.setBrush(QColor(130, 128, 136));
      p.setPen(QPen(QColor(50, 50, 56), 1));
      p.drawPolygon(QPolygonF({QPointF(12, 112), QPointF(16, 88), QPointF(30, 76), QPointF(46, 80), QPointF(54, 98),
                               QPointF(50, 114), QPointF(30, 120)}));
      p.setBrush(QColor(170, 168, 176));
      p.setPen(Qt::NoPen);
      p.drawPolygon(QPolygonF({QPointF(20, 90), QPointF(30, 80), QPointF(40, 84), QPointF(28, 94)}));
      break;
    case Thing::Bush:
      Ball(p, QPointF(24, 104), 12, QColor(70, 150, 60));
      Ball(p, QPointF(40, 104), 12, QColor(70, 150, 60));
      Ball(p, QPointF(32, 96), 12, QColor(90, 170, 70));
      p.setBrush(QColor(220, 60, 60));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(28, 98), 2, 2);
      p.drawEllipse(QPointF(40, 102), 2, 2);
      break;
    case Thing::House: {
      // The walls come first, then the roof's two faces over them, then the door.
      IsoBlock(p, 8, 120, 26, {QColor(220, 200, 160), QColor(200, 180, 140), QColor(150, 130, 100)});
      // Roof over the walls.
      p.setBrush(QColor(176, 60, 44));
      p.setPen(QPen(QColor(80, 24, 18), 1));
      p.drawPolygon(QPolygonF({QPointF(4, 68), QPointF(26, 40), QPointF(60, 58), QPointF(40, 86)}));
      p.setBrush(QColor(130, 40, 30));
      p.drawPolygon(QPolygonF({QPointF(40, 86), QPointF(60, 58), QPointF(62, 74), QPointF(42, 96)}));
      p.setBrush(QColor(90, 60, 36));
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(18, 94, 8, 14));
      break;
    }
    case Thing::Tower:
      IsoBlock(p, 14, 118, 76, {QColor(170, 170, 180), QColor(140, 140, 150), QColor(100, 100, 110)});
      p.setBrush(QColor(70, 70, 160));
      p.setPen(QPen(QColor(20, 20, 60), 1));
      p.drawPolygon(QPolygonF({QPointF(10, 26), QPointF(32, 0), QPointF(54, 26), QPointF(32, 38)}));
      p.setBrush(QColor(30, 30, 40));
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(22, 50, 5, 9));
      p.drawRect(QRectF(38, 56, 5, 9));
      break;
    case Thing::Pillar:
      IsoBlock(p, 22, 116, 52, {QColor(230, 226, 212), QColor(200, 196, 182), QColor(150, 146, 134)});
      // The second, low block is painted after the column, at its foot.
      IsoBlock(p, 16, 116, 4, {QColor(200, 196, 182), QColor(170, 166, 152), QColor(130, 126, 114)});
      break;
    case Thing::Crystal:
      p.setBrush(QColor(120, 200, 240));
      p.setPen(QPen(QColor(30, 70, 120), 1));
      p.drawPolygon(QPolygonF({QPointF(32, 56), QPointF(44, 84), QPointF(32, 116), QPointF(20, 84)}));
      p.setBrush(QColor(200, 240, 255));
      p.drawPolygon(QPolygonF({QPointF(32, 56), QPointF(36, 84), QPointF(32, 110), QPointF(26, 84)}));
      break;
    case Thing::Fence:
      p.setPen(QPen(QColor(70, 44, 24), 1));
      p.setBrush(QColor(150, 104, 60));
      // Four posts step 12 right and 3 down each, and the rail polygon is drawn over them.
      for (int i = 0; i < 4; ++i) p.drawRect(QRectF(10 + 12 * i, 92 + 3 * i, 5, 18));
      p.drawPolygon(QPolygonF({QPointF(8, 96), QPointF(56, 108), QPointF(56, 112), QPointF(8, 100)}));
      break;
    case Thing::Sign:
      Trunk(p, cx, 80, base, 5);
      p.setBrush(QColor(190, 150, 90));
      p.setPen(QPen(QColor(80, 50, 24), 1));
      p.drawRect(QRectF(14, 70, 36, 16));
      p.setPen(QPen(QColor(80, 50, 24), 1));
      p.drawLine(18, 76, 44, 76);
      p.drawLine(18, 80, 38, 80);
      break;
    case Thing::Barrel:
      p.setBrush(QColor(150, 96, 50));
      p.setPen(QPen(QColor(60, 36, 16), 1));
      p.drawRoundedRect(QRectF(20, 88, 24, 28), 6, 6);
      p.setPen(QPen(QColor(80, 80, 90), 2));
      p.drawLine(21, 95, 43, 95);
      p.drawLine(21, 108, 43, 108);
      break;
    case Thing::Crate:
      IsoBlock(p, 12, 120, 16, {QColor(200, 150, 90), QColor(170, 120, 70), QColor(120, 84, 48)});
      p.setPen(QPen(QColor(90, 60, 30), 1));
      p.drawLine(QPointF(12, 94), QPointF(32, 120));
      p.drawLine(QPointF(32, 104), QPointF(52, 94));
      break;
    case Thing::Statue:
      IsoBlock(p, 16, 118, 10, {QColor(170, 170, 176), QColor(140, 140, 146), QColor(100, 100, 106)});
      p.setBrush(QColor(176, 176, 184));
      p.setPen(QPen(QColor(60, 60, 66), 1));
      p.drawEllipse(QPointF(32, 44), 8, 8);
      p.drawPolygon(QPolygonF({QPointF(22, 54), QPointF(42, 54), QPointF(46, 96), QPointF(18, 96)}));
      break;
    case Thing::Tent:
      p.setBrush(QColor(220, 200, 150));
      p.setPen(QPen(QColor(90, 70, 40), 1));
      p.drawPolygon(QPolygonF({QPointF(32, 60), QPointF(58, 104), QPointF(32, 120), QPointF(6, 104)}));
      p.setBrush(QColor(70, 50, 30));
      p.drawPolygon(QPolygonF({QPointF(32, 84), QPointF(40, 112), QPointF(32, 118), QPointF(24, 112)}));
      break;
    case Thing::Banner:
      p.setPen(QPen(QColor(60, 40, 20), 2));
      p.drawLine(QPointF(32, 112), QPointF(32, 28));
      p.setBrush(QColor(60, 100, 200));
      p.setPen(QPen(QColor(20, 30, 80), 1));
      p.drawPolygon(QPolygonF({QPointF(33, 30), QPointF(54, 34), QPointF(50, 46), QPointF(54, 58), QPointF(33, 54)}));
      break;
  }
  p.end();
  // Objects take a light grain of strength 10 with the frame number as seed.
  Grain(img, seed, 10);
  return img;
}

QImage FlatMark(const QColor& line, const QColor& fill, Qt::BrushStyle pattern, int inset) {
  QImage img = Canvas(64, 32);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(fill, pattern));
  // The inset is doubled horizontally to keep the diamond's 2:1 shape.
  p.drawPolygon(Diamond(inset * 2, inset, 64 - inset * 4, 32 - inset * 2));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(line, 1));
  // The outline is shifted half a pixel so the 1-wide line lands on pixel centres.
  p.drawPolygon(Diamond(inset * 2 + 1, inset + 0.5, 62 - inset * 4, 31 - inset * 2));
  return img;
}

}  // namespace

int SideTileHeight(int frame) {
  // Frames outside the two tables, frame 0 included, report height 0.
  if (frame >= 1 && frame <= 24) return kTerrain[frame - 1].height;
  if (frame >= 25 && frame < kSideTileCount) return kObjects[frame - 25].height;
  return 0;
}

bool SideTileIsObject(int frame) { return frame >= 25 && frame < kSideTileCount; }

QImage DrawBlockSheet() {
  QImage sheet = Canvas(320, 1024);
  for (int i = 1; i < kSideTileCount; ++i) {
    // The frame number doubles as the grain seed, so every frame's grain differs.
    QImage frame = i <= 24 ? TerrainFrame(kTerrain[i - 1], i) : ObjectFrame(kObjects[i - 25], i);
    // Five frames fill each 128-high row. Frame i goes to column i % 5 and row i / 5, so frame 7
    // sits at (128, 128) and the top-left cell stays empty.
    PlaceFrame(sheet, frame, (i % 5) * 64, (i / 5) * 128);
  }
  return sheet;
}

QImage DrawFloorTiles() {
  // Six looks fill the 480-wide strip at 80 pixels each.
  static const std::array<Look, 6> looks = {Look::Grass, Look::Stone, Look::Sand, Look::Dirt, Look::Snow, Look::Paved};
  QImage strip = Canvas(480, 80);
  for (int n = 0; n < 6; ++n) {
    QImage tile = Canvas(80, 80);
    QPainter p(&tile);
    LookColors c = ColorsOf(looks[n]);
    // The diamond the unit stands on spans (8, 24) to (72, 56).
    IsoBlock(p, 8, 80, 24, {c.top, c.side, Shade(c.side, -70)});
    // The rim light traces the top face's two front edges.
    p.setPen(QPen(Shade(c.top, 70), 1));
    p.drawLine(QPointF(9, 40), QPointF(39, 55));
    p.drawLine(QPointF(40, 55), QPointF(70, 40));
    p.end();
    // Seeds 50 to 55 keep the floor grain apart from the block sheet's frame seeds.
    Grain(tile, 50 + n, 18);
    PlaceFrame(strip, tile, 80 * n, 0);
  }
  return strip;
}

QImage DrawCursorMark() {
  // The cursor mark fills the whole diamond, inset 0, with a dense pattern, then adds a gold
  // outline inside the edge.
  QImage img = FlatMark(QColor(255, 250, 200), QColor(255, 255, 220), Qt::Dense6Pattern, 0);
  QPainter p(&img);
  p.setPen(QPen(QColor(255, 220, 60), 1));
  p.drawPolygon(Diamond(3, 1.5, 58, 29));
  return img;
}

QImage DrawRangeMark(const QColor& color) {
  // The outline is a lighter shade of the fill colour, with an inset of 1.
  return FlatMark(Shade(color, 90), color, Qt::Dense4Pattern, 1);
}

QImage DrawUnitShadow() {
  QImage img = Canvas(64, 32);
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  // Two nested dithered ellipses, the inner one with a denser pattern, darken the shadow toward
  // its centre.
  p.setBrush(QBrush(QColor(12, 12, 14), Qt::Dense4Pattern));
  p.drawEllipse(QPointF(32, 16), 18, 8);
  p.setBrush(QBrush(QColor(12, 12, 14), Qt::Dense3Pattern));
  p.drawEllipse(QPointF(32, 16), 12, 5);
  return img;
}

QImage DrawSubPointer() {
  QImage img = Canvas(64, 32);
  QPainter p;
  StartPainter(p, img);
  QPainterPath arrow;
  // The shaft runs from x 28 to 36 between y 1 and 11, and the head widens to 20 to 44 before
  // narrowing to the tip at (32, 27).
  arrow.addPolygon(QPolygonF({QPointF(28, 1), QPointF(36, 1), QPointF(36, 11), QPointF(44, 11), QPointF(32, 27),
                              QPointF(20, 11), QPointF(28, 11), QPointF(28, 1)}));
  p.setPen(QPen(QColor(60, 30, 0), 2));
  p.setBrush(QColor(255, 210, 40));
  p.drawPath(arrow);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 190));
  // A pale stripe down the shaft gives it a highlight.
  p.drawRect(QRectF(30, 3, 2, 9));
  return img;
}

QImage DrawStopMark() {
  QImage img = Canvas(64, 32);
  QPainter p;
  StartPainter(p, img);
  p.setBrush(QBrush(QColor(200, 40, 40), Qt::Dense5Pattern));
  p.setPen(QPen(QColor(230, 40, 40), 3));
  p.drawEllipse(QPointF(32, 16), 18, 9);
  p.drawLine(QPointF(20, 22), QPointF(44, 10));
  return img;
}

QImage DrawCentreSpotFrames() {
  QImage strip = Canvas(256, 32);
  // The insets pulse 0, 2, 4, 2. The horizontal inset is twice the vertical to keep the 2:1 shape.
  static const int insets[4] = {0, 2, 4, 2};
  for (int f = 0; f < 4; ++f) {
    QImage frame = Canvas(64, 32);
    QPainter p(&frame);
    int i = insets[f];
    p.setPen(QPen(QColor(90, 230, 250), 1));
    p.drawPolygon(Diamond(2 * i + 0.5, i + 0.5, 63 - 4 * i, 31 - 2 * i));
    p.setPen(QPen(QColor(230, 255, 255), 1));
    p.drawPolygon(Diamond(2 * i + 2.5, i + 1.5, 59 - 4 * i, 29 - 2 * i));
    p.end();
    PlaceFrame(strip, frame, 64 * f, 0);
  }
  return strip;
}

QImage DrawChosenCellFrames() {
  QImage strip = Canvas(256, 32);
  const QPolygonF d = Diamond(0.5, 0.5, 63, 31);
  for (int f = 0; f < 4; ++f) {
    QImage frame = Canvas(64, 32);
    QPainter p(&frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QBrush(QColor(80, 220, 90), Qt::Dense5Pattern));
    p.drawPolygon(Diamond(4, 2, 56, 28));
    p.setPen(QPen(QColor(60, 170, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(d);
    // A bright stretch runs round the edge, one side a frame.
    p.setPen(QPen(QColor(240, 255, 160), 2));
    // Indexing with (f + 1) % 4 treats Diamond's first four points as its corners. Frame 3 lights
    // the side that closes back to d[0].
    p.drawLine(d[f], d[(f + 1) % 4]);
    p.end();
    PlaceFrame(strip, frame, 64 * f, 0);
  }
  return strip;
}

QImage DrawBaseFlag(bool playerTeam) {
  QImage img = Canvas(64, 64);
  QPainter p;
  StartPainter(p, img);
  // The team picks the cloth colour and the emblem: a diamond for the player, a disc otherwise.
  QColor cloth = playerTeam ? QColor(50, 96, 220) : QColor(210, 44, 40);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 110, 120));
  p.drawEllipse(QPointF(32, 48), 10, 4);
  p.setPen(QPen(QColor(80, 56, 30), 2));
  p.drawLine(QPointF(32, 48), QPointF(32, 6));
  p.setBrush(QColor(250, 220, 80));
  p.setPen(QPen(QColor(90, 70, 10), 1));
  p.drawEllipse(QPointF(32, 5), 2.5, 2.5);
  QPainterPath flag;
  // The flag's top and bottom are cubic curves in opposite phase, closed back to the pole.
  flag.moveTo(33, 8);
  flag.cubicTo(42, 4, 48, 14, 58, 9);
  flag.lineTo(58, 25);
  flag.cubicTo(48, 30, 42, 20, 33, 25);
  flag.closeSubpath();
  p.setPen(QPen(Shade(cloth, -140), 1));
  p.setBrush(cloth);
  p.drawPath(flag);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 250, 250));
  if (playerTeam)
    p.drawPolygon(QPolygonF({QPointF(45, 11), QPointF(48, 17), QPointF(45, 23), QPointF(42, 17)}));
  else
    p.drawEllipse(QPointF(45, 17), 3.5, 3.5);
  return img;
}

QImage DrawDigitStrip() {
  QImage strip = Canvas(160, 16);
  QPainter p;
  StartPainter(p, strip);
  QFont f = UiFont(15, true);
  // Digit d is centred in the 16-pixel cell starting at x 16 * d.
  for (int d = 0; d < 10; ++d)
    OutlinedText(p, QRectF(16 * d, 0, 16, 16), Qt::AlignCenter, QString::number(d), f, QColor(255, 250, 230),
                 QColor(24, 24, 70), 1.5);
  return strip;
}

QImage DrawStatusMark(int kind) {
  QImage img = Canvas(24, 24);
  QPainter p;
  StartPainter(p, img);
  // Kinds 0 to 2 have their own marks, and any other value draws confusion.
  switch (kind) {
    case 0: {  // poison: a green drop with bubbles
      QPainterPath drop;
      drop.moveTo(12, 2);
      drop.cubicTo(18, 10, 20, 14, 20, 16);
      // The arc sweeps the ellipse's lower half from its right side round to its left, closing the
      // drop's rounded bottom.
      drop.arcTo(QRectF(4, 8, 16, 15), 0, -180);
      drop.cubicTo(4, 14, 6, 10, 12, 2);
      p.setPen(QPen(QColor(20, 50, 20), 1.5));
      p.setBrush(QColor(90, 200, 70));
      p.drawPath(drop);
      p.setBrush(QColor(150, 60, 170));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(10, 16), 2.5, 2.5);
      p.drawEllipse(QPointF(15, 13), 1.8, 1.8);
      break;
    }
    case 1: {  // sleep
      QFont f = UiFont(13, true);
      // A large Z at the lower left and a small z at the upper right.
      OutlinedText(p, QRectF(1, 6, 14, 18), Qt::AlignCenter, QStringLiteral("Z"), f, QColor(200, 230, 255),
                   QColor(20, 40, 100), 1.5);
      OutlinedText(p, QRectF(11, 0, 12, 13), Qt::AlignCenter, QStringLiteral("z"), UiFont(10, true),
                   QColor(200, 230, 255), QColor(20, 40, 100), 1.5);
      break;
    }
    case 2: {  // paralysis: a bolt on grey
      p.setPen(QPen(QColor(50, 50, 56), 1));
      p.setBrush(QColor(150, 150, 160));
      p.drawEllipse(QPointF(12, 12), 10, 10);
      p.setBrush(QColor(255, 230, 60));
      p.setPen(QPen(QColor(90, 70, 0), 1));
      p.drawPolygon(QPolygonF({QPointF(14, 3), QPointF(7, 13), QPointF(12, 13), QPointF(9, 21), QPointF(17, 10),
                               QPointF(12, 10)}));
      break;
    }
    default: {  // confusion: a spiral and a star
      p.setPen(QPen(QColor(250, 120, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      QPainterPath spiral;
      spiral.moveTo(12, 12);
      for (int i = 1; i <= 40; ++i) {
        // The radius grows by 0.24 per point to 9.6, while the angle reaches 16.8 radians, about
        // 2.7 turns.
        double a = i * 0.42, r = i * 0.24;
        spiral.lineTo(12 + r * std::cos(a), 13 + r * std::sin(a));
      }
      p.drawPath(spiral);
      p.setPen(QPen(QColor(90, 70, 0), 1));
      p.setBrush(QColor(255, 230, 60));
      // The ten points alternate outer tips and inner corners of the star.
      p.drawPolygon(QPolygonF({QPointF(19, 1), QPointF(20.5, 4.5), QPointF(24, 5), QPointF(21, 7.5), QPointF(22, 11),
                               QPointF(19, 9), QPointF(16, 11), QPointF(17, 7.5), QPointF(14, 5), QPointF(17.5, 4.5)}));
      break;
    }
  }
  return img;
}

}  // namespace gv::tools
