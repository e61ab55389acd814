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
  std::vector<SlotOf> slots;
  for (const std::string& scenarioFolder : scenarioFolders)
    for (const int n : numbers) slots.push_back({scenarioFolder, n});
  return SlotFolders(slots, turn);
}

std::vector<std::string> SlotFolders(const std::vector<SlotOf>& slots, const WaitTurn& turn,
                                     std::chrono::milliseconds wait) {
  std::vector<std::string> folders, recovered;
  for (const SlotOf& slot : slots) {
    const std::string folder = FolderWithSeparator(slot.scenarioFolder) + "data" + std::to_string(slot.n);
    // Without a folder of its own the scenario has no slots to recover.
    if (!IsAbsolutePath(slot.scenarioFolder)) {
      folders.push_back(FolderWithSeparator(folder));
      continue;
    }
    recovered.push_back(RecoverStagedFolder(folder));
    folders.push_back(FolderWithSeparator(recovered.back()));
  }
  RecoverFileSets(recovered, turn, wait);
  return folders;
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
