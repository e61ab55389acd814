#pragma once
// Puts TMPDIR at a folder of the test's own for as long as it lives.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace gvtest {

class ScopedTempFolder {
 public:
  explicit ScopedTempFolder(const std::string& folder, bool make = true) {
    const char* saved = std::getenv("TMPDIR");
    had_ = saved != nullptr;
    saved_ = saved ? saved : "";
    if (make) std::filesystem::create_directories(folder);
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~ScopedTempFolder() {
    if (had_) {
      setenv("TMPDIR", saved_.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  ScopedTempFolder(const ScopedTempFolder&) = delete;
  ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

 private:
  bool had_ = false;
  std::string saved_;
};

}  // namespace gvtest
