#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Leftovers.h"
#include "platform/WriterLock.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

int WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    ssize_t w = ::write(fd, p + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return w < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(w);
  }
  return 0;
}

mode_t NewFileMode() {
  // The mask is read where the system shows it: asking umask() for it sets
  // it for a moment, and a file another thread creates meanwhile would
  // take no mask at all.
  mode_t mask = 0;
  bool found = false;
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned value = 0;
    while (!found && std::fgets(line, sizeof line, status))
      found = std::sscanf(line, "Umask: %o", &value) == 1;
    std::fclose(status);
    mask = static_cast<mode_t>(value);
  }
  if (!found) {
    static std::mutex reading;
    const std::lock_guard<std::mutex> hold(reading);
    mask = ::umask(0);
    ::umask(mask);
  }
  return 0666 & ~mask;
}

// Writes the bytes into a new temporary file beside the target and leaves
// it, complete and synced, under the name `temporary`, held by `lock` from
// its making on, so that no sweep of the folder takes it away while its
// writer lives. With `anonymous` the file has no name until it is
// complete, so a save cut short leaves nothing; kNoAnonymous tells that the
// folder cannot do that.
constexpr int kNoAnonymous = -1;

int WriteTemporary(bool anonymous, const std::string& path, const fs::path& folder, const std::string& name,
                   const std::function<int(int)>& fill, FileSync sync, std::string& temporary, WriterLock& lock) {
  temporary.clear();
  int fd = -1;
  if (anonymous) {
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return kNoAnonymous;  // the named way tells what is wrong
    lock.Hold(fd);
  } else {
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
      temporary = TemporaryFileName(folder, name, attempt);
      fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) return errno;
      // A sweep may have taken the new name away before it was held:
      // another one then.
      if (fd >= 0 && lock.Hold(fd) != WriterLock::Result::NoLocks && !lock.Holds(temporary)) {
        ::close(fd);
        fd = -1;
      }
    }
    if (fd < 0) return EEXIST;
  }
  auto fail = [&](int error) {
    ::close(fd);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
    return error;
  };

  if (int e = fill(fd)) return fail(e);
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only the superuser may give a file away; the content matters more.
      }
    }
  } else if (::fchmod(fd, NewFileMode()) != 0) {
    return fail(errno);
  }
  if (sync == FileSync::Now && ::fsync(fd) != 0) return fail(errno);
  if (sync == FileSync::Started) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);

  if (anonymous) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    int e = EEXIST;
    std::string linked;
    for (unsigned attempt = 0; e == EEXIST && attempt < 100; ++attempt) {
      linked = TemporaryFileName(folder, name, attempt);
      e = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, linked.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }
    if (e != 0) return fail(e);
    temporary = linked;
  }
  if (::close(fd) != 0) {
    int e = errno;
    ::unlink(temporary.c_str());
    temporary.clear();
    return e;
  }
  return 0;
}

}  // namespace

int ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size) {
  return ReplaceFileWith(path, [&](int fd) { return WriteAll(fd, data, size); }, FileSync::Now);
}

int ReplaceFileWith(const std::string& path, const std::function<int(int fd)>& fill, FileSync sync) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  SweepFolderOnce(folder.string());

  std::string temporary;
  WriterLock lock;
  // The content is written once: the nameless way only where the folder
  // takes it and the file can be named afterwards through /proc.
  const bool anonymous = ::access("/proc/self/fd", X_OK) == 0;
  int e = WriteTemporary(anonymous, path, folder, name, fill, sync, temporary, lock);
  if (e == kNoAnonymous) e = WriteTemporary(false, path, folder, name, fill, sync, temporary, lock);
  if (e != 0) return e;
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    e = errno;
    ::unlink(temporary.c_str());
    return e;
  }
  // The folder is not synced after the rename: that would flush the disk a
  // second time, at nearly the cost of the file's own sync, for a rename the
  // system makes lasting within seconds anyway. A crash before then finds
  // the target whole, with its old content.
  return 0;
}

}  // namespace gv
