/*
 * Holds one process-wide list of temporary file paths. A path already in the list, matched
 * ignoring case, is not added again, and nothing is added past kTempFileSlots. DeleteTempFiles
 * removes the files from disk but keeps the list, which only ClearTempFiles empties.
 */
#include "player/shell/modPlayer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/Functions.h"
#include "platform/FileLookup.h"

namespace gv {
namespace {

std::vector<std::string>& Table() {
  static std::vector<std::string> table;
  return table;
}

}  // namespace

void RegisterTempFile(const std::string& aPath) {
  // Paths are kept whole, so a long one is still found for deletion.
  const std::string path = TrimFixedString(aPath);
  if (path.empty()) return;
  auto& table = Table();
  for (const auto& p : table)
    if (EqualNoCase(p, path)) return;
  if (static_cast<int>(table.size()) < kTempFileSlots) table.push_back(path);
}

void DeleteTempFiles() {
  for (const auto& p : Table()) {
    std::error_code ec;
    // The error_code overload puts a failure in ec instead of throwing, so one bad file never
    // stops the loop.
    std::filesystem::remove(p, ec);
  }
}

std::vector<std::string> TempFiles() { return Table(); }

void ClearTempFiles() { Table().clear(); }

}  // namespace gv
