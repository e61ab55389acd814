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

}  // namespace gv
