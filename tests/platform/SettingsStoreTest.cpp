/*
 * Tests a settings store kept as an INI file whose sections are backslash-separated key paths.
 * Each test makes a store over a path in its own temporary folder, then checks what Read, Write,
 * HasSection and DeleteSection return and what they leave on disk: nothing is made until the first
 * write, any text survives as a name or a value, names match without regard to case, storing an
 * unchanged value leaves the file untouched, and an unreadable file is never overwritten. Two
 * processes writing at once must each keep the other's values. The last test follows the default
 * path through GV_REGISTRY_FILE, XDG_CONFIG_HOME and HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AppInfo.h"
#include "platform/SettingsStore.h"
#include "support/Sandbox.h"
#include "support/TempDir.h"

using gv::SettingsStore;
using gvtest::TempDir;

namespace {
// The section most tests use; another section that differs from it only in its last digit shows
// that sections are told apart by their whole name.
const std::string kKey = "Talvenmoor\\6271538400512";
}

TEST(SettingsStore, MissingValuesReadAsNothingAndCreateNothing) {
  TempDir dir;
  SettingsStore store(dir.File("cfg/settings.ini"));
  EXPECT_FALSE(store.Read(kKey, "screen").has_value());
  EXPECT_FALSE(store.HasSection(kKey));
  EXPECT_FALSE(store.DeleteSection(kKey));
  // The store points into a cfg folder that does not yet exist, so an empty temporary folder shows
  // that reads, lookups and a failed delete make neither that folder nor the file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // This first write has to create the missing cfg folder and the file; it is asserted because the
  // reads below depend on it.
  ASSERT_TRUE(store.Write(kKey, "screen", "1"));
  EXPECT_FALSE(store.Read(kKey, "cd").has_value());
  EXPECT_FALSE(store.Read("Talvenmoor\\6271538400510", "screen").has_value());
  EXPECT_EQ(store.Read(kKey, "screen").value(), "1");
}

TEST(SettingsStore, AnyTextRoundTripsAsNameOrValue) {
  TempDir dir;
  SettingsStore store(dir.File("settings.ini"));
  const std::string texts[] = {"",
                               "C:\\Vantorra\\regs.gorv",
                               "/home/사용자/시나리오/regs.gorv",
                               "  blanks around  ",
                               "a=b=c",
                               "[not a section]",
                               ";not a comment",
                               "#nor this",
                               "line\nbreak\r\nand\ttab",
                               std::string("nul\0inside", 10),
                               "trailing backslash\\",
                               "\\n is not a line break",
                               "%41 stays",
                               "\x01\x7f\\x41 controls"};
  int i = 0;
  for (const auto& t : texts) {
    std::string name = "v" + std::to_string(i++);
    ASSERT_TRUE(store.Write(kKey, name, t));
    // Each text is also stored as a name, with its index name as the value; the empty text would
    // be an empty name, so it goes under "(default)" instead.
    ASSERT_TRUE(store.Write(kKey, t.empty() ? std::string("(default)") : t, name));
  }
  i = 0;
  for (const auto& t : texts) {
    std::string name = "v" + std::to_string(i++);
    // value_or turns a lost value into a readable mismatch rather than an exception from value().
    EXPECT_EQ(store.Read(kKey, name).value_or("<missing>"), t) << name;
    EXPECT_EQ(store.Read(kKey, t.empty() ? std::string("(default)") : t).value_or("<missing>"), name) << name;
  }
  // Odd section names survive as well.
  for (const std::string section : {"", "[x]", "%25\\a", "키\\값", "tab\there"}) {
    ASSERT_TRUE(store.Write(section, "k", section));
    EXPECT_EQ(store.Read(section, "k").value_or("<missing>"), section);
  }
}

TEST(SettingsStore, FileIsReadableIniWithKeyPathSections) {
  TempDir dir;
  SettingsStore store(dir.File("settings.ini"));
  store.Write(kKey, "RegistPathSingle", "/opt/gv/regs.gorv");
  store.Write(kKey, "screen", "1");
  store.Write("Talvenmoor\\6271538400510", "Left", "1200");
  // The whole file is compared: sections in the order they were first written with a blank line
  // between them, and name=value lines in the order of writing.
  EXPECT_EQ(TempDir::Read(store.Path()),
            "[Talvenmoor\\6271538400512]\n"
            "RegistPathSingle=/opt/gv/regs.gorv\n"
            "screen=1\n"
            "\n"
            "[Talvenmoor\\6271538400510]\n"
            "Left=1200\n");

  // A hand-edited file: comments, CR LF line ends, a repeated section.
  std::string edited = dir.Write("edited.ini",
                                 "; mine\r\n[Talvenmoor\\6271538400512]\r\nscreen=0\r\nnoise\r\n"
                                 "[other]\r\nx=1\r\n[talvenmoor\\6271538400512]\r\ncd=1\r\n");
  SettingsStore hand(edited);
  EXPECT_EQ(hand.Read(kKey, "screen").value(), "0");
  // cd sits under the second, lower-case header of the same section, so repeated sections read as
  // one; the comment and the "noise" line without '=' do not stop the reads.
  EXPECT_EQ(hand.Read(kKey, "cd").value(), "1");
  EXPECT_EQ(hand.Read("OTHER", "X").value(), "1");  // names match without regard to case
}

TEST(SettingsStore, WritesReplaceOneValueAndKeepTheOthers) {
  TempDir dir;
  SettingsStore store(dir.File("settings.ini"));
  store.Write(kKey, "screen", "1");
  store.Write(kKey, "cd", "0");
  store.Write("a", "x", "1");
  ASSERT_TRUE(store.Write(kKey, "SCREEN", "0"));
  EXPECT_EQ(store.Read(kKey, "screen").value(), "0");
  EXPECT_EQ(store.Read(kKey, "cd").value(), "0");
  EXPECT_EQ(store.Read("a", "x").value(), "1");
  // Atomic replacement leaves no temporary file behind.
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_TRUE(e.path().filename() == "settings.ini" || e.path().filename() == "settings.ini.lock") << e.path();
}

// A value stored again as it stands leaves the file as it is (a hand-made
// one keeps its own layout), while any change, even of a letter's case in
// the value or to an empty one, is written.
TEST(SettingsStore, AValueStoredAgainAsItStandsLeavesTheFileAlone) {
  TempDir dir;
  const std::string path = dir.File("settings.ini");
  { std::ofstream(path, std::ios::binary) << "; mine\r\n[a]\r\nx=Game\r\n"; }
  SettingsStore store(path);
  // Inode and size together: "game" is as long as "Game", so in that case only a new inode can
  // show that the file was rewritten.
  auto identity = [&] {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return std::pair(st.st_ino, st.st_size);
  };
  const auto before = identity();
  // Section and name differ only in case and the value matches exactly, so no write must take
  // place.
  ASSERT_TRUE(store.Write("A", "X", "Game"));
  EXPECT_EQ(identity(), before);
  for (const std::string value : {"game", ""}) {
    const auto was = identity();
    ASSERT_TRUE(store.Write("a", "x", value));
    EXPECT_NE(identity(), was) << value;
    EXPECT_EQ(store.Read("a", "x").value(), value);
  }
  // An empty value in a new section must be stored and read back as empty, not as missing.
  ASSERT_TRUE(store.Write("b", "y", ""));
  EXPECT_EQ(store.Read("b", "y").value(), "");
}

TEST(SettingsStore, DeleteSectionTakesItsSubSectionsOnly) {
  TempDir dir;
  SettingsStore store(dir.File("settings.ini"));
  store.Write("A\\B", "v", "1");
  store.Write("A\\B\\C", "v", "2");
  store.Write("A\\BC", "v", "3");
  store.Write("A", "B", "4");
  // The lower-case argument still matches. "A\\BC" shares leading characters with "A\\B" but is
  // not below it, and "B" in section "A" is a name, not a section, so only "A\\B" and "A\\B\\C"
  // go.
  EXPECT_TRUE(store.DeleteSection("a\\b"));
  EXPECT_FALSE(store.HasSection("A\\B"));
  EXPECT_FALSE(store.HasSection("A\\B\\C"));
  EXPECT_EQ(store.Read("A\\BC", "v").value(), "3");
  EXPECT_EQ(store.Read("A", "B").value(), "4");
  // Nothing is left to delete, so the second call reports false.
  EXPECT_FALSE(store.DeleteSection("A\\B"));
}

TEST(SettingsStore, AFileThatCannotBeReadIsNeverOverwritten) {
  TempDir dir;
  // The settings path is a folder: nothing reads, nothing writes, nothing breaks.
  std::filesystem::create_directory(dir.File("folder.ini"));
  SettingsStore folder(dir.File("folder.ini"));
  EXPECT_FALSE(folder.Read(kKey, "x").has_value());
  EXPECT_FALSE(folder.Write(kKey, "x", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.ini")));

  // Root ignores permission bits, so the locked file is tried only as another user.
  if (geteuid() != 0) {
    std::string path = dir.Write("locked.ini", "[k]\nv=1\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    SettingsStore locked(path);
    EXPECT_FALSE(locked.Write("k", "w", "2"));
    // Read permission is given back so that the test itself can show the content is unchanged.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(TempDir::Read(path), "[k]\nv=1\n");
  }
}

TEST(SettingsStore, ConcurrentWritersKeepEachOthersValues) {
  TempDir dir;
  const std::string path = dir.File("settings.ini");
  const int kWrites = 60;
  // The two processes write names the other never writes, so a store that did not serialize each
  // whole read-change-write would drop some of the other's values.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store(path);
    bool ok = true;
    // ok is ANDed after the call so every write still runs after one fails; the result leaves
    // through the exit code, since a failed EXPECT inside the forked child would not reach the
    // parent.
    for (int i = 0; i < kWrites; ++i) ok = store.Write(kKey, "child" + std::to_string(i), "c") && ok;
    _exit(ok ? 0 : 1);
  }
  SettingsStore store(path);
  for (int i = 0; i < kWrites; ++i) EXPECT_TRUE(store.Write(kKey, "parent" + std::to_string(i), "p"));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_EQ(store.Read(kKey, "child" + std::to_string(i)).value_or(""), "c") << i;
    EXPECT_EQ(store.Read(kKey, "parent" + std::to_string(i)).value_or(""), "p") << i;
  }
}

TEST(SettingsStore, DefaultPathFollowsTheEnvironment) {
  std::string saved = std::getenv("GV_REGISTRY_FILE") ? std::getenv("GV_REGISTRY_FILE") : "";
  const char* xdgSaved = std::getenv("XDG_CONFIG_HOME");
  std::string xdg = xdgSaved ? xdgSaved : "";

  setenv("GV_REGISTRY_FILE", "/tmp/x/gv.ini", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), "/tmp/x/gv.ini");
  unsetenv("GV_REGISTRY_FILE");
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), "/cfg/Talvenmoor/settings.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  // HOME is set to itself, or to /root when unset, so the expected path below can be built from
  // it.
  setenv("HOME", getenv("HOME") ? getenv("HOME") : "/root", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), std::string(getenv("HOME")) + "/.config/Talvenmoor/settings.ini");

  // A relative name is the one beside where the program started, wherever
  // the program has moved since.
  setenv("GV_REGISTRY_FILE", "cfg/gv.ini", 1);
  {
    gvtest::Sandbox elsewhere;
    // The relative name is joined to StartFolder, not to the folder that is current inside the
    // sandbox.
    EXPECT_EQ(SettingsStore::DefaultPath(), gv::StartFolder() + "/cfg/gv.ini");
  }

  setenv("GV_REGISTRY_FILE", saved.c_str(), 1);
  if (xdgSaved) setenv("XDG_CONFIG_HOME", xdg.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}
