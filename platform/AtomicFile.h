#pragma once
// Replacing a file whole, so that a reader finds either the old content or
// the new, never a part, even after a crash: the bytes go to a temporary
// file in the target's folder, are synced and renamed over the target.
// A save interrupted at any point leaves no temporary file for good.
#include <cstddef>
#include <functional>
#include <string>

namespace gv {

// Writes `size` bytes as the whole file `path`. An existing target keeps its
// permission bits (and its owner, where the process may give it); a new one
// gets the usual ones for a new file. Returns 0, or the errno of the step
// that failed; the target is then as it was.
int ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size);

// When the new content reaches the disk: before the rename, started before
// the rename for the caller to wait for later (with the folders, as
// DeferredSync does), or whenever the system gets to it.
enum class FileSync { Now, Started, None };

// The same with the content written by `fill` into the open temporary file;
// `fill` gives 0, or the errno that stops the save.
// The first save into a folder in each run of a program (a forked child
// counts as a run) removes what saves of any file there left when a process
// that has ended was cut short, in one look at the folder; the later saves
// of the run do not look again, however large the folder.
int ReplaceFileWith(const std::string& path, const std::function<int(int fd)>& fill, FileSync sync);

// The folder for reading its set: what a whole-folder replacement of an
// earlier build left beside it is settled (an earlier set moved aside is
// taken back, the rest removed). Gives the folder's path as it stands (in
// another letter case when only that exists), without a separator at its
// end.
std::string SettleFolder(const std::string& folder);

// Replacing some of a folder's files together (a project's tables, a save
// slot, a published scenario), so that a reader finds all of the earlier ones or all
// of the new ones, even after a kill, while the folder itself and its other
// files and folders stay as they are: `fill` writes the new files into a
// folder made inside `folder`; once the set is on disk, that folder is marked
// whole in one rename, and only then do its files take the places of the
// earlier ones (a name of another letter case is the one replaced, and keeps
// its permission bits). The earlier files that the set lacks and `drop`
// names are removed with them. `fill` gives 0, or the errno that stops the
// save. The result is 0, or the errno of the step that failed, and the folder
// is then as it was; `blocked` then names the entry, if any, that no file can
// take the place of (a folder of the name, for one). A set marked whole and
// cut short before its files were in place is finished by the next reader.
int ReplaceFilesIn(const std::string& folder, const std::function<int(const std::string& newFolder)>& fill,
                   const std::function<bool(const std::string& name)>& drop = nullptr,
                   std::string* blocked = nullptr);

// The folder for reading its files: a replacement of files cut short after
// its set was marked whole is finished, and what the others left is removed.
// A replacement's writer holds a lock on its set until it ends, so one still
// at work, in this process or another, is left to it, whatever the process
// numbers.
void SettleFiles(const std::string& folder);

// 0 when a file may be put in the place of `path`, else the errno a
// replacement there meets (EISDIR where a folder or other entry stands).
int FilePlaceFree(const std::string& path);

}  // namespace gv
