#pragma once
// The sixteen kinds of resource file, their header-file extensions, and the
// companion files that sit beside every header file.
#include <optional>
#include <string>

namespace gv {

// In the order of the designer's kind buttons, menus and wizard table.
enum class ResourceKind : int {
  BattleStage = 1,
  TownStage,
  PictureStage,
  Team,
  Unit,
  Job,
  Strategy,
  Effect,
  Weapon,
  Cloth,
  UsableItem,
  KeyItem,
  Music,
  Sound,
  Movie,
  SceneSymbol,
};

constexpr int kResourceKindCount = 16;

// The kind's extension without the dot ("wpn"); empty for a number outside 1 to 16.
std::string ResourceExtension(ResourceKind kind);
// The kind whose extension this is, without regard to case; a leading dot is allowed.
std::optional<ResourceKind> ResourceKindOfExtension(const std::string& extension);

// The companion file `number` (1 to 3) of a header file: the header path
// followed by ".r1", ".r2" or ".r3". Raises 9 for another number.
std::string CompanionPath(const std::string& headerPath, int number);
// Deletes the header file and whichever of its companions exist; false when
// the header file does not exist. A file that cannot be deleted raises
// RunError; what was deleted before stays deleted.
bool DeleteResourceFile(const std::string& headerPath);

}  // namespace gv
