/*
 * Checks the string helpers that read and write named values under backslash-separated keys in a
 * settings file. ScopedSettings points that file at a fresh folder for each test. Reading a
 * missing value gives an empty string and never creates the file. A write round-trips its text up
 * to the first NUL, and removes any subkey named like the value along with that subkey's own
 * subkeys. A write the file cannot take still returns true.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/Functions.h"
#include "common/ScopedSettings.h"
#include "platform/SettingsStore.h"

using namespace gv;

namespace {
const std::string kKey = "Talvenmoor\\6271538400512";
}

// A missing key and a missing value read alike, and a read alone leaves no settings file behind.
TEST(RegistryStrings, MissingValuesReadEmptyAndCreateNothing) {
  gvtest::ScopedSettings settings;
  EXPECT_EQ(ReadRegString(kKey, "screen"), "");
  EXPECT_EQ(ReadRegString("No\\Such\\Key", "screen"), "");
  EXPECT_FALSE(std::filesystem::exists(settings.SettingsFile()));

  WriteRegString(kKey, "cd", "1");
  EXPECT_EQ(ReadRegString(kKey, "screen"), "");
  // A value written under the deeper key cannot be read through its parent key.
  EXPECT_EQ(ReadRegString("Talvenmoor", "cd"), "");  // values belong to their own key only
}

TEST(RegistryStrings, WritesReadBackExactly) {
  gvtest::ScopedSettings settings;
  struct Case {
    std::string section, name, value, expected;
  } cases[] = {
      {kKey, "RegistPathSingle", "/home/사용자/반토라/regs.gorv", "/home/사용자/반토라/regs.gorv"},
      {"Talvenmoor\\6271538400510\\Deep\\Er", "Left", "1200", "1200"},
      {kKey, "blank", "", ""},
      {kKey, "spaces", "  a b  ", "  a b  "},
      {kKey, "nul", std::string("ab\0cd", 5), "ab"},  // a string value ends at its NUL
      {"", "top", "1", "1"},
  };
  // Each write is read back at once, so the empty section and the deep path each round-trip
  // independently.
  for (const auto& c : cases) {
    EXPECT_TRUE(WriteRegString(c.section, c.name, c.value));
    EXPECT_EQ(ReadRegString(c.section, c.name), c.expected) << c.name;
  }
  // One leading "\" names the same key.
  EXPECT_EQ(ReadRegString("\\" + kKey, "RegistPathSingle"), "/home/사용자/반토라/regs.gorv");
  // A write through the leading-backslash form lands in the key that the plain form reads.
  WriteRegString("\\" + kKey, "cd", "0");
  EXPECT_EQ(ReadRegString(kKey, "cd"), "0");
  EXPECT_TRUE(SettingsStore(settings.SettingsFile()).HasSection(kKey));
}

TEST(RegistryStrings, WriteRemovesTheSubKeyOfTheValuesName) {
  gvtest::ScopedSettings settings;
  SettingsStore store(settings.SettingsFile());
  store.Write(kKey + "\\screen", "x", "1");
  store.Write(kKey + "\\screen\\inner", "y", "2");
  store.Write(kKey + "\\screens", "z", "3");
  // The subkeys "screen" and "screen\inner" share the value's name, while "screens" only shares
  // its first letters.
  EXPECT_TRUE(WriteRegString(kKey, "screen", "1"));
  EXPECT_EQ(ReadRegString(kKey, "screen"), "1");
  EXPECT_FALSE(store.HasSection(kKey + "\\screen"));
  EXPECT_FALSE(store.HasSection(kKey + "\\screen\\inner"));
  // A sibling whose name merely begins with the value's name keeps its values.
  EXPECT_EQ(ReadRegString(kKey + "\\screens", "z"), "3");
}

TEST(RegistryStrings, AFailedWriteIsSilentAndStillTrue) {
  gvtest::ScopedSettings settings;
  // A folder at the settings path makes every write to the file fail.
  std::filesystem::create_directory(settings.SettingsFile());  // cannot be a file now
  // The failure is neither raised nor reported, and nothing is stored, so the read gives back
  // empty.
  EXPECT_TRUE(WriteRegString(kKey, "screen", "1"));
  EXPECT_EQ(ReadRegString(kKey, "screen"), "");
}
