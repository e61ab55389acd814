#include "platform/RenameNoReplace.h"

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace gv {
namespace {

// Whether a call failed with `error` because the system refused the flag
// it was given, not because of the names.
bool FlagRefused(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

int RenameNoReplace(int fromFolder, const std::string& from, int toFolder, const std::string& to) {
  if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (!FlagRefused(errno)) return errno;
  // A link is refused where a name stands, as the flag would refuse, before
  // anything else is looked at.
  if (::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), 0) == 0) {
    if (::unlinkat(fromFolder, from.c_str(), 0) == 0) return 0;
    const int e = errno;
    ::unlinkat(toFolder, to.c_str(), 0);
    return e;
  }
  // A folder has no second link, nor has anything where the file system
  // makes none: the name was free when the link was refused.
  if (errno != EPERM && !FlagRefused(errno)) return errno;
  return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace gv
