#include "platform/WriterLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gv {

WriterLock::Result WriterLock::Take(const std::filesystem::path& path) {
  Release();
  // Not blocking: a pipe of the name is locked, never waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Result::Failed;
  return Lock(fd);
}

WriterLock::Result WriterLock::Hold(int fd) {
  Release();
  // A lock of its own on the same open file, so that the writer may close
  // its descriptor (and hear of a failed write there) before it lets go.
  const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return Result::Failed;
  return Lock(own);
}

WriterLock::Result WriterLock::Lock(int fd) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return Result::Taken;
  }
  const int e = errno;
  ::close(fd);
  errno = e;
  return e == EWOULDBLOCK ? Result::Busy : Result::NoLocks;
}

bool WriterLock::Holds(const std::filesystem::path& path) const {
  struct stat held {}, named {};
  return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void WriterLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace gv
