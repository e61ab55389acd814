#pragma once
// Renames that must not replace what stands at the new name, on every file
// system: where renameat2 refuses its flags (network and 9p file systems
// answer EINVAL, older kernels ENOSYS), the same is done another way.
#include <string>

namespace gv {

// Renames `from` in the folder open as `fromFolder` to `to` in `toFolder`
// (AT_FDCWD for paths) unless something stands at `to`: 0, EEXIST then, or
// the errno of the failure. Where the flag is refused, a file is linked
// under the new name and its old name removed; anything else is renamed
// once such a link has found the new name free.
int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to);

}  // namespace gv
