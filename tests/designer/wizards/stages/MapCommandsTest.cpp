// The values of the battle stage that are not painted cell by cell: the
// properties of the side-tile types, the field's size, passability and the
// base flags, and the bulk replace and initialise commands.
#include <functional>

#include "designer/wizards/NumberField.h"
#include "designer/wizards/stages/BattleFixture.h"

using namespace gv;
using namespace gvtest;

namespace {

// Each test gets the sample stage's prepared field in w, opened by SetUp before the test body
// runs.
class MapCommands : public BattleStageTest {
 protected:
  void SetUp() override { w = OpenField(); }
  // Direct access to the stage under edit, for setting up and reading values without going through
  // the controls.
  clsResBattleField& Stage() { return w->Stage(); }
  // The side sheet holds five 64x128 tiles a row, and each is clicked 10 pixels inside its corner:
  // tile 12 is clicked at x 138, y 266.
  void PickSide(int n) { w->picSource_MouseDown(3, (n % 5) * 64 + 10.0f, (n / 5) * 128 + 10.0f); }
  // Counts over the whole MaxCells square, not just the field's size, so cells outside the field
  // count as well.
  int CountSide(int tile) {
    int n = 0;
    for (std::int16_t y = 0; y < clsResBattleField::MaxCells; ++y)
      for (std::int16_t x = 0; x < clsResBattleField::MaxCells; ++x) n += Stage().FieldGraphicSideIndex(x, y) == tile;
    return n;
  }
  int CountObject(int tile) {
    int n = 0;
    for (std::int16_t y = 0; y < clsResBattleField::MaxCells; ++y)
      for (std::int16_t x = 0; x < clsResBattleField::MaxCells; ++x) n += Stage().FieldGraphicObjectIndex(x, y) == tile;
    return n;
  }
  // A unit index of 0 marks an empty cell.
  int CountUnits() {
    int n = 0;
    for (std::int16_t y = 0; y < clsResBattleField::MaxCells; ++y)
      for (std::int16_t x = 0; x < clsResBattleField::MaxCells; ++x) n += Stage().FieldUnitIndex(x, y) != 0;
    return n;
  }

  // Set by SetUp for every test.
  frmWizBattleStage* w = nullptr;
};

using Getter = std::int16_t (clsResBattleField::*)(std::int16_t) const;

}  // namespace

// Each row's button asks for a number for the selected side-tile type, within its range and under
// its title; the getter reads the stored value for a tile index.
TEST_F(MapCommands, TileTypePropertiesAreAskedWithinTheirRangesForTheSelectedTile) {
  struct Row {
    const char* button;
    const char* box;
    const char* title;
    int min, max;
    Getter get;
  };
  const Row rows[] = {
      {"cmdElemental_0", "txtElemental_0", "속성의 수치", -9, 9, &clsResBattleField::CellElementalFire},
      {"cmdElemental_1", "txtElemental_1", "속성의 수치", -9, 9, &clsResBattleField::CellElementalEarth},
      {"cmdElemental_2", "txtElemental_2", "속성의 수치", -9, 9, &clsResBattleField::CellElementalWater},
      {"cmdElemental_3", "txtElemental_3", "속성의 수치", -9, 9, &clsResBattleField::CellElementalWind},
      {"cmdSpeed", "txtSpeed", "반응속도 수정치", -9, 9, &clsResBattleField::CellSpeed},
      {"cmdWpDEF", "txtWpDEF", "무기회피 수정치", -9, 9, &clsResBattleField::CellWpDEF},
      {"cmdMgDEF", "txtMgDEF", "마법회피 수정치", -9, 9, &clsResBattleField::CellMgDEF},
      {"cmdWpPRT", "txtWpPRT", "무기방어 수정치", -9, 9, &clsResBattleField::CellWpPRT},
      {"cmdMgPRT", "txtMgPRT", "마법방어 수정치", -9, 9, &clsResBattleField::CellMgPRT},
      {"cmdHeight", "txtHeight", "높이", 0, 6, &clsResBattleField::CellHeight},
      {"cmdFloating", "txtFloating", "부유량", 0, 8, &clsResBattleField::CellFloating},
  };
  Tab(w, 1);
  // The properties belong to tile type 12, not to cells; the cell at 4,4 is recorded to show it is
  // left alone.
  PickSide(12);
  const std::int16_t side = Stage().FieldGraphicSideIndex(4, 4);
  for (const Row& r : rows) {
    // Tile 11's value, kept to show that only tile 12 changes.
    const std::int16_t neighbour = (Stage().*r.get)(11);
    // Both ends of each range are accepted and shown in the box.
    for (int value : {r.min, r.max}) {
      NumberAsked asked = AnswerNumber(w, r.button, value);
      EXPECT_EQ(asked.title, r.title) << r.button;
      EXPECT_EQ((Stage().*r.get)(12), value) << r.button;
      EXPECT_EQ(Str(w, r.box), std::to_string(value)) << r.button;
    }
    // A number outside the range leaves the value as it was.
    for (int value : {r.min - 1, r.max + 1}) {
      NumberAsked asked = AnswerNumber(w, r.button, value);
      EXPECT_EQ(asked.start, QString::number(r.max)) << r.button;
      EXPECT_EQ((Stage().*r.get)(12), r.max) << r.button << " " << value;
    }
    EXPECT_EQ((Stage().*r.get)(11), neighbour) << "only the selected tile's set";
  }
  EXPECT_TRUE(w->IsChanged());
  EXPECT_EQ(Stage().FieldGraphicSideIndex(4, 4), side) << "the cells are not touched";

  // Another tile shows its own set; the first keeps what it was given.
  PickSide(13);
  EXPECT_EQ(Str(w, "txtHeight"), std::to_string(Stage().CellHeight(13)));
  PickSide(12);
  EXPECT_EQ(Str(w, "txtHeight"), "6");
  EXPECT_EQ(Str(w, "txtElemental_0"), "9");
}

TEST_F(MapCommands, SelectingTilesAndMovingTheViewShowValuesWithoutChangingTheStage) {
  // Set on the stage directly, without the controls, so nothing is marked changed.
  Stage().SetCellFloatingRandom(3, 1);
  Stage().SetCellFloatingRandom(4, 0);
  Stage().SetCellSpeed(3, -4);
  Stage().SetFieldWalkable(0, 0, true);
  Stage().SetFieldWalkable(1, 0, false);
  Stage().SetFieldWalkable(0, 1, false);
  PickSide(3);
  EXPECT_TRUE(w->chkFloatingRandom->isChecked());
  EXPECT_EQ(Str(w, "txtSpeed"), "-4");
  PickSide(4);
  EXPECT_FALSE(w->chkFloatingRandom->isChecked());
  // Refreshes the panel for the centre, 0,0, which is walkable.
  w->FieldInfoView();
  EXPECT_TRUE(w->chkWalkable->isChecked());
  // Key 3 moves the centre to 1,0, which is unwalkable, so the box clears; the walkable click
  // below shows this is the new centre.
  w->cmdKeyMove_Click(3);
  EXPECT_FALSE(w->chkWalkable->isChecked());
  EXPECT_FALSE(w->IsChanged());
  EXPECT_EQ(Stage().CellFloatingRandom(4), 0);
  EXPECT_TRUE(Stage().FieldWalkable(0, 0));

  // Only the user's clicks are edits.
  w->chkFloatingRandom->click();
  EXPECT_EQ(Stage().CellFloatingRandom(4), 1);
  // The walkable click sets only the centre 1,0; cell 0,1 stays unwalkable.
  w->chkWalkable->click();
  EXPECT_TRUE(Stage().FieldWalkable(1, 0));
  EXPECT_FALSE(Stage().FieldWalkable(0, 1)) << "only the centre cell";
  EXPECT_TRUE(w->IsChanged());
}

TEST_F(MapCommands, TheBaseFlagsFollowTheirBoxes) {
  // The sample starts with the first flag set and its box checked.
  ASSERT_EQ(Stage().StageViewBase1(), 1);
  ASSERT_TRUE(w->chkViewBase1->isChecked());
  // Each click flips its flag between 1 and 0.
  w->chkViewBase1->click();
  EXPECT_EQ(Stage().StageViewBase1(), 0);
  w->chkViewBase2->click();
  EXPECT_EQ(Stage().StageViewBase2(), 0);
  w->chkViewBase2->click();
  EXPECT_EQ(Stage().StageViewBase2(), 1);
  EXPECT_TRUE(w->IsChanged());
}

TEST_F(MapCommands, TheFieldSizeShrinksAndGrowsWithoutLosingCells) {
  struct Case {
    const char* button;
    int answer;
    int x, y;
  };
  // The sample is 12 rows high. Sizes run from 8 to 32, so 33 leaves Y at 32 and 7 leaves X at 8.
  const Case cases[] = {{"cmdCellsX", 8, 8, 12},
                        {"cmdCellsY", 32, 8, 32},
                        {"cmdCellsY", 33, 8, 32},
                        {"cmdCellsX", 7, 8, 32},
                        {"cmdCellsX", 32, 32, 32}};
  // Cell 11,11 falls outside an 8-wide field and must keep its tile when the field grows again.
  const std::int16_t far = Stage().FieldGraphicSideIndex(11, 11);
  for (const Case& c : cases) {
    AnswerNumber(w, c.button, c.answer);
    EXPECT_EQ(Stage().FieldCellsX(), c.x) << c.button << c.answer;
    EXPECT_EQ(Stage().FieldCellsY(), c.y) << c.button << c.answer;
    EXPECT_EQ(Str(w, "txtCellsX"), std::to_string(c.x));
  }
  EXPECT_EQ(Stage().FieldGraphicSideIndex(11, 11), far);

  // A unit outside a smaller field is listed as such.
  Variant<clsResBattleField>("meadow.stb", "narrow.stb", [](clsResBattleField& s) { s.SetFieldCellsX(8); });
  gv::CopyFileReplace(File("meadow.stb.r3"), File("narrow.stb.r3"));
  auto* narrow = Open<frmWizBattleStage>("narrow.stb");
  EXPECT_EQ(Info(narrow, 9), "유효범위외 (X:9,Y:1)");
  EXPECT_EQ(Info(narrow, 1), "X:2,Y:10");
  EXPECT_EQ(Info(narrow, 7), "배치되지 않았습니다.");
}

TEST_F(MapCommands, ReplaceAndInitialiseActOnTheWholeGridByTool) {
  // The view centre (0, 0) gives the old values of a replace.
  const std::int16_t oldSide = Stage().FieldGraphicSideIndex(0, 0);
  const std::int16_t oldObject = Stage().FieldGraphicObjectIndex(0, 0);
  ASSERT_EQ(w->InfoCellSide, oldSide);
  PickSide(17);
  // Counts are taken first, since tile 17 may already be present.
  const int sides = CountSide(oldSide);
  const int seventeen = CountSide(17);

  Tab(w, 1);
  // A cancelled confirmation replaces nothing.
  dialogs.AnswerMsgBox(mb::Cancel);
  Click(w, "cmdDraw_1");
  EXPECT_EQ(CountSide(17), seventeen) << "cancelled";
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdDraw_1");
  // Every cell that held the old tile now holds 17, and none of the old tile remains.
  EXPECT_EQ(CountSide(17), seventeen + sides);
  EXPECT_EQ(CountSide(oldSide), 0);
  EXPECT_EQ(w->InfoCellSide, 17) << "the panel reads the replaced centre";

  Tab(w, 2);
  // Objects on tab 2 are replaced the same way, with 17 still the selection.
  const int objects = CountObject(oldObject);
  const int before = CountObject(17);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdDraw_1");
  EXPECT_EQ(CountObject(17), before + objects);

  Tab(w, 3);
  const int units = CountUnits();
  // On the units tab the replace is refused with an Ok-only box, and initialising deletes every
  // unit, the bases included.
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdDraw_1");
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdDraw_2");
  EXPECT_EQ(CountUnits(), 0) << "the bases go too";
  EXPECT_GT(units, 0);
  EXPECT_EQ(Info(w, 100), "배치되지 않았습니다.");
  EXPECT_EQ(Info(w, 101), "배치되지 않았습니다.");
  EXPECT_FALSE(Enabled(w, "cmdSave")) << "no team has a unit left";

  Tab(w, 1);
  PickSide(2);
  // Initialise fills the whole square with the selected tile 2, and the object tool on tab 2 uses
  // the same number.
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdDraw_2");
  EXPECT_EQ(CountSide(2), clsResBattleField::MaxCells * clsResBattleField::MaxCells);
  Tab(w, 2);
  dialogs.AnswerMsgBox(mb::Ok);
  Click(w, "cmdDraw_2");
  EXPECT_EQ(CountObject(2), clsResBattleField::MaxCells * clsResBattleField::MaxCells);

  // Seven boxes in call order; the cancelled replace shows the same question as the accepted one.
  const BoxList expected = {
      {"치환", "No." + std::to_string(oldSide) + "의 지형을 No.17의 지형으로 바꿉니다. 괜찮겠습니까？"},
      {"치환", "No." + std::to_string(oldSide) + "의 지형을 No.17의 지형으로 바꿉니다. 괜찮겠습니까？"},
      {"치환", "No." + std::to_string(oldObject) + "의 오브젝트를 No.17의 오브젝트로 바꿉니다. 괜찮겠습니까？"},
      {"치환", "유닛은 치환할 수 없습니다. 치환기능은, 지형과 오브젝트만을 일괄 변경할 수 있습니다."},
      {"초기화", "필드상의 유닛을 삭제합니다. 괜찮겠습니까？"},
      {"초기화", "필드 전체를 No.2의 지형으로 변경합니다. 괜찮겠습니까？"},
      {"초기화", "필드 전체를 No.2의 오브젝트로 채웁니다. 괜찮겠습니까？"}};
  EXPECT_EQ(Boxes(), expected);
  // rfind at position 0 tests the prefix. The unit refusal is Ok-only, and every question defaults
  // to Cancel.
  for (const auto& s : dialogs.shown()) {
    if (s.text.rfind("유닛은", 0) == 0) {
      EXPECT_EQ(s.style, mb::OkOnly);
    } else {
      EXPECT_EQ(s.style, mb::OkCancel | mb::DefaultButton2) << s.text;
    }
  }
}

TEST_F(MapCommands, WithoutAPaintingToolTheBulkCommandsOnlyRefresh) {
  // Tabs 0 and 4 have no painting tool. There the bulk buttons show no box and leave the cells
  // alone, yet still mark the stage changed.
  for (int tab : {0, 4}) {
    Tab(w, tab);
    const std::int16_t side = Stage().FieldGraphicSideIndex(0, 0);
    Click(w, "cmdDraw_1");
    Click(w, "cmdDraw_2");
    EXPECT_EQ(Stage().FieldGraphicSideIndex(0, 0), side);
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(w->IsChanged());
}

TEST_F(MapCommands, AnUndoAfterABulkCommandWritesTheRecordedCellBack) {
  Tab(w, 1);
  PickSide(5);
  // Painting cell 2,2 with tile 5 is the one undo step recorded.
  const std::int16_t old = Stage().FieldGraphicSideIndex(2, 2);
  LeftClickCell(w, 2, 2);
  PickSide(8);
  dialogs.AnswerMsgBox(mb::Ok);
  // Initialising with tile 8 keeps that step, so undo writes back only cell 2,2's old value, and
  // cell 3,3 stays 8.
  Click(w, "cmdDraw_2");
  EXPECT_TRUE(Enabled(w, "cmdDraw_0")) << "a bulk command keeps the undo step";
  Click(w, "cmdDraw_0");
  EXPECT_EQ(Stage().FieldGraphicSideIndex(2, 2), old);
  EXPECT_EQ(Stage().FieldGraphicSideIndex(3, 3), 8);
}
