#include "common/SaveSlot.h"

#include <cerrno>
#include <exception>

#include "common/FileIO.h"
#include "common/FileSet.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/AppInfo.h"
#include "platform/AtomicFile.h"

namespace gv {

std::string SlotFolder(const std::string& scenarioFolder, int n) {
  const std::string folder = FolderWithSeparator(scenarioFolder) + "data" + std::to_string(n);
  // Without a folder of its own the scenario has no slots to settle.
  if (!IsAbsolutePath(scenarioFolder)) return FolderWithSeparator(folder);
  return FolderWithSeparator(SettleFolder(folder));
}

bool ReplaceSlot(const std::string& slot, const std::function<bool(const std::string& folder)>& write) {
  if (!IsAbsolutePath(slot)) throw RunError(err::PathNotFound);
  bool refused = false;
  std::exception_ptr raised;
  const int e = ReplaceFolderWith(slot, [&](const std::string& fresh) {
    const int written = WriteSet(fresh, write, raised);
    refused = written == ECANCELED;
    return written;
  });
  if (raised) std::rethrow_exception(raised);
  if (refused) return false;
  if (e != 0) throw RunError(NumberOfErrno(e));
  return true;
}

}  // namespace gv
