#pragma once
// The files the player makes beside a scenario's own (playable copies of
// movies) and deletes when it ends: a table of 100 paths, filled from the
// first slot and never cleared while the program runs.
#include <string>
#include <vector>

namespace gv {

constexpr int kTempFileSlots = 100;

// Records the path unless the table holds it already (letter case and
// surrounding blanks ignored). A full table records nothing.
void RegisterTempFile(const std::string& aPath);
// Deletes every recorded file; a file that is gone or in use is passed over.
// The table keeps its paths.
void DeleteTempFiles();
// The recorded paths, first slot first.
std::vector<std::string> TempFiles();
// Empties the table (a fresh program).
void ClearTempFiles();

}  // namespace gv
