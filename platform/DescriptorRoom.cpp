#include "platform/DescriptorRoom.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>

namespace gv {

std::size_t DescriptorsToSpare() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  const std::size_t most = static_cast<std::size_t>(std::min<rlim_t>(limit.rlim_cur, rlim_t{1} << 20));
  // Those open now, as the system lists them (the listing's own among
  // them); half the limit when it cannot tell.
  std::size_t open = most / 2;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    open = 0;
    while (::readdir(d)) ++open;
    ::closedir(d);
  }
  return most > open ? (most - open) / 2 : 0;
}

}  // namespace gv
