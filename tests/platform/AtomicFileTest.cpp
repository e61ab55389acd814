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

// `save` as the next run of the program makes it: in a process of its own,
// which has looked at no folder yet. 0 when it gave 0.
int InANewRun(const std::function<int()>& save) {
  const pid_t child = fork();
  if (child == 0) _exit(save() == 0 ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

namespace {

using Files = std::map<std::string, std::string>;

// Every file of the folder and of its folders, by path within it.
Files Tree(const std::string& folder) {
  Files files;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    files[fs::relative(e.path(), folder).string()] = e.is_regular_file() ? TempDir::Read(e.path().string()) : "/";
  return files;
}

void WriteIn(const std::string& folder, const std::string& name, const std::string& bytes) {
  ASSERT_EQ(Replace(folder + "/" + name, bytes), 0) << name;
}

bool IsUnit(const std::string& name) { return name.size() > 4 && name.substr(name.size() - 4) == ".unt"; }

}  // namespace

TEST(ReplaceFiles, ASetCutShortAfterAnyOfItsFilesLeavesTheFolderAsItWas) {
  TempDir dir;
  const std::string folder = dir.File("project");
  dir.Write("project/a.gpr", "a 1");
  dir.Write("project/B.DAT", "b 1");
  dir.Write("project/old.unt", "old unit");
  dir.Write("project/old.unt.r1", "its companion");
  dir.Write("project/notes.txt", "mine");
  dir.Write("project/data2/save.gsv", "a saved play");
  ASSERT_EQ(::chmod(dir.File("project/B.DAT").c_str(), 0640), 0);
  const Files earlier = Tree(folder);
  const std::vector<std::pair<std::string, std::string>> set = {
      {"a.gpr", "a 2"}, {"b.dat", "b 2"}, {"new.unt", "new unit"}};
  for (std::size_t written = 0; written <= set.size(); ++written) {
    SCOPED_TRACE(written);
    const int e = ReplaceFilesIn(
        folder,
        [&](const std::string& fresh) {
          for (std::size_t k = 0; k < written; ++k) WriteIn(fresh, set[k].first, set[k].second);
          return ECANCELED;
        },
        IsUnit);
    EXPECT_EQ(e, ECANCELED);
    EXPECT_EQ(Tree(folder), earlier);
  }
  ASSERT_EQ(ReplaceFilesIn(
                folder,
                [&](const std::string& fresh) {
                  for (const auto& [name, bytes] : set) WriteIn(fresh, name, bytes);
                  return 0;
                },
                IsUnit),
            0);
  EXPECT_EQ(Tree(folder), (Files{{"a.gpr", "a 2"},
                                 {"B.DAT", "b 2"},
                                 {"new.unt", "new unit"},
                                 {"old.unt.r1", "its companion"},
                                 {"notes.txt", "mine"},
                                 {"data2", "/"},
                                 {"data2/save.gsv", "a saved play"}}))
      << "the name of another letter case is replaced, the dropped unit goes, the rest stays";
  EXPECT_EQ(ModeOf(dir.File("project/B.DAT")), 0640u);

  // An entry no file can replace stops the set before any of it is in place.
  fs::create_directory(dir.File("project/new.unt.r1"));
  const Files before = Tree(folder);
  std::string blocked;
  EXPECT_EQ(ReplaceFilesIn(
                folder,
                [&](const std::string& fresh) {
                  WriteIn(fresh, "a.gpr", "a 3");
                  WriteIn(fresh, "new.unt.r1", "new companion");
                  return 0;
                },
                nullptr, &blocked),
            EISDIR);
  EXPECT_EQ(blocked, "new.unt.r1");
  EXPECT_EQ(Tree(folder), before);
  EXPECT_EQ(ReplaceFilesIn(dir.File("missing"), [](const std::string&) { return 0; }), ENOENT);
}

TEST(ReplaceFiles, WhatASetCutShortByAKillLeftIsFinishedOrRemovedBeforeAReadAndNeverShown) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string mine = std::to_string(getpid());
  struct Case {
    const char* name;
    std::string set;                // the set's folder in the folder
    Files inSet;                    // what it holds
    Files after;                    // the folder afterwards, with the earlier a.gpr = "a 1", old.unt
  } const cases[] = {
      {"a set being written", ".~files." + ended + ".n1a2b3c", {{"a.gpr", "a 2"}},
       {{"a.gpr", "a 1"}, {"old.unt", "old"}}},
      {"a set marked whole, none of it in place",
       ".~files." + ended + ".c1a2b3c",
       {{"a.gpr", "a 2"}, {"new.unt", "new"}, {".~drop", "/"}, {".~drop/old.unt", ""}},
       {{"a.gpr", "a 2"}, {"new.unt", "new"}}},
      {"a set marked whole with one file left to put in place",
       ".~files." + ended + ".c1a2b3c",
       {{"new.unt", "new"}},
       {{"a.gpr", "a 1"}, {"new.unt", "new"}, {"old.unt", "old"}}},
      // Numbers repeat: in a container the reader's own number is the one a
      // killed writer had. A set no writer holds is left behind whatever its
      // name, such as every set an earlier build left.
      {"a set marked whole under the reader's own number",
       ".~files." + mine + ".c1a2b3c",
       {{"a.gpr", "a 2"}},
       {{"a.gpr", "a 2"}, {"old.unt", "old"}}},
      {"a set being written under the number 1", ".~files.1.n1a2b3c", {{"a.gpr", "a 2"}},
       {{"a.gpr", "a 1"}, {"old.unt", "old"}}},
      {"a name no set makes",
       ".~files." + ended + ".x1a2b3c",
       {{"a.gpr", "a 2"}},
       {{"a.gpr", "a 1"}, {"old.unt", "old"}, {".~files." + ended + ".x1a2b3c", "/"},
        {".~files." + ended + ".x1a2b3c/a.gpr", "a 2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.Write("project/a.gpr", "a 1");
    dir.Write("project/old.unt", "old");
    fs::create_directories(dir.File("project/" + c.set));
    for (const auto& [name, bytes] : c.inSet) {
      if (bytes == "/")
        fs::create_directories(dir.File("project/" + c.set + "/" + name));
      else
        dir.Write("project/" + c.set + "/" + name, bytes);
    }
    SettleFiles(dir.File("project") + "/");
    EXPECT_EQ(Tree(dir.File("project")), c.after);
  }
}

// A writer holds its set for as long as it lives, in whichever process and
// under whatever number; once it has ended, its set is settled, even when
// its name carries the reader's own number, as after a restart in a
// container.
TEST(ReplaceFiles, ASetIsLeftToItsWriterWhileItLivesAndSettledOnceItHasEnded) {
  TempDir dir;
  dir.Write("project/a.gpr", "a 1");
  const std::string folder = dir.File("project");
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "marked whole" : "being written");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ReplaceFilesIn(folder, [&](const std::string& fresh) {
        const std::string bytes = "a 2";
        if (Replace(fresh + "/a.gpr", bytes) != 0) _exit(1);
        if (write(ready[1], "w", 1) != 1) _exit(1);
        pause();  // at work until killed
        return 0;
      });
      _exit(1);
    }
    close(ready[1]);
    struct Ends {
      pid_t writer;
      ~Ends() {
        if (kill(writer, SIGKILL) == 0) waitpid(writer, nullptr, 0);
      }
    } ends{writer};
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    const std::vector<std::string> sets = Others(folder, {"a.gpr"});
    ASSERT_EQ(sets.size(), 1u);
    std::string set = sets[0];
    SettleFiles(folder);
    EXPECT_EQ(Tree(folder), (Files{{"a.gpr", "a 1"}, {set, "/"}, {set + "/a.gpr", "a 2"}}))
        << "a set its writer still holds is left to it";
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    waitpid(writer, nullptr, 0);
    // The same set as it would stand under this reader's own number, marked
    // whole or not.
    std::string mine = ".~files." + std::to_string(getpid()) + "." + (marked ? "c" : "n") + set.substr(set.size() - 6);
    ASSERT_EQ(::rename((folder + "/" + set).c_str(), (folder + "/" + mine).c_str()), 0);
    SettleFiles(folder);
    EXPECT_EQ(Tree(folder), (Files{{"a.gpr", marked ? "a 2" : "a 1"}}));
    dir.Write("project/a.gpr", "a 1");
  }
}
