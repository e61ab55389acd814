#include <gtest/gtest.h>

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
