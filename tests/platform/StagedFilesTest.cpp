// Replacing a set of files as one step: a reader finds the whole earlier set
// or the whole new one, and what a kill left is recovered before a read.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedFiles.h"
#include "platform/EarlierFiles.h"
#include "platform/Leftovers.h"
#include "platform/StagedFiles.h"
#include "support/FileCallHooks.h"
#include "support/KilledSaves.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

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

TEST(ReplaceFiles, WhatASetCutShortByAKillLeftIsRolledForwardOrRemovedBeforeAReadAndNeverShown) {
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
    RecoverStagedFiles(dir.File("project") + "/");
    EXPECT_EQ(Tree(dir.File("project")), c.after);
  }
}

// A writer holds its set for as long as it lives, in whichever process and
// under whatever number; once it has ended, its set is recovered, even when
// its name carries the reader's own number, as after a restart in a
// container.
TEST(ReplaceFiles, ASetIsLeftToItsWriterWhileItLivesAndRecoveredOnceItHasEnded) {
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
    RecoverStagedFiles(folder);
    EXPECT_EQ(Tree(folder), (Files{{"a.gpr", "a 1"}, {set, "/"}, {set + "/a.gpr", "a 2"}}))
        << "a set its writer still holds is left to it";
    ASSERT_EQ(kill(writer, SIGKILL), 0);
    waitpid(writer, nullptr, 0);
    // The same set as it would stand under this reader's own number, marked
    // whole or not.
    std::string mine = ".~files." + std::to_string(getpid()) + "." + (marked ? "c" : "n") + set.substr(set.size() - 6);
    ASSERT_EQ(::rename((folder + "/" + set).c_str(), (folder + "/" + mine).c_str()), 0);
    RecoverStagedFiles(folder);
    EXPECT_EQ(Tree(folder), (Files{{"a.gpr", marked ? "a 2" : "a 1"}}));
    dir.Write("project/a.gpr", "a 1");
  }
}

namespace {

// Eight files of one version of a set.
Files VersionOfSet(char version) {
  Files files;
  for (int k = 0; k < 8; ++k) files["f" + std::to_string(k) + ".dat"] = std::string(20000 + k, version);
  return files;
}

// A set of more files than a writer keeps open, written twice: its earlier
// files and its later ones, each of another length, every tenth of them
// missing when `someLess`.
void SetPastTheFilesKeptOpen(Files& earlier, Files& later, bool someLess) {
  for (int k = 0; k < 300; ++k) {
    const std::string name = "f" + std::to_string(k) + ".dat";
    earlier[name] = std::string(3000, 'a');
    if (!someLess || k % 10) later[name] = std::string(2000 + k, 'b');
  }
}

// Replaces the folder's files by `files`; `drop` and `commit` as
// ReplaceFilesIn takes them.
int WriteSetOf(const std::string& folder, const Files& files,
               const std::function<bool(const std::string&)>& drop = nullptr,
               SetCommit commit = SetCommit::InsideTheFolder) {
  return ReplaceFilesIn(
      folder,
      [&](const std::string& staging) {
        for (const auto& [name, bytes] : files)
          if (!(std::ofstream(staging + "/" + name, std::ios::binary) << bytes)) return EIO;
        return 0;
      },
      drop, nullptr, commit);
}

// The folder's files but for what writes left there.
Files FilesIn(const std::string& folder) {
  Files files;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.compare(0, 2, ".~") != 0) files[name] = TempDir::Read(e.path().string());
  }
  return files;
}

using Step = std::function<void()>;

// Sets, in a writer's process, the hooks that call `hold` at the moment the
// writer is to stop.
using HoldAt = std::function<void(const Step& hold)>;

// A writer of `files` over the folder's, committing as `commit` says, in a
// process of its own, stopped at the moment `holdAt` sets until Go.
class HeldWriter {
 public:
  HeldWriter(const std::string& folder, const Files& files, SetCommit commit, const HoldAt& holdAt) {
    WaitForEarlierFilesFreed();
    int held[2], go[2];
    if (::pipe(held) != 0 || ::pipe(go) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(held[0]);
      ::close(go[1]);
      std::atomic<bool> holding{false};
      holdAt([&] {
        char byte = 'h';
        if (!holding.exchange(true) && (::write(held[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1)) _exit(3);
      });
      const int e = WriteSetOf(folder, files, nullptr, commit);
      WaitForEarlierFilesFreed();
      _exit(e == 0 ? 0 : 1);
    }
    ::close(held[1]);
    ::close(go[0]);
    go_ = go[1];
    char byte = 0;
    held_ = pid_ > 0 && ::read(held[0], &byte, 1) == 1;
    ::close(held[0]);
  }
  // Version 'b' over version 'a', inside the folder, stopped once `inPlace`
  // of its files have taken their places after its commit.
  HeldWriter(const std::string& folder, int inPlace)
      : HeldWriter(folder, VersionOfSet('b'), SetCommit::InsideTheFolder, [folder, inPlace](const auto& hold) {
          // The commit is the first rename into the folder, each file's the next.
          AfterEachRename([folder, inPlace, hold, renamed = 0](const std::string&, const std::string& to) mutable {
            if (fs::path(to).parent_path() == fs::path(folder) && ++renamed == 1 + inPlace) hold();
          });
        }) {}
  ~HeldWriter() {
    Go();
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  bool Held() const { return held_; }
  // Lets it go on; true when it then ended well.
  bool Go() {
    if (go_ < 0) return false;
    const char byte = 'g';
    const bool told = ::write(go_, &byte, 1) == 1;
    ::close(go_);
    go_ = -1;
    int status = 0;
    const bool ended = told && ::waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool held_ = false;
};

}  // namespace

// A reader that meets a set its writer has committed and is putting in
// place waits for the writer, then reads the whole new set; past its wait it
// says so and has read nothing. Never a mix, at whichever file the writer
// stands.
TEST(ReplaceFiles, AReaderWaitsForASetBeingPutInPlaceAndNeverReadsAMix) {
  FileCallHooksCleared cleared;
  for (const int inPlace : {0, 1, 5}) {
    SCOPED_TRACE(std::to_string(inPlace) + " files in place");
    TempDir dir;
    const std::string folder = dir.File("project");
    fs::create_directories(folder);
    ASSERT_EQ(WriteSetOf(folder, VersionOfSet('a')), 0);
    WaitForEarlierFilesFreed();
    {
      HeldWriter writer(folder, inPlace);
      ASSERT_TRUE(writer.Held());
      const Files before = Tree(folder);
      EXPECT_EQ(RecoverStagedFiles(folder, std::chrono::milliseconds(100)), EBUSY) << "past its wait";
      EXPECT_EQ(Tree(folder), before) << "the set is left to its writer";
    }
    ASSERT_EQ(WriteSetOf(folder, VersionOfSet('a')), 0);
    WaitForEarlierFilesFreed();
    HeldWriter writer(folder, inPlace);
    ASSERT_TRUE(writer.Held());
    std::atomic<bool> looking{false};
    int found = -1;
    Files read;
    std::thread reader([&] {
      looking = true;
      found = RecoverStagedFiles(folder);
      read = FilesIn(folder);
    });
    while (!looking) std::this_thread::yield();
    // The writer goes on a moment after the reader has looked.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(writer.Go());
    reader.join();
    EXPECT_EQ(found, 0);
    const Files versions[2] = {VersionOfSet('a'), VersionOfSet('b')};
    std::string mix;
    EXPECT_EQ(WhichVersion(read, versions, mix), 1) << mix;
  }
}

// Where the file system takes no locks, a writer is told by its name: its
// number, the moment its process started and the boot. A set killed as
// process 1 of a container is recovered whole by the next run, also
// process 1.
TEST(ReplaceFiles, WithoutLocksASetKilledAsProcessOneIsRecoveredByTheNextRunAsProcessOne) {
  if (const std::string why = NoProcessNamespace(); !why.empty()) GTEST_SKIP() << "no process namespace: " << why;
  FileCallHooksCleared cleared;
  RefuseFlock(true);
  TempDir dir;
  const std::string folder = dir.File("project");
  fs::create_directories(folder);
  const Files versions[2] = {VersionOfSet('a'), VersionOfSet('b')};
  {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "flock is refused";
    ::close(fd);
  }
  int seen[2] = {0, 0};
  KillSaves(
      30, true,
      [&](int version) {
        WriteSetOf(folder, versions[version]);
        WaitForEarlierFilesFreed();
      },
      [&](int) {
        // As the next run reads the folder.
        RecoverStagedFiles(folder);
      },
      [&](int round) {
        std::string mix;
        const int version = WhichVersion(FilesIn(folder), versions, mix);
        ASSERT_GE(version, 0) << "round " << round << ":" << mix;
        ++seen[version];
        EXPECT_EQ(Others(folder, {"f0.dat", "f1.dat", "f2.dat", "f3.dat", "f4.dat", "f5.dat", "f6.dat", "f7.dat"}),
                  std::vector<std::string>{})
            << "round " << round << ": not recovered";
      });
  EXPECT_GT(seen[1], 0) << "no kill came after a whole save";
}

// The earlier files a set replaces or drops are gone from the folder's
// names when the replacement returns, more of them than are kept open
// included; their space is freed after it, and then neither they nor the
// folder that kept the rest are left, and nothing of this process holds
// them.
TEST(ReplaceFiles, TheEarlierFilesAreFreedAfterTheSetIsInPlace) {
  TempDir dir;
  const std::string folder = dir.File("publication");
  fs::create_directories(folder);
  Files earlier, later;
  SetPastTheFilesKeptOpen(earlier, later, true);
  ASSERT_EQ(WriteSetOf(folder, earlier), 0);
  ASSERT_EQ(WriteSetOf(folder, later, [](const std::string&) { return true; }), 0);
  EXPECT_EQ(FilesIn(folder), later) << "earlier files left under their names";
  WaitForEarlierFilesFreed();
  EXPECT_EQ(Tree(folder), later) << "nothing of the earlier files left in the folder";
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = fs::read_symlink(e.path(), ec).string();
    EXPECT_NE(target.rfind(folder, 0), 0u) << "still held: " << target;
  }
}

// Each earlier file a set replaces is kept, open or by a link in a folder
// beside, from before the set's file takes its name: freed one by one as
// the names are taken, they would keep the set half in place the longer.
TEST(ReplaceFiles, EachEarlierFileIsKeptBeforeItsNameIsTaken) {
  FileCallHooksCleared cleared;
  TempDir dir;
  const std::string folder = dir.File("publication");
  fs::create_directories(folder);
  Files earlier, later;
  SetPastTheFilesKeptOpen(earlier, later, false);
  ASSERT_EQ(WriteSetOf(folder, earlier), 0);
  WaitForEarlierFilesFreed();
  // Kept: another link, or a file this process holds open.
  auto kept = [](const struct stat& file) {
    if (file.st_nlink > 1) return true;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
      struct stat held {};
      if (::stat(e.path().c_str(), &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino)
        return true;
    }
    return false;
  };
  std::vector<std::string> taken, unkept;
  BeforeEachRename([&](const std::string&, const std::string& to) {
    struct stat file {};
    const std::string name = fs::path(to).filename().string();
    if (fs::path(to).parent_path() != fs::path(folder) || !earlier.count(name) || ::lstat(to.c_str(), &file) != 0)
      return;
    taken.push_back(name);
    if (!kept(file)) unkept.push_back(name);
  });
  ASSERT_EQ(WriteSetOf(folder, later), 0);
  ClearFileCallHooks();
  EXPECT_EQ(taken.size(), earlier.size());
  EXPECT_EQ(unkept, std::vector<std::string>{}) << "earlier files freed as their names were taken";
  WaitForEarlierFilesFreed();
  EXPECT_EQ(Tree(folder), later);
}

namespace {

// The moments at which a writer of a set over more files than are kept open
// is stopped: killed, or ending as the programs end.
enum class Moment { BeforeTheCommit, AfterTheCommit, WhileTheEarlierFilesAreFreed, EndAfterTheCall };

bool IsCommittedSet(const std::string& path) {
  const auto left = ParseStagingFolder(fs::path(path).filename().string());
  return left && left->stem == "files" && left->kind == 'c';
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The set's folder `path` made beside `folder`, to be moved into its place.
bool IsFolderBeside(const std::string& path, const std::string& folder) {
  const auto left = ParseStagingFolder(fs::path(path).filename().string());
  return left && left->stem == fs::path(folder).filename().string() && left->kind == 'n' &&
         fs::path(path).parent_path() == fs::path(folder).parent_path();
}

// Runs `body` in a process of its own, given `stop`, which tells this
// process that the moment looked for has come and stops there, and `tell`,
// which only tells. True when the moment came within a minute: a child that
// stops is then killed, and one that only tells must end with 0.
bool MomentCameInAChild(const std::function<void(const Step& stop, const Step& tell)>& body, bool stops) {
  int told[2];
  if (::pipe(told) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(told[0]);
    std::atomic<bool> once{false};
    const Step tell = [&] {
      if (!once.exchange(true) && ::write(told[1], "t", 1) != 1) _exit(2);
    };
    body(
        [&] {
          tell();
          for (;;) ::pause();  // until killed
        },
        tell);
    _exit(3);
  }
  ::close(told[1]);
  pollfd ready{told[0], POLLIN, 0};
  char byte = 0;
  const bool came = ::poll(&ready, 1, 60000) == 1 && ::read(told[0], &byte, 1) == 1;
  ::close(told[0]);
  if (stops) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return came && (stops || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
}

// A writer of `later` over the folder's files, dropping the earlier ones
// whose names start with "f", committing as `commit` says, in a process of
// its own, stopped at `moment`. False when that moment never came.
bool WriterStoppedAt(const std::string& folder, const Files& later, Moment moment, SetCommit commit) {
  WaitForEarlierFilesFreed();
  // The earlier files by their inodes: the last link of one going is its
  // space being freed.
  std::set<ino_t> earlier;
  for (const auto& e : fs::directory_iterator(folder)) earlier.insert(InodeOf(e.path().string()));
  return MomentCameInAChild(
      [&](const Step& stop, const Step& tell) {
        // The rename that commits: inside the folder, or the folder beside it
        // moved into its place.
        auto commits = [&](const std::string& from, const std::string& to) {
          return commit == SetCommit::InsideTheFolder ? IsCommittedSet(to) : IsFolderBeside(from, folder);
        };
        BeforeEachRename([&](const std::string& from, const std::string& to) {
          if (moment == Moment::BeforeTheCommit && commits(from, to)) stop();
        });
        AfterEachRename([&](const std::string& from, const std::string& to) {
          if (moment == Moment::AfterTheCommit && commits(from, to)) stop();
        });
        BeforeEachUnlink([&](const std::string& path) {
          if (!earlier.count(InodeOf(path))) return;
          if (moment == Moment::WhileTheEarlierFilesAreFreed) stop();
          // Slow enough that the end comes before all are freed.
          if (moment == Moment::EndAfterTheCall) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
        const int e = WriteSetOf(folder, later, [](const std::string& name) { return name[0] == 'f'; }, commit);
        // As the programs end: what is left to free is freed first.
        if (moment == Moment::EndAfterTheCall && e == 0) {
          tell();
          std::quick_exit(0);
        }
        WaitForEarlierFilesFreed();
      },
      moment != Moment::EndAfterTheCall);
}

}  // namespace

// Past the earlier files a writer keeps open, the rest are kept by links in
// a folder beside until the set is in place, and all are freed after the
// call; a folder moved into place keeps them in the earlier folder, freed
// after the call as well. A writer killed at any of these moments leaves the
// whole earlier set or, once committed, the whole new one; the next reader's
// recovery removes what it left inside the folder, the next writer what it
// left beside. One that ends after the call frees them as it ends.
TEST(ReplaceFiles, PastTheFilesKeptOpenAKilledWriterLeavesAWholeSetAndTheNextReaderRemovesTheRest) {
  FileCallHooksCleared cleared;
  Files earlier, later;
  SetPastTheFilesKeptOpen(earlier, later, true);
  earlier["notes.txt"] = later["notes.txt"] = "mine";
  // A file of the user's that the set neither writes nor drops stays all along.
  earlier["own.txt"] = "the user's own";
  Files after = later;
  after["own.txt"] = earlier["own.txt"];
  const struct {
    const char* name;
    Moment moment;
    bool committed;   // the new set is the one read
    bool leftBehind;  // the writer left something for the next reader or writer
  } cases[] = {
      {"killed just before the commit", Moment::BeforeTheCommit, false, true},
      {"killed just after the commit", Moment::AfterTheCommit, true, true},
      {"killed while the earlier files are freed after the call", Moment::WhileTheEarlierFilesAreFreed, true, true},
      {"ending after the call", Moment::EndAfterTheCall, true, false},
  };
  for (const SetCommit commit : {SetCommit::InsideTheFolder, SetCommit::FolderMovedIntoPlace}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (commit == SetCommit::InsideTheFolder ? ", inside" : ", moved into place"));
      TempDir dir;
      const std::string folder = dir.File("publication");
      fs::create_directories(folder);
      ASSERT_EQ(WriteSetOf(folder, earlier), 0);
      ASSERT_TRUE(WriterStoppedAt(folder, later, c.moment, commit)) << "the moment never came";
      // What is left inside the folder or beside it, and the files that holds.
      std::size_t leftFiles = 0;
      bool left = false;
      for (const std::string& at : {folder, dir.path()}) {
        for (const auto& e : fs::directory_iterator(at)) {
          if (e.path().filename().string().compare(0, 2, ".~") != 0) continue;
          left = true;
          if (e.is_directory())
            leftFiles += static_cast<std::size_t>(std::distance(fs::directory_iterator(e.path()), {}));
        }
      }
      EXPECT_EQ(left, c.leftBehind);
      if (c.moment == Moment::WhileTheEarlierFilesAreFreed) {
        EXPECT_GT(leftFiles, 0u) << "no earlier file was left";
      }
      RecoverStagedFiles(folder);  // as the next run reads the folder
      WaitForEarlierFilesFreed();
      EXPECT_EQ(Tree(folder), c.committed ? after : earlier);
      // The next writer beside it removes what was left there, and brings
      // back none of the files the set replaced or dropped.
      ASSERT_EQ(WriteSetOf(folder, {{"notes.txt", "mine"}}, nullptr, commit), 0);
      WaitForEarlierFilesFreed();
      EXPECT_EQ(Others(dir.path(), {"publication"}), std::vector<std::string>{});
      EXPECT_EQ(Tree(folder), c.committed ? after : earlier) << "after the next writer";
    }
  }
}

namespace {

// The names beside `folder` that sets written beside it left.
std::vector<std::string> LeftBeside(const std::string& folder) {
  std::vector<std::string> names;
  const std::string prefix = ".~" + fs::path(folder).filename().string() + ".";
  for (const auto& e : fs::directory_iterator(fs::path(folder).parent_path())) {
    const std::string name = e.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  }
  return names;
}

// The folder "scenario" of `dir`, holding eight files of version 'a' of a
// set that took its place whole, and the user's own notes.txt.
std::string PublishedFolder(const TempDir& dir) {
  const std::string folder = dir.File("scenario");
  fs::create_directories(folder);
  EXPECT_EQ(WriteSetOf(folder, VersionOfSet('a'), nullptr, SetCommit::FolderMovedIntoPlace), 0);
  dir.Write("scenario/notes.txt", "mine");
  WaitForEarlierFilesFreed();
  return folder;
}

}  // namespace

// A folder the set may replace whole takes the fresh folder's place: its
// files are the set's and the earlier ones the set leaves, its permission
// bits its own. Another program's changes to the folder while the set was
// written stay: a file made, a file replaced, a file removed; an empty
// folder that another program writes into meanwhile has the set put in
// file by file.
TEST(ReplaceFiles, AFolderMovedIntoPlaceKeepsWhatAnotherProgramDidToTheFolderMeanwhile) {
  FileCallHooksCleared cleared;
  TempDir dir;
  const std::string folder = dir.File("scenario");
  fs::create_directories(folder);
  ASSERT_EQ(::chmod(folder.c_str(), 0750), 0);
  dir.Write("scenario/a.gpr", "a 1");
  dir.Write("scenario/notes.txt", "mine");
  dir.Write("scenario/gone.txt", "going");
  const ino_t before = InodeOf(folder);
  bool acted = false;
  BeforeEachRename([&](const std::string& from, const std::string&) {
    if (acted || !IsFolderBeside(from, folder)) return;
    acted = true;
    dir.Write("scenario/late.txt", "made meanwhile");
    dir.Write("scenario/notes.new", "mine, again");
    ASSERT_EQ(::rename(dir.File("scenario/notes.new").c_str(), dir.File("scenario/notes.txt").c_str()), 0);
    ASSERT_EQ(::unlink(dir.File("scenario/gone.txt").c_str()), 0);
  });
  ASSERT_EQ(WriteSetOf(folder, {{"a.gpr", "a 2"}, {"b.gpr", "b 2"}}, nullptr, SetCommit::FolderMovedIntoPlace), 0);
  EXPECT_TRUE(acted) << "never moved into place";
  WaitForEarlierFilesFreed();
  EXPECT_EQ(Tree(folder), (Files{{"a.gpr", "a 2"},
                                 {"b.gpr", "b 2"},
                                 {"late.txt", "made meanwhile"},
                                 {"notes.txt", "mine, again"}}));
  EXPECT_NE(InodeOf(folder), before) << "the folder was not replaced whole";
  EXPECT_EQ(ModeOf(folder), 0750u);
  EXPECT_EQ(LeftBeside(folder), std::vector<std::string>{});

  // Empty when listed, written into before the set's folder takes its place.
  TempDir other;
  const std::string empty = other.File("scenario");
  fs::create_directories(empty);
  const ino_t emptyBefore = InodeOf(empty);
  acted = false;
  BeforeEachRename([&](const std::string& from, const std::string&) {
    if (acted || !IsFolderBeside(from, empty)) return;
    acted = true;
    other.Write("scenario/late.txt", "made meanwhile");
  });
  ASSERT_EQ(WriteSetOf(empty, {{"a.gpr", "a 2"}}, nullptr, SetCommit::FolderMovedIntoPlace), 0);
  EXPECT_TRUE(acted);
  EXPECT_EQ(Tree(empty), (Files{{"a.gpr", "a 2"}, {"late.txt", "made meanwhile"}}));
  EXPECT_EQ(InodeOf(empty), emptyBefore) << "the folder written into is the one that stays";
  EXPECT_EQ(LeftBeside(empty), std::vector<std::string>{});
}

// Where the folder cannot be replaced whole it stays the folder it was and
// takes the set file by file: a folder among its files, a folder reached
// through a symbolic link (which stays a link), a folder above that the
// user may not write to.
TEST(ReplaceFiles, AFolderThatCannotBeMovedIntoPlaceTakesTheSetFileByFile) {
  const struct {
    const char* name;
    std::function<std::string(const TempDir& dir)> prepare;  // gives the folder written to
  } cases[] = {
      {"a folder among its files",
       [](const TempDir& dir) {
         dir.Write("scenario/data2/save.gsv", "a saved play");
         return dir.File("scenario");
       }},
      {"reached through a symbolic link",
       [](const TempDir& dir) {
         fs::create_directories(dir.File("real"));
         fs::create_directory_symlink(dir.File("real"), dir.File("scenario"));
         return dir.File("scenario");
       }},
      {"the folder above may not be written to",
       [](const TempDir& dir) {
         fs::create_directories(dir.File("above/scenario"));
         fs::permissions(dir.File("above"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         return dir.File("above/scenario");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name).find("above") != std::string::npos && ::geteuid() == 0) continue;  // root writes anywhere
    TempDir dir;
    const std::string folder = c.prepare(dir);
    dir.Write(fs::relative(folder, dir.path()).string() + "/a.gpr", "a 1");
    struct stat was {};
    ASSERT_EQ(::stat(folder.c_str(), &was), 0);
    const bool link = fs::is_symlink(folder);
    ASSERT_EQ(WriteSetOf(folder, {{"a.gpr", "a 2"}, {"b.gpr", "b 2"}}, nullptr, SetCommit::FolderMovedIntoPlace), 0);
    WaitForEarlierFilesFreed();
    Files expected{{"a.gpr", "a 2"}, {"b.gpr", "b 2"}};
    if (fs::exists(folder + "/data2")) expected.insert({{"data2", "/"}, {"data2/save.gsv", "a saved play"}});
    EXPECT_EQ(Tree(folder), expected);
    struct stat now {};
    ASSERT_EQ(::stat(folder.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino) << "the folder was replaced";
    EXPECT_EQ(fs::is_symlink(folder), link);
    fs::permissions(fs::path(folder).parent_path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

// Writers of a folder moved into place killed at moments spread over many
// writes, during one or after a whole one, leave one whole set or the
// other; the next writer removes what they left beside it.
TEST(ReplaceFiles, KillsSpreadOverWritesOfAFolderMovedIntoPlaceLeaveOneWholeSet) {
  TempDir dir;
  const std::string folder = dir.File("publication");
  fs::create_directories(folder);
  const Files versions[2] = {VersionOfSet('a'), VersionOfSet('b')};
  int seen[2] = {0, 0};
  KillSavesAtSpreadMoments(
      30,
      [&](int version) {
        WriteSetOf(folder, versions[version], nullptr, SetCommit::FolderMovedIntoPlace);
        WaitForEarlierFilesFreed();
      },
      [&](int round) {
        RecoverStagedFiles(folder);
        std::string mix;
        const int version = WhichVersion(FilesIn(folder), versions, mix);
        ASSERT_GE(version, 0) << "round " << round << ":" << mix;
        ++seen[version];
      });
  EXPECT_GT(seen[1], 0) << "no kill came after a whole write";
  ASSERT_EQ(WriteSetOf(folder, versions[0], nullptr, SetCommit::FolderMovedIntoPlace), 0);
  WaitForEarlierFilesFreed();
  EXPECT_EQ(Tree(folder), versions[0]);
  EXPECT_EQ(LeftBeside(folder), std::vector<std::string>{});
}

// Where the file system refuses renameat2's flags (a network or 9p one
// answers EINVAL), a folder is written over its earlier set all the same:
// the set goes in file by file, the folder stays the folder it was, and
// the user's own files stay.
TEST(ReplaceFiles, WhereRenameFlagsAreRefusedAFolderIsWrittenOverItsEarlierSetFileByFile) {
  FileCallHooksCleared cleared;
  RefuseRenameFlags(true);
  TempDir dir;
  const std::string folder = PublishedFolder(dir);
  const ino_t before = InodeOf(folder);
  Files later = VersionOfSet('b');
  later["new.dat"] = "a name the earlier set lacks";
  for (const Files& set : {later, VersionOfSet('a')}) {
    ASSERT_EQ(WriteSetOf(folder, set, nullptr, SetCommit::FolderMovedIntoPlace), 0);
    WaitForEarlierFilesFreed();
    Files expected = set;
    expected["notes.txt"] = "mine";
    if (!set.count("new.dat")) expected["new.dat"] = later["new.dat"];  // not dropped
    EXPECT_EQ(Tree(folder), expected);
    EXPECT_EQ(InodeOf(folder), before);
    EXPECT_EQ(LeftBeside(folder), std::vector<std::string>{});
  }
}

// A folder replaced whole has one writer at a time: another process's
// writer, stopped before its commit or after it, holds the folder until it
// ends, and a second writer writes nothing meanwhile; it waits, then puts
// its set in place over the first's, and the user's file stays.
TEST(ReplaceFiles, AFolderReplacedWholeHasOneWriterAtATime) {
  FileCallHooksCleared cleared;
  const struct {
    const char* name;
    std::function<HoldAt(const std::string& folder)> at;
  } moments[] = {
      {"carrying the user's file over",
       [](const std::string&) {
         return [](const Step& hold) {
           BeforeEachLink([hold](const std::string& to) {
             if (fs::path(to).filename() == "notes.txt") hold();
           });
         };
       }},
      {"just after its swap",
       [](const std::string& folder) {
         return [folder](const Step& hold) {
           AfterEachRename([folder, hold](const std::string& from, const std::string&) {
             if (IsFolderBeside(from, folder)) hold();
           });
         };
       }},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.name);
    TempDir dir;
    const std::string folder = PublishedFolder(dir);
    HeldWriter first(folder, VersionOfSet('b'), SetCommit::FolderMovedIntoPlace, m.at(folder));
    ASSERT_TRUE(first.Held());
    std::atomic<bool> writing{false};
    int second = -1;
    std::thread other([&] {
      second = ReplaceFilesIn(
          folder,
          [&](const std::string& staging) {
            writing = true;
            for (const auto& [name, bytes] : VersionOfSet('c'))
              if (!(std::ofstream(staging + "/" + name, std::ios::binary) << bytes)) return EIO;
            return 0;
          },
          nullptr, nullptr, SetCommit::FolderMovedIntoPlace);
    });
    // A moment for the second writer to come to the folder.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(writing) << "written while the first writer held the folder";
    EXPECT_TRUE(first.Go());
    other.join();
    EXPECT_EQ(second, 0);
    WaitForEarlierFilesFreed();
    Files expected = VersionOfSet('c');
    expected["notes.txt"] = "mine";
    EXPECT_EQ(Tree(folder), expected);
    EXPECT_EQ(LeftBeside(folder), std::vector<std::string>{});
  }
}

// Two writers of one folder replaced whole at once, round after round, the
// second to carry the user's file over the slower: each ends well or says
// it waited in vain, and the user's file stays beside one whole set.
TEST(ReplaceFiles, TwoWritersOfAFolderReplacedWholeAtOnceKeepTheUsersFile) {
  FileCallHooksCleared cleared;
  TempDir dir;
  const std::string folder = PublishedFolder(dir);
  const Files sets[2] = {VersionOfSet('a'), VersionOfSet('b')};
  Files versions[2] = {sets[0], sets[1]};
  for (Files& v : versions) v["notes.txt"] = "mine";
  std::atomic<int> links{0};
  BeforeEachLink([&](const std::string& to) {
    if (fs::path(to).filename() == "notes.txt" && links++ % 2 == 1)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    links = 0;
    int results[2] = {-1, -1};
    std::atomic<int> ready{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w)
      writers.emplace_back([&, w] {
        ++ready;
        while (ready < 2) std::this_thread::yield();
        results[w] = WriteSetOf(folder, sets[w], nullptr, SetCommit::FolderMovedIntoPlace);
      });
    for (std::thread& t : writers) t.join();
    for (const int result : results) EXPECT_TRUE(result == 0 || result == EBUSY) << result;
    EXPECT_TRUE(results[0] == 0 || results[1] == 0);
    WaitForEarlierFilesFreed();
    std::string mix;
    ASSERT_GE(WhichVersion(Tree(folder), versions, mix), 0) << mix;
    EXPECT_EQ(LeftBeside(folder), std::vector<std::string>{});
  }
}

// A writer of a folder moved into place killed at any moment around its
// swap, while another program made one file in the folder and replaced
// another: the next writer finds them whichever folder the kill left them
// in, and removes what the kill left beside; the user's own file stays.
TEST(ReplaceFiles, WhatAnotherProgramPutInTheFolderMeanwhileOutlastsAKillAtAnyMoment) {
  FileCallHooksCleared cleared;
  enum class At { BeforeTheSwap, AfterTheSwap, WhileMovingItOver, WhileFreeingTheEarlierFolder };
  const struct {
    const char* name;
    At at;
  } cases[] = {
      {"killed just before the swap", At::BeforeTheSwap},
      {"killed just after the swap", At::AfterTheSwap},
      {"killed as it moves them over", At::WhileMovingItOver},
      {"killed while it frees the earlier folder", At::WhileFreeingTheEarlierFolder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string folder = PublishedFolder(dir);
    dir.Write("scenario/own.txt", "the user's own");
    ASSERT_TRUE(MomentCameInAChild(
        [&](const Step& stop, const Step&) {
          std::string swappedOut;
          BeforeEachRename([&](const std::string& from, const std::string& to) {
            if (IsFolderBeside(from, folder) && to == folder) {
              // Another program, while the set was written.
              dir.Write("scenario/late.txt", "made meanwhile");
              dir.Write("scenario/notes.new", "mine, again");
              if (::rename(dir.File("scenario/notes.new").c_str(), dir.File("scenario/notes.txt").c_str()) != 0)
                _exit(2);
              swappedOut = from;
              if (c.at == At::BeforeTheSwap) stop();
            } else if (c.at == At::WhileMovingItOver && !swappedOut.empty() &&
                       fs::path(from).parent_path() == swappedOut) {
              stop();
            }
          });
          AfterEachRename([&](const std::string& from, const std::string&) {
            if (c.at == At::AfterTheSwap && from == swappedOut) stop();
          });
          BeforeEachUnlink([&](const std::string& path) {
            if (c.at == At::WhileFreeingTheEarlierFolder && fs::path(path).parent_path() == swappedOut) stop();
          });
          WriteSetOf(folder, VersionOfSet('b'), nullptr, SetCommit::FolderMovedIntoPlace);
          WaitForEarlierFilesFreed();
        },
        true))
        << "the moment never came";
    RecoverStagedFiles(folder);  // as a reader
    ASSERT_EQ(WriteSetOf(folder, VersionOfSet('b'), nullptr, SetCommit::FolderMovedIntoPlace), 0);
    WaitForEarlierFilesFreed();
    Files expected = VersionOfSet('b');
    expected["late.txt"] = "made meanwhile";
    expected["notes.txt"] = "mine, again";
    expected["own.txt"] = "the user's own";
    EXPECT_EQ(Tree(folder), expected);
    EXPECT_EQ(LeftBeside(folder), std::vector<std::string>{});
  }
}
