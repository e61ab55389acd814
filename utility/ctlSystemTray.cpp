/*
 * Shows a QSystemTrayIcon through a small fixed-size widget that also paints the same icon inside
 * a raised frame. shown_ holds what the caller asked for. added_ and tray_ follow the tray icon
 * object, which only SetInTray creates or destroys. The desktop's activations are split into the
 * classic mouse messages. TrayMouseEvent then turns those messages into the MouseMove, MouseDown,
 * MouseUp and MouseDblClick signals, with button 1 for left and 2 for right.
 */
#include "utility/ctlSystemTray.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "utility/UtilityArt.h"

namespace gv {
namespace {

// 510 x 510 twips.
constexpr int kSide = 34;

}  // namespace

// The starter's program icon is the default until SetTrayIcon replaces it.
ctlSystemTray::ctlSystemTray(QWidget* parent) : QWidget(parent), icon_(Add1ProgramIcon()) {
  setFixedSize(kSide, kSide);
}

// Takes the icon out of the notification area before the widget goes away.
ctlSystemTray::~ctlSystemTray() { SetInTray(false); }

void ctlSystemTray::SetTrayIcon(const QIcon& icon) {
  // A null icon is ignored, so icon_ never becomes null after construction.
  if (icon.isNull()) return;
  icon_ = icon;
  if (added_ && tray_) tray_->setIcon(icon_);
  update();
}

void ctlSystemTray::SetTrayTip(const std::string& tip) {
  tip_ = tip;
  // While no icon is added, only tip_ changes; TrayAddIcon applies the tip later through ShellTip.
  if (added_ && tray_) tray_->setToolTip(QString::fromStdString(ShellTip()));
}

// left counts UTF-16 units, so a 70-character tip keeps its first 64 and a shorter one comes back
// whole.
std::string ctlSystemTray::ShellTip() const { return QString::fromStdString(tip_).left(kTipLength).toStdString(); }

void ctlSystemTray::SetInTray(bool value) {
  // Repeated calls do nothing, so two calls with true never create a second tray icon.
  if (value == shown_) return;
  if (value) {
    TrayAddIcon();
  } else if (added_) {
    TrayDeleteIcon();
  }
  shown_ = value;
}

void ctlSystemTray::TrayAddIcon() {
  // Parented to the control, so Qt would also free it together with the control.
  tray_ = new QSystemTrayIcon(icon_, this);
  tray_->setToolTip(QString::fromStdString(ShellTip()));
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) { Activated(r); });
  // Without a notification area the icon is kept registered but not shown.
  if (QSystemTrayIcon::isSystemTrayAvailable()) tray_->show();
  // added_ is set even when nothing is shown. TrayMouseEvent then still emits signals, and icon
  // and tip changes still reach the hidden icon.
  added_ = true;
}

void ctlSystemTray::TrayDeleteIcon() {
  if (tray_) {
    // Hidden before deletion, so the icon leaves the notification area first.
    tray_->hide();
    delete tray_;
    tray_ = nullptr;
  }
  added_ = false;
}

void ctlSystemTray::Activated(QSystemTrayIcon::ActivationReason reason) {
  // The desktop reports whole clicks; each becomes the messages it is made of.
  switch (reason) {
    // A single left click gives MouseDown(id, 1), then MouseUp(id, 1).
    case QSystemTrayIcon::Trigger:
      TrayMouseEvent(LeftDown, iconId_);
      TrayMouseEvent(LeftUp, iconId_);
      break;
    case QSystemTrayIcon::DoubleClick:
      TrayMouseEvent(LeftDoubleClick, iconId_);
      break;
    // A context request is reported as a right press and release.
    case QSystemTrayIcon::Context:
      TrayMouseEvent(RightDown, iconId_);
      TrayMouseEvent(RightUp, iconId_);
      break;
    // Middle clicks and unknown reasons produce no message.
    default:
      break;
  }
}

void ctlSystemTray::TrayMouseEvent(std::int32_t message, std::int32_t id) {
  // Before the icon is added and after it is removed, no signal is emitted.
  if (!added_) return;
  switch (message) {
    case MouseMoveMessage:
      emit MouseMove(id);
      break;
    case LeftDown:
      emit MouseDown(id, 1);
      break;
    case LeftUp:
      emit MouseUp(id, 1);
      break;
    case LeftDoubleClick:
      emit MouseDblClick(id, 1);
      break;
    case RightDown:
      emit MouseDown(id, 2);
      break;
    case RightUp:
      emit MouseUp(id, 2);
      break;
    case RightDoubleClick:
      emit MouseDblClick(id, 2);
      break;
    // Unknown message numbers are ignored.
    default:
      break;
  }
}

void ctlSystemTray::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = rect();
  frame.lineWidth = 1;
  // Raised, like a button face around the icon.
  frame.state |= QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
  // The icon is drawn inside the 1-pixel frame: 32 x 32 within the 34 x 34 control.
  icon_.paint(&p, rect().adjusted(1, 1, -1, -1));
}

void ctlSystemTray::resizeEvent(QResizeEvent* event) {
  // The control keeps its size, whatever it is given.
  if (event->size() != QSize(kSide, kSide)) resize(kSide, kSide);
  QWidget::resizeEvent(event);
}

}  // namespace gv
