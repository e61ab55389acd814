// The window-free rules of the story walk and the temporary-file table.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Functions.h"
#include "platform/Random.h"
#include "player/shell/clsGorvOwner.h"
#include "player/shell/modSceneFlow.h"
#include "support/TempDir.h"

namespace gvtest {
namespace {

// Worked for kind 0: the credit row is (step - 20) times 3 minus 180, so step 1820 gives 5400 -
// 180 = 5220; kind 1 moves the end picture up from 5400 by 3 a step, and kinds 3 and 255 keep both
// rows at 0.
TEST(SceneRules, StaffRollPositionsByScrollKind) {
  struct Case {
    std::uint8_t scroll;
    std::int32_t step, endRow, creditRow;
  } const cases[] = {
      {0, 20, 0, -180},      {0, 139, 0, 177},     {0, 140, 360, 180},  {0, 1820, 5400, 5220},
      {1, 20, 5400, -216},   {1, 120, 5100, 84},   {2, 20, 0, -180},    {2, 100, 240, 60},
      {3, 500, 0, 0},        {255, 2000, 0, 0},
  };
  for (const Case& c : cases) {
    gv::StaffRollRows rows = gv::StaffRollPositions(c.scroll, c.step);
    EXPECT_EQ(rows.endRow, c.endRow) << int(c.scroll) << " " << c.step;
    EXPECT_EQ(rows.creditRow, c.creditRow) << int(c.scroll) << " " << c.step;
  }
  // The credits' last row leaves the top at step 2000.
  EXPECT_EQ(gv::StaffRollPositions(0, 2000).creditRow, 5760);
}

// The left edge is (480 - 13 times the character count) / 2: ten digits give (480 - 130) / 2 =
// 175, and the five characters of the Korean title count as five, not as their UTF-8 bytes.
TEST(SceneRules, CreditLinesAreCentredInThirteenPixelCells) {
  EXPECT_EQ(gv::CreditLineLeft("0123456789"), 175);
  EXPECT_EQ(gv::CreditLineLeft(std::string(32, 'x')), 32);
  EXPECT_EQ(gv::CreditLineLeft("새벽의 검"), (480 - 13 * 5) / 2) << "characters, not bytes";
}

TEST(SceneRules, PlayDataCaptions) {
  gv::clsEngineStory save;
  save.SetSaveMonth(12);
  save.SetSaveDay(31);
  save.SetSaveHour(23);
  save.SetSaveMinute(59);
  save.SetSaveLeaderLevel(99);
  save.SetSavePlace("성");
  EXPECT_EQ(gv::PlayDataCaption(3, &save), "3. Lv: 99 현재위치: 성 [12/31 23:59]");
  // Slot 0 without a save gives the new-play caption, any other empty slot its number and (EMPTY).
  EXPECT_EQ(gv::PlayDataCaption(0, nullptr), "처음부터 시나리오를 플레이");
  EXPECT_EQ(gv::PlayDataCaption(1, nullptr), "1. (EMPTY)");
}

// A blank or all-space name is NameEmpty; "town" and "town.sta" both find the file written as
// Town.STA, and the path returned keeps the case it has on disk.
TEST(SceneRules, StageFilesStayInsideTheScenarioFolder) {
  TempDir dir;
  dir.Write("Town.STA", "x");
  struct Case {
    const char* field;
    gv::StageFileFailure failure;
  } const cases[] = {
      {"", gv::StageFileFailure::NameEmpty},       {"   ", gv::StageFileFailure::NameEmpty},
      {"town", gv::StageFileFailure::None},        {"town.sta", gv::StageFileFailure::None},
      {"../town", gv::StageFileFailure::FileMissing}, {"other", gv::StageFileFailure::FileMissing},
  };
  for (const Case& c : cases) {
    gv::StageFile f = gv::ResolveStageFile(dir.path(), c.field, "sta");
    EXPECT_EQ(f.failure, c.failure) << c.field;
    if (c.failure == gv::StageFileFailure::None) {
      EXPECT_EQ(f.path, dir.File("Town.STA"));
    }
  }
  // Type 5 with no name gives an empty message.
  EXPECT_EQ(gv::StageFailureMessage(5, gv::StageFileFailure::NameEmpty), "");
}

// Type 8 takes each draw from the sequence in turn; types 0 and 9 give no value, and on an empty
// party types 3 and 4 give -1 and 100.
TEST(SceneRules, RandomJumpsDrawZeroToNinetyNine) {
  gv::clsProjectGorvPlayer party;
  gv::SetRandomSequence({0.0, 0.999999, 0.5});
  EXPECT_EQ(gv::JumpValue(8, party), 0);
  EXPECT_EQ(gv::JumpValue(8, party), 99);
  EXPECT_EQ(gv::JumpValue(8, party), 50) << "49.5 to the even 50";
  EXPECT_FALSE(gv::JumpValue(0, party).has_value());
  EXPECT_FALSE(gv::JumpValue(9, party).has_value());
  EXPECT_EQ(gv::JumpValue(3, party), -1) << "highest level of nobody";
  EXPECT_EQ(gv::JumpValue(4, party), 100) << "lowest level of nobody";
}

TEST(Owner, StartsWithTheComputersNameAndEverythingOff) {
  gv::clsGorvOwner owner;
  EXPECT_EQ(owner.Name(), gv::TrimFixedString(gv::ComputerName()));
  EXPECT_EQ(owner.PlayMode(), 0);
  EXPECT_FALSE(owner.NewGame() || owner.MustLoad() || owner.NoNext() || owner.IsTest());
  // The five-byte string keeps its embedded NUL; the name is expected cut there and trimmed,
  // leaving "pc".
  owner.SetName(std::string(" pc\0x", 5));
  EXPECT_EQ(owner.Name(), "pc");
}

}  // namespace
}  // namespace gvtest
