/*
 * Paints the window and panel backgrounds: speech frames, town windows, the slot plate, the unit
 * and party panels, the banner and the info bar. Most start from a blank canvas filled by Panel
 * with a PanelStyle, then add grooves, wells, ornaments or a speech tail on top. PanelImage
 * returns a panel-only picture and ends its painter when it returns. Callers that add details then
 * open a second painter on that image. Every size here must match the one the system-picture table
 * expects, or writing the picture fails.
 */
#include "tools/WindowArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

// A sunken box where a face picture goes.
void FaceWell(QPainter& p, const QRectF& r, const QColor& base) {
  // The rectangle is inset by half a pixel so its 1-pixel edge falls on pixel centres. A lighter
  // line along the bottom, inset by 2 at each end, gives the sunken look; save/restore keeps the
  // caller's pen and brush.
  p.save();
  p.setPen(QPen(Shade(base, -120), 1));
  p.setBrush(Shade(base, -60));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  p.setPen(QPen(Shade(base, 80), 1));
  p.drawLine(QPointF(r.left() + 2, r.bottom() - 0.5), QPointF(r.right() - 2, r.bottom() - 0.5));
  p.restore();
}

// A dark line on row y and a lighter one on row y + 1 form a groove two rows tall.
void Divider(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& rim) {
  p.save();
  p.setPen(QPen(Shade(rim, -150), 1));
  p.drawLine(QPointF(x1, y + 0.5), QPointF(x2, y + 0.5));
  p.setPen(QPen(Shade(rim, -40), 1));
  p.drawLine(QPointF(x1, y + 1.5), QPointF(x2, y + 1.5));
  p.restore();
}

QImage PanelImage(int w, int h, const PanelStyle& style) {
  QImage img = Canvas(w, h);
  QPainter p;
  StartPainter(p, img);
  // The painter is destroyed when the function returns, which ends painting on `img` before it is
  // handed back.
  Panel(p, QRectF(0, 0, w, h), style);
  return img;
}

// A gold crest of crossed swords in a ring.
void Crest(QPainter& p, const QPointF& c, qreal r) {
  // A dark disc of radius r with a gold ring 3 inside it. Two swords are each rotated 45 degrees
  // either way about the centre, so they cross there. With r = 40, each blade runs from its tip at
  // -35 to the guard at 26.
  p.save();
  p.setPen(QPen(QColor(70, 50, 10), 1.5));
  p.setBrush(QColor(48, 40, 90));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(230, 196, 90), 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r - 3, r - 3);
  for (int s : {-1, 1}) {
    p.save();
    p.translate(c);
    p.rotate(45 * s);
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(QColor(220, 224, 236));
    p.drawPolygon(QPolygonF({QPointF(-2, -r + 8), QPointF(0, -r + 5), QPointF(2, -r + 8), QPointF(2, r - 14),
                             QPointF(-2, r - 14)}));
    p.setBrush(QColor(230, 196, 90));
    p.drawRect(QRectF(-6, r - 14, 12, 3));
    p.drawRect(QRectF(-1.5, r - 11, 3, 6));
    p.restore();
  }
  p.restore();
}

}  // namespace

QImage DrawMessageFrame(MessageFrame which) {
  QImage img = Canvas(288, 96);
  QPainter p;
  StartPainter(p, img);
  PanelStyle style = which == MessageFrame::Middle ? ParchmentPanel() : BluePanel();
  // The top and bottom windows leave 10 rows for a tail towards the speaker.
  QRectF body = which == MessageFrame::Top ? QRectF(0, 0, 288, 86)
                : which == MessageFrame::Bottom ? QRectF(0, 10, 288, 86) : QRectF(0, 0, 288, 96);
  Panel(p, body, style);
  if (which == MessageFrame::Middle) return img;
  const bool top = which == MessageFrame::Top;
  // Tail: joined to the body over its rim, its two free sides edged.
  QPointF a = top ? QPointF(34, 82) : QPointF(232, 14);
  QPointF b = top ? QPointF(60, 82) : QPointF(258, 14);
  QPointF tip = top ? QPointF(40, 95) : QPointF(252, 1);
  p.setPen(Qt::NoPen);
  p.setBrush(top ? style.bottom : style.top);
  p.drawPolygon(QPolygonF({a, b, tip}));
  // The edge colour is stroked 4 wide and the rim colour 2 wide on top of it. The polyline starts
  // and ends 3 pixels inside the body beyond a and b, so only the two free sides get an edge and
  // the base stays open, looking joined to the body.
  for (const auto& [pen, width] : {std::pair{style.edge, 4.0}, std::pair{style.rim, 2.0}}) {
    p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({a + (top ? QPointF(0, 3) : QPointF(0, -3)), tip, b + (top ? QPointF(0, 3) : QPointF(0, -3))}));
  }
  return img;
}

QImage DrawTownMainWindow() {
  QImage img = PanelImage(256, 144, BluePanel());
  QPainter p;
  StartPainter(p, img);
  // The groove at y 114 splits off a bottom strip 30 rows tall, and the coin at (56, 128) is
  // centred in that strip.
  Divider(p, 10, 246, 114, BluePanel().rim);
  // A coin before the funds line.
  p.setPen(QPen(QColor(110, 80, 10), 1));
  p.setBrush(QColor(240, 200, 70));
  p.drawEllipse(QPointF(56, 128), 7, 7);
  p.setPen(QPen(QColor(160, 120, 20), 1));
  p.drawEllipse(QPointF(56, 128), 4, 4);
  return img;
}

QImage DrawTownSubWindow() { return PanelImage(256, 120, BluePanel()); }

QImage DrawTownListWindow() {
  QImage img = PanelImage(384, 360, BluePanel());
  QPainter p;
  StartPainter(p, img);
  // Faint corner ornaments, clear of every list place.
  p.setPen(QPen(QColor(150, 160, 210), 1));
  // Each ornament sits 6 pixels in from its corner.
  for (QPointF c : {QPointF(6, 6), QPointF(378, 6), QPointF(6, 354), QPointF(378, 354)}) {
    p.drawEllipse(c, 2.5, 2.5);
  }
  return img;
}

QImage DrawSlotPlate() {
  return PanelImage(280, 80, PanelColors(QColor(76, 104, 190), QColor(34, 50, 120), QColor(200, 210, 240), 9));
}

QImage DrawUnitPanel() {
  QImage img = Canvas(360, 104);
  QPainter p;
  StartPainter(p, img);
  PanelStyle s = BluePanel();
  Panel(p, QRectF(0, 0, 360, 104), s);
  // A 60 x 68 face well below the divider at row 22, from x 6.
  FaceWell(p, QRectF(6, 30, 60, 68), s.top);
  Divider(p, 6, 330, 22, s.rim);
  // The button column at the right.
  p.setPen(QPen(Shade(s.rim, -120), 1));
  p.setBrush(Shade(s.bottom, -30));
  // The column spans x 334.5 to 355.5; the divider above stops at 330 so that it does not run into
  // the column.
  p.drawRoundedRect(QRectF(334.5, 4.5, 21, 95), 4, 4);
  return img;
}

QImage DrawPartyWindow(bool firstParty) {
  QImage img = Canvas(360, 104);
  QPainter p;
  StartPainter(p, img);
  // Dark fill under the panel, so any pixel that Panel leaves unpainted is dark rather than blank
  // canvas.
  p.fillRect(QRect(0, 0, 360, 104), QColor(14, 14, 22));
  PanelStyle s = firstParty ? BluePanel() : RedPanel();
  Panel(p, QRectF(0, 0, 360, 104), s);
  // No face box: the command menus' rows lie over this picture, and a face
  // stands on the plain panel.
  Divider(p, 6, 354, 22, s.rim);
  return img;
}

QImage DrawBanner() {
  QImage img = Canvas(400, 32);
  QPainter p;
  StartPainter(p, img);
  QLinearGradient g(0, 0, 0, 32);
  g.setColorAt(0, QColor(60, 50, 120));
  g.setColorAt(1, QColor(20, 16, 50));
  p.setPen(QPen(QColor(20, 12, 0), 1));
  p.setBrush(g);
  // A radius of 15 on a 31-high box gives near-round ends. The gold line below is inset by 2 with
  // radius 13, so it follows the same curve.
  p.drawRoundedRect(QRectF(0.5, 0.5, 399, 31), 15, 15);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(232, 198, 96), 2));
  p.drawRoundedRect(QRectF(2.5, 2.5, 395, 27), 13, 13);
  return img;
}

QImage DrawInfoBar() {
  QImage img = Canvas(480, 104);
  QPainter p;
  StartPainter(p, img);
  QLinearGradient g(0, 0, 0, 104);
  g.setColorAt(0, QColor(84, 60, 40));
  g.setColorAt(1, QColor(40, 26, 16));
  p.fillRect(QRect(0, 0, 480, 104), g);
  // Wood grain.
  for (int y = 6; y < 104; y += 7) {
    p.setPen(QPen(QColor(30, 20, 12), 1));
    // Lines fall at y 6, 13, 20 and so on. Each right end drops by y % 3: at y 13 the line runs
    // from 13.5 on the left to 14.5 on the right, so the slopes vary.
    p.drawLine(QPointF(0, y + 0.5), QPointF(480, y + 0.5 + (y % 3)));
  }
  p.setPen(QPen(QColor(226, 190, 100), 2));
  p.setBrush(Qt::NoBrush);
  // A 2-wide gold frame at the border, with a dark 1-pixel line just inside it.
  p.drawRect(QRectF(1, 1, 478, 102));
  p.setPen(QPen(QColor(30, 20, 10), 1));
  p.drawRect(QRectF(3.5, 3.5, 473, 97));
  // Centred at y 52 with radius 40, the crest fills rows 12 to 92 and leaves 12 rows above and
  // below within the 104-row bar.
  Crest(p, QPointF(60, 52), 40);
  return img;
}

}  // namespace gv::tools
