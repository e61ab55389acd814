// The party record and its file: size and defaults, every field at its
// offset, the limits its setters and getters keep, and the reader's and
// writer's failures. Offsets are written here from the file format.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/ScriptedDialogs.h"
#include "resources/clsProjectGorvPlayer.h"
#include "support/DamagedFiles.h"
#include "support/EveryValue.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::Field;
using gvtest::TempDir;

namespace {

// Bytes in one party record file, ending with the four-byte war funds at 17312, so 17312 + 4 =
// 17316; every save in these tests is checked against this length.
constexpr std::size_t kSize = 17316;

// Member entry n (1 to 16) starts here.
std::size_t Member(int n) { return 88 + static_cast<std::size_t>(n - 1) * 251; }

// Writes the party to saved.gorv in the given folder and returns that file's bytes. Each call
// reuses the same path, so each result replaces the last. A failed write is marked by EXPECT_TRUE
// without stopping the test.
std::string Saved(const clsProjectGorvPlayer& p, const TempDir& dir) {
  const std::string path = dir.File("saved.gorv");
  EXPECT_TRUE(p.OutputFile(path));
  return TempDir::Read(path);
}

// Takes the record by value and overwrites bytes.size() bytes from offset. The result is what a
// save must be when exactly one field differs from the record passed in, and the caller's copy
// stays unchanged.
std::string With(std::string record, std::size_t offset, const std::string& bytes) {
  return record.replace(offset, bytes.size(), bytes);
}

// One raw byte for value, so a field's expected bytes can be built from a number such as 200 or
// 255.
std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

}  // namespace

// A new party saves as zero bytes except two per member: byte 86 of each 251-byte entry holds 25
// (the danger HP percent, as the offset cases below place it) and byte 87 holds 1 (the default
// level). For member 6, Member(6) = 88 + 5 * 251 = 1343, so bytes 1429 and 1430 hold 25 and 1.
TEST(PartyRecord, NewPartyHoldsOnlyEachMembersDangerAndLevel) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvPlayer party;
  const std::string bytes = Saved(party, dir);
  ASSERT_EQ(bytes.size(), kSize);
  // Every byte is checked, so a stray default anywhere in the record fails and reports its index.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    int expected = 0;
    for (int n = 1; n <= 16; ++n) {
      if (i == Member(n) + 86) expected = 25;
      if (i == Member(n) + 87) expected = 1;
    }
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[i]), expected) << "byte " << i;
  }
  // The in-memory defaults agree with the zero bytes: no time count, no member unit, no carried
  // weapon name, and TakeItemIndex(1, "") gives 1 on the fresh party.
  EXPECT_EQ(party.TimeCount, 0);
  EXPECT_EQ(party.MemberUnit(1), "");
  EXPECT_EQ(party.TeamTakeWeaponFile(1), "");
  EXPECT_EQ(party.TakeItemIndex(1, ""), 1);
}

// A read followed by a write keeps every byte, including bytes no setter writes and flag bytes
// holding values the setters never store.
TEST(PartyRecord, AFileWrittenBackIsTheSameBytes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  // Non-zero everywhere, reserved bytes and stray flag values included.
  std::string bytes(kSize, '\0');
  // Byte i is 1 + (i * 7) % 250, so every byte lies in 1 to 250 and none is zero. Byte 5, the
  // fixed flag, gets 1 + 35 = 36, which is neither 0 nor 1.
  for (std::size_t i = 0; i < kSize; ++i) bytes[i] = static_cast<char>(1 + (i * 7) % 250);
  const std::string p = dir.Write("gorvpl1.gorv", bytes);
  clsProjectGorvPlayer party;
  ASSERT_TRUE(party.InputFile(p));
  EXPECT_EQ(Saved(party, dir), bytes);
  // A whole, readable record raises no dialog.
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Each case sets one field on a fresh party and reads it back through its getter. It then checks
// the saved file against a fresh save with only that field's bytes replaced, so a write to any
// other byte fails.
TEST(PartyRecord, EachFieldIsStoredAtItsOffsetAndNowhereElse) {
  struct Case {
    const char* name;
    std::function<void(clsProjectGorvPlayer&)> set;
    std::size_t offset;
    std::string bytes;
    std::function<bool(const clsProjectGorvPlayer&)> readsBack;
  };
  using P = clsProjectGorvPlayer;
  // Member n's entry starts at Member(n), so MemberDead(8) is at 88 + 7 * 251 + 88 = 1933.
  // Formation slots 1 to 8 are bytes 4104 to 4111. Each carried list holds 100 entries of 33 bytes
  // (a 32-byte name, then a count) starting at 4112, 7412, 10712 and 14012, so key item count 100
  // sits at 14012 + 99 * 33 + 32 = 17311. The war funds are four little-endian bytes.
  const Case cases[] = {
      {"HeadWord", [](P& p) { p.SetHeadWord("GORV"); }, 0, "GORV", [](const P&) { return true; }},
      {"Fixed", [](P& p) { p.SetFixed(true); }, 5, Byte(1), [](const P& p) { return p.Fixed(); }},
      {"TeamName", [](P& p) { p.SetTeamName("용사들"); }, 6, Field("용사들", 16),
       [](const P& p) { return p.TeamName() == "용사들"; }},
      {"TeamAbout", [](P& p) { p.SetTeamAbout("The band"); }, 23, Field("The band", 64),
       [](const P& p) { return p.TeamAbout() == "The band"; }},
      {"MemberUnit(1)", [](P& p) { p.SetMemberUnit(1, "hero"); }, 88, Field("hero", 32),
       [](const P& p) { return p.MemberUnit(1) == "hero"; }},
      {"MemberUnit(16)", [](P& p) { p.SetMemberUnit(16, "last"); }, 3853, Field("last", 32),
       [](const P& p) { return p.MemberUnit(16) == "last"; }},
      {"MemberNotJoin(2)", [](P& p) { p.SetMemberNotJoin(2, 7); }, 372, Byte(7),
       [](const P& p) { return p.MemberNotJoin(2) == 7; }},
      {"MemberRole(16)", [](P& p) { p.SetMemberRole(16, 255); }, 3887, Byte(255),
       [](const P& p) { return p.MemberRole(16) == 255; }},
      {"MemberPhoenix(3)", [](P& p) { p.SetMemberPhoenix(3, 1); }, 625, Byte(1),
       [](const P& p) { return p.MemberPhoenix(3) == 1; }},
      {"MemberLost(4)", [](P& p) { p.SetMemberLost(4, 200); }, 877, Byte(200),
       [](const P& p) { return p.MemberLost(4) == 200; }},
      {"MemberLastMessage(5)", [](P& p) { p.SetMemberLastMessage(5, "  Farewell  "); }, 1129, Field("Farewell", 48),
       [](const P& p) { return p.MemberLastMessage(5) == "Farewell"; }},
      {"MemberDangerHPPercent(6)", [](P& p) { p.SetMemberDangerHPPercent(6, 240); }, 1429, Byte(240),
       [](const P& p) { return p.MemberDangerHPPercent(6) == 240; }},
      {"MemberDefaultLevel(7)", [](P& p) { p.SetMemberDefaultLevel(7, 42); }, 1681, Byte(42),
       [](const P& p) { return p.MemberDefaultLevel(7) == 42; }},
      {"MemberDead(8)", [](P& p) { p.SetMemberDead(8, 4); }, 1933, Byte(4),
       [](const P& p) { return p.MemberDead(8) == 4; }},
      {"MemberStatusPoison(9)", [](P& p) { p.SetMemberStatusPoison(9, 3); }, 2185, Byte(3),
       [](const P& p) { return p.MemberStatusPoison(9) == 3; }},
      {"MemberStatusSleep(10)", [](P& p) { p.SetMemberStatusSleep(10, 4); }, 2437, Byte(4),
       [](const P& p) { return p.MemberStatusSleep(10) == 4; }},
      {"MemberStatusStone(11)", [](P& p) { p.SetMemberStatusStone(11, 5); }, 2689, Byte(5),
       [](const P& p) { return p.MemberStatusStone(11) == 5; }},
      {"MemberStatusConfusion(12)", [](P& p) { p.SetMemberStatusConfusion(12, 6); }, 2941, Byte(6),
       [](const P& p) { return p.MemberStatusConfusion(12) == 6; }},
      {"MemberStrategyDefault(13)", [](P& p) { p.SetMemberStrategyDefault(13, "rush"); }, 3252, Field("rush", 32),
       [](const P& p) { return p.MemberStrategyDefault(13) == "rush"; }},
      {"MemberStrategySelfDanger(14)", [](P& p) { p.SetMemberStrategySelfDanger(14, "flee"); }, 3536,
       Field("flee", 32), [](const P& p) { return p.MemberStrategySelfDanger(14) == "flee"; }},
      {"MemberStrategyFriendDanger(15)", [](P& p) { p.SetMemberStrategyFriendDanger(15, "heal"); }, 3820,
       Field("heal", 32), [](const P& p) { return p.MemberStrategyFriendDanger(15) == "heal"; }},
      {"TeamFormation(1)", [](P& p) { p.SetTeamFormation(1, 16); }, 4104, Byte(16),
       [](const P& p) { return p.TeamFormation(1) == 16; }},
      {"TeamFormation(8)", [](P& p) { p.SetTeamFormation(8, 3); }, 4111, Byte(3),
       [](const P& p) { return p.TeamFormation(8) == 3; }},
      {"TeamTakeWeaponFile(1)", [](P& p) { p.SetTeamTakeWeaponFile(1, " sword "); }, 4112, Field("sword", 32),
       [](const P& p) { return p.TeamTakeWeaponFile(1) == "sword"; }},
      {"TeamTakeWeaponCount(100)", [](P& p) { p.SetTeamTakeWeaponCount(100, 5); }, 7411, Byte(5),
       [](const P& p) { return p.TeamTakeWeaponCount(100) == 5; }},
      {"TeamTakeClothFile(1)", [](P& p) { p.SetTeamTakeClothFile(1, "mail"); }, 7412, Field("mail", 32),
       [](const P& p) { return p.TeamTakeClothFile(1) == "mail"; }},
      {"TeamTakeClothCount(2)", [](P& p) { p.SetTeamTakeClothCount(2, 9); }, 7477, Byte(9),
       [](const P& p) { return p.TeamTakeClothCount(2) == 9; }},
      {"TeamTakeUsableItemFile(1)", [](P& p) { p.SetTeamTakeUsableItemFile(1, "herb"); }, 10712,
       Field("herb", 32), [](const P& p) { return p.TeamTakeUsableItemFile(1) == "herb"; }},
      {"TeamTakeUsableItemCount(1)", [](P& p) { p.SetTeamTakeUsableItemCount(1, 12); }, 10744, Byte(12),
       [](const P& p) { return p.TeamTakeUsableItemCount(1) == 12; }},
      {"TeamTakeKeyItemFile(100)", [](P& p) { p.SetTeamTakeKeyItemFile(100, "gate"); }, 17279, Field("gate", 32),
       [](const P& p) { return p.TeamTakeKeyItemFile(100) == "gate"; }},
      {"TeamTakeKeyItemCount(100)", [](P& p) { p.SetTeamTakeKeyItemCount(100, 1); }, 17311, Byte(1),
       [](const P& p) { return p.TeamTakeKeyItemCount(100) == 1; }},
      {"TeamWarFunds", [](P& p) { p.SetTeamWarFunds(0x0A0B0C); }, 17312, std::string("\x0C\x0B\x0A\x00", 4),
       [](const P& p) { return p.TeamWarFunds() == 0x0A0B0C; }},
  };
  TempDir dir;
  ScriptedDialogs dialogs;
  // The baseline is a default party's save; each case's expected file is this baseline with one
  // field replaced.
  const std::string fresh = Saved(clsProjectGorvPlayer(), dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new party per case, so an earlier case's field never shows in a later comparison.
    clsProjectGorvPlayer party;
    c.set(party);
    // HeadWord's check always passes, so only its bytes are compared. "  Farewell  " and " sword "
    // are stored and read back without their outer blanks.
    EXPECT_TRUE(c.readsBack(party));
    EXPECT_EQ(Saved(party, dir), With(fresh, c.offset, c.bytes));
  }
}

// Limits differ between storing and reading. The default level is stored as given but reads
// between 1 and 99. Funds read at most 999999 and key counts at most 99, while sleep and dead read
// 0 to 10. Negative funds pass through unchanged.
TEST(PartyRecord, SettersAndGettersKeepTheirLimits) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvPlayer party;
  struct Case {
    const char* name;
    std::function<void(clsProjectGorvPlayer&, int)> set;
    std::function<int(const clsProjectGorvPlayer&)> get;
    int value, reads;
  };
  using P = clsProjectGorvPlayer;
  // The level and dead setters take a byte, so the test value is cast first; 150 and 20 fit and
  // reach the setter unchanged, while sleep takes an int16.
  auto level = [](P& p, int v) { p.SetMemberDefaultLevel(1, static_cast<std::uint8_t>(v)); };
  auto funds = [](P& p, int v) { p.SetTeamWarFunds(v); };
  auto count = [](P& p, int v) { p.SetTeamTakeKeyItemCount(3, v); };
  auto sleep = [](P& p, int v) { p.SetMemberStatusSleep(2, static_cast<std::int16_t>(v)); };
  auto dead = [](P& p, int v) { p.SetMemberDead(4, static_cast<std::uint8_t>(v)); };
  const Case cases[] = {
      {"default level 0", level, [](const P& p) { return p.MemberDefaultLevel(1); }, 0, 1},
      {"default level 150", level, [](const P& p) { return p.MemberDefaultLevel(1); }, 150, 99},
      {"funds 1,500,000", funds, [](const P& p) { return p.TeamWarFunds(); }, 1500000, 999999},
      {"funds -5", funds, [](const P& p) { return p.TeamWarFunds(); }, -5, -5},
      {"key count 250", count, [](const P& p) { return p.TeamTakeKeyItemCount(3); }, 250, 99},
      {"key count 1000", count, [](const P& p) { return p.TeamTakeKeyItemCount(3); }, 1000, 99},
      {"sleep 12", sleep, [](const P& p) { return p.MemberStatusSleep(2); }, 12, 10},
      {"sleep -3", sleep, [](const P& p) { return p.MemberStatusSleep(2); }, -3, 0},
      {"dead 20", dead, [](const P& p) { return p.MemberDead(4); }, 20, 10},
  };
  // The cases share one party and run in order. So the last values written (level 150, funds -5,
  // key count 1000, dead 20) are what the save below holds.
  for (const Case& c : cases) {
    c.set(party, c.value);
    EXPECT_EQ(c.get(party), c.reads) << c.name;
  }
  // What is stored: the default level as given, the rest held.
  const std::string saved = Saved(party, dir);
  EXPECT_EQ(static_cast<std::uint8_t>(saved[Member(1) + 87]), 150);
  // Funds are stored as given, negative values included, as four little-endian bytes.
  EXPECT_EQ(saved.substr(17312, 4), std::string("\xFB\xFF\xFF\xFF", 4));
  // Key item entry 3's count is at 14012 + 2 * 33 + 32 = 14110; the 1000 written last was stored
  // as 99.
  EXPECT_EQ(saved[14012 + 2 * 33 + 32], 99);
  // Member 4's dead byte is at Member(4) + 88 = 929; the 20 given was stored as 10.
  EXPECT_EQ(saved[Member(4) + 88], 10);

  // A file may hold more than the setters store: the getters hold it.
  std::string odd = saved;
  // Values the setters would not store are planted in the file. They are funds over 999999, a
  // sleep of 200 at member 2's byte Member(2) + 90 = 429, and a dead of 77 at byte 929.
  odd.replace(17312, 4, std::string("\x80\x84\x1E\x00", 4));  // 2,000,000
  odd[Member(2) + 90] = static_cast<char>(200);
  odd[Member(4) + 88] = static_cast<char>(77);
  ASSERT_TRUE(party.InputFile(dir.Write("odd.gorv", odd)));
  EXPECT_EQ(party.TeamWarFunds(), 999999);
  EXPECT_EQ(party.MemberStatusSleep(2), 10);
  EXPECT_EQ(party.MemberDead(4), 10);
  // A file holding values beyond the getters' limits raises no dialog.
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Values out of range raise 6 and indexes out of range raise 9, and a raising call leaves the
// party as it was. Members run 1 to 16, and formation slots run 1 to 8, each holding a member 1 to
// 16. Carried entries and their companion objects run 1 to 100.
TEST(PartyRecord, NumbersOutsideTheirRangeRaiseAndChangeNothing) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvPlayer party;
  // Non-default values are set first, so a raising setter that cleared or rewrote the field would
  // show in the checks after the loop.
  party.SetMemberRole(1, 2);
  party.SetTeamTakeWeaponCount(1, 4);
  const std::string before = Saved(party, dir);
  struct Case {
    const char* name;
    std::function<void()> call;
    int error;
  };
  // Getters and companion accessors raise 9 as setters do, both for index 0 and for one past the
  // end.
  const Case cases[] = {
      {"role 256", [&] { party.SetMemberRole(1, 256); }, 6},
      {"role -1", [&] { party.SetMemberRole(1, -1); }, 6},
      {"count -1", [&] { party.SetTeamTakeWeaponCount(1, -1); }, 6},
      {"member 0", [&] { party.MemberUnit(0); }, 9},
      {"member 17", [&] { party.SetMemberDead(17, 1); }, 9},
      {"member 17 unit", [&] { party.ResUnit(17); }, 9},
      {"slot 0", [&] { party.TeamFormation(0); }, 9},
      {"slot 9", [&] { party.SetTeamFormation(9, 1); }, 9},
      {"formation member 0", [&] { party.SetTeamFormation(1, 0); }, 9},
      {"formation member 17", [&] { party.SetTeamFormation(1, 17); }, 9},
      {"item 0", [&] { party.TeamTakeClothFile(0); }, 9},
      {"item 101", [&] { party.SetTeamTakeUsableItemCount(101, 1); }, 9},
      {"weapon object 101", [&] { party.ResWeapon(101); }, 9},
      {"cloth object 0", [&] { party.ResCloth(0); }, 9},
      {"consumable object 101", [&] { party.ResUsableItem(101); }, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.error) << c.name;
  EXPECT_EQ(party.MemberRole(1), 2);
  EXPECT_EQ(party.TeamTakeWeaponCount(1), 4);
  // Comparing whole saves shows that no other byte changed either.
  EXPECT_EQ(Saved(party, dir), before);
}

// SetFixed turns the flag both ways. A stored 5 reads as not fixed, so Fixed does not treat every
// non-zero byte as true.
TEST(PartyRecord, FixedAndMembersEnabled) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvPlayer party;
  party.SetFixed(true);
  EXPECT_TRUE(party.Fixed());
  party.SetFixed(false);
  EXPECT_FALSE(party.Fixed());
  std::string stray = Saved(party, dir);
  stray[5] = 5;
  ASSERT_TRUE(party.InputFile(dir.Write("stray.gorv", stray)));
  EXPECT_FALSE(party.Fixed());

  struct Case {
    const char* unit;
    std::uint8_t notJoin, lost;
    bool enabled, enabled2;
  };
  // MemberEnabled needs a non-blank unit name, MemberNotJoin 0 and MemberLost 0; MemberEnabled2
  // ignores MemberNotJoin. A name of only blanks counts as no unit.
  const Case cases[] = {
      {"hero", 0, 0, true, true},   {"hero", 1, 0, false, true}, {"hero", 0, 1, false, false},
      {"hero", 1, 1, false, false}, {"", 0, 0, false, false},    {"   ", 0, 0, false, false},
  };
  // Each case sets all three fields of member 3, so nothing carries over from the case before.
  for (const Case& c : cases) {
    party.SetMemberUnit(3, c.unit);
    party.SetMemberNotJoin(3, c.notJoin);
    party.SetMemberLost(3, c.lost);
    EXPECT_EQ(party.MemberEnabled(3), c.enabled) << c.unit << int(c.notJoin) << int(c.lost);
    EXPECT_EQ(party.MemberEnabled2(3), c.enabled2) << c.unit << int(c.notJoin) << int(c.lost);
  }
}

// SetMemberDead reaches into the member's companion unit. A dead value of 0 leaves the unit's HP
// change at -10, while 3 is stored and sets that unit's HP change to -999. Member 5's unit keeps
// its 0.
TEST(PartyRecord, ADeathTakesTheUnitsHitPoints) {
  clsProjectGorvPlayer party;
  party.ResUnit(4).SetUnitChangeHP(-10);
  party.SetMemberDead(4, 0);
  EXPECT_EQ(party.ResUnit(4).UnitChangeHP(), -10);
  party.SetMemberDead(4, 3);
  EXPECT_EQ(party.MemberDead(4), 3);
  EXPECT_EQ(party.ResUnit(4).UnitChangeHP(), -999);
  EXPECT_EQ(party.ResUnit(5).UnitChangeHP(), 0);
}

// ResUnit returns the same kept object on each call, so changes made through it persist.
// SetResUnit and SetResTeam replace what those getters return afterwards, and a default clsResTeam
// brings the name back to empty. Weapon 100, cloth 1 and usable item 50 all lie in the 1 to 100
// range.
TEST(PartyRecord, CompanionObjectsAreKeptAndReplaced) {
  clsProjectGorvPlayer party;
  party.ResUnit(2).SetUnitName("Kept");
  EXPECT_EQ(&party.ResUnit(2), &party.ResUnit(2));
  EXPECT_EQ(party.ResUnit(2).UnitName(), "Kept");
  clsResUnit other;
  other.SetUnitName("Other");
  party.SetResUnit(2, other);
  EXPECT_EQ(party.ResUnit(2).UnitName(), "Other");

  party.ResTeam().SetTeamName("Wolves");
  EXPECT_EQ(party.ResTeam().TeamName(), "Wolves");
  party.SetResTeam(clsResTeam());
  EXPECT_EQ(party.ResTeam().TeamName(), "");

  clsResWeapon sword;
  sword.SetWeaponName("Sword");
  party.SetResWeapon(100, sword);
  EXPECT_EQ(party.ResWeapon(100).WeaponName(), "Sword");
  party.ResCloth(1).SetClothName("Mail");
  EXPECT_EQ(party.ResCloth(1).ClothName(), "Mail");
  party.ResUsableItem(50).SetItemName("Herb");
  EXPECT_EQ(party.ResUsableItem(50).ItemName(), "Herb");
}

// A failed read returns false and shows one dialog: the path and fixed text, followed by the
// case's detail. It changes neither the party nor the file.
TEST(PartyRecord, ReaderRefusesWhatIsNotAWholeRecord) {
  TempDir dir;
  ScriptedDialogs dialogs;
  struct Case {
    const char* name;
    std::function<std::string()> make;
    std::string detail;  // after "상세："
  };
  // An empty file and a file one byte short give the same detail; the unchanged party shows that
  // no field is taken from a partial record.
  const Case cases[] = {
      // Nothing was attempted, so there is no error to describe.
      {"missing", [&] { return dir.File("missing.gorv"); }, ""},
      {"empty", [&] { return dir.Write("empty.gorv", ""); }, "파일에　더　이상　데이터가　없습니다．"},
      {"short", [&] { return dir.Write("short.gorv", std::string(kSize - 1, 'x')); },
       "파일에　더　이상　데이터가　없습니다．"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.make();
    const std::string onDisk = TempDir::Read(path);
    clsProjectGorvPlayer party;
    // A non-default name is set before the read, so a read that stored some fields before failing
    // would change the save compared below.
    party.SetTeamName("kept");
    const std::string before = Saved(party, dir);
    // Dialogs from earlier cases are dropped, so each case sees exactly its own message.
    dialogs.Clear();
    EXPECT_FALSE(party.InputFile(path));
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{path + " 열 수 없습니다.\r\n상세：" + c.detail});
    EXPECT_EQ(Saved(party, dir), before);
    EXPECT_EQ(TempDir::Read(path), onDisk);
  }
  // A failed read does not create the absent file.
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing.gorv")));
}

// Noise of the record's size is read whole. Every member, slot and carried
// entry then reads or raises a RunError, the levels and counts come out
// without harm, and a write gives the same bytes back.
TEST(PartyRecord, NoiseOfTheRecordsSizeReadsWithoutHarm) {
  TempDir dir;
  ScriptedDialogs dialogs;
  // Each seed's noise has the record's exact length and is accepted as a record.
  for (unsigned seed : gvtest::kNoiseSeeds) {
    SCOPED_TRACE(seed);
    const std::string noise = gvtest::RandomBytes(kSize, seed);
    const std::string path = dir.Write("noise.gorv", noise);
    clsProjectGorvPlayer party;
    ASSERT_TRUE(party.InputFile(path));
    gvtest::ReadEveryValue(party);
    // Compared through EXPECT_TRUE on ==, so a failure prints no dump of the 17316 bytes.
    EXPECT_TRUE(Saved(party, dir) == noise);
    EXPECT_TRUE(dialogs.Messages().empty());
  }
}

// The writer replaces an existing file even when it is read-only and 40 bytes longer than a
// record. The extra bytes are gone afterwards, and the new record reads back.
TEST(PartyRecord, WriterReplacesAReadOnlyFileAndReportsFailure) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvPlayer party;
  party.SetTeamName("Saved");
  const std::string p = dir.Write("p1.dat", std::string(kSize + 40, 'x'));
  // The file keeps only owner read permission; the write below must still succeed and leave
  // exactly kSize bytes.
  std::filesystem::permissions(p, std::filesystem::perms::owner_read);
  ASSERT_TRUE(party.OutputFile(p));
  EXPECT_EQ(TempDir::Read(p).size(), kSize);
  clsProjectGorvPlayer back;
  ASSERT_TRUE(back.InputFile(p));
  EXPECT_EQ(back.TeamName(), "Saved");

  // A folder that does not exist makes the write return false, and the description of PathNotFound
  // is the only dialog shown.
  EXPECT_FALSE(party.OutputFile(dir.File("no folder/p1.dat")));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{RunError::DescriptionOf(err::PathNotFound)});
}
