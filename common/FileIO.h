#pragma once
// Whole-file reads and writes for the record classes. A read never creates a
// file; a write goes to a temporary file in the target's folder and is
// renamed over the target, so a failed save never leaves a damaged file.
// Failures raise RunError with the number and description to report.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/OwnedDescriptor.h"

struct stat;

namespace gv {

class FolderListing;
struct ListedEntry;

// The whole file (found without regard to case), in one read of its size.
// Raises 53 when missing or not a plain file, 75 when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
// The whole file when it holds exactly `size` bytes; a file of another size
// is not read: 62 when it is shorter, 59 when longer (53 and 75 as above).
std::vector<std::uint8_t> ReadFileOfSize(const std::string& path, std::size_t size);
// The first `size` bytes of the file into `into`, bytes after them left
// unread; 62 when it is shorter.
void ReadFileStart(const std::string& path, std::uint8_t* into, std::size_t size);
// At most the first `count` bytes of the file: fewer when it is shorter
// (53 and 75 as above).
std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count);
// Writes `bytes` as the whole file at `path`, replacing it atomically and
// clearing a read-only attribute of an existing target first; the target
// keeps its other permissions, and a save cut short leaves no temporary
// file. The file is forced to disk before it replaces the target, unless a
// DeferredSync is open. A relative path raises 76 (path not found): nothing
// is written beside the program.
void WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Copies a file over an existing destination, as WriteFileAtomic writes.
void CopyFileReplace(const std::string& source, const std::string& destination);
class ReadableFile;
// The same from an opened file, to a destination whose name was already
// found without regard to case: it is taken as it is.
void CopyOpenedFile(const ReadableFile& source, const std::string& destination);
// Writes a working file of the program's own, which nothing needs after a
// crash: not forced to disk, and written in place when the name is new. A
// failed write leaves no new file and an existing one as it was. A relative
// path raises 76, as above.
void WriteScratchFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Deletes the file `path` names (found without regard to case); false when
// there is none. Raises 70 when it cannot be deleted, 76 for a relative path.
bool RemoveFile(const std::string& path);
// The run-time error number (70, 76, 61, 60 or 75) that reports a system error number.
int NumberOfErrno(int e);
// Length in bytes, -1 when the file does not exist.
std::int64_t FileLength(const std::string& path);

// A file opened once for a reader that checks it, measures it and reads it,
// instead of looking it up again for each step: the readable plain file
// FileExists(path) finds, or none (IsOpen false). Opening never raises.
class ReadableFile {
 public:
  explicit ReadableFile(const std::string& path);
  // The entry `title` of a listed folder: one the listing found a plain
  // file is opened without another look first (the open still refuses
  // anything else); any other as above; none for a name that is not a plain
  // file name.
  ReadableFile(const FolderListing& folder, const std::string& title);
  // The same for an entry a listing gave.
  explicit ReadableFile(const ListedEntry& entry);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Length in bytes when it was opened, -1 when none was.
  std::int64_t Length() const { return length_; }
  // The first `size` bytes into `into`; 62 when the file is shorter, 75
  // when it cannot be read, 53 when none was opened.
  void ReadStart(std::uint8_t* into, std::size_t size) const;
  // The whole file, read on to its end should it have grown since it was
  // opened (53 and 75 as above).
  std::vector<std::uint8_t> ReadAll() const;
  // Up to n bytes from `offset`; fewer only at the end of the file.
  std::size_t ReadAt(std::size_t offset, std::uint8_t* into, std::size_t n) const;
  // Gives the opened file the new name `path` as well, sharing its storage
  // instead of copying its bytes, when that is safe: the file is the user's
  // own (so the name can be taken away again from a shared folder), on the
  // same disk, and unchanged since it was opened (Unchanged). False
  // otherwise, with nothing made; never raises. The program replaces files by renaming a new
  // one over them, never by writing into them, so the two names keep the
  // same bytes for as long as the program is what changes them.
  bool LinkAs(const std::string& path) const;
  // The whole file, read on to its end, written to the open file `out` from
  // where it stands; false with errno set when writing fails (75 when the
  // file cannot be read, 53 when none was opened).
  bool CopyInto(int out) const;

 protected:
  ReadableFile() = default;
  // Opens the plain file `found`; a symbolic link is followed only when
  // `followLinks`.
  void Open(const std::string& found, bool followLinks = true);
  int Descriptor() const { return fd_; }
  // Whether the file is as it was when opened: its length, its last write
  // and the last change of its status, which no program can set back as it
  // can the time of the last write. After LinkAs, as it was linked: the link
  // itself changes the file's status.
  bool Unchanged() const;

 private:
  // Finds the file as FileExists does, then opens it.
  void LookUpAndOpen(const std::string& path);
  // Opens a listed entry: a plain file without another look first.
  void OpenListed(const ListedEntry& entry);
  // Whether `st` gives the length and time of last write the file had when
  // opened.
  bool WrittenAsOpened(const struct stat& st) const;

  int fd_ = -1;
  std::int64_t length_ = -1;
  // The file's last change and owner when it was opened.
  std::int64_t changedSeconds_ = 0;
  std::int64_t changedNanoseconds_ = 0;
  // The last change of its status, when opened or linked.
  mutable std::int64_t statusChangedSeconds_ = 0;
  mutable std::int64_t statusChangedNanoseconds_ = 0;
  std::int64_t owner_ = -1;
};

// While one is open, the writes above are not forced to disk one by one:
// Sync forces every file written meanwhile, and their folders, at once. For
// a set of files written together, as a published scenario. A new name is
// then written in place rather than through a temporary file. One at a time.
class DeferredSync {
 public:
  DeferredSync();
  // A set written into `fresh` to replace the files of `earlier`: a copy
  // into `fresh` whose bytes the earlier file of its name already holds
  // becomes a hard link of that file instead (TakeEarlier), so that
  // publishing or saving again writes and frees only what changed.
  DeferredSync(const std::string& fresh, const std::string& earlier);
  // Syncs what was not synced yet, quietly.
  ~DeferredSync();
  DeferredSync(const DeferredSync&) = delete;
  DeferredSync& operator=(const DeferredSync&) = delete;

  // Raises 75 when a file of the set is gone or the set cannot be synced.
  void Sync();
  // A folder about to be written into: watched from now on, so that a
  // failure of the system's later writing of it is reported by Sync.
  void Watch(const std::string& folder);
  // A file written while this is open, whose descriptor is closed: Sync
  // opens it again to force it.
  void Add(const std::string& path);
  // The same with a descriptor open on the file (the one its bytes were
  // written through, or a second one of it) handed over: kept until Sync
  // forces the file through it, or, past the descriptors the set may hold
  // (DescriptorsToSpare when it opened), closed now and the file opened
  // again then. 0 when the file is now part of the set; else the errno of
  // that close, which says the file's bytes may not all have been written:
  // the file is then not part of the set, and the caller fails its write.
  int Add(const std::string& path, OwnedDescriptor fd);
  // Gives the copy of `source` to `target`, a new name straight inside the
  // set's folder, by linking the earlier file of that name when it holds
  // the same bytes and is an ordinary writable file of the user's own, left
  // there unchanged meanwhile. False, with nothing made, otherwise.
  bool TakeEarlier(const ReadableFile& source, const std::string& target);

 private:
  void WatchLocked(const std::string& folder);
  // The name `target` has straight inside the set's folder, or none.
  std::optional<std::string> NameInFresh(const std::string& target) const;
  // The earlier file `title` names, opened, when it may hold the bytes of
  // `source`: an ordinary writable file of the user's own of their length.
  std::unique_ptr<ReadableFile> EarlierTwin(const ReadableFile& source, const std::string& title);

  // A file written, with the descriptor it was kept open by, if any.
  struct Written {
    std::string path;
    OwnedDescriptor fd;
  };

  // Files are written into the set from several threads at once.
  std::mutex lock_;
  std::vector<Written> files_;
  // The descriptors it may hold open, and holds.
  std::size_t mayHold_ = 0, held_ = 0;
  // The watched folders, each open (none where it could not be opened).
  std::map<std::string, OwnedDescriptor> folders_;
  // The set's folder and the folder it replaces files of; the latter is
  // listed at the first copy.
  std::string fresh_, earlier_;
  std::unique_ptr<FolderListing> earlierFiles_;
};

}  // namespace gv
