#include "platform/AtomicFile.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <signal.h>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/FileLookup.h"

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

// The folders this process has swept; a forked child has its own pid and
// sweeps again.
struct SweptFolders {
  std::mutex lock;
  pid_t pid = 0;
  std::unordered_set<std::string> folders;
};

// Removes what saves of any file in `folder` left when they were cut short
// by a process that has ended, the first time this process asks for that
// folder; later calls cost nothing.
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


namespace {

// Inside a folder whose files are replaced together, ".~files." pid "."
// kind and six characters holds the new files: kind 'n' while they are
// written, kind 'c' once they are whole and to be put in place. Beside a
// slot folder, earlier builds replaced whole, ".~" folder "." pid "." kind
// and six characters: kind 'n' a new set being written, or the earlier set
// once swapped out; kind 'o' the earlier set moved aside, the only one ever
// taken back. The pid only names the set; whether its writer still works
// on it is told by its lock (FolderHold).
struct FolderLeftover {
  std::string folder;
  long owner = 0;
  char kind = 0;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::optional<FolderLeftover> ParseFolderLeftover(const std::string& entry) {
  if (entry.compare(0, 2, ".~") != 0) return std::nullopt;
  const std::size_t last = entry.rfind('.');
  if (last == std::string::npos || last < 4) return std::nullopt;
  const std::string tag = entry.substr(last + 1);
  if (tag.size() != 7 || (tag[0] != 'n' && tag[0] != 'o' && tag[0] != 'c')) return std::nullopt;
  const std::size_t mid = entry.rfind('.', last - 1);
  if (mid == std::string::npos || mid <= 2) return std::nullopt;
  const std::string pid = entry.substr(mid + 1, last - mid - 1);
  if (!AllDigits(pid)) return std::nullopt;
  return FolderLeftover{entry.substr(2, mid - 2), std::strtol(pid.c_str(), nullptr, 10), tag[0]};
}

std::string FolderLeftoverName(const std::string& folder, char kind, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  auto now = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%06x", kind, (now ^ (++counter * 2654435761u) ^ attempt) & 0xFFFFFFu);
  return ".~" + folder + "." + std::to_string(::getpid()) + "." + tail;
}

// A lock on a set's folder. Its writer holds one from the moment the set
// is made to its end, and whoever settles a set left behind holds one while
// settling it; the system drops it when its holder ends, however it ends.
// Process numbers cannot tell that: they repeat after a reboot, every run in
// a container has the same ones, and number 1 always lives.
class FolderHold {
 public:
  enum class Result { Taken, Busy, NoLocks, Failed };
  FolderHold() = default;
  FolderHold(const FolderHold&) = delete;
  FolderHold& operator=(const FolderHold&) = delete;
  ~FolderHold() { Release(); }

  // Takes the lock on `folder` unless another holds it. NoLocks where the
  // file system takes none; Failed, with errno, where the folder cannot be
  // opened.
  Result Take(const fs::path& folder) {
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
  // Whether `folder` still names the folder held: one who settles sets may
  // have taken it away between its making and its lock.
  bool Holds(const fs::path& folder) const {
    struct stat held {}, named {};
    return fd_ >= 0 && ::fstat(fd_, &held) == 0 && ::stat(folder.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
  }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Whether the writer of the set `folder`, whose name carries the process
// number `owner`, has ended; `hold` then keeps the set for settling it. A
// set that an earlier build made without a lock counts as left behind: no
// such build writes beside this one, and its number proves nothing. Only
// where the file system takes no locks is the number all there is.
bool LeftBehind(const fs::path& folder, long owner, FolderHold& hold) {
  switch (hold.Take(folder)) {
    case FolderHold::Result::Taken:
      return true;
    case FolderHold::Result::NoLocks:
      return !Alive(owner);
    default:
      return false;  // held, gone meanwhile, or not ours to open
  }
}

// Removes a folder and what it holds; a read-only folder is made writable
// for its owner first. Quiet: what stays is swept by a later save.
void RemoveTree(const fs::path& folder) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(folder, ec);
}

// Makes the folder, in `in`, into which a new set for `stem` is written,
// held by `hold` for as long as the writer works on it.
int MakeNewSetFolder(const fs::path& in, const std::string& stem, fs::path& made, FolderHold& hold) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    made = in / FolderLeftoverName(stem, 'n', attempt);
    if (::mkdir(made.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    switch (hold.Take(made)) {
      case FolderHold::Result::Taken:
        if (hold.Holds(made)) return 0;
        break;  // taken away before it was held: another one
      case FolderHold::Result::NoLocks:
        return 0;
      case FolderHold::Result::Busy:
        break;  // being taken away
      case FolderHold::Result::Failed:
        if (errno != ENOENT) {
          const int e = errno;
          RemoveTree(made);
          return e;
        }
        break;  // taken away before it was opened: another one
    }
  }
  return EEXIST;
}

int SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int e = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return e;
}

}  // namespace

std::string SettleFolder(const std::string& folder) {
  fs::path live(folder);
  if (!live.has_filename()) live = live.parent_path();
  if (!fs::exists(live)) {
    if (auto found = FindNoCase(live.string())) live = fs::path(*found);
  }
  const fs::path parent = live.has_parent_path() ? live.parent_path() : fs::path(".");
  const std::string key = Lower(live.filename().string());
  std::vector<std::pair<std::string, FolderLeftover>> mine;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(parent, ec)) {
    const std::string name = entry.path().filename().string();
    if (auto left = ParseFolderLeftover(name); left && Lower(left->folder) == key) mine.emplace_back(name, *left);
  }
  // An earlier set moved aside comes back first, while nothing stands in its place.
  for (const auto& [name, left] : mine) {
    FolderHold hold;
    if (left.kind != 'o' || !LeftBehind(parent / name, left.owner, hold)) continue;
    if (!fs::exists(live) && ::rename((parent / name).c_str(), (parent / left.folder).c_str()) == 0) {
      live = parent / left.folder;
      SyncFolder(parent.string());
    } else {
      RemoveTree(parent / name);
    }
  }
  for (const auto& [name, left] : mine) {
    FolderHold hold;
    if (left.kind == 'n' && LeftBehind(parent / name, left.owner, hold)) RemoveTree(parent / name);
  }
  return live.string();
}

namespace {

constexpr const char* kFilesStem = "files";
// Inside a set's folder: the earlier files the set removes, by name, as
// empty files. A set is made of files, so no file of it has this name.
constexpr const char* kDropFolder = ".~drop";

std::string WithoutEndSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Removes the files of a folder side by side, then the folder: freeing the
// space of a file takes the system a while, and many at once take it less.
void RemoveFilesSideBySide(const fs::path& folder) {
  constexpr unsigned kRemovers = 8;
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  std::atomic<std::size_t> next{0};
  auto remove = [&] {
    for (std::size_t i; (i = next++) < names.size();) ::unlink((folder / names[i]).c_str());
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < kRemovers && t < names.size(); ++t) {
    try {
      helpers.emplace_back(remove);
    } catch (const std::system_error&) {
      break;  // fewer threads do the same
    }
  }
  remove();
  for (std::thread& helper : helpers) helper.join();
  RemoveTree(folder);
}

// Puts the files of a set marked whole in their places in `live`, removes
// what it drops, then its folder. Each step is tried, so that one that fails
// leaves no more of the set out of place than it must; the set's folder then
// stays for a later reader to finish. Gives the first failure.
int FinishSet(const fs::path& live, const fs::path& set) {
  int first = 0;
  auto note = [&first](int e) {
    if (first == 0) first = e;
  };
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(set, ec)) names.push_back(entry.path().filename().string());
  if (ec) return ec.value();
  // The earlier files the set replaces or drops keep a second name in a
  // folder beside it until the set is in place, so that they are not freed
  // one by one as the set's files take their places, but together at the
  // end. Cut short, that folder is removed by the next reader; till then
  // it is held as a set being written.
  fs::path aside;
  FolderHold asideHold;
  bool noAside = false;
  auto keepAside = [&](const std::string& name) {
    struct stat st {};
    if (noAside || ::lstat((live / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (aside.empty() && MakeNewSetFolder(live, kFilesStem, aside, asideHold) != 0) {
      aside.clear();
      noAside = true;  // then they are freed as they go
    }
    return !noAside;
  };
  // A file of the set that is the earlier file itself, linked for bytes it
  // already held, stays where it is.
  auto inPlace = [&](const std::string& name) {
    struct stat ours {}, theirs {};
    return ::lstat((set / name).c_str(), &ours) == 0 && ::lstat((live / name).c_str(), &theirs) == 0 &&
           ours.st_dev == theirs.st_dev && ours.st_ino == theirs.st_ino;
  };
  std::erase_if(names, [&](const std::string& name) { return name == kDropFolder || inPlace(name); });
  for (const std::string& name : names)
    if (keepAside(name)) ::link((live / name).c_str(), (aside / name).c_str());
  for (const std::string& name : names)
    if (::rename((set / name).c_str(), (live / name).c_str()) != 0) note(errno);
  for (const auto& entry : fs::directory_iterator(set / kDropFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (keepAside(name) && ::rename((live / name).c_str(), (aside / name).c_str()) == 0) continue;
    if (::unlink((live / name).c_str()) != 0 && errno != ENOENT) note(errno);
  }
  SyncFolder(live.string());
  if (first == 0) RemoveTree(set);
  if (!aside.empty()) RemoveFilesSideBySide(aside);
  return first;
}

}  // namespace

int FilePlaceFree(const std::string& path) {
  const std::optional<std::string> found = FindNoCase(path);
  struct stat st {};
  if (::lstat(found ? found->c_str() : path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? 0 : EISDIR;
}

void SettleFiles(const std::string& folder) {
  const fs::path live(WithoutEndSeparator(folder));
  std::vector<std::pair<std::string, FolderLeftover>> sets;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(live, ec)) {
    const std::string name = entry.path().filename().string();
    if (auto left = ParseFolderLeftover(name); left && left->folder == kFilesStem) sets.emplace_back(name, *left);
  }
  for (const auto& [name, left] : sets) {
    FolderHold hold;
    if (!LeftBehind(live / name, left.owner, hold)) continue;
    if (left.kind == 'c')
      FinishSet(live, live / name);
    else
      RemoveTree(live / name);
  }
}

int ReplaceFilesIn(const std::string& folder, const std::function<int(const std::string& newFolder)>& fill,
                   const std::function<bool(const std::string& name)>& drop, std::string* blocked) {
  if (blocked) blocked->clear();
  const fs::path live(WithoutEndSeparator(folder));
  SettleFiles(live.string());
  struct stat st {};
  if (::stat(live.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;

  fs::path fresh;
  FolderHold hold;
  int e = MakeNewSetFolder(live, kFilesStem, fresh, hold);
  if (e != 0) return e;
  auto fail = [&](int error) {
    RemoveTree(fresh);
    return error;
  };
  if ((e = fill(fresh.string())) != 0) return fail(e);

  // The earlier entries by their names in lower case.
  std::unordered_map<std::string, std::string> earlier;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(live, ec)) {
    const std::string name = entry.path().filename().string();
    if (name != fresh.filename().string()) earlier.emplace(Lower(name), name);
  }
  if (ec) return fail(ec.value());
  std::unordered_set<std::string> written;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fresh, ec)) names.push_back(entry.path().filename().string());
  if (ec) return fail(ec.value());
  for (const std::string& name : names) {
    written.insert(Lower(name));
    const auto same = earlier.find(Lower(name));
    if (same == earlier.end()) continue;
    if ((e = FilePlaceFree((live / same->second).string())) != 0) {
      if (blocked) *blocked = same->second;
      return fail(e);
    }
    // The earlier file's permission bits; a read-only one is written as the
    // writers always write it, made writable for its owner.
    struct stat old {}, ours {};
    if (::stat((live / same->second).c_str(), &old) == 0 && ::stat((fresh / name).c_str(), &ours) == 0 &&
        (ours.st_mode & 07777) != ((old.st_mode & 07777) | S_IWUSR) &&
        ::chmod((fresh / name).c_str(), (old.st_mode & 07777) | S_IWUSR) != 0)
      return fail(errno);
    if (same->second != name && ::rename((fresh / name).c_str(), (fresh / same->second).c_str()) != 0)
      return fail(errno);
  }
  if (drop) {
    bool made = false;
    for (const auto& [lower, name] : earlier) {
      struct stat old {};
      if (written.count(lower) || ::lstat((live / name).c_str(), &old) != 0 || !S_ISREG(old.st_mode) || !drop(name))
        continue;
      if (!made && ::mkdir((fresh / kDropFolder).c_str(), 0700) != 0) return fail(errno);
      made = true;
      const int fd = ::open((fresh / kDropFolder / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0) return fail(errno);
      ::close(fd);
    }
    if (made && (e = SyncFolder((fresh / kDropFolder).string())) != 0) return fail(e);
  }
  if ((e = SyncFolder(fresh.string())) != 0) return fail(e);

  // The one step: from here on the set is the folder's, put in place now or
  // by the next reader.
  std::string marked = fresh.filename().string();
  marked[marked.size() - 7] = 'c';
  if (::rename(fresh.c_str(), (live / marked).c_str()) != 0) return fail(errno);
  SyncFolder(live.string());
  return FinishSet(live, live / marked);
}

}  // namespace gv
