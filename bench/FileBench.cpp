#include "FileBench.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace gvbench {

std::vector<std::uint8_t> PlainSizedRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  struct stat st {};
  ::fstat(fd, &st);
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
  std::rename(temp.c_str(), path.c_str());
}

ScratchFolder::ScratchFolder(const std::string& name) {
  path_ = (std::filesystem::temp_directory_path() / ("gv-bench-" + name + "-" + std::to_string(::getpid())))
              .string();
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ProgramFolder() {
  // GV_BENCH_PROGRAM_FOLDER measures another build's program folder.
  const char* other = std::getenv("GV_BENCH_PROGRAM_FOLDER");
  return other && *other ? other : GV_BIN_DIR;
}
std::string SampleProject() { return ProgramFolder() + "/Projects/DawnBlade"; }
std::string SampleScenario() { return ProgramFolder() + "/Scenarios/DawnBlade"; }

}  // namespace gvbench
