// Test entry for window tests: an application on the offscreen platform, the
// window-system services installed, and a private settings file.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string settings =
      (std::filesystem::temp_directory_path() / ("gvtest-settings-" + std::to_string(getpid()) + ".ini")).string();
  setenv("GV_REGISTRY_FILE", settings.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  gv::InstallQtPlatform();
  int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove(settings, ec);
  return rc;
}
