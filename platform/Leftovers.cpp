#include "platform/Leftovers.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <signal.h>
#include <system_error>
#include <unordered_set>
#include <dirent.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gv {
namespace {

// The pid tells a later save whether the process that made the file is
// still at work.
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

// The file a temporary name was made for, or "" for a name no save makes.
std::string TargetOfTemporary(const std::string& name) {
  if (name.compare(0, 2, ".~") != 0) return "";
  const std::size_t last = name.rfind('.');
  if (last == std::string::npos || last <= 2) return "";
  // With the saver's pid before the last part, else an older build's name.
  const std::size_t pid = name.rfind('.', last - 1);
  if (pid != std::string::npos && pid > 2 && IsTemporaryOf(name, name.substr(2, pid - 2)))
    return name.substr(2, pid - 2);
  return IsTemporaryOf(name, name.substr(2, last - 2)) ? name.substr(2, last - 2) : "";
}

// Six characters that no other name made now is likely to end in.
std::string FreshTail(unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  auto now = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  char tail[16];
  std::snprintf(tail, sizeof tail, "%06x", (now ^ (++counter * 2654435761u) ^ attempt) & 0xFFFFFFu);
  return tail;
}

// The folders this process has swept; a forked child has its own pid and
// sweeps again.
struct SweptFolders {
  std::mutex lock;
  pid_t pid = 0;
  std::unordered_set<std::string> folders;
};

}  // namespace

std::string TemporaryFileName(const fs::path& folder, const std::string& target, unsigned attempt) {
  return (folder / (Prefix(target) + std::to_string(::getpid()) + "." + FreshTail(attempt))).string();
}

void SweepFolderOnce(const std::string& folder) {
  const std::string key = folder.empty() ? "." : folder;
  static SweptFolders swept;
  {
    const std::lock_guard<std::mutex> hold(swept.lock);
    if (swept.pid != ::getpid()) {
      swept.folders.clear();
      swept.pid = ::getpid();
    }
    if (!swept.folders.insert(key).second) return;
  }
  DIR* dir = ::opendir(key.c_str());
  if (!dir) {
    // Asked again by the next save, which may find it.
    const std::lock_guard<std::mutex> hold(swept.lock);
    swept.folders.erase(key);
    return;
  }
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string target = TargetOfTemporary(name);
    if (!target.empty() && !Alive(OwnerOf(name, target))) ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

std::optional<StagingFolder> ParseStagingFolder(const std::string& name) {
  if (name.compare(0, 2, ".~") != 0) return std::nullopt;
  const std::size_t last = name.rfind('.');
  if (last == std::string::npos || last < 4) return std::nullopt;
  const std::string tag = name.substr(last + 1);
  if (tag.size() != 7 || (tag[0] != 'n' && tag[0] != 'o' && tag[0] != 'c')) return std::nullopt;
  const std::size_t mid = name.rfind('.', last - 1);
  if (mid == std::string::npos || mid <= 2) return std::nullopt;
  const std::string pid = name.substr(mid + 1, last - mid - 1);
  if (!AllDigits(pid)) return std::nullopt;
  return StagingFolder{name.substr(2, mid - 2), std::strtol(pid.c_str(), nullptr, 10), tag[0]};
}

std::string StagingFolderName(const std::string& stem, char kind, unsigned attempt) {
  return ".~" + stem + "." + std::to_string(::getpid()) + "." + kind + FreshTail(attempt);
}

bool LeftBehind(const fs::path& folder, long owner, WriterLock& lock) {
  switch (lock.Take(folder)) {
    case WriterLock::Result::Taken:
      return true;
    case WriterLock::Result::NoLocks:
      return !Alive(owner);
    default:
      return false;  // held, gone meanwhile, or not ours to open
  }
}

void RemoveTree(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(folder, ec);
}

}  // namespace gv
