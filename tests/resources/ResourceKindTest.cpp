/*
 * Checks that resource kinds 1 to 16 and their three-letter extensions map to each other both
 * ways, and that deleting a resource header also removes its numbered companion files.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/RunError.h"
#include "resources/ResourceKind.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

TEST(ResourceKinds, NumbersAndExtensionsGoTogether) {
  const char* extensions[] = {"stb", "sta", "stp", "atm", "unt", "job", "stg", "efc",
                              "wpn", "clt", "ius", "iky", "mus", "sde", "stm", "ssb"};
  // Kind n pairs with extensions[n - 1], e.g. kind 11 with "wpn".
  for (int n = 1; n <= 16; ++n) {
    auto kind = static_cast<ResourceKind>(n);
    EXPECT_EQ(ResourceExtension(kind), extensions[n - 1]);
    EXPECT_EQ(ResourceKindOfExtension(extensions[n - 1]), kind);
  }
  // Lookup ignores a leading dot and letter case.
  EXPECT_EQ(ResourceKindOfExtension(".WPN"), ResourceKind::Weapon);
  EXPECT_EQ(ResourceKindOfExtension("gvp"), std::nullopt);
  EXPECT_EQ(ResourceKindOfExtension(""), std::nullopt);
  // A number past the last kind gives an empty extension rather than failing.
  EXPECT_EQ(ResourceExtension(static_cast<ResourceKind>(17)), "");
}

TEST(ResourceKinds, CompanionPathsAndDeletingAResource) {
  EXPECT_EQ(CompanionPath("C:\\fx\\slash.efc", 2), "C:\\fx\\slash.efc.r2");
  // Companion number 4 is refused with a RunError.
  EXPECT_THROW(CompanionPath("a.stb", 4), RunError);

  TempDir dir;
  std::string header = dir.Write("slash.efc", "h");
  dir.Write("slash.efc.r1", "wave");
  dir.Write("SLASH.EFC.R3", "x");
  // Number 4 is kept because it is not a companion, and other.efc.r1 belongs to another header.
  dir.Write("slash.efc.r4", "not a companion");
  dir.Write("other.efc.r1", "another resource's");
  EXPECT_TRUE(DeleteResourceFile(header));
  for (const char* gone : {"slash.efc", "slash.efc.r1", "SLASH.EFC.R3"})
    EXPECT_FALSE(std::filesystem::exists(dir.File(gone))) << gone;
  EXPECT_TRUE(std::filesystem::exists(dir.File("slash.efc.r4")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("other.efc.r1")));
  // The header is already gone, so a second delete reports false.
  EXPECT_FALSE(DeleteResourceFile(header));
}
