#include "common/modCommon.h"

#include "common/FileIO.h"
#include "common/Functions.h"

namespace gv {

namespace {
const char* const kCompanions[] = {".r1", ".r2", ".r3"};
}

std::int32_t ResourceFileSize(const std::string& path) {
  if (!FileExists(path)) return -1;
  std::int64_t total = FileLength(path);
  if (total < 0) total = 0;
  for (const char* ext : kCompanions) {
    std::string c = path + ext;
    if (FileExists(c)) {
      std::int64_t n = FileLength(c);
      if (n > 0) total += n;
    }
  }
  return total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
}

bool CopyResourceFile(const std::string& source, const std::string& destination) {
  if (!FileExists(source)) return false;
  CopyFileReplace(source, destination);
  for (const char* ext : kCompanions) {
    std::string c = source + ext;
    if (FileExists(c)) CopyFileReplace(c, destination + ext);
  }
  return true;
}

}  // namespace gv
