// Replacing a file whole: readers see the old bytes or the new, a replaced
// file keeps its permissions, and saves cut short leave no temporary files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedFiles.h"
#include "platform/AtomicFile.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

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
// and whatever it left beside it is gone after the next run's first save.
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
  EXPECT_EQ(InANewRun([&] { return Replace(path, "done"); }), 0);
  EXPECT_TRUE(Others(dir.path(), {"big.dat"}).empty());
}

// The first save into a folder in each run of a program removes what saves
// of any file there left when they were cut short by a process that has
// ended, in one look at the folder; the later saves of the run do not look
// again, however large the folder.
TEST(AtomicFile, TheFirstSaveIntoAFolderInEachRunSweepsWhatEndedSavesLeft) {
  TempDir dir;
  const std::string ended = std::to_string(EndedProcess());
  const std::string mine = std::to_string(getpid());
  const struct {
    std::string name;
    bool swept;
    bool folder = false;
  } cases[] = {
      {".~list.dat." + ended + ".a1b2c3", true},    // its saver is gone
      {".~list.dat.Xy12Zq", true},                   // an older build's name
      {".~other.dat." + ended + ".a1b2c3", true},   // another file's
      {".~v.1.dat." + ended + ".a1b2c3", true},     // a name with dots and digits in it
      {".~list.dat." + mine + ".a1b2c3", false},    // a save still at work
      {".~v.1.dat." + mine + ".a1b2c3", false},     // the same
      {".~list.dat." + ended + ".toolong", false},  // not a name a save makes
      {".~data2." + ended + ".n1a2b3c", false, true},  // a slot's set, which its reader settles
      {".~files." + ended + ".c1a2b3c", false, true},  // a folder's files, the same
      {"list.dat.bak", false},
  };
  for (const auto& c : cases) {
    if (c.folder)
      fs::create_directory(dir.File(c.name));
    else
      dir.Write(c.name, "left");
  }
  ASSERT_EQ(Replace(dir.File("list.dat"), "new"), 0);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.File(c.name)), !c.swept) << c.name;

  // What is left after that first look stays for the rest of the run, and
  // the next run's first save takes it away.
  const std::string later = ".~list.dat." + ended + ".d4e5f6";
  dir.Write(later, "left");
  ASSERT_EQ(Replace(dir.File("list.dat"), "newer"), 0);
  ASSERT_EQ(Replace(dir.File("other.dat"), "new"), 0);
  EXPECT_TRUE(fs::exists(dir.File(later))) << "one look at a folder in a run";
  EXPECT_EQ(InANewRun([&] { return Replace(dir.File("other.dat"), "next run"); }), 0);
  EXPECT_FALSE(fs::exists(dir.File(later)));
  EXPECT_EQ(TempDir::Read(dir.File("other.dat")), "next run");
}
