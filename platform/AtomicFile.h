#pragma once
// Replacing a file whole, so that a reader finds either the old content or
// the new, never a part, even after a crash: the bytes go to a temporary
// file in the target's folder, are synced and renamed over the target.
// A save interrupted at any point leaves no temporary file for good.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace gv {

// Writes `size` bytes as the whole file `path`. An existing target keeps its
// permission bits (and its owner, where the process may give it); a new one
// gets the usual ones for a new file. Returns 0, or the errno of the step
// that failed; the target is then as it was.
int ReplaceFileAtomically(const std::string& path, const void* data, std::size_t size);

// When the new content reaches the disk: before the rename, started before
// the rename for the caller to wait for later (with the folders, as
// DeferredSync does), or whenever the system gets to it.
// A save started this way also leaves what earlier saves of the same file
// left behind for SweepLeftovers, so that a set of saves looks at each
// folder once.
enum class FileSync { Now, Started, None };

// The same with the content written by `fill` into the open temporary file;
// `fill` gives 0, or the errno that stops the save.
int ReplaceFileWith(const std::string& path, const std::function<int(int fd)>& fill, FileSync sync);
// Removes what saves of the files `names` in `folder` left when they were
// cut short, in one look at the folder; gives the names it leaves there.
std::unordered_set<std::string> SweepLeftovers(const std::string& folder, const std::vector<std::string>& names);

// Replacing a folder of files whole (a save slot), so that a reader finds
// the whole earlier set or the whole new one, never a mix, even after a
// kill: `fill` writes the new set into a new folder beside `folder`, which
// is then forced to disk and swapped in for the earlier one in one step.
// The earlier folder's files that the new set leaves out are carried over
// (as second names where the disk allows, else copied); a file of the new
// set keeps the permission bits of the one it replaces, names compared
// without regard to letter case. An existing folder of another letter case
// is the one replaced. `fill` gives 0, or the errno that stops the save;
// the result is 0, or the errno of the step that failed, and the folder is
// then as it was.
int ReplaceFolderWith(const std::string& folder, const std::function<int(const std::string& newFolder)>& fill);

// The folder for reading its set: a replacement cut short between its steps
// is undone, and what ended replacements left beside it is removed. Gives
// the folder's path as it stands (in another letter case when only that
// exists), without a separator at its end.
std::string SettleFolder(const std::string& folder);

}  // namespace gv
