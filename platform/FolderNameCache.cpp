#include "platform/FolderNameCache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "platform/FileLookup.h"

namespace gv {

// One kept listing: the folder's names by their folded form, each group in
// byte order, and what tells whether the listing still holds.
struct FolderNameCache::Folder {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};
  // The watch that keeps the names current, or -1 when the times must.
  int watch = -1;
  std::size_t used = 0;
  std::size_t count = 0;
  std::unordered_map<std::string, std::vector<std::string>> byFolded;

  // Each returns the change to the count of names.
  std::size_t Add(const std::string& name) {
    std::vector<std::string>& same = byFolded[FoldCase(name)];
    const auto at = std::lower_bound(same.begin(), same.end(), name);
    if (at != same.end() && *at == name) return 0;
    same.insert(at, name);
    ++count;
    return 1;
  }
  std::size_t Remove(const std::string& name) {
    const auto group = byFolded.find(FoldCase(name));
    if (group == byFolded.end()) return 0;
    std::vector<std::string>& same = group->second;
    const auto at = std::lower_bound(same.begin(), same.end(), name);
    if (at == same.end() || *at != name) return 0;
    same.erase(at);
    if (same.empty()) byFolded.erase(group);
    --count;
    return 1;
  }
  std::optional<std::string> Match(const std::string& name) const {
    const auto group = byFolded.find(FoldCase(name));
    if (group == byFolded.end()) return std::nullopt;
    return group->second.front();
  }
};

namespace {

// The changes to a folder's names, and to the folder itself, that a watch
// reports; the end of a watch is reported anyway.
constexpr std::uint32_t kNameChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_ONLYDIR;

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// File systems whose folders only change through this machine's system, so
// that their times come from its clock and their watches see every change.
bool OnThisMachine(long type) {
  switch (static_cast<unsigned long>(type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0x858458f6:  // ramfs
    case 0xF2F52010:  // f2fs
    case 0x794c7630:  // overlay
    case 0x4d44:      // FAT
    case 0x2011BAB0:  // exFAT
    case 0x7366746e:  // NTFS
    case 0x52654973:  // reiserfs
    case 0x3153464a:  // JFS
    case 0x2fc12fc1:  // ZFS
    case 0xca451a4e:  // bcachefs
      return true;
    default:
      return false;
  }
}

// Reads the entries of the open folder `fd`, which it closes, handing each
// name but "." and ".." to `each`, and gives the least name that equals
// `name` without regard to case; `whole` tells whether the folder was read
// to its end.
template <typename Each>
std::optional<std::string> ReadEntries(int fd, const std::string& name, bool& whole, Each each) {
  whole = false;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return std::nullopt;
  }
  std::optional<std::string> least;
  for (;;) {
    // Only readdir's own failure may leave errno set at the end.
    errno = 0;
    const dirent* entry = ::readdir(d);
    if (!entry) break;
    const char* n = entry->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    const std::string s(n);
    if (EqualNoCase(s, name) && (!least || s < *least)) least = s;
    each(s);
  }
  whole = errno == 0;
  ::closedir(d);
  return least;
}

int OpenFolder(const std::string& folder) {
  return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderNameCache::FolderNameCache() : FolderNameCache(Settings()) {}

FolderNameCache::FolderNameCache(Settings settings) : settings_(std::move(settings)), owner_(::getpid()) {}

FolderNameCache::~FolderNameCache() {
  if (notices_ >= 0) ::close(notices_);
}

FolderNameCache& FolderNameCache::Shared() {
  // Never destroyed: a thread may still search while the program ends.
  static FolderNameCache* const shared = new FolderNameCache();
  return *shared;
}

std::optional<std::string> FolderNameCache::Listed(const std::string& folder, const std::string& name) {
  const int fd = OpenFolder(folder);
  if (fd < 0) return std::nullopt;
  bool whole = false;
  return ReadEntries(fd, name, whole, [](const std::string&) {});
}

std::optional<std::string> FolderNameCache::Match(const std::string& folder, const std::string& name) {
  const std::string dir = folder.empty() ? "." : folder;
  const std::lock_guard<std::mutex> hold(lock_);
  if (owner_ != ::getpid()) {
    // A child made by fork: its parent's notices stay its parent's.
    if (notices_ >= 0) ::close(notices_);
    notices_ = -1;
    noticesRefused_ = false;
    folders_.clear();
    names_ = 0;
    owner_ = ::getpid();
  }
  ApplyNotices();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  for (std::size_t i = 0; i < folders_.size(); ++i) {
    Folder& f = *folders_[i];
    if (f.device != st.st_dev || f.inode != st.st_ino) continue;
    if (f.watch < 0 && (!SameTime(f.modified, st.st_mtim) || !SameTime(f.changed, st.st_ctim))) {
      Forget(i, false);
      break;
    }
    f.used = ++uses_;
    std::optional<std::string> found = f.Match(name);
    struct stat there {};
    if (!found || ::lstat((dir + "/" + *found).c_str(), &there) == 0) return found;
    // A name gone unnoticed: the listing is read again.
    Forget(i, true);
    break;
  }
  return ReadAndMatch(dir, name);
}

std::optional<std::string> FolderNameCache::ReadAndMatch(const std::string& dir, const std::string& name) {
  const int fd = OpenFolder(dir);
  if (fd < 0) return std::nullopt;
  // The clock before the folder's times: a change after this reading
  // stamps the folder no earlier than one grain before it.
  const timespec readAt = [&] {
    if (settings_.now) return settings_.now();
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t;
  }();
  struct stat st {};
  struct statfs system {};
  const bool keepable = settings_.folders > 0 && ::fstat(fd, &st) == 0 && ::fstatfs(fd, &system) == 0 &&
                        OnThisMachine(static_cast<long>(system.f_type));
  auto folder = std::make_unique<Folder>();
  int watch = -1;
  if (keepable) {
    // The path may have come to name this folder since it was searched.
    for (std::size_t i = 0; i < folders_.size(); ++i) {
      if (folders_[i]->device == st.st_dev && folders_[i]->inode == st.st_ino) {
        Forget(i, true);
        break;
      }
    }
    // Watched before it is listed: a change while it is read is told too.
    if (settings_.watch) watch = WatchOf(fd);
  }
  ++listings_;
  bool whole = false;
  bool fits = keepable;
  const std::optional<std::string> found = ReadEntries(fd, name, whole, [&](const std::string& n) {
    if (!fits) return;
    folder->Add(n);
    // Beyond what may be kept, the rest is only searched.
    if (folder->count > settings_.names) {
      fits = false;
      folder.reset(new Folder());
    }
  });
  const std::int64_t grainAgo = Nanoseconds(readAt) - kStampGrainNs;
  const bool settled = Nanoseconds(st.st_mtim) < grainAgo && Nanoseconds(st.st_ctim) < grainAgo;
  if (!fits || !whole || (watch < 0 && !settled)) {
    if (watch >= 0) ::inotify_rm_watch(notices_, watch);
    return found;
  }
  folder->device = st.st_dev;
  folder->inode = st.st_ino;
  folder->modified = st.st_mtim;
  folder->changed = st.st_ctim;
  folder->watch = watch;
  folder->used = ++uses_;
  MakeRoom(1, folder->count);
  names_ += folder->count;
  folders_.push_back(std::move(folder));
  return found;
}

int FolderNameCache::WatchOf(int fd) {
  if (notices_ < 0 && !noticesRefused_) {
    notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    noticesRefused_ = notices_ < 0;
  }
  if (notices_ < 0) return -1;
  // Through the open folder, so that the watch is on the folder listed even
  // when its path has come to name another meanwhile.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::inotify_add_watch(notices_, self.c_str(), kNameChanges);
}

void FolderNameCache::ApplyNotices() {
  if (notices_ < 0) return;
  buffer_.resize(64 * 1024);
  for (;;) {
    const ssize_t n = ::read(notices_, buffer_.data(), buffer_.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      inotify_event notice {};
      std::memcpy(&notice, buffer_.data() + at, sizeof notice);
      const char* entry = buffer_.data() + at + sizeof notice;
      at += static_cast<ssize_t>(sizeof notice + notice.len);
      if (notice.mask & IN_Q_OVERFLOW) {
        // Notices were lost: every kept listing goes, with its watch.
        ForgetAll();
        return;
      }
      const int watch = notice.wd;
      const auto f = std::find_if(folders_.begin(), folders_.end(),
                                  [watch](const std::unique_ptr<Folder>& k) { return k->watch == watch; });
      if (f == folders_.end()) continue;
      if (notice.mask & (IN_IGNORED | IN_DELETE_SELF | IN_UNMOUNT)) {
        Forget(static_cast<std::size_t>(f - folders_.begin()), !(notice.mask & IN_IGNORED));
      } else if (notice.len > 0) {
        const std::string name(entry, ::strnlen(entry, notice.len));
        if (notice.mask & (IN_CREATE | IN_MOVED_TO)) names_ += (*f)->Add(name);
        if (notice.mask & (IN_DELETE | IN_MOVED_FROM)) names_ -= (*f)->Remove(name);
      }
    }
  }
  MakeRoom(0, 0);
}

void FolderNameCache::Forget(std::size_t index, bool unwatch) {
  if (unwatch && folders_[index]->watch >= 0 && notices_ >= 0) ::inotify_rm_watch(notices_, folders_[index]->watch);
  names_ -= folders_[index]->count;
  folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(index));
}

void FolderNameCache::ForgetAll() {
  // Closing the channel ends its watches and drops what it still holds.
  if (notices_ >= 0) ::close(notices_);
  notices_ = -1;
  folders_.clear();
  names_ = 0;
}

void FolderNameCache::MakeRoom(std::size_t folders, std::size_t names) {
  while (!folders_.empty() &&
         (folders_.size() + folders > settings_.folders || names_ + names > settings_.names)) {
    const auto least = std::min_element(folders_.begin(), folders_.end(),
                                        [](const auto& a, const auto& b) { return a->used < b->used; });
    Forget(static_cast<std::size_t>(least - folders_.begin()), true);
  }
}

std::size_t FolderNameCache::Listings() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return listings_;
}

std::size_t FolderNameCache::Folders() const {
  const std::lock_guard<std::mutex> hold(lock_);
  return folders_.size();
}

}  // namespace gv
