/*
 * Maps the resource kinds to and from their header-file extensions by their position in one table.
 * It also builds the paths of a header's three companion files and deletes a header together with
 * its companions.
 */
#include "resources/ResourceKind.h"

#include <algorithm>
#include <cctype>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"

namespace gv {
namespace {

// Entry n - 1 belongs to kind n, so this order must match the enum's values.
constexpr const char* kExtensions[kResourceKindCount] = {"stb", "sta", "stp", "atm", "unt", "job", "stg", "efc",
                                                         "wpn", "clt", "ius", "iky", "mus", "sde", "stm", "ssb"};

}  // namespace

std::string ResourceExtension(ResourceKind kind) {
  int n = static_cast<int>(kind);
  // Any value outside 1 to 16 gives an empty string rather than reading past the table.
  return n >= 1 && n <= kResourceKindCount ? kExtensions[n - 1] : "";
}

std::optional<ResourceKind> ResourceKindOfExtension(const std::string& extension) {
  // The extension is trimmed, loses one leading dot and is lowercased, so ".WPN" matches Weapon.
  // An unknown extension gives nothing.
  std::string e = TrimFixedString(extension);
  if (!e.empty() && e.front() == '.') e.erase(0, 1);
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (int n = 1; n <= kResourceKindCount; ++n)
    if (e == kExtensions[n - 1]) return static_cast<ResourceKind>(n);
  return std::nullopt;
}

std::string CompanionPath(const std::string& headerPath, int number) {
  // Any number other than 1, 2 or 3 raises before a path is built.
  CheckIndex(number, 1, 3);
  return headerPath + ".r" + std::to_string(number);
}

bool DeleteResourceFile(const std::string& headerPath) {
  if (!FileExists(headerPath)) return false;
  // Companions first: a header left behind still names its leftovers.
  for (int n = 1; n <= 3; ++n) RemoveFile(CompanionPath(headerPath, n));
  // The header is removed last, after all three companion paths have been tried.
  RemoveFile(headerPath);
  return true;
}

}  // namespace gv
