#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileLookup.h"
#include "support/TempDir.h"

using namespace gv;

TEST(FileLookup, FindsDifferentlyCasedNames) {
  gvtest::TempDir dir;
  dir.Write("Sub/Unit.UNT", "x");
  EXPECT_EQ(FindNoCase(dir.File("Sub/Unit.UNT")).value(), dir.File("Sub/Unit.UNT"));
  EXPECT_EQ(FindNoCase(dir.File("sub/unit.unt")).value(), dir.File("Sub/Unit.UNT"));
  EXPECT_FALSE(FindNoCase(dir.File("sub/other.unt")).has_value());
  EXPECT_EQ(ResolveNoCase(dir.File("missing")), dir.File("missing"));
}

// The folders' names are kept from one look to the next: a name made, or a
// folder renamed, right after a look that missed is found by the next.
TEST(FileLookup, FindsANameMadeRightAfterALookThatMissed) {
  gvtest::TempDir dir;
  dir.Write("Sub/a", "x");
  EXPECT_FALSE(FindNoCase(dir.File("sub/unit.unt")).has_value());
  dir.Write("Sub/UNIT.unt", "x");
  EXPECT_EQ(FindNoCase(dir.File("sub/unit.unt")).value(), dir.File("Sub/UNIT.unt"));
  std::filesystem::rename(dir.File("Sub"), dir.File("SUB"));
  EXPECT_EQ(FindNoCase(dir.File("sub/unit.unt")).value(), dir.File("SUB/UNIT.unt"));
  std::filesystem::remove(dir.File("SUB/UNIT.unt"));
  EXPECT_FALSE(FindNoCase(dir.File("sub/unit.unt")).has_value());
}

// Of several entries that differ only in case, the least in byte order is
// picked, whatever order the folder lists them in, by a look and by a
// listing kept for many looks alike.
TEST(FileLookup, OfSeveralCasesTheLeastIsPicked) {
  const struct {
    std::vector<const char*> names;
    const char* look;
  } cases[] = {
      {{"hero.unt", "Hero.unt", "HERO.UNT"}, "hErO.uNt"},
      {{"map.bmp", "MAP.bmp"}, "Map.BMP"},
      {{"ab", "aB", "AB"}, "Ab"},
      {{"town.TWS", "Town.tws", "TOWN.tws"}, "tOWN.TWS"},
      {{"zz1", "Zz1", "ZZ1"}, "zZ1"},
      {{"가a.unt", "가A.unt"}, "가a.UNT"},
  };
  gvtest::TempDir dir;
  for (const auto& c : cases)
    for (const char* n : c.names) dir.Write(n, n);
  const FolderListing listing(dir.path());
  for (const auto& c : cases) {
    const std::string least = *std::min_element(c.names.begin(), c.names.end(), [](const char* a, const char* b) {
      return std::string(a) < std::string(b);
    });
    const std::string look = c.look;
    EXPECT_EQ(SafeJoin(dir.path(), look).value(), dir.File(least)) << look;
    EXPECT_EQ(listing.Path(look).value(), dir.File(least)) << look;
  }
}

TEST(FileLookup, NamesCompareWithoutAsciiCase) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Unit.UNT", "unit.unt", true}, {"a", "A", true},         {"", "", true},
      {"a", "ab", false},             {"가.unt", "가.UNT", true}, {"가", "각", false},
      {"[", "{", false},              {"@", "`", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualNoCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    EXPECT_EQ(EqualNoCase(c.b, c.a), c.equal) << c.b << " " << c.a;
  }
}

TEST(FileLookup, SafeJoinRefusesTitlesThatLeaveTheFolder) {
  gvtest::TempDir dir;
  dir.Write("Hero.unt", "x");
  for (const char* bad : {"../x", "a/b", "", "..", ".", "a\\b"}) {
    EXPECT_FALSE(SafeJoin(dir.path(), bad).has_value()) << bad;
  }
  EXPECT_FALSE(SafeJoin(dir.path(), std::string("a\0b", 3)).has_value());
  EXPECT_EQ(SafeJoin(dir.path(), "hero.UNT").value(), dir.File("Hero.unt"));
  EXPECT_EQ(SafeJoin(dir.path() + "/", "new.unt").value(), dir.File("new.unt"));
}
