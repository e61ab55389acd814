#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <string>

namespace gvtest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, without a trailing separator.
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string File(const std::string& name) const;
  // Writes bytes to a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // The whole content of a file ("" when missing).
  static std::string Read(const std::string& path);

 private:
  std::string path_;
};

}  // namespace gvtest
