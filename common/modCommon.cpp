#include "common/modCommon.h"

#include <algorithm>
#include <vector>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "platform/AppInfo.h"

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

std::int32_t ResourceFileSize(const FolderListing& folder, const std::string& title) {
  if (!FileExists(folder, title)) return -1;
  // The companions go by the name the header was found under, as the
  // header's path does above.
  const std::string found = *folder.Path(title);
  std::int64_t total = std::max<std::int64_t>(FileLength(found), 0);
  const std::string header = GetFileName(found);
  for (const char* ext : kCompanions)
    if (FileExists(folder, header + ext)) total += std::max<std::int64_t>(FileLength(*folder.Path(header + ext)), 0);
  return total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
}

bool CopyResourceFile(const std::string& source, const std::string& destination) {
  if (!FileExists(source)) return false;
  CopyFileReplace(source, destination);
  // The companions, mostly missing, are looked for among the folder's names
  // kept from one search to the next, not in a listing of a folder that may
  // hold thousands.
  for (const char* ext : kCompanions)
    if (const std::optional<std::string> companion = FindNoCase(source + ext))
      CopyFileReplace(*companion, destination + ext);
  return true;
}

bool CopyResourceFile(const FolderListing& from, FolderListing& to, const std::string& title) {
  const std::optional<std::string> source = from.Path(title), target = to.Path(title);
  if (!source || !target || !from.Has(title)) return false;
  const ReadableFile header(from, title);
  if (!header.IsOpen()) return false;
  CopyOpenedFile(header, *target);
  const std::string sourceTitle = GetFileName(*source), targetTitle = GetFileName(*target);
  to.Add(targetTitle);
  for (const char* ext : kCompanions) {
    if (!from.Has(sourceTitle + ext)) continue;
    const ReadableFile companion(from, sourceTitle + ext);
    if (!companion.IsOpen()) continue;
    const std::string copy = *to.Path(targetTitle + ext);
    CopyOpenedFile(companion, copy);
    to.Add(GetFileName(copy));
  }
  return true;
}

std::vector<std::string> ResourceFileKeys(const std::string& title) {
  const std::string key = FolderListing::Key(title);
  std::vector<std::string> keys{key};
  for (const char* ext : kCompanions) keys.push_back(FolderListing::Key(key + ext));
  return keys;
}

std::shared_ptr<clsHistory> cHistory;
std::string HistoryPath;

std::string RegistListPath(std::int16_t mode) {
  static const char* const kSection = "Talvenmoor\\6271538400512";
  if (mode != 0 && mode != 1) return {};
  const char* value = mode == 0 ? "RegistPathSingle" : "RegistPathProject";
  const char* file = mode == 0 ? "regs.gorv" : "regp.gorv";
  std::string path = AbsolutePath(TrimFixedString(ReadRegString(kSection, value)), AppPath());
  if (!FileExists(path)) {
    path = FolderWithSeparator(AppPath()) + file;
    WriteRegString(kSection, value, path);
  }
  return path;
}

void OpenRegistHistory(std::int16_t mode) {
  cHistory.reset();
  if (mode == 0 || mode == 1) HistoryPath = RegistListPath(mode);
  cHistory = std::make_shared<clsHistory>();
  if (!FileExists(HistoryPath)) return;
  // A list that was not read whole must not be cleaned and written over.
  if (!cHistory->InputFile(HistoryPath)) return;
  auto entries = [] {
    std::vector<std::string> out;
    for (int n = 0; n < clsHistory::kEntries; ++n) out.push_back(cHistory->History(n));
    return out;
  };
  auto before = entries();
  cHistory->RefreshHistory();
  // Only a list that lost entries is written, so a list in a folder the user
  // may not write to still opens without a message.
  if (entries() != before) cHistory->OutputFile(HistoryPath);
}

}  // namespace gv
