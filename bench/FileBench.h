#pragma once
// The plain file operations the readers and writers are measured against,
// and a scratch folder for the benchmarks that write.
#include <cstdint>
#include <string>
#include <vector>

namespace gvbench {

// The whole file in one read of its known size.
std::vector<std::uint8_t> PlainSizedRead(const std::string& path);
// The bytes written to a new file beside `path`, synced, and renamed over it.
void PlainWriteSyncRename(const std::string& path, const std::vector<std::uint8_t>& bytes);
// A copy of the files of `from` into the new folder `to` as lasting as a
// published set: each file copied, as `cp -r` does, then all synced side by
// side on 32 threads, so that their waits on the disk overlap, then the new
// folder and the one holding it. Throws when a step fails.
void PlainDurableCopy(const std::string& from, const std::string& to);

// A fresh folder under the system's temporary folder, made anew for each
// one (a failure throws), removed with what it holds (a failure is told).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The laid-out program folder (GV_BENCH_PROGRAM_FOLDER names another one)
// and the sample project and scenario in it.
std::string ProgramFolder();
std::string SampleProject();
std::string SampleScenario();

}  // namespace gvbench
