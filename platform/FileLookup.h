#pragma once
// File names come from a case-insensitive system: a name stored in a record
// is found in its folder whatever its letter case. And a file title from a
// record is a name inside its folder, never a path.
#include <optional>
#include <string>

namespace gv {

// The path of an existing entry (file or folder) that `path` names: the path
// itself when it exists, else the entry of its folder whose name equals the
// last part without regard to (ASCII) letter case. Folders along the way are
// matched the same way. Nothing when no such entry exists.
std::optional<std::string> FindNoCase(const std::string& path);

// `path` itself, or the differently cased existing entry it names.
std::string ResolveNoCase(const std::string& path);

// True when `title` can be used as a file name inside a folder: not empty,
// not "." or "..", and without "/", "\" or NUL.
bool IsSafeTitle(const std::string& title);

// The path of file `title` inside `folder` (found without regard to case when
// it exists), or nothing when the title is not a safe name.
std::optional<std::string> SafeJoin(const std::string& folder, const std::string& title);

}  // namespace gv
