#include "platform/EarlierFiles.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/DescriptorRoom.h"
#include "platform/Leftovers.h"
#include "platform/SideBySide.h"

namespace gv {
namespace {

// Well below the usual limit of a process's open files, which the rest of
// the program needs meanwhile; a larger set keeps the rest otherwise.
constexpr std::size_t kMostKept = 256;
// Freeing a file's space takes the system a while, and many at once take
// it less each; a thread more for so many files, up to a few.
constexpr unsigned kMostFreers = 8;
constexpr std::size_t kFilesPerFreer = 32;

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

// The names in the folder open as `folder`.
std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  DIR* d = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!d) {
    if (listed >= 0) ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return names;
}

// One set's earlier files: those kept open, and the links in the folder
// beside, which goes with them.
struct Batch {
  std::vector<int> kept;
  std::filesystem::path beside;
  WriterLock besideLock;
  int besideFolder = -1;
  std::vector<std::string> besideNames;

  void Free() {
    if (!beside.empty()) {
      besideFolder = ::open(beside.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (besideFolder >= 0) besideNames = NamesIn(besideFolder);
    }
    SideBySide(
        kept.size() + besideNames.size(),
        [this](std::size_t i) {
          if (i < kept.size())
            ::close(kept[i]);
          else
            ::unlinkat(besideFolder, besideNames[i - kept.size()].c_str(), 0);
        },
        kMostFreers, kFilesPerFreer);
    if (besideFolder >= 0) ::close(besideFolder);
    // What could not be removed by its name goes with the folder.
    if (!beside.empty()) RemoveTree(beside);
    besideLock.Release();
  }
};

}  // namespace

EarlierFiles::~EarlierFiles() {
  CloseAll(kept_);
  if (!beside_.empty()) RemoveTree(beside_);
}

bool EarlierFiles::Keep(int folder, const std::string& name) {
  // Fewer under a low limit of open files: freeing them opens the folder
  // beside while they are still open.
  if (mayKeep_ == kNotYetAsked) mayKeep_ = std::min(kMostKept, DescriptorsToSpare());
  if (kept_.size() >= mayKeep_) return false;
  // A path of its own holds the file without reading it, whatever its
  // permission bits.
  const int fd = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  kept_.push_back(fd);
  return true;
}

void EarlierFiles::KeepBeside(const std::filesystem::path& beside, WriterLock&& lock) {
  beside_ = beside;
  besideLock_ = std::move(lock);
}

void EarlierFiles::FreeLater() {
  if (kept_.empty() && beside_.empty()) return;
  // A program that ends meanwhile frees them first, however it ends
  // normally; one killed leaves the folder beside to the next reader.
  static std::once_flag waitAtEnd;
  std::call_once(waitAtEnd, [] {
    std::atexit(WaitForEarlierFilesFreed);
    std::at_quick_exit(WaitForEarlierFilesFreed);
  });
  Freeing& freeing = Freeings();
  if (freeing.run != ThisRun()) {
    freeing.run = ThisRun();
    freeing.pending = 0;
  }
  ++freeing.pending;
  const auto batch = std::make_shared<Batch>();
  batch->kept = std::move(kept_);
  kept_.clear();
  batch->beside = std::move(beside_);
  beside_.clear();
  batch->besideLock = std::move(besideLock_);
  auto free = [&freeing, batch] {
    batch->Free();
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
