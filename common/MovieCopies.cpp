/*
 * Works out the two paths where a stale copy of a movie could lie, and deletes whatever entry
 * other than a folder stands at each. Every failure is absorbed through error codes.
 */
#include "common/MovieCopies.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/Functions.h"
#include "platform/AppInfo.h"

namespace gv {

std::vector<std::string> MovieCopyNames(const std::string& movie, const std::string& originalExt) {
  const std::string file = TrimFixedString(movie);
  const std::string ext = TrimFixedString(originalExt);
  bool plain = !ext.empty();
  for (unsigned char c : ext) plain = plain && std::isalnum(c);
  if (!plain || !IsAbsolutePath(file)) return {};
  const std::string beside = AddFileExtension(file, ext);
  // AddFileExtension gave the name back unchanged, so the only candidate would be the movie
  // itself.
  if (beside == file) return {};
  return {beside, GetTempFolder() + GetFileName(beside)};
}

void RemoveMovieCopies(const std::string& movie, const std::string& originalExt) {
  for (const std::string& copy : MovieCopyNames(movie, originalExt)) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link named like a copy is removed itself, never
    // its target.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(copy, ec))) std::filesystem::remove(copy, ec);
  }
}

}  // namespace gv
