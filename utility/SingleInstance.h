#pragma once
// Keeps a program to one running instance per user: the first instance holds
// a lock file named after the program in the temporary folder; another one
// finds it held. A lock left by an instance that died is taken over.
#include <QLockFile>
#include <memory>
#include <string>

namespace gv {

class SingleInstance {
 public:
  explicit SingleInstance(const std::string& programName);
  // True when no other instance of the program holds the lock.
  bool IsFirst() const { return first_; }
  // The lock file's path.
  const std::string& LockPath() const { return path_; }

 private:
  std::string path_;
  std::unique_ptr<QLockFile> lock_;
  bool first_ = false;
};

}  // namespace gv
