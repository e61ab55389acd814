/*
 * Exercises clsProjectGORV's fixed-size record of 17087 bytes: its default contents, where each
 * field sits, and how values are stored. Colour groups are laid out blue, green, red and then a
 * reserved byte, while the packed RGB value holds red in its low byte. Text fields are cut or
 * padded to their width and trimmed either on read or on write. Credit pages outside 1 to 16 raise
 * error 9. File reading and writing are checked for an exact round trip, for a failed read that
 * keeps the trimmed path, and for overwriting a read-only file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordTestSupport.h"
#include "common/RunError.h"
#include "model/clsProjectGORV.h"
#include "platform/ScriptedDialogs.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::ErrorOf;
using gvtest::Field;
using gvtest::Put;
using gvtest::TempDir;

TEST(ProjectRecord, NewFileHoldsTheDefaultBytes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGORV project;
  ASSERT_TRUE(project.OutputFile(dir.File("new.gvp")));

  // A new record is all zeros except for a few defaults. The title "Untitled!" is at offset 1 in a
  // 64-byte field. WinLoseViewTime is 5 at 298, and BalanceLostLimit is 30 at 2964.
  std::string expected(17087, '\0');
  Put(expected, 1, Field("Untitled!", 64));
  expected[196] = 1;
  expected[197] = 60;
  expected[297] = 1;
  expected[298] = 5;
  expected[2960] = 100;
  expected[2961] = 100;
  expected[2964] = 30;
  EXPECT_EQ(TempDir::Read(dir.File("new.gvp")), expected);

  clsProjectGORV read;
  // The title is set first, so the assertion shows that InputFile replaced it.
  read.SetScenarioTitle("other");
  ASSERT_TRUE(read.InputFile(dir.File("new.gvp")));
  EXPECT_EQ(read.ScenarioTitle(), "Untitled!");
  EXPECT_EQ(read.ScenarioAuthor(), "");
  EXPECT_EQ(read.WinLoseViewTime(), 5);
  EXPECT_EQ(read.BalanceLostLimit(), 30);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(ProjectRecord, FieldsLandAtTheirOffsets) {
  clsProjectGORV p;
  p.SetFixed(true);
  p.SetScenarioAuthor("작가");
  p.SetScenarioAbout("about");
  p.SetTeamBGM("team");
  p.SetWinSound("win");
  p.SetLoseSound("lose");
  p.SetWinLoseViewTime(-2);
  p.SetEffectSwordLD("s0");
  p.SetEffectSpearRD("s10");
  p.SetEffectBowRU("s19");
  p.SetBalanceEnemyLevelType(1);
  p.SetBalanceDefaultStrategy("strat");
  p.SetBalanceViewEnemyInfo(1);
  p.SetUserLevel(2);
  p.SetCreditTitle(1, "t1");
  p.SetCreditStaff4(16, "s4");
  p.SetCreditScroll(2);
  p.SetCreditBGM("end");

  std::string b = BytesOf(p.Record());
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b.substr(66, 64), Field("작가", 64));
  EXPECT_EQ(b.substr(131, 5), "about");
  EXPECT_EQ(b.substr(198, 4), "team");
  EXPECT_EQ(b.substr(231, 3), "win");
  EXPECT_EQ(b.substr(264, 4), "lose");
  // WinLoseViewTime is a 16-bit little-endian value, so -2 is stored as FE FF.
  EXPECT_EQ(b.substr(298, 2), std::string("\xFE\xFF", 2));
  EXPECT_EQ(b.substr(300, 32), Field("s0", 32));
  // Effects are 33 bytes apart from 300, each a 32-byte field. For example, effect 19 lands at 300
  // + 19 × 33 = 927, and 959 is the byte just past its field.
  EXPECT_EQ(b.substr(630, 3), "s10");
  EXPECT_EQ(b.substr(927, 32), Field("s19", 32));
  EXPECT_EQ(b[959], 0);  // the reserved byte after the last effect
  EXPECT_EQ(b[2965], 1);
  EXPECT_EQ(b.substr(2966, 5), "strat");
  EXPECT_EQ(b[2998], 1);
  EXPECT_EQ(b[4998], 2);
  EXPECT_EQ(b.substr(9247, 32), Field("t1", 32));
  // Credit pages are 365 bytes apart from 9247, and Staff4 sits 132 bytes into its page. Page 16
  // is therefore 9247 + 5475 + 132 = 14854.
  EXPECT_EQ(b.substr(9247 + 365 * 15 + 132, 32), Field("s4", 32));
  EXPECT_EQ(b[15087], 2);
  EXPECT_EQ(b.substr(15088, 3), "end");
  // Effect(10) reads the same field as EffectSpearRD.
  EXPECT_EQ(p.Effect(10), "s10");
  EXPECT_EQ(p.EffectBowRU(), "s19");
}

TEST(ProjectRecord, FixedIsATruthValueStoredAsOneOrZero) {
  clsProjectGORV p;
  // Any nonzero value is stored as 1.
  p.SetFixed(5);
  EXPECT_TRUE(p.Fixed());
  EXPECT_EQ(p.Record().Byte(0), 1);
  p.SetFixed(0);
  EXPECT_FALSE(p.Fixed());
  EXPECT_EQ(p.Record().Byte(0), 0);
}

TEST(ProjectRecord, ColourGroupsAreBlueGreenRedThenReserved) {
  clsProjectGORV p;
  p.SetColorASMessageForeR(1);
  p.SetColorASMessageForeG(2);
  p.SetColorASMessageForeB(3);
  // 197121 is 1 + 2 × 256 + 3 × 65536, so red is the low byte of the packed value. In the record
  // the bytes run blue, green, red, then zero.
  EXPECT_EQ(p.ColorASMessageForeRGB(), 197121u);
  std::string b = BytesOf(p.Record());
  EXPECT_EQ(b.substr(6999, 4), std::string("\x03\x02\x01\x00", 4));

  // Named groups by their file offsets, the ending and damage groups included.
  struct Case {
    std::function<void(clsProjectGORV&)> set;
    std::function<std::uint32_t(const clsProjectGORV&)> rgb;
    std::size_t offset;
  };
  const Case cases[] = {
      {[](clsProjectGORV& c) { c.SetColorBSDamage1ForeR(9); },
       [](const clsProjectGORV& c) { return c.ColorBSDamage1ForeRGB(); }, 7055},
      {[](clsProjectGORV& c) { c.SetColorBSDamage1BackR(9); },
       [](const clsProjectGORV& c) { return c.ColorBSDamage1BackRGB(); }, 7059},
      {[](clsProjectGORV& c) { c.SetColorEndTitleForeR(9); },
       [](const clsProjectGORV& c) { return c.ColorEndTitleForeRGB(); }, 7071},
      {[](clsProjectGORV& c) { c.SetColorEndStaffBackR(9); },
       [](const clsProjectGORV& c) { return c.ColorEndStaffBackRGB(); }, 7083},
      {[](clsProjectGORV& c) { c.SetColorASStatusNormalForeR(9); },
       [](const clsProjectGORV& c) { return c.ColorASStatusNormalForeRGB(); }, 7039},
  };
  for (const Case& c : cases) {
    clsProjectGORV q;
    c.set(q);
    EXPECT_EQ(c.rgb(q), 9u);
    // offset + 2 is the red byte of a four-byte group, so setting red to 9 must show there.
    EXPECT_EQ(q.Record().Byte(c.offset + 2), 9) << c.offset;
  }
}

TEST(ProjectRecord, TextIsCutOrPaddedAndTrimmedOnlyWhereTheFieldSaysSo) {
  clsProjectGORV p;
  std::string seventy(70, 'x');
  // Seventy letters cycling A to Z, so the first 64 can be told apart from the rest.
  for (int i = 0; i < 70; ++i) seventy[i] = static_cast<char>('A' + i % 26);
  p.SetScenarioTitle(seventy);
  EXPECT_EQ(p.ScenarioTitle(), seventy.substr(0, 64));
  // The 65th letter is dropped, and the byte after the 64-byte title stays zero.
  EXPECT_EQ(p.Record().Byte(65), 0);

  p.SetTeamBGM("  march");
  EXPECT_EQ(p.TeamBGM(), "march");
  // The getter trims leading spaces but the record keeps them, whereas the strategy setter below
  // trims before storing.
  EXPECT_EQ(BytesOf(p.Record()).substr(198, 7), "  march");
  p.SetBalanceDefaultStrategy("  guard");
  EXPECT_EQ(BytesOf(p.Record()).substr(2966, 5), "guard");
}

TEST(ProjectRecord, CreditPagesOutsideOneToSixteenRaiseNine) {
  clsProjectGORV p;
  EXPECT_EQ(ErrorOf([&] { p.CreditTitle(0); }), 9);
  EXPECT_EQ(ErrorOf([&] { p.SetCreditTitle(17, "x"); }), 9);
  EXPECT_EQ(ErrorOf([&] { p.SetCreditStaff2(-1, "x"); }), 9);
  std::string before = BytesOf(p.Record());
  p.SetCreditTitle(1, "first");
  p.SetCreditTitle(16, "last");
  std::string after = BytesOf(p.Record());
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i)
    if (before[i] != after[i]) {
      ++changed;
      bool inFirst = i >= 9247 && i < 9247 + 32;
      bool inLast = i >= 9247 + 365 * 15 && i < 9247 + 365 * 15 + 32;
      EXPECT_TRUE(inFirst || inLast) << i;
    }
  // 64 changed bytes means every byte of both 32-byte titles differs from the fresh record, so the
  // setter fills the whole field.
  EXPECT_EQ(changed, 64);
  EXPECT_EQ(p.CreditTitle(16), "last");
}

TEST(ProjectRecord, ReservedBytesAndEveryFieldSurviveARoundTrip) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string bytes(17087, '\0');
  // Every byte is set by (i × 7 + 3) mod 251, e.g. byte 0 is 3. An exact copy therefore shows that
  // reserved bytes, and a fixed byte other than 1, are written back as read.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + 3) % 251);
  std::string path = dir.Write("odd.gvp", bytes);
  clsProjectGORV p;
  ASSERT_TRUE(p.InputFile(path));
  EXPECT_EQ(p.Path(), path);
  ASSERT_TRUE(p.OutputFile(dir.File("again.gvp")));
  EXPECT_EQ(TempDir::Read(dir.File("again.gvp")), bytes);
}

TEST(ProjectRecord, InputFileKeepsThePathEvenWhenTheReadFails) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGORV p;
  p.SetScenarioAuthor("kept");
  // The trailing spaces are trimmed from the path, which is kept even though the read fails. The
  // fields are left as they were, one message is shown, and no file is created.
  EXPECT_FALSE(p.InputFile(dir.File("none.gvp") + "  "));
  EXPECT_EQ(p.Path(), dir.File("none.gvp"));
  EXPECT_EQ(p.ScenarioAuthor(), "kept");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], dir.File("none.gvp") + " 열 수 없습니다.\r\n상세：파일을　찾을　수　없습니다．");
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.gvp")));
}

TEST(ProjectRecord, WritesOverAReadOnlyFile) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string path = dir.Write("ro.gvp", "old");
  // Owner write permission is removed. OutputFile still writes the full record, and afterwards the
  // file is writable by its owner again.
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  clsProjectGORV p;
  ASSERT_TRUE(p.OutputFile(path));
  EXPECT_EQ(std::filesystem::file_size(path), 17087u);
  auto perms = std::filesystem::status(path).permissions();
  EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
  EXPECT_TRUE(dialogs.Messages().empty());
}
