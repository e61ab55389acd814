/*
 * Supplies the sample set's art: the scenario's title and subtitle, the looks of the sample
 * classes and units, the scene symbol list and the painting of one symbol. The lists are
 * function-local statics, built on the first call and returned by reference, so every caller walks
 * the same vectors. SampleUnits is built from SampleClasses by position, so the unit list depends
 * on the class list's order. DrawSceneSymbol paints a bevelled tile in a per-kind tint and then a
 * glyph chosen by the kind.
 */
#include "tools/SampleArt.h"

#include <QPainterPath>

#include "tools/PaintKit.h"

namespace gv::tools {

QString SampleScenarioTitle() { return QStringLiteral("새벽의 검"); }
QString SampleScenarioSubtitle() { return QStringLiteral("잃어버린 빛을 찾아서"); }

const std::vector<SampleFigure>& SampleClasses() {
  // The order matters: SampleUnits takes looks by index 0 to 5, so reordering or inserting here
  // changes which unit wears which look.
  static const std::vector<SampleFigure> classes = {
      {"fighter",
       {QColor(240, 196, 160), QColor(120, 70, 40), QColor(190, 50, 50), QColor(80, 70, 90), QColor(230, 190, 80),
        Gear::Sword, Headwear::Helm, false, true}},
      {"archer",
       {QColor(236, 190, 150), QColor(200, 150, 60), QColor(60, 140, 70), QColor(110, 80, 50), QColor(200, 170, 90),
        Gear::Bow, Headwear::Hood, false, false}},
      {"mage",
       {QColor(240, 200, 170), QColor(230, 230, 240), QColor(60, 80, 190), QColor(40, 40, 80), QColor(240, 210, 90),
        Gear::Staff, Headwear::WizardHat, true, false}},
      {"priest",
       {QColor(240, 204, 172), QColor(230, 200, 110), QColor(236, 236, 240), QColor(200, 200, 210), QColor(220, 180, 60),
        Gear::Mace, Headwear::None, true, false}},
      {"goblin",
       {QColor(120, 170, 80), QColor(60, 50, 40), QColor(130, 90, 50), QColor(90, 70, 40), QColor(160, 60, 40),
        Gear::Club, Headwear::Horns, false, false}},
      {"skeleton",
       {QColor(226, 220, 200), QColor(226, 220, 200), QColor(80, 70, 90), QColor(200, 196, 180), QColor(120, 40, 50),
        Gear::Spear, Headwear::None, false, true}},
  };
  return classes;
}

const std::vector<SampleFigure>& SampleUnits() {
  // Built once by an immediately invoked lambda, because the ranger's copied look is changed after
  // the copy.
  static const std::vector<SampleFigure> units = [] {
    const auto& c = SampleClasses();
    // Each unit copies a class look by position: hero from fighter, ranger from archer, sage from
    // mage, healer from priest, goblin1 from goblin, skeleton1 from skeleton.
    std::vector<SampleFigure> u = {{"hero", c[0].look},  {"ranger", c[1].look},   {"sage", c[2].look},
                                   {"healer", c[3].look}, {"goblin1", c[4].look}, {"skeleton1", c[5].look}};
    u[1].look.hair = QColor(90, 50, 30);  // the ranger is not the archer's default face
    return u;
  }();
  return units;
}

const std::vector<SceneSymbol>& SampleSceneSymbols() {
  static const std::vector<SceneSymbol> symbols = {
      {SceneKind::Battle, "battle"}, {SceneKind::Town, "town"},   {SceneKind::Picture, "picture"},
      {SceneKind::Movie, "movie"},   {SceneKind::Jump, "jump"},   {SceneKind::Party, "party"},
      {SceneKind::Ending, "ending"}, {SceneKind::GameOver, "gameover"},
  };
  return symbols;
}

QImage DrawSceneSymbol(SceneKind kind) {
  QImage img = Canvas(64, 48);
  QPainter p;
  StartPainter(p, img);
  // Indexed by the SceneKind's underlying value, so the eight tints follow the enum's order from
  // Battle to GameOver; a new kind needs a tint at its enum position.
  static const QColor tints[] = {QColor(170, 50, 50),  QColor(60, 120, 200), QColor(150, 110, 60), QColor(90, 90, 110),
                                 QColor(60, 150, 120), QColor(140, 80, 180), QColor(200, 160, 50),
                                 QColor(70, 60, 66)};
  QColor tint = tints[static_cast<int>(kind)];
  // The tile covers the whole 64 x 48 canvas with a 2-pixel bevel whose light and dark edges Shade
  // derives from the tint.
  Bevel(p, QRect(0, 0, 64, 48), tint, Shade(tint, 110), Shade(tint, -120), 2);
  const QColor ink(20, 16, 24), white(250, 250, 250);
  p.setPen(QPen(ink, 1.2));
  switch (kind) {
    case SceneKind::Battle:
      // Two swords drawn in one local frame rotated by +40 and -40 degrees about (32, 22), so they
      // cross there; save and restore keep each rotation from carrying into the next.
      for (int s : {-1, 1}) {
        p.save();
        p.translate(32, 22);
        p.rotate(40 * s);
        p.setBrush(QColor(226, 230, 240));
        p.drawPolygon(QPolygonF({QPointF(-2, -17), QPointF(0, -20), QPointF(2, -17), QPointF(2, 8), QPointF(-2, 8)}));
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(QRectF(-7, 8, 14, 3));
        p.restore();
      }
      break;
    case SceneKind::Town:
      for (int i = 0; i < 3; ++i) {
        // Three houses 16 px apart from x 10, all standing on y 38; the middle one is 20 tall, the
        // others 14. For i = 1: x is 26, the wall runs from y 18 to 38 and the roof's apex is at
        // (33, 8).
        qreal x = 10 + i * 16, h = i == 1 ? 20 : 14;
        p.setBrush(QColor(236, 220, 190));
        p.drawRect(QRectF(x, 38 - h, 14, h));
        p.setBrush(QColor(190, 60, 44));
        p.drawPolygon(QPolygonF({QPointF(x - 2, 38 - h), QPointF(x + 7, 28 - h), QPointF(x + 16, 38 - h)}));
      }
      break;
    case SceneKind::Picture:
      p.setBrush(QColor(240, 230, 200));
      p.drawRect(QRectF(14, 8, 36, 28));
      p.setBrush(QColor(90, 160, 220));
      p.drawRect(QRectF(17, 11, 30, 22));
      p.setBrush(QColor(70, 140, 60));
      p.drawPolygon(QPolygonF({QPointF(17, 33), QPointF(28, 18), QPointF(36, 28), QPointF(41, 22), QPointF(47, 33)}));
      break;
    case SceneKind::Movie:
      p.setBrush(QColor(40, 40, 50));
      p.drawRect(QRectF(10, 10, 44, 26));
      p.setBrush(white);
      // Six sprocket holes 7 px apart along the top (y 12) and bottom (y 31) edges of the film
      // frame.
      for (int i = 0; i < 6; ++i) {
        p.drawRect(QRectF(12 + 7 * i, 12, 4, 3));
        p.drawRect(QRectF(12 + 7 * i, 31, 4, 3));
      }
      p.drawPolygon(QPolygonF({QPointF(28, 17), QPointF(38, 23), QPointF(28, 29)}));
      break;
    case SceneKind::Jump:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(white, 4, Qt::SolidLine, Qt::RoundCap));
      // Qt takes arc angles in sixteenths of a degree, so this is a 140-degree arc starting 20
      // degrees counter-clockwise from three o'clock.
      p.drawArc(QRectF(12, 12, 40, 40), 20 * 16, 140 * 16);
      p.setPen(QPen(ink, 1));
      p.setBrush(white);
      p.drawPolygon(QPolygonF({QPointF(44, 8), QPointF(54, 20), QPointF(40, 20)}));
      break;
    case SceneKind::Party:
      for (int i = 0; i < 3; ++i) {
        qreal x = 18 + 14 * i;
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(QPointF(x, 16), 5, 5);
        p.setBrush(i == 1 ? QColor(60, 110, 220) : QColor(220, 90, 70));
        p.drawRoundedRect(QRectF(x - 6, 22, 12, 14), 4, 4);
      }
      break;
    case SceneKind::Ending:
      p.setBrush(QColor(250, 214, 80));
      p.drawPolygon(QPolygonF({QPointF(14, 34), QPointF(14, 14), QPointF(23, 24), QPointF(32, 10), QPointF(41, 24),
                               QPointF(50, 14), QPointF(50, 34)}));
      p.setBrush(QColor(220, 60, 60));
      p.drawEllipse(QPointF(32, 28), 3, 3);
      break;
    case SceneKind::GameOver:
      // A skull.
      p.setBrush(QColor(236, 232, 218));
      p.drawEllipse(QRectF(19, 8, 26, 24));
      p.drawRoundedRect(QRectF(24, 26, 16, 11), 3, 3);
      p.setBrush(ink);
      p.drawEllipse(QRectF(24, 16, 7, 7));
      p.drawEllipse(QRectF(33, 16, 7, 7));
      p.drawPolygon(QPolygonF({QPointF(32, 24), QPointF(30, 28), QPointF(34, 28)}));
      // Three tooth lines at x 28, 32 and 36 across the jaw drawn above.
      for (int i = 0; i < 3; ++i) p.drawLine(QPointF(28 + 4 * i, 33), QPointF(28 + 4 * i, 37));
      break;
  }
  return img;
}

}  // namespace gv::tools
