#pragma once
// Replacing some of a folder's files together (a project's tables, a save
// slot, a published scenario), so that a reader finds all of the earlier
// ones or all of the new ones, even after a kill, while the folder itself
// and its other files and folders stay as they are. The new files are
// written into a staging folder made inside the folder; once they are on
// disk, one rename of that folder commits the set, and only then do its
// files take the places of the earlier ones. A set committed and cut short
// before its files were in place is rolled forward by the next reader's
// recovery; one cut short before its commit is removed.
#include <chrono>
#include <functional>
#include <string>

namespace gv {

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
                   std::string* blocked = nullptr);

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

// The folder for reading its set: what a whole-folder replacement of an
// earlier build left beside it is recovered (an earlier set moved aside is
// taken back, the rest removed). Gives the folder's path as it stands (in
// another letter case when only that exists), without a separator at its
// end.
std::string RecoverStagedFolder(const std::string& folder);

// 0 when a file may be put in the place of `path`, else the errno a
// replacement there meets (EISDIR where a folder or other entry stands).
int FilePlaceFree(const std::string& path);

}  // namespace gv
