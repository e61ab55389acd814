// Test entry for window tests: an application on the offscreen platform, the
// window-system services installed, and a private settings file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/DialogService.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/ProgramEnd.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/media/LinkedMedia.h"
#include "support/UnscriptedDialogs.h"

namespace {

// A window that outlives its test is a leak the leak checker cannot see: the
// application still lists it. Each one is named, and the run fails.
class LeftWindows : public ::testing::EmptyTestEventListener {
 public:
  int found = 0;

 private:
  void OnTestStart(const ::testing::TestInfo&) override { before_ = QApplication::topLevelWidgets().size(); }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (windows.size() <= before_) return;
    ++found;
    std::fprintf(stderr, "%s.%s left windows:", test.test_suite_name(), test.name());
    for (QWidget* w : windows)
      std::fprintf(stderr, " %s \"%s\"", w->metaObject()->className(), qPrintable(w->objectName()));
    std::fprintf(stderr, "\n");
  }
  qsizetype before_ = 0;
};

// Each test starts with the dialogs that fail it on a message box it did
// not script, whatever the test before left installed.
class FreshDialogs : public ::testing::EmptyTestEventListener {
 public:
  explicit FreshDialogs(gv::DialogService& dialogs) : dialogs_(dialogs) {}

 private:
  void OnTestStart(const ::testing::TestInfo&) override { gv::SetDialogs(&dialogs_); }
  gv::DialogService& dialogs_;
};

}  // namespace

namespace {

int Run(int argc, char** argv) {
  std::string settings =
      (std::filesystem::temp_directory_path() / ("gvtest-settings-" + std::to_string(getpid()) + ".ini")).string();
  setenv("GV_REGISTRY_FILE", settings.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The tests link the sound and movie players rather than load their module.
  gv::SetMediaPartsSource(&gv::LinkedMediaParts);
  gv::InstallQtPlatform();
  static gvtest::UnscriptedDialogs unscripted(gv::Dialogs());
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDialogs(unscripted));
  auto* left = new LeftWindows;  // the listener list owns it
  ::testing::UnitTest::GetInstance()->listeners().Append(left);
  int rc = RUN_ALL_TESTS();
  if (left->found > 0) rc = 1;
  std::error_code ec;
  std::filesystem::remove(settings, ec);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Ended as the programs end, after the application is gone.
  gv::EndProgram(Run(argc, argv));
}
