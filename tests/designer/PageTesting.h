#pragma once
// What the tests of the project pages share: the sample project opened in a
// main window, and ways to answer the number dialog and the file picker, to
// double-click a control and to drop data on it.
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>

#include "designer/shell/DesignerFixture.h"
#include "support/Screens.h"

// Texts of the window toolkit as readable text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace gvtest {

// What the number dialog showed when it came up.
struct NumberAsked {
  std::string title;
  std::string start;
};

// Runs `open`, which asks for a number; types `typed` and confirms, or
// cancels when there is nothing to type.
inline NumberAsked AnswerNumber(const std::function<void()>& open, const std::optional<std::string>& typed) {
  NumberAsked asked;
  WithModal(open, [&](QWidget* dialog) {
    asked.title = dialog->windowTitle().toStdString();
    auto* box = Control<QLineEdit>(dialog, "txtNumber");
    asked.start = box->text().toStdString();
    if (typed) {
      box->setText(QString::fromStdString(*typed));
      Control<QPushButton>(dialog, "cmdOK")->click();
    } else {
      Control<QPushButton>(dialog, "cmdCancel")->click();
    }
  });
  return asked;
}

// Runs `open`, which shows the resource file picker; chooses `file`, or
// cancels when none is given. The picker's caption.
inline std::string AnswerPicker(const std::function<void()>& open, const std::optional<std::string>& file) {
  std::string caption;
  WithModal(open, [&](QWidget* picker) {
    caption = picker->windowTitle().toStdString();
    auto* list = Control<QListWidget>(picker, "lstFile");
    if (!file) {
      Control<QPushButton>(picker, "cmdCancel")->click();
      return;
    }
    QList<QListWidgetItem*> found = list->findItems(QString::fromStdString(*file), Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << *file;
    if (!found.isEmpty()) list->setCurrentItem(found.front());
    Control<QPushButton>(picker, "cmdOK")->click();
  });
  return caption;
}

inline void DoubleClick(QWidget* control) { QTest::mouseDClick(control, Qt::LeftButton); }

// Drags `data` over the control and drops it there, as the window system does.
inline void DropOn(QWidget* control, QMimeData& data) {
  QPoint at = control->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control, &drop);
}

// A drop of what the main window's resource list drags: its text.
inline void DropListEntry(QWidget* control, const std::string& fileName) {
  gv::DraggedFileName = fileName;
  QMimeData data;
  data.setText(QString::fromStdString(fileName));
  DropOn(control, data);
}

// The sample project opened in the main window as the chooser opens one.
class SampleProjectTest : public DesignerTest {
 protected:
  SampleProjectTest() : project(CopyFolder(std::string(GV_BIN_DIR) + "/Projects/DawnBlade", "Projects/DawnBlade")) {}
  std::string ProjectFile() const { return project + "/DawnBlade.gvp"; }
  std::string project;
};

}  // namespace gvtest
