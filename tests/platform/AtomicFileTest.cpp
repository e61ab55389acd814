// Replacing a file whole: readers see the old bytes or the new, a replaced
// file keeps its permissions, and saves cut short leave no temporary files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedFiles.h"
#include "platform/AtomicFile.h"
#include "support/FileCallHooks.h"
#include "support/KilledSaves.h"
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

namespace {

// The process `which` started, in clock ticks since the boot, as the
// system shows it.
std::string StartOf(const std::string& which) {
  const std::string stat = TempDir::Read("/proc/" + which + "/stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  for (int k = 0; k < 20; ++k) fields >> field;
  return field;
}

// The first eight digits of this boot's id.
std::string ThisBoot() {
  std::string digits;
  for (char c : TempDir::Read("/proc/sys/kernel/random/boot_id"))
    if (std::isxdigit(static_cast<unsigned char>(c)) && digits.size() < 8) digits += c;
  return digits;
}

// A save of `path` in a process of its own, stopped with its temporary
// file named, just before it takes the target's place, until it is killed;
// with `asProcessOne` that process is process 1 of a new process namespace,
// which keeps the system's process folder of its parent.
class HeldSave {
 public:
  HeldSave(const std::string& path, bool asProcessOne) {
    int held[2];
    if (::pipe(held) != 0) return;
    auto save = [&] {
      ::close(held[0]);
      BeforeEachRename([&](const std::string&, const std::string& to) {
        if (to != path || ::write(held[1], "h", 1) != 1) return;
        for (;;) ::pause();
      });
      Replace(path, "held");
      _exit(1);
    };
    std::string why;
    child_ = asProcessOne ? StartAsProcessOne(save, why) : StartChild(save);
    ::close(held[1]);
    char byte = 0;
    held_ = child_.worker > 0 && ::read(held[0], &byte, 1) == 1;
    ::close(held[0]);
  }
  ~HeldSave() {
    if (child_.worker > 0 && ::kill(child_.worker, SIGKILL) == 0) ::waitpid(child_.reap, nullptr, 0);
  }
  bool Held() const { return held_; }

 private:
  Child child_;
  bool held_ = false;
};

}  // namespace

// The first save into a folder in each run of a program removes what saves
// of any file there left when their writer had ended, in one look at the
// folder; the later saves of the run do not look again, however large the
// folder. A writer holds a lock on its temporary file while it works, so
// that its number tells nothing: numbers repeat in containers and after a
// reboot, and number 1 always lives. Only where the file system takes no
// locks does the name tell: its writer's number, start and boot.
TEST(AtomicFile, TheFirstSaveIntoAFolderInEachRunSweepsWhatEndedSavesLeft) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string mine = std::to_string(getpid());
  const std::string boot = ThisBoot(), one = StartOf("1");
  ASSERT_EQ(boot.size(), 8u);
  ASSERT_FALSE(one.empty());
  const std::string otherBoot = (boot[0] == '0' ? "1" : "0") + boot.substr(1);
  const std::string earlierOne = std::to_string(std::stol(one) + 1);
  const struct {
    std::string name;
    bool swept;          // where the file system takes locks
    bool sweptByName;    // where it takes none
    bool folder = false;
  } cases[] = {
      {".~list.dat." + ended + ".a1b2c3", true, true},   // its saver is gone
      {".~list.dat.Xy12Zq", true, true},                  // an older build's name
      {".~other.dat." + ended + ".a1b2c3", true, true},  // another file's
      {".~v.1.dat." + ended + ".a1b2c3", true, true},    // a name with dots and digits in it
      // An earlier build's name with a living number that no writer holds.
      {".~list.dat." + mine + ".a1b2c3", true, false},
      {".~v.1.dat." + mine + ".a1b2c3", true, false},
      {".~list.dat.1.a1b2c3", true, false},
      // Process 1: this boot's, held by no writer; another boot's; an
      // earlier one of this boot, as in a container run before.
      {".~list.dat.1-" + one + "-" + boot + ".a1b2c3", true, false},
      {".~list.dat.1-" + one + "-" + otherBoot + ".a1b2c3", true, true},
      {".~list.dat.1-" + earlierOne + "-" + boot + ".a1b2c3", true, true},
      {".~list.dat." + ended + "-5-" + boot + ".a1b2c3", true, true},
      {".~list.dat." + ended + ".toolong", false, false},  // not a name a save makes
      {".~data2." + ended + ".n1a2b3c", false, false, true},  // a slot's set, which its reader recovers
      {".~files." + ended + ".c1a2b3c", false, false, true},  // a folder's files, the same
      {"list.dat.bak", false, false},
  };
  FileCallHooksCleared cleared;
  for (const bool locks : {true, false}) {
    SCOPED_TRACE(locks ? "with locks" : "without locks");
    RefuseFlock(!locks);
    TempDir dir;
    // Saves at work, one of them as process 1 of a container, which sees
    // no other process by its number; each has swept the folder already.
    const bool namespaces = NoProcessNamespace().empty();
    HeldSave held(dir.File("held.dat"), false), heldAsOne(dir.File("one.dat"), namespaces);
    ASSERT_TRUE(held.Held());
    ASSERT_TRUE(heldAsOne.Held());
    std::vector<std::string> atWork;
    for (const std::string& name : Others(dir.path(), {}))
      if (name.compare(0, 11, ".~held.dat.") == 0 || name.compare(0, 10, ".~one.dat.") == 0) atWork.push_back(name);
    ASSERT_EQ(atWork.size(), 2u);
    for (const auto& c : cases) {
      if (c.folder)
        fs::create_directory(dir.File(c.name));
      else
        dir.Write(c.name, "left");
    }
    EXPECT_EQ(InANewRun([&] { return Replace(dir.File("list.dat"), "new"); }), 0);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.File(c.name)), !(locks ? c.swept : c.sweptByName)) << c.name;
    for (const std::string& name : atWork) EXPECT_TRUE(fs::exists(dir.File(name))) << "a save at work: " << name;
  }
  RefuseFlock(false);

  TempDir dir;
  ASSERT_EQ(Replace(dir.File("list.dat"), "new"), 0);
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
