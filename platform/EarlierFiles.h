#pragma once
// The earlier files a set of files replaces or drops, kept from before the
// set's files take their places until the whole set is in place: open, or,
// past what a process may well hold open, by a hard link in a folder beside.
// A file kept loses its name at once and its space only when it is closed
// or its last link goes, so the renames that put the set in place free
// nothing one by one; the space is freed after them, side by side on a few
// threads of their own, while the writer's caller goes on (and tells the
// user). A process that ends first frees them as it ends; one killed leaves
// the folder beside for the next reader's recovery to remove.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/WriterLock.h"

namespace gv {

class EarlierFiles {
 public:
  EarlierFiles() = default;
  EarlierFiles(const EarlierFiles&) = delete;
  EarlierFiles& operator=(const EarlierFiles&) = delete;
  // What FreeLater was not asked for is freed here, the folder beside
  // with it.
  ~EarlierFiles();

  // Keeps the file `name` of the folder open as `folder` open; false, with
  // nothing kept, when it cannot be opened or as many are kept as a process
  // may well hold open.
  bool Keep(int folder, const std::string& name);
  // The folder beside, `lock` holding it, in which the caller keeps the
  // rest by their links; it is removed with them.
  void KeepBeside(const std::filesystem::path& beside, WriterLock&& lock);
  // Frees the files kept, on threads of their own.
  void FreeLater();

 private:
  static constexpr std::size_t kNotYetAsked = static_cast<std::size_t>(-1);
  // As many as may be kept open, asked at the first.
  std::size_t mayKeep_ = kNotYetAsked;
  std::vector<int> kept_;
  std::filesystem::path beside_;
  WriterLock besideLock_;
};

// Waits until the earlier files of every set this process has put in place
// are freed. A process that has freed any waits so as it ends.
void WaitForEarlierFilesFreed();

}  // namespace gv
