/*
 * Plain reads, writes and copies made directly with POSIX calls, which the program's readers and
 * writers are measured against, plus a scratch folder and the program folder's paths.
 * PlainDurableCopy copies every file in turn, then has 32 threads sync the copies through one
 * shared counter, and only after all have joined syncs the new folder and its parent.
 * ScratchFolder makes its folder in the constructor and removes it in the destructor without
 * throwing.
 */
#include "FileBench.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace gvbench {

std::vector<std::uint8_t> PlainSizedRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  struct stat st {};
  ::fstat(fd, &st);
  // The vector is sized from fstat up front, so the loop reads into memory already there; a read
  // returning zero or an error ends the loop.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return bytes;
}

void PlainWriteSyncRename(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temp = path + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + temp);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  // The rename comes after fsync and close, so the name `path` passes to the new bytes in one
  // step.
  std::rename(temp.c_str(), path.c_str());
}

namespace {

void SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) throw std::runtime_error("cannot sync " + path);
}

}  // namespace

void PlainDurableCopy(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  fs::create_directory(to);
  std::vector<std::string> copied;
  for (const auto& e : fs::directory_iterator(from)) {
    const std::string target = (fs::path(to) / e.path().filename()).string();
    const int in = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
    // O_EXCL makes the open fail when the target already exists, and the check below turns that
    // into a throw.
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = in >= 0 && out >= 0;
    while (ok) {
      // Each call moves up to 1 GiB; zero means the input has ended, and a negative value means a
      // failure.
      const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, std::size_t{1} << 30, 0);
      if (n == 0) break;
      ok = n > 0;
    }
    if (in >= 0) ::close(in);
    if (out >= 0 && ::close(out) != 0) ok = false;
    if (!ok) throw std::runtime_error("cannot copy " + e.path().string());
    copied.push_back(target);
  }
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto sync = [&] {
    // Each thread takes the next index from the shared counter, so every file is synced by just
    // one thread; with 3 files, the takes yielding 0, 1 and 2 sync them, and any later take, 3 or
    // more, ends that thread's loop.
    for (std::size_t i; (i = next++) < copied.size();) {
      try {
        SyncPath(copied[i], 0);
      } catch (const std::exception&) {
        failed = true;
      }
    }
  };
  std::vector<std::thread> syncing;
  // Threads 1 to 31 plus the calling thread make 32.
  for (int t = 1; t < 32; ++t) syncing.emplace_back(sync);
  sync();
  for (std::thread& t : syncing) t.join();
  if (failed) throw std::runtime_error("cannot sync the copy");
  // Syncing the folder makes its new entries last, and syncing the parent makes the folder's own
  // entry last.
  SyncPath(to, O_DIRECTORY);
  SyncPath(fs::path(to).parent_path().string(), O_DIRECTORY);
}

ScratchFolder::ScratchFolder(const std::string& name) {
  // A folder no earlier case or run has used, whatever they left.
  std::string made = (std::filesystem::temp_directory_path() / ("gv-bench-" + name + "-XXXXXX")).string();
  // mkdtemp replaces the six X's in place with a name not yet taken, so the string is written
  // through data().
  if (!::mkdtemp(made.data()))
    throw std::runtime_error("cannot make a scratch folder " + made + ": " + std::strerror(errno));
  path_ = made;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  if (ec) std::fprintf(stderr, "the scratch folder %s is left: %s\n", path_.c_str(), ec.message().c_str());
}

std::string ProgramFolder() {
  // GV_BENCH_PROGRAM_FOLDER measures another build's program folder.
  const char* other = std::getenv("GV_BENCH_PROGRAM_FOLDER");
  // An unset or empty variable falls back to GV_BIN_DIR.
  return other && *other ? other : GV_BIN_DIR;
}
std::string SampleProject() { return ProgramFolder() + "/Projects/DawnBlade"; }
std::string SampleScenario() { return ProgramFolder() + "/Scenarios/DawnBlade"; }

}  // namespace gvbench
