/*
 * A modal prompt for one whole number. A line edit holds the number. The spin box beside it serves
 * only as arrows that step from the number in the edit, and a label shows the range. InitDialog
 * fills range_ and the default value. ShowModal runs exec and returns range_.Value. OK runs
 * CheckNumberText on the box and range_ before it accepts, and reject puts the default back. An
 * event filter on the edit selects its text on focus and checks it again when the focus moves on
 * within the dialog.
 */
#include "common/ui/frmInputNumberEx.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace gv {
namespace {

// The up-down control beside the number box: its arrows step from the number
// the box shows and write the result back into the box.
class BuddySpinBox : public QSpinBox {
 public:
  // The spin box keeps a reference to the dialog's range_, so it sees every later Min, Max and
  // Value. range_ is a member of the dialog, and the dialog outlives this child widget.
  BuddySpinBox(QWidget* parent, QLineEdit* buddy, const NumberRange& range)
      : QSpinBox(parent), buddy_(buddy), range_(range) {}

  void stepBy(int steps) override {
    // If the box holds no number that NumberInText can read, the step starts from range_.Value
    // instead.
    std::int32_t from = NumberInText(buddy_).value_or(range_.Value);
    // The upper bound passed to std::clamp is never below the lower one, as std::clamp requires. A
    // box showing 500 with a range of 0 to 99 is first pulled to 99, and only then stepped.
    setValue(std::clamp(from, minimum(), std::max(minimum(), maximum())));
    QSpinBox::stepBy(steps);
    // The spin box's own text is hidden behind the arrows, so the stepped value is copied into the
    // visible box.
    buddy_->setText(QString::number(value()));
  }

 private:
  QLineEdit* buddy_;
  const NumberRange& range_;
};

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmInputNumberEx::frmInputNumberEx(QWidget* parent) : QDialog(parent) {
  setModal(true);
  lblMessage = new QLabel("#", this);
  Label1 = new QLabel("수치", this);
  txtNumber = new QLineEdit("0", this);
  // range_ is passed by reference, so the arrows follow each later change of the range and the
  // value.
  updNumber = new BuddySpinBox(this, txtNumber, range_);
  lblInformation = new QLabel("#", this);
  cmdOK = new QPushButton("OK", this);
  cmdCancel = new QPushButton("취소", this);
  Line1 = new QFrame(this);
  Line2 = new QFrame(this);
  lblMessage->setObjectName("lblMessage");
  Label1->setObjectName("Label1");
  txtNumber->setObjectName("txtNumber");
  updNumber->setObjectName("updNumber");
  lblInformation->setObjectName("lblInformation");
  cmdOK->setObjectName("cmdOK");
  cmdCancel->setObjectName("cmdCancel");
  Line1->setObjectName("Line1");
  Line2->setObjectName("Line2");

  lblMessage->setTextFormat(Qt::PlainText);
  lblInformation->setTextFormat(Qt::PlainText);
  // Only the arrows show; the number box keeps the focus while they are used.
  updNumber->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  updNumber->setFocusPolicy(Qt::NoFocus);
  // This uses range_ as it stands at construction; Min and Max update the spin box again later.
  updNumber->setRange(range_.Min, range_.Max);
  cmdOK->setDefault(true);

  ResizeFormClient(this, 360, 102, false);
  PlaceControl(this, lblMessage, 344, 20, 8, 8, true);
  PlaceControl(this, Label1, 36, 20, 8, 36, true);
  PlaceControl(this, txtNumber, 90, 22, 46, 35, true);
  PlaceControl(this, updNumber, 17, 22, 136, 35, true);
  PlaceControl(this, lblInformation, 196, 20, 160, 36, true);
  PlaceControl(this, cmdOK, 72, 24, 200, 70, true);
  PlaceControl(this, cmdCancel, 72, 24, 280, 70, true);
  PlaceSeparatorLines(this, Line1, Line2, 62, 6, true);
  // The size is fixed only after every control has been placed, so the dialog keeps the laid-out
  // size.
  setFixedSize(size());

  // This filter makes the focus changes of the box reach eventFilter below.
  txtNumber->installEventFilter(this);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmInputNumberEx::InitDialog(const std::string& message, const std::string& title, std::int32_t value,
                                  std::int32_t min, std::int32_t max) {
  Message(message);
  Title(title);
  Min(min);
  Max(max);
  Value(value);
  // The default is recorded after Value, and it is what reject restores. A dialog opened with 5
  // that is then cancelled returns 5.
  defaultValue_ = value;
}

void frmInputNumberEx::Message(const std::string& text) {
  message_ = text;
  lblMessage->setText(FromUtf8(text));
}

void frmInputNumberEx::Title(const std::string& text) {
  title_ = text;
  setWindowTitle(FromUtf8(text));
}

void frmInputNumberEx::Max(std::int32_t max) {
  range_.Max = max;
  updNumber->setMaximum(max);
  ShowInformation();
}

void frmInputNumberEx::Min(std::int32_t min) {
  range_.Min = min;
  updNumber->setMinimum(min);
  ShowInformation();
}

void frmInputNumberEx::Value(std::int32_t value) {
  range_.Value = value;
  txtNumber->setText(QString::number(value));
}

void frmInputNumberEx::ShowInformation() {
  // Max is shown before Min. For a range of 0 to 99 the label carries 99, then 0.
  lblInformation->setText(QString("(최대치:%1 , 최소치:%2)").arg(range_.Max).arg(range_.Min));
}

std::int32_t frmInputNumberEx::ShowModal() {
  exec();
  return Value();
}

std::int32_t frmInputNumberEx::Ask(QWidget* parent, const std::string& message, const std::string& title,
                                   std::int32_t value, std::int32_t min, std::int32_t max) {
  // The dialog lives on the stack and is destroyed once ShowModal has returned its value.
  frmInputNumberEx dialog(parent);
  dialog.InitDialog(message, title, value, min, max);
  return dialog.ShowModal();
}

void frmInputNumberEx::cmdOK_Click() {
  CheckNumberText(txtNumber, range_);
  accept();
}

void frmInputNumberEx::reject() {
  // This must run before QDialog::reject ends exec, so that ShowModal reads the default rather
  // than an edited value.
  range_.Value = defaultValue_;
  QDialog::reject();
}

bool frmInputNumberEx::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtNumber && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    // Switching windows or opening a menu is no move of the focus within the dialog.
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    // When the dialog loses or gains activation, or when a popup opens or closes, the reason is
    // ActiveWindow or Popup. Only the other reasons count as moving within the dialog.
    bool inDialog = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
    // Focus coming back from a closed menu keeps its selection. Focus arriving by Tab, by a click
    // or by activating the window selects all of the text.
    if (event->type() == QEvent::FocusIn && reason != Qt::PopupFocusReason) {
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, txtNumber, [box = txtNumber] { SelectAllText(box); });
    } else if (event->type() == QEvent::FocusOut && inDialog) {
      // Leaving for another application does not check the text. Tabbing to OK does check it.
      CheckNumberText(txtNumber, range_);
    }
  }
  // The event is always passed on and never swallowed, so the box still handles its own focus.
  return QDialog::eventFilter(watched, event);
}

}  // namespace gv
