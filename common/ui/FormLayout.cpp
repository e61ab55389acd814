#include "common/ui/FormLayout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/Functions.h"

namespace gv {
namespace {

constexpr std::int32_t kTwipsPerPixel = 15;

void SetLineColor(QFrame* line, const QColor& color) {
  line->setFrameShape(QFrame::NoFrame);
  line->setAutoFillBackground(true);
  if (line->palette().color(QPalette::Window) == color) return;
  QPalette p = line->palette();
  p.setColor(QPalette::Window, color);
  line->setPalette(p);
}

void PlaceLine(QFrame* line, std::int32_t x1, std::int32_t x2, std::int32_t y) {
  // A line drawn backwards covers the same pixels.
  QRect r(std::min(x1, x2), y, std::abs(x2 - x1), 1);
  if (line->geometry() != r) line->setGeometry(r);
}

std::int32_t BorderIn(std::int32_t pixels, std::int32_t unitMode) {
  if (unitMode == scale::Twips) return pixels * kTwipsPerPixel;
  if (unitMode == scale::Pixels) return pixels;
  return 0;
}

// The top left corner at which a frame of `outer` size starting at `at`
// lies inside `room`, moved as little as it can be; a frame larger than the
// room keeps its top left corner in it.
QPoint InsideRoom(QPoint at, QSize outer, const QRect& room) {
  at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
  return at;
}

}  // namespace

bool CenterForm(QWidget* form) {
  if (!form) return false;
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return false;
  QRect s = screen->geometry();
  QSize outer = form->frameGeometry().size();
  form->move(s.x() + (s.width() - outer.width()) / 2, s.y() + (s.height() - outer.height()) / 2);
  return true;
}

bool CenterOverOwner(QWidget* form) {
  static const char* const kPlaced = "gvPlacedOverOwner";
  if (!form || !form->isWindow() || !form->parentWidget()) return false;
  if (form->property(kPlaced).toBool()) return false;
  QWidget* owner = form->parentWidget()->window();
  QRect over = owner->frameGeometry();
  QSize outer = form->frameGeometry().size();
  QPoint at(over.x() + (over.width() - outer.width()) / 2, over.y() + (over.height() - outer.height()) / 2);
  if (QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
    at = InsideRoom(at, outer, screen->availableGeometry());
  form->move(at);
  form->setProperty(kPlaced, true);
  return true;
}

bool KeepInsideScreen(QWidget* form) {
  if (!form || !form->isWindow() || !form->isVisible()) return false;
  QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
  if (!screen) return false;
  // The frame is the size just set plus the borders the window manager drew
  // last; it need not have answered the resize yet.
  const QRect outer = form->frameGeometry();
  const QPoint at = InsideRoom(outer.topLeft(), outer.size(), screen->availableGeometry());
  if (at != outer.topLeft()) form->move(at);
  return true;
}

bool GrowFormClient(QWidget* client, std::int32_t width, std::int32_t height) {
  if (!client || width < 0 || height < 0) return false;
  client->setFixedSize(width, height);
  QWidget* form = client->window();
  // A window sized by its layout takes the new size at once, not on the
  // next pass of the event loop, so that it can be kept on the screen now.
  if (form != client && form->layout()) form->layout()->activate();
  KeepInsideScreen(form);
  return true;
}

bool PlaceControl(QWidget* form, QWidget* control, std::int32_t width, std::int32_t height, std::int32_t left,
                  std::int32_t top, bool visible) {
  if (!form || !control) return false;
  // Only what differs is set, so a control already in place is not disturbed.
  // The size comes before the showing: a control shown before it was ever
  // sized measures its contents for a size of its own first.
  if (!control->testAttribute(Qt::WA_Resized) || control->width() != width || control->height() != height)
    control->resize(width, height);
  control->setVisible(visible);
  if (control->x() != left || control->y() != top) control->move(left, top);
  return true;
}

bool PlaceSeparatorLines(QWidget* form, QFrame* first, QFrame* second, std::int16_t y, std::int16_t margin,
                         bool visible) {
  if (!form || !first || !second) return false;
  SetLineColor(first, form->palette().color(QPalette::Dark));
  SetLineColor(second, form->palette().color(QPalette::Light));
  first->setVisible(visible);
  second->setVisible(visible);
  std::int32_t right = form->width() - margin;
  PlaceLine(first, margin, right, y);
  PlaceLine(second, margin, right, y + 1);
  return true;
}

bool ResizeFormClient(QWidget* form, std::int32_t width, std::int32_t height, bool visible) {
  if (!form || width < 0 || height < 0) return false;
  form->setVisible(visible);
  // The outer size is border plus client; Qt sizes the client directly.
  if (form->width() != width) form->resize(width, form->height());
  if (form->height() != height) form->resize(form->width(), height);
  return true;
}

std::int32_t FormBorderWidth(QWidget* form, std::int32_t unitMode) {
  if (!form) return 0;
  return BorderIn(form->frameGeometry().width() - form->width(), unitMode);
}

std::int32_t FormBorderHeight(QWidget* form, std::int32_t unitMode) {
  if (!form) return 0;
  return BorderIn(form->frameGeometry().height() - form->height(), unitMode);
}

std::int32_t TwipsPerPixel() { return kTwipsPerPixel; }

std::optional<std::int32_t> NumberInText(const QLineEdit* box) {
  if (!box) return std::nullopt;
  return LongValue(box->text().toStdString());
}

bool CheckNumberText(QLineEdit* box, NumberRange& range) {
  if (!box) return false;
  std::optional<std::int32_t> n = NumberInText(box);
  bool taken = n && *n != range.Value && *n >= range.Min && *n <= range.Max;
  if (taken) range.Value = *n;
  box->setText(QString::number(range.Value));
  return taken;
}

bool SelectAllText(QLineEdit* box) {
  if (box) box->setSelection(0, static_cast<int>(box->text().size()));
  return true;
}

}  // namespace gv
