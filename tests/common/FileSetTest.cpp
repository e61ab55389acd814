// A set written again over its earlier files: a copy whose bytes the
// earlier file of its name already holds leaves that file where it is; every
// other file is replaced as before, so the folder ends the same either way.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/FileIO.h"
#include "common/FileSet.h"
#include "common/RunError.h"
#include "platform/Clock.h"
#include "platform/EarlierFiles.h"
#include "platform/FakeClock.h"
#include "platform/StagedFiles.h"
#include "support/FileCallHooks.h"
#include "support/SetBeingPutInPlace.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// Every entry of the folder with what it holds ("->" and its target for a
// link, "<folder>" for a folder).
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_symlink())
      out[name] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_directory())
      out[name] = "<folder>";
    else
      out[name] = TempDir::Read(e.path().string());
  }
  return out;
}

}  // namespace

TEST(FileSet, ASetWrittenAgainKeepsOnlyTheEarlierFilesThatHoldItsBytes) {
  const std::string big(600000, 'g');  // more than one piece of the comparison
  std::string bigLastByte = big;
  bigLastByte.back() ^= 1;
  std::string bigFirstByte = big;
  bigFirstByte.front() ^= 1;
  const struct {
    const char* name;     // as the set writes it
    const char* earlier;  // the earlier entry's name; nothing: none
    std::string before, after;
    bool readOnly = false, symlink = false;
    bool kept;  // the earlier file stays, the same file
  } cases[] = {
      {"same.bin", "same.bin", big, big, false, false, true},
      {"small.txt", "small.txt", "abc", "abc", false, false, true},
      {"empty.dat", "empty.dat", "", "", false, false, true},
      {"case.rg", "CASE.RG", "in other letters", "in other letters", false, false, true},
      {"last.bin", "last.bin", big, bigLastByte, false, false, false},
      {"first.bin", "first.bin", big, bigFirstByte, false, false, false},
      {"longer.txt", "longer.txt", "abc", "abcd", false, false, false},
      {"shorter.txt", "shorter.txt", "abcd", "abc", false, false, false},
      {"locked.txt", "locked.txt", "read only", "read only", true, false, false},
      {"link.txt", "link.txt", "through a link", "through a link", false, true, false},
      {"new.txt", nullptr, "", "new", false, false, false},
  };
  TempDir sources, out, elsewhere;
  out.Write("notes.txt", "mine");
  std::map<std::string, ino_t> earlierFile;
  for (const auto& c : cases) {
    sources.Write(c.name, c.after);
    if (!c.earlier) continue;
    const std::string path = out.File(c.earlier);
    if (c.symlink) {
      fs::create_symlink(elsewhere.Write(c.name, c.before), path);
      continue;
    }
    out.Write(c.earlier, c.before);
    if (c.readOnly) fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    earlierFile[c.name] = StatOf(path).st_ino;
  }

  ASSERT_TRUE(ReplaceFiles(out.path(), [&](const std::string& fresh) {
    for (const auto& c : cases) CopyFileReplace(sources.File(c.name), fresh + c.name);
    return true;
  }));

  std::map<std::string, std::string> expected{{"notes.txt", "mine"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.earlier ? c.earlier : c.name;
    expected[name] = c.after;
    const struct stat now = StatOf(out.File(name));
    EXPECT_TRUE(S_ISREG(now.st_mode)) << "a plain file, whatever stood there";
    EXPECT_TRUE(now.st_mode & S_IWUSR) << "writable for its owner, as every write leaves it";
    EXPECT_EQ(now.st_nlink, 1u) << "no hard link is left behind";
    if (earlierFile.count(c.name)) {
      EXPECT_EQ(now.st_ino == earlierFile[c.name], c.kept) << (c.kept ? "not kept" : "not replaced");
    }
  }
  EXPECT_EQ(Contents(out.path()), expected);
  // The file a replaced link pointed at is not written through it.
  EXPECT_EQ(TempDir::Read(elsewhere.File("link.txt")), "through a link");
  EXPECT_EQ(Contents(sources.path()).size(), std::size(cases)) << "the sources are left alone";
}

// A file the set keeps is shared by no name of the set's afterwards, so a
// later change of either the source or the published file leaves the other
// as it is; and a source that is itself the earlier file (a set written
// over the folder it is copied from) is kept as well.
TEST(FileSet, AKeptFileSharesNothingWithItsSource) {
  TempDir sources, out;
  const std::string bytes(5000, 'k');
  sources.Write("a.bin", bytes);
  out.Write("a.bin", bytes);
  out.Write("b.bin", "b's own");
  const ino_t before = StatOf(out.File("a.bin")).st_ino;
  ASSERT_TRUE(ReplaceFiles(out.path(), [&](const std::string& fresh) {
    CopyFileReplace(sources.File("a.bin"), fresh + "a.bin");
    CopyFileReplace(out.File("b.bin"), fresh + "b.bin");
    return true;
  }));
  EXPECT_EQ(StatOf(out.File("a.bin")).st_ino, before);
  EXPECT_NE(StatOf(out.File("a.bin")).st_ino, StatOf(sources.File("a.bin")).st_ino);
  WriteFileAtomic(sources.File("a.bin"), {'x'});
  EXPECT_EQ(TempDir::Read(out.File("a.bin")), bytes);
  EXPECT_EQ(TempDir::Read(out.File("b.bin")), "b's own");
  EXPECT_EQ(StatOf(out.File("b.bin")).st_nlink, 1u);
  EXPECT_EQ(Contents(out.path()).size(), 2u) << "nothing left of the set's folder";
}

// The earlier file compared with a copy is the one linked into the set: one
// changed in place, or another renamed over its name, between the comparison
// and the link leaves the set with the copy's own bytes.
TEST(FileSet, AnEarlierFileChangedOrReplacedBeforeItIsLinkedNeverEntersTheSet) {
  const std::string bytes(70000, 'p');
  const struct {
    const char* name;
    std::function<void(const std::string& earlier)> meanwhile;
  } cases[] = {
      {"written into", [](const std::string& earlier) {
         const int fd = ::open(earlier.c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(::pwrite(fd, "8 bytes!", 8, 1000), 8);
         ::close(fd);
       }},
      // The time of the last write can be set back; the change of the
      // file's status that the write made cannot.
      {"written into, the time of its last write set back", [](const std::string& earlier) {
         struct stat before {};
         ASSERT_EQ(::stat(earlier.c_str(), &before), 0);
         const int fd = ::open(earlier.c_str(), O_WRONLY | O_CLOEXEC);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(::pwrite(fd, "8 bytes!", 8, 1000), 8);
         const timespec times[2] = {before.st_atim, before.st_mtim};
         EXPECT_EQ(::futimens(fd, times), 0);
         ::close(fd);
       }},
      {"renamed over", [](const std::string& earlier) {
         const std::string other = earlier + ".other";
         std::ofstream(other, std::ios::binary) << "another program's file";
         ASSERT_EQ(::rename(other.c_str(), earlier.c_str()), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir sources, out;
    sources.Write("a.bin", bytes);
    const std::string earlier = out.Write("a.bin", bytes);
    // Written a while ago, as an earlier publication is: a change now is
    // one the clock tells.
    const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, earlier.c_str(), hourAgo, 0), 0);
    gvtest::FileCallHooksCleared cleared;
    bool acted = false;
    gvtest::BeforeEachLink([&](const std::string& to) {
      if (acted || fs::path(to).filename() != "a.bin" || fs::path(to).parent_path() == fs::path(out.path())) return;
      acted = true;
      c.meanwhile(earlier);
    });
    try {
      ASSERT_TRUE(ReplaceFiles(out.path(), [&](const std::string& fresh) {
        CopyFileReplace(sources.File("a.bin"), fresh + "a.bin");
        return true;
      }));
      EXPECT_TRUE(TempDir::Read(out.File("a.bin")) == bytes) << "the set holds bytes it never copied";
    } catch (const RunError& e) {
      ADD_FAILURE() << "the copy could have been written: " << e.what();
    }
    EXPECT_TRUE(acted) << "the earlier file was never about to be linked";
    EXPECT_EQ(Contents(out.path()).size(), 1u) << "nothing left of the set's folder";
  }
}

// A set another program has committed and is still putting in place when
// the reader's wait ends is reported in the system's words, and the folder
// is left to that program; once it has ended, the set is read whole.
TEST(FileSet, ASetStillBeingPutInPlaceAfterTheWaitIsReported) {
  TempDir dir;
  dir.Write("a.gpr", "a 1");
  dir.Write("b.gpr", "b 1");
  gvtest::SetBeingPutInPlace writer(dir.path(), {{"a.gpr", "a 2"}}, 0);
  ASSERT_TRUE(writer.Held());
  const WaitTurn turn;
  try {
    RecoverFileSet(dir.path(), turn, std::chrono::milliseconds(50));
    ADD_FAILURE() << "no word of the set being put in place";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Number(), 70);
    EXPECT_STREQ(e.what(), "다른 프로그램이 이 폴더의 파일을 저장하는 중입니다. 잠시 후 다시 시도해주세요.");
  }
  const std::string committed = gvtest::SetBeingPutInPlace::kStaging;
  EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{
                                      {"a.gpr", "a 1"}, {"b.gpr", "b 1"}, {committed, "<folder>"}}));
  writer.Release();
  RecoverFileSet(dir.path(), turn, std::chrono::milliseconds(50));
  EXPECT_EQ(Contents(dir.path()), (std::map<std::string, std::string>{{"a.gpr", "a 2"}, {"b.gpr", "b 1"}}));
}

// The wait lets window events run, and a handler they start may ask for a
// wait of its own: only one holds the program's turn at a time, a wait made
// in a turn not held is refused before it looks at any folder, and a turn
// refused gives back nothing it did not hold.
TEST(FileSet, AWaitWithWindowEventsIsMadeOnlyInTheProgramsOneTurn) {
  TempDir dir;
  dir.Write("a.gpr", "a 1");
  gvtest::SetBeingPutInPlace writer(dir.path(), {{"a.gpr", "a 2"}}, 0);
  ASSERT_TRUE(writer.Held());
  writer.Release();  // a set left to roll forward: the look would change the folder
  {
    const WaitTurn first;
    ASSERT_TRUE(first.Held());
    {
      const WaitTurn second;
      EXPECT_FALSE(second.Held());
      EXPECT_THROW(RecoverFileSet(dir.path(), second, std::chrono::milliseconds(50)), std::logic_error);
      EXPECT_EQ(Contents(dir.path()).at("a.gpr"), "a 1") << "looked at the folder";
    }
    EXPECT_TRUE(WaitTurn::Taken()) << "the refused turn gave back the first one's";
    RecoverFileSet(dir.path(), first, std::chrono::milliseconds(50));
    EXPECT_EQ(Contents(dir.path()).at("a.gpr"), "a 2");
  }
  EXPECT_FALSE(WaitTurn::Taken());
  EXPECT_TRUE(WaitTurn().Held()) << "the turn is free again";
}

// Readers of several folders (a list of save slots) wait once for them all:
// with a set still going in in each, the wait ends after `wait` of the
// program's clock in all, not that once per folder. Window events run all
// the while, so the window is never held; writers that end meanwhile are
// read whole.
TEST(FileSet, SeveralFoldersAreWaitedForOnceWithWindowEventsRunning) {
  ScopedFakeClock clock;
  int pumped = 0;
  std::function<void()> onPump;
  SetEventPump([&] {
    ++pumped;
    if (onPump) onPump();
  });
  struct PumpBack {
    ~PumpBack() { SetEventPump(nullptr); }
  } back;
  TempDir a, b, c;
  const std::vector<std::string> folders{a.path(), b.path(), c.path()};
  for (const TempDir* dir : {&a, &b, &c}) dir->Write("x.gpr", "x 1");
  gvtest::SetBeingPutInPlace wa(a.path(), {{"x.gpr", "x 2"}}, 0), wb(b.path(), {{"x.gpr", "x 2"}}, 0),
      wc(c.path(), {{"x.gpr", "x 2"}}, 0);
  ASSERT_TRUE(wa.Held() && wb.Held() && wc.Held());
  const WaitTurn turn;
  EXPECT_THROW(RecoverFileSets(folders, turn, std::chrono::milliseconds(1000)), RunError);
  EXPECT_GE(clock.clock().IdleTotal(), 1000u);
  EXPECT_LT(clock.clock().IdleTotal(), 2000u) << "one wait for the three folders";
  EXPECT_GE(pumped, 10) << "window events ran while it waited";
  for (const std::string& folder : folders) EXPECT_EQ(Contents(folder).at("x.gpr"), "x 1") << folder;

  // The writers end one after another while the reader waits.
  pumped = 0;
  onPump = [&] {
    if (pumped == 3) wa.Release();
    if (pumped == 8) wb.Release();
    if (pumped == 20) wc.Release();
  };
  RecoverFileSets(folders, turn, std::chrono::milliseconds(1000));
  EXPECT_GE(pumped, 20);
  for (const std::string& folder : folders)
    EXPECT_EQ(Contents(folder), (std::map<std::string, std::string>{{"x.gpr", "x 2"}})) << folder;
}

// A set written again over 1,000 earlier files that all differ, as a
// publication over an earlier one: the call returns with the whole new set
// in place, and the earlier files it replaced are freed only after it, side
// by side on threads of their own; then nothing of them is left.
TEST(FileSet, TheEarlierFilesOfAThousandChangedOnesAreFreedAfterTheCallSideBySide) {
  TempDir sources, out;
  std::map<std::string, std::string> expected{{"notes.txt", "mine"}};
  out.Write("notes.txt", "mine");
  for (int k = 0; k < 1000; ++k) {
    const std::string name = "f" + std::to_string(k) + ".dat";
    out.Write(name, std::string(1000 + k % 500, 'e'));
    expected[name] = name + std::string(2000 + k % 300, 'n');
    sources.Write(name, expected[name]);
  }
  // The earlier files by their inodes: the last link of one going is its
  // space being freed.
  std::set<ino_t> earlier;
  for (const auto& e : fs::directory_iterator(out.path()))
    if (e.path().filename() != "notes.txt") earlier.insert(StatOf(e.path().string()).st_ino);
  std::mutex m;
  std::condition_variable told;
  bool returned = false, gaveUp = false;
  int freedInTheCall = 0;
  std::set<std::thread::id> freers;
  const std::thread::id caller = std::this_thread::get_id();
  gvtest::FileCallHooksCleared cleared;
  struct FreedFirst {
    ~FreedFirst() { WaitForEarlierFilesFreed(); }
  } freedFirst;  // before the hooks go
  gvtest::BeforeEachUnlink([&](const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !earlier.count(st.st_ino)) return;
    std::unique_lock<std::mutex> hold(m);
    // Another thread waits for the call to return: a while at most, as
    // when the caller waits for it.
    if (std::this_thread::get_id() != caller) {
      freers.insert(std::this_thread::get_id());
      told.wait_for(hold, std::chrono::seconds(5), [&] { return returned || gaveUp; });
    }
    if (!returned) {
      ++freedInTheCall;
      gaveUp = true;
    }
  });
  ASSERT_TRUE(ReplaceFiles(out.path(), [&](const std::string& fresh) {
    for (const auto& [name, bytes] : expected)
      if (name != "notes.txt") CopyFileReplace(sources.File(name), fresh + name);
    return true;
  }));
  {
    const std::lock_guard<std::mutex> hold(m);
    returned = true;
  }
  told.notify_all();
  std::map<std::string, std::string> read = Contents(out.path());
  std::erase_if(read, [](const auto& entry) { return entry.first.compare(0, 2, ".~") == 0; });
  EXPECT_TRUE(read == expected) << "the new set is not read back whole";
  WaitForEarlierFilesFreed();
  EXPECT_EQ(freedInTheCall, 0) << "earlier files were freed before the call returned";
  EXPECT_GE(freers.size(), 2u) << "the earlier files were freed one by one";
  EXPECT_TRUE(Contents(out.path()) == expected) << "earlier files are left";
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = fs::read_symlink(e.path(), ec).string();
    EXPECT_NE(target.rfind(out.path(), 0), 0u) << "still held: " << target;
  }
}

// A large set takes each earlier file's name and permission bits (made
// writable for its owner) whether the looks at them are made side by side
// or, with two of the set's names alike in letter case, one after the other
// as the names are put in place: the same outcome as a small set.
TEST(FileSet, ALargeSetKeepsEachEarlierFilesNameAndPermissionBits) {
  const mode_t modes[] = {0644, 0600, 0444, 0755, 0640, 0400};
  for (const bool alike : {false, true}) {
    SCOPED_TRACE(alike ? "two names alike in the set" : "every name its own");
    TempDir sources, out;
    std::map<std::string, mode_t> expected;
    std::vector<std::string> setNames;
    for (int k = 0; k < 1200; ++k) {
      const std::string earlier = "f" + std::to_string(k) + ".dat";
      const std::string path = out.Write(earlier, "old");
      const mode_t mode = modes[k % std::size(modes)];
      ASSERT_EQ(::chmod(path.c_str(), mode), 0);
      expected[earlier] = mode | S_IWUSR;
      // Every third written in another letter case: it keeps the earlier name.
      std::string name = earlier;
      if (k % 3 == 0) std::transform(name.begin(), name.end(), name.begin(), ::toupper);
      sources.Write(name, name);
      setNames.push_back(name);
    }
    if (alike) {
      sources.Write("F1.DAT", "F1.DAT");
      setNames.push_back("F1.DAT");
    }
    ASSERT_TRUE(ReplaceFiles(out.path(), [&](const std::string& fresh) {
      for (const std::string& name : setNames) CopyFileReplace(sources.File(name), fresh + name);
      return true;
    }));
    WaitForEarlierFilesFreed();
    std::map<std::string, mode_t> found;
    for (const auto& e : fs::directory_iterator(out.path()))
      found[e.path().filename().string()] = StatOf(e.path().string()).st_mode & 07777;
    EXPECT_TRUE(found == expected) << "names or permission bits differ from the earlier files'";
  }
}

// With few descriptors left to open, a large set is still written whole,
// into an empty folder and over earlier files that all differ, byte for
// byte what a plain copy gives: the set keeps no more of its files open
// than leaves the copies and the rest of the program room. (Run in a child,
// whose limit ends with it.)
TEST(FileSet, ALargeSetIsWrittenWithFewDescriptorsToOpen) {
  TempDir sources, out;
  std::vector<std::string> names;
  for (int k = 0; k < 1000; ++k) {
    names.push_back("f" + std::to_string(k) + ".dat");
    std::string bytes;
    for (int n = 0; n <= k % 40; ++n) bytes += names.back() + " " + std::to_string(n) + "\n";
    sources.Write(names.back(), bytes);
  }
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "over earlier files that differ" : "into an empty folder");
    if (over)
      for (const std::string& name : names) std::ofstream(out.File(name), std::ios::binary | std::ios::app) << '~';
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(60);
      struct rlimit limit {};
      ::getrlimit(RLIMIT_NOFILE, &limit);
      limit.rlim_cur = 256;
      bool written = false;
      try {
        written = ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && ReplaceFiles(out.path(), [&](const std::string& fresh) {
          for (const std::string& name : names) CopyFileReplace(sources.File(name), fresh + name);
          return true;
        });
        WaitForEarlierFilesFreed();
      } catch (...) {
      }
      ::_exit(written ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const auto published = Contents(out.path()), copied = Contents(sources.path());
    std::string differs;
    for (const auto& [name, bytes] : published)
      if (differs.empty() && (!copied.count(name) || copied.at(name) != bytes)) differs = name;
    EXPECT_EQ(differs, "") << "not as copied";
    EXPECT_EQ(published.size(), copied.size());
  }
}

namespace {

// The number of descriptors this process has open.
std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

// A limit of open files this many above those open now, while it lives or
// till Lift; none for 0.
class FewDescriptors {
 public:
  explicit FewDescriptors(std::size_t more) {
    if (more == 0) return;
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    struct rlimit low = saved_;
    low.rlim_cur = OpenDescriptors() + more;
    set_ = ::setrlimit(RLIMIT_NOFILE, &low) == 0;
  }
  ~FewDescriptors() { Lift(); }
  bool Set() const { return set_; }
  void Lift() {
    if (set_) ::setrlimit(RLIMIT_NOFILE, &saved_);
    set_ = false;
  }

 private:
  struct rlimit saved_ {};
  bool set_ = false;
};

}  // namespace

// Each file of a set reaches the disk through the descriptor its bytes were
// written by, while the set may hold so many open; past that it is opened
// again and synced all the same. Into an empty folder and over earlier files
// that all differ, with a name written twice (the second time through a
// temporary file of its own), and with room for so few descriptors that
// most files are closed as they are written.
TEST(FileSet, EveryFileOfASetIsSyncedThroughTheDescriptorItWasWrittenByOrOpenedAgain) {
  struct Synced {
    int written = 0, reopened = 0;  // syncs through a descriptor open for writing, or for reading
  };
  for (const bool few : {false, true}) {
    for (const bool over : {false, true}) {
      SCOPED_TRACE(std::string(few ? "room for a few descriptors" : "room for all") +
                   (over ? ", over earlier files" : ", into an empty folder"));
      TempDir sources, out;
      std::vector<std::string> names;
      for (int k = 0; k < 40; ++k) {
        names.push_back("f" + std::to_string(k) + ".dat");
        sources.Write(names.back(), std::string(100 + 37 * k, static_cast<char>('a' + k % 26)));
        if (over) out.Write(names.back(), "earlier " + names.back());
      }
      sources.Write("twice.dat", "the second time");
      sources.Write("once.dat", "the first time");
      std::mutex m;
      std::map<ino_t, Synced> synced;
      gvtest::FileCallHooksCleared cleared;
      struct FreedFirst {
        ~FreedFirst() { WaitForEarlierFilesFreed(); }
      } freedFirst;  // before the hooks go
      gvtest::BeforeEachSync([&](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
        const int mode = ::fcntl(fd, F_GETFL) & O_ACCMODE;
        const std::lock_guard<std::mutex> hold(m);
        ++(mode == O_RDONLY ? synced[st.st_ino].reopened : synced[st.st_ino].written);
      });
      FewDescriptors limit(few ? 12 : 0);
      ASSERT_EQ(limit.Set(), few);
      ASSERT_TRUE(ReplaceFiles(out.path(), [&](const std::string& fresh) {
        // The set has opened with the room it had; its copies need more.
        limit.Lift();
        for (const std::string& name : names) CopyFileReplace(sources.File(name), fresh + name);
        CopyFileReplace(sources.File("once.dat"), fresh + "twice.dat");
        CopyFileReplace(sources.File("twice.dat"), fresh + "twice.dat");
        return true;
      }));
      WaitForEarlierFilesFreed();
      gvtest::ClearFileCallHooks();
      int throughOwn = 0, reopened = 0;
      std::vector<std::string> unsynced, openedAgain;
      for (const auto& e : fs::directory_iterator(out.path())) {
        const std::string name = e.path().filename().string();
        const Synced& s = synced[StatOf(e.path().string()).st_ino];
        if (s.written + s.reopened == 0) unsynced.push_back(name);
        if (s.reopened > 0) openedAgain.push_back(name);
        throughOwn += s.written > 0;
        reopened += s.reopened > 0;
      }
      EXPECT_EQ(TempDir::Read(out.File("twice.dat")), "the second time");
      EXPECT_EQ(unsynced, std::vector<std::string>{}) << "files of the set never synced";
      if (!few) {
        EXPECT_EQ(openedAgain, std::vector<std::string>{}) << "opened again, with their own descriptors at hand";
      } else {
        EXPECT_GT(throughOwn, 0) << "none kept open";
        EXPECT_GT(reopened, 20) << "more kept open than the room allows";
      }
    }
  }
}

// A close that says the file's bytes may not all have been written fails
// that file's write in the set, whichever way it was written (a new name, or
// a name the set already holds, through a temporary file), whether the set
// closes the file as it is written (past the descriptors it may hold) or
// when it syncs it; the set then leaves the folder as it was.
TEST(FileSet, AWriteWhoseCloseFailsFailsTheSetAndLeavesTheFolderAsItWas) {
  for (const bool few : {false, true}) {
    for (const bool again : {false, true}) {
      SCOPED_TRACE(std::string(few ? "closed as written" : "closed at the sync") +
                   (again ? ", a name written again" : ", a new name"));
      TempDir sources, out;
      sources.Write("a.dat", "alpha");
      sources.Write("b.dat", "bravo");
      out.Write("a.dat", "earlier");
      const auto before = Contents(out.path());
      gvtest::FileCallHooksCleared cleared;
      // Every close of a descriptor that wrote the set's b.dat fails, as a
      // file system that could not write the bytes tells; the set's own is
      // the one that must be heard.
      bool armed = false;
      std::atomic<int> failed{0};
      std::string fresh;
      gvtest::OnEachClose([&](int fd) {
        struct stat open {}, named {};
        if (!armed || (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY || ::fstat(fd, &open) != 0 ||
            ::stat((fresh + "b.dat").c_str(), &named) != 0 || open.st_dev != named.st_dev ||
            open.st_ino != named.st_ino)
          return 0;
        ++failed;
        return EIO;
      });
      FewDescriptors limit(few ? 8 : 0);
      ASSERT_EQ(limit.Set(), few);
      int number = 0;
      try {
        ReplaceFiles(out.path(), [&](const std::string& folder) {
          limit.Lift();
          fresh = folder;
          // Past the few the set holds open, each file is closed as it is written.
          for (int k = 0; k < 10; ++k) CopyFileReplace(sources.File("a.dat"), fresh + "f" + std::to_string(k));
          CopyFileReplace(sources.File("a.dat"), fresh + "a.dat");
          if (again) CopyFileReplace(sources.File("a.dat"), fresh + "b.dat");
          armed = true;
          CopyFileReplace(sources.File("b.dat"), fresh + "b.dat");
          return true;
        });
      } catch (const RunError& e) {
        number = e.Number();
      }
      WaitForEarlierFilesFreed();
      gvtest::ClearFileCallHooks();
      EXPECT_GT(failed, 0) << "no close of the file";
      EXPECT_EQ(number, err::PathFileAccess) << "the failed close was not reported";
      EXPECT_EQ(Contents(out.path()), before);
    }
  }
}

namespace {

// What a folder holds, as a reader and a later write see it: each entry's
// kind, bytes or link target, permission bits and group.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const struct stat st = StatOf(e.path().string());
    const std::string name = fs::relative(e.path(), folder).string();
    std::string& what = out[name];
    what = std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid) + " ";
    if (S_ISLNK(st.st_mode))
      what += "-> " + fs::read_symlink(e.path()).string();
    else if (S_ISDIR(st.st_mode))
      what += "<folder>";
    else
      what += TempDir::Read(e.path().string()) + (st.st_nlink == 1 ? "" : " (linked)");
  }
  return out;
}

}  // namespace

// A set whose fresh folder takes the folder's place holds, byte for byte,
// what the same set put in file by file holds: the names, the letter case
// of the earlier ones kept, the bytes, permission bits, groups and links,
// the files dropped, and the folder's own permission bits. Over each kind of
// folder a publication meets; where the folder holds another folder, or new
// files would take another group in a fresh folder than in it, the set goes
// in file by file after all, the folder staying the one it was.
TEST(FileSet, AFolderMovedIntoPlaceHoldsWhatTheSetPutInFileByFileHolds) {
  const std::string big(600000, 'g');
  std::map<std::string, std::string> set{
      {"a.gpr", "story"}, {"B.DAT", "table"}, {"big.bin", big}, {"e.txt", "lower"}, {"E.TXT", "upper"},
      {"hero.unt", "unit"}, {"hero.unt.r1", "its picture"}, {"empty.dat", ""}};
  auto dropUnits = [](const std::string& name) { return name.size() > 4 && name.substr(name.size() - 4) == ".unt"; };
  const struct {
    const char* name;
    std::function<void(const TempDir& dir, const std::string& folder)> before;
    int moved;  // the folder is replaced whole (1) or not (0); -1: as the user may give groups
    std::size_t files = 0;  // more files in the set
  } cases[] = {
      {"an empty folder", [](const TempDir&, const std::string&) {}, 1},
      {"a thousand files into an empty folder", [](const TempDir&, const std::string&) {}, 1, 1000},
      {"the previous publication", [&](const TempDir&, const std::string&) {}, 1},
      {"files that differ, in other letter case, read-only, the user's own and a link",
       [&](const TempDir& dir, const std::string& folder) {
         const std::string at = fs::relative(folder, dir.path()).string() + "/";
         dir.Write(at + "A.GPR", "earlier story");
         dir.Write(at + "b.dat", "earlier table");
         dir.Write(at + "big.bin", big.substr(1) + "h");
         dir.Write(at + "empty.dat", "was not empty");
         dir.Write(at + "old.unt", "a unit no longer used");
         dir.Write(at + "notes.txt", "mine");
         fs::create_symlink("notes.txt", folder + "/shortcut");
         ASSERT_EQ(::chmod((folder + "/b.dat").c_str(), 0444), 0);
         ASSERT_EQ(::chmod((folder + "/big.bin").c_str(), 0640), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0751), 0);
       },
       1},
      {"a folder among its files",
       [&](const TempDir& dir, const std::string& folder) {
         dir.Write(fs::relative(folder, dir.path()).string() + "/data2/save.gsv", "a saved play");
         dir.Write(fs::relative(folder, dir.path()).string() + "/a.gpr", "earlier story");
       },
       0},
      // A folder made in the one above takes its group, and gives it to the
      // files made in it; the folder itself does not (a group only the
      // superuser may give where the user belongs to one alone).
      {"a folder above that gives its group to what is made in it",
       [&](const TempDir&, const std::string& folder) {
         const std::string above = fs::path(folder).parent_path().string();
         const gid_t other = ::geteuid() == 0 ? 4 : ::getegid();
         ASSERT_EQ(::chown(above.c_str(), static_cast<uid_t>(-1), other), 0);
         ASSERT_EQ(::chmod(above.c_str(), 02775), 0);
         ASSERT_EQ(::chown(folder.c_str(), static_cast<uid_t>(-1), ::getegid()), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
       },
       -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir sources, dir;
    std::map<std::string, std::string> files = set;
    for (std::size_t k = 0; k < c.files; ++k)
      files["many" + std::to_string(k) + ".dat"] = std::string(k % 700, static_cast<char>('a' + k % 26));
    for (const auto& [name, bytes] : files) sources.Write(name, bytes);
    auto publish = [&](const std::string& folder, SetCommit commit) {
      return ReplaceFiles(
          folder,
          [&](const std::string& fresh) {
            for (const auto& [name, bytes] : files) CopyFileReplace(sources.File(name), fresh + name);
            return true;
          },
          dropUnits, commit);
    };
    const std::string inside = dir.File("inside/scenario"), moved = dir.File("moved/scenario");
    for (const std::string& folder : {inside, moved}) {
      fs::create_directories(folder);
      c.before(dir, folder);
      if (std::string(c.name) == "the previous publication") {
        ASSERT_TRUE(publish(folder, SetCommit::InsideTheFolder));
      }
    }
    WaitForEarlierFilesFreed();
    ASSERT_EQ(Snapshot(inside), Snapshot(moved)) << "not alike before";
    const ino_t folderBefore = StatOf(moved).st_ino;
    ASSERT_TRUE(publish(inside, SetCommit::InsideTheFolder));
    ASSERT_TRUE(publish(moved, SetCommit::FolderMovedIntoPlace));
    WaitForEarlierFilesFreed();
    const auto byFile = Snapshot(inside), byFolder = Snapshot(moved);
    std::vector<std::string> differ;
    for (const auto& [name, what] : byFile)
      if (!byFolder.count(name) || byFolder.at(name) != what) differ.push_back(name);
    for (const auto& [name, what] : byFolder)
      if (!byFile.count(name)) differ.push_back(name);
    EXPECT_EQ(differ, std::vector<std::string>{});
    EXPECT_EQ(byFolder.size(), byFile.size());
    EXPECT_EQ(StatOf(moved).st_mode, StatOf(inside).st_mode) << "the folder's own permission bits";
    if (c.moved >= 0) {
      EXPECT_EQ(StatOf(moved).st_ino != folderBefore, c.moved == 1) << (c.moved ? "put in file by file" : "replaced whole");
    }
    for (const std::string& holder : {dir.File("inside"), dir.File("moved")})
      EXPECT_EQ(std::distance(fs::directory_iterator(holder), {}), 1) << "left beside the folder in " << holder;
  }
}
