#pragma once
// A lock on what a writer is making (a staging folder of a set of files),
// held from the moment it is made to the writer's end; whoever recovers
// what a writer left holds one while recovering it. The system drops it
// when its holder ends, however it ends. Process numbers cannot tell that:
// they repeat after a reboot, every run in a container has the same ones,
// and number 1 always lives.
#include <filesystem>

namespace gv {

class WriterLock {
 public:
  enum class Result { Taken, Busy, NoLocks, Failed };
  WriterLock() = default;
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;
  ~WriterLock() { Release(); }

  // Takes the lock on `folder` unless another holds it. NoLocks where the
  // file system takes none; Failed, with errno, where the folder cannot be
  // opened.
  Result Take(const std::filesystem::path& folder);
  // Whether `folder` still names the folder held: one who recovers sets may
  // have taken it away between its making and its lock.
  bool Holds(const std::filesystem::path& folder) const;
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace gv
