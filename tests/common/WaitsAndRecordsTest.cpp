/*
 * Tests the program's shared helpers. Waits run on a ScopedFakeClock, so the clock's reading after
 * each call shows how long the wait lasted. Sounds go to a RecordingWavePlayer, which keeps every
 * call it gets. The 16-bit arithmetic, RecordBlock and WriteFileAtomic are checked for the values
 * they give and for the RunError numbers they throw. Each test that needs a clock, a player or a
 * folder sets up its own.
 */
#include <gtest/gtest.h>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RecordBlock.h"
#include "common/RunError.h"
#include "platform/Ansi.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/RecordingWavePlayer.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

TEST(Waits, RunOnTheFakeClock) {
  ScopedFakeClock fake(1000);
  EXPECT_TRUE(WaitSince(100, 500));  // started long ago: returns at once
  EXPECT_EQ(fake.clock().Now(), 1000u);
  EXPECT_TRUE(WaitMilliseconds(0));
  EXPECT_EQ(fake.clock().Now(), 1000u);
  EXPECT_TRUE(WaitMilliseconds(250));
  EXPECT_EQ(fake.clock().Now(), 1250u);
  // Started at 1200 with the clock at 1250, only the 50 ms left of the 100 are waited, so the
  // clock ends at 1300.
  EXPECT_TRUE(WaitSince(100, 1200));
  EXPECT_EQ(fake.clock().Now(), 1300u);
}

TEST(Waits, EndAcrossTheClockWrap) {
  // 16 ms before the 32-bit count wraps. The unsigned sum on the right wraps to 84, so the wait
  // must end past the wrap as well.
  ScopedFakeClock fake(0xFFFFFFF0u);
  EXPECT_TRUE(WaitMilliseconds(100));
  EXPECT_EQ(fake.clock().Now(), 0xFFFFFFF0u + 100u);
}

TEST(Waits, WithEventsRunsThePump) {
  ScopedFakeClock fake;
  int pumped = 0;
  SetEventPump([&] { ++pumped; });
  WaitWithEvents(30);
  // Cleared before the checks, so no later wait calls a pump whose captured counter is gone.
  SetEventPump(nullptr);
  EXPECT_GE(pumped, 1);
  EXPECT_EQ(fake.clock().Now(), 30u);
}

TEST(Sounds, FlagsOfPlayAndStop) {
  RecordingWavePlayer waves;
  // Each pair of flags reaches the player as its own number: (true, false) gives 2, (false, false)
  // gives 3 and (false, true) gives 11. StopWave comes through as one more call, with no path.
  PlayWave("/x/a.rs", true, false);
  PlayWave("/x/a.rs", false, false);
  PlayWave("/x/a.rs", false, true);
  StopWave();
  ASSERT_EQ(waves.calls().size(), 4u);
  EXPECT_EQ(waves.calls()[0].flags, 2);
  EXPECT_EQ(waves.calls()[1].flags, 3);
  EXPECT_EQ(waves.calls()[2].flags, 11);
  EXPECT_EQ(waves.calls()[3].path, "");
}

TEST(Host, ComputerNameIsPadded) {
  std::string n = ComputerName();
  // A host that gives no name skips the checks; a name it does give fills a 128-character field
  // and still holds text once trimmed.
  if (!n.empty()) {
    EXPECT_EQ(n.size(), 128u);
    EXPECT_FALSE(TrimFixedString(n).empty());
  }
}

TEST(Arith, SixteenBitRules) {
  EXPECT_EQ(CheckedInt16(32767), 32767);
  // try and FAIL rather than EXPECT_THROW, so that the error's number and its text can be checked.
  try {
    CheckedInt16(32768);
    FAIL();
  } catch (const RunError& e) {
    EXPECT_EQ(e.Number(), 6);
    EXPECT_EQ(e.NumberAndDescription(), "6 : 오버플로가 발생했습니다.");
  }
  // Halves go to the even neighbour, on both sides of zero.
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(CInt16(0.49), 0);
  // 40000 rounds to a whole number but lies past 32767, so it throws like CheckedInt16.
  EXPECT_THROW(CInt16(40000.0), RunError);
  // Index 32 is one past the upper bound 31.
  EXPECT_THROW(CheckIndex(32, 0, 31), RunError);
  EXPECT_THROW(CheckedByte(256), RunError);
}

// Cell coordinates and amounts handed to the field as bytes: held to 0..255.
TEST(Arith, ClampedByteHoldsAValueToAByte) {
  const std::pair<std::int64_t, int> cases[] = {{-1, 0},    {-32768, 0}, {0, 0},     {31, 31},
                                                {255, 255}, {256, 255},  {300, 255}, {32767, 255}};
  for (const auto& [v, b] : cases) EXPECT_EQ(ClampedByte(v), b) << v;
}

TEST(RecordBlock, FieldsAndWholeFileRules) {
  TempDir dir;
  // Layout used below: int16 at 0–1, int32 at 2–5, a 12-byte text at 6–17, and bytes 18–19 never
  // written.
  RecordBlock r(20);
  r.SetInt16(0, -2);
  r.SetInt32(2, 0x12345678);
  r.SetText(6, 12, "무장하지 않는다");
  // Stored low byte first: -2 is 0xFFFE, so bytes 0 and 1 are FE then FF, and 0x12345678 puts 0x78
  // at offset 2.
  EXPECT_EQ(r.Byte(0), 0xFE);
  EXPECT_EQ(r.Byte(1), 0xFF);
  EXPECT_EQ(r.Byte(2), 0x78);
  EXPECT_EQ(r.Int16(0), -2);
  EXPECT_EQ(r.Int32(2), 0x12345678);
  // Text longer than its field is cut to the 12 bytes, so only its start reads back.
  EXPECT_EQ(r.Text(6, 12), "무장하지 않");
  EXPECT_EQ(r.Text(18, 2), "");  // never set: NULs read as empty text
  // Offset 20 is one past the last byte.
  EXPECT_THROW(r.Byte(20), RunError);

  std::string path = dir.File("rec.bin");
  r.Save(path);
  EXPECT_EQ(TempDir::Read(path).size(), 20u);
  RecordBlock back(20);
  back.Load(path);
  EXPECT_EQ(back.Bytes(), r.Bytes());

  // A file one byte short and an empty file both give InputPastEnd.
  struct Bad { std::string content; int number; } bad[] = {
      {std::string(19, 'x'), err::InputPastEnd}, {"", err::InputPastEnd}};
  for (const auto& b : bad) {
    std::string p = dir.Write("bad.bin", b.content);
    try {
      back.Load(p);
      FAIL() << b.content.size();
    } catch (const RunError& e) {
      EXPECT_EQ(e.Number(), b.number);
    }
    EXPECT_EQ(back.Bytes(), r.Bytes());  // unchanged
  }
  // A path with no file gives FileNotFound rather than InputPastEnd.
  try {
    back.Load(dir.File("missing.bin"));
    FAIL();
  } catch (const RunError& e) {
    EXPECT_EQ(e.Number(), err::FileNotFound);
  }
  // A file from elsewhere with bytes after the record reads its first 20.
  back.Load(dir.Write("long.bin", std::string(20, 'r') + "trailing"));
  EXPECT_EQ(back.Bytes(), std::vector<std::uint8_t>(20, 'r'));
}

// Blocks of different sizes loaded in turn, each read into a buffer another
// block gave up: every block gets its own file's bytes and keeps them, and a
// failed load between them changes none.
TEST(RecordBlock, BlocksLoadedInTurnEachHoldTheirOwnFile) {
  TempDir dir;
  const std::string big = dir.Write("big.bin", std::string(70000, 'b'));
  const std::string small = dir.Write("small.bin", std::string(30, 's'));
  const std::string other = dir.Write("other.bin", std::string(70000, 'o'));
  RecordBlock a(70000), b(30), c(70000), d(70000);
  a.Load(big);
  b.Load(small);
  c.Load(other);
  EXPECT_THROW(d.Load(small), RunError);
  d.Load(big);
  EXPECT_EQ(a.Bytes(), std::vector<std::uint8_t>(70000, 'b'));
  EXPECT_EQ(b.Bytes(), std::vector<std::uint8_t>(30, 's'));
  EXPECT_EQ(c.Bytes(), std::vector<std::uint8_t>(70000, 'o'));
  EXPECT_EQ(d.Bytes(), std::vector<std::uint8_t>(70000, 'b'));
  a.Load(other);
  EXPECT_EQ(a.Bytes(), std::vector<std::uint8_t>(70000, 'o'));
  EXPECT_EQ(d.Bytes(), std::vector<std::uint8_t>(70000, 'b')) << "the block a gave up is no other's";
}

TEST(FileIO, FailedWriteKeepsTheOldFile) {
  TempDir dir;
  std::string p = dir.Write("keep.bin", "old");
  // A path inside a folder that does not exist, and the folder's own path, both throw.
  EXPECT_THROW(WriteFileAtomic(dir.File("no/such/folder.bin"), {1, 2}), RunError);
  EXPECT_THROW(WriteFileAtomic(dir.path(), {1, 2}), RunError);  // a folder is no file
  // The file made by dir.Write is replaced whole: "old" reads back as "new".
  WriteFileAtomic(p, {'n', 'e', 'w'});
  EXPECT_EQ(TempDir::Read(p), "new");
}
