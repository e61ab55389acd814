/*
 * Draws the 24 x 24 item icons and the stacked effect strips. DrawItemIcon paints each icon in one
 * switch: Bottle is shared by the three potions, Blade by the sword, and Shaft by the staff, mace,
 * club, spear and fire arrow. For a shaft, a lambda supplies the head in the shaft's rotated
 * coordinates. DrawEffectStrip places `frames` frames one below another in a single image. Each
 * frame is clipped to its own band and drawn around a point on the unit's body, and a progress
 * value and a fade derived from the frame index shape every look.
 */
#include "tools/ItemArt.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/PaintKit.h"

namespace gv::tools {
namespace {

const QColor kInk(24, 20, 28);
const QColor kSteel(214, 220, 232);
const QColor kWood(140, 90, 50);
const QColor kGold(232, 190, 70);

// A round flask with a neck. The liquid is a chord from 200 to 340 degrees, so it fills only the
// lower part, and a cork closes the top.
void Bottle(QPainter& p, const QColor& liquid) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(220, 236, 244));
  p.drawEllipse(QRectF(5, 9, 14, 13));
  p.drawRect(QRectF(9.5, 4, 5, 6));
  p.setBrush(liquid);
  p.drawChord(QRectF(6, 10, 12, 11), 200 * 16, 140 * 16);
  p.setBrush(QColor(150, 100, 60));
  p.drawRect(QRectF(9, 2, 6, 3));
}

// A blade from the lower left to the upper right with a guard and a grip.
void Blade(QPainter& p, qreal length) {
  // Moving the origin to the icon's centre and turning it 45 degrees points local up at the upper
  // right. For the sword's length of 18, the tip ends 12 pixels from the centre along the
  // diagonal.
  p.save();
  p.translate(12, 12);
  p.rotate(-45);
  p.setPen(QPen(kInk, 1));
  p.setBrush(kSteel);
  p.drawPolygon(QPolygonF(
      {QPointF(-2, -length / 2), QPointF(0, -length / 2 - 3), QPointF(2, -length / 2), QPointF(2, 4), QPointF(-2, 4)}));
  p.setBrush(kGold);
  p.drawRect(QRectF(-5, 4, 10, 2.5));
  p.setBrush(kWood);
  p.drawRect(QRectF(-1.5, 6.5, 3, 5));
  p.restore();
}

// A shaft from the lower left to the upper right, `head` drawn at its top.
template <typename Head>
void Shaft(QPainter& p, const QColor& wood, Head head) {
  p.save();
  p.translate(12, 12);
  p.rotate(-45);
  p.setPen(QPen(kInk, 1));
  p.setBrush(wood);
  // The shaft runs from 8 above the centre to 11 below it, along the diagonal, so a head drawn
  // near -9 sits just past the upper end.
  p.drawRect(QRectF(-1.5, -8, 3, 19));
  head(p);
  p.restore();
}

}  // namespace

QImage DrawItemIcon(ItemIcon icon) {
  QImage img = Canvas(24, 24);
  QPainter p;
  StartPainter(p, img);
  switch (icon) {
    case ItemIcon::Sword:
      Blade(p, 18);
      break;
    case ItemIcon::Bow:
      p.setPen(QPen(kWood, 2.5, Qt::SolidLine, Qt::RoundCap));
      // The arc leaves a gap from 300 to 60 degrees. Its ends lie at x = 12 + 9 cos 60 = 16.5,
      // which is where the string runs.
      p.drawArc(QRectF(3, 2, 18, 20), 60 * 16, 240 * 16);
      p.setPen(QPen(QColor(240, 240, 230), 1));
      p.drawLine(QPointF(16.5, 4), QPointF(16.5, 20));
      break;
    case ItemIcon::Staff:
      Shaft(p, kWood, [](QPainter& q) {
        q.setBrush(QColor(120, 200, 255));
        q.drawEllipse(QPointF(0, -10), 3.5, 3.5);
      });
      break;
    case ItemIcon::Mace:
      Shaft(p, kWood, [](QPainter& q) {
        q.setBrush(QColor(170, 170, 184));
        q.drawEllipse(QPointF(0, -9), 4.5, 4.5);
        q.drawRect(QRectF(-1, -15, 2, 3));
      });
      break;
    case ItemIcon::Club:
      Shaft(p, QColor(120, 80, 40), [](QPainter& q) {
        q.setBrush(QColor(120, 80, 40));
        q.drawRoundedRect(QRectF(-4, -13, 8, 10), 3, 3);
      });
      break;
    case ItemIcon::Spear:
      Shaft(p, kWood, [](QPainter& q) {
        q.setBrush(kSteel);
        q.drawPolygon(QPolygonF({QPointF(-3, -8), QPointF(0, -15), QPointF(3, -8)}));
      });
      break;
    case ItemIcon::LeatherArmour:
    case ItemIcon::Robe: {
      // The armour and the robe share one outline. Only the hem corners differ: x 7 and 17 for
      // leather, and a flared 4 and 20 for the robe.
      bool robe = icon == ItemIcon::Robe;
      p.setPen(QPen(kInk, 1));
      p.setBrush(robe ? QColor(70, 90, 200) : QColor(150, 96, 54));
      p.drawPolygon(
          QPolygonF({QPointF(7, 3), QPointF(10, 5), QPointF(14, 5), QPointF(17, 3), QPointF(22, 8), QPointF(18, 11),
                     QPointF(robe ? 20 : 17, 22), QPointF(robe ? 4 : 7, 22), QPointF(6, 11), QPointF(2, 8)}));
      p.setBrush(kGold);
      p.drawRect(QRectF(7, 13, 10, 2));
      break;
    }
    case ItemIcon::Shield:
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(60, 90, 180));
      p.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(20, 4), QPointF(20, 12), QPointF(12, 22), QPointF(4, 12)}));
      p.setBrush(kGold);
      p.drawPolygon(QPolygonF({QPointF(12, 7), QPointF(14, 11), QPointF(12, 16), QPointF(10, 11)}));
      break;
    case ItemIcon::Amulet:
      p.setPen(QPen(kGold, 1.2));
      p.setBrush(Qt::NoBrush);
      // The span of -220 degrees runs clockwise from 200 over the top to 340, so the chain hangs
      // down towards the gem below it.
      p.drawArc(QRectF(5, 1, 14, 14), 200 * 16, 140 * 16 - 360 * 16);
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(220, 40, 70));
      p.drawEllipse(QPointF(12, 16), 5, 5);
      break;
    case ItemIcon::Herb:
      Bottle(p, QColor(60, 200, 80));
      break;
    case ItemIcon::Ether:
      Bottle(p, QColor(70, 120, 240));
      break;
    case ItemIcon::Antidote:
      Bottle(p, QColor(230, 200, 60));
      break;
    case ItemIcon::FireArrow:
      Shaft(p, kWood, [](QPainter& q) {
        q.setBrush(QColor(255, 140, 30));
        q.drawPolygon(QPolygonF({QPointF(-3, -8), QPointF(0, -15), QPointF(3, -8)}));
        q.setBrush(QColor(240, 240, 230));
        // The white fletching is drawn at the shaft's lower end, opposite the flaming head.
        q.drawPolygon(QPolygonF({QPointF(-1.5, 9), QPointF(-4, 12), QPointF(4, 12), QPointF(1.5, 9)}));
      });
      break;
  }
  return img;
}

QImage DrawEffectStrip(EffectLook look, int frames) {
  // The image is one frame wide and `frames` frames tall, with frame f starting f * h pixels down.
  const int w = kEffectFrameWidth, h = kEffectFrameHeight;
  // Pictures are drawn around the middle of the unit's body: its feet lie
  // 20 pixels below, its head about as far above.
  const qreal body = h / 2.0 - kEffectPictureRise, feet = 20;
  QImage img = Canvas(w, h * frames);
  QPainter p;
  StartPainter(p, img);
  for (int f = 0; f < frames; ++f) {
    // For example, with 5 frames t steps 0, 0.25, 0.5, 0.75, 1, and `fade` falls from 1 to 0.3. A
    // single frame gets t = 1, the final state.
    qreal t = frames > 1 ? static_cast<qreal>(f) / (frames - 1) : 1;  // 0 to 1 over the strip
    qreal fade = 1 - t * 0.7;
    p.save();
    // The clip stops shapes that reach past the frame's band from painting into the neighbouring
    // frames.
    p.setClipRect(QRect(0, f * h, w, h));
    // The origin is the horizontal middle of frame f at the body point, so `feet` is 20 below it.
    p.translate(w / 2.0, f * h + body);
    switch (look) {
      case EffectLook::Slash: {
        // An arc sweeping from the upper right down to the lower left.
        p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(255 * fade)), 6 - 4 * t, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The span grows from 40 degrees (60 round to 20) to 200 degrees (60 round to -140),
        // sweeping clockwise over the right side and down to the lower left.
        p.drawArc(QRectF(-36, -36, 72, 72), static_cast<int>(60 * 16), static_cast<int>(-(40 + 160 * t) * 16));
        p.setPen(QPen(QColor(160, 220, 255, static_cast<int>(200 * fade)), 2));
        p.drawArc(QRectF(-30, -30, 60, 60), static_cast<int>(60 * 16), static_cast<int>(-(40 + 160 * t) * 16));
        break;
      }
      case EffectLook::Strike:
      case EffectLook::Punch: {
        // A burst of rays and a ring that grows.
        QColor c = look == EffectLook::Strike ? QColor(255, 220, 90) : QColor(255, 150, 60);
        c.setAlpha(static_cast<int>(255 * fade));
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        int rays = look == EffectLook::Strike ? 8 : 6;
        for (int i = 0; i < rays; ++i) {
          // Adding `t` turns the burst by up to one radian over the strip. Each ray moves outward,
          // from 6 to 16 pixels at the start to 26 to 42 at the end.
          qreal a = i * 2 * M_PI / rays + t;
          p.drawLine(QPointF(std::cos(a) * (6 + 20 * t), std::sin(a) * (6 + 20 * t)),
                     QPointF(std::cos(a) * (16 + 26 * t), std::sin(a) * (16 + 26 * t)));
        }
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 8 + 24 * t, 8 + 24 * t);
        break;
      }
      case EffectLook::Thrust: {
        // A streak pushing forward with a bright point.
        p.rotate(-30);
        // The streak's tip travels from -30 to 30 along the axis, which the rotation tilts up to
        // the right.
        qreal tip = -30 + 60 * t;
        p.setPen(QPen(QColor(220, 240, 255, static_cast<int>(230 * fade)), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(tip - 34, 0), QPointF(tip, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, static_cast<int>(255 * fade)));
        p.drawEllipse(QPointF(tip, 0), 5, 5);
        break;
      }
      case EffectLook::Arrow: {
        // An arrow leaving the bow at the unit's chest, flying up and away
        // past a flash at the string.
        p.rotate(-35);
        // The flash shows only in the first half of the strip. Its alpha falls from 255 to 0 at t
        // = 0.5. The five rays fan within 0.9 radians of vertical, around a point 18 pixels back
        // at the string.
        if (t < 0.5) {
          p.setPen(QPen(QColor(255, 250, 220, static_cast<int>(255 * (1 - 2 * t))), 2, Qt::SolidLine, Qt::RoundCap));
          for (int i = 0; i < 5; ++i) {
            qreal a = M_PI / 2 + (i - 2) * 0.45;
            p.drawLine(QPointF(-std::cos(a) * 6 - 18, std::sin(a) * 6), QPointF(-std::cos(a) * 14 - 18, std::sin(a) * 14));
          }
        }
        // The head moves from 10 to 54 along the tilted axis, with a 30-pixel shaft and the
        // fletching trailing behind it.
        qreal x = 10 + 44 * t;
        p.setPen(QPen(QColor(150, 100, 60), 2.5));
        p.drawLine(QPointF(x - 30, 0), QPointF(x, 0));
        p.setPen(QPen(kInk, 1));
        p.setBrush(kSteel);
        p.drawPolygon(QPolygonF({QPointF(x, -4), QPointF(x + 9, 0), QPointF(x, 4)}));
        p.setBrush(QColor(240, 240, 230));
        p.drawPolygon(QPolygonF({QPointF(x - 30, 0), QPointF(x - 36, -5), QPointF(x - 24, 0), QPointF(x - 36, 5)}));
        break;
      }
      case EffectLook::Fire: {
        // Flames rising from the unit's feet and wrapping its body.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
          // The seven flames are spaced 10 apart from -30 to 30 and sway by up to 3 pixels. Their
          // height rises from 24 towards 52 and falls back. Each flame is staggered by 0.07 and
          // capped once its phase reaches one, so late frames settle back to 24.
          qreal x = -30 + i * 10 + std::sin(i * 1.7 + t * 6) * 3;
          qreal tall = 24 + 28 * std::sin(M_PI * std::min(1.0, t + i * 0.07));
          // Each flame is centred half its height above `feet`, so its base stays on the ground.
          // The outer stop is fully transparent, so the edges dissolve.
          QRadialGradient g(QPointF(x, feet - tall / 2), tall / 1.6);
          g.setColorAt(0, QColor(255, 250, 200, static_cast<int>(255 * fade)));
          g.setColorAt(0.5, QColor(255, 140, 30, static_cast<int>(230 * fade)));
          g.setColorAt(1, QColor(200, 40, 10, 0));
          p.setBrush(g);
          p.drawEllipse(QPointF(x, feet - tall / 2), 9, tall / 2);
        }
        break;
      }
      case EffectLook::Heal: {
        // A soft ring at the unit's feet and sparkles rising around it to
        // above its head.
        p.setPen(QPen(QColor(140, 255, 170, static_cast<int>(230 * fade)), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, feet), 30, 10);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 12; ++i) {
          qreal a = i * 2 * M_PI / 12;
          // The twelve sparkles sit on a ring of radius 26 and climb up to 60 pixels above the
          // feet. The `fmod` wraps each one back to the feet, and the offset of 0.29 per sparkle
          // keeps their heights staggered.
          QPointF c(std::cos(a) * 26, feet - 60 * std::fmod(t + i * 0.29, 1.0) + std::sin(a) * 6);
          p.setBrush(QColor(i % 2 ? 200 : 240, 255, i % 2 ? 210 : 240, static_cast<int>(255 * fade)));
          p.drawPolygon(
              QPolygonF({c + QPointF(0, -7), c + QPointF(2, -2), c + QPointF(7, 0), c + QPointF(2, 2),
                         c + QPointF(0, 7), c + QPointF(-2, 2), c + QPointF(-7, 0), c + QPointF(-2, -2)}));
        }
        break;
      }
    }
    p.restore();
  }
  return img;
}

}  // namespace gv::tools
