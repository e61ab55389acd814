#pragma once
// What writes cut short leave behind, and whether their writers still work
// on it: the temporary file of one replaced file, made beside its target,
// and the staging folder of a set of files, made inside the folder whose
// files it replaces (or, by earlier builds, beside a slot folder).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/WriterLock.h"

namespace gv {

// A leftover's name carries its writer: the process number, then, where
// the system shows them, the moment the process started and the boot it
// ran in ("pid-start-boot"), which no other process shares; the number is
// then the one the system's process folder (/proc) gives it. Earlier builds
// wrote the number alone. The writer's lock (WriterLock) tells whether it
// still works; only where the file system takes no locks does the name.
// This process's own writer name.
std::string WriterName();

// Which run of the program this process is: a forked child is a run of its
// own, even one that has its parent's number, as process 1 of a new process
// namespace forked by process 1 of another has.
std::uint64_t ThisRun();

// A fresh name, in `folder`, for a temporary file of a replacement of
// `target`: ".~" target "." writer "." six characters.
std::string TemporaryFileName(const std::filesystem::path& folder, const std::string& target, unsigned attempt);

// Removes the temporary files that replacements of any file in `folder`
// left when their writer had ended, the first time this process (a forked
// child counts as another) asks for that folder; later calls cost nothing.
void SweepFolderOnce(const std::string& folder);

// A staging folder's name: ".~" stem "." writer "." kind and six characters.
// Inside a folder whose files are replaced together the stem is "files":
// kind 'n' while its files are written, kind 'c' once the set is committed
// and to be put in place. Beside a folder replaced whole (a published one;
// a slot folder in earlier builds), its name the stem: kind 'n' a new set
// being written, or the earlier set once swapped out; kind 'r' a file, not a
// folder: the record of what the set of the 'n' folder of the same writer
// and characters owns, written before the swap; kind 'o' (earlier builds)
// the earlier set moved aside, the only one ever taken back.
struct StagingFolder {
  std::string stem;
  std::string writer;
  char kind = 0;
};
std::optional<StagingFolder> ParseStagingFolder(const std::string& name);
std::string StagingFolderName(const std::string& stem, char kind, unsigned attempt);

// Whether the writer of the leftover `path` (a temporary file or a staging
// folder), named `writer` in its name, has ended; `lock` then holds the
// leftover for its removal or recovery. One that an earlier build made
// without a lock counts as left behind: no such build writes beside this
// one, and its number proves nothing. Where the file system takes no locks,
// or the leftover cannot be opened, its writer's name tells.
bool LeftBehind(const std::filesystem::path& path, const std::string& writer, WriterLock& lock);

// Removes a folder and what it holds; a read-only folder is made writable
// for its owner first. Quiet: what stays is swept by a later save.
void RemoveTree(const std::filesystem::path& folder);

}  // namespace gv
