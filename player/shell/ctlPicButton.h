#pragma once
// The player's own button: a face picture chosen by its look (normal,
// current, selected), a centred caption over a shadow copy of it, and a
// transparent hit area on top that takes the clicks and the pointer. The
// container assigns the three faces; the control draws nothing else.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;

namespace gv {

class ctlPicButton : public QWidget {
  Q_OBJECT

 public:
  explicit ctlPicButton(QWidget* parent = nullptr);

  // The faces; none while unassigned.
  std::shared_ptr<const QImage> oPicNormal, oPicCurrent, oPicSelected;
  // Pointer moves do not take the focus.
  bool DisableMouseMove = false;

  // Back colour, the normal face and the caption's place.
  void ControlApply();
  void SetCaption(const std::string& text);
  std::string Caption() const { return caption_; }
  void SetActiveColor(std::uint32_t color) { activeColor_ = color; }
  void SetDisableColor(std::uint32_t color) { disableColor_ = color; }
  void SetForeColor(std::uint32_t color);
  void SetSelectedColor(std::uint32_t color) { selectedColor_ = color; }
  void SetShadowColor(std::uint32_t color);
  void SetBackColor(std::uint32_t color);
  void SetSelectable(bool value) { selectable_ = value; }
  bool Selectable() const { return selectable_; }
  // Disabled: the caption takes the disable colour and the looks freeze.
  // Clicks still arrive, so a list can refuse them with a sound.
  void SetEnabled(bool value);
  bool Enabled() const { return enabled_; }
  void SetToolTipText(const std::string& text);
  bool IsSelected() const { return isSelected_; }

  void BeCurrent();
  void BeNormal();
  void BeSelected();
  void BeUnselected();

  // The look as shown: the face and the caption's colour.
  const QImage* Face() const { return face_.get(); }
  std::uint32_t CaptionColor() const { return captionColor_; }
  QLabel* lblCaption() const { return lblCaption_; }
  QLabel* lblShadow() const { return lblShadow_; }
  QWidget* imgForm() const { return imgForm_; }

  // The control's own notifications.
  void imgForm_Click();
  void imgForm_MouseMove();
  void UserControl_GotFocus() { BeCurrent(); }
  void UserControl_LostFocus() { BeNormal(); }

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetFace(const std::shared_ptr<const QImage>& face);
  void PaintCaption(std::uint32_t color);
  void PaintShadow(std::uint32_t color);

  QLabel* lblShadow_;
  QLabel* lblCaption_;
  QWidget* imgForm_;
  std::shared_ptr<const QImage> face_;
  std::string caption_;
  std::uint32_t activeColor_ = 0;
  std::uint32_t foreColor_ = 0xFFFFFF;
  std::uint32_t selectedColor_ = 0;
  std::uint32_t disableColor_ = 0;
  std::uint32_t shadowColor_ = 0xC0C0C0;  // kept; the shadow shows grey until set
  std::uint32_t backColor_ = 0;
  std::uint32_t captionColor_ = 0xFFFFFF;
  bool selectable_ = false;
  bool isSelected_ = false;
  bool enabled_ = true;
};

}  // namespace gv
