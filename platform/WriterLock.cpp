#include "platform/WriterLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gv {

WriterLock::Result WriterLock::Take(const std::filesystem::path& folder) {
  Release();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return Result::Taken;
  }
  const int e = errno;
  ::close(fd);
  return e == EWOULDBLOCK ? Result::Busy : Result::NoLocks;
}

bool WriterLock::Holds(const std::filesystem::path& folder) const {
  struct stat held {}, named {};
  return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(folder.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

void WriterLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace gv
