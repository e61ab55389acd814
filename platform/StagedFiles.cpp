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
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/EarlierFiles.h"
#include "platform/FileLookup.h"
#include "platform/Leftovers.h"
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
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(set, ec)) names.push_back(entry.path().filename().string());
  if (ec) return ec.value();
  // The earlier files the set replaces or drops are kept, open or, past
  // what may be held open, by a hard link in a folder beside, until the
  // whole set is in place: freed one by one as the set's files take their
  // places, they would keep it half in place the longer. The open ones are
  // freed after it while the caller goes on, the folder before the end. Cut
  // short, that folder is removed by the next reader; till then it is held
  // as a staging folder being written.
  EarlierFiles earlier;
  fs::path aside;
  WriterLock asideLock;
  bool noAside = false;
  enum class Kept { No, Open, Aside };
  auto keep = [&](const std::string& name) {
    struct stat st {};
    if (::lstat((live / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Kept::No;
    if (earlier.Keep(live / name)) return Kept::Open;
    if (!noAside && aside.empty() && MakeStagingFolder(live, kFilesStem, aside, asideLock) != 0) {
      aside.clear();
      noAside = true;  // then they are freed as they go
    }
    return noAside ? Kept::No : Kept::Aside;
  };
  // A file of the set that is a hard link of the earlier file, made for
  // bytes it already held, stays where it is.
  auto inPlace = [&](const std::string& name) {
    struct stat ours {}, theirs {};
    return ::lstat((set / name).c_str(), &ours) == 0 && ::lstat((live / name).c_str(), &theirs) == 0 &&
           ours.st_dev == theirs.st_dev && ours.st_ino == theirs.st_ino;
  };
  std::erase_if(names, [&](const std::string& name) { return name == kDropFolder || inPlace(name); });
  for (const std::string& name : names)
    if (keep(name) == Kept::Aside) ::link((live / name).c_str(), (aside / name).c_str());
  for (const std::string& name : names)
    if (::rename((set / name).c_str(), (live / name).c_str()) != 0) note(errno);
  for (const auto& entry : fs::directory_iterator(set / kDropFolder, ec)) {
    const std::string name = entry.path().filename().string();
    if (keep(name) == Kept::Aside && ::rename((live / name).c_str(), (aside / name).c_str()) == 0) continue;
    if (::unlink((live / name).c_str()) != 0 && errno != ENOENT) note(errno);
  }
  SyncFolder(live.string());
  if (first == 0) RemoveTree(set);
  if (!aside.empty()) RemoveFilesSideBySide(aside);
  earlier.FreeLater();
  return first;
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
  for (const auto& [name, left] : mine) {
    WriterLock lock;
    if (left.kind == 'n' && LeftBehind(parent / name, left.writer, lock)) RemoveTree(parent / name);
  }
  return live.string();
}

int FilePlaceFree(const std::string& path) {
  const std::optional<std::string> found = FindNoCase(path);
  struct stat st {};
  if (::lstat(found ? found->c_str() : path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode) ? 0 : EISDIR;
}

int RecoverStagedFiles(const std::string& folder, std::chrono::milliseconds wait) {
  const fs::path live(WithoutEndSeparator(folder));
  const auto until = std::chrono::steady_clock::now() + wait;
  for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
    std::vector<std::pair<std::string, StagingFolder>> sets;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(live, ec)) {
      const std::string name = entry.path().filename().string();
      if (auto left = ParseStagingFolder(name); left && left->stem == kFilesStem) sets.emplace_back(name, *left);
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
    if (!beingPutInPlace) return 0;
    if (std::chrono::steady_clock::now() >= until) return EBUSY;
    std::this_thread::sleep_for(pause);
  }
}

int ReplaceFilesIn(const std::string& folder, const std::function<int(const std::string& stagingFolder)>& fill,
                   const std::function<bool(const std::string& name)>& drop, std::string* blocked) {
  if (blocked) blocked->clear();
  const fs::path live(WithoutEndSeparator(folder));
  // Another writer's set goes in first, whole.
  int e = RecoverStagedFiles(live.string());
  if (e != 0) return e;
  struct stat st {};
  if (::stat(live.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;

  fs::path fresh;
  WriterLock lock;
  e = MakeStagingFolder(live, kFilesStem, fresh, lock);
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

  // The commit: from here on the set is the folder's, put in place now or
  // by the next reader's recovery.
  std::string committed = fresh.filename().string();
  committed[committed.size() - 7] = 'c';
  if (::rename(fresh.c_str(), (live / committed).c_str()) != 0) return fail(errno);
  SyncFolder(live.string());
  return RollForward(live, live / committed);
}

}  // namespace gv
