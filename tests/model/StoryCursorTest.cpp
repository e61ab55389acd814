/*
 * Tests the play-state cursor clsEngineStory as it walks a clsProjectGorvSTORY grid of 32 columns
 * by 9 rows. Walk builds a story, hands it to the cursor through a shared pointer and then places
 * scene types on it. The tests then move the cursor with GetStartUpScene or NextScene and check
 * its column, row and branch. ScriptedDialogs collects what the cursor reports, so a test can
 * check the messages. The last tests cover the 52-byte play-state file, refusal of places outside
 * the grid, and the tables the cursor makes when it first needs them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordTestSupport.h"
#include "common/RunError.h"
#include "model/clsEngineStory.h"
#include "platform/ScriptedDialogs.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::TempDir;

namespace {

// A new story's scenes have type 0, which the walk treats as empty; these three are the non-empty
// types the tests place by name.
constexpr std::uint8_t kBattle = 1, kTown = 2, kPicture = 3;

// A cursor over a story whose listed scenes have the given types.
struct Walk {
  // The cursor holds this same story through SetSTORY, so scenes that Scene adds after
  // construction are seen by the cursor.
  std::shared_ptr<clsProjectGorvSTORY> story = std::make_shared<clsProjectGorvSTORY>();
  clsEngineStory cursor;
  ScriptedDialogs dialogs;

  Walk() { cursor.SetSTORY(story); }
  Walk& Scene(int x, int y, std::uint8_t type) {
    story->SetSceneType(x, y, type);
    return *this;
  }
  // Sets the place directly without walking; the branch defaults to 0, which the tests use for "no
  // branch held".
  void At(int x, int y, int branch = 0) {
    cursor.SetCurrentSceneX(static_cast<std::uint8_t>(x));
    cursor.SetCurrentSceneY(static_cast<std::uint8_t>(y));
    cursor.SetSelectedBranch(static_cast<std::int16_t>(branch));
  }
  // The line argument only labels failures: callers pass __LINE__, the scene type or a case code.
  void Expect(int x, int y, int branch, int line) const {
    SCOPED_TRACE(line);
    EXPECT_EQ(cursor.CurrentSceneX(), x);
    EXPECT_EQ(cursor.CurrentSceneY(), y);
    EXPECT_EQ(cursor.SelectedBranch(), branch);
  }
};

}  // namespace

// With the start position at its default of (0,0), which is empty, the search runs right along row
// 0 and stops at (5,0), never reaching (2,1) in the next row.
TEST(StoryCursor, StartUpSceneSearch) {
  {
    Walk w;
    w.Scene(5, 0, kBattle).Scene(2, 1, kBattle);
    w.cursor.GetStartUpScene();
    w.Expect(5, 0, 0, __LINE__);
  }
  {
    // The start is (4,2), and the only scene in row 2 lies left of it, so the search ends at
    // column 32 of the same row rather than wrapping to (9,3).
    Walk w;  // nothing right of the start in its row
    w.Scene(3, 2, kBattle).Scene(9, 3, kBattle);
    w.story->SetStartUpPositionX(4);
    w.story->SetStartUpPositionY(2);
    w.cursor.GetStartUpScene();
    w.Expect(32, 2, 0, __LINE__);
  }
  {
    Walk w;  // a non-empty start scene is kept, and so is the branch
    w.Scene(7, 6, kPicture).Scene(8, 6, kBattle);
    w.story->SetStartUpPositionX(7);
    w.story->SetStartUpPositionY(6);
    w.cursor.SetSelectedBranch(2);
    w.cursor.GetStartUpScene();
    w.Expect(7, 6, 2, __LINE__);
  }
}

// Starting on a picture at (1,4), the walk skips the empty columns 2 to 5 and stops at column 6
// whatever that scene's type, before reaching (9,4).
TEST(StoryCursor, WalkStopsOnTheNextSceneOfAnyType) {
  for (std::uint8_t type = 1; type <= 8; ++type) {
    if (type == kTown) continue;
    Walk w;
    w.Scene(1, 4, kPicture).Scene(6, 4, type).Scene(9, 4, kBattle);
    w.At(1, 4);
    w.cursor.NextScene();
    w.Expect(6, 4, 0, type);
    EXPECT_EQ(w.cursor.CurrentSceneType(), type);
  }
}

// Leaving column 31 puts the cursor at column 32, one past the grid, with its branch kept; there
// is no scene there to read.
TEST(StoryCursor, RunningPastTheLastColumn) {
  Walk w;
  w.Scene(31, 3, kBattle);
  w.At(31, 3, 2);
  w.cursor.NextScene();
  w.Expect(32, 3, 2, __LINE__);  // nothing else changes
  EXPECT_THROW(w.cursor.CurrentSceneType(), RunError);
  // A second step from column 32 is reported once as a subscript error, and the cursor stays where
  // it is.
  w.cursor.NextScene();  // no scene at column 32: reported, cursor kept
  w.Expect(32, 3, 2, __LINE__);
  EXPECT_EQ(w.dialogs.Messages(), std::vector<std::string>{RunError(err::Subscript).NumberAndDescription()});
}

// From a town, NextScene jumps to the scene the held branch links to and resets the branch to 0.
TEST(StoryCursor, TownFollowsTheBranchLink) {
  {
    // Branch 2's default target from (3,4) is one column right and one row up, which is (4,3).
    Walk w;  // default link of branch 2 leads up and right
    w.Scene(3, 4, kTown).Scene(4, 3, kBattle);
    w.At(3, 4, 2);
    w.cursor.NextScene();
    w.Expect(4, 3, 0, __LINE__);
    EXPECT_TRUE(w.dialogs.Messages().empty());
  }
  {
    // The link target (4,3) is empty, so the walk goes on right along row 3 to (8,3); the battle
    // at (6,4) in the town's own row is not taken.
    Walk w;  // an empty target walks on along its row
    w.Scene(3, 4, kTown).Scene(8, 3, kBattle).Scene(6, 4, kBattle);
    w.At(3, 4, 2);
    w.cursor.NextScene();
    w.Expect(8, 3, 0, __LINE__);
  }
  {
    // The link points back at (10,5), so the cursor stays there, and its branch is still cleared
    // to 0.
    Walk w;  // a link back to the town itself keeps the cursor there
    w.Scene(10, 5, kTown);
    w.story->SetAdventureStageLinkDirectionX(10, 5, 4, 10);
    w.story->SetAdventureStageLinkDirectionY(10, 5, 4, 5);
    w.At(10, 5, 4);
    w.cursor.NextScene();
    w.Expect(10, 5, 0, __LINE__);
  }
  {
    Walk w;  // a jump far back along another row
    w.Scene(20, 0, kTown).Scene(2, 7, 7);
    w.story->SetAdventureStageLinkDirectionX(20, 0, 1, 2);
    w.story->SetAdventureStageLinkDirectionY(20, 0, 1, 7);
    w.At(20, 0, 1);
    w.cursor.NextScene();
    w.Expect(2, 7, 0, __LINE__);
    EXPECT_TRUE(w.dialogs.Messages().empty());
  }
}

// From a non-town scene, a held branch 2 moves the walk one row up and branch 3 one row down, both
// wrapping between rows 0 and 8. Branches 1 and 4 keep the row. Each case lands on column 6 with
// the branch cleared; the trace code is branch*10+row, for example 25 for branch 2 in row 5.
TEST(StoryCursor, ABranchHeldOutsideATownMovesOneRow) {
  struct Case {
    int branch, row, expectedRow;
  };
  const Case cases[] = {{2, 0, 8}, {2, 5, 4}, {3, 8, 0}, {3, 5, 6}, {1, 5, 5}, {4, 5, 5}};
  for (const Case& c : cases) {
    Walk w;
    w.Scene(2, c.row, kPicture).Scene(6, c.row, kBattle);
    w.At(2, c.row, c.branch);
    w.cursor.NextScene();
    w.Expect(6, c.expectedRow, 0, c.branch * 10 + c.row);
  }
}

// Each case gives a town a branch outside 1 to 4, or a link outside the grid; column 200 needs the
// cast to uint8_t. NextScene reports one subscript error and leaves the cursor and its branch
// unchanged.
TEST(StoryCursor, BadTownLinksLeaveTheCursorInPlace) {
  struct Case {
    const char* what;
    int branch, linkX, linkY;
  };
  const Case cases[] = {
      {"no branch", 0, 4, 4},    {"branch 5", 5, 4, 4}, {"column 32", 1, 32, 4},
      {"column 200", 1, 200, 4}, {"row 9", 1, 4, 9},
  };
  for (const Case& c : cases) {
    Walk w;
    w.Scene(3, 4, kTown).Scene(4, 4, kBattle);
    w.story->SetAdventureStageLinkDirectionX(3, 4, 1, static_cast<std::uint8_t>(c.linkX));
    w.story->SetAdventureStageLinkDirectionY(3, 4, 1, static_cast<std::uint8_t>(c.linkY));
    w.At(3, 4, c.branch);
    w.cursor.NextScene();
    SCOPED_TRACE(c.what);
    w.Expect(3, 4, c.branch, __LINE__);
    EXPECT_EQ(w.dialogs.Messages(), std::vector<std::string>{RunError(err::Subscript).NumberAndDescription()});
  }
}

// The setters accept column 32 and row 8 but refuse 33 and 9. A start column of 40 makes
// GetStartUpScene throw before the cursor moves.
TEST(StoryCursor, CursorPlaceStaysInsideTheGrid) {
  Walk w;
  w.At(32, 8);
  EXPECT_THROW(w.cursor.SetCurrentSceneX(33), RunError);
  EXPECT_THROW(w.cursor.SetCurrentSceneY(9), RunError);
  w.Expect(32, 8, 0, __LINE__);

  w.story->SetStartUpPositionX(40);
  EXPECT_THROW(w.cursor.GetStartUpScene(), RunError);
  w.Expect(32, 8, 0, __LINE__);
}

// PROPERTY makes its table on first use and then returns that same object, so the value 150 set
// through the first reference is read back. The tables made this way start at their defaults: the
// term "HP" and scene type 0.
TEST(StoryCursor, TablesAreSharedAndMadeOnFirstUse) {
  clsEngineStory cursor;
  clsProjectGORV& first = cursor.PROPERTY();
  first.SetBalanceExpPercent(150);
  EXPECT_EQ(&cursor.PROPERTY(), &first);
  EXPECT_EQ(cursor.PROPERTY().BalanceExpPercent(), 150);
  EXPECT_EQ(cursor.STRINGS().GlobalWordNameHP(), "HP");
  EXPECT_EQ(cursor.STORY().SceneType(0, 0), 0);

  // SetPROPERTY replaces the table with one the caller shares, so later edits made through the
  // caller's pointer are seen by the cursor.
  auto shared = std::make_shared<clsProjectGORV>();
  cursor.SetPROPERTY(shared);
  shared->SetScenarioTitle("Shared");
  EXPECT_EQ(cursor.PROPERTY().ScenarioTitle(), "Shared");
  EXPECT_EQ(cursor.PROPERTY().ColorBSDamage1ForeRGB(), 0u);
}

// A fresh cursor writes 52 zero bytes. Column, row and branch are little-endian 16-bit values at
// offsets 0, 2 and 4. The place takes 32 bytes at offset 6. Year, month, day, hour, minute and
// leader level are 16-bit values from offset 38. For example, 2024 is 0x07E8, stored as e8 07, and
// -1 is stored as ff ff.
TEST(StoryCursor, PlayStateFileLayoutAndRoundTrip) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsEngineStory fresh;
  ASSERT_TRUE(fresh.OutputFile(dir.File("save.gsv")));
  EXPECT_EQ(TempDir::Read(dir.File("save.gsv")), std::string(52, '\0'));

  clsEngineStory c;
  c.SetCurrentSceneX(32);
  c.SetCurrentSceneY(8);
  c.SetSelectedBranch(3);
  // The place is set with two leading blanks and 40 letters, yet reads back as 32 letters: it is
  // trimmed first and then cut to its field.
  c.SetSavePlace("  " + std::string(40, 'p'));
  c.SetSaveYear(2024);
  c.SetSaveMonth(12);
  c.SetSaveDay(31);
  c.SetSaveHour(23);
  c.SetSaveMinute(59);
  c.SetSaveLeaderLevel(-1);
  EXPECT_EQ(c.SavePlace(), std::string(32, 'p'));
  std::string b = BytesOf(c.Record());
  EXPECT_EQ(b.substr(0, 6), std::string("\x20\x00\x08\x00\x03\x00", 6));
  EXPECT_EQ(b.substr(6, 32), std::string(32, 'p'));
  EXPECT_EQ(b.substr(38, 14), std::string("\xe8\x07\x0c\x00\x1f\x00\x17\x00\x3b\x00\xff\xff\x00\x00", 14));

  std::string bytes = b;
  bytes[50] = 0x34;  // the reserved integer travels along
  bytes[51] = 0x12;
  clsEngineStory read;
  ASSERT_TRUE(read.InputFile(dir.Write("in.gsv", bytes)));
  EXPECT_EQ(read.CurrentSceneX(), 32);
  EXPECT_EQ(read.SaveLeaderLevel(), -1);
  ASSERT_TRUE(read.OutputFile(dir.File("out.gsv")));
  EXPECT_EQ(TempDir::Read(dir.File("out.gsv")), bytes);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// Each case writes one little-endian 16-bit value into a zeroed file, for example -1 at offset 0
// as ff ff. The file is refused with the path and a Korean message, and the cursor keeps its
// earlier column and place.
TEST(StoryCursor, PlayStateWithAPlaceOutsideTheStoryIsRefused) {
  TempDir dir;
  ScriptedDialogs dialogs;
  struct Case {
    const char* what;
    std::size_t offset;
    std::int16_t value;
  };
  const Case cases[] = {{"column 33", 0, 33}, {"column -1", 0, -1}, {"row 9", 2, 9},
                        {"row -1", 2, -1},    {"branch 5", 4, 5},   {"branch -2", 4, -2}};
  for (const Case& c : cases) {
    std::string bytes(52, '\0');
    bytes[c.offset] = static_cast<char>(c.value & 0xFF);
    bytes[c.offset + 1] = static_cast<char>((c.value >> 8) & 0xFF);
    std::string path = dir.Write("bad.gsv", bytes);
    clsEngineStory cursor;
    cursor.SetCurrentSceneX(7);
    cursor.SetSavePlace("kept");
    dialogs.Clear();
    EXPECT_FALSE(cursor.InputFile(path)) << c.what;
    EXPECT_EQ(cursor.CurrentSceneX(), 7) << c.what;
    EXPECT_EQ(cursor.SavePlace(), "kept") << c.what;
    ASSERT_EQ(dialogs.Messages().size(), 1u) << c.what;
    EXPECT_EQ(dialogs.Messages()[0], path + "\r\n세이브 데이터의 위치가 올바르지 않습니다.");
  }
}

// Opening and closing a scene each show the cursor's place in the same "X=3 , Y=4" form.
TEST(StoryCursor, ShowsItsPlace) {
  ScriptedDialogs dialogs;
  clsEngineStory c;
  c.SetCurrentSceneX(3);
  c.SetCurrentSceneY(4);
  c.OpenCurrentScene();
  c.CloseCurrentScene();
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"X=3 , Y=4", "X=3 , Y=4"}));
}
