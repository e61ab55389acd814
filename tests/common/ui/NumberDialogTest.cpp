/*
 * Drives the frmInputNumberEx dialog through its child controls, found by object name. It checks
 * the captions and range set by InitDialog, which ways of leaving give the typed number and which
 * give the default, and how focus and the up-down control act on the text box. RunModal queues a
 * test's actions on a zero-delay timer, so they run once ShowModal's loop is up. A 5-second guard
 * ends a dialog that stays open, so a failing case reports instead of hanging. Focus events are
 * sent straight to the box with a chosen reason, so no window needs real focus.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "common/ui/frmInputNumberEx.h"
#include "support/Screens.h"

using gv::frmInputNumberEx;

namespace {

template <typename T>
T* Control(frmInputNumberEx& dialog, const char* name) {
  // A control that is missing is reported by its name before the caller uses the pointer.
  T* c = dialog.findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Shows the dialog modally, lets `act` work on it once it is up, and returns
// the value ShowModal gave. A dialog that does not hide itself fails the test
// instead of hanging it.
std::int32_t RunModal(frmInputNumberEx& dialog, const std::function<void()>& act) {
  bool acted = false;
  // Tied to the dialog and run by the dialog's own modal loop, after ShowModal has started.
  QTimer::singleShot(0, &dialog, [&] {
    acted = true;
    act();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &dialog, [&] {
    ADD_FAILURE() << "the dialog did not hide itself";
    // Ends the modal loop, so ShowModal returns and the test goes on.
    dialog.done(QDialog::Rejected);
  });
  guard.start(5000);
  std::int32_t value = dialog.ShowModal();
  EXPECT_TRUE(acted);
  EXPECT_FALSE(dialog.isVisible());
  return value;
}

void SendFocus(QWidget* w, QEvent::Type type, Qt::FocusReason reason) {
  QFocusEvent e(type, reason);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(frmInputNumberEx, ControlsCaptionsAndRangeInformation) {
  frmInputNumberEx dialog;
  EXPECT_EQ(Control<QLabel>(dialog, "lblMessage")->text(), "#");
  EXPECT_EQ(Control<QLabel>(dialog, "lblInformation")->text(), "#");
  EXPECT_EQ(Control<QLineEdit>(dialog, "txtNumber")->text(), "0");
  EXPECT_EQ(Control<QLabel>(dialog, "Label1")->text(), "수치");
  EXPECT_EQ(Control<QPushButton>(dialog, "cmdOK")->text(), "OK");
  EXPECT_EQ(Control<QPushButton>(dialog, "cmdCancel")->text(), "취소");
  QFrame* line1 = Control<QFrame>(dialog, "Line1");
  QFrame* line2 = Control<QFrame>(dialog, "Line2");
  // The same separator placement as PlaceSeparatorLines: 6 in, at y 62 and 63, 12 narrower than
  // the dialog.
  EXPECT_EQ(line1->geometry(), QRect(6, 62, dialog.width() - 12, 1));
  EXPECT_EQ(line2->geometry(), QRect(6, 63, dialog.width() - 12, 1));

  // The arguments are message, title, default, minimum and maximum; the information label shows
  // the maximum first.
  dialog.InitDialog("레벨을 입력하십시오", "레벨", 5, 1, 99);
  EXPECT_EQ(dialog.windowTitle(), "레벨");
  EXPECT_EQ(Control<QLabel>(dialog, "lblMessage")->text(), "레벨을 입력하십시오");
  EXPECT_EQ(Control<QLabel>(dialog, "lblInformation")->text(), "(최대치:99 , 최소치:1)");
  EXPECT_EQ(Control<QLineEdit>(dialog, "txtNumber")->text(), "5");
  EXPECT_EQ(Control<QSpinBox>(dialog, "updNumber")->maximum(), 99);
  EXPECT_EQ(Control<QSpinBox>(dialog, "updNumber")->minimum(), 1);
  EXPECT_EQ(dialog.Value(), 5);
  EXPECT_EQ(dialog.DefaultValue(), 5);

  // A range beyond the up-down control's old one, and a negative one.
  dialog.InitDialog("", "", -300, -500, -200);
  EXPECT_EQ(Control<QLabel>(dialog, "lblInformation")->text(), "(최대치:-200 , 최소치:-500)");
  EXPECT_EQ(Control<QSpinBox>(dialog, "updNumber")->minimum(), -500);
  EXPECT_EQ(Control<QSpinBox>(dialog, "updNumber")->maximum(), -200);

  // Value written from code is shown as it is, range or not.
  dialog.Value(1000);
  EXPECT_EQ(dialog.Value(), 1000);
  EXPECT_EQ(Control<QLineEdit>(dialog, "txtNumber")->text(), "1000");
}

TEST(frmInputNumberEx, OKTakesOnlyAValidNumber) {
  struct Case {
    const char* typed;
    std::int32_t value;
    const char* shown;
  } cases[] = {
      {"42", 42, "42"}, {"007", 7, "7"}, {"100", 5, "5"}, {"0", 5, "5"},
      {"abc", 5, "5"},  {"", 5, "5"},    {"99", 99, "99"}, {"1", 1, "1"},
  };
  for (const auto& c : cases) {
    frmInputNumberEx dialog;
    dialog.InitDialog("수치를 입력하십시오", "입력", 5, 1, 99);
    QLineEdit* box = Control<QLineEdit>(dialog, "txtNumber");
    std::int32_t got = RunModal(dialog, [&] {
      box->setText(QString::fromUtf8(c.typed));
      Control<QPushButton>(dialog, "cmdOK")->click();
    });
    EXPECT_EQ(got, c.value) << c.typed;
    EXPECT_EQ(dialog.Value(), c.value) << c.typed;
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
  }
}

// Every way out besides OK gives back the default 5, even after 42 was taken when the focus left
// the box.
TEST(frmInputNumberEx, EveryWayOutButOKGivesTheDefault) {
  struct Case {
    const char* name;
    std::function<void(frmInputNumberEx&)> leave;
  } cases[] = {
      {"Cancel", [](frmInputNumberEx& d) { Control<QPushButton>(d, "cmdCancel")->click(); }},
      {"close box",
       [](frmInputNumberEx& d) {
         QCloseEvent e;
         // Sent to the native window, as the window system's close box would be.
         QApplication::sendEvent(d.windowHandle(), &e);
       }},
      {"Esc",
       [](frmInputNumberEx& d) {
         QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &e);
       }},
      {"focus away, then Cancel",
       [](frmInputNumberEx& d) {
         QLineEdit* box = Control<QLineEdit>(d, "txtNumber");
         SendFocus(box, QEvent::FocusOut, Qt::TabFocusReason);
         EXPECT_EQ(d.Value(), 42);  // the box's number was taken on leaving it
         Control<QPushButton>(d, "cmdCancel")->click();
       }},
  };
  for (const auto& c : cases) {
    frmInputNumberEx dialog;
    dialog.InitDialog("", "", 5, 1, 99);
    std::int32_t got = RunModal(dialog, [&] {
      Control<QLineEdit>(dialog, "txtNumber")->setText("42");
      c.leave(dialog);
    });
    EXPECT_EQ(got, 5) << c.name;
    EXPECT_EQ(dialog.Value(), 5) << c.name;
  }
}

TEST(frmInputNumberEx, FocusSelectsAndChecksTheBox) {
  frmInputNumberEx dialog;
  dialog.InitDialog("", "", 5, 1, 99);
  QLineEdit* box = Control<QLineEdit>(dialog, "txtNumber");
  box->setText("0012");
  box->setCursorPosition(1);
  SendFocus(box, QEvent::FocusIn, Qt::TabFocusReason);
  // Lets anything the focus event queued run before the selection is read.
  QApplication::processEvents();
  EXPECT_EQ(box->selectedText(), "0012");

  // Leaving the dialog's window is no move of the focus: nothing is checked.
  SendFocus(box, QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(box->text(), "0012");
  EXPECT_EQ(dialog.Value(), 5);
  // A real move of the focus checks the box: "0012" is taken as 12 and shown as "12".
  SendFocus(box, QEvent::FocusOut, Qt::MouseFocusReason);
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(dialog.Value(), 12);
  box->setText("500");
  // 500 is outside 1..99, so the box falls back to 12 and the value is unchanged.
  SendFocus(box, QEvent::FocusOut, Qt::TabFocusReason);
  EXPECT_EQ(box->text(), "12");
  EXPECT_EQ(dialog.Value(), 12);
}

TEST(frmInputNumberEx, UpDownStepsFromTheBoxWithinTheRange) {
  frmInputNumberEx dialog;
  dialog.InitDialog("", "", 5, 1, 99);
  QLineEdit* box = Control<QLineEdit>(dialog, "txtNumber");
  QSpinBox* updown = Control<QSpinBox>(dialog, "updNumber");
  struct Case {
    const char* before;
    int steps;
    const char* after;
  } cases[] = {{"42", 1, "43"}, {"42", -1, "41"}, {"99", 1, "99"}, {"1", -1, "1"},
               {"abc", 1, "6"}, {"500", -1, "98"}, {"", 0, "5"}};
  for (const auto& c : cases) {
    box->setText(c.before);
    updown->stepBy(c.steps);
    EXPECT_EQ(box->text().toStdString(), c.after) << c.before << " " << c.steps;
  }
  EXPECT_EQ(dialog.Value(), 5);  // the box's number is taken on OK or on leaving it
}

TEST(frmInputNumberEx, AskReturnsTheNumberAndTheScreenIsSaved) {
  std::string saved;
  // Has no context object, so it runs once Ask's modal loop is up and finds the dialog as the
  // active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<frmInputNumberEx*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Control<QLineEdit>(*dialog, "txtNumber")->setText("64");
    saved = gvtest::SaveScreen(dialog, "frmInputNumberEx");
    Control<QPushButton>(*dialog, "cmdOK")->click();
  });
  // With no owner, Ask returns the number typed before OK, not the default.
  EXPECT_EQ(frmInputNumberEx::Ask(nullptr, "유닛의 레벨을 입력하십시오", "레벨 설정", 5, 1, 99), 64);
  EXPECT_FALSE(saved.empty());
}
