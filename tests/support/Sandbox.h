#pragma once
// A folder of the test's own made the current folder for as long as it
// lives. Whatever a relative path would make, write or delete lands here, so
// "nothing was made" is looked for here, never at the real root. Files put
// here first are bait: a procedure that wrongly deletes or rewrites at a
// relative path changes them.
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "support/TempDir.h"

namespace gvtest {

class Sandbox {
 public:
  Sandbox() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
  ~Sandbox() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const TempDir& dir() const { return dir_; }

  // Every entry below the folder by its relative path, with the file's
  // bytes ("/" for a folder).
  std::map<std::string, std::string> Contents() const {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path())) {
      const std::string name = std::filesystem::relative(e.path(), dir_.path()).string();
      out[name] = e.is_directory() ? std::string("/") : TempDir::Read(e.path().string());
    }
    return out;
  }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};

}  // namespace gvtest
