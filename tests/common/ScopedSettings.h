#pragma once
// Points the shared settings file and the program folder at a fresh folder
// for one test, and puts them back afterwards.
#include <cstdlib>
#include <string>

#include "platform/AppInfo.h"
#include "support/TempDir.h"

namespace gvtest {

class ScopedSettings {
 public:
  ScopedSettings() : savedApp_(gv::AppPath()) {
    const char* saved = std::getenv("GV_REGISTRY_FILE");
    savedFile_ = saved ? saved : "";
    setenv("GV_REGISTRY_FILE", SettingsFile().c_str(), 1);
    gv::SetAppPath(dir_.File("app"));
    dir_.Write("app/.keep", "");
  }
  ~ScopedSettings() {
    setenv("GV_REGISTRY_FILE", savedFile_.c_str(), 1);
    gv::SetAppPath(savedApp_);
  }
  ScopedSettings(const ScopedSettings&) = delete;
  ScopedSettings& operator=(const ScopedSettings&) = delete;

  const TempDir& dir() const { return dir_; }
  std::string SettingsFile() const { return dir_.File("settings.ini"); }
  // The program folder.
  std::string App() const { return dir_.File("app"); }

 private:
  TempDir dir_;
  std::string savedFile_;
  std::string savedApp_;
};

}  // namespace gvtest
