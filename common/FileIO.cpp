#include "common/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "common/Functions.h"
#include "common/OrderedSteps.h"
#include "common/RunError.h"
#include "common/WorkerPool.h"
#include "platform/AppInfo.h"
#include "platform/AtomicFile.h"
#include "platform/DescriptorRoom.h"
#include "platform/FileLookup.h"

namespace fs = std::filesystem;

namespace gv {
namespace {

DeferredSync* g_deferred = nullptr;

// A set's files are synced side by side: the syncs wait on the disk, not on
// the processor, and the more wait together the fewer flushes of its cache
// the disk makes; a file system without a journal writes each file's record
// on its own sync, so a large set gains from many at once. As many as the
// program has workers, with the caller.
unsigned SyncThreads() { return WorkerPool::Size() + 1; }

int NumberOf(const std::error_code& ec) {
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system)
    return err::PermissionDenied;
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return err::PathNotFound;
  if (ec == std::errc::no_space_on_device || ec.value() == EDQUOT) return err::DiskFull;
  if (ec == std::errc::file_too_large) return err::FileTooLarge;
  return err::PathFileAccess;
}


// The plain file the path names, found without regard to case, and what
// the look at it saw in `seen`; nothing for a missing path, a folder, a pipe
// or a device (which are never opened).
std::optional<std::string> PlainFile(const std::string& path, struct stat* seen = nullptr) {
  if (path.empty()) return std::nullopt;
  struct stat own {};
  struct stat& st = seen ? *seen : own;
  if (::stat(path.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? std::optional<std::string>(path) : std::nullopt;
  auto found = FindNoCase(path);
  if (!found || ::stat(found->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return found;
}

// A plain file opened for reading, found without regard to case, with its
// size, read from its start on; closed when it goes. A missing one raises 53.
class InputFile : public ReadableFile {
 public:
  explicit InputFile(const std::string& path) {
    const std::optional<std::string> found = PlainFile(path);
    if (!found) throw RunError(err::FileNotFound);
    Open(*found);
    if (!IsOpen()) throw RunError(err::PathFileAccess);
  }
  std::size_t Size() const { return static_cast<std::size_t>(Length()); }
  // Up to n bytes from where the last read ended; fewer only at the end.
  std::size_t Read(std::uint8_t* into, std::size_t n) {
    const std::size_t got = ReadAt(position_, into, n);
    position_ += got;
    return got;
  }

 private:
  std::size_t position_ = 0;
};

// Writes all of the bytes; false on a failure.
bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = ::write(fd, bytes + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// The target of a replacing write: the existing entry of another letter
// case, or the name as given. Its folder must exist; a read-only target is
// made writable first, unless `keepMode`.
fs::path ReplacementTarget(const std::string& path, bool lookUp = true, bool keepMode = false) {
  if (path.empty()) throw RunError(err::BadFileName);
  if (!IsAbsolutePath(path)) throw RunError(err::PathNotFound);
  fs::path t(lookUp ? ResolveNoCase(path) : path);
  std::error_code ec;
  const fs::file_status target = fs::status(t, ec);
  if (fs::exists(target)) {
    // An existing target's folder exists too.
    if (fs::is_directory(target)) throw RunError(err::PathFileAccess);
    // An existing read-only target is made writable first, as it always was.
    if (!keepMode && (target.permissions() & fs::perms::owner_write) == fs::perms::none)
      fs::permissions(t, fs::perms::owner_write, fs::perm_options::add, ec);
    return t;
  }
  fs::path folder = t.has_parent_path() ? t.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) throw RunError(err::PathNotFound);
  return t;
}

// When a replacing write reaches the disk: before the rename, with the
// open DeferredSync's set, or whenever the system gets to it.
enum class SyncWhen { Now, WithTheSet, Never };

// A temporary file beside the target, filled by `fill(fd)`, synced as asked
// and renamed over the target; the target keeps its permissions. A failure
// leaves no temporary file and the target as it was.
template <typename Fill>
void ReplaceFile(const fs::path& target, SyncWhen when, Fill fill) {
  const FileSync sync = when == SyncWhen::Now ? FileSync::Now : when == SyncWhen::WithTheSet ? FileSync::Started
                                                                                               : FileSync::None;
  // A file of the set keeps a descriptor of its own, for the set to sync
  // it through.
  OwnedDescriptor kept;
  const int e = ReplaceFileWith(
      target.string(),
      [&](int fd) {
        errno = 0;
        int filled;
        try {
          filled = fill(fd) ? 0 : (errno != 0 ? errno : ENOSPC);
        } catch (const RunError&) {
          filled = EIO;  // the source could not be read
        }
        if (filled == 0 && when == SyncWhen::WithTheSet) kept = OwnedDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
        return filled;
      },
      sync);
  if (e != 0) throw RunError(NumberOfErrno(e));
  if (when != SyncWhen::WithTheSet) return;
  // Without a second descriptor the set opens the file again to sync it.
  if (!kept.IsOpen()) return g_deferred->Add(target.string());
  if (const int closed = g_deferred->Add(target.string(), std::move(kept)); closed != 0)
    throw RunError(NumberOfErrno(closed));
}

// A write of the open set: a new name is written in place, since nothing
// of the user's stands there to be damaged and a failed write takes its
// file away again; an existing file is still replaced whole. Neither is
// forced to disk here: the set is, once, at its end.
template <typename Fill>
void WriteWithTheSet(const fs::path& target, std::size_t size, Fill fill) {
  g_deferred->Watch(target.has_parent_path() ? target.parent_path().string() : ".");
  OwnedDescriptor fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!fd.IsOpen() && errno == EEXIST)
    return ReplaceFile(ReplacementTarget(target.string(), false), SyncWhen::WithTheSet, fill);
  if (!fd.IsOpen()) throw RunError(NumberOfErrno(errno));
  int e = 0;
  errno = 0;
  try {
    if (!fill(fd.Get())) e = errno != 0 ? errno : ENOSPC;
  } catch (const RunError&) {
    e = EIO;  // the source could not be read
  }
  // A file starts on its way to the disk now, while the rest of the set is
  // written, rather than all at the set's one sync, which then waits for
  // less. With copies side by side every file is started, each start
  // overlapping the other copies; one by one, a small file is left to that
  // sync, which hands it over with the others more cheaply than a start of
  // its own would.
  const std::size_t startAt = CopyThreads() > 1 ? 0 : 64 * 1024;
  if (e == 0 && size >= startAt) ::sync_file_range(fd.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
  // The set syncs it through the descriptor it was written by.
  if (e == 0) {
    e = g_deferred->Add(target.string(), std::move(fd));
  } else {
    fd.Close();
  }
  if (e != 0) {
    ::unlink(target.c_str());
    throw RunError(NumberOfErrno(e));
  }
}

// A replacing write, into the open set or on its own.
template <typename Fill>
void Save(const fs::path& target, std::size_t size, Fill fill) {
  if (g_deferred)
    WriteWithTheSet(target, size, fill);
  else
    ReplaceFile(target, SyncWhen::Now, fill);
}

}  // namespace

int NumberOfErrno(int e) { return NumberOf(std::error_code(e, std::generic_category())); }

ReadableFile::ReadableFile(const std::string& path) { LookUpAndOpen(path); }

ReadableFile::ReadableFile(const FolderListing& folder, const std::string& title) {
  if (const std::optional<ListedEntry> entry = folder.Entry(title)) OpenListed(*entry);
}

ReadableFile::ReadableFile(const ListedEntry& entry) { OpenListed(entry); }

void ReadableFile::OpenListed(const ListedEntry& entry) {
  if (entry.plain)
    Open(entry.path);
  else
    LookUpAndOpen(entry.path);
}

void ReadableFile::LookUpAndOpen(const std::string& path) {
  const std::string name = ExistenceName(path);
  if (name.empty()) return;
  if (const std::optional<std::string> plain = PlainFile(name)) Open(*plain);
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ReadableFile::Open(const std::string& found, bool followLinks) {
  // Not blocking: should a pipe have taken the file's place since it was
  // looked up, it is refused below instead of waited on.
  fd_ = ::open(found.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
  if (fd_ < 0) return;
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  length_ = static_cast<std::int64_t>(st.st_size);
  changedSeconds_ = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  changedNanoseconds_ = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  statusChangedSeconds_ = static_cast<std::int64_t>(st.st_ctim.tv_sec);
  statusChangedNanoseconds_ = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
  owner_ = static_cast<std::int64_t>(st.st_uid);
}

bool ReadableFile::WrittenAsOpened(const struct stat& st) const {
  return static_cast<std::int64_t>(st.st_size) == length_ &&
         static_cast<std::int64_t>(st.st_mtim.tv_sec) == changedSeconds_ &&
         static_cast<std::int64_t>(st.st_mtim.tv_nsec) == changedNanoseconds_;
}

bool ReadableFile::Unchanged() const {
  struct stat st {};
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 && WrittenAsOpened(st) &&
         static_cast<std::int64_t>(st.st_ctim.tv_sec) == statusChangedSeconds_ &&
         static_cast<std::int64_t>(st.st_ctim.tv_nsec) == statusChangedNanoseconds_;
}

bool ReadableFile::LinkAs(const std::string& path) const {
  // The program never changes whose it runs as: asked once.
  static const std::int64_t self = static_cast<std::int64_t>(::geteuid());
  if (fd_ < 0 || owner_ != self || !IsAbsolutePath(path)) return false;
  // A file written to since it was opened may no longer hold what was read.
  if (!Unchanged()) return false;
  if (::linkat(fd_, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) != 0) {
    // Systems that keep linking an opened file to the privileged take it
    // through its name under /proc.
    if (errno != ENOENT && errno != EPERM) return false;
    const std::string opened = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) return false;
  }
  // Nor one written to just before the link, unless its time of last
  // write was set back: the link changes the file's status too, which
  // hides a change of it just before. A caller that must know compares the
  // bytes after the link, and then whether the file is Unchanged since.
  struct stat st {};
  if (::fstat(fd_, &st) == 0 && WrittenAsOpened(st)) {
    statusChangedSeconds_ = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    statusChangedNanoseconds_ = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    return true;
  }
  ::unlink(path.c_str());
  return false;
}

std::size_t ReadableFile::ReadAt(std::size_t offset, std::uint8_t* into, std::size_t n) const {
  if (fd_ < 0) throw RunError(err::FileNotFound);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd_, into + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw RunError(err::PathFileAccess);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool ReadableFile::CopyInto(int out) const {
  if (fd_ < 0) throw RunError(err::FileNotFound);
  off_t done = 0;
  // Within the system first, which spares a pass through a buffer here; a
  // system or file pair that cannot do it is copied through one.
  for (;;) {
    const ssize_t n = ::copy_file_range(fd_, &done, out, nullptr, std::size_t{1} << 30, 0);
    if (n > 0) continue;
    // Nothing at all from a file that has bytes: a system that only says
    // it cannot, which the buffer copes with.
    if (n == 0 && done == 0 && length_ > 0) break;
    if (n == 0) return true;
    if (errno == EINTR) continue;
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF) break;
    return false;
  }
  std::uint8_t buffer[65536];
  while (std::size_t n = ReadAt(static_cast<std::size_t>(done), buffer, sizeof buffer)) {
    if (!WriteAll(out, buffer, n)) return false;
    done += static_cast<off_t>(n);
  }
  return true;
}

void ReadableFile::ReadStart(std::uint8_t* into, std::size_t size) const {
  if (ReadAt(0, into, size) < size) throw RunError(err::InputPastEnd);
}

std::vector<std::uint8_t> ReadableFile::ReadAll() const {
  if (fd_ < 0) throw RunError(err::FileNotFound);
  const std::size_t length = length_ > 0 ? static_cast<std::size_t>(length_) : 0;
  // One byte more than measured is asked for, so that the read that brings
  // the file also tells whether it ends where it was measured to.
  std::vector<std::uint8_t> bytes(length + 1);
  std::size_t done = 0;
  for (;;) {
    const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw RunError(err::PathFileAccess);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
    if (done >= length) break;
  }
  bytes.resize(done);
  // A file that grew since it was measured is read on to its end.
  if (done > length) {
    std::uint8_t more[16384];
    while (std::size_t n = ReadAt(done, more, sizeof more)) {
      bytes.insert(bytes.end(), more, more + n);
      done += n;
    }
  }
  return bytes;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) { return InputFile(path).ReadAll(); }

std::vector<std::uint8_t> ReadFileOfSize(const std::string& path, std::size_t size) {
  InputFile in(path);
  if (in.Size() < size) throw RunError(err::InputPastEnd);
  if (in.Size() > size) throw RunError(59, "Bad record length");
  std::vector<std::uint8_t> bytes(size);
  if (in.Read(bytes.data(), size) < size) throw RunError(err::InputPastEnd);
  std::uint8_t more;
  if (in.Read(&more, 1) != 0) throw RunError(59, "Bad record length");
  return bytes;
}

void ReadFileStart(const std::string& path, std::uint8_t* into, std::size_t size) {
  InputFile(path).ReadStart(into, size);
}

std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count) {
  InputFile in(path);
  std::vector<std::uint8_t> bytes(std::min(count, in.Size()));
  bytes.resize(in.Read(bytes.data(), bytes.size()));
  return bytes;
}

void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  Save(ReplacementTarget(path), bytes.size(), [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

namespace {

void CopyTo(const ReadableFile& in, const fs::path& target) {
  if (g_deferred && g_deferred->TakeEarlier(in, target.string())) return;
  Save(target, static_cast<std::size_t>(in.Length()), [&](int fd) { return in.CopyInto(fd); });
}

}  // namespace

void CopyFileReplace(const std::string& source, const std::string& destination) {
  InputFile in(source);
  CopyTo(in, ReplacementTarget(destination));
}

void CopyOpenedFile(const ReadableFile& source, const std::string& destination) {
  // Into a set, a new name needs no look at the target first: it is created
  // where it is missing, and only a name that is there is looked at.
  if (g_deferred && !destination.empty() && IsAbsolutePath(destination))
    CopyTo(source, destination);
  else
    CopyTo(source, ReplacementTarget(destination, false));
}

void WriteScratchFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (path.empty()) throw RunError(err::BadFileName);
  if (!IsAbsolutePath(path)) throw RunError(err::PathNotFound);
  // A new name is written in place; an existing file is replaced whole.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    // The rename needs no write permission on the old file, which may share
    // its storage with a file of the user's (ReadableFile::LinkAs): its mode
    // is left alone.
    ReplaceFile(ReplacementTarget(path, true, true), SyncWhen::Never,
                [&](int out) { return WriteAll(out, bytes.data(), bytes.size()); });
    return;
  }
  if (fd < 0) throw RunError(NumberOfErrno(errno));
  const bool written = WriteAll(fd, bytes.data(), bytes.size());
  if (::close(fd) != 0 || !written) {
    ::unlink(path.c_str());
    throw RunError(err::PathFileAccess, "Disk full or write error");
  }
}

bool RemoveFile(const std::string& path) {
  if (!IsAbsolutePath(path)) throw RunError(err::PathNotFound);
  auto found = FindNoCase(path);
  std::error_code ec;
  if (!found || !fs::is_regular_file(*found, ec)) return false;
  if (!fs::remove(*found, ec) || ec) throw RunError(err::PermissionDenied);
  return true;
}

std::int64_t FileLength(const std::string& path) {
  // The size from the look that found the file, not from another.
  struct stat st {};
  return PlainFile(path, &st) ? static_cast<std::int64_t>(st.st_size) : -1;
}

DeferredSync::DeferredSync() {
  if (g_deferred) throw RunError(err::InvalidCall);
  mayHold_ = DescriptorsToSpare();
  g_deferred = this;
}

DeferredSync::DeferredSync(const std::string& fresh, const std::string& earlier) : DeferredSync() {
  fresh_ = fs::path(fresh).lexically_normal().string();
  earlier_ = earlier;
  while (fresh_.size() > 1 && fresh_.back() == '/') fresh_.pop_back();
}

DeferredSync::~DeferredSync() {
  try {
    Sync();
  } catch (...) {
    // Written but maybe not on disk: nothing more to do about it here.
  }
  g_deferred = nullptr;
}

void DeferredSync::Watch(const std::string& folder) {
  const std::lock_guard<std::mutex> hold(lock_);
  WatchLocked(folder);
}

void DeferredSync::Add(const std::string& path) {
  const std::lock_guard<std::mutex> hold(lock_);
  files_.push_back({path, OwnedDescriptor()});
}

int DeferredSync::Add(const std::string& path, OwnedDescriptor fd) {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (held_ < mayHold_ && fd.IsOpen()) {
      ++held_;
      files_.push_back({path, std::move(fd)});
      return 0;
    }
  }
  if (const int e = fd.Close(); e != 0) return e;
  Add(path);
  return 0;
}

namespace {

// An earlier file of a set written again, opened as it stands (a link is
// not followed), for a copy whose bytes it may already hold.
class EarlierFile : public ReadableFile {
 public:
  explicit EarlierFile(const std::string& path) { Open(path, false); }

  // Whether it is an ordinary writable file of the user's own of the
  // length of `source`, which may hold its bytes.
  bool MayHold(const ReadableFile& source) const {
    struct stat st {};
    return IsOpen() && ::fstat(Descriptor(), &st) == 0 && Fits(st, source);
  }
  // The same for the file at `path` as it stands (a link is not followed).
  static bool MayHold(const std::string& path, const ReadableFile& source) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && Fits(st, source);
  }

  // Gives the file the name `target` too when it holds exactly the bytes
  // of `source`; its bytes are then handed to the disk. It is linked first
  // and compared after: the bytes compared are those the new name holds,
  // and a write into the file after the link changes its status, which no
  // program can set back. False, with nothing made, otherwise; raises when
  // the source cannot be read.
  bool TakenAs(const ReadableFile& source, const std::string& target) const {
    if (!LinkAs(target)) return false;
    bool same = false;
    try {
      same = Holds(source) && Unchanged();
    } catch (...) {
      ::unlink(target.c_str());
      throw;
    }
    if (!same) ::unlink(target.c_str());
    return same;
  }

 private:
  // What MayHold asks of the file's status.
  static bool Fits(const struct stat& st, const ReadableFile& source) {
    // The program never changes whose it runs as: asked once.
    static const uid_t self = ::geteuid();
    return st.st_uid == self && (st.st_mode & S_IWUSR) && static_cast<std::int64_t>(st.st_size) == source.Length();
  }
  // Whether it holds exactly the bytes of `source`, its length known to be
  // theirs; they are then handed to the disk.
  bool Holds(const ReadableFile& source) const {
    // Pieces no larger than the file, left unfilled: most files are small,
    // and every one of a set published again is compared.
    const std::size_t kPiece = std::clamp<std::size_t>(static_cast<std::size_t>(Length()), 1, 256 * 1024);
    const std::unique_ptr<std::uint8_t[]> ours(new std::uint8_t[kPiece]), theirs(new std::uint8_t[kPiece]);
    for (std::size_t at = 0;;) {
      const std::size_t got = source.ReadAt(at, ours.get(), kPiece);
      if (ReadAt(at, theirs.get(), got) != got || std::memcmp(ours.get(), theirs.get(), got) != 0) return false;
      at += got;
      if (got < kPiece) {
        if (static_cast<std::int64_t>(at) != source.Length()) return false;
        break;
      }
    }
    // Bytes another program left unwritten go to the disk now; the set's
    // sync of its folder then makes them the file's for good. A sync of the
    // file itself would also flush the disk's cache for each, which the
    // folder's sync does once for all.
    return ::sync_file_range(Descriptor(), 0, 0,
                             SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) == 0;
  }
};

}  // namespace

std::unique_ptr<ReadableFile> DeferredSync::EarlierTwin(const ReadableFile& source, const std::string& title) {
  const FolderListing* earlier;
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (!earlierFiles_) earlierFiles_ = std::make_unique<FolderListing>(earlier_);
    earlier = earlierFiles_.get();
  }
  const std::optional<ListedEntry> entry = earlier->Entry(title);
  if (!entry || !entry->plain) return nullptr;
  // One look first: an earlier file that differs mostly differs in length,
  // and is then not opened at all.
  if (!EarlierFile::MayHold(entry->path, source)) return nullptr;
  auto file = std::make_unique<EarlierFile>(entry->path);
  if (!file->MayHold(source)) return nullptr;
  return file;
}

std::optional<std::string> DeferredSync::NameInFresh(const std::string& target) const {
  // Mostly the folder's path joined with the name, told apart without
  // building paths for each file.
  if (target.size() > fresh_.size() + 1 && target.compare(0, fresh_.size(), fresh_) == 0 &&
      target[fresh_.size()] == '/') {
    std::string name = target.substr(fresh_.size() + 1);
    if (name.find('/') == std::string::npos && name != "." && name != "..") return name;
  }
  const fs::path t(target);
  if (t.parent_path().lexically_normal() != fs::path(fresh_)) return std::nullopt;
  return t.filename().string();
}

bool DeferredSync::TakeEarlier(const ReadableFile& source, const std::string& target) {
  if (earlier_.empty() || !source.IsOpen()) return false;
  const std::optional<std::string> title = NameInFresh(target);
  if (!title) return false;
  try {
    // The file compared is the one linked, and only while it is unchanged
    // since it was opened: a name the earlier file lost meanwhile, or bytes
    // written into it, never reach the set. (EarlierTwin gives an EarlierFile.)
    const std::unique_ptr<ReadableFile> twin = EarlierTwin(source, *title);
    if (!twin || !static_cast<const EarlierFile&>(*twin).TakenAs(source, target)) return false;
  } catch (const std::exception&) {
    return false;  // the source could not be read: the copy says so
  }
  Watch(fresh_);
  return true;
}

void DeferredSync::WatchLocked(const std::string& folder) {
  if (!folders_.count(folder))
    folders_.emplace(folder, OwnedDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
}

void DeferredSync::Sync() {
  const std::lock_guard<std::mutex> hold(lock_);
  // Nothing written since the last sync: nothing to force, and the closing
  // of a set synced at its end costs nothing more.
  if (files_.empty()) return;
  // What was written, and nothing else: a sync of the whole file system
  // would also wait for every other program's unwritten data. The files go
  // side by side, so that the system serves their flushes of the disk's
  // cache together rather than one after the other; a file that is gone
  // fails the set. A file still open is synced through the descriptor it
  // was written by; one closed is looked up again.
  std::atomic<bool> ok{true};
  OrderedSteps steps;
  steps.after.resize(files_.size());
  steps.run = [&](std::size_t i) {
    Written& file = files_[i];
    OwnedDescriptor reopened;
    if (!file.fd.IsOpen()) reopened = OwnedDescriptor(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC));
    const int fd = file.fd.IsOpen() ? file.fd.Get() : reopened.Get();
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      ok = false;
    } else if (st.st_nlink == 0) {
      // An open file that lost its name: a later write of the set that
      // replaced it is synced instead, and one that is gone fails the set.
      if (::access(file.path.c_str(), F_OK) != 0) ok = false;
    } else if (::fsync(fd) != 0) {
      ok = false;
    }
    if (file.fd.Close() != 0 || reopened.Close() != 0) ok = false;
    return true;
  };
  RunOrderedSteps(steps, SyncThreads());
  held_ = 0;
  // Then each folder whose entries the set made. They were opened before
  // they were written into, so a failure of the writing meanwhile is
  // reported here.
  std::set<std::string> folders;
  for (const Written& file : files_) {
    const fs::path p(file.path);
    folders.insert(p.has_parent_path() ? p.parent_path().string() : ".");
  }
  for (const std::string& folder : folders) {
    WatchLocked(folder);
    const int fd = folders_[folder].Get();
    if (fd < 0 || ::fsync(fd) != 0) ok = false;
  }
  files_.clear();
  if (!ok) throw RunError(err::PathFileAccess);
}

}  // namespace gv
