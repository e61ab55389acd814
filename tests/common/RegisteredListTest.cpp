/*
 * Tests a fixed list of 32 registered paths and the start-up routine that finds the list file,
 * loads it into the global cHistory and records its location in HistoryPath. ListFile builds list
 * files byte by byte, apart from the class, so the file layout is checked against bytes written
 * independently: 32 fields of 260 CP949 bytes each. TempDir and ScopedSettings supply throwaway
 * folders and a throwaway settings store. ScriptedDialogs records every message box, so a test can
 * require that a message was shown or that none was. The OpenRegistHistory tests read and write
 * settings values under kKey and then inspect cHistory, HistoryPath and the list file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ScopedSettings.h"
#include "common/clsHistory.h"
#include "common/modCommon.h"
#include "platform/Ansi.h"
#include "platform/ScriptedDialogs.h"
#include "support/Sandbox.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

// The settings key that every OpenRegistHistory test reads and writes; it is used exactly as
// written.
const std::string kKey = "Talvenmoor\\6271538400512";

// The entries of a list, 0 to 31.
std::vector<std::string> Entries(const clsHistory& list) {
  std::vector<std::string> out;
  // History(n) is read for all 32 entries, so the vector can be compared whole, with empty strings
  // standing for unused entries.
  for (int n = 0; n < clsHistory::kEntries; ++n) out.push_back(list.History(n));
  return out;
}

// The bytes of a list file with the given paths at the given entries
// (written independently of the class: 260 CP949 bytes an entry, blank-padded).
std::string ListFile(const std::vector<std::pair<int, std::string>>& entries) {
  // 8320 is 32 entries times 260 bytes; entries that are never given a path stay zero bytes, and
  // the read-only test further down relies on that.
  std::string bytes(8320, '\0');
  for (const auto& [n, path] : entries) {
    std::string field = ToAnsi(path);
    // resize both pads a short path with blanks and cuts a longer one at byte 260, so callers only
    // pass paths that fit.
    field.resize(260, ' ');
    // Entry n starts at byte n*260, so entry 31 fills bytes 8060 to 8319.
    bytes.replace(static_cast<std::size_t>(n) * 260, 260, field);
  }
  return bytes;
}

void MakeReadOnly(const std::string& path) {
  // Leaves only the read bits, taking write permission away from owner, group and others alike.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace

TEST(clsHistory, AddFillsFromEntry31DownAndCountsLetterCase) {
  clsHistory list;
  // A new list reports all 32 entries as unused.
  for (int n = 0; n < 32; ++n) EXPECT_FALSE(list.HistoryUse(n));
  list.AddHistory("/s/a.gvs");
  list.AddHistory("/s/b.gvs");
  // Adding an exact duplicate returns true and moves nothing, so "/s/A.gvs" on the next line,
  // which differs only in case, becomes a new entry.
  EXPECT_TRUE(list.AddHistory("/s/a.gvs"));  // present: nothing changes
  list.AddHistory("/s/A.gvs");
  // The surrounding blanks are trimmed before storing, so entry 28 reads "/s/c.gvs".
  list.AddHistory("  /s/c.gvs  ");
  auto e = Entries(list);
  EXPECT_EQ(e[31], "/s/a.gvs");
  EXPECT_EQ(e[30], "/s/b.gvs");
  EXPECT_EQ(e[29], "/s/A.gvs");
  EXPECT_EQ(e[28], "/s/c.gvs");
  for (int n = 0; n < 28; ++n) EXPECT_FALSE(list.HistoryUse(n)) << n;
}

// The list file holds paths in CP949: a path holding a character CP949
// lacks would come back altered and be dropped at the next refresh as a
// missing file, so it is refused when it is added, with a message.
TEST(clsHistory, APathTheListFileCannotHoldIsRefusedWithAMessage) {
  ScriptedDialogs dialogs;
  const std::string korean = "/시나리오/새벽의 검/DawnBlade.gvs";
  // 1 + 255 + 4 = 260 bytes, exactly one field.
  const std::string longest = "/" + std::string(255, 'a') + ".gvs";               // 260 bytes
  // 1 + 253 + 2 (가 takes two bytes in CP949) + 4 = 260 bytes, so this path fits only if its length
  // is counted after conversion.
  const std::string wideLongest = "/" + std::string(253, 'a') + "가.gvs";          // 260 bytes in CP949
  struct Case {
    const char* name;
    std::string path;
    bool taken;
  };
  const Case cases[] = {
      {"Korean", korean, true},
      {"260 bytes", longest, true},
      {"260 bytes with a Korean letter", wideLongest, true},
      {"a letter CP949 lacks", "/scénario/ş.gvs", false},
      {"an emoji", "/scenario/\xF0\x9F\x98\x80.gvs", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsHistory list;
    // "/kept.gvs" takes entry 31, so a path that is accepted lands at entry 30 and a refused one
    // leaves entry 30 unused.
    list.AddHistory("/kept.gvs");
    dialogs.Clear();
    EXPECT_EQ(list.AddHistory(c.path), c.taken);
    if (c.taken) {
      EXPECT_TRUE(dialogs.Messages().empty());
      EXPECT_EQ(list.History(30), c.path);
    } else {
      ASSERT_EQ(dialogs.Messages().size(), 1u);
      // rfind(…, 0) == 0 checks that the message begins with the refused path followed by the
      // fixed refusal text; anything may come after.
      EXPECT_EQ(dialogs.Messages()[0].rfind(c.path + " 는 등록할 수 없습니다.", 0), 0u) << dialogs.Messages()[0];
      EXPECT_FALSE(list.HistoryUse(30));
      EXPECT_EQ(list.History(31), "/kept.gvs");
    }
  }
}

TEST(clsHistory, AFullListDropsEntry0ForANewPath) {
  clsHistory list;
  for (int i = 0; i < 32; ++i) list.AddHistory("/p" + std::to_string(i));
  // Each add goes one entry lower, so after 32 adds the first path is at 31 and the last at 0.
  EXPECT_EQ(list.History(0), "/p31");
  EXPECT_EQ(list.History(31), "/p0");
  list.AddHistory("/p32");
  EXPECT_EQ(list.History(31), "/p32");
  // A new path on a full list drops entry 0, moves entries 1..31 down one place and lands at 31:
  // entry n now holds "/p(30-n)", so "/p0" ends at 30.
  for (int n = 0; n < 31; ++n) EXPECT_EQ(list.History(n), "/p" + std::to_string(30 - n)) << n;
}

TEST(clsHistory, BlankPathsAreNeverAdded) {
  // The third blank is a string whose first byte is NUL followed by "/x"; the test expects it to
  // count as blank too.
  for (const std::string& blank : {std::string(), std::string("    "), std::string("\0/x", 3)}) {
    clsHistory empty;
    empty.AddHistory(blank);
    // The record bytes are compared with those of a new list, which shows that nothing at all was
    // stored.
    EXPECT_EQ(empty.Record().Bytes(), clsHistory().Record().Bytes());

    clsHistory full;
    for (int i = 0; i < 32; ++i) full.AddHistory("/p" + std::to_string(i));
    auto before = Entries(full);
    // The blank add still returns true, and the following check shows entry 0 of the full list
    // survives.
    EXPECT_TRUE(full.AddHistory(blank));
    EXPECT_EQ(Entries(full), before);  // entry 0 is not pushed out
  }
}

TEST(clsHistory, RemoveClosesTheGapAndChecksTheEntryNumber) {
  clsHistory list;
  list.AddHistory("/a");
  list.AddHistory("/b");
  // "/a" is at 31 and "/b" at 30; removing unused entry 0 still moves entries 1..31 down one,
  // leaving 31 unused.
  list.RemoveHistory(0);
  EXPECT_EQ(list.History(29), "/b");
  EXPECT_EQ(list.History(30), "/a");
  EXPECT_FALSE(list.HistoryUse(31));
  // Removing "/b" at 29 moves "/a" from 30 into 29.
  list.RemoveHistory(29);
  EXPECT_EQ(list.History(29), "/a");
  EXPECT_FALSE(list.HistoryUse(30));

  clsHistory last;
  last.AddHistory("/a");
  last.AddHistory("/b");
  last.RemoveHistory(31);
  EXPECT_FALSE(last.HistoryUse(31));
  EXPECT_EQ(last.History(30), "/b");  // entry 31 was the end: nothing moves

  // -1 and 32 are the first numbers outside 0..31; Remove reports a Subscript RunError, and
  // History and HistoryUse both throw RunError.
  for (int bad : {-1, 32}) {
    try {
      list.RemoveHistory(bad);
      FAIL() << bad;
    } catch (const RunError& e) {
      EXPECT_EQ(e.Number(), err::Subscript);
    }
    EXPECT_THROW(list.History(bad), RunError);
    EXPECT_THROW(list.HistoryUse(bad), RunError);
  }
}

TEST(clsHistory, RefreshKeepsExistingFilesInOrderFromEntry0) {
  TempDir dir;
  std::string first = dir.Write("First.gvs", "x");
  dir.Write("시나리오/second.gvs", "x");
  // Only entries 5 and 31 name existing files; 2 and 20 are missing and 9 is a folder.
  std::string listPath = dir.Write("regs.gorv", ListFile({{2, dir.File("gone.gvs")},
                                                          {5, first},
                                                          {9, dir.path()},  // a folder is no file
                                                          {20, dir.File("GONE.gvs")},
                                                          {31, dir.File("시나리오/SECOND.gvs")}}));
  clsHistory list;
  ASSERT_TRUE(list.InputFile(listPath));
  EXPECT_TRUE(list.RefreshHistory());
  auto e = Entries(list);
  // The survivors are packed from entry 0 in their old entry order, 5 before 31.
  EXPECT_EQ(e[0], first);
  // SECOND.gvs differs in case from the file written to disk, yet it is kept, and kept in its own
  // spelling.
  EXPECT_EQ(e[1], dir.File("시나리오/SECOND.gvs"));  // found without regard to case, kept as written
  for (int n = 2; n < 32; ++n) EXPECT_EQ(e[n], "") << n;
}

TEST(clsHistory, FileIs32FieldsOf260AnsiBytes) {
  TempDir dir;
  clsHistory list;
  list.AddHistory("/게임/regs 1.gvs");
  list.AddHistory("/b");
  // A path longer than its field is cut without splitting a character, and
  // adding it again finds the cut entry.
  std::string longPath = "/" + std::string(256, 'x') + "가나다";
  list.AddHistory(longPath);
  // The second add matches the already cut entry, so entry 28 stays unused, as checked below.
  list.AddHistory(longPath);
  std::string path = dir.File("regs.gorv");
  ASSERT_TRUE(list.OutputFile(path));

  std::string bytes = TempDir::Read(path);
  ASSERT_EQ(bytes.size(), 8320u);
  std::string expected31 = ToAnsi("/게임/regs 1.gvs");
  EXPECT_EQ(bytes.substr(31 * 260, expected31.size()), expected31);
  // The rest of entry 31's field after the converted path is blank padding.
  EXPECT_EQ(bytes.substr(31 * 260 + expected31.size(), 260 - expected31.size()),
            std::string(260 - expected31.size(), ' '));
  EXPECT_EQ(bytes.substr(30 * 260, 2), "/b");
  EXPECT_EQ(bytes.substr(29 * 260, 260), ToAnsi("/" + std::string(256, 'x') + "가") + " ");
  EXPECT_FALSE(list.HistoryUse(28));
  // Entry 0 was never set, and once trimmed it reads as empty.
  EXPECT_EQ(TrimFixedString(bytes.substr(0, 260)), "");

  clsHistory back;
  ASSERT_TRUE(back.InputFile(path));
  // Reading the written file back gives the same 32 entries, the Korean path included.
  EXPECT_EQ(Entries(back), Entries(list));
  EXPECT_EQ(back.History(31), "/게임/regs 1.gvs");
}

TEST(clsHistory, ABadFileIsReportedAndLeavesTheListAsItWas) {
  TempDir dir;
  std::string good = ListFile({{31, "/kept"}});
  fs::create_directory(dir.File("folder.gorv"));
  struct Case {
    std::string name;
    std::string path;
  } cases[] = {
      {"missing", dir.File("missing.gorv")},
      {"folder", dir.File("folder.gorv")},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    clsHistory list;
    list.AddHistory("/mine");
    // A missing file or a folder fails the read with a single OK-only message, and the list keeps
    // what it held before.
    EXPECT_FALSE(list.InputFile(c.path)) << c.name;
    ASSERT_EQ(dialogs.shown().size(), 1u) << c.name;
    EXPECT_FALSE(dialogs.shown()[0].text.empty()) << c.name;
    EXPECT_EQ(dialogs.shown()[0].style, mb::OkOnly);
    EXPECT_EQ(list.History(31), "/mine") << c.name;
    EXPECT_FALSE(list.HistoryUse(30)) << c.name;
  }
}

// Files shorter than 8320 bytes are read without a message, and the list is replaced entirely, so
// "/held before" disappears.
TEST(clsHistory, EntriesPastTheEndOfAShortOrEmptyFileReadAsEmptyWithoutAWord) {
  TempDir dir;
  const std::string full = ListFile({{0, "/first"}, {1, "/second/path"}, {11, "/eleven"}, {31, "/last"}});
  struct Case {
    const char* name;
    std::size_t size;
    std::vector<std::pair<int, std::string>> read;  // the entries that hold a path
  } cases[] = {
      {"empty", 0, {}},
      {"one entry", 260, {{0, "/first"}}},
      {"cut within an entry's padding", 11 * 260 + 7, {{0, "/first"}, {1, "/second/path"}, {11, "/eleven"}}},
      {"cut within an entry's path", 260 + 7, {{0, "/first"}, {1, "/second"}}},
      {"one byte short", 8319, {{0, "/first"}, {1, "/second/path"}, {11, "/eleven"}, {31, "/last"}}},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    clsHistory list;
    list.AddHistory("/held before");
    const std::string path = dir.Write(std::string(c.name) + ".gorv", full.substr(0, c.size));
    EXPECT_TRUE(list.InputFile(path)) << c.name;
    EXPECT_TRUE(dialogs.shown().empty()) << c.name;
    std::vector<std::string> expected(32);
    for (const auto& [n, p] : c.read) expected[static_cast<std::size_t>(n)] = p;
    EXPECT_EQ(Entries(list), expected) << c.name;
    // Reading must not rewrite or pad the short file.
    EXPECT_EQ(TempDir::Read(path), full.substr(0, c.size)) << "reading writes nothing: " << c.name;
  }
}

TEST(clsHistory, ALongerFileReadsItsFirst32Entries) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsHistory list;
  // Bytes beyond the 32 fields are ignored without a message.
  ASSERT_TRUE(list.InputFile(dir.Write("long.gorv", ListFile({{31, "/kept"}}) + "trailing bytes")));
  EXPECT_EQ(list.History(31), "/kept");
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST(clsHistory, AFailedWriteIsReportedAndReturnsFalse) {
  TempDir dir;
  clsHistory list;
  list.AddHistory("/new");
  fs::create_directory(dir.File("folder.gorv"));
  std::string readOnly = dir.Write("readonly.gorv", ListFile({{31, "/old"}}));
  MakeReadOnly(readOnly);
  // A read-only file is refused even for a user the system would let write it.
  for (const std::string& path : {dir.File("no/such/folder/regs.gorv"), dir.File("folder.gorv"), readOnly}) {
    ScriptedDialogs dialogs;
    EXPECT_FALSE(list.OutputFile(path)) << path;
    ASSERT_EQ(dialogs.Messages().size(), 1u) << path;
    EXPECT_FALSE(dialogs.Messages()[0].empty());
  }
  // The refused write leaves the read-only file byte for byte as it was, and no parent folder is
  // created for the missing path.
  EXPECT_EQ(TempDir::Read(readOnly), ListFile({{31, "/old"}}));
  EXPECT_FALSE(fs::exists(dir.File("no")));
}

TEST(clsHistory, AFileTheUserMayNotWriteIsRefused) {
  // Root bypasses permission bits, so this case cannot be checked when running as root.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  TempDir dir;
  std::string path = dir.Write("regs.gorv", ListFile({{31, "/old"}}));
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
  // Owner write is removed and group write added, so the mode alone would let other users write
  // but not the owner.
  fs::permissions(path, fs::perms::group_write, fs::perm_options::add);  // writable by others only
  clsHistory list;
  list.AddHistory("/new");
  ScriptedDialogs dialogs;
  EXPECT_FALSE(list.OutputFile(path));
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  // Read access is restored so the file can be read back and shown unchanged.
  fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(TempDir::Read(path), ListFile({{31, "/old"}}));
}

// An empty value, a value naming a missing file, or a blank value is replaced: mode 0 uses
// regs.gorv and mode 1 uses regp.gorv in the program folder.
TEST(OpenRegistHistory, AnEmptyOrStaleValueIsRepairedWithoutCreatingAList) {
  struct Case {
    std::int16_t mode;
    const char* value;
    const char* file;
    std::string stored;
  } cases[] = {
      {0, "RegistPathSingle", "regs.gorv", ""},
      {1, "RegistPathProject", "regp.gorv", ""},
      {0, "RegistPathSingle", "regs.gorv", "/no/such/regs.gorv"},
      {1, "RegistPathProject", "regp.gorv", "   "},
  };
  for (const auto& c : cases) {
    gvtest::ScopedSettings settings;
    ScriptedDialogs dialogs;
    // The stored value is set before the call, since OpenRegistHistory reads it to find the list.
    WriteRegString(kKey, c.value, c.stored);
    OpenRegistHistory(c.mode);
    std::string expected = settings.App() + "/" + c.file;
    EXPECT_EQ(HistoryPath, expected);
    EXPECT_EQ(ReadRegString(kKey, c.value), expected);
    ASSERT_TRUE(cHistory);
    for (int n = 0; n < 32; ++n) EXPECT_FALSE(cHistory->HistoryUse(n));
    // The repaired location is only recorded: no file is created there and no message is shown.
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_TRUE(dialogs.Messages().empty());
  }
}

TEST(OpenRegistHistory, AListReadWholeIsCleanedAndWrittenBack) {
  gvtest::ScopedSettings settings;
  const auto& dir = settings.dir();
  std::string a = dir.Write("games/a.gvs", "x");
  std::string b = dir.Write("games/b.gvs", "x");
  std::string listPath = dir.Write("lists/my.gorv", ListFile({{29, b}, {30, dir.File("games/gone.gvs")}, {31, a}}));
  WriteRegString(kKey, "RegistPathProject", "  " + listPath + "  ");

  auto previous = cHistory;
  OpenRegistHistory(1);
  // The pointer comparison shows each call installs a new list object and does not reuse the old
  // one.
  EXPECT_NE(cHistory, previous);  // a fresh list each time
  EXPECT_EQ(HistoryPath, listPath);
  EXPECT_EQ(ReadRegString(kKey, "RegistPathProject"), "  " + listPath + "  ");  // a good value stays
  // Entry 29 (b) comes before entry 31 (a) once gone.gvs is dropped and the survivors are packed
  // from 0.
  EXPECT_EQ(cHistory->History(0), b);
  EXPECT_EQ(cHistory->History(1), a);
  EXPECT_FALSE(cHistory->HistoryUse(2));

  // The cleaned list is written back at the full 8320 bytes and reads back equal to the list in
  // memory.
  std::string written = TempDir::Read(listPath);
  ASSERT_EQ(written.size(), 8320u);
  clsHistory back;
  ASSERT_TRUE(back.InputFile(listPath));
  EXPECT_EQ(Entries(back), Entries(*cHistory));
}

TEST(OpenRegistHistory, AListThatCannotBeReadIsLeftAsItIs) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may read any file";
  gvtest::ScopedSettings settings;
  std::string a = settings.dir().Write("a.gvs", "x");
  std::string list = ListFile({{31, a}, {30, "/gone"}});
  std::string listPath = settings.dir().Write("app/regs.gorv", list);
  WriteRegString(kKey, "RegistPathSingle", listPath);
  // Only owner write is left, so reading fails; root could still read, hence the skip.
  fs::permissions(listPath, fs::perms::owner_write);

  ScriptedDialogs dialogs;
  OpenRegistHistory(0);  // no readable file: an empty list, as without one
  EXPECT_TRUE(dialogs.Messages().empty());
  fs::permissions(listPath, fs::perms::owner_read | fs::perms::owner_write);
  // The unreadable list is neither overwritten nor emptied, though HistoryPath still points to it.
  EXPECT_EQ(TempDir::Read(listPath), list);  // not wiped
  EXPECT_EQ(HistoryPath, listPath);
  ASSERT_TRUE(cHistory);
  EXPECT_FALSE(cHistory->HistoryUse(31));
}

TEST(OpenRegistHistory, AnEmptyOrShortListOpensWithoutAWord) {
  for (int mode = 0; mode < 2; ++mode) {
    gvtest::ScopedSettings settings;
    std::string a = settings.dir().Write("a.gvs", "x");
    const char* file = mode == 0 ? "app/regs.gorv" : "app/regp.gorv";
    // Empty: nothing to clean, so nothing is written.
    std::string listPath = settings.dir().Write(file, "");
    ScriptedDialogs dialogs;
    OpenRegistHistory(static_cast<std::int16_t>(mode));
    EXPECT_TRUE(dialogs.shown().empty()) << mode;
    ASSERT_TRUE(cHistory);
    for (int n = 0; n < 32; ++n) EXPECT_FALSE(cHistory->HistoryUse(n)) << mode << " " << n;
    EXPECT_EQ(TempDir::Read(listPath), "") << mode;
    // Short, naming a file that is gone: cleaned and written back whole.
    settings.dir().Write(file, ListFile({{0, "/gone"}, {1, a}}).substr(0, 2 * 260));
    OpenRegistHistory(static_cast<std::int16_t>(mode));
    EXPECT_TRUE(dialogs.shown().empty()) << mode;
    EXPECT_EQ(cHistory->History(0), a) << mode;
    EXPECT_FALSE(cHistory->HistoryUse(1)) << mode;
    // Dropping "/gone" counts as a change, so the file is rewritten at full length.
    EXPECT_EQ(TempDir::Read(listPath).size(), 8320u) << mode;
    clsHistory back;
    ASSERT_TRUE(back.InputFile(listPath));
    EXPECT_EQ(Entries(back), Entries(*cHistory)) << mode;
  }
}

TEST(OpenRegistHistory, AReadOnlyListOpensAndIsRewrittenOnlyWhenCleaned) {
  gvtest::ScopedSettings settings;
  std::string a = settings.dir().Write("a.gvs", "x");
  // The zero bytes after entry 0 are expected to read as unused entries that need no cleaning, so
  // no write is attempted.
  std::string clean = ListFile({{0, a}});  // the rest never set: zero bytes
  std::string listPath = settings.dir().Write("app/regs.gorv", clean);
  MakeReadOnly(listPath);
  {
    ScriptedDialogs dialogs;
    OpenRegistHistory(0);  // nothing to clean: nothing to write, nothing to report
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(cHistory->History(0), a);
  }
  fs::permissions(listPath, fs::perms::owner_write, fs::perm_options::add);
  std::string stale = ListFile({{31, a}, {30, "/gone"}});
  settings.dir().Write("app/regs.gorv", stale);
  MakeReadOnly(listPath);
  {
    ScriptedDialogs dialogs;
    OpenRegistHistory(0);
    // Here "/gone" has to be dropped, so a write is attempted, fails on the read-only file and is
    // reported once.
    EXPECT_EQ(dialogs.Messages().size(), 1u);  // the failed write is reported
    EXPECT_EQ(TempDir::Read(listPath), stale);
    // Even though the write failed, the cleaned list stays in memory.
    EXPECT_EQ(cHistory->History(0), a);  // the cleaned list is still the one in memory
  }
}

TEST(OpenRegistHistory, AnotherModeKeepsThePathAndReadsItAgain) {
  gvtest::ScopedSettings settings;
  std::string a = settings.dir().Write("a.gvs", "x");
  std::string listPath = settings.dir().Write("other.gorv", ListFile({{31, a}}));
  HistoryPath = listPath;
  // 7 is neither 0 nor 1: HistoryPath stays as set and its file is read again, no settings value
  // is written and no settings file is created.
  OpenRegistHistory(7);
  EXPECT_EQ(HistoryPath, listPath);
  EXPECT_EQ(cHistory->History(0), a);
  EXPECT_EQ(ReadRegString(kKey, "RegistPathSingle"), "");
  EXPECT_FALSE(fs::exists(settings.SettingsFile()));
}

// The shipped lists name their files inside the program folder: a relative
// entry is read against the program folder, never against wherever the
// program runs, and stays relative when the list is written back.
TEST(OpenRegistHistory, RelativeEntriesAreReadAgainstTheProgramFolder) {
  gvtest::ScopedSettings settings;
  gvtest::Sandbox elsewhere;
  const std::string a = settings.dir().Write("app/Scenarios/A/a.gvs", "x");
  // Found only beside the current folder: not the program's.
  elsewhere.dir().Write("Scenarios/B/b.gvs", "x");
  const std::string listPath =
      settings.dir().Write("app/regs.gorv", ListFile({{29, "Scenarios/B/b.gvs"}, {30, "Scenarios/A/a.gvs"}, {31, "/gone"}}));
  ScriptedDialogs dialogs;
  OpenRegistHistory(0);
  EXPECT_EQ(HistoryPath, settings.App() + "/regs.gorv");
  // Only the entry found under the program folder survives, and it reads as a full path.
  EXPECT_EQ(cHistory->History(0), a);
  EXPECT_FALSE(cHistory->HistoryUse(1));
  EXPECT_TRUE(dialogs.Messages().empty());
  clsHistory back;
  ASSERT_TRUE(back.InputFile(listPath));
  // Record().Text reads entry 0's raw field, which still holds the relative form written in the
  // file.
  EXPECT_EQ(back.Record().Text(0, clsHistory::kEntryBytes), "Scenarios/A/a.gvs") << "written back as it was entered";

  // The same file given whole is not listed twice.
  cHistory->AddHistory(a);
  // "/./" and a relative entry that resolves to the same file count as duplicates, so entry 1
  // stays unused.
  cHistory->AddHistory(settings.App() + "/./Scenarios/A/a.gvs");
  EXPECT_FALSE(cHistory->HistoryUse(1));
  EXPECT_EQ(cHistory->History(0), a);
}

// A relative list path in the settings names the list in the program folder.
TEST(OpenRegistHistory, ARelativeListPathIsReadAgainstTheProgramFolder) {
  gvtest::ScopedSettings settings;
  gvtest::Sandbox elsewhere;
  // A decoy list with the same relative path outside the program folder; it holds no entries, so
  // picking it would leave entry 0 empty.
  elsewhere.dir().Write("lists/regp.gorv", ListFile({}));
  const std::string a = settings.dir().Write("app/p/a.gvp", "x");
  const std::string listPath = settings.dir().Write("app/lists/regp.gorv", ListFile({{31, a}}));
  WriteRegString(kKey, "RegistPathProject", "lists/regp.gorv");
  // RegistListPath resolves the stored relative value against the program folder, and the result
  // equals the path of the real list.
  EXPECT_EQ(RegistListPath(1), listPath);
  OpenRegistHistory(1);
  EXPECT_EQ(HistoryPath, listPath);
  EXPECT_EQ(cHistory->History(0), a);
}
