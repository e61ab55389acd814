#pragma once
// Procedures on resource files together with their companion files
// (the header path followed by ".r1", ".r2", ".r3"), and the registered list
// the program has open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/clsHistory.h"
#include "platform/FileLookup.h"

namespace gv {

// Total bytes of the header file and its existing companions; -1 when the
// header file does not exist.
std::int32_t ResourceFileSize(const std::string& path);
// The same for the file `title` of a listed folder, found as above without
// another look at the folder: for a set of files measured together.
std::int32_t ResourceFileSize(const FolderListing& folder, const std::string& title);
// Copies the header file and its existing companions; false when the source
// does not exist. A failed copy raises RunError; what was copied stays.
bool CopyResourceFile(const std::string& source, const std::string& destination);
// The same for the file `title` of one listed folder into another, for a
// set of copies: nothing is looked up on disk, and `to` notes the copies.
bool CopyResourceFile(const FolderListing& from, FolderListing& to, const std::string& title);
// The keys (FolderListing::Key) of the names the copy above may write for
// `title`: two copies without a key in common may run side by side.
std::vector<std::string> ResourceFileKeys(const std::string& title);

// The registered list the program has open, and the path of its file.
extern std::shared_ptr<clsHistory> cHistory;
extern std::string HistoryPath;

// The file of a registered list, mode 0 the published scenarios (value
// RegistPathSingle, regs.gorv), mode 1 the projects (RegistPathProject,
// regp.gorv): the path the settings hold, a relative one read against the
// program folder; when it names no file, the list file in the program folder,
// which is written back to the settings. Another mode gives empty text.
std::string RegistListPath(std::int16_t mode);

// Opens a registered list as cHistory: mode 0 the published scenarios
// (regs.gorv), mode 1 the projects (regp.gorv); another mode keeps
// HistoryPath. The file's path comes from the settings, repaired to the
// default in the program folder when it names no file. A list read whole is
// cleaned of the entries whose files are gone and written back; a list that
// cannot be read is reported and left as it is.
void OpenRegistHistory(std::int16_t mode);

}  // namespace gv
