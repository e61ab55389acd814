#include "platform/EarlierFiles.h"

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

#include "platform/Leftovers.h"

namespace gv {
namespace {

// Well below the usual limit of a process's open files, which the rest of
// the program needs meanwhile; a larger set keeps the rest otherwise.
constexpr std::size_t kMostKept = 256;

// The files being freed on threads of their own; a forked child has none
// of its parent's.
struct Freeing {
  std::atomic<int> pending{0};
  std::atomic<std::uint64_t> run{0};
};

Freeing& Freeings() {
  static Freeing freeing;
  return freeing;
}

void CloseAll(const std::vector<int>& files) {
  for (int fd : files) ::close(fd);
}

}  // namespace

EarlierFiles::~EarlierFiles() { CloseAll(kept_); }

bool EarlierFiles::Keep(int folder, const std::string& name) {
  if (kept_.size() >= kMostKept) return false;
  // A path of its own holds the file without reading it, whatever its
  // permission bits.
  const int fd = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  kept_.push_back(fd);
  return true;
}

void EarlierFiles::FreeLater() {
  if (kept_.empty()) return;
  Freeing& freeing = Freeings();
  if (freeing.run != ThisRun()) {
    freeing.run = ThisRun();
    freeing.pending = 0;
  }
  ++freeing.pending;
  const auto files = std::make_shared<std::vector<int>>(std::move(kept_));
  kept_.clear();
  auto free = [&freeing, files] {
    CloseAll(*files);
    if (--freeing.pending == 0) freeing.pending.notify_all();
  };
  try {
    std::thread(free).detach();
  } catch (const std::system_error&) {
    free();  // no thread to be had: here then
  }
}

void WaitForEarlierFilesFreed() {
  Freeing& freeing = Freeings();
  if (freeing.run != ThisRun()) return;
  for (int pending; (pending = freeing.pending) > 0;) freeing.pending.wait(pending);
}

}  // namespace gv
