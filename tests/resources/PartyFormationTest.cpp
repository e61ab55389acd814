// The party's formation (toggling a slot, the opening fill) and its four
// carried-item lists as ordered lists of 100 entries: insert, add, remove,
// move up and down, at the lists' ends and when a list is full.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/RecordTestSupport.h"
#include "common/RunError.h"
#include "resources/clsProjectGorvPlayer.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::ErrorOf;

namespace {

using Entry = std::pair<std::string, int>;

std::vector<std::uint8_t> Slots(const clsProjectGorvPlayer& p) {
  std::vector<std::uint8_t> s;
  for (std::int16_t i = 1; i <= 8; ++i) s.push_back(p.TeamFormation(i));
  return s;
}

// Kind `k`'s title and count of entry i.
std::string Title(const clsProjectGorvPlayer& p, int k, std::int16_t i) {
  switch (k) {
    case 1: return p.TeamTakeWeaponFile(i);
    case 2: return p.TeamTakeClothFile(i);
    case 3: return p.TeamTakeUsableItemFile(i);
    default: return p.TeamTakeKeyItemFile(i);
  }
}
int Count(const clsProjectGorvPlayer& p, int k, std::int16_t i) {
  switch (k) {
    case 1: return p.TeamTakeWeaponCount(i);
    case 2: return p.TeamTakeClothCount(i);
    case 3: return p.TeamTakeUsableItemCount(i);
    default: return p.TeamTakeKeyItemCount(i);
  }
}
void Put(clsProjectGorvPlayer& p, int k, std::int16_t i, const std::string& title, int count) {
  switch (k) {
    case 1: p.SetTeamTakeWeaponFile(i, title); p.SetTeamTakeWeaponCount(i, count); break;
    case 2: p.SetTeamTakeClothFile(i, title); p.SetTeamTakeClothCount(i, count); break;
    case 3: p.SetTeamTakeUsableItemFile(i, title); p.SetTeamTakeUsableItemCount(i, count); break;
    default: p.SetTeamTakeKeyItemFile(i, title); p.SetTeamTakeKeyItemCount(i, count); break;
  }
}

std::vector<Entry> List(const clsProjectGorvPlayer& p, int k) {
  std::vector<Entry> l;
  for (std::int16_t i = 1; i <= 100; ++i) l.emplace_back(Title(p, k, i), Count(p, k, i));
  return l;
}

// Entries 1 to n hold "i<n>" with count n % 90, the rest are free.
void Fill(clsProjectGorvPlayer& p, int k, int n) {
  for (std::int16_t i = 1; i <= n; ++i) Put(p, k, i, "i" + std::to_string(i), i % 90);
}

std::vector<Entry> Filled(int n) {
  std::vector<Entry> l;
  for (int i = 1; i <= 100; ++i) l.emplace_back(i <= n ? "i" + std::to_string(i) : "", i <= n ? i % 90 : 0);
  return l;
}

}  // namespace

TEST(PartyFormation, SettingASlotMovesTogglesOrRefuses) {
  clsProjectGorvPlayer p;
  p.SetTeamFormation(4, 5);
  p.SetTeamFormation(3, 2);
  p.ResUnit(5).Joined = false;

  // An empty slot takes the member, which leaves its old slot and joins.
  p.SetTeamFormation(2, 5);
  EXPECT_EQ(Slots(p), (std::vector<std::uint8_t>{0, 5, 2, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.ResUnit(5).Joined);
  EXPECT_EQ(p.TeamFormationCount(), 2);

  // A slot held by another member stays as it is.
  p.SetTeamFormation(3, 7);
  EXPECT_EQ(Slots(p), (std::vector<std::uint8_t>{0, 5, 2, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(p.ResUnit(7).Joined);

  // The member's own slot: a fixed role keeps it there, a normal one leaves.
  for (std::int32_t role : {1, 2, 10}) {
    p.SetMemberRole(5, role);
    p.SetTeamFormation(2, 5);
    EXPECT_EQ(p.TeamFormation(2), 5) << role;
    EXPECT_TRUE(p.ResUnit(5).Joined) << role;
  }
  p.SetMemberRole(5, 0);
  p.SetTeamFormation(2, 5);
  EXPECT_EQ(Slots(p), (std::vector<std::uint8_t>{0, 0, 2, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(p.ResUnit(5).Joined);
  EXPECT_EQ(p.TeamFormationCount(), 1);

  // Slots 7 and 8 are filled and counted like the others.
  p.SetTeamFormation(8, 16);
  p.SetTeamFormation(7, 1);
  EXPECT_EQ(p.TeamFormationCount(), 3);
}

TEST(PartyFormation, ADamagedSlotReadsAsEmpty) {
  clsProjectGorvPlayer p;
  p.SetTeamFormation(1, 3);
  gvtest::TempDir dir;
  ASSERT_TRUE(p.OutputFile(dir.File("p.gorv")));
  std::string bytes = gvtest::TempDir::Read(dir.File("p.gorv"));
  bytes[4104 + 1] = 17;                       // slot 2
  bytes[4104 + 2] = static_cast<char>(255);   // slot 3
  ASSERT_TRUE(p.InputFile(dir.Write("odd.gorv", bytes)));
  EXPECT_EQ(Slots(p), (std::vector<std::uint8_t>{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.TeamFormationCount(), 1);
  p.SetTeamFormation(2, 4);
  EXPECT_EQ(p.TeamFormation(2), 4);
}

TEST(PartyFormation, InitPlacesEnabledMembersOfAFixedRoleInMemberOrder) {
  struct Member {
    std::int16_t number;
    std::int32_t role;
    bool enabled = true;
  };
  struct Case {
    const char* name;
    std::vector<Member> members;
    std::vector<std::uint8_t> slots;
    bool result;
  };
  const Case cases[] = {
      {"three of fixed role among normal ones",
       {{1, 0}, {2, 1}, {3, 0}, {5, 2}, {9, 10}, {16, 0}},
       {2, 5, 9, 0, 0, 0, 0, 0},
       true},
      {"nine: the ninth is left out",
       {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 1}, {11, 2}, {12, 1}, {15, 1}},
       {2, 3, 4, 6, 7, 8, 11, 12},
       false},
      {"eight fill the last slot",
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}},
       {1, 2, 3, 4, 5, 6, 7, 8},
       false},
      {"members not enabled stay out", {{1, 1, false}, {2, 2}, {3, 1, false}}, {2, 0, 0, 0, 0, 0, 0, 0}, true},
      {"nobody", {}, {0, 0, 0, 0, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsProjectGorvPlayer p;
    for (const Member& m : c.members) {
      p.SetMemberUnit(m.number, "u" + std::to_string(m.number));
      p.SetMemberRole(m.number, m.role);
      if (!m.enabled) p.SetMemberLost(m.number, 1);
    }
    // An earlier formation is cleared; Joined flags are the caller's.
    p.SetTeamFormation(1, 14);
    p.SetTeamFormation(6, 13);
    EXPECT_EQ(p.TeamFormationInit(), c.result);
    EXPECT_EQ(Slots(p), c.slots);
    EXPECT_TRUE(p.ResUnit(14).Joined);
    EXPECT_FALSE(p.ResUnit(2).Joined);
  }
}

TEST(PartyItems, EachKindWorksOnItsOwnList) {
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    clsProjectGorvPlayer p;
    ASSERT_TRUE(p.TakeItemAdd(k, "  item  ", 1));
    for (int other = 1; other <= 4; ++other) {
      EXPECT_EQ(Title(p, other, 1), other == k ? "item" : "");
      EXPECT_EQ(p.TakeItemIndex(other, "item"), other == k ? 1 : -1);
      EXPECT_EQ(p.TakeItemUse(other, 1), other == k);
    }
  }
}

// The by-kind accessors the town and the party page use read and write the
// kind's own list; a kind outside 1 to 4 reads as empty and changes nothing.
TEST(PartyItems, ByKindAccessorsReachTheKindsOwnList) {
  for (int k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    clsProjectGorvPlayer p;
    for (int list = 1; list <= 4; ++list) Put(p, list, 7, "t" + std::to_string(list), list);
    const std::vector<std::uint8_t> before = p.Record().Bytes();
    EXPECT_EQ(p.TakeItemFile(k, 7), k >= 1 && k <= 4 ? "t" + std::to_string(k) : "");
    EXPECT_EQ(p.TakeItemCount(k, 7), k >= 1 && k <= 4 ? k : 0);
    p.SetTakeItemCount(k, 7, 42);
    for (int list = 1; list <= 4; ++list) EXPECT_EQ(Count(p, list, 7), list == k ? 42 : list) << list;
    if (k < 1 || k > 4) {
      EXPECT_EQ(p.Record().Bytes(), before);
    }
  }
  clsProjectGorvPlayer p;
  EXPECT_THROW(p.SetTakeItemCount(1, 1, -1), RunError);
  p.SetTakeItemCount(1, 1, 500);
  EXPECT_EQ(p.TakeItemCount(1, 1), Count(p, 1, 1));
  EXPECT_THROW(p.TakeItemFile(1, 101), RunError);
}

TEST(PartyItems, IndexFindsTheExactTitleOrTheFirstFreeEntry) {
  clsProjectGorvPlayer p;
  Fill(p, 1, 3);
  Put(p, 1, 2, "Sword", 1);
  Put(p, 1, 5, "Sword", 2);
  EXPECT_EQ(p.TakeItemIndex(1, "Sword"), 2);
  EXPECT_EQ(p.TakeItemIndex(1, "sword"), -1);
  EXPECT_EQ(p.TakeItemIndex(1, ""), 4);
  EXPECT_FALSE(p.TakeItemUse(1, 4));
  EXPECT_TRUE(p.TakeItemUse(1, 5));
  Fill(p, 1, 100);
  EXPECT_EQ(p.TakeItemIndex(1, ""), -1);
  EXPECT_EQ(p.TakeItemIndex(1, "i100"), 100);
}

TEST(PartyItems, AddInsertsANewTitleWithNoCountAndRefusesAKnownOne) {
  clsProjectGorvPlayer p;
  Fill(p, 2, 3);
  EXPECT_FALSE(p.TakeItemAdd(2, "i2", 1));
  EXPECT_FALSE(p.TakeItemAdd(2, " i3 ", 1));
  // An empty title is already there as long as an entry is free.
  EXPECT_FALSE(p.TakeItemAdd(2, "", 1));
  EXPECT_EQ(List(p, 2), Filled(3));

  ASSERT_TRUE(p.TakeItemAdd(2, "new", 1));
  std::vector<Entry> expected = Filled(3);
  expected.insert(expected.begin(), Entry{"new", 0});
  expected.pop_back();
  EXPECT_EQ(List(p, 2), expected);

  // At the end of the used entries, and at entry 100.
  ASSERT_TRUE(p.TakeItemAdd(2, "tail", 5));
  ASSERT_TRUE(p.TakeItemAdd(2, "hundred", 100));
  EXPECT_EQ(Title(p, 2, 5), "tail");
  EXPECT_EQ(Title(p, 2, 100), "hundred");
  EXPECT_EQ(p.TakeItemIndex(2, ""), 6);
}

TEST(PartyItems, AFullListRefusesAnInsertAndLosesNothing) {
  clsProjectGorvPlayer p;
  Fill(p, 3, 99);
  // One free entry at the end: the insert takes it.
  ASSERT_TRUE(p.TakeItemInsert(3, 1, "first"));
  EXPECT_EQ(Title(p, 3, 1), "first");
  EXPECT_EQ(Title(p, 3, 100), "i99");
  EXPECT_EQ(Count(p, 3, 100), 9);

  const std::string before = BytesOf(p.Record());
  for (std::int16_t at : {1, 50, 100}) {
    EXPECT_FALSE(p.TakeItemInsert(3, at, "more")) << at;
    EXPECT_FALSE(p.TakeItemAdd(3, "more", at)) << at;
  }
  EXPECT_FALSE(p.TakeItemAdd(3, "", 1));
  EXPECT_EQ(BytesOf(p.Record()), before);

  // A gap before the end does not make room: entry 100 would still be pushed out.
  p.SetTeamTakeUsableItemFile(10, "");
  EXPECT_FALSE(p.TakeItemInsert(3, 1, "more"));
  EXPECT_EQ(Title(p, 3, 100), "i99");
}

TEST(PartyItems, RemoveClosesTheGapAndFreesTheLastEntry) {
  clsProjectGorvPlayer p;
  Fill(p, 2, 100);
  ASSERT_TRUE(p.TakeItemRemove(2, 100));
  EXPECT_EQ(List(p, 2), Filled(99));

  Fill(p, 2, 100);
  ASSERT_TRUE(p.TakeItemRemove(2, 1));
  std::vector<Entry> expected = Filled(100);
  expected.erase(expected.begin());
  expected.emplace_back("", 0);
  EXPECT_EQ(List(p, 2), expected);
  // A freed entry is blanks and a zero count, as the designer has always left it.
  EXPECT_EQ(BytesOf(p.Record()).substr(7412 + 99 * 33, 33), std::string(32, ' ') + '\0');

  ASSERT_TRUE(p.TakeItemRemove(2, 50));
  EXPECT_EQ(Title(p, 2, 50), "i52");
  EXPECT_EQ(Count(p, 2, 49), 50);
  EXPECT_EQ(ErrorOf([&] { p.TakeItemRemove(2, 0); }), 9);
  EXPECT_EQ(ErrorOf([&] { p.TakeItemRemove(2, 101); }), 9);
}

TEST(PartyItems, UpAndDownSwapWholeEntriesWithinTheList) {
  clsProjectGorvPlayer p;
  Fill(p, 3, 6);
  p.SetTeamTakeUsableItemFile(6, "");  // entry 6 free, count kept
  const std::vector<Entry> start = List(p, 3);

  EXPECT_FALSE(p.TakeItemUp(3, 1));
  EXPECT_FALSE(p.TakeItemUp(3, 0));
  EXPECT_FALSE(p.TakeItemUp(3, -5));
  EXPECT_FALSE(p.TakeItemDown(3, 100));
  EXPECT_FALSE(p.TakeItemDown(3, 101));
  EXPECT_FALSE(p.TakeItemDown(3, 5));  // never into the free tail
  EXPECT_EQ(List(p, 3), start);

  ASSERT_TRUE(p.TakeItemUp(3, 2));
  EXPECT_EQ(List(p, 3)[0], (Entry{"i2", 2}));
  EXPECT_EQ(List(p, 3)[1], (Entry{"i1", 1}));
  ASSERT_TRUE(p.TakeItemDown(3, 1));
  EXPECT_EQ(List(p, 3), start);

  // Up asks nothing of the entries: free ones swap too.
  ASSERT_TRUE(p.TakeItemUp(3, 100));
  ASSERT_TRUE(p.TakeItemUp(3, 7));
  EXPECT_EQ(List(p, 3)[5], (Entry{"", 0}));
  EXPECT_EQ(List(p, 3)[6], (Entry{"", 6}));

  EXPECT_EQ(ErrorOf([&] { p.TakeItemUp(3, 101); }), 9);
  EXPECT_EQ(ErrorOf([&] { p.TakeItemDown(3, 0); }), 9);
}

TEST(PartyItems, ClearFreesEveryEntryOfOneList) {
  clsProjectGorvPlayer p;
  Fill(p, 4, 100);
  Fill(p, 1, 2);
  ASSERT_TRUE(p.TakeItemClear(4));
  EXPECT_EQ(List(p, 4), Filled(0));
  EXPECT_EQ(List(p, 1), Filled(2));
}

TEST(PartyItems, AKindOutsideTheFourChangesNothing) {
  clsProjectGorvPlayer p;
  for (int k = 1; k <= 4; ++k) Fill(p, k, 3);
  const std::string before = BytesOf(p.Record());
  for (std::int32_t k : {0, 5, -1}) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(p.TakeItemUse(k, 1));
    EXPECT_EQ(p.TakeItemIndex(k, "i1"), -1);
    EXPECT_EQ(p.TakeItemIndex(k, ""), -1);
    // Nothing was inserted or moved, so nothing reports success.
    EXPECT_FALSE(p.TakeItemAdd(k, "x", 1));
    EXPECT_FALSE(p.TakeItemInsert(k, 1, "x"));
    EXPECT_FALSE(p.TakeItemUp(k, 2));
    EXPECT_FALSE(p.TakeItemDown(k, 1));
    EXPECT_TRUE(p.TakeItemRemove(k, 1));
    EXPECT_TRUE(p.TakeItemClear(k));
  }
  EXPECT_EQ(BytesOf(p.Record()), before);
}
