// Whole-file reads in one read of the file's size, replacing writes, and
// sets of writes forced to disk together.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

std::string Bytes(std::size_t n, std::uint32_t seed) {
  std::string s(n, '\0');
  for (char& c : s) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return s;
}

std::vector<std::uint8_t> AsVector(const std::string& s) { return {s.begin(), s.end()}; }

int NumberOf(auto call) {
  try {
    call();
  } catch (const RunError& e) {
    return e.Number();
  }
  return 0;
}

// The names in the folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Sizes around the read buffers and a story-sized file, each read whole, at
// an exact size and by its start, under its own name and in other letter case.
TEST(FileIO, ReadsGiveEveryByteOfFilesOfAnySize) {
  TempDir dir;
  for (std::size_t size : {0u, 1u, 16383u, 16384u, 16385u, 65535u, 65536u, 65537u, 1100000u}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const std::string content = Bytes(size, static_cast<std::uint32_t>(size));
    const std::string path = dir.Write("Data" + std::to_string(size) + ".BIN", content);
    const std::string otherCase = dir.File("dATA" + std::to_string(size) + ".bin");
    EXPECT_EQ(ReadFileBytes(path), AsVector(content));
    EXPECT_EQ(ReadFileBytes(otherCase), AsVector(content));
    EXPECT_EQ(ReadFileOfSize(otherCase, size), AsVector(content));
    EXPECT_EQ(FileLength(otherCase), static_cast<std::int64_t>(size));
    EXPECT_EQ(NumberOf([&] { ReadFileOfSize(path, size + 1); }), err::InputPastEnd);
    if (size > 0) {
      EXPECT_EQ(NumberOf([&] { ReadFileOfSize(path, size - 1); }), 59);
    }
    const std::size_t start = std::min<std::size_t>(size, 1000);
    std::vector<std::uint8_t> head(size + 1, 0xAA);
    ReadFileStart(otherCase, head.data(), start);
    EXPECT_EQ(std::vector<std::uint8_t>(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(start)),
              AsVector(content.substr(0, start)));
    EXPECT_EQ(head[start], 0xAA) << "nothing beyond the asked length";
    EXPECT_EQ(NumberOf([&] { ReadFileStart(path, head.data(), size + 1); }), err::InputPastEnd);
  }
}

// A folder, a pipe and a missing name are no files: none is opened (a pipe
// would wait for a writer forever).
TEST(FileIO, OnlyPlainFilesAreRead) {
  TempDir dir;
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {dir.path(), pipe, dir.File("missing.bin"), std::string()}) {
    SCOPED_TRACE("'" + path + "'");
    EXPECT_EQ(NumberOf([&] { ReadFileBytes(path); }), err::FileNotFound);
    EXPECT_EQ(NumberOf([&] { ReadFileOfSize(path, 4); }), err::FileNotFound);
    std::uint8_t head[4];
    EXPECT_EQ(NumberOf([&] { ReadFileStart(path, head, sizeof head); }), err::FileNotFound);
    EXPECT_EQ(FileLength(path), -1);
  }
}

// Saves and reads look for a name in other letter case in the folder's
// names kept from the looks before: what another program did in the folder
// since the last look is seen all the same.
TEST(FileIO, SavesAndReadsSeeWhatAnotherProgramDidSinceTheLastLook) {
  TempDir dir;
  WriteFileAtomic(dir.File("hero.unt"), AsVector("1"));
  ASSERT_EQ(::rename(dir.File("hero.unt").c_str(), dir.File("HERO.UNT").c_str()), 0);
  EXPECT_EQ(ReadFileBytes(dir.File("Hero.unt")), AsVector("1"));
  WriteFileAtomic(dir.File("hero.unt"), AsVector("2"));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"HERO.UNT"});
  EXPECT_EQ(TempDir::Read(dir.File("HERO.UNT")), "2");
  ASSERT_EQ(::unlink(dir.File("HERO.UNT").c_str()), 0);
  EXPECT_EQ(NumberOf([&] { ReadFileBytes(dir.File("hero.unt")); }), err::FileNotFound);
  WriteFileAtomic(dir.File("hero.unt"), AsVector("3"));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"hero.unt"});
  dir.Write("Villain.UNT", "4");
  EXPECT_EQ(ReadFileBytes(dir.File("villain.unt")), AsVector("4"));
  EXPECT_TRUE(RemoveFile(dir.File("VILLAIN.unt")));
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"hero.unt"});
}

// A reader that checks, measures and reads a file opens it once: it opens
// what FileExists finds, under every form of the name FileExists takes, and
// reads the file it opened even after the name went.
TEST(FileIO, AFileOpenedOnceIsTheOneFileExistsFinds) {
  TempDir dir;
  const std::string content = Bytes(70000, 7);
  const std::string file = dir.Write("Hero.UNT", content);
  dir.Write("empty.bin", "");
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string path;
    std::int64_t length;  // -1: none is opened
  } cases[] = {
      {file, 70000},
      {dir.File("hero.unt"), 70000},
      {"\"" + file + "\"", 70000},
      {file + "/", 70000},
      {"  " + dir.File("HERO.unt") + " ", 70000},
      {dir.File("empty.bin"), 0},
      {dir.File("*.unt"), -1},
      {dir.File("Hero.UN?"), -1},
      {dir.File("missing.unt"), -1},
      {dir.path(), -1},
      {pipe, -1},
      {"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.path + "'");
    const ReadableFile opened(c.path);
    EXPECT_EQ(opened.IsOpen(), FileExists(c.path));
    EXPECT_EQ(opened.IsOpen(), c.length >= 0);
    EXPECT_EQ(opened.Length(), c.length);
    if (c.length < 0) {
      EXPECT_EQ(NumberOf([&] { opened.ReadAll(); }), err::FileNotFound);
      continue;
    }
    EXPECT_EQ(opened.ReadAll(), AsVector(content.substr(0, static_cast<std::size_t>(c.length))));
    // Read from the start each time, whatever was read before.
    std::vector<std::uint8_t> head(8, 0xAA);
    if (c.length > 0) {
      opened.ReadStart(head.data(), 4);
      EXPECT_EQ(std::vector<std::uint8_t>(head.begin(), head.begin() + 4), AsVector(content.substr(0, 4)));
      EXPECT_EQ(head[4], 0xAA);
    }
    std::vector<std::uint8_t> past(static_cast<std::size_t>(c.length) + 1);
    EXPECT_EQ(NumberOf([&] { opened.ReadStart(past.data(), past.size()); }), err::InputPastEnd);
  }
  const ReadableFile opened(file);
  std::filesystem::remove(file);
  EXPECT_EQ(opened.ReadAll(), AsVector(content)) << "the file opened, not its name";
}

// A file that grows or shrinks after it was opened and measured is read as
// it is when read, one byte past the measure included.
TEST(FileIO, AFileChangedAfterItWasMeasuredIsReadAsItIsNow) {
  TempDir dir;
  const struct {
    std::string before, after;
  } cases[] = {
      {"", "x"},
      {"", Bytes(40000, 3)},
      {"abc", "abcd"},
      {Bytes(16384, 5), Bytes(16384, 5) + "z"},
      {Bytes(16384, 5), Bytes(50000, 6)},
      {"abcdef", "ab"},
      {"abcdef", ""},
      {"abcdef", "ABCDEF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before.size()) + " -> " + std::to_string(c.after.size()));
    const std::string path = dir.Write("changing.bin", c.before);
    const ReadableFile opened(path);
    ASSERT_EQ(opened.Length(), static_cast<std::int64_t>(c.before.size()));
    std::filesystem::resize_file(path, 0);
    {
      std::FILE* f = std::fopen(path.c_str(), "r+b");
      ASSERT_NE(f, nullptr);
      std::fwrite(c.after.data(), 1, c.after.size(), f);
      std::fclose(f);
    }
    EXPECT_EQ(opened.ReadAll(), AsVector(c.after));
  }
}

// A hard link shares the opened file only when it is the user's own, on
// the same disk and unchanged since it was opened; otherwise nothing is
// made, and the caller writes a copy instead.
TEST(FileIO, AHardLinkSharesTheFileOnlyWhenThatIsSafe) {
  TempDir dir;
  const std::string content = Bytes(9270, 11);
  // An hour old, so that any write after opening shows in its time.
  const auto aged = [](const std::string& path) {
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    return path;
  };
  const auto appendTo = [](const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    std::fputc('!', f);
    std::fclose(f);
  };
  const auto rewriteInPlace = [](const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    std::fputc('X', f);
    std::fclose(f);
  };
  // The same with the time of the last write set back, which the change of
  // the file's status still tells.
  const auto rewriteUnseen = [&](const std::string& path) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    rewriteInPlace(path);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  // Someone else's file: made over to another user where that can be done.
  std::string others = "/etc/passwd";
  if (::geteuid() == 0) {
    others = dir.Write("others.bin", content);
    ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
  }
  const struct {
    std::string what;
    std::string source;
    std::function<void(const std::string&)> afterOpening;
    std::string name;
    bool linked;
  } cases[] = {
      {"own and unchanged", aged(dir.Write("a.bin", content)), nullptr, dir.File("a.tmp"), true},
      {"grown after opening", aged(dir.Write("b.bin", content)), appendTo, dir.File("b.tmp"), false},
      {"written into after opening", aged(dir.Write("c.bin", content)), rewriteInPlace, dir.File("c.tmp"), false},
      {"written into after opening, its time set back", aged(dir.Write("c2.bin", content)), rewriteUnseen,
       dir.File("c2.tmp"), false},
      {"name taken", aged(dir.Write("d.bin", content)), nullptr, dir.Write("taken.tmp", "kept"), false},
      {"relative name", aged(dir.Write("e.bin", content)), nullptr, "e.tmp", false},
      {"missing folder", aged(dir.Write("f.bin", content)), nullptr, dir.File("no/f.tmp"), false},
      {"no file opened", dir.File("missing.bin"), nullptr, dir.File("g.tmp"), false},
      {"someone else's", others, nullptr, dir.File("h.tmp"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = TempDir::Read(c.name);
    const ReadableFile opened(c.source);
    if (c.afterOpening) c.afterOpening(c.source);
    EXPECT_EQ(opened.LinkAs(c.name), c.linked);
    struct stat source {}, name {};
    const bool named = ::stat(c.name.c_str(), &name) == 0;
    if (c.linked) {
      ASSERT_TRUE(named);
      ASSERT_EQ(::stat(c.source.c_str(), &source), 0);
      EXPECT_EQ(name.st_ino, source.st_ino);
      EXPECT_EQ(TempDir::Read(c.name), content);
    } else {
      EXPECT_EQ(named, !before.empty());
      EXPECT_EQ(TempDir::Read(c.name), before) << "what stood at the name stays";
    }
  }
  EXPECT_FALSE(std::filesystem::exists("e.tmp"));
}

// A working file that shares a read-only file's storage is replaced by a
// new one: the shared file keeps its bytes and its mode.
TEST(FileIO, ReplacingASharedWorkingFileLeavesTheOtherNameAlone) {
  TempDir dir;
  const std::string source = dir.Write("source.bmp", "picture");
  ASSERT_EQ(::chmod(source.c_str(), 0444), 0);
  const std::string scratch = dir.File("gv1.tmp");
  ASSERT_TRUE(ReadableFile(source).LinkAs(scratch));
  WriteScratchFile(scratch, AsVector("another picture"));
  EXPECT_EQ(TempDir::Read(scratch), "another picture");
  EXPECT_EQ(TempDir::Read(source), "picture");
  struct stat st {};
  ASSERT_EQ(::stat(source.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  EXPECT_EQ(st.st_nlink, 1u);
}

// Copies and working files replace their target whole and leave nothing
// else in the folder.
TEST(FileIO, CopiesAndWorkingFilesLeaveOnlyTheirTarget) {
  TempDir dir;
  const std::string big = Bytes(200000, 7);
  const std::string source = dir.Write("source.bin", big);
  const std::string target = dir.Write("target.bin", "old");
  CopyFileReplace(source, target);
  EXPECT_EQ(TempDir::Read(target), big);

  const std::string scratch = dir.File("gv1234.tmp");
  WriteScratchFile(scratch, AsVector("first"));
  EXPECT_EQ(TempDir::Read(scratch), "first");
  WriteScratchFile(scratch, AsVector("second, longer"));
  EXPECT_EQ(TempDir::Read(scratch), "second, longer");
  WriteScratchFile(scratch, {});
  EXPECT_EQ(TempDir::Read(scratch), "");
  EXPECT_EQ(NumberOf([&] { WriteScratchFile(dir.File("no/such/folder.tmp"), AsVector("x")); }),
            err::PathNotFound);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"gv1234.tmp", "source.bin", "target.bin"}));
}

// While a set is open the writes give the same files; the set is forced to
// disk at once, a file that went missing meanwhile is reported, and only
// one set is open at a time.
TEST(FileIO, AWriteSetGivesTheSameFilesAndReportsWhatCannotBeSynced) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("out/sub"));
  const std::string source = dir.Write("source.bin", Bytes(70000, 3));
  {
    DeferredSync set;
    EXPECT_EQ(NumberOf([] { DeferredSync second; }), err::InvalidCall);
    WriteFileAtomic(dir.File("out/a.bin"), AsVector("alpha"));
    CopyFileReplace(source, dir.File("out/sub/b.bin"));
    EXPECT_EQ(NumberOf([&] { set.Sync(); }), 0);
    WriteFileAtomic(dir.File("out/c.bin"), AsVector("gamma"));
    std::filesystem::remove(dir.File("out/c.bin"));
    EXPECT_EQ(NumberOf([&] { set.Sync(); }), err::PathFileAccess);
  }
  EXPECT_EQ(TempDir::Read(dir.File("out/a.bin")), "alpha");
  EXPECT_EQ(TempDir::Read(dir.File("out/sub/b.bin")), TempDir::Read(source));
  EXPECT_EQ(Names(dir.File("out")), (std::vector<std::string>{"a.bin", "sub"}));
  EXPECT_EQ(Names(dir.File("out/sub")), (std::vector<std::string>{"b.bin"}));
  // Closed, another set may open.
  EXPECT_EQ(NumberOf([] { DeferredSync again; }), 0);
}

// A write of a set that fails part way (here past the process's file size
// limit) is reported and leaves no part of a new file and an existing one
// as it was, with no temporary file beside them.
TEST(FileIO, AWriteOfASetThatFailsLeavesNoPartOfIt) {
  TempDir dir;
  const std::string big = Bytes(200000, 11);
  const std::string source = dir.Write("source.bin", big);
  dir.Write("old.bin", "old");
  const struct {
    const char* name;
    std::function<void(const std::string& target)> write;
    const char* left;  // what the target holds afterwards; nothing: no file
  } cases[] = {
      {"a copy to a new name", [&](const std::string& t) { CopyFileReplace(source, t); }, nullptr},
      {"a write to a new name", [&](const std::string& t) { WriteFileAtomic(t, AsVector(big)); }, nullptr},
      {"a copy over a file", [&](const std::string& t) { CopyFileReplace(source, t); }, "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = dir.File(c.left ? "old.bin" : "new.bin");
    DeferredSync set;
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 65536;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int number = NumberOf([&] { c.write(target); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(number, err::FileTooLarge) << "said to be too large, not a path error";
    if (c.left) {
      EXPECT_EQ(TempDir::Read(target), c.left);
    } else {
      EXPECT_FALSE(std::filesystem::exists(target));
    }
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"old.bin", "source.bin"}));
    EXPECT_EQ(NumberOf([&] { set.Sync(); }), 0);
  }
}
