/*
 * Checks clsProjectGorvSTORY against a byte layout that the test itself computes. After 8 header
 * bytes, each of the 9 rows holds 32 scene, 32 battle, 32 stage and 32 party records, in that
 * order. NewStoryBytes builds the file a new story should write, and PatternBytes fills every byte
 * so that reserved bytes can be told apart. ReservedOrElsewhere and Reserved mark the bytes that
 * scene operations must leave untouched. The tests cover offsets, defaults, trimming, index and
 * range errors, SceneInit, Class_Initialize, CheckFixed, SceneExchange and byte-exact round trips.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordTestSupport.h"
#include "common/RunError.h"
#include "model/clsProjectGorvSTORY.h"
#include "platform/ScriptedDialogs.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::ErrorOf;
using gvtest::Put;
using gvtest::TempDir;

namespace {

// 8 header bytes plus 9 rows of 125600 bytes.
constexpr std::size_t kSize = 1130408;

// Where the four records of scene (x, y) start in the file.
std::size_t SceneAt(int x, int y) { return 8 + 125600 * y + 115 * x; }
// A row is 125600 bytes: 32 scene records of 115 bytes (3680), then 32 battle records of 1482
// bytes ending at 51104, 32 stage records of 1075 bytes ending at 85504, and 32 party records of
// 1253 bytes. For example, SceneAt(5,2) = 8 + 251200 + 575 = 251783.
std::size_t BattleAt(int x, int y) { return 8 + 125600 * y + 3680 + 1482 * x; }
std::size_t StageAt(int x, int y) { return 8 + 125600 * y + 51104 + 1075 * x; }
std::size_t PartyAt(int x, int y) { return 8 + 125600 * y + 85504 + 1253 * x; }

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The file of a new story, built from the published layout.
std::string NewStoryBytes() {
  // Starts from zeros and blanks every text field. Each battle record holds four 101-byte message
  // pages from offset 67, each with first byte 1, a 64-byte text at +3 and a 32-byte voice at +68.
  // The byte 1 at +480 is the default designate level.
  std::string b(kSize, '\0');
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 32; ++x) {
      Put(b, SceneAt(x, y), Blanks(32));
      Put(b, SceneAt(x, y) + 33, Blanks(16));
      std::size_t bt = BattleAt(x, y);
      Put(b, bt, Blanks(32));
      Put(b, bt + 33, Blanks(32));
      for (int p = 0; p < 4; ++p) {
        b[bt + 67 + 101 * p] = 1;
        Put(b, bt + 67 + 101 * p + 3, Blanks(64));
        Put(b, bt + 67 + 101 * p + 68, Blanks(32));
      }
      b[bt + 480] = 1;
      std::size_t st = StageAt(x, y);
      // Three 157-byte sections, read by the tests as adventure, picture and movie, each have a
      // 32-byte file name and four 12-byte branch names at 33, 46, 59 and 72.
      for (std::size_t link : {0, 157, 314}) {
        Put(b, st + link, Blanks(32));
        for (int k = 0; k < 4; ++k) Put(b, st + link + 33 + 13 * k, Blanks(12));
      }
      // Default link targets: branch 1 goes one column right, branch 2 up-right, branch 3
      // down-right and branch 4 two columns right. Columns wrap modulo 32 and rows modulo 9, so
      // from (31,8) branch 3 leads to (0,0). X bytes sit at +85 to +88 and Y bytes at +89 to +92.
      const int tx[4] = {(x + 1) % 32, (x + 1) % 32, (x + 1) % 32, (x + 2) % 32};
      const int ty[4] = {y, (y + 8) % 9, (y + 1) % 9, y};
      for (int k = 0; k < 4; ++k) {
        b[st + 85 + k] = static_cast<char>(tx[k]);
        b[st + 89 + k] = static_cast<char>(ty[k]);
      }
      // The goto key item at +478 and the party's take-key item at +1120 are the remaining blank
      // fields.
      Put(b, st + 471 + 7, Blanks(32));
      Put(b, PartyAt(x, y) + 1120, Blanks(32));
    }
  }
  return b;
}

// A story file whose every byte is set, reserved ones included.
std::string PatternBytes() {
  std::string b(kSize, '\0');
  // Every byte becomes an uppercase letter and so is nonzero, which lets a test tell kept bytes
  // from cleared ones.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>('A' + (i * 13) % 26);
  return b;
}

// True for the reserved bytes of scene (x, y)'s records, and for bytes
// outside that scene.
bool ReservedOrElsewhere(std::size_t i, int x, int y) {
  // The scene record's reserved bytes are the separators at 32 and 49 and everything from 52 on;
  // the type is at 50 and the fixed flag at 51.
  auto in = [&](std::size_t start, std::size_t size) { return i >= start && i < start + size; };
  if (in(SceneAt(x, y), 115)) {
    std::size_t o = i - SceneAt(x, y);
    return o == 32 || o == 49 || o >= 52;
  }
  if (in(BattleAt(x, y), 1482)) {
    std::size_t o = i - BattleAt(x, y);
    // Within each 101-byte message page, bytes 67 and 100 are unused.
    if (o >= 67 && o < 471) return (o - 67) % 101 == 67 || (o - 67) % 101 == 100;
    return o == 32 || o == 65 || o >= 482;
  }
  if (in(StageAt(x, y), 1075)) {
    std::size_t o = i - StageAt(x, y);
    if (o < 471) {
      // The same offsets count in each 157-byte section, although link targets at 85 to 92 exist
      // only in the first; after the sections, a 39-byte goto block at 471 is followed by reserved
      // bytes.
      std::size_t l = o % 157;
      return l == 32 || l == 45 || l == 58 || l == 71 || l == 84 || l >= 93;
    }
    return o >= 471 + 39;
  }
  if (in(PartyAt(x, y), 1253)) {
    std::size_t o = i - PartyAt(x, y);
    // Sixteen 70-byte member entries use only their first 6 bytes; the 32-byte item at 1120 ends
    // at 1152.
    if (o < 1120) return o % 70 >= 6;
    return o >= 1152;
  }
  return true;
}

// True for a reserved byte anywhere in the file.
bool Reserved(std::size_t i) {
  // Header bytes 0 to 4 are reserved; 5, 6 and 7 hold the fixed flag and the start column and row.
  // Otherwise the row and column are found first: for example, i = 8+125600+3680+2*1482+10 gives
  // y=1, o=6654, x=(6654-3680)/1482=2.
  if (i < 8) return i < 5;
  int y = static_cast<int>((i - 8) / 125600);
  std::size_t o = (i - 8) % 125600;
  int x = o < 3680 ? o / 115 : o < 51104 ? (o - 3680) / 1482 : o < 85504 ? (o - 51104) / 1075 : (o - 85504) / 1253;
  return ReservedOrElsewhere(i, x, y);
}

// Loads PatternBytes through InputFile, so the story starts with every byte set.
clsProjectGorvSTORY PatternStory(const TempDir& dir) {
  clsProjectGorvSTORY s;
  EXPECT_TRUE(s.InputFile(dir.Write("pattern.gpr", PatternBytes())));
  return s;
}

}  // namespace

// Writing a new story must give exactly the computed layout and no dialog; the two reads confirm
// the defaults of 1.
TEST(StoryGrid, NewStoryFileHoldsTheClearedScenes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvSTORY s;
  ASSERT_TRUE(s.OutputFile(dir.File("gorvstry.gpr")));
  std::string file = TempDir::Read(dir.File("gorvstry.gpr"));
  ASSERT_EQ(file.size(), kSize);
  EXPECT_TRUE(file == NewStoryBytes());
  EXPECT_EQ(s.BSMessageUnitNumber(7, 3, 4), 1);
  EXPECT_EQ(s.BattleStageEnemyTeamDesignateLevel(31, 8), 1);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// New stories share one cleared record as their start: what one story
// changes or reads reaches no story made after it.
TEST(StoryGrid, EveryNewStoryStartsClearedWhateverEarlierOnesHold) {
  TempDir dir;
  ScriptedDialogs dialogs;
  {
    clsProjectGorvSTORY first;
    first.SetSceneCaption(0, 0, "first");
    first.SetStartUpPositionX(5);
    ASSERT_TRUE(first.InputFile(dir.Write("pattern.gpr", std::string(kSize, 'p'))));
  }
  clsProjectGorvSTORY second;
  EXPECT_TRUE(BytesOf(second.Record()) == NewStoryBytes());
  EXPECT_TRUE(dialogs.Messages().empty());
}

// The cases cover the corner (31,8), the top row near the right edge, and an interior scene with
// no wrap.
TEST(StoryGrid, DefaultBranchTargetsWrapAtTheEdges) {
  clsProjectGorvSTORY s;
  struct Case {
    int x, y;
    int targets[4][2];
  };
  const Case cases[] = {
      {31, 8, {{0, 8}, {0, 7}, {0, 0}, {1, 8}}},
      {30, 0, {{31, 0}, {31, 8}, {31, 1}, {0, 0}}},
      {3, 4, {{4, 4}, {4, 3}, {4, 5}, {5, 4}}},
  };
  for (const Case& c : cases)
    for (int b = 1; b <= 4; ++b) {
      EXPECT_EQ(s.AdventureStageLinkDirectionX(c.x, c.y, b), c.targets[b - 1][0]) << c.x << "," << c.y << " " << b;
      EXPECT_EQ(s.AdventureStageLinkDirectionY(c.x, c.y, b), c.targets[b - 1][1]) << c.x << "," << c.y << " " << b;
    }
}

// Sets one field of each kind in scene (5,2) and finds its bytes. Page p starts at
// bt+67+101*(p-1), and member m at pt+70*(m-1), with BeGuest at +2 and LevelUp at +5.
TEST(StoryGrid, PropertiesLandAtTheirOffsets) {
  clsProjectGorvSTORY s;
  const int x = 5, y = 2;
  s.SetFixed(true);
  s.SetStartUpPositionX(31);
  s.SetStartUpPositionY(8);
  s.SetSceneSymbol(x, y, "sym");
  s.SetSceneCaption(x, y, "cap");
  s.SetSceneType(x, y, 7);
  s.SetSceneFixed(x, y, 1);
  s.SetBattleStageFile(x, y, "field");
  s.SetBattleStageEnemyTeam(x, y, "team");
  s.SetBattleStageEnemyLevelFixed(x, y, 1);
  s.SetBSMessageUnitNumber(x, y, 2, 9);
  s.SetBSMessageIsEnemy(x, y, 3, 1);
  s.SetBSMessageNoImage(x, y, 4, 1);
  s.SetBSMessageText(x, y, 4, "hello");
  s.SetBSMessageVoice(x, y, 1, "voice");
  s.SetBattleStageCompleteLeaderDead(x, y, 1);
  s.SetBattleStageLimitTime(x, y, 12);
  s.SetBattleStageTimeOver(x, y, 1);
  s.SetBattleStageBonusMoney(x, y, 0x01020304);
  s.SetBattleStageBonusExp(x, y, -2);
  s.SetBattleStageEnemyTeamDesignateLevel(x, y, 200);
  s.SetAdventureStageFile(x, y, "town");
  s.SetAdventureStageBranch3(x, y, "east");
  s.SetAdventureStageLinkDirectionX(x, y, 4, 20);
  s.SetAdventureStageLinkDirectionY(x, y, 1, 6);
  s.SetPictureStageFile(x, y, "pic");
  s.SetMovieStageFile(x, y, "mov");
  s.SetGotoPositionX(x, y, 17);
  s.SetGotoPositionY(x, y, 3);
  s.SetGotoValueType(x, y, 8);
  s.SetGotoMin(x, y, 10);
  s.SetGotoMax(x, y, -1);
  s.SetGotoKeyItem(x, y, "key");
  s.SetMemberBeGuest(x, y, 2, 1);
  s.SetMemberLevelUp(x, y, 16, 3);
  s.SetTakeKeyItem(x, y, "  gift");

  std::string b = BytesOf(s.Record());
  // Header bytes 5, 6 and 7 hold the fixed flag 1, the start column 31 and the start row 8.
  EXPECT_EQ(b.substr(5, 3), "\x01\x1f\x08");
  std::size_t sc = SceneAt(x, y), bt = BattleAt(x, y), st = StageAt(x, y), pt = PartyAt(x, y);
  EXPECT_EQ(b.substr(sc, 3), "sym");
  EXPECT_EQ(b.substr(sc + 33, 3), "cap");
  EXPECT_EQ(b.substr(sc + 50, 2), "\x07\x01");
  EXPECT_EQ(b.substr(bt, 5), "field");
  EXPECT_EQ(b.substr(bt + 33, 4), "team");
  EXPECT_EQ(b[bt + 66], 1);
  EXPECT_EQ(b[bt + 67 + 101], 9);
  EXPECT_EQ(b[bt + 67 + 202 + 1], 1);
  EXPECT_EQ(b[bt + 67 + 303 + 2], 1);
  EXPECT_EQ(b.substr(bt + 67 + 303 + 3, 5), "hello");
  EXPECT_EQ(b.substr(bt + 67 + 68, 5), "voice");
  // Leader-dead, time 12 and time-over come first, then money 0x01020304 little-endian as 04 03 02
  // 01, exp -2 as fe ff and level 200 as c8 00.
  EXPECT_EQ(b.substr(bt + 471, 11), std::string("\x01\x0c\x01\x04\x03\x02\x01\xfe\xff\xc8\x00", 11));
  EXPECT_EQ(b.substr(st, 4), "town");
  EXPECT_EQ(b.substr(st + 59, 4), "east");
  EXPECT_EQ(b[st + 88], 20);
  EXPECT_EQ(b[st + 89], 6);
  EXPECT_EQ(b.substr(st + 157, 3), "pic");
  EXPECT_EQ(b.substr(st + 314, 3), "mov");
  // Goto column 17, row 3 and value type 8, then min 10 as 0a 00 and max -1 as ff ff.
  EXPECT_EQ(b.substr(st + 471, 7), std::string("\x11\x03\x08\x0a\x00\xff\xff", 7));
  EXPECT_EQ(b.substr(st + 478, 3), "key");
  EXPECT_EQ(b[pt + 70 + 2], 1);
  EXPECT_EQ(b[pt + 70 * 15 + 5], 3);
  EXPECT_EQ(b.substr(pt + 1120, 6), "  gift");  // stored untrimmed
  EXPECT_EQ(s.TakeKeyItem(x, y), "gift");
  EXPECT_EQ(s.BattleStageBonusExp(x, y), -2);
}

// Twenty letters are cut to the caption's 16, and blanks around a symbol are removed before it is
// stored.
TEST(StoryGrid, TextIsTrimmedThenCutToTheField) {
  clsProjectGorvSTORY s;
  s.SetSceneCaption(0, 0, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(s.SceneCaption(0, 0), "ABCDEFGHIJKLMNOP");
  s.SetSceneSymbol(1, 1, "  mark  ");
  EXPECT_EQ(s.SceneSymbol(1, 1), "mark");
  EXPECT_EQ(BytesOf(s.Record()).substr(SceneAt(1, 1), 4), "mark");
}

// Index errors raise number 9 and out-of-range values raise 6. None of the calls may change any
// byte of the record.
TEST(StoryGrid, IndexAndRangeErrorsStoreNothing) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvSTORY s;
  const std::string before = BytesOf(s.Record());
  struct Case {
    const char* what;
    std::function<void()> call;
    int error;
  };
  const Case cases[] = {
      {"page 5", [&] { s.SetBSMessageText(0, 0, 5, "x"); }, 9},
      {"page 0", [&] { s.BSMessageVoice(0, 0, 0); }, 9},
      {"member 0", [&] { s.SetMemberBeJoin(0, 0, 0, 1); }, 9},
      {"member 17", [&] { s.MemberLevelUp(0, 0, 17); }, 9},
      {"branch 0", [&] { s.SetAdventureStageLinkDirectionX(0, 0, 0, 1); }, 9},
      {"column 32", [&] { s.SetSceneType(32, 0, 1); }, 9},
      {"column -1", [&] { s.SceneType(-1, 0); }, 9},
      {"row 9", [&] { s.SetTakeKeyItem(0, 9, "x"); }, 9},
      {"init row 9", [&] { s.SceneInit(0, 9); }, 9},
      {"exchange", [&] { s.SceneExchange(0, 0, 0, 9); }, 9},
      {"start 256", [&] { s.SetStartUpPositionX(256); }, 6},
      {"start -1", [&] { s.SetStartUpPositionY(-1); }, 6},
      {"exp 32768", [&] { s.SetBattleStageBonusExp(0, 0, 32768); }, 6},
      {"exp -32769", [&] { s.SetBattleStageBonusExp(0, 0, -32769); }, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
  EXPECT_TRUE(BytesOf(s.Record()) == before);

  std::string file = NewStoryBytes();
  // A level of 300 (2c 01) can only come from a file; reading it back raises 6.
  Put(file, BattleAt(2, 1) + 480, std::string("\x2c\x01", 2));  // 300
  ASSERT_TRUE(s.InputFile(dir.Write("level.gpr", file)));
  EXPECT_EQ(ErrorOf([&] { s.BattleStageEnemyTeamDesignateLevel(2, 1); }), 6);
}

// After SceneInit(4,5), that scene's non-reserved bytes match a new story, and every other byte
// keeps the pattern.
TEST(StoryGrid, SceneInitClearsOneSceneAndNothingElse) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvSTORY s = PatternStory(dir);
  const std::string before = BytesOf(s.Record());
  const std::string fresh = NewStoryBytes();
  s.SceneInit(4, 5);
  const std::string after = BytesOf(s.Record());
  for (std::size_t i = 0; i < kSize; ++i) {
    if (ReservedOrElsewhere(i, 4, 5)) {
      ASSERT_EQ(after[i], before[i]) << i;
    } else {
      ASSERT_EQ(after[i], fresh[i]) << i;
    }
  }
}

// Every non-reserved byte returns to the new layout; reserved bytes and the header's fixed byte
// keep the pattern, while the start position returns to 0.
TEST(StoryGrid, ClassInitializeClearsTheWholeStoryButKeepsReservedBytes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvSTORY s = PatternStory(dir);
  const std::string before = BytesOf(s.Record());
  s.Class_Initialize();
  EXPECT_EQ(s.StartUpPositionX(), 0);
  EXPECT_EQ(s.StartUpPositionY(), 0);
  std::string expected = NewStoryBytes();
  for (std::size_t i = 0; i < kSize; ++i)
    if (Reserved(i)) expected[i] = before[i];
  expected[5] = before[5];  // Fixed is kept too
  EXPECT_TRUE(BytesOf(s.Record()) == expected);
}

// CheckFixed returns an empty string and leaves ex and ey untouched when every non-empty scene has
// fixed flag 1; the path argument does not change this.
TEST(StoryGrid, CheckFixedReportsTheFirstUnfinishedSceneByRows) {
  clsProjectGorvSTORY s;
  std::uint8_t ex = 99, ey = 99;
  EXPECT_EQ(s.CheckFixed("", ex, ey), "");
  s.SetSceneType(10, 0, 1);
  s.SetSceneFixed(10, 0, 1);
  s.SetSceneType(31, 8, 6);
  s.SetSceneFixed(31, 8, 1);
  EXPECT_EQ(s.CheckFixed("/any", ex, ey), "");
  EXPECT_EQ(ex, 99);
  EXPECT_EQ(ey, 99);

  s.SetSceneType(2, 1, 3);
  s.SetSceneType(5, 0, 2);
  s.SetSceneFixed(5, 0, 2);  // only 1 counts as done
  // Scanning row by row, (5,0) is found before (2,1); once it is fixed, (2,1) is reported.
  EXPECT_EQ(s.CheckFixed("", ex, ey), "완료되지 않았습니다.");
  EXPECT_EQ(ex, 5);
  EXPECT_EQ(ey, 0);
  s.SetSceneFixed(5, 0, 1);
  EXPECT_EQ(s.CheckFixed("", ex, ey), "완료되지 않았습니다.");
  EXPECT_EQ(ex, 2);
  EXPECT_EQ(ey, 1);
}

// The exchange swaps every non-reserved byte of all four records of the two scenes. Reserved bytes
// and all other scenes stay unchanged, and link targets are copied as they are, not moved with the
// scene.
TEST(StoryGrid, SceneExchangeMovesSettingsAndTwiceRestoresBoth) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvSTORY s = PatternStory(dir);
  s.SetSceneCaption(0, 0, "first");
  s.SetAdventureStageLinkDirectionX(0, 0, 1, 7);
  s.SetPictureStageFile(3, 2, "second");
  s.SetMemberLevelUp(3, 2, 16, 5);
  const std::string before = BytesOf(s.Record());

  s.SceneExchange(0, 0, 3, 2);
  EXPECT_EQ(s.SceneCaption(3, 2), "first");
  EXPECT_EQ(s.AdventureStageLinkDirectionX(3, 2, 1), 7);  // targets keep their absolute place
  EXPECT_EQ(s.PictureStageFile(0, 0), "second");
  EXPECT_EQ(s.MemberLevelUp(0, 0, 16), 5);
  const std::string swapped = BytesOf(s.Record());
  for (std::size_t i = 0; i < kSize; ++i)
    if (ReservedOrElsewhere(i, 0, 0) && ReservedOrElsewhere(i, 3, 2)) {
      ASSERT_EQ(swapped[i], before[i]) << i;
    }
  struct Record {
    std::size_t (*at)(int, int);
    std::size_t size;
  };
  for (Record r : {Record{SceneAt, 115}, Record{BattleAt, 1482}, Record{StageAt, 1075}, Record{PartyAt, 1253}})
    for (std::size_t o = 0; o < r.size; ++o) {
      std::size_t a = r.at(0, 0) + o, b = r.at(3, 2) + o;
      if (ReservedOrElsewhere(a, 0, 0)) continue;
      ASSERT_EQ(swapped[a], before[b]) << o;
      ASSERT_EQ(swapped[b], before[a]) << o;
    }

  // A second exchange restores the first state, and exchanging a scene with itself changes
  // nothing.
  s.SceneExchange(0, 0, 3, 2);
  EXPECT_TRUE(BytesOf(s.Record()) == before);
  s.SceneExchange(6, 6, 6, 6);
  EXPECT_TRUE(BytesOf(s.Record()) == before);
}

// Reserved bytes read from a file must be written back unchanged, so the output equals the
// pattern.
TEST(StoryGrid, AFileReadAndWrittenAgainIsByteIdentical) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvSTORY s = PatternStory(dir);
  ASSERT_TRUE(s.OutputFile(dir.File("again.gpr")));
  EXPECT_TRUE(TempDir::Read(dir.File("again.gpr")) == PatternBytes());
  EXPECT_TRUE(dialogs.Messages().empty());
}
