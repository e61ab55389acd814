/*
 * Builds the fonts, read-only text boxes and small painted pictures that the list utility and the
 * episode starter share. UtilityFont returns a 9-point font whose family list starts with the
 * requested name and falls back to fonts chosen by language. MakeReadOnlyBox and SetBoxTextColor
 * each change one palette role in place, so the roles they don't touch stay as they were. The
 * icons and the list-switch picture are painted on a transparent blank, the banner and the
 * portrait on a filled background. Each call paints a new pixmap at a fixed size.
 */
#include "utility/UtilityArt.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace gv {
namespace {

// Shared by both box overloads; any widget with setReadOnly fits. ClickFocus keeps the box out of
// the tab order but still lets a click give it focus.
template <class Box>
void ReadOnly(Box* box, BoxFace face) {
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::ClickFocus);
  QPalette p = box->palette();
  // Base is the field's background: plain white, or the palette's own Button colour so that the
  // box matches the window face.
  p.setColor(QPalette::Base, face == BoxFace::White ? QColor(Qt::white) : p.color(QPalette::Button));
  box->setPalette(p);
}

// A fully transparent pixmap, so only what is painted on it afterwards shows.
QPixmap Blank(int width, int height) {
  QPixmap p(width, height);
  p.fill(Qt::transparent);
  return p;
}

// A folded page with a coloured band: the programs' common emblem.
QPixmap Emblem(const QColor& band, const QColor& mark) {
  QPixmap p = Blank(32, 32);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 40, 40), 1));
  g.setBrush(QColor(250, 250, 240));
  // The half-pixel offsets put the 1-pixel outline on pixel centres, so antialiasing doesn't blur
  // it over two pixels.
  g.drawRect(QRectF(5.5, 2.5, 21, 27));
  g.fillRect(QRectF(6, 3, 20, 7), band);
  g.setPen(QPen(mark, 2));
  // Four ruled lines, at y = 14, 18, 22 and 26.
  for (int y = 14; y <= 26; y += 4) g.drawLine(9, y, 23, y);
  return p;
}

}  // namespace

// The requested family comes first. The families after it are used for any glyph it lacks:
// Japanese ones first for Japanese, Korean ones first otherwise.
QFont UtilityFont(UtilityLanguage language, const QString& family) {
  QFont f;
  if (language == UtilityLanguage::Japanese) {
    // Japanese text takes the Japanese forms of the characters both scripts share.
    f.setFamilies({family.isEmpty() ? QString::fromUtf8("ＭＳ Ｐゴシック") : family, "IPAPGothic", "NanumGothic"});
  } else {
    // For example, the list utility's about box asks for 굴림체, which ends in 체 and so is paired
    // with NanumGothicCoding. An empty family gives the 굴림 default with NanumGothic.
    QString name = family.isEmpty() ? QString::fromUtf8("굴림") : family;
    // A name ending in 체 is the fixed-pitch cut.
    QString korean = name.endsWith(QString::fromUtf8("체")) ? "NanumGothicCoding" : "NanumGothic";
    f.setFamilies({name, korean, "NanumGothic", "IPAPGothic"});
  }
  f.setPointSize(9);
  return f;
}

void MakeReadOnlyBox(QPlainTextEdit* box, BoxFace face) {
  ReadOnly(box, face);
  // With wrapping at the widget's width and no horizontal bar, long text only grows downward.
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A line edit has no wrapping to set, so only the shared read-only setup applies.
void MakeReadOnlyBox(QLineEdit* box, BoxFace face) { ReadOnly(box, face); }

// Only the Text role changes, so the background that MakeReadOnlyBox chose stays.
void SetBoxTextColor(QPlainTextEdit* box, const QColor& color) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, color);
  box->setPalette(p);
}

QIcon RegistProgramIcon() { return QIcon(Emblem(QColor(40, 90, 170), QColor(90, 90, 90))); }

QIcon Add1ProgramIcon() { return QIcon(Emblem(QColor(170, 50, 50), QColor(200, 150, 40))); }

// Two 5-pixel halves, blue at x 1 to 5 and green at x 7 to 11. The 10 x 8 outline covers x 1 to 11
// and y 2 to 10 with a 1-pixel pen, which frames both halves.
QPixmap ScenarioTypePicture() {
  QPixmap p = Blank(13, 13);
  QPainter g(&p);
  g.fillRect(1, 2, 5, 9, QColor(40, 90, 170));
  g.fillRect(7, 2, 5, 9, QColor(60, 140, 60));
  g.setPen(QColor(20, 20, 20));
  g.drawRect(1, 2, 10, 8);
  return p;
}

QPixmap SeriesBanner() {
  // No transparent fill is needed here: the gradient covers every pixel.
  QPixmap p(500, 56);
  QPainter g(&p);
  QLinearGradient sky(0, 0, 500, 56);
  sky.setColorAt(0, QColor(30, 20, 60));
  sky.setColorAt(1, QColor(150, 60, 40));
  g.fillRect(p.rect(), sky);
  g.setRenderHint(QPainter::Antialiasing);
  QPainterPath hills;
  hills.moveTo(0, 56);
  hills.cubicTo(120, 20, 200, 50, 300, 34);
  hills.cubicTo(380, 22, 440, 44, 500, 30);
  hills.lineTo(500, 56);
  g.fillPath(hills, QColor(20, 30, 20));
  g.setPen(QColor(240, 220, 160));
  QFont f = g.font();
  f.setPixelSize(22);
  f.setBold(true);
  g.setFont(f);
  g.drawText(QRect(14, 6, 480, 30), Qt::AlignLeft | Qt::AlignVCenter, "JRX CHRONICLE");
  return p;
}

QPixmap HeroPortrait(int episode) {
  static const QColor kCloaks[] = {QColor(170, 50, 50), QColor(50, 110, 170), QColor(60, 140, 70), QColor(150, 110, 40),
                                   QColor(110, 60, 150)};
  // Adding 5 before the modulo keeps episode 0 in range: (0 - 1 + 5) % 5 = 4, the last cloak.
  // Episodes 1 to 5 take cloaks 0 to 4.
  const QColor cloak = kCloaks[(episode - 1 + 5) % 5];
  QPixmap p(64, 64);
  p.fill(QColor(230, 225, 210));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // The episode's title is written over the top rows.
  g.setClipRect(0, 14, 64, 50);
  g.setPen(Qt::NoPen);
  g.setBrush(cloak);
  g.drawEllipse(QRectF(10, 38, 44, 40));
  g.setBrush(QColor(240, 200, 170));
  g.drawEllipse(QRectF(20, 14, 24, 26));
  g.setBrush(cloak.darker(150));
  // The angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the ellipse,
  // drawn darker than the cloak.
  g.drawChord(QRectF(18, 10, 28, 22), 0, 180 * 16);
  // Clipping is switched off so that the frame can reach the top rows too.
  g.setClipping(false);
  g.setPen(QColor(60, 60, 60));
  g.setBrush(Qt::NoBrush);
  // A 1-pixel pen on the 63 x 63 rectangle traces the outermost ring of the 64 x 64 pixmap.
  g.drawRect(0, 0, 63, 63);
  return p;
}

}  // namespace gv
