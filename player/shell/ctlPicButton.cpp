/*
 * Picks its look through four state calls: BeCurrent, BeNormal, BeSelected and BeUnselected each
 * set a face and a caption colour. Focus drives the first two, since gaining focus calls BeCurrent
 * and losing it calls BeNormal. A pointer move over the hit area takes the focus unless
 * DisableMouseMove is set, so hovering highlights the button. A click on the hit area becomes the
 * Click signal. ControlApply re-centres both labels and returns to the normal face; it runs on
 * construction, on every resize and on every caption change.
 */
#include "player/shell/ctlPicButton.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>

#include "common/Functions.h"
#include "platform/TrueColorImage.h"
#include "player/shell/ClickFilter.h"

namespace gv {
namespace {

// Buttons store colours as packed values; the background fill and both labels go through this one
// conversion, so they agree.
QColor Packed(std::uint32_t color) { return QColor::fromRgb(TrueColorImage::ToPixel(color)); }

// Only the text colour changes; the labels paint no background of their own, so the face shows
// through around the letters.
void PaintLabel(QLabel* label, std::uint32_t color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Packed(color));
  label->setPalette(p);
}

}  // namespace

ctlPicButton::ctlPicButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // The shadow is created first so the caption, a later sibling, stacks above it.
  lblShadow_ = new QLabel(this);
  lblShadow_->setObjectName("lblShadow");
  lblCaption_ = new QLabel(this);
  lblCaption_->setObjectName("lblCaption");
  // The system's user-interface font (Gulim, 9 points), not the screens'
  // fixed-pitch one, whose narrow capitals blur into their shadow copy.
  QFont font(QString::fromUtf8("굴림"));
  font.setPointSize(9);
  font.setStyleStrategy(QFont::NoAntialias);
  for (QLabel* l : {lblShadow_, lblCaption_}) {
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAutoFillBackground(false);
    l->setFont(font);
  }
  // Until a shadow colour is set the shadow copy is grey.
  PaintShadow(RGBColor(128, 128, 128));
  PaintCaption(foreColor_);
  // The hit area is created last and raised, so it lies over both labels and receives every click,
  // move and tooltip hover.
  imgForm_ = new QWidget(this);
  imgForm_->setObjectName("imgForm");
  imgForm_->setMouseTracking(true);
  imgForm_->installEventFilter(this);
  (new ClickFilter(this))->Watch(imgForm_, [this] { imgForm_Click(); });
  imgForm_->raise();
  // The faces are still unassigned here, so until the container assigns them the control shows
  // only its back colour.
  ControlApply();
}

void ctlPicButton::ControlApply() {
  SetBackColor(backColor_);
  // Whatever look was showing, the face returns to the normal one here; the caption keeps its
  // current colour.
  SetFace(oPicNormal);
  lblCaption_->adjustSize();
  lblShadow_->adjustSize();
  // Integer halves toward zero: a caption wider than the button overflows on both sides.
  const int left = (width() - lblCaption_->width()) / 2;
  const int top = (height() - lblCaption_->height()) / 2;
  lblCaption_->move(left, top);
  // The shadow is offset one pixel right and down and stays under the caption because of the
  // stacking order.
  lblShadow_->move(left + 1, top + 1);
}

void ctlPicButton::SetCaption(const std::string& text) {
  caption_ = text;
  lblCaption_->setText(QString::fromStdString(text));
  lblShadow_->setText(QString::fromStdString(text));
  ControlApply();
}

void ctlPicButton::SetForeColor(std::uint32_t color) {
  foreColor_ = color;
  PaintCaption(color);
}

void ctlPicButton::SetShadowColor(std::uint32_t color) {
  shadowColor_ = color;
  PaintShadow(color);
}

void ctlPicButton::SetBackColor(std::uint32_t color) {
  backColor_ = color;
  update();
}

void ctlPicButton::SetEnabled(bool value) {
  enabled_ = value;
  // Enabling again does not repaint; the caption keeps the disable colour until the next Be* call.
  if (!value) PaintCaption(disableColor_);
}

void ctlPicButton::SetToolTipText(const std::string& text) {
  // The tooltip goes on the hit area because it is the widget under the pointer.
  imgForm_->setToolTip(QString::fromStdString(TrimFixedString(text)));
}

void ctlPicButton::BeCurrent() {
  // A selected row of a selectable list keeps its selected look while the focus passes over it.
  if (!enabled_ || (selectable_ && isSelected_)) return;
  PaintCaption(activeColor_);
  SetFace(oPicCurrent);
}

void ctlPicButton::BeNormal() {
  if (!enabled_ || (selectable_ && isSelected_)) return;
  PaintCaption(foreColor_);
  SetFace(oPicNormal);
}

// A button that is not selectable shows the selected look, but records nothing, so the next focus
// change turns it back.
void ctlPicButton::BeSelected() {
  if (!enabled_) return;
  PaintCaption(selectedColor_);
  SetFace(oPicSelected);
  if (selectable_) isSelected_ = true;
}

void ctlPicButton::BeUnselected() {
  if (!enabled_) return;
  PaintCaption(foreColor_);
  SetFace(oPicNormal);
  // The flag is cleared even when the button is not selectable.
  isSelected_ = false;
}

void ctlPicButton::imgForm_Click() { emit Click(); }

void ctlPicButton::imgForm_MouseMove() {
  // Taking focus triggers focusInEvent and so BeCurrent; the button that loses focus calls
  // BeNormal.
  if (!DisableMouseMove) setFocus(Qt::MouseFocusReason);
}

void ctlPicButton::SetFace(const std::shared_ptr<const QImage>& face) {
  face_ = face;
  update();
}

void ctlPicButton::PaintCaption(std::uint32_t color) {
  captionColor_ = color;
  PaintLabel(lblCaption_, color);
}

// The shadow colour is not recorded in captionColor_; CaptionColor reports only the caption's
// colour.
void ctlPicButton::PaintShadow(std::uint32_t color) { PaintLabel(lblShadow_, color); }

// The face is drawn unscaled at the top left; where the face is smaller than the button, or
// absent, the back colour shows.
void ctlPicButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Packed(backColor_));
  if (face_ && !face_->isNull()) p.drawImage(0, 0, *face_);
}

void ctlPicButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The hit area is stretched over the whole control before the labels are re-centred.
  imgForm_->setGeometry(0, 0, width(), height());
  ControlApply();
}

void ctlPicButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  UserControl_GotFocus();
}

void ctlPicButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  UserControl_LostFocus();
}

bool ctlPicButton::eventFilter(QObject* watched, QEvent* event) {
  // Mouse tracking is on for the hit area, so moves arrive without a button pressed; the event is
  // passed on, not consumed.
  if (watched == imgForm_ && event->type() == QEvent::MouseMove) imgForm_MouseMove();
  return QWidget::eventFilter(watched, event);
}

}  // namespace gv
