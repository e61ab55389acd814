#pragma once
// Replacing some of a folder's files together (a project's tables, a save
// slot, a published scenario), so that a reader finds all of the earlier
// ones or all of the new ones, even after a kill, while the folder's other
// files and folders stay as they are. The new files are written into a
// staging folder under their own names and forced to disk; one rename then
// commits the set.
//
//                          ReplaceFilesIn
//                                |
//        FolderMovedIntoPlace,   |  otherwise
//        the folder's lock       |
//        taken; where the        |
//        folder allows it        |
//        (below)                 |
//              v                 v
//      WrittenBeside --refused--> WrittenInside
//      ".~<folder>.<writer>.n…"   ".~files.<writer>.n…" in
//      beside the folder: the     the folder: the set,
//      set and the earlier files  synced
//      it keeps (hard links),        |
//      synced; over earlier          | renamed ".~files.<writer>.c…"
//      files, what the set owns      v (the commit)
//      recorded beside in         Committed
//      ".~<folder>.<writer>.r…"      | each file renamed into the folder,
//              |                     | the earlier ones kept (open, or
//              | renamed over        | linked beside) till the last
//              | the folder while    v
//              | it is empty, or  InPlace: the earlier files
//              | swapped with it  freed after the call
//              v (the commit)
//      InPlace: the earlier
//      folder, now beside under
//      the fresh one's name; what
//      another program put in it
//      meanwhile moved over, the
//      record removed, the folder
//      freed after the call
//
// A folder allows it when it is a folder of the user's own that the user
// may write to (not a link to one, nor where a disk is mounted), holding
// only files and links, the folder above it writable, and a fresh folder
// can be given its group and extended attributes; the swap goes inside too
// where the file system refuses it (network ones among them). A file
// another program makes, replaces or removes there while the set is written
// keeps what it did. A folder replaced whole has one writer at a time: each
// holds a lock on the folder from its first look into it to its end, and
// the next waits for it as a reader waits for a set being put in place. Cut
// short by a kill (the writer's lock gone), what is left is settled by the
// next one to look, the folder holding a whole set meanwhile: WrittenInside
// and Committed by the next reader or writer of the folder
// (RecoverStagedFiles: the one removed, the other rolled forward);
// WrittenBeside, or an earlier folder not yet freed, by the next writer to
// take the folder's lock (RecoverStagedFolder: from an earlier folder its
// record shows swapped out, what another program put in the folder
// meanwhile is moved over first, as the writer would have; then it goes).
#include <chrono>
#include <functional>
#include <string>

namespace gv {

// How a set is committed.
enum class SetCommit {
  // Inside the folder, which stays the folder it was: for a folder that
  // programs keep working in, as a project's.
  InsideTheFolder,
  // By a fresh folder moved into the folder's place where the folder allows
  // it, inside otherwise: for a folder only written whole, as a published
  // scenario's. Its files take their names once, in the fresh folder. One
  // writer at a time: another still at work is waited for, kWaitForWriter
  // at the most (EBUSY past it).
  FolderMovedIntoPlace,
};

// `fill` writes the new files into the staging folder it is given. The
// name of another letter case is the one replaced, and keeps its
// permission bits. The earlier files that the set lacks and `drop` names are
// removed with them. The space of the earlier files is freed after the
// call, on threads of their own (platform/EarlierFiles.h). `fill` gives 0,
// or the errno that stops the save. The
// result is 0, or the errno of the step that failed, and the folder is then
// as it was; `blocked` then names the entry, if any, that no file can take
// the place of (a folder of the name, for one).
int ReplaceFilesIn(const std::string& folder, const std::function<int(const std::string& stagingFolder)>& fill,
                   const std::function<bool(const std::string& name)>& drop = nullptr,
                   std::string* blocked = nullptr, SetCommit commit = SetCommit::InsideTheFolder);

// How long a reader waits for another writer to put its committed set in
// place: renames of a few thousand files, on a slow disk.
constexpr std::chrono::milliseconds kWaitForWriter{10000};

// The folder for reading its files: a set committed and cut short is
// rolled forward, and what sets cut short before their commit left is
// removed. A writer holds a lock on its staging folder until it ends, so
// one still at work, in this process or another, is left to it, whatever
// the process numbers; a set it has committed is waited for, `wait` at the
// most, so that the files are read all earlier or all new. 0, or EBUSY
// when a writer was still putting its set in place at the end of the wait.
// A writer (ReplaceFilesIn) waits the same and fails the same.
int RecoverStagedFiles(const std::string& folder, std::chrono::milliseconds wait = kWaitForWriter);

// The folder for reading its set: what a whole-folder replacement cut short
// left beside it is recovered (an earlier set moved aside by an earlier
// build is taken back; an earlier folder swapped out has what the set does
// not own moved into the folder; the rest removed). Gives the folder's path
// as it stands (in another letter case when only that exists), without a
// separator at its end.
std::string RecoverStagedFolder(const std::string& folder);

// 0 when a file may be put in the place of `path`, else the errno a
// replacement there meets (EISDIR where a folder or other entry stands).
int FilePlaceFree(const std::string& path);

}  // namespace gv
