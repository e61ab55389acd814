#include "platform/StagedFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/EarlierFiles.h"
#include "platform/FileLookup.h"
#include "platform/Leftovers.h"
#include "platform/RenameNoReplace.h"
#include "platform/SideBySide.h"
#include "platform/SwapRecord.h"
#include "platform/WriterLock.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

// Names compare without regard to letter case.
std::string Lower(const std::string& name) { return FolderListing::Key(name); }

// Makes the staging folder, in `in`, into which a new set for `stem` is
// written, held by `lock` for as long as the writer works on it.
int MakeStagingFolder(const fs::path& in, const std::string& stem, fs::path& made, WriterLock& lock) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    made = in / StagingFolderName(stem, 'n', attempt);
    if (::mkdir(made.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    switch (lock.Take(made)) {
      case WriterLock::Result::Taken:
        if (lock.Holds(made)) return 0;
        break;  // taken away before it was held: another one
      case WriterLock::Result::NoLocks:
        return 0;
      case WriterLock::Result::Busy:
        break;  // being taken away
      case WriterLock::Result::Failed:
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

constexpr const char* kFilesStem = "files";
// Inside a staging folder: the earlier files the set removes, by name, as
// empty files. A set is made of files, so no file of it has this name.
constexpr const char* kDropFolder = ".~drop";

std::string WithoutEndSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A folder held for calls relative to it, so that each of its entries is
// looked up in it rather than along the whole path again.
class HeldFolder {
 public:
  explicit HeldFolder(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), error_(fd_ < 0 ? errno : 0) {}
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  ~HeldFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Fd() const { return fd_; }
  // 0, or why the folder could not be held.
  int Error() const { return error_; }

 private:
  int fd_;
  int error_;
};

// A folder's entries with the inode and type its listing gives each, which
// spares a look at every file (DT_UNKNOWN where the file system does not
// say). False, with errno set, when the folder cannot be listed.
struct Listed {
  ino_t inode = 0;
  unsigned char type = DT_UNKNOWN;
};
bool ListFolder(const fs::path& folder, std::unordered_map<std::string, Listed>& entries) {
  DIR* d = ::opendir(folder.c_str());
  if (!d) return false;
  errno = 0;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") entries[name] = Listed{entry->d_ino, entry->d_type};
    errno = 0;
  }
  const int e = errno;
  ::closedir(d);
  errno = e;
  return e == 0;
}

// Whether an entry of this type may give its place to a file: a file, or a
// link to one, which the rename replaces and leaves its target alone.
bool GivesPlaceToAFile(unsigned char type) { return type == DT_REG || type == DT_LNK; }

// The type of the entry `name` of `folder` (as lstat would see it): the
// listing's where it gives one, else looked at; DT_UNKNOWN when the entry is
// missing.
unsigned char EntryType(int folder, const std::string& name, unsigned char listed) {
  if (listed != DT_UNKNOWN) return listed;
  struct stat st {};
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
  return static_cast<unsigned char>(IFTODT(st.st_mode));
}

// Rolls a committed set forward: puts the files of the staging folder `set`
// in their places in `live`, removes what it drops, then the staging
// folder. Each step is tried, so that one that fails leaves no more of the
// set out of place than it must; the staging folder then stays for a later
// reader's recovery. Gives the first failure.
int RollForward(const fs::path& live, const fs::path& set) {
  int first = 0;
  auto note = [&first](int e) {
    if (first == 0) first = e;
  };
  std::unordered_map<std::string, Listed> ours, theirs;
  if (!ListFolder(set, ours)) return errno;
  const HeldFolder liveFolder(live), setFolder(set);
  if (liveFolder.Error() != 0) return liveFolder.Error();
  if (setFolder.Error() != 0) return setFolder.Error();
  // The earlier entries as listed; a folder that cannot be listed has each
  // of them looked at instead.
  const bool listed = ListFolder(live, theirs);
  auto earlierEntry = [&](const std::string& name) -> std::optional<Listed> {
    if (!listed) {
      struct stat st {};
      if (::fstatat(liveFolder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
      return Listed{st.st_ino, static_cast<unsigned char>(IFTODT(st.st_mode))};
    }
    const auto found = theirs.find(name);
    if (found == theirs.end()) return std::nullopt;
    return found->second;
  };
  // The earlier files the set replaces or drops are kept, open or, past
  // what may be held open, by a hard link in a folder beside, until the
  // whole set is in place: freed one by one as the set's files take their
  // places, they would keep it half in place the longer. All are freed
  // after it while the caller goes on. Cut short, that folder is removed by
  // the next reader; till then it is held as a staging folder being written.
  EarlierFiles earlier;
  fs::path aside;
  bool noAside = false;
  enum class Kept { No, Open, Aside };
  auto keep = [&](const std::string& name) {
    const std::optional<Listed> entry = earlierEntry(name);
    if (!entry || EntryType(liveFolder.Fd(), name, entry->type) != DT_REG) return Kept::No;
    if (earlier.Keep(liveFolder.Fd(), name)) return Kept::Open;
    if (!noAside && aside.empty()) {
      WriterLock asideLock;
      if (MakeStagingFolder(live, kFilesStem, aside, asideLock) == 0) {
        earlier.KeepBeside(aside, std::move(asideLock));
      } else {
        aside.clear();
        noAside = true;  // then they are freed as they go
      }
    }
    return noAside ? Kept::No : Kept::Aside;
  };
  // A file of the set that is a hard link of the earlier file, made for
  // bytes it already held, stays where it is. Listings that tell the
  // inodes apart settle most names without a look at either file.
  auto inPlace = [&](const std::string& name, const Listed& ourEntry) {
    const std::optional<Listed> theirEntry = earlierEntry(name);
    if (!theirEntry || (listed && theirEntry->inode != ourEntry.inode)) return false;
    struct stat a {}, b {};
    return ::fstatat(setFolder.Fd(), name.c_str(), &a, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstatat(liveFolder.Fd(), name.c_str(), &b, AT_SYMLINK_NOFOLLOW) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
  };
  std::vector<std::string> names;
  for (const auto& [name, entry] : ours)
    if (name != kDropFolder && !inPlace(name, entry)) names.push_back(name);
  // Each earlier file is kept before the set's file takes its place; for
  // more than a few, the keeping goes on a thread of its own, side by side
  // with the renames, which take the system a lock of their own.
  constexpr std::size_t kKeptSideBySide = 32;
  std::atomic<std::size_t> keptUpTo{0};
  auto keepAll = [&] {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (keep(names[i]) == Kept::Aside)
        ::linkat(liveFolder.Fd(), names[i].c_str(), AT_FDCWD, (aside / names[i]).c_str(), 0);
      keptUpTo.store(i + 1, std::memory_order_release);
      keptUpTo.notify_one();
    }
  };
  std::thread keeper;
  try {
    if (names.size() >= kKeptSideBySide) keeper = std::thread(keepAll);
  } catch (const std::system_error&) {
    // no thread to be had: first then
  }
  if (!keeper.joinable()) keepAll();
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t k; (k = keptUpTo.load(std::memory_order_acquire)) <= i;) keptUpTo.wait(k);
    if (::renameat(setFolder.Fd(), names[i].c_str(), liveFolder.Fd(), names[i].c_str()) != 0) note(errno);
  }
  if (keeper.joinable()) keeper.join();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(set / kDropFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (keep(name) == Kept::Aside && ::renameat(liveFolder.Fd(), name.c_str(), AT_FDCWD, (aside / name).c_str()) == 0)
      continue;
    if (::unlinkat(liveFolder.Fd(), name.c_str(), 0) != 0 && errno != ENOENT) note(errno);
  }
  SyncFolder(live.string());
  if (first == 0) RemoveTree(set);
  earlier.FreeLater();
  return first;
}

// A folder's extended attributes (its access lists among them), by name.
// False when they cannot be read.
bool ExtendedAttributes(const fs::path& folder, std::unordered_map<std::string, std::string>& out) {
  out.clear();
  const ssize_t size = ::llistxattr(folder.c_str(), nullptr, 0);
  if (size < 0) return errno == ENOTSUP;
  std::string names(static_cast<std::size_t>(size), '\0');
  const ssize_t got = ::llistxattr(folder.c_str(), names.data(), names.size());
  if (got < 0) return false;
  names.resize(static_cast<std::size_t>(got));
  for (std::size_t at = 0; at < names.size();) {
    const std::string name = names.c_str() + at;
    at += name.size() + 1;
    const ssize_t length = ::lgetxattr(folder.c_str(), name.c_str(), nullptr, 0);
    if (length < 0) return false;
    std::string value(static_cast<std::size_t>(length), '\0');
    const ssize_t read = ::lgetxattr(folder.c_str(), name.c_str(), value.data(), value.size());
    if (read < 0) return false;
    value.resize(static_cast<std::size_t>(read));
    out.emplace(name, std::move(value));
  }
  return true;
}

// The group a file made in the folder `in` takes.
gid_t GroupOfNewFiles(const struct stat& in) { return (in.st_mode & S_ISGID) ? in.st_gid : ::getegid(); }

// Where a set may be made in a fresh folder beside `live` that takes the
// folder's place whole: the folder is a plain one (no link, no mount point)
// of the user's own that the user may write to, and one can be made beside
// it, held by `lock`, in which new files take the group they take in the
// folder.
bool MakeFolderBeside(const fs::path& live, fs::path& fresh, WriterLock& lock) {
  struct stat folder {}, parent {}, made {};
  const fs::path above = live.parent_path();
  if (above.empty() || live.filename().empty() || ::lstat(live.c_str(), &folder) != 0 ||
      !S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid() || ::access(live.c_str(), W_OK) != 0 ||
      ::stat(above.c_str(), &parent) != 0 || parent.st_dev != folder.st_dev || parent.st_ino == folder.st_ino)
    return false;
  if (MakeStagingFolder(above, live.filename().string(), fresh, lock) != 0) return false;
  if (::stat(fresh.c_str(), &made) == 0 && GroupOfNewFiles(made) == GroupOfNewFiles(folder)) return true;
  RemoveTree(fresh);
  lock.Release();
  return false;
}

// Moves the set's folder `fresh`, made beside `live`, inside it as a
// staging folder, where the set is committed as any other.
int MoveInside(const fs::path& live, fs::path& fresh) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const fs::path inside = live / StagingFolderName(kFilesStem, 'n', attempt);
    const int e = RenameNoReplace(AT_FDCWD, fresh.string(), AT_FDCWD, inside.string());
    if (e == 0) {
      fresh = inside;
      return 0;
    }
    if (e != EEXIST) return e;
  }
  return EEXIST;
}

// Says the set goes inside the folder after all.
constexpr int kInside = -1;

// The staging folder `staging` (or what goes with it) under its name of
// the kind `kind`.
fs::path OfKind(const fs::path& staging, char kind) {
  std::string name = staging.filename().string();
  name[name.size() - 7] = kind;
  return staging.parent_path() / name;
}

// The record of what the set of the folder `beside`, made beside the folder
// it takes the place of, owns.
fs::path RecordOf(const fs::path& beside) { return OfKind(beside, 'r'); }

// After the swap, what another program did to the folder while the set was
// written is carried over from the earlier folder `before` (beside now,
// held open as `beforeFd`) into the set's, held open as `set`, by what
// `record` says the set owns and carried: an entry the set does not own that
// was made or replaced there since the earlier entries were listed is moved
// in, unless the folder holds one of its own of the name by now; a carried
// file removed there meanwhile is removed. Made again after a kill, it
// leaves the same. True when the set's folder changed.
bool CarryOver(const fs::path& before, int beforeFd, int set, const SwapRecord& record) {
  std::unordered_map<std::string, Listed> left;
  if (!ListFolder(before, left)) return false;
  bool moved = false;
  for (const auto& [name, entry] : left) {
    if (record.Owns(name)) continue;
    const auto carried = record.Carried().find(name);
    const bool wasCarried = carried != record.Carried().end();
    if (wasCarried && carried->second == entry.inode) continue;
    struct stat now {};
    if (::fstatat(set, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0)
      moved = RenameNoReplace(beforeFd, name, set, name) == 0 || moved;
    else if (wasCarried && now.st_ino == carried->second)
      moved = ::renameat(beforeFd, name.c_str(), set, name.c_str()) == 0 || moved;
  }
  for (const auto& [name, inode] : record.Carried()) {
    struct stat now {};
    // Removed meanwhile: not brought back.
    if (left.count(name) || ::fstatat(set, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != inode)
      continue;
    if (::unlinkat(set, name.c_str(), 0) == 0) moved = true;
  }
  return moved;
}

// A folder left behind beside `live` by a writer whose set took the
// folder's place by a swap: the earlier folder, out of which what another
// program put in the folder meanwhile is carried over as the writer would
// have. Nothing is done with one its record does not show swapped out (the
// set's own folder, killed before its swap; one of an earlier build).
void CarryOverLeftBehind(const fs::path& live, const fs::path& leftover) {
  const std::optional<SwapRecord> record = SwapRecord::Read(RecordOf(leftover));
  struct stat set {}, earlier {};
  if (!record || ::lstat(live.c_str(), &set) != 0 || ::lstat(leftover.c_str(), &earlier) != 0 ||
      set.st_ino != record->SetFolder() || earlier.st_ino == record->SetFolder() || set.st_dev != earlier.st_dev)
    return;
  const HeldFolder before(leftover), now(live);
  if (before.Error() == 0 && now.Error() == 0 && CarryOver(leftover, before.Fd(), now.Fd(), *record))
    SyncFolder(live.string());
}

// Puts the fresh folder `fresh`, beside `live` and holding the whole set, in
// the folder's place: the earlier entries the set neither replaces nor
// drops are carried over by hard links, the folder's group and permission
// bits given to it, and it is synced; then one rename puts it in place of
// an empty folder, or swaps the two, a record of what the set owns written
// beside first. What another program did to the folder meanwhile is carried
// over after the swap, and the earlier folder is freed later like any set's
// earlier files, held by `folderLock` (the folder's lock, which holds it
// since the swap) or a lock of its own. 0 once in place; kInside, with
// `fresh` as it was, where the folder holds what no link carries (a folder,
// say) or the system refuses a step (the swap on file systems without it
// among them); or the errno of a step that failed.
int MoveIntoPlace(const fs::path& live, const fs::path& fresh, const HeldFolder& liveFolder,
                  const HeldFolder& freshFolder, const std::unordered_map<std::string, Listed>& earlier,
                  const std::unordered_set<std::string>& ours, const std::function<bool(const std::string&)>& dropped,
                  WriterLock& folderLock) {
  struct stat folder {}, made {};
  if (::stat(live.c_str(), &folder) != 0 || ::stat(fresh.c_str(), &made) != 0) return kInside;
  SwapRecord record(made.st_ino);
  for (const std::string& name : ours) record.Own(name);
  std::vector<std::pair<std::string, ino_t>> toCarry;
  for (const auto& [name, entry] : earlier) {
    if (ours.count(name)) continue;
    if (dropped(name)) {
      record.Own(name);
      continue;
    }
    const unsigned char type = EntryType(liveFolder.Fd(), name, entry.type);
    if (type == DT_UNKNOWN) continue;  // gone meanwhile
    if (!GivesPlaceToAFile(type)) return kInside;
    toCarry.emplace_back(name, entry.inode);
  }
  if (made.st_gid != folder.st_gid && ::chown(fresh.c_str(), static_cast<uid_t>(-1), folder.st_gid) != 0)
    return kInside;
  std::unordered_map<std::string, std::string> theirs, mine;
  if (!ExtendedAttributes(live, theirs) || !ExtendedAttributes(fresh, mine) || theirs != mine) return kInside;
  auto back = [&] {
    for (const auto& [name, inode] : record.Carried()) ::unlinkat(freshFolder.Fd(), name.c_str(), 0);
    ::chmod(fresh.c_str(), 0700);
    return kInside;
  };
  for (const auto& [name, inode] : toCarry) {
    if (::linkat(liveFolder.Fd(), name.c_str(), freshFolder.Fd(), name.c_str(), 0) == 0)
      record.Carry(name, inode);
    else if (errno != ENOENT)  // gone meanwhile: nothing to carry
      return back();
  }
  if (::chmod(fresh.c_str(), folder.st_mode & 07777) != 0) return back();
  if (const int e = SyncFolder(fresh.string()); e != 0) {
    back();
    return e;
  }
  const fs::path above = live.parent_path();
  // The commit. An empty folder is replaced only while it is still empty.
  if (earlier.empty()) {
    if (::rename(fresh.c_str(), live.c_str()) != 0) return back();
    SyncFolder(above.string());
    return 0;
  }
  const fs::path recorded = RecordOf(fresh);
  if (record.Write(recorded) != 0) return back();
  if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) != 0) {
    ::unlink(recorded.c_str());
    return back();
  }
  SyncFolder(above.string());
  // The earlier folder now goes by the fresh one's name, held as
  // `liveFolder`, and the set's folder is the one held as `freshFolder`.
  if (CarryOver(fresh, liveFolder.Fd(), freshFolder.Fd(), record)) SyncFolder(live.string());
  ::unlink(recorded.c_str());
  WriterLock beside;
  if (folderLock.Holds(fresh))
    beside = std::move(folderLock);
  else
    beside.Take(fresh);
  EarlierFiles freed;
  freed.KeepBeside(fresh, std::move(beside));
  freed.FreeLater();
  return 0;
}

// Tries `step` until it gives other than EBUSY, at pauses that grow to
// 50 ms, as a writer waits for another: till `until` at the most, and EBUSY
// past it.
int UntilNotBusy(std::chrono::steady_clock::time_point until, const std::function<int()>& step) {
  for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
    const int e = step();
    if (e != EBUSY || std::chrono::steady_clock::now() >= until) return e;
    std::this_thread::sleep_for(pause);
  }
}

// What is left of a wait that ends at `until`.
std::chrono::milliseconds Left(std::chrono::steady_clock::time_point until) {
  return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                    until - std::chrono::steady_clock::now()));
}

// Takes the lock that one writer at a time holds on a folder replaced
// whole: a lock on the folder that `live` names, taken again where another
// folder has taken its place meanwhile. A writer holding it is waited for
// till `until`: EBUSY then. Where none can be had (a file system that takes
// no locks, a folder that cannot be opened) the writer goes on without; the
// steps that follow tell what is wrong.
int LockFolder(const fs::path& live, WriterLock& lock, std::chrono::steady_clock::time_point until) {
  return UntilNotBusy(until, [&] {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
      switch (lock.Take(live)) {
        case WriterLock::Result::Taken:
          if (lock.Holds(live)) return 0;
          lock.Release();  // another folder took its place: that one's
          break;
        case WriterLock::Result::Busy:
          return EBUSY;
        case WriterLock::Result::NoLocks:
        case WriterLock::Result::Failed:
          return 0;
      }
    }
    return 0;
  });
}

}  // namespace

std::string RecoverStagedFolder(const std::string& folder) {
  fs::path live(folder);
  if (!live.has_filename()) live = live.parent_path();
  if (!fs::exists(live)) {
    if (auto found = FindNoCase(live.string())) live = fs::path(*found);
  }
  const fs::path parent = live.has_parent_path() ? live.parent_path() : fs::path(".");
  const std::string key = Lower(live.filename().string());
  std::vector<std::pair<std::string, StagingFolder>> mine;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(parent, ec)) {
    const std::string name = entry.path().filename().string();
    if (auto left = ParseStagingFolder(name); left && Lower(left->stem) == key) mine.emplace_back(name, *left);
  }
  // An earlier set moved aside comes back first, while nothing stands in its place.
  for (const auto& [name, left] : mine) {
    WriterLock lock;
    if (left.kind != 'o' || !LeftBehind(parent / name, left.writer, lock)) continue;
    if (!fs::exists(live) && ::rename((parent / name).c_str(), (parent / left.stem).c_str()) == 0) {
      live = parent / left.stem;
      SyncFolder(parent.string());
    } else {
      RemoveTree(parent / name);
    }
  }
  // A set's folder, or the earlier folder it was swapped with: what another
  // program put in the folder meanwhile is carried over from the latter
  // before it goes, with its record.
  for (const auto& [name, left] : mine) {
    WriterLock lock;
    if (left.kind != 'n' || !LeftBehind(parent / name, left.writer, lock)) continue;
    CarryOverLeftBehind(live, parent / name);
    ::unlink(RecordOf(parent / name).c_str());
    RemoveTree(parent / name);
  }
  // A record is removed before its folder is freed: one without a folder
  // is left over.
  for (const auto& [name, left] : mine) {
    std::error_code gone;
    if (left.kind == 'r' && !fs::exists(OfKind(parent / name, 'n'), gone) && !gone) ::unlink((parent / name).c_str());
  }
  return live.string();
}

int FilePlaceFree(const std::string& path) {
  const std::optional<std::string> found = FindNoCase(path);
  struct stat st {};
  if (::lstat(found ? found->c_str() : path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  return GivesPlaceToAFile(static_cast<unsigned char>(IFTODT(st.st_mode))) ? 0 : EISDIR;
}

int RecoverStagedFiles(const std::string& folder, std::chrono::milliseconds wait) {
  const fs::path live(WithoutEndSeparator(folder));
  return UntilNotBusy(std::chrono::steady_clock::now() + wait, [&] {
    std::vector<std::pair<std::string, StagingFolder>> sets;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(live, ec)) {
      const std::string name = entry.path().filename().string();
      if (auto left = ParseStagingFolder(name); left && left->stem == kFilesStem && left->kind != 'r')
        sets.emplace_back(name, *left);
    }
    // A set committed by a writer still at work is being put in place:
    // its earlier files and its new ones stand side by side till it ends.
    bool beingPutInPlace = false;
    for (const auto& [name, left] : sets) {
      WriterLock lock;
      if (LeftBehind(live / name, left.writer, lock)) {
        if (left.kind == 'c')
          RollForward(live, live / name);
        else
          RemoveTree(live / name);
      } else if (left.kind == 'c' && fs::exists(live / name, ec)) {
        beingPutInPlace = true;
      }
    }
    return beingPutInPlace ? EBUSY : 0;
  });
}

int ReplaceFilesIn(const std::string& folder, const std::function<int(const std::string& stagingFolder)>& fill,
                   const std::function<bool(const std::string& name)>& drop, std::string* blocked,
                   SetCommit commit) {
  if (blocked) blocked->clear();
  const fs::path live(WithoutEndSeparator(folder));
  const auto until = std::chrono::steady_clock::now() + kWaitForWriter;
  int e = 0;
  // A folder replaced whole has one writer at a time, from its first look
  // into the folder to its end; the next one to take the folder's lock
  // settles what one killed left beside it.
  WriterLock folderLock;
  if (commit == SetCommit::FolderMovedIntoPlace) {
    if ((e = LockFolder(live, folderLock, until)) != 0) return e;
    RecoverStagedFolder(live.string());
  }
  // Another writer's set goes in first, whole.
  if ((e = RecoverStagedFiles(live.string(), Left(until))) != 0) return e;
  struct stat st {};
  if (::stat(live.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;

  fs::path fresh;
  WriterLock lock;
  const bool beside = commit == SetCommit::FolderMovedIntoPlace && MakeFolderBeside(live, fresh, lock);
  if (!beside && (e = MakeStagingFolder(live, kFilesStem, fresh, lock)) != 0) return e;
  auto fail = [&](int error) {
    RemoveTree(fresh);
    return error;
  };
  if ((e = fill(fresh.string())) != 0) return fail(e);

  // The earlier entries by their names in lower case.
  struct Earlier {
    std::string name;
    unsigned char type;
  };
  std::unordered_map<std::string, Earlier> earlier;
  std::unordered_map<std::string, Listed> earlierEntries, listing;
  if (!ListFolder(live, earlierEntries)) return fail(errno);
  if (!beside) earlierEntries.erase(fresh.filename().string());
  for (const auto& [name, entry] : earlierEntries) earlier.emplace(Lower(name), Earlier{name, entry.type});
  if (!ListFolder(fresh, listing)) return fail(errno);
  const HeldFolder liveFolder(live), freshFolder(fresh);
  if (liveFolder.Error() != 0) return fail(liveFolder.Error());
  if (freshFolder.Error() != 0) return fail(freshFolder.Error());
  // Each of the set's files with the earlier entry of its name, and the
  // permission bits of both.
  struct Replacing {
    const std::string* ours;
    const Earlier* theirs;
    bool seen = false;
    mode_t ourMode = 0, theirMode = 0;
  };
  std::vector<Replacing> replacing;
  std::unordered_set<std::string> written;
  // The set's names as they are to stand in the folder.
  std::unordered_set<std::string> ours;
  bool alike = false;  // two of the set's names alike without regard to case
  for (const auto& [name, entry] : listing) {
    std::string key = Lower(name);
    const auto same = earlier.find(key);
    alike = !written.insert(std::move(key)).second || alike;
    if (same != earlier.end())
      replacing.push_back(Replacing{&name, &same->second});
    else
      ours.insert(name);
  }
  auto look = [&](Replacing& r) {
    struct stat old {}, mine {};
    r.seen = ::fstatat(liveFolder.Fd(), r.theirs->name.c_str(), &old, 0) == 0 &&
             ::fstatat(freshFolder.Fd(), r.ours->c_str(), &mine, 0) == 0;
    r.theirMode = old.st_mode;
    r.ourMode = mine.st_mode;
  };
  // The looks wait on the system alone: a large set has them made side by
  // side first. Two names alike are put in place one after the other as
  // they are looked at, the second seeing what the first did.
  if (!alike) SideBySide(replacing.size(), [&](std::size_t i) { look(replacing[i]); });
  for (Replacing& r : replacing) {
    const std::string& name = *r.ours;
    const std::string& theirs = r.theirs->name;
    ours.insert(theirs);
    // Only a file or a link to one gives its place to a file; an entry gone
    // meanwhile leaves its place free.
    const unsigned char type = EntryType(liveFolder.Fd(), theirs, r.theirs->type);
    if (type != DT_UNKNOWN && !GivesPlaceToAFile(type)) {
      if (blocked) *blocked = theirs;
      return fail(EISDIR);
    }
    if (alike) look(r);
    // The earlier file's permission bits; a read-only one is written as the
    // writers always write it, made writable for its owner.
    if (r.seen && (r.ourMode & 07777) != ((r.theirMode & 07777) | S_IWUSR) &&
        ::fchmodat(freshFolder.Fd(), name.c_str(), (r.theirMode & 07777) | S_IWUSR, 0) != 0)
      return fail(errno);
    if (theirs != name && ::renameat(freshFolder.Fd(), name.c_str(), freshFolder.Fd(), theirs.c_str()) != 0)
      return fail(errno);
  }
  // The earlier files the set lacks that it removes.
  auto dropped = [&](const std::string& name) {
    return drop && !written.count(Lower(name)) && earlierEntries.count(name) &&
           EntryType(liveFolder.Fd(), name, earlierEntries.at(name).type) == DT_REG && drop(name);
  };
  if (beside) {
    e = MoveIntoPlace(live, fresh, liveFolder, freshFolder, earlierEntries, ours, dropped, folderLock);
    if (e == 0) return 0;
    if (e != kInside) return fail(e);
    // The folder cannot be replaced whole: the set goes in file by file.
    if ((e = MoveInside(live, fresh)) != 0) return fail(e);
  }
  if (drop) {
    bool made = false;
    for (const auto& [lower, entry] : earlier) {
      const std::string& name = entry.name;
      if (!dropped(name)) continue;
      if (!made && ::mkdir((fresh / kDropFolder).c_str(), 0700) != 0) return fail(errno);
      made = true;
      const int fd = ::open((fresh / kDropFolder / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0) return fail(errno);
      ::close(fd);
    }
    if (made && (e = SyncFolder((fresh / kDropFolder).string())) != 0) return fail(e);
  }
  if ((e = SyncFolder(fresh.string())) != 0) return fail(e);

  // The commit: from here on the set is the folder's, put in place now or
  // by the next reader's recovery.
  const fs::path committed = OfKind(fresh, 'c');
  if (::rename(fresh.c_str(), committed.c_str()) != 0) return fail(errno);
  SyncFolder(live.string());
  return RollForward(live, committed);
}

}  // namespace gv
