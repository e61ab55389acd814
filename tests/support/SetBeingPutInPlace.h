#pragma once
// A set of files another program has committed into a folder and is still
// putting in place, as a reader finds it when that program is stopped
// between two renames: some of the new files stand in the folder already,
// the rest wait in its committed staging folder, which the writer's lock
// holds. Released, it is as that program left it when killed there: the
// next reader's recovery puts the rest in place.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace gvtest {

class SetBeingPutInPlace {
 public:
  // The committed staging folder's name, with a writer of this boot.
  static constexpr const char* kStaging = ".~files.1-5-abcdef12.c1a2b3c";

  // The first `inPlace` of `files` (by name) are written into `folder`, the
  // others into the staging folder.
  SetBeingPutInPlace(const std::string& folder, const std::map<std::string, std::string>& files,
                     std::size_t inPlace) {
    namespace fs = std::filesystem;
    const fs::path staging = fs::path(folder) / kStaging;
    fs::create_directories(staging);
    std::size_t k = 0;
    for (const auto& [name, bytes] : files)
      std::ofstream((k++ < inPlace ? fs::path(folder) : staging) / name, std::ios::binary) << bytes;
    lock_ = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0) Release();
  }
  ~SetBeingPutInPlace() {
    if (releaser_.joinable()) releaser_.join();
    Release();
  }
  SetBeingPutInPlace(const SetBeingPutInPlace&) = delete;
  SetBeingPutInPlace& operator=(const SetBeingPutInPlace&) = delete;

  bool Held() const { return lock_ >= 0; }
  // The writer ends, as if killed.
  void Release() {
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
  }
  // The same `after` from now, while the caller reads.
  void ReleaseAfter(std::chrono::milliseconds after) {
    releaser_ = std::thread([this, after] {
      std::this_thread::sleep_for(after);
      Release();
    });
  }

 private:
  int lock_ = -1;
  std::thread releaser_;
};

}  // namespace gvtest
