/*
 * Tests the path and file procedures: how folders are joined with a separator, how paths split
 * into name, folder and base, which file names are invalid, and how files and folders are found
 * without regard to case. Lookups in a FolderListing must give what the same lookup on the joined
 * path gives, for resource files that is the header plus its .r1, .r2 and .r3 companions. Folder
 * making and deleting report failures through ScriptedDialogs, which records the messages instead
 * of showing them. Every procedure that writes refuses a relative path with err::PathNotFound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "platform/FileLookup.h"
#include "platform/ScriptedDialogs.h"
#include "support/Sandbox.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::Sandbox;
using gvtest::TempDir;
using std::string;

TEST(Paths, SeparatorsAndExtensions) {
  // Trailing blanks are trimmed before the separator is added.
  EXPECT_EQ(FolderWithSeparator("/data/game  "), "/data/game/");
  EXPECT_EQ(FolderWithSeparator("/data/game/"), "/data/game/");
  // A backslash already ending the folder counts as a separator and is kept.
  EXPECT_EQ(FolderWithSeparator("C:\\data\\"), "C:\\data\\");
  string f = "x";
  EnsureTrailingSeparator(f);
  EXPECT_EQ(f, "x/");
  EXPECT_EQ(AddFileExtension("Sword", "wpn"), "Sword.wpn");
  // The extension is compared without regard to case, so it is not added twice.
  EXPECT_EQ(AddFileExtension("Sword.WPN", "wpn"), "Sword.WPN");
  EXPECT_EQ(AddFileExtension("  Sword ", "wpn"), "Sword.wpn");
  // A name shorter than the extension still gets it.
  EXPECT_EQ(AddFileExtension("ab", "wpn"), "ab.wpn");
}

// A folder that is not there (a bare file name's folder, a blank setting)
// joined with a name gives that name alone: never a path at the root.
TEST(Paths, ABlankFolderJoinsToABareName) {
  // GetFolderName of a bare file name gives a blank folder, like the blank and all-space settings.
  for (const string& folder : {string(), string("   "), GetFolderName("x.gvs")}) {
    EXPECT_EQ(FolderWithSeparator(folder), "") << "'" << folder << "'";
    EXPECT_EQ(FolderWithSeparator(folder) + "data1", "data1");
    string f = folder;
    EnsureTrailingSeparator(f);
    EXPECT_EQ(f, "");
  }
}

TEST(Paths, Splitting) {
  // The base is cut at the first dot ("one" from "one.two.three"); a path ending in a separator
  // has an empty name and base.
  struct Case { string path, file, folder, base; } cases[] = {
      {"/a/b.txt", "b.txt", "/a", "b"},
      {"C:\\b.txt", "b.txt", "C:", "b"},
      {"C:\\a\\b.txt", "b.txt", "C:\\a", "b"},
      {"/a/dir/", "", "/a/dir", ""},
      {"/x/one.two.three", "one.two.three", "/x", "one"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetFileName(c.path), c.file) << c.path;
    EXPECT_EQ(GetFileNamePart(c.path), c.file) << c.path;
    EXPECT_EQ(GetFolderName(c.path), c.folder) << c.path;
    EXPECT_EQ(GetBaseName(c.path), c.base) << c.path;
  }
  EXPECT_TRUE(HasInvalidChar("/a/what?.txt"));
  EXPECT_TRUE(HasInvalidChar("abcd:e"));
  // The colon here sits in the folder part, which is not tested.
  EXPECT_FALSE(HasInvalidChar("/a:b/plain.txt"));  // only the file-name part is tested
  EXPECT_FALSE(HasInvalidChar("검.wpn"));
  // The temporary folder always ends in a separator, ready for a name.
  EXPECT_EQ(GetTempFolder().back(), '/');
}

TEST(Files, FileExistsRules) {
  TempDir dir;
  string file = dir.Write("Hero.unt", "abc");
  EXPECT_TRUE(FileExists(file));
  // Surrounding quotes and a trailing separator are ignored in the name.
  EXPECT_TRUE(FileExists("\"" + file + "\""));
  EXPECT_TRUE(FileExists(file + "/"));
  EXPECT_TRUE(FileExists(dir.File("HERO.UNT")));  // found without regard to case
  // A folder is not a file, and a wildcard is not matched against names.
  EXPECT_FALSE(FileExists(dir.path()));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir.File("*.unt")));
  EXPECT_TRUE(FolderExists(dir.path()));
  EXPECT_FALSE(FolderExists(file));
}

// In a listed folder the answer is FileExists's for the joined name, though
// a file the listing found plain is only asked whether it can be read.
TEST(Files, FileExistsInAListingAnswersAsForTheJoinedName) {
  namespace fs = std::filesystem;
  TempDir dir;
  dir.Write("Hero.unt", "abc");
  dir.Write("a*b.unt", "abc");
  const string locked = dir.Write("locked.unt", "abc");
  // No permissions, so only the superuser can read the file.
  fs::permissions(locked, fs::perms::none, fs::perm_options::replace);
  fs::create_directories(dir.File("folder.unt"));
  fs::create_symlink(dir.File("Hero.unt"), dir.File("linked.unt"));
  fs::create_symlink(dir.File("folder.unt"), dir.File("linkedfolder.unt"));
  fs::create_symlink(dir.File("gone.unt"), dir.File("dangling.unt"));
  // A named pipe is no plain file, so it must not count as existing.
  ASSERT_EQ(::mkfifo(dir.File("pipe.unt").c_str(), 0600), 0);
  const FolderListing listing(dir.path());
  const struct {
    const char* title;
    bool exists;
  } cases[] = {
      {"Hero.unt", true},       {"HERO.UNT", true},          {"linked.unt", true},
      {"locked.unt", geteuid() == 0},  // only the superuser reads it
      {"folder.unt", false},    {"linkedfolder.unt", false}, {"dangling.unt", false},
      {"pipe.unt", false},      {"missing.unt", false},      {"a*b.unt", false},
      {"../Hero.unt", false},   {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileExists(listing, c.title), c.exists) << c.title;
    const std::optional<string> joined = SafeJoin(dir.path(), c.title);
    // Where SafeJoin gives no path, the listing must answer false.
    EXPECT_EQ(FileExists(listing, c.title), joined && FileExists(*joined)) << c.title;
  }
  fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
}

TEST(Files, MakeFolderOneLevel) {
  TempDir dir;
  // An existing folder counts as made.
  EXPECT_TRUE(MakeFolder(dir.path()));
  EXPECT_TRUE(MakeFolder(dir.File("data1/")));
  EXPECT_TRUE(FolderExists(dir.File("data1")));
  try {
    // Only one level is made: with the parent missing it throws err::PathNotFound.
    MakeFolder(dir.File("missing/child"));
    FAIL() << "no error";
  } catch (const RunError& e) {
    EXPECT_EQ(e.Number(), err::PathNotFound);
  }
}

TEST(Files, DeleteFolderFiles) {
  TempDir dir;
  ScriptedDialogs dialogs;
  string gone = dir.File("nothere"), ext = "avi";
  // A missing folder returns false without any message.
  EXPECT_FALSE(DeleteFolderFiles(gone, ext, false));
  EXPECT_TRUE(dialogs.Messages().empty());

  dir.Write("m/a.avi", "1");
  dir.Write("m/b.AVI", "1");
  dir.Write("m/c.mpg", "1");
  string folder = dir.File("m"), e = "avi";
  EXPECT_TRUE(DeleteFolderFiles(folder, e, false));
  // The folder argument is taken by reference and comes back ending in a separator.
  EXPECT_EQ(folder, dir.File("m/"));
  // The extension matches without regard to case; files with other extensions stay.
  EXPECT_FALSE(FileExists(dir.File("m/a.avi")));
  EXPECT_FALSE(FileExists(dir.File("m/b.AVI")));
  EXPECT_TRUE(FileExists(dir.File("m/c.mpg")));
  string all;
  // An empty extension becomes "*", and true removes the folder itself as well.
  EXPECT_TRUE(DeleteFolderFiles(folder, all, true));
  EXPECT_EQ(all, "*");
  EXPECT_FALSE(FolderExists(dir.File("m")));
}

TEST(Files, DeleteFolderFilesReportsWhatItCannotDelete) {
  // The superuser ignores the missing write permission, so deleting would not fail.
  if (geteuid() == 0) GTEST_SKIP() << "root may delete from a read-only folder";
  TempDir dir;
  ScriptedDialogs dialogs;
  dir.Write("ro/a.txt", "1");
  std::filesystem::permissions(dir.File("ro"), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  string folder = dir.File("ro"), e;
  EXPECT_FALSE(DeleteFolderFiles(folder, e, false));
  // Exactly one message reports that not every file could be deleted.
  EXPECT_EQ(dialogs.Messages(), std::vector<string>{"모든 파일을 정상적으로 삭제할 수 없습니다."});
}

TEST(ResourceFiles, SizeAndCopyIncludeCompanions) {
  TempDir dir;
  string hdr = dir.Write("a.efc", string(30, 'h'));
  EXPECT_EQ(ResourceFileSize(hdr), 30);
  dir.Write("a.efc.r1", string(100, '1'));
  dir.Write("a.efc.r3", string(5, '3'));
  // 30 header bytes plus 100 from .r1 and 5 from .r3 make 135; the missing .r2 does not stop the
  // count.
  EXPECT_EQ(ResourceFileSize(hdr), 135);
  // A missing header gives -1, not 0.
  EXPECT_EQ(ResourceFileSize(dir.File("none.efc")), -1);

  EXPECT_FALSE(CopyResourceFile(dir.File("none.efc"), dir.File("x.efc")));
  EXPECT_TRUE(CopyResourceFile(hdr, dir.File("b.efc")));
  EXPECT_EQ(ResourceFileSize(dir.File("b.efc")), 135);
  // The copy makes no companion the source lacks.
  EXPECT_FALSE(FileExists(dir.File("b.efc.r2")));
  // A destination folder that does not exist throws RunError rather than returning false.
  EXPECT_THROW(CopyResourceFile(hdr, dir.File("nofolder/b.efc")), RunError);
}

// Measured in a listing of its folder, a resource file and its companions
// count as the file-by-file look-up counts them: names in other letter
// cases, companions missing or in other cases, and the entries that are no
// readable plain file.
TEST(ResourceFiles, AListedFolderMeasuresAsTheLookUpOfEachFile) {
  namespace fs = std::filesystem;
  TempDir dir;
  dir.Write("Hero.UNT", string(100, 'u'));
  dir.Write("hero.unt.R1", string(20, '1'));
  dir.Write("HERO.UNT.r3", string(3, '3'));
  dir.Write("sword.wpn", string(7, 'w'));
  dir.Write("sword.wpn.r2", string(11, '2'));
  dir.Write("bow.wpn.r1", string(5, 'b'));  // a companion without its header
  dir.Write("club.wpn", "");
  dir.Write("axe.wpn", string(9, 'a'));
  fs::create_directory(dir.File("axe.wpn.r1"));  // no file
  fs::create_symlink(dir.File("sword.wpn"), dir.File("axe.wpn.r2"));
  fs::create_symlink(dir.File("gone.wpn"), dir.File("axe.wpn.r3"));
  fs::create_directory(dir.File("folder.unt"));
  const string locked = dir.Write("locked.unt", string(4, 'l'));
  dir.Write("opened.unt", string(6, 'o'));
  dir.Write("opened.unt.r1", string(8, 'o'));
  fs::permissions(dir.File("opened.unt.r1"), fs::perms::none, fs::perm_options::replace);
  fs::permissions(locked, fs::perms::none, fs::perm_options::replace);
  dir.Write("a*b.unt", "x");
  const FolderListing listing(dir.path());
  for (const char* title : {"Hero.UNT", "hero.unt", "HERO.unt", "sword.wpn", "SWORD.WPN", "bow.wpn", "club.wpn",
                            "axe.wpn", "folder.unt", "locked.unt", "opened.unt", "a*b.unt", "missing.unt",
                            "../Hero.UNT", "", "\"Hero.UNT\""}) {
    const std::optional<string> joined = SafeJoin(dir.path(), title);
    // The listing's answer must match the answer for the joined path in every case, including the
    // quoted name, the unreadable companion and names that SafeJoin rejects.
    EXPECT_EQ(ResourceFileSize(listing, title), joined ? ResourceFileSize(*joined) : -1) << title;
  }
  // Companions in other letter cases still count: 100 + 20 + 3 = 123.
  EXPECT_EQ(ResourceFileSize(listing, "hero.unt"), 123);
  EXPECT_EQ(ResourceFileSize(listing, "sword.wpn"), 18);
  // 9 header bytes plus 7 through the link to sword.wpn make 16; the .r1 folder and the dead .r3
  // link add nothing.
  EXPECT_EQ(ResourceFileSize(listing, "axe.wpn"), 16) << "a link to a file counts, a folder or a dead link not";
  EXPECT_EQ(ResourceFileSize(listing, "bow.wpn"), -1);
  // An empty header exists and gives 0, unlike the missing header of bow.wpn.
  EXPECT_EQ(ResourceFileSize(listing, "club.wpn"), 0);
  fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
  fs::permissions(dir.File("opened.unt.r1"), fs::perms::owner_all, fs::perm_options::replace);
}

// Every procedure that makes, writes, copies or deletes refuses a relative
// path, so a name joined to a missing folder lands nowhere: the bait in the
// current folder stays as it was and nothing new appears beside it.
TEST(Files, NothingIsMadeWrittenOrDeletedAtARelativePath) {
  Sandbox sandbox;
  ScriptedDialogs dialogs;
  TempDir source;
  const string hdr = source.Write("a.efc", "header");
  source.Write("a.efc.r1", "companion");
  // Bait files, including one named like the header, wait where a stray relative write or delete
  // would land.
  for (const char* bait : {"bait.txt", "a.efc", "data1/bait.txt", "rel/bait.txt"}) sandbox.dir().Write(bait, "bait");
  // Snapshot taken before any call, for comparison at the end.
  const auto before = sandbox.Contents();
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  // FolderWithSeparator("") gives a bare name, so each call below is handed a relative path.
  const Case cases[] = {
      {"MakeFolder", [] { MakeFolder(FolderWithSeparator("") + "data2"); }},
      {"MakeFolder relative", [] { MakeFolder("rel/data2"); }},
      {"WriteFileAtomic", [] { WriteFileAtomic(FolderWithSeparator("") + "bait.txt", {'x'}); }},
      {"WriteFileAtomic relative", [] { WriteFileAtomic("rel/new.txt", {'x'}); }},
      {"WriteScratchFile", [] { WriteScratchFile(FolderWithSeparator("") + "new.tmp", {'x'}); }},
      {"WriteScratchFile over a file", [] { WriteScratchFile("rel/bait.txt", {'x'}); }},
      {"CopyFileReplace", [&] { CopyFileReplace(hdr, FolderWithSeparator("") + "copy.efc"); }},
      {"CopyResourceFile", [&] { CopyResourceFile(hdr, "rel/a.efc"); }},
      {"RemoveFile", [] { RemoveFile(FolderWithSeparator("") + "bait.txt"); }},
      {"RemoveFile relative", [] { RemoveFile("rel/bait.txt"); }},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.name << " was not refused";
    } catch (const RunError& e) {
      EXPECT_EQ(e.Number(), err::PathNotFound) << c.name;
    }
  }
  for (const char* folder : {"", "data1", "rel"}) {
    string f = folder, e;
    // Deleting in a blank or relative folder returns false and removes nothing, even with true.
    EXPECT_FALSE(DeleteFolderFiles(f, e, true)) << "'" << folder << "'";
  }
  // The refusals raise no dialog messages.
  EXPECT_TRUE(dialogs.Messages().empty());
  // No bait changed and nothing new appeared.
  EXPECT_EQ(sandbox.Contents(), before);
}
