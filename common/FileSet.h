#pragma once
// Writing a set of files as one step: what a save slot, a project's files
// and a published scenario share. The writer writes the set into a folder of
// its own, its files forced to disk together at its end; the set then
// replaces the earlier one whole (platform/StagedFiles.h).
#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "common/WaitTurn.h"
#include "platform/StagedFiles.h"

namespace gv {

// Runs `write` on the new set's folder `fresh` (given it with a separator),
// with the files it writes forced to disk together at its end. 0 when it
// gives true; ECANCELED when it gives false; EIO when it raises, with what
// it raised kept in `raised`. A copy whose bytes the file of its name in
// `earlier` (the folder the set replaces files of) holds is that file
// linked, not written again.
int WriteSet(const std::string& fresh, const std::function<bool(const std::string& folder)>& write,
             std::exception_ptr& raised, const std::string& earlier = {});

// The folder ready for reading its set of files: what a save or
// publication cut short by a kill left is recovered, and a set another
// program is putting in place is waited for, `wait` at the most by the
// program's clock, so that the files read are all earlier or all new. The
// wait lets window events run (WaitWithEvents): the window repaints and
// takes input meanwhile, so it is made only in the program's one turn for
// such waits, which the caller holds (`turn`; a turn not held raises
// std::logic_error, a fault of the caller). Past the wait it raises
// RunError 70, saying that another program is saving into the folder.
void RecoverFileSet(const std::string& folder, const WaitTurn& turn, std::chrono::milliseconds wait = kWaitForWriter);

// The same for several folders, with one wait for all of them: a list of
// slots waits `wait` at the most, not that once per slot.
void RecoverFileSets(const std::vector<std::string>& folders, const WaitTurn& turn,
                     std::chrono::milliseconds wait = kWaitForWriter);

// Replaces files of `folder` by those `write` writes into the folder it is
// given (with a separator), all in one step: the folder's other files and
// folders stay, and so do its earlier files that the set lacks, unless
// `drop` names them. False when `write` gives false (it has said why). What
// `write` raises is passed on; a replacement that fails raises RunError,
// naming the entry that no file could replace where that was the cause, or
// as RecoverFileSet does when another program's set is still going in. The
// folder then holds its earlier files.
// `commit` as ReplaceFilesIn takes it.
bool ReplaceFiles(const std::string& folder, const std::function<bool(const std::string& folder)>& write,
                  const std::function<bool(const std::string& name)>& drop = nullptr,
                  SetCommit commit = SetCommit::InsideTheFolder);

}  // namespace gv
