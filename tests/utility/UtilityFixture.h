#pragma once
// What the tests of the list utility and the episode starter share: a private
// settings file and program folder, scripted dialogs, a shell that records
// what it was asked to open, scenario folders written through the record
// classes, and a way to act on a modal window while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/ScopedSettings.h"
#include "common/clsHistory.h"
#include "model/clsProjectGORV.h"
#include "platform/DialogService.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "support/BmpFiles.h"

namespace gvtest {

// Opens nothing; remembers every document and address it was given.
class RecordingShell : public gv::ShellService {
 public:
  RecordingShell() : previous_(&gv::Shell()) { gv::SetShell(this); }
  ~RecordingShell() override { gv::SetShell(previous_); }
  int Open(const std::string& document) override {
    opened.push_back(document);
    return 2;  // as a missing file answers
  }
  std::vector<std::string> opened;

 private:
  gv::ShellService* previous_;
};

// Scripted dialogs whose unanswered message boxes take their default button
// rather than reaching a real window.
class QuietDialogs {
 public:
  QuietDialogs() { gv::SetDialogs(nullptr); }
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

class UtilityTest : public ::testing::Test {
 protected:
  ScopedSettings settings;
  QuietDialogs quiet;
  gv::ScriptedDialogs dialogs;
  RecordingShell shell;

  std::string App() const { return settings.App(); }
  std::string Folder() const { return settings.dir().path(); }

  // A scenario file written through the project record, in its own folder
  // (created), with the 240 x 180 package picture when asked.
  std::string Scenario(const std::string& relative, const std::string& title, const std::string& author = "",
                       const std::string& about = "", bool package = false) const {
    std::string path = settings.dir().File(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gv::clsProjectGORV record;
    record.SetScenarioTitle(title);
    record.SetScenarioAuthor(author);
    record.SetScenarioAbout(about);
    EXPECT_TRUE(record.OutputFile(path));
    if (package)
      settings.dir().Write(std::filesystem::path(relative).parent_path().string() + "/gorvpk.rg", SheetBmp(240, 180));
    return path;
  }

  // The list file in the program folder holding `paths`, added in this order
  // (so the first stands in slot 31 until the list is opened and packed).
  void RegisterList(const std::vector<std::string>& paths, bool projects = false) const {
    gv::clsHistory list;
    for (const auto& p : paths) list.AddHistory(p);
    ASSERT_TRUE(list.OutputFile(ListFile(projects)));
  }
  std::string ListFile(bool projects = false) const { return App() + (projects ? "/regp.gorv" : "/regs.gorv"); }
  // The entries of a list file, slot 0 first, without the empty ones.
  std::vector<std::string> ListEntriesOf(bool projects = false) const {
    gv::clsHistory list;
    EXPECT_TRUE(list.InputFile(ListFile(projects)));
    std::vector<std::string> out;
    for (int s = 0; s < gv::clsHistory::kEntries; ++s)
      if (list.HistoryUse(s)) out.push_back(list.History(s));
    return out;
  }
};

}  // namespace gvtest
