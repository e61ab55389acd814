#pragma once
// A control that puts an icon with a tip into the desktop's notification area
// and turns the mouse messages the area sends for it into events. Where the
// desktop has no notification area (the offscreen platform among them) the
// control keeps its state and shows nothing.
#include <QIcon>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cstdint>
#include <string>

namespace gv {

class ctlSystemTray : public QWidget {
  Q_OBJECT

 public:
  // The mouse messages of the notification area, by their classic numbers.
  enum TrayMessage : std::int32_t {
    MouseMoveMessage = 512,
    LeftDown = 513,
    LeftUp = 514,
    LeftDoubleClick = 515,
    RightDown = 516,
    RightUp = 517,
    RightDoubleClick = 518,
  };
  static constexpr int kTipLength = 64;

  explicit ctlSystemTray(QWidget* parent = nullptr);
  ~ctlSystemTray() override;

  // Only an icon is taken; a null one changes nothing. A shown icon changes at once.
  void SetTrayIcon(const QIcon& icon);
  QIcon TrayIcon() const { return icon_; }
  // The whole tip is kept; the notification area gets its first 64 characters.
  void SetTrayTip(const std::string& tip);
  std::string TrayTip() const { return tip_; }
  // True adds the icon to the notification area, false takes it away.
  void SetInTray(bool value);
  bool InTray() const { return shown_; }

  // The icon is registered with the notification area.
  bool Added() const { return added_; }
  // The tip as handed to the notification area.
  std::string ShellTip() const;

  // Turns a mouse message of the notification area into the control's events.
  void TrayMouseEvent(std::int32_t message, std::int32_t id);

 signals:
  void MouseMove(std::int32_t id);
  void MouseDown(std::int32_t id, std::int16_t button);
  void MouseUp(std::int32_t id, std::int16_t button);
  void MouseDblClick(std::int32_t id, std::int16_t button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void TrayAddIcon();
  void TrayDeleteIcon();
  void Activated(QSystemTrayIcon::ActivationReason reason);

  bool shown_ = false;
  bool added_ = false;
  std::int32_t iconId_ = 0;
  std::string tip_ = "SystemTray Control";
  QIcon icon_;
  QSystemTrayIcon* tray_ = nullptr;
};

}  // namespace gv
