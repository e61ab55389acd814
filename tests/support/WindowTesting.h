#pragma once
// Helpers of the window tests: a shell that records what it was asked to
// open, scripted dialogs that take default answers, controls found by name,
// and a way to act on a modal window while it is up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/DialogService.h"
#include "platform/Shell.h"

namespace gvtest {

// Opens nothing; remembers every document and address it was given.
class RecordingShell : public gv::ShellService {
 public:
  RecordingShell() : previous_(&gv::Shell()) { gv::SetShell(this); }
  ~RecordingShell() override { gv::SetShell(previous_); }
  int Open(const std::string& document) override {
    opened.push_back(document);
    return answer;
  }
  std::vector<std::string> opened;
  // What the shell answers: 2 as a missing file (or a desktop without a
  // browser) answers; above 32 for a document it opened.
  int answer = 2;

 private:
  gv::ShellService* previous_;
};

template <typename T>
T* Control(QObject* window, const QString& name) {
  T* c = window->findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name.toStdString();
  return c;
}

// Runs `open`, which shows a modal window and waits for it, and `act` on that
// window once it is up. A window still up after five seconds fails the test
// and is closed.
inline void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
  bool acted = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !acted) {
      acted = true;
      act(modal);
    }
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "the modal window was left open";
      modal->close();
    }
  });
  poll.start();
  guard.start(5000);
  open();
  EXPECT_TRUE(acted) << "no modal window came up";
}

// The names pattern % first, first + 1, ... (count of them): a control array.
inline QStringList Numbered(const QString& pattern, int first, int count) {
  QStringList names;
  for (int i = first; i < first + count; ++i) names << pattern.arg(i);
  return names;
}

// Clicks the buttons of one set (push buttons of which one is down at a
// time) in the order named, `before` run ahead of each click; after every
// click the clicked button is the only one of the set that is down, and no
// button of `others` (other sets of the same window) that was down has been
// let go.
inline void ExpectOneDownAtATime(QObject* window, const QStringList& names, const QStringList& others = {},
                                 const std::function<void()>& before = {}) {
  auto down = [&](QStringList set) {
    set.removeDuplicates();
    QStringList out;
    for (const QString& name : set)
      if (auto* b = window->findChild<QAbstractButton*>(name); b && b->isChecked()) out << name;
    return out;
  };
  for (const QString& name : names) {
    if (before) before();
    QStringList othersDown = down(others);
    auto* button = Control<QAbstractButton>(window, name);
    if (!button) continue;
    button->click();
    EXPECT_EQ(down(names), QStringList{name}) << "after a click on " << name.toStdString();
    for (const QString& other : othersDown)
      EXPECT_TRUE(down(others).contains(other)) << other.toStdString() << " was let go by a click on "
                                                << name.toStdString();
  }
}

// Whether a control shown in front of `w` (a later sibling) covers part of it,
// or `w` reaches past its parent's edge.
inline bool HiddenInPart(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  if (!parent) return false;
  if (!parent->rect().contains(w->geometry())) return true;
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
    auto* other = qobject_cast<QWidget*>(siblings[i]);
    if (other && !other->isWindow() && other->isVisibleTo(parent) && other->geometry().intersects(w->geometry()))
      return true;
  }
  return false;
}

// The names (or captions) of the window's labels, check boxes and option
// buttons whose caption does not show whole among those shown: wider or
// lower than the room they have, partly covered by a control in front of
// them, or reaching past their parent's edge.
inline std::vector<std::string> CutCaptions(QWidget* window) {
  std::vector<std::string> cut;
  auto name = [](const QWidget* w, const QString& text) {
    return (w->objectName().isEmpty() ? text : w->objectName()).toStdString();
  };
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty()) continue;
    QString text = label->text();
    text.remove('&');
    // A blank at the end shows nothing, so it may run past the edge.
    while (text.endsWith(' ')) text.chop(1);
    const QSize need = label->fontMetrics().size(0, text);
    const QRect room = label->contentsRect();
    if (need.width() > room.width() || need.height() > room.height() || HiddenInPart(label))
      cut.push_back(name(label, text));
  }
  for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
    if (!box->isVisibleTo(window) || box->text().isEmpty()) continue;
    if (!qobject_cast<QCheckBox*>(box) && !qobject_cast<QRadioButton*>(box)) continue;
    if (box->sizeHint().width() > box->width() || box->fontMetrics().height() > box->height() || HiddenInPart(box))
      cut.push_back(name(box, box->text()));
  }
  return cut;
}

// The names of the window's list boxes (combo boxes) among those shown
// that are narrower than the width their style needs to show their longest
// choice whole.
inline std::vector<std::string> CutChoices(QWidget* window) {
  std::vector<std::string> cut;
  for (QComboBox* box : window->findChildren<QComboBox*>()) {
    if (!box->isVisibleTo(window) || box->count() == 0) continue;
    // Measured as the box measures itself when it fits its contents.
    QComboBox probe;
    probe.setFont(box->font());
    probe.setStyle(box->style());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < box->count(); ++i) probe.addItem(box->itemText(i));
    if (probe.sizeHint().width() > box->width() || HiddenInPart(box)) cut.push_back(box->objectName().toStdString());
  }
  return cut;
}

}  // namespace gvtest
