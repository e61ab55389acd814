#pragma once
// A small modal dialog that asks for one whole number between a minimum and
// a maximum. The caller sets it up with InitDialog, shows it modally and
// reads Value once it has hidden itself: OK takes the number in the box when
// it is valid, Cancel, Esc and the close box give back the value InitDialog set.
#include <QDialog>
#include <cstdint>
#include <string>

#include "common/ui/FormLayout.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace gv {

class frmInputNumberEx : public QDialog {
  Q_OBJECT

 public:
  explicit frmInputNumberEx(QWidget* parent = nullptr);

  // Sets Message, Title, Min, Max and Value in this order, then the default
  // value to `value`.
  void InitDialog(const std::string& message, const std::string& title, std::int32_t value, std::int32_t min,
                  std::int32_t max);

  void Message(const std::string& text);
  void Title(const std::string& text);
  void Max(std::int32_t max);
  void Min(std::int32_t min);
  std::int32_t DefaultValue() const { return defaultValue_; }
  std::int32_t Value() const { return range_.Value; }
  // Shows the number as it is, without a range test.
  void Value(std::int32_t value);

  // Shows the dialog modally and returns Value once it has hidden itself.
  std::int32_t ShowModal();
  // InitDialog, ShowModal, and the dialog is gone again.
  static std::int32_t Ask(QWidget* parent, const std::string& message, const std::string& title,
                          std::int32_t value, std::int32_t min, std::int32_t max);

  // Cancel, Esc and the close box: the default value comes back.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cmdOK_Click();
  void ShowInformation();

  NumberRange range_;
  std::int32_t defaultValue_ = 0;
  std::string message_;
  std::string title_;

  QLabel* lblMessage;
  QLabel* Label1;
  QLineEdit* txtNumber;
  QSpinBox* updNumber;
  QLabel* lblInformation;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QFrame* Line1;
  QFrame* Line2;
};

}  // namespace gv
