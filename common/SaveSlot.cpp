#include "common/SaveSlot.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/FileSet.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "platform/StagedFiles.h"

namespace fs = std::filesystem;

namespace gv {

std::string SlotFolder(const std::string& scenarioFolder, int n, const WaitTurn& turn) {
  return SlotFolders({scenarioFolder}, {n}, turn).front();
}

std::vector<std::string> SlotFolders(const std::vector<std::string>& scenarioFolders, const std::vector<int>& numbers,
                                     const WaitTurn& turn) {
  std::vector<std::string> slots, recovered;
  for (const std::string& scenarioFolder : scenarioFolders) {
    for (const int n : numbers) {
      const std::string folder = FolderWithSeparator(scenarioFolder) + "data" + std::to_string(n);
      // Without a folder of its own the scenario has no slots to recover.
      if (!IsAbsolutePath(scenarioFolder)) {
        slots.push_back(FolderWithSeparator(folder));
        continue;
      }
      recovered.push_back(RecoverStagedFolder(folder));
      slots.push_back(FolderWithSeparator(recovered.back()));
    }
  }
  RecoverFileSets(recovered, turn);
  return slots;
}

bool ReplaceSlot(const std::string& slot, const std::function<bool(const std::string& folder)>& write) {
  if (!IsAbsolutePath(slot)) throw RunError(err::PathNotFound);
  fs::path entry(slot);
  if (!entry.has_filename()) entry = entry.parent_path();
  std::error_code ec;
  // A slot never saved to is made by its first save, and goes again when
  // that save does not end; anything else of its name is reported.
  const bool made = !fs::exists(fs::symlink_status(entry, ec)) && MakeFolder(slot);
  auto unmake = [&] {
    if (made) fs::remove(entry, ec);  // only while it is empty
  };
  bool written = false;
  try {
    written = ReplaceFiles(slot, write);
  } catch (...) {
    unmake();
    throw;
  }
  if (!written) unmake();
  return written;
}

}  // namespace gv
