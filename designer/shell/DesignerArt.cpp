/*
 * Draws the designer's pictures with QPainter on pixmaps of fixed size and builds its font. Each
 * call makes a new pixmap and nothing is cached. The step pictures come from the resource file
 * when it has them and are drawn by DrawStepPicture otherwise. Both paths pass the step through
 * WrappedStep, so a step of 0 or 9 lands on 8 or 1.
 */
#include "designer/shell/DesignerArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

#include "common/ui/PictureBox.h"

namespace gv {
namespace {

// One step's look: mark is drawn large in the middle, name is the caption at the top, and color is
// the base of the gradient and, darkened, of the border.
struct Step {
  const char* mark;
  const char* name;
  QColor color;
};

// The eight steps of making a scenario, as the button groups under them.
const std::array<Step, 8> kSteps = {{{"①", "기본", QColor(70, 110, 170)},
                                     {"②", "스토리", QColor(150, 90, 50)},
                                     {"③", "캐릭터", QColor(60, 130, 80)},
                                     {"④", "아이템", QColor(150, 120, 40)},
                                     {"⑤", "연출", QColor(120, 70, 140)},
                                     {"⑥", "스테이지", QColor(50, 120, 130)},
                                     {"⑦", "그래픽", QColor(160, 70, 90)},
                                     {"⑧", "완성", QColor(80, 80, 80)}}};

// Steps are asked for by number; 0 and 9 wrap round to 8 and 1.
int WrappedStep(int step) { return (step - 1 + 8) % 8 + 1; }

// The designer font at a size in pixels rather than points, so the text of the step and chooser
// pictures keeps the same size in pixels on any screen.
QFont Sized(int pixels, bool bold) {
  QFont f = DesignerFont();
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

// EnsureKoreanFonts runs on every call, before the font is built; setFamilies lists the families
// in order, so the second is used only where the first is absent.
QFont DesignerFont() {
  EnsureKoreanFonts();
  QFont f;
  f.setFamilies({QString::fromUtf8("굴림"), "NanumGothic"});
  f.setPointSize(9);
  return f;
}

// A pale sheet with a blue band across its top, crossed by a brown stroke that ends in a yellow
// dot; the half-pixel offsets put the 1-pixel outline on pixel centres, so it stays sharp with
// antialiasing.
QIcon DesignerIcon() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 40), 1));
  g.setBrush(QColor(250, 250, 240));
  g.drawRect(QRectF(3.5, 5.5, 25, 23));
  g.fillRect(QRectF(4, 6, 24, 6), QColor(70, 110, 170));
  g.setPen(QPen(QColor(150, 90, 50), 2));
  g.drawLine(8, 25, 24, 15);
  g.setBrush(QColor(230, 200, 60));
  g.setPen(Qt::NoPen);
  g.drawEllipse(QPointF(24, 15), 3, 3);
  return QIcon(p);
}

QPixmap StepPicture(int step) {
  // Shipped as pictures: drawing their large bold Korean text costs the
  // window's start more than all its other controls together.
  const int n = WrappedStep(step);
  // The number in the path is the wrapped one, so step 9 loads step1.png; a missing or unreadable
  // file gives a null pixmap, and then the picture is drawn.
  QPixmap shipped(QStringLiteral(":/designer/art/step%1.png").arg(n));
  return shipped.isNull() ? DrawStepPicture(n) : shipped;
}

QPixmap DrawStepPicture(int step) {
  // The step is wrapped again because this function is public and can be called directly; the
  // minus 1 turns steps 1 to 8 into indexes 0 to 7 of kSteps.
  const Step& s = kSteps[static_cast<std::size_t>(WrappedStep(step) - 1)];
  // The pixmap is not filled first, because the gradient's fillRect covers every pixel.
  QPixmap p(80, 126);
  QPainter g(&p);
  QLinearGradient fill(0, 0, 0, 126);
  fill.setColorAt(0, s.color.lighter(150));
  fill.setColorAt(1, s.color.darker(130));
  g.fillRect(p.rect(), fill);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  // White at alpha 60 makes a faint disc; the mark's rectangle spans the same rows as the disc (40
  // to 100), so the mark is centred on it.
  g.setBrush(QColor(255, 255, 255, 60));
  g.drawEllipse(QRectF(10, 40, 60, 60));
  g.setPen(QColor(255, 255, 240));
  g.setFont(Sized(30, true));
  g.drawText(QRect(0, 40, 80, 60), Qt::AlignCenter, QString::fromUtf8(s.mark));
  g.setFont(Sized(14, true));
  g.drawText(QRect(0, 6, 80, 24), Qt::AlignCenter, QString::fromUtf8(s.name));
  g.setPen(s.color.darker(200));
  g.setBrush(Qt::NoBrush);
  // A 1-pixel pen draws one pixel past the rectangle's width and height, so 79 x 125 puts the
  // border on the last column and the last row of the 80 x 126 pixmap.
  g.drawRect(0, 0, 79, 125);
  return p;
}

QPixmap GuideBackground() {
  // The gradient runs corner to corner, from the top left to the bottom right.
  QPixmap p(144, 452);
  QPainter g(&p);
  QLinearGradient fill(0, 0, 144, 452);
  fill.setColorAt(0, QColor(250, 246, 228));
  fill.setColorAt(1, QColor(232, 222, 190));
  g.fillRect(p.rect(), fill);
  g.setPen(QColor(120, 100, 60));
  g.drawRect(0, 0, 143, 451);
  return p;
}

QPixmap ChooserPicture() {
  QPixmap p(325, 277);
  QPainter g(&p);
  QLinearGradient sky(0, 0, 0, 277);
  sky.setColorAt(0, QColor(30, 40, 90));
  sky.setColorAt(0.6, QColor(120, 80, 110));
  sky.setColorAt(1, QColor(230, 170, 110));
  g.fillRect(p.rect(), sky);
  g.setRenderHint(QPainter::Antialiasing);
  // The path starts at the left edge at y 200, rises and falls through two curves to the right
  // edge, then runs down to both bottom corners; fillPath closes it.
  QPainterPath hills;
  hills.moveTo(0, 200);
  hills.cubicTo(80, 150, 160, 190, 230, 160);
  hills.cubicTo(280, 140, 300, 170, 325, 160);
  hills.lineTo(325, 277);
  hills.lineTo(0, 277);
  g.fillPath(hills, QColor(30, 45, 35));
  g.setPen(QColor(250, 235, 190));
  g.setFont(Sized(28, true));
  g.drawText(QRect(0, 30, 325, 50), Qt::AlignCenter, "Vantorra");
  g.setFont(Sized(16, true));
  g.drawText(QRect(0, 78, 325, 26), Qt::AlignCenter, QString::fromUtf8("만들기"));
  return p;
}

QPixmap CautionIcon() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(60, 50, 0), 1));
  g.setBrush(QColor(250, 210, 40));
  g.drawPolygon(QPolygonF({QPointF(16, 2), QPointF(30, 29), QPointF(2, 29)}));
  g.setPen(Qt::NoPen);
  g.setBrush(Qt::black);
  g.drawRect(QRectF(14.5, 10, 3, 11));
  g.drawEllipse(QPointF(16, 25), 1.8, 1.8);
  return p;
}

// No antialiasing: the integer rectangles fall on whole pixels, a body with a small tab on top of
// it.
QPixmap FolderPicture() {
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setPen(QColor(120, 90, 20));
  g.setBrush(QColor(240, 200, 90));
  g.drawRect(3, 9, 26, 19);
  g.drawRect(3, 6, 10, 3);
  return p;
}

}  // namespace gv
