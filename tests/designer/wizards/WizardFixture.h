#pragma once
// What the wizard tests share: the designer's fixture with a work folder
// copied from the default file set, the beeps counted, the windows a test
// opened deleted afterwards, and helpers that answer the number dialog and
// the file picker, find controls by name and drop files on them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "designer/shell/DesignerFixture.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/WizardField.h"
#include "designer/wizards/WizardFrame.h"
#include "support/BmpFiles.h"
#include "support/Screens.h"

namespace gvtest {

class WizardTest : public DesignerTest {
 protected:
  WizardTest() {
    work = CopyFolder(DefaultSet(), "Projects/Work");
    gv::WorkFolder = work;
    gv::ProjectFolder = work + "/";
    gv::ProjectFileTitle = "Original.gvp";
    savedBeep_ = gv::WizardBeep;
    gv::WizardBeep = [this] { ++beeps; };
  }
  ~WizardTest() override {
    for (auto& w : windows_)
      if (w) delete w.data();
    gv::WizardBeep = savedBeep_;
  }

  // A wizard of type W, shown, kept for deletion at the end.
  template <typename W>
  W* Make() {
    auto* w = new W(nullptr);
    windows_.emplace_back(w);
    w->show();
    return w;
  }
  // A wizard of type W with the work folder's file `name` loaded.
  template <typename W>
  W* Open(const std::string& name) {
    W* w = Make<W>();
    w->LoadFile(File(name));
    return w;
  }
  std::string File(const std::string& name) const { return work + "/" + name; }
  std::string Outside(const std::string& name) const { return settings.dir().File("outside/" + name); }
  // Writes bytes to a file outside the work folder and gives its path.
  std::string WriteOutside(const std::string& name, const std::string& bytes) const {
    return settings.dir().Write("outside/" + name, bytes);
  }

  // A resource file of the work folder, read as a resource of class R.
  template <typename R>
  R Read(const std::string& name) {
    R resource;
    EXPECT_TRUE(resource.InputFile(File(name))) << name;
    return resource;
  }
  // A copy of the work folder's file `from`, and of its companion when it
  // has one, under `name`, changed by `change`.
  template <typename R>
  void Variant(const std::string& from, const std::string& name, const std::function<void(R&)>& change) {
    R resource = Read<R>(from);
    change(resource);
    ASSERT_TRUE(resource.OutputFile(File(name)));
    if (gv::FileExists(File(from + ".r1"))) gv::CopyFileReplace(File(from + ".r1"), File(name + ".r1"));
  }

  static QString Text(QObject* w, const char* name) { return Control<QLineEdit>(w, name)->text(); }
  static std::string Str(QObject* w, const char* name) { return Text(w, name).toStdString(); }
  static bool Enabled(QObject* w, const char* name) { return Control<QWidget>(w, name)->isEnabled(); }
  static void Click(QObject* w, const QString& name) { Control<QAbstractButton>(w, name)->click(); }
  // Each named box shows its text.
  static void ExpectTexts(QObject* w, std::span<const std::pair<const char*, const char*>> shown) {
    for (const auto& [box, text] : shown) EXPECT_EQ(Text(w, box), QString::fromUtf8(text)) << box;
  }
  // None of the named controls is shown in the window.
  static void ExpectHidden(QWidget* w, std::initializer_list<const char*> names) {
    for (const char* name : names) EXPECT_FALSE(Control<QWidget>(w, name)->isVisibleTo(w)) << name;
  }

  // What the number dialog offered.
  struct NumberAsked {
    std::string title;
    QString start;
  };
  // Clicks the button, which opens the number dialog, and answers it with
  // `answer` typed and OK, or with Cancel when there is none.
  static NumberAsked AnswerNumber(QObject* w, const QString& button, std::optional<int> answer) {
    NumberAsked asked;
    WithModal([&] { Click(w, button); },
              [&](QWidget* dialog) {
                asked.title = dialog->windowTitle().toStdString();
                asked.start = Control<QLineEdit>(dialog, "txtNumber")->text();
                if (answer) {
                  Control<QLineEdit>(dialog, "txtNumber")->setText(QString::number(*answer));
                  Control<QPushButton>(dialog, "cmdOK")->click();
                } else {
                  Control<QPushButton>(dialog, "cmdCancel")->click();
                }
              });
    return asked;
  }
  // Clicks the button, which opens the file picker, and picks the file
  // named `file`, or cancels with nullopt. The picker's caption.
  static std::string Pick(QObject* w, const QString& button, const std::optional<std::string>& file) {
    std::string caption;
    WithModal([&] { Click(w, button); },
              [&](QWidget* dialog) {
                caption = dialog->windowTitle().toStdString();
                auto* list = Control<QListWidget>(dialog, "lstFile");
                if (file) {
                  auto found = list->findItems(QString::fromStdString(*file), Qt::MatchExactly);
                  EXPECT_EQ(found.size(), 1) << *file;
                  if (!found.isEmpty()) list->setCurrentItem(found.front());
                  Control<QPushButton>(dialog, "cmdOK")->click();
                } else {
                  Control<QPushButton>(dialog, "cmdCancel")->click();
                }
              });
    return caption;
  }
  // Files dropped from the system's file manager on the control.
  static void DropFiles(QObject* w, const char* name, const std::vector<std::string>& paths) {
    auto* target = Control<QWidget>(w, name);
    QMimeData data;
    QList<QUrl> urls;
    for (const auto& p : paths) urls << QUrl::fromLocalFile(QString::fromStdString(p));
    data.setUrls(urls);
    Drop(target, data);
  }
  // A file of the resource list dropped on the control, as the list drags it.
  static void DropListFile(QObject* w, const char* name, const std::string& fileName) {
    gv::DraggedFileName = fileName;
    auto* target = Control<QWidget>(w, name);
    QMimeData data;
    data.setText(QString::fromStdString(fileName));
    Drop(target, data);
  }
  // The drag enters the control, then drops: the window system only drops
  // on a control that took the drag.
  static void Drop(QWidget* target, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
  static void DoubleClick(QObject* w, const char* name) {
    auto* target = Control<QWidget>(w, name);
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }

  // Runs the main window's OpenWizard, which waits for the window, and
  // runs `look` on the window of slot 1 while it is open; then closes it.
  // Nothing is looked at when the window closed at once.
  static void OpenAndLookAt(gv::frmShell& shell, bool newFile, const std::function<void(gv::WizardWindow&)>& look) {
    QTimer::singleShot(0, &shell, [&] {
      gv::WizardWindow* w = shell.WizardInSlot(1);
      if (!w) return;
      look(*w);
      w->close();
    });
    shell.OpenWizard(newFile);
    // A window that closed at once left the look pending: run it while its
    // variables live.
    QCoreApplication::processEvents();
  }
  // The caption of the window OpenWizard opened; the empty text when it
  // closed at once.
  static std::string OpenAndLook(gv::frmShell& shell, bool newFile) {
    std::string caption;
    OpenAndLookAt(shell, newFile, [&](gv::WizardWindow& w) { caption = w.windowTitle().toStdString(); });
    return caption;
  }

  // The main window's resource list showing the files of `kind`.
  static void ListKind(gv::frmShell& shell, gv::ResourceKind kind) {
    shell.optResType_Click(static_cast<int>(kind));
    shell.ListReplace();
  }
  // Clicks the file named `file` in the main window's resource list.
  static void Choose(gv::frmShell& shell, const std::string& file) {
    auto* list = Control<QListWidget>(&shell, "flsResource");
    auto found = list->findItems(QString::fromStdString(file), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << file;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
  }

  // An 8-bit bitmap of the size, padded with zero bytes to `length` when that is larger.
  static std::string Bitmap(int width, int height, std::size_t length = 0) {
    std::string bytes = SheetBmp(width, height);
    if (bytes.size() < length) bytes.resize(length, '\0');
    return bytes;
  }

  // The message boxes shown so far, caption and text.
  std::vector<std::pair<std::string, std::string>> Boxes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& s : dialogs.shown())
      if (s.kind == "msgbox") out.emplace_back(s.title, s.text);
    return out;
  }
  using Box = std::pair<std::string, std::string>;
  using BoxList = std::vector<Box>;

  std::string work;
  int beeps = 0;

 private:
  std::vector<QPointer<QWidget>> windows_;
  std::function<void()> savedBeep_;
};

}  // namespace gvtest
