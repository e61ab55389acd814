#include "platform/Leftovers.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <signal.h>
#include <sstream>
#include <system_error>
#include <unordered_set>
#include <dirent.h>
#include <pthread.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace gv {
namespace {

std::string Prefix(const std::string& target) { return ".~" + target + "."; }

bool AllOf(const std::string& s, const char* allowed) {
  return !s.empty() && s.find_first_not_of(allowed) == std::string::npos;
}

// A writer as its name gives it: "pid", or "pid-start-boot".
struct Writer {
  long pid = 0;
  std::string start, boot;
};

std::optional<Writer> ParseWriter(const std::string& name) {
  const std::size_t first = name.find('-');
  if (first == std::string::npos) {
    if (!AllOf(name, "0123456789")) return std::nullopt;
    return Writer{std::strtol(name.c_str(), nullptr, 10), {}, {}};
  }
  const std::size_t second = name.find('-', first + 1);
  if (second == std::string::npos) return std::nullopt;
  Writer w{std::strtol(name.substr(0, first).c_str(), nullptr, 10), name.substr(first + 1, second - first - 1),
           name.substr(second + 1)};
  if (!AllOf(name.substr(0, first), "0123456789") || !AllOf(w.start, "0123456789") ||
      !AllOf(w.boot, "0123456789abcdef"))
    return std::nullopt;
  return w;
}

// A process as the system's process folder shows it: its number there and
// the moment it started, in clock ticks since the boot.
struct ShownProcess {
  std::string pid, start;
};

// The process `which` ("self" or a number as the folder gives it); none
// where the folder shows none.
std::optional<ShownProcess> Shown(const std::string& which) {
  std::ifstream stat("/proc/" + which + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // The fields after the program's name, which may hold anything, in
  // parentheses: the start is the 20th of them.
  const std::size_t name = line.rfind(')');
  if (name == std::string::npos) return std::nullopt;
  ShownProcess shown{line.substr(0, line.find(' ')), {}};
  std::istringstream fields(line.substr(name + 1));
  for (int k = 0; k < 20 && fields >> shown.start; ++k) {
  }
  if (!AllOf(shown.pid, "0123456789") || !AllOf(shown.start, "0123456789")) return std::nullopt;
  return shown;
}

// The first eight digits of this boot's id; "" where the system shows none.
const std::string& BootName() {
  static const std::string boot = [] {
    std::ifstream id("/proc/sys/kernel/random/boot_id");
    std::string text, digits;
    std::getline(id, text);
    for (char c : text)
      if (std::isxdigit(static_cast<unsigned char>(c)) && digits.size() < 8)
        digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return digits.size() == 8 ? digits : std::string();
  }();
  return boot;
}

// Whether the writer still lives, as far as its name tells.
bool Alive(const std::string& name) {
  const std::optional<Writer> w = ParseWriter(name);
  if (!w || w->pid <= 0) return false;
  if (name == WriterName()) return true;
  if (w->start.empty() || BootName().empty()) {
    // The number alone: only a process of that number that has ended
    // tells anything.
    if (w->pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(w->pid), 0) == 0 || errno != ESRCH;
  }
  const std::optional<ShownProcess> shown = Shown(std::to_string(w->pid));
  return w->boot == BootName() && shown && shown->start == w->start;
}

// True when `name` is one of the temporary files a save of `target` makes.
bool IsTemporaryOf(const std::string& name, const std::string& target) {
  const std::string prefix = Prefix(target);
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rest = name.substr(prefix.size());
  std::size_t dot = rest.find('.');
  if (dot == std::string::npos) return rest.size() == 6;  // an older build's name
  return ParseWriter(rest.substr(0, dot)) && rest.size() - dot - 1 == 6;
}

// The writer in a temporary name; "" for a name without one (made by an
// older build, which wrote no pid), which counts as left behind.
std::string WriterOf(const std::string& name, const std::string& target) {
  std::string rest = name.substr(Prefix(target).size());
  std::size_t dot = rest.find('.');
  if (dot == std::string::npos) return "";
  return rest.substr(0, dot);
}

// The file a temporary name was made for, or "" for a name no save makes.
std::string TargetOfTemporary(const std::string& name) {
  if (name.compare(0, 2, ".~") != 0) return "";
  const std::size_t last = name.rfind('.');
  if (last == std::string::npos || last <= 2) return "";
  // With the saver before the last part, else an older build's name.
  const std::size_t writer = name.rfind('.', last - 1);
  if (writer != std::string::npos && writer > 2 && IsTemporaryOf(name, name.substr(2, writer - 2)))
    return name.substr(2, writer - 2);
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

// The folders this run has swept; a forked child sweeps again.
struct SweptFolders {
  std::mutex lock;
  std::uint64_t run = 0;
  std::unordered_set<std::string> folders;
};

std::atomic<std::uint64_t> g_run{1};

void ForkedChildRuns() { g_run.fetch_add(1); }

}  // namespace

std::uint64_t ThisRun() {
  static const bool told = ::pthread_atfork(nullptr, nullptr, ForkedChildRuns) == 0;
  // Without word of forks, the process number tells them, but for a child
  // given its parent's.
  return told ? g_run.load() : static_cast<std::uint64_t>(::getpid()) << 1;
}

std::string WriterName() {
  // A forked child is another writer.
  static std::mutex lock;
  static std::uint64_t named = 0;
  static std::string name;
  const std::lock_guard<std::mutex> hold(lock);
  if (named != ThisRun()) {
    named = ThisRun();
    // By the number the process folder knows it by, which every reader
    // looks it up by: in a process namespace that kept its parent's
    // folder, that is not the number the process itself is given.
    const std::optional<ShownProcess> self = Shown("self");
    if (self && !BootName().empty())
      name = self->pid + "-" + self->start + "-" + BootName();
    else
      name = std::to_string(::getpid());
  }
  return name;
}

std::string TemporaryFileName(const fs::path& folder, const std::string& target, unsigned attempt) {
  return (folder / (Prefix(target) + WriterName() + "." + FreshTail(attempt))).string();
}

void SweepFolderOnce(const std::string& folder) {
  const std::string key = folder.empty() ? "." : folder;
  static SweptFolders swept;
  {
    const std::lock_guard<std::mutex> hold(swept.lock);
    if (swept.run != ThisRun()) {
      swept.folders.clear();
      swept.run = ThisRun();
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
    if (target.empty()) continue;
    WriterLock lock;
    if (LeftBehind(fs::path(key) / name, WriterOf(name, target), lock)) ::unlinkat(::dirfd(dir), name.c_str(), 0);
  }
  ::closedir(dir);
}

std::optional<StagingFolder> ParseStagingFolder(const std::string& name) {
  if (name.compare(0, 2, ".~") != 0) return std::nullopt;
  const std::size_t last = name.rfind('.');
  if (last == std::string::npos || last < 4) return std::nullopt;
  const std::string tag = name.substr(last + 1);
  if (tag.size() != 7 || (tag[0] != 'n' && tag[0] != 'o' && tag[0] != 'c' && tag[0] != 'r')) return std::nullopt;
  const std::size_t mid = name.rfind('.', last - 1);
  if (mid == std::string::npos || mid <= 2) return std::nullopt;
  const std::string writer = name.substr(mid + 1, last - mid - 1);
  if (!ParseWriter(writer)) return std::nullopt;
  return StagingFolder{name.substr(2, mid - 2), writer, tag[0]};
}

std::string StagingFolderName(const std::string& stem, char kind, unsigned attempt) {
  return ".~" + stem + "." + WriterName() + "." + kind + FreshTail(attempt);
}

bool LeftBehind(const fs::path& path, const std::string& writer, WriterLock& lock) {
  switch (lock.Take(path)) {
    case WriterLock::Result::Taken:
      return true;
    case WriterLock::Result::NoLocks:
      return !Alive(writer);
    case WriterLock::Result::Failed:
      // Not ours to open: its name tells; gone meanwhile: nothing to do.
      return errno == EACCES && !Alive(writer);
    case WriterLock::Result::Busy:
      return false;
  }
  return false;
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
