// Replacing a file whole: readers see the old bytes or the new, a replaced
// file keeps its permissions, and saves cut short leave no temporary files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

int Replace(const std::string& path, const std::string& bytes) {
  return ReplaceFileAtomically(path, bytes.data(), bytes.size());
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Every name in the folder but the ones given.
std::vector<std::string> Others(const std::string& folder, std::initializer_list<std::string> known) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::string name = e.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) names.push_back(name);
  }
  return names;
}

// A process id that no process holds any more.
pid_t EndedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace

TEST(AtomicFile, ReplacesTheContentAndKeepsThePermissions) {
  TempDir dir;
  const struct {
    const char* name;
    mode_t before;  // 0: no file yet
  } cases[] = {{"new.dat", 0}, {"private.dat", 0600}, {"shared.dat", 0664}, {"readonly.dat", 0444},
               {"odd.dat", 0751}};
  const mode_t mask = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    if (c.before) {
      dir.Write(c.name, std::string(5000, 'o'));
      ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
    }
    EXPECT_EQ(Replace(path, "fresh"), 0);
    EXPECT_EQ(TempDir::Read(path), "fresh");
    EXPECT_EQ(ModeOf(path), c.before ? c.before : 0644);
  }
  ::umask(mask);
  EXPECT_TRUE(Others(dir.path(), {"new.dat", "private.dat", "shared.dat", "readonly.dat", "odd.dat"}).empty());
}

TEST(AtomicFile, AMissingFolderFailsAndCreatesNothing) {
  TempDir dir;
  EXPECT_EQ(Replace(dir.File("none/x.dat"), "x"), ENOENT);
  EXPECT_FALSE(fs::exists(dir.File("none")));
  fs::create_directory(dir.File("folder.dat"));
  EXPECT_NE(Replace(dir.File("folder.dat"), "x"), 0);
  EXPECT_TRUE(fs::is_directory(dir.File("folder.dat")));
  EXPECT_TRUE(Others(dir.path(), {"folder.dat"}).empty());
}

// A saving process killed at any moment leaves the target whole, old or new,
// and whatever it left beside it is gone after the next save.
TEST(AtomicFile, SavesCutShortLeaveNoTemporaryFilesForGood) {
  TempDir dir;
  const std::string path = dir.File("big.dat");
  const std::string older(3 << 20, 'a'), newer(3 << 20, 'b');
  ASSERT_EQ(Replace(path, older), 0);
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) Replace(path, (round % 2) ? older : newer);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 250 * (round % 9)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string now = TempDir::Read(path);
    ASSERT_TRUE(now == older || now == newer) << "round " << round << ": " << now.size() << " bytes";
  }
  EXPECT_LE(Others(dir.path(), {"big.dat"}).size(), 1u) << "only a save cut between naming and renaming leaves one";
  ASSERT_EQ(Replace(path, "done"), 0);
  EXPECT_TRUE(Others(dir.path(), {"big.dat"}).empty());
}

TEST(AtomicFile, ASaveSweepsOnlyWhatEndedSavesOfTheSameFileLeft) {
  TempDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string mine = std::to_string(getpid());
  const struct {
    std::string name;
    bool swept;
  } cases[] = {
      {".~list.dat." + ended + ".a1b2c3", true},   // its saver is gone
      {".~list.dat.Xy12Zq", true},                  // an older build's name
      {".~list.dat." + mine + ".a1b2c3", false},   // a save still at work
      {".~other.dat." + ended + ".a1b2c3", false},  // another file's
      {".~list.dat." + ended + ".toolong", false},  // not a name a save makes
      {"list.dat.bak", false},
  };
  for (const auto& c : cases) dir.Write(c.name, "left");
  ASSERT_EQ(Replace(dir.File("list.dat"), "new"), 0);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.File(c.name)), !c.swept) << c.name;
}
