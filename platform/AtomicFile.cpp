#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <signal.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gv {
namespace {

// Temporary names: ".~" target "." pid "." six characters. The pid tells a
// later save whether the process that made the file is still at work.
std::string Prefix(const std::string& target) { return ".~" + target + "."; }

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// True when `name` is one of the temporary files a save of `target` makes.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
  const std::string prefix = Prefix(target);
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rest = name.substr(prefix.size());
  std::size_t dot = rest.find('.');
  if (dot == std::string::npos) return rest.size() == 6;  // an older build's name
  return AllDigits(rest.substr(0, dot)) && rest.size() - dot - 1 == 6;
}

// The pid in a temporary name; 0 for a name without one (made by an older
// build, which wrote no pid), which counts as left behind.
long OwnerOf(const std::string& name, const std::string& target) {
  std::string rest = name.substr(Prefix(target).size());
  std::size_t dot = rest.find('.');
  if (dot == std::string::npos) return 0;
  return std::strtol(rest.substr(0, dot).c_str(), nullptr, 10);
}

bool Alive(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return true;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}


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

// A fresh name for the temporary file beside the target.
std::string TemporaryName(const fs::path& folder, const std::string& target, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  auto now = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  char tail[16];
  std::snprintf(tail, sizeof tail, "%06x", (now ^ (++counter * 2654435761u) ^ attempt) & 0xFFFFFFu);
  return (folder / (Prefix(target) + std::to_string(::getpid()) + "." + tail)).string();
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
// it, complete and synced, under the name `temporary`. With `anonymous` the
// file has no name until it is complete, so a save cut short leaves
// nothing; kNoAnonymous tells that the folder cannot do that.
constexpr int kNoAnonymous = -1;

int WriteTemporary(bool anonymous, const std::string& path, const fs::path& folder, const std::string& name,
                   const std::function<int(int)>& fill, FileSync sync, std::string& temporary) {
  temporary.clear();
  int fd = -1;
  if (anonymous) {
    fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return kNoAnonymous;  // the named way tells what is wrong
  } else {
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
      temporary = TemporaryName(folder, name, attempt);
      fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) return errno;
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
      linked = TemporaryName(folder, name, attempt);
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
  if (sync != FileSync::Started) SweepLeftovers(folder.string(), {name});

  std::string temporary;
  // The content is written once: the nameless way only where the folder
  // takes it and the file can be named afterwards through /proc.
  const bool anonymous = ::access("/proc/self/fd", X_OK) == 0;
  int e = WriteTemporary(anonymous, path, folder, name, fill, sync, temporary);
  if (e == kNoAnonymous) e = WriteTemporary(false, path, folder, name, fill, sync, temporary);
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

std::unordered_set<std::string> SweepLeftovers(const std::string& folder, const std::vector<std::string>& names) {
  std::unordered_set<std::string> left;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return left;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    bool swept = false;
    // Every temporary name starts so; the others are not compared further.
    if (name.compare(0, 2, ".~") == 0) {
      for (const std::string& target : names) {
        if (IsTemporaryOf(name, target) && !Alive(OwnerOf(name, target))) {
          swept = ::unlinkat(::dirfd(dir), name.c_str(), 0) == 0;
          break;
        }
      }
    }
    if (!swept) left.insert(name);
  }
  ::closedir(dir);
  return left;
}

}  // namespace gv
