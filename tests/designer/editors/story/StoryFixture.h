#pragma once
// What the story page's tests share: the sample project copied into the
// test's folder and opened in the main window, the story page shown through
// its button, a check page whose log the story check writes, the beep and
// the scene drag recorded, and ways to answer the page's prompts.
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "designer/editors/story/StoryRegistration.h"
#include "designer/editors/story/frmProjectStory.h"
#include "designer/publish/frmProjectCheck.h"
#include "designer/shell/DesignerFixture.h"

namespace gvtest {

// What a number dialog showed: its title, its start value and its bounds.
struct NumberPrompt {
  std::string title;
  std::string start;
  int min = 0;
  int max = 0;
  bool operator==(const NumberPrompt&) const = default;
};
inline void PrintTo(const NumberPrompt& p, std::ostream* os) {
  *os << "\"" << p.title << "\" from " << p.start << " in " << p.min << ".." << p.max;
}

class StoryTest : public DesignerTest {
 protected:
  StoryTest() {
    gv::RegisterStoryPage();
    // The check page, whose log the story check writes.
    gv::RegisterProjectPage(gv::ProjectPage::Check,
                            [](gv::frmShell& shell) { return new gv::frmProjectCheck(shell, &shell); });
    savedBeep_ = gv::frmProjectStory::SystemBeep;
    savedDrag_ = gv::frmProjectStory::StartSceneDrag;
    gv::frmProjectStory::SystemBeep = [this] { ++beeps; };
    gv::frmProjectStory::StartSceneDrag = [this](QWidget*, std::int16_t x, std::int16_t y) { drags.push_back({x, y}); };
    std::string folder = CopyFolder(std::string(GV_BIN_DIR) + "/Projects/DawnBlade", "Projects/DawnBlade");
    project = folder + "/DawnBlade.gvp";
  }
  ~StoryTest() override {
    shell.reset();
    gv::frmProjectStory::SystemBeep = savedBeep_;
    gv::frmProjectStory::StartSceneDrag = savedDrag_;
  }

  // The main window with the sample project open and the story page shown.
  gv::frmProjectStory& Open() {
    shell = std::make_unique<gv::frmShell>();
    OpenProject(*shell, project);
    shell->show();
    Button(shell.get(), "chkProjectStory")->click();
    page = qobject_cast<gv::frmProjectStory*>(shell->Page(gv::ProjectPage::Story));
    EXPECT_NE(page, nullptr);
    return *page;
  }
  std::string Folder() const { return fs::path(project).parent_path().string(); }
  gv::clsProjectGorvSTORY& Story() { return shell->ProjectStory(); }
  bool Changed() const { return shell->Changed; }
  void Unchange() {
    shell->Changed = false;
    Action(shell.get(), "mnuFileSave")->setEnabled(false);
  }

  template <typename T = QWidget>
  T* C(const std::string& name) {
    return Control<T>(page, QString::fromStdString(name));
  }
  QLineEdit* Field(const std::string& name) { return C<QLineEdit>(name); }
  std::string Text(const std::string& name) { return Field(name)->text().toStdString(); }
  void Click(const std::string& name) { C<QAbstractButton>(name)->click(); }

  // Scrolls the window, when (x, y) is not in its first place, so that the
  // scene shows in it, and presses the mouse on its picture, which selects it.
  void Select(int x, int y) {
    int h = x < gv::frmProjectStory::kWindowColumns ? 0 : std::min(x, 26);
    int v = y < gv::frmProjectStory::kWindowRows ? 0 : std::min(y, 6);
    C<QScrollBar>("hscStoryMap")->setValue(h);
    C<QScrollBar>("vscStoryMap")->setValue(v);
    PressCell((y - v) * 100 + (x - h));
  }
  // The mouse pressed and released on the cell's picture, as the window system reports it.
  void PressCell(int cell) {
    QPoint at = CellPoint(cell, QPoint(10, 10));
    QTest::mousePress(page->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(page->windowHandle(), Qt::LeftButton, {}, at);
  }
  QPoint CellPoint(int cell, QPoint inside) { return C("imgScene_" + std::to_string(cell))->mapTo(page, inside); }
  // A double click on a control, as the window system reports it.
  void DoubleClick(QWidget* control) {
    QTest::mouseDClick(page->windowHandle(), Qt::LeftButton, {}, control->mapTo(page, control->rect().center()));
  }
  void DoubleClick(const std::string& control) { DoubleClick(C(control)); }

  // The number dialog a button opens, answered with OK and `value`, or
  // cancelled when there is none.
  NumberPrompt AskNumberBy(const std::string& button, std::optional<int> value) {
    NumberPrompt shown;
    WithModal([&] { Click(button); },
              [&](QWidget* dialog) {
                shown.title = dialog->windowTitle().toStdString();
                auto* box = Control<QLineEdit>(dialog, "txtNumber");
                auto* spin = Control<QSpinBox>(dialog, "updNumber");
                shown.start = box->text().toStdString();
                shown.min = spin->minimum();
                shown.max = spin->maximum();
                if (value) {
                  box->setText(QString::number(*value));
                  Control<QPushButton>(dialog, "cmdOK")->click();
                } else {
                  Control<QPushButton>(dialog, "cmdCancel")->click();
                }
              });
    return shown;
  }
  // The file picker a button opens: the file chosen, or cancelled when empty.
  void PickFile(const std::string& button, const std::string& file, std::string* caption = nullptr) {
    PickFileBy([&] { Click(button); }, file, caption);
  }
  void PickFileBy(const std::function<void()>& open, const std::string& file, std::string* caption = nullptr) {
    WithModal(open, [&](QWidget* picker) {
      if (caption) *caption = picker->windowTitle().toStdString();
      if (file.empty()) {
        Control<QPushButton>(picker, "cmdCancel")->click();
        return;
      }
      auto* list = Control<QListWidget>(picker, "lstFile");
      auto found = list->findItems(QString::fromStdString(file), Qt::MatchFixedString);
      ASSERT_EQ(found.size(), 1) << file;
      list->setCurrentItem(found[0]);
      Control<QPushButton>(picker, "cmdOK")->click();
    });
  }
  // Drops on a control of the page as a drag would: the drag enters the
  // control, which makes it the drag's target, and is dropped there.
  void Drop(QWidget* target, QMimeData* data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    delete data;
  }
  // A file dragged out of the resource list and dropped.
  void DropListFile(const std::string& target, const std::string& fileName) {
    gv::DraggedFileName = fileName;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(fileName));
    Drop(C(target), data);
  }
  // Drags the picture of window cell `from`: the mouse pressed on it and
  // moved with the button held; the drag itself is left to StartSceneDrag.
  void DragCell(int from) {
    QTest::mousePress(page->windowHandle(), Qt::LeftButton, {}, CellPoint(from, QPoint(10, 10)));
    QTest::mouseMove(page->windowHandle(), CellPoint(from, QPoint(14, 14)));
    QTest::mouseMove(page->windowHandle(), CellPoint(from, QPoint(18, 18)));
    QTest::mouseRelease(page->windowHandle(), Qt::LeftButton, {}, CellPoint(from, QPoint(18, 18)));
  }
  void DropScene(const std::string& target, int x, int y) { Drop(C(target), gv::frmProjectStory::SceneDragData(x, y)); }
  // Chooses a list entry as the user does.
  void Choose(const std::string& list, int index) {
    auto* box = C<QComboBox>(list);
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // The mouse moved over a control (its centre, or `at`) as the window
  // system reports it: the guide pane's text.
  std::string GuideOver(const std::string& control, std::optional<QPoint> at = std::nullopt) {
    QWidget* w = C(control);
    // From the page's bare margin, so the pointer enters the control afresh.
    QTest::mouseMove(page->windowHandle(), QPoint(2, 2));
    QTest::mouseMove(page->windowHandle(), w->mapTo(page, at.value_or(w->rect().center())));
    return C<QLabel>("lblGuide")->text().toStdString();
  }

  std::unique_ptr<gv::frmShell> shell;
  gv::frmProjectStory* page = nullptr;
  std::string project;
  int beeps = 0;
  std::vector<std::pair<int, int>> drags;

 private:
  std::function<void()> savedBeep_;
  std::function<void(QWidget*, std::int16_t, std::int16_t)> savedDrag_;
};

}  // namespace gvtest
