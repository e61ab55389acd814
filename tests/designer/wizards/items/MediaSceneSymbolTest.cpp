// The scene symbol resource: the bitmap's bytes held and written as they
// are, the working copy in the temporary folder, the refusals.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "common/FileIO.h"
#include "designer/wizards/items/clsResSceneSymbol.h"
#include "designer/wizards/items/MediaFixture.h"
#include "support/FileSizeLimit.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

class SceneSymbolResource : public MediaTest {
 protected:
  std::string TempFolder() const { return Dir() + "/tmp"; }
  // The working copies in the temporary folder.
  std::vector<std::string> Copies() const {
    std::vector<std::string> out;
    for (const std::string& f : Files(TempFolder()))
      if (f.rfind("gv", 0) == 0 && f.size() > 6 && f.substr(f.size() - 4) == ".tmp") out.push_back(f);
    return out;
  }
};

}  // namespace

TEST_F(SceneSymbolResource, ABitmapIsHeldWholeAndWrittenByteForByte) {
  const std::string bmp = DeepBitmap(64, 48);
  ASSERT_EQ(bmp.size(), 9270u);
  const std::string source = WriteOutside("castle.bmp", bmp);
  const std::string target = File("castle.ssb");
  {
    clsResSceneSymbol s;
    EXPECT_EQ(s.TempFilePath(), "");
    ASSERT_TRUE(s.InputFile("ssb100", source + "  "));
    EXPECT_EQ(s.SourcePath(), source) << "stored trimmed";
    EXPECT_EQ(s.Bytes().size(), 9270u);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(TrimFixedString(s.TempFilePath()), TempFolder() + "/" + Copies()[0]);
    EXPECT_EQ(TempDir::Read(s.TempFilePath()), bmp);
    // Head word and flag live in memory only.
    s.SetHeadWord("GORV");
    s.SetFixed(true);
    EXPECT_TRUE(s.Fixed());
    s.SetFixed(false);
    ASSERT_TRUE(s.OutputFile(target));
    EXPECT_EQ(TempDir::Read(target), bmp);
    EXPECT_FALSE(fs::exists(target + ".r1"));

    // A read-only symbol file is replaced.
    fs::permissions(target, fs::perms::owner_read, fs::perm_options::replace);
    const std::string smaller = WriteOutside("small.bmp", DeepBitmap(8, 8));
    ASSERT_TRUE(s.InputFile("ssb101", smaller));
    ASSERT_TRUE(s.OutputFile(target));
    EXPECT_EQ(TempDir::Read(target), TempDir::Read(smaller)) << "the shorter file replaces the longer";
    EXPECT_EQ(Copies().size(), 1u) << "the first working copy went with the second read";
  }
  EXPECT_TRUE(Copies().empty()) << "the working copy goes with the object";
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SceneSymbolResource, DifferentKeysNameDifferentCopiesAndAnEmptyFileHoldsNothing) {
  const std::string bmp = WriteOutside("a.bmp", DeepBitmap(4, 4));
  clsResSceneSymbol s;
  std::vector<std::string> names;
  // Keys that plain joined numbers could confuse ("1" "23" and "12" "3").
  for (const char* key : {"ssb1", "ssb12", "ssb123", "ssb1\x17", "ssb\x0c" "3"}) {
    ASSERT_TRUE(s.InputFile(key, bmp)) << key;
    ASSERT_EQ(Copies().size(), 1u) << key;
    names.push_back(Copies()[0]);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());

  const std::string empty = WriteOutside("empty.bmp", "");
  ASSERT_TRUE(s.InputFile("ssb9", empty));
  EXPECT_TRUE(s.Bytes().empty());
  ASSERT_TRUE(s.OutputFile(File("empty.ssb")));
  EXPECT_EQ(FileLength(File("empty.ssb")), 0);
}

TEST_F(SceneSymbolResource, RefusedReadsAreSaidAndChangeNothing) {
  const std::string good = WriteOutside("good.bmp", DeepBitmap(64, 48));
  const std::string large = WriteOutside("large.bmp", std::string(10001, 'b'));
  const std::string limit = WriteOutside("limit.bmp", std::string(10000, 'c'));
  const std::string gone = Outside("gone.bmp");
  clsResSceneSymbol s;
  dialogs.AnswerMsgBox(mb::Ok);
  ASSERT_TRUE(s.ReadSource("ssb1") == false);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"읽어올 소스파일이 설정되어 있지 않습니다."});
  ASSERT_TRUE(s.InputFile("ssb2", good));
  const std::string copy = s.TempFilePath();

  struct Case {
    std::function<bool()> read;
    std::string message;
    std::string sourceAfter;
  };
  const Case cases[] = {
      {[&] { return s.InputFile("ssb3", large); },
       large + " 는 사이즈가 너무 큽니다.\r\n" + large + " 는 불러올 수 없습니다.", large},
      {[&] { return s.InputFile("ssb4", gone); }, gone + " 는 이미 존재하지 않습니다.", large},
      {[&] {
         s.SetSourcePath(gone);
         return s.ReadSource("ssb5");
       },
       gone + " 는, 이미 존재하지 않습니다.", gone},
  };
  for (const Case& c : cases) {
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_FALSE(c.read()) << c.message;
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(s.SourcePath(), c.sourceAfter);
    EXPECT_EQ(s.Bytes().size(), 9270u) << "the held bytes stay";
    EXPECT_EQ(s.TempFilePath(), copy) << "and so does their working copy";
    EXPECT_TRUE(fs::exists(copy));
  }
  // The largest file the test admits is held whole.
  dialogs.Clear();
  ASSERT_TRUE(s.InputFile("ssb6", limit));
  EXPECT_EQ(s.Bytes().size(), 10000u);
}

TEST_F(SceneSymbolResource, AWorkingCopyThatCannotBeWrittenKeepsThePreviousOne) {
  const std::string first = WriteOutside("first.bmp", DeepBitmap(64, 48));
  const std::string second = WriteOutside("second.bmp", DeepBitmap(8, 8));
  clsResSceneSymbol s;
  ASSERT_TRUE(s.InputFile("ssb1", first));
  const std::string copy = s.TempFilePath();
  // A folder stands where the copy of key ssb2 would go.
  std::string blocked;
  {
    clsResSceneSymbol other;
    ASSERT_TRUE(other.InputFile("ssb2", second));
    blocked = other.TempFilePath();
  }
  fs::create_directory(blocked);
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(s.InputFile("ssb2", second));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"75"}) << "the error's number";
  EXPECT_EQ(s.Bytes().size(), 9270u);
  EXPECT_EQ(s.TempFilePath(), copy);
  EXPECT_EQ(TempDir::Read(copy), TempDir::Read(first));
  // A symbol file that cannot be written is said the same way.
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(s.OutputFile(Dir() + "/no/such/folder/x.ssb"));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"76"});
}

// Read again under the same key, as two imports within one tick of the
// clock are: the one working copy holds the new bytes and nothing else is
// left in the temporary folder. A new copy that cannot be made is said, and
// the held bytes stay, their copy with them.
TEST_F(SceneSymbolResource, AReadAgainUnderTheSameKeyRenewsTheOneWorkingCopy) {
  const std::string first = WriteOutside("first.bmp", DeepBitmap(64, 48));
  const std::string second = WriteOutside("second.bmp", DeepBitmap(8, 8));
  clsResSceneSymbol s;
  ASSERT_TRUE(s.InputFile("ssb7", first));
  const std::string copy = s.TempFilePath();
  const std::vector<std::string> onlyTheCopy{fs::path(copy).filename().string()};
  for (const std::string& source : {second, first, first, second}) {
    ASSERT_TRUE(s.InputFile("ssb7", source));
    EXPECT_EQ(s.TempFilePath(), copy);
    EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), TempDir::Read(source));
    EXPECT_EQ(TempDir::Read(copy), TempDir::Read(source));
    EXPECT_EQ(Files(TempFolder()), onlyTheCopy);
  }
  EXPECT_TRUE(dialogs.shown().empty());

  // A source on another disk is copied byte by byte, and this one is larger
  // than the process may write.
  const std::string shm = "/dev/shm/gv-symbol-again-" + std::to_string(::getpid()) + ".bmp";
  std::FILE* f = ::access("/dev/shm", W_OK) == 0 ? std::fopen(shm.c_str(), "wb") : nullptr;
  if (!f) GTEST_SKIP() << "no second disk at hand";
  const std::string large = DeepBitmap(64, 48);
  std::fwrite(large.data(), 1, large.size(), f);
  std::fclose(f);
  ASSERT_LT(TempDir::Read(second).size(), 4096u);
  dialogs.AnswerMsgBox(mb::Ok);
  {
    FileSizeLimit limit(4096);
    EXPECT_FALSE(s.InputFile("ssb7", shm));
  }
  fs::remove(shm);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"75"});
  EXPECT_EQ(std::string(s.Bytes().begin(), s.Bytes().end()), TempDir::Read(second));
  EXPECT_EQ(s.TempFilePath(), copy);
  EXPECT_EQ(TempDir::Read(copy), TempDir::Read(second));
  EXPECT_EQ(Files(TempFolder()), onlyTheCopy);
}

// Whichever way the working copy is made (a hard link of the user's own
// file on the same disk, or the bytes written out), it and the held bytes
// are the file's bytes as a plain read gives them: over every file of the
// sample project, read where it lies and as the user's own copy, and over
// hand-made and damaged files. The sources come out as they went in.
TEST_F(SceneSymbolResource, TheWorkingCopyIsTheFilesBytesWhicheverWayItIsMade) {
  struct Case {
    std::string path;
    std::string plain;  // the bytes as a plain read gives them
    std::string file;   // the file the path names, when not in its letter case
    const std::string& File() const { return file.empty() ? path : file; }
  };
  std::vector<Case> cases;
  for (const auto& e : fs::directory_iterator(std::string(GV_BIN_DIR) + "/Projects/DawnBlade")) {
    const std::string name = e.path().filename().string();
    const std::string bytes = TempDir::Read(e.path().string());
    cases.push_back({e.path().string(), bytes, ""});
    cases.push_back({WriteOutside("own-" + name, bytes), bytes, ""});
  }
  const std::string bmp = DeepBitmap(64, 48);
  for (const std::string& bytes : {std::string(), std::string("B"), std::string("BM\x10"), bmp.substr(0, 100),
                                   bmp + "trailing", std::string(10000, 'c'), std::string(10001, 'd')})
    cases.push_back({WriteOutside("made" + std::to_string(cases.size()) + ".bmp", bytes), bytes, ""});
  const std::string readOnly = WriteOutside("read-only.bmp", bmp);
  fs::permissions(readOnly, fs::perms::owner_read, fs::perm_options::replace);
  cases.push_back({readOnly, bmp, ""});
  cases.push_back({Outside("LOWER.BMP"), bmp, WriteOutside("lower.bmp", bmp)});
  // A file on another disk, where the system has one at hand.
  std::error_code ec;
  const std::string shm = "/dev/shm/gv-symbol-" + std::to_string(::getpid()) + ".bmp";
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
    if (std::FILE* f = std::fopen(shm.c_str(), "wb")) {
      std::fwrite(bmp.data(), 1, bmp.size(), f);
      std::fclose(f);
      cases.push_back({shm, bmp, ""});
    }
  }

  const std::string held = WriteOutside("held.bmp", "BM held");
  {
    clsResSceneSymbol s;
    ASSERT_TRUE(s.InputFile("ssb0", held));
    int n = 0;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.path);
      dialogs.Clear();
      const std::string before(s.Bytes().begin(), s.Bytes().end());
      const std::string copyBefore = s.TempFilePath();
      const bool fits = c.plain.size() <= 10000;
      if (!fits) dialogs.AnswerMsgBox(mb::Ok);
      EXPECT_EQ(s.InputFile("ssb" + std::to_string(++n), c.path), fits);
      const std::string now(s.Bytes().begin(), s.Bytes().end());
      EXPECT_EQ(now, fits ? c.plain : before);
      ASSERT_EQ(Copies().size(), 1u);
      EXPECT_EQ(TempDir::Read(s.TempFilePath()), now);
      if (!fits) {
        EXPECT_EQ(s.TempFilePath(), copyBefore);
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{c.path + " 는 사이즈가 너무 큽니다.\r\n" + c.path +
                                                               " 는 불러올 수 없습니다."});
        continue;
      }
      EXPECT_TRUE(dialogs.shown().empty());
      // The storage is shared exactly when that is safe.
      struct stat source {}, copy {}, folder {};
      ASSERT_EQ(::stat(c.File().c_str(), &source), 0);
      ASSERT_EQ(::stat(s.TempFilePath().c_str(), &copy), 0);
      ASSERT_EQ(::stat(TempFolder().c_str(), &folder), 0);
      const bool shareable = source.st_uid == ::geteuid() && source.st_dev == folder.st_dev;
      EXPECT_EQ(copy.st_ino == source.st_ino && copy.st_dev == source.st_dev, shareable);
    }
    // The same key again over a read-only source: the source keeps its mode.
    ASSERT_TRUE(s.InputFile("ssbR", readOnly));
    ASSERT_TRUE(s.InputFile("ssbR", readOnly));
    EXPECT_EQ(Copies().size(), 1u);
    EXPECT_EQ(TempDir::Read(s.TempFilePath()), bmp);
    EXPECT_EQ(fs::status(readOnly).permissions() & fs::perms::all, fs::perms::owner_read);
  }
  EXPECT_TRUE(Copies().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(TempDir::Read(c.File()), c.plain) << "the source as it was";
  }
  struct stat st {};
  ASSERT_EQ(::stat(readOnly.c_str(), &st), 0);
  EXPECT_EQ(st.st_nlink, 1u);
  fs::remove(shm, ec);
}
