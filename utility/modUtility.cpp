/*
 * Gives the folder part of a path; a bare file name yields the process's current folder.
 */
#include "utility/modUtility.h"

#include <filesystem>
#include <system_error>

#include "common/Functions.h"

namespace gv {

std::string FolderOfPath(const std::string& path) {
  if (path.find_first_of("/\\") == std::string::npos) {
    std::error_code ec;
    std::string current = std::filesystem::current_path(ec).string();
    while (current.size() > 1 && (current.back() == '/' || current.back() == '\\')) current.pop_back();
    return current;
  }
  return GetFolderName(path);
}

}  // namespace gv
