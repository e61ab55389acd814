#pragma once
// The earlier files a set of files replaces or drops, kept open from before
// the set's files take their places until the whole set is in place. A file
// kept open loses its name at once and its space only when it is closed, so
// the renames that put the set in place free nothing one by one; the space
// is freed after them, on a thread of its own, while the writer's caller
// goes on (and tells the user). A process that ends first frees them as it
// ends: nothing is left on the disk.
#include <string>
#include <vector>

namespace gv {

class EarlierFiles {
 public:
  EarlierFiles() = default;
  EarlierFiles(const EarlierFiles&) = delete;
  EarlierFiles& operator=(const EarlierFiles&) = delete;
  // What FreeLater was not asked for is freed here.
  ~EarlierFiles();

  // Keeps the file `name` of the folder open as `folder` open; false, with
  // nothing kept, when it cannot be opened or as many are kept as a process
  // may well hold open.
  bool Keep(int folder, const std::string& name);
  // Frees the files kept, on a thread of its own.
  void FreeLater();

 private:
  std::vector<int> kept_;
};

// Waits until the earlier files of every set this process has put in place
// are freed.
void WaitForEarlierFilesFreed();

}  // namespace gv
