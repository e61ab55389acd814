/*
 * Draws the player's built-in pictures with QPainter. Bar paints a flat face with a two-pixel
 * bevel from a colour set. ProgramPicture keeps each numbered bar in a static map, so later calls
 * share it. The backdrops are drawn anew on each call, over the same starry gradient sky.
 */
#include "player/shell/ProgramPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <map>

#include "common/ui/PictureBox.h"

namespace gv {
namespace {

struct BarColors {
  QColor face, top, left, bottom, right;
};

// In each ring the edges are drawn top, left, bottom, right, so later edges take the corners. The
// top-left pixel gets the left colour, the bottom-left the bottom colour, and both right corners
// the right colour.
QImage Bar(int width, int height, const BarColors& c) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(c.face);
  QPainter p(&img);
  // Ring 0 is the outer edge and ring 1 lies one pixel inside it.
  for (int i = 0; i < 2; ++i) {
    p.setPen(c.top);
    p.drawLine(i, i, width - 1 - i, i);
    p.setPen(c.left);
    p.drawLine(i, i, i, height - 1 - i);
    p.setPen(c.bottom);
    p.drawLine(i, height - 1 - i, width - 1 - i, height - 1 - i);
    p.setPen(c.right);
    p.drawLine(width - 1 - i, i, width - 1 - i, height - 1 - i);
  }
  return img;
}

const BarColors kRaised{QColor(114, 162, 201), QColor(186, 213, 230), QColor(255, 255, 255), QColor(46, 66, 82),
                        QColor(46, 66, 82)};
const BarColors kLight{QColor(165, 213, 251), QColor(230, 244, 255), QColor(255, 255, 255), QColor(88, 130, 168),
                       QColor(88, 130, 168)};
// Same face as kRaised but with the edge colours swapped, dark above and left, so the row looks
// pressed in.
const BarColors kSunken{QColor(114, 162, 201), QColor(46, 66, 82), QColor(46, 66, 82), QColor(186, 213, 230),
                        QColor(255, 255, 255)};

QFont KoreanFont(int pixels, bool bold) {
  EnsureKoreanFonts();
  QFont f(QStringLiteral("NanumGothic"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// A night sky fading to deep blue, with a few fixed stars.
void Sky(QPainter& p, const QColor& top, const QColor& bottom) {
  QLinearGradient g(0, 0, 0, 360);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(0, 0, 480, 360, g);
  p.setPen(QColor(220, 230, 255));
  // The formula fixes the stars, so every backdrop shows the same ones within the top 200 rows.
  // Star 0 lands at (13, 7); star 5 at (498 mod 480 = 18, 272 mod 200 = 72).
  for (int i = 0; i < 60; ++i) p.drawPoint((i * 97 + 13) % 480, (i * 53 + 7) % 200);
}

}  // namespace

std::shared_ptr<const QImage> ProgramPicture(int number) {
  // Unknown numbers are cached too, as empty pictures, and nothing is ever dropped from the map.
  static std::map<int, std::shared_ptr<const QImage>> made;
  auto it = made.find(number);
  if (it != made.end()) return it->second;
  QImage img;
  switch (number) {
    case 1001: img = Bar(160, 24, kRaised); break;
    case 1002: img = Bar(160, 24, kLight); break;
    case 1003: img = Bar(320, 20, kRaised); break;
    case 1004: img = Bar(320, 20, kLight); break;
    case 1005: img = Bar(320, 20, kSunken); break;
    default: break;
  }
  auto shared = std::make_shared<const QImage>(std::move(img));
  made[number] = shared;
  return shared;
}

QImage LogoPicture() {
  // The image is left unfilled because Sky paints all 480 x 360 pixels first.
  QImage img(480, 360, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, QColor(4, 6, 20), QColor(24, 40, 90));
  // A rising sun behind the name.
  QRadialGradient sun(240, 250, 120);
  sun.setColorAt(0, QColor(255, 210, 120));
  // The glow fades to fully transparent at its rim, which matches the circle's radius of 120.
  sun.setColorAt(1, QColor(255, 120, 40, 0));
  p.setBrush(sun);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPoint(240, 250), 120, 120);
  p.setPen(QColor(255, 245, 220));
  p.setFont(KoreanFont(40, true));
  p.drawText(QRect(0, 120, 480, 60), Qt::AlignCenter, QStringLiteral("VANTORRA"));
  p.setFont(KoreanFont(16, false));
  p.drawText(QRect(0, 180, 480, 30), Qt::AlignCenter, QString::fromUtf8("시나리오 플레이어"));
  p.setPen(QColor(150, 160, 200));
  p.setFont(KoreanFont(11, false));
  p.drawText(QRect(0, 320, 480, 24), Qt::AlignCenter, QStringLiteral("Talvenmoor"));
  return img;
}

QImage TitleBackdrop() {
  QImage img(480, 360, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, QColor(0, 0, 0), QColor(10, 24, 60));
  p.setPen(QColor(240, 230, 200));
  p.setFont(KoreanFont(34, true));
  p.drawText(QRect(0, 40, 480, 50), Qt::AlignCenter, QStringLiteral("VANTORRA"));
  p.setPen(QColor(114, 162, 201));
  p.drawLine(120, 100, 360, 100);
  return img;
}

QImage ListBackdrop(const std::string& heading) {
  QImage img(480, 360, QImage::Format_RGB32);
  QPainter p(&img);
  // No antialiasing hint is set here, unlike the logo and title, so the rule line is drawn without
  // smoothing.
  Sky(p, QColor(0, 0, 0), QColor(8, 16, 40));
  p.setPen(QColor(240, 230, 200));
  p.setFont(KoreanFont(18, true));
  p.drawText(QRect(0, 40, 480, 36), Qt::AlignCenter, QString::fromStdString(heading));
  p.setPen(QColor(114, 162, 201));
  p.drawLine(80, 80, 400, 80);
  return img;
}

}  // namespace gv
