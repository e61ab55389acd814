#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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

// One look at a listing gives the path Path gives and whether a plain file
// (or a link to one) stood there when listed, whatever the letter case of
// the title, for names listed and names added since; among a thousand
// names, so that names alike are looked for among many.
TEST(FileLookup, AListedEntryIsThePathAndKindOfTheEntryFound) {
  namespace fs = std::filesystem;
  gvtest::TempDir dir;
  dir.Write("Hero.UNT", "x");
  dir.Write("folder.wpn/inside", "x");
  dir.Write("target.sde", "x");
  fs::create_symlink(dir.File("target.sde"), dir.File("Linked.SDE"));
  fs::create_symlink(dir.File("folder.wpn"), dir.File("linkedfolder.wpn"));
  for (int i = 0; i < 1000; ++i) dir.Write("f" + std::to_string(i) + ".efc", "x");
  FolderListing listing(dir.path());
  listing.Add("Added.MUS");
  const struct {
    const char* title;
    const char* found;  // nothing: no safe title
    bool plain;
  } cases[] = {
      {"Hero.UNT", "Hero.UNT", true},         {"hero.unt", "Hero.UNT", true},
      {"HERO.unt", "Hero.UNT", true},         {"F999.EFC", "f999.efc", true},
      {"linked.sde", "Linked.SDE", true},     {"FOLDER.WPN", "folder.wpn", false},
      {"LinkedFolder.wpn", "linkedfolder.wpn", false},
      {"added.mus", "Added.MUS", false},  // noted, not listed
      {"missing.unt", "missing.unt", false},  {"../Hero.UNT", nullptr, false},
      {"", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::optional<ListedEntry> entry = listing.Entry(c.title);
    ASSERT_EQ(entry.has_value(), c.found != nullptr);
    if (!entry) continue;
    EXPECT_EQ(entry->path, dir.File(c.found));
    EXPECT_EQ(entry->path, listing.Path(c.title).value());
    EXPECT_EQ(entry->plain, c.plain);
    EXPECT_EQ(entry->plain, listing.IsPlainFile(c.title));
  }
}
