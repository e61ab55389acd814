#pragma once
// A lock on what a writer is making (the temporary file of a replaced file,
// the staging folder of a set of files), held from the moment it is made to
// the writer's end; whoever removes or recovers what a writer left holds one
// while doing so. The system drops it when its holder ends, however it ends.
// Process numbers cannot tell that: they repeat after a reboot, every run in
// a container has the same ones, and number 1 always lives.
#include <filesystem>

namespace gv {

class WriterLock {
 public:
  enum class Result { Taken, Busy, NoLocks, Failed };
  WriterLock() = default;
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;
  // Handed on, as to the thread that removes what it holds.
  WriterLock(WriterLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  WriterLock& operator=(WriterLock&& other) noexcept {
    if (this != &other) {
      Release();
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  ~WriterLock() { Release(); }

  // Takes the lock on the file or folder `path` unless another holds it.
  // NoLocks where the file system takes none; Failed, with errno, where it
  // cannot be opened.
  Result Take(const std::filesystem::path& path);
  // The same on a file the writer has just made and holds open as `fd`,
  // which may still have no name.
  Result Hold(int fd);
  // Whether `path` still names the file or folder held: one who removes
  // leftovers may have taken it away between its making and its lock.
  bool Holds(const std::filesystem::path& path) const;
  void Release();

 private:
  // Takes the lock on `fd`, which this then owns.
  Result Lock(int fd);

  int fd_ = -1;
};

}  // namespace gv
