// The map editor's cell tools on the sample stage: painting terrain and
// objects, placing, moving and removing units and bases, the one-step undo,
// the palettes, and the mouse and keys on the field view.
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "battle/FieldCursor.h"
#include "battle/FieldPicturesFixture.h"
#include "common/ui/PictureBox.h"
#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/BattleTilePalette.h"

using namespace gv;
using namespace gvtest;

namespace {

class MapEditing : public BattleStageTest {
 protected:
  void SetUp() override { w = OpenField(); }
  clsResBattleField& Stage() { return w->Stage(); }
  // Every layer the tools write, over the whole grid.
  std::vector<int> Layers() {
    std::vector<int> out;
    for (std::int16_t y = 0; y < clsResBattleField::MaxCells; ++y)
      for (std::int16_t x = 0; x < clsResBattleField::MaxCells; ++x)
        out.insert(out.end(), {Stage().FieldGraphicSideIndex(x, y), Stage().FieldGraphicObjectIndex(x, y),
                               Stage().FieldUnitIndex(x, y), Stage().FieldUnitDirection(x, y)});
    return out;
  }
  // The cell holding the unit number, or (-1, -1).
  std::pair<int, int> Where(int unit) {
    for (std::int16_t y = 0; y < clsResBattleField::MaxCells; ++y)
      for (std::int16_t x = 0; x < clsResBattleField::MaxCells; ++x)
        if (Stage().FieldUnitIndex(x, y) == unit) return {x, y};
    return {-1, -1};
  }
  int Count(int unit) {
    int n = 0;
    for (std::int16_t y = 0; y < clsResBattleField::MaxCells; ++y)
      for (std::int16_t x = 0; x < clsResBattleField::MaxCells; ++x) n += Stage().FieldUnitIndex(x, y) == unit;
    return n;
  }
  // A palette click on tile n of the side-tile sheet.
  void PickSide(int n) { w->picSource_MouseDown(3, (n % 5) * 64 + 10.0f, (n / 5) * 128 + 10.0f); }
  void Undo() { Click(w, "cmdDraw_0"); }
  void Move(int x, int y, int button) {
    QPointF p = DrawnPoint(w, x, y);
    w->picScreen_MouseMove(button, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  }
  // A drag with the left button as a steady hand makes it: a press at the
  // first point, then a move every 2 pixels along straight lines through
  // the others.
  void Drag(const std::vector<QPointF>& points) {
    w->picScreen_MouseDown(1, 0, static_cast<float>(points[0].x()), static_cast<float>(points[0].y()));
    for (std::size_t i = 1; i < points.size(); ++i) {
      const QPointF a = points[i - 1], b = points[i];
      const int n = std::max(1, static_cast<int>(std::ceil(QLineF(a, b).length() / 2)));
      for (int k = 1; k <= n; ++k) {
        const QPointF p = a + (b - a) * k / n;
        w->picScreen_MouseMove(1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
      }
    }
  }
  // The cells whose terrain, object or unit differs from `before`.
  std::set<std::pair<int, int>> ChangedCells(const std::vector<int>& before) {
    const std::vector<int> now = Layers();
    std::set<std::pair<int, int>> out;
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i] != before[i]) out.insert({static_cast<int>(i / 4 % clsResBattleField::MaxCells),
                                           static_cast<int>(i / 4 / clsResBattleField::MaxCells)});
    return out;
  }
  // The sample stage as level grass, a level up, without objects, centred
  // on (cx, cy); the units stay where the sample puts them, away from the
  // middle.
  void LevelGrass(std::int16_t cx, std::int16_t cy) {
    Stage().FormatCellSide(kGrass);
    Stage().FormatObject(0);
    ASSERT_EQ(Stage().CellHeight(kGrass), 1);
    w->BattleField().FieldCenter(cx, cy, true, false);
  }
  static constexpr std::int16_t kGrass = 1, kTree = 25, kTower = 30;

  frmWizBattleStage* w = nullptr;
};

}  // namespace

TEST_F(MapEditing, TerrainAndObjectToolsPaintTheSelectedTileAndUndoTheLastCell) {
  Tab(w, 1);
  PickSide(7);
  EXPECT_EQ(w->BattleField().SelectedCellSide, 7);
  EXPECT_EQ(w->sidePalette->lblSelectedCellNum->text(), "7");
  EXPECT_EQ(w->sidePalette->shpSelected->pos(), QPoint(128, 128));
  EXPECT_FALSE(w->IsChanged()) << "selecting a tile is no edit";

  const std::int16_t before = Stage().FieldGraphicSideIndex(3, 4);
  ASSERT_NE(before, 7);
  LeftClickCell(w, 3, 4);
  EXPECT_EQ(Stage().FieldGraphicSideIndex(3, 4), 7);
  EXPECT_TRUE(Enabled(w, "cmdDraw_0"));
  EXPECT_TRUE(w->IsChanged());
  EXPECT_EQ(w->UndoKind, 1);
  EXPECT_EQ(w->UndoValue, before);

  // A drag paints each cell it passes; the first move after a press only
  // clears the press's mark.
  const std::int16_t dragged = Stage().FieldGraphicSideIndex(5, 4);
  ASSERT_NE(dragged, 7);
  Move(5, 4, 1);
  EXPECT_EQ(Stage().FieldGraphicSideIndex(5, 4), dragged);
  Move(5, 4, 1);
  EXPECT_EQ(Stage().FieldGraphicSideIndex(5, 4), 7);

  // A cell that already holds the tile records nothing.
  LeftClickCell(w, 3, 4);
  EXPECT_EQ(w->UndoCellX, 5);
  Undo();
  EXPECT_EQ(Stage().FieldGraphicSideIndex(5, 4), dragged) << "the last cell comes back";
  EXPECT_EQ(Stage().FieldGraphicSideIndex(3, 4), 7) << "an earlier cell of the drag does not";
  EXPECT_FALSE(Enabled(w, "cmdDraw_0"));

  // The object tab paints the same palette's numbers into the object layer.
  Tab(w, 2);
  EXPECT_EQ(w->BattleField().SelectedPenType, 2);
  EXPECT_TRUE(Control<QWidget>(w, "pfrProperty_1")->isVisible());
  EXPECT_FALSE(Control<QWidget>(w, "pfrProperty_2")->isVisible());
  const std::int16_t object = Stage().FieldGraphicObjectIndex(6, 6);
  const std::int16_t side = Stage().FieldGraphicSideIndex(6, 6);
  LeftClickCell(w, 6, 6);
  EXPECT_EQ(Stage().FieldGraphicObjectIndex(6, 6), 7);
  EXPECT_EQ(Stage().FieldGraphicSideIndex(6, 6), side);
  Undo();
  EXPECT_EQ(Stage().FieldGraphicObjectIndex(6, 6), object);
}

TEST_F(MapEditing, TheUnitToolPlacesMovesAndRemovesAndUndoPutsThemBack) {
  Tab(w, 3);
  const std::vector<int> untouched = Layers();
  LeftClickCell(w, 5, 5);
  EXPECT_EQ(Layers(), untouched) << "no unit chosen yet";
  EXPECT_FALSE(w->IsChanged());

  ASSERT_EQ(Where(1), std::make_pair(2, 10));
  ASSERT_EQ(Stage().FieldUnitIndex(5, 5), 0);
  Click(w, "optUnit_1");
  LeftClickCell(w, 5, 5);
  EXPECT_EQ(Where(1), std::make_pair(5, 5)) << "a unit on the field moves";
  EXPECT_EQ(Count(1), 1);
  EXPECT_EQ(Info(w, 1), "X:5,Y:5");
  EXPECT_TRUE(w->IsChanged());
  Undo();
  EXPECT_EQ(Where(1), std::make_pair(2, 10));
  EXPECT_EQ(Stage().FieldUnitIndex(5, 5), 0);
  EXPECT_EQ(Info(w, 1), "X:2,Y:10");

  // Clicking the unit's own cell removes it; clicking again puts it back.
  LeftClickCell(w, 2, 10);
  EXPECT_EQ(Where(1), std::make_pair(-1, -1));
  EXPECT_EQ(Info(w, 1), "배치되지 않았습니다.");
  Undo();
  EXPECT_EQ(Where(1), std::make_pair(2, 10));
  LeftClickCell(w, 2, 10);
  LeftClickCell(w, 2, 10);
  EXPECT_EQ(Where(1), std::make_pair(2, 10));

  // Another unit's cell is left alone.
  const std::pair<int, int> two = Where(2);
  const std::vector<int> before = Layers();
  LeftClickCell(w, two.first, two.second);
  EXPECT_EQ(Layers(), before);

  // A unit from off the field goes off again on undo; slots 7, 8, 15 and 16
  // are stored though the field shows no mark for them.
  for (int unit : {7, 16}) {
    ASSERT_EQ(Where(unit), std::make_pair(-1, -1)) << unit;
    Click(w, QString("optUnit_%1").arg(unit));
    LeftClickCell(w, 6, 6);
    EXPECT_EQ(Stage().FieldUnitIndex(6, 6), unit);
    EXPECT_EQ(Info(w, unit), "X:6,Y:6");
    Undo();
    EXPECT_EQ(Where(unit), std::make_pair(-1, -1)) << unit;
    EXPECT_EQ(Info(w, unit), "배치되지 않았습니다.");
  }

  // The bases are placed like units and stand in one cell each.
  for (int base : {100, 101}) {
    Click(w, QString("optUnit_%1").arg(base));
    LeftClickCell(w, 7, 7 + base - 100);
    EXPECT_EQ(Where(base), std::make_pair(7, 7 + base - 100));
    EXPECT_EQ(Count(base), 1) << base;
  }
  EXPECT_EQ(Info(w, 100), "X:7,Y:7");
  EXPECT_EQ(Info(w, 101), "X:7,Y:8");
}

TEST_F(MapEditing, ClicksOutsideTheFieldOrWithAnotherToolChangeNothing) {
  PickSide(9);
  Click(w, "optUnit_1");
  struct Case {
    int tab;
    int x, y;
  };
  const Case cases[] = {{0, 4, 4}, {4, 4, 4}, {1, -1, 4}, {1, 4, 12}, {2, 12, 0}, {3, 3, -2}};
  const std::vector<int> before = Layers();
  for (const Case& c : cases) {
    Tab(w, c.tab);
    LeftClickCell(w, c.x, c.y);
    EXPECT_EQ(Layers(), before) << c.tab << " " << c.x << "," << c.y;
  }
  EXPECT_FALSE(w->IsChanged());
  EXPECT_FALSE(Enabled(w, "cmdDraw_0"));
}

TEST_F(MapEditing, ArrowKeysMoveTheViewAndEnterActsOnTheCentreCell) {
  auto& f = w->BattleField();
  w->Form_KeyDown(37, 0);
  w->Form_KeyDown(38, 0);
  EXPECT_EQ(Centre(w), std::make_pair(0, 0)) << "the edge keeps the centre";
  // Keys reach the window whichever control has the focus.
  w->picScreen->setFocus();
  QTest::keyClick(w->picScreen, Qt::Key_Right);
  QTest::keyClick(w->picScreen, Qt::Key_Down);
  QTest::keyClick(w->picScreen, Qt::Key_Down);
  EXPECT_EQ(Centre(w), std::make_pair(1, 2));
  EXPECT_EQ(w->lblCenter->text(), "1,2");
  for (int i = 0; i < 20; ++i) w->Form_KeyDown(39, 0);
  EXPECT_EQ(f.CenterPosX, 11);

  const std::vector<int> before = Layers();
  for (int tab : {0, 4}) {
    Tab(w, tab);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(Layers(), before) << tab;
  }
  Tab(w, 3);
  Click(w, "optUnit_9");
  w->Form_KeyDown(13, 0);
  EXPECT_EQ(Where(9), std::make_pair(11, 2));
  EXPECT_EQ(w->txtUnitNumber->text(), QString::fromUtf8("적군:No.1"));
  w->Form_KeyDown(13, 0);
  EXPECT_EQ(Where(9), std::make_pair(-1, -1)) << "a second Enter takes it off again";

  // Before the field is prepared the keys do nothing.
  auto* fresh = NewStage("keys");
  fresh->Form_KeyDown(39, 0);
  EXPECT_EQ(fresh->BattleField().CenterPosX, 0);
}

TEST_F(MapEditing, TheRightButtonWalksTheViewAndWithShiftOpensTheFieldMenu) {
  ASSERT_EQ(Centre(w), std::make_pair(0, 0));
  QPointF p = DrawnPoint(w, 5, 6);
  w->picScreen_MouseDown(2, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  EXPECT_EQ(Centre(w), std::make_pair(5, 6));
  EXPECT_EQ(w->lblCenter->text(), "5,6");
  EXPECT_GT(clock.clock().IdleTotal(), 0u) << "the view walks with pauses";

  // A point beyond the field walks to the nearest cell inside it.
  p = PointOf(30, 3, 5, 6);
  w->picScreen_MouseDown(2, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  EXPECT_EQ(Centre(w), std::make_pair(11, 3));

  for (int shift : {1, 2, 4}) {
    w->picScreen_MouseDown(2, shift, 10, 10);
    EXPECT_TRUE(w->mnuPopField->isVisible()) << shift;
    w->mnuPopField->hide();
    EXPECT_EQ(Centre(w), std::make_pair(11, 3));
  }
  EXPECT_FALSE(w->IsChanged());
}

TEST_F(MapEditing, MouseMovesShowTheCellUnderThePointerOnEverySecondEvent) {
  w->picScreen_MouseDown(0, 0, 0, 0);
  EXPECT_TRUE(w->SkipNextMouseMove);
  ASSERT_EQ(Centre(w), std::make_pair(0, 0));
  QPointF p = DrawnPoint(w, 3, 1);
  w->picScreen_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  EXPECT_FALSE(w->SkipNextMouseMove);
  EXPECT_EQ(w->lblCursor->text(), "");
  w->picScreen_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  EXPECT_TRUE(w->SkipNextMouseMove) << "a move without a button is handled as a press";
  EXPECT_EQ(w->BattleField().CursorPosX, 3);
  EXPECT_EQ(w->BattleField().CursorPosY, 1);
  EXPECT_EQ(w->lblCursor->text(), "3,1");
  EXPECT_EQ(w->lblCursorShadow->text(), "3,1");
  EXPECT_EQ(w->picScreen->toolTip(), "3,1");
  // (304, 200): the cell's top, a level up; its band is in row 14, column
  // 5, lifted 16.
  EXPECT_EQ(w->shpCursor->geometry(), QRect(5 * 64 - 48, 14 * 16 - 8 - 16, 64, 16));

  // Points outside the field are shown as they are.
  w->SkipNextMouseMove = false;
  w->picScreen_MouseMove(0, 0, 0, 0);
  EXPECT_EQ(w->lblCursor->text(), "-9,-1");

  // The unit tool does not act on a drag.
  Tab(w, 3);
  Click(w, "optUnit_2");
  const auto before = Where(2);
  p = DrawnPoint(w, 6, 6);
  w->SkipNextMouseMove = false;
  w->picScreen_MouseMove(1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  EXPECT_EQ(Where(2), before);
}

TEST_F(MapEditing, APointPicksTheCellDrawnThereAndTheFrameSitsOnItsTop) {
  // The sample's meadow stands a level up, its hill two and its top three;
  // the stream lies flat.
  std::int16_t cx = 4, cy = 4;
  w->BattleField().FieldCenter(cx, cy, true, false);
  struct Case {
    const char* part;
    int x, y;
    float across, down;
    int pickedX, pickedY;
  } const cases[] = {
      {"the hilltop's upper corner", 2, 3, 32, 3, 2, 3},
      {"the hilltop's middle", 2, 3, 32, 16, 2, 3},
      {"the hill's left corner", 1, 2, 3, 16, 1, 2},
      {"the hill's right corner", 3, 2, 61, 16, 3, 2},
      {"a sand bank's middle", 5, 3, 32, 16, 5, 3},
      {"the meadow under the enemies", 8, 3, 32, 16, 8, 3},
      {"the stream's upper band", 6, 2, 32, 9, 6, 2},
      // Below its middle the flat stream lies under the sand bank two rows in front.
      {"the stream's lower band", 6, 2, 32, 23, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    const QPointF p = DrawnPoint(w, c.x, c.y, c.across, c.down);
    w->SkipNextMouseMove = false;
    w->picScreen_MouseMove(0, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
    EXPECT_EQ(w->lblCursor->text().toStdString(), std::to_string(c.pickedX) + "," + std::to_string(c.pickedY));
    // The pointer frame covers the middle band of the top as drawn.
    const QPointF top = DrawnPoint(w, c.pickedX, c.pickedY, 0, 0);
    EXPECT_EQ(w->shpCursor->geometry(), QRect(static_cast<int>(top.x()), static_cast<int>(top.y()) + 8, 64, 16));
  }
  const QPointF hilltop = DrawnPoint(w, 2, 3, 32, 3);
  w->SkipNextMouseMove = false;
  w->picScreen_MouseMove(0, 0, static_cast<float>(hilltop.x()), static_cast<float>(hilltop.y()));
  w->BattleField().ReDrawField(true, false, 0, 0, 0, 0);
  SaveScreen(w, "battle_stage_editor_pointer");

  // The terrain tool paints the cell whose upper corner was clicked, and
  // only that one.
  Tab(w, 1);
  PickSide(7);
  std::vector<int> before = Layers();
  const QPointF corner = DrawnPoint(w, 2, 3, 32, 3);
  w->picScreen_MouseDown(1, 0, static_cast<float>(corner.x()), static_cast<float>(corner.y()));
  EXPECT_EQ(Stage().FieldGraphicSideIndex(2, 3), 7);
  Stage().SetFieldGraphicSideIndex(2, 3, before[(3 * clsResBattleField::MaxCells + 2) * 4]);
  EXPECT_EQ(Layers(), before);

  // Enter paints the centre cell of the raised meadow, not the cell in
  // front whose top is drawn over the lower half of its flat band.
  cx = 4;
  cy = 1;
  w->BattleField().FieldCenter(cx, cy, true, false);
  ASSERT_GT(Stage().CellHeight(Stage().FieldGraphicSideIndex(4, 2)), 0);
  before = Layers();
  w->Form_KeyDown(13, 0);
  EXPECT_EQ(Stage().FieldGraphicSideIndex(4, 1), 7);
  Stage().SetFieldGraphicSideIndex(4, 1, before[(1 * clsResBattleField::MaxCells + 4) * 4]);
  EXPECT_EQ(Layers(), before);
}

// The sample's tree at (9, 7) with an enemy's mark two rows behind it: the
// leaves over the mark pick the tree's cell, for the label and for a click.
// The mark's cell stays within reach the two ways the help gives: Enter on
// it as the centre, or a click while the objects blink.
TEST_F(MapEditing, TheLeavesOfATreeInFrontOfAMarkPickTheTreesCell) {
  ASSERT_EQ(Stage().FieldGraphicObjectIndex(9, 7), 25);
  Tab(w, 3);
  Click(w, "optUnit_9");
  std::int16_t cx = 8, cy = 6;
  w->BattleField().FieldCenter(cx, cy, true, false);
  w->Form_KeyDown(13, 0);
  ASSERT_EQ(Where(9), std::make_pair(8, 6));
  cx = 9;
  cy = 7;
  w->BattleField().FieldCenter(cx, cy, true, false);

  FieldPictures& pictures = *w->BattleField().Pictures();
  const std::pair<int, int> at =
      PixelDrawnOver(DrawsOfARedraw(w->BattleField(), true), {pictures.Set(FieldSet::Sides), 25, 25},
                     {pictures.Set(FieldSet::EnemySprites), 0, kSpriteFrames - 1});
  ASSERT_GE(at.first, 0);
  const auto px = static_cast<float>(at.first), py = static_cast<float>(at.second);
  auto pointAt = [&] {
    w->SkipNextMouseMove = false;
    w->picScreen_MouseMove(0, 0, px, py);
    return w->lblCursor->text().toStdString();
  };
  EXPECT_EQ(pointAt(), "9,7");
  w->picScreen_MouseDown(1, 0, px, py);
  EXPECT_EQ(Where(9), std::make_pair(9, 7)) << "the mark moved onto the tree's cell";
  Undo();
  ASSERT_EQ(Where(9), std::make_pair(8, 6));

  w->chkDraw[1]->click();
  ASSERT_FALSE(w->BattleField().DrawObject);
  EXPECT_EQ(pointAt(), "8,6");
}

// The painting tools take the ground under the pointer by its height, as
// if nothing stood on it: a drag across a tree's crown paints the cells
// whose tops it passes behind the tree, never the tree's own cell, which
// the front-most pick gives there.
TEST_F(MapEditing, ADragAcrossATreesCrownPaintsTheCellsBehindIt) {
  struct Case {
    const char* tool;
    int tab;
    int tile;
    std::int16_t (clsResBattleField::*layer)(std::int16_t, std::int16_t) const;
  } const cases[] = {
      {"terrain", 1, 7, &clsResBattleField::FieldGraphicSideIndex},
      {"object", 2, 28, &clsResBattleField::FieldGraphicObjectIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    LevelGrass(6, 6);
    // The tree at (8, 8); its crown covers the tops of (6, 6) and its
    // neighbours along x, two rows behind.
    Stage().SetFieldGraphicObjectIndex(8, 8, kTree);
    w->BattleField().ReDrawField(true, false, 0, 0, 0, 0);
    const QPointF from = DrawnPoint(w, 5, 6, 32, 16), over = DrawnPoint(w, 6, 6, 32, 16),
                  to = DrawnPoint(w, 7, 6, 32, 16);
    ASSERT_EQ(FieldCellAt(w->BattleField(), static_cast<float>(over.x()), static_cast<float>(over.y())),
              (FieldCell{8, 8}))
        << "the crown is drawn over the middle of the stroke";
    Tab(w, c.tab);
    PickSide(c.tile);
    const std::vector<int> before = Layers();
    Drag({from, to});
    EXPECT_EQ(ChangedCells(before), (std::set<std::pair<int, int>>{{5, 6}, {6, 6}, {7, 6}}));
    for (std::int16_t x = 5; x <= 7; ++x) EXPECT_EQ((Stage().*c.layer)(x, 6), c.tile) << x;
    EXPECT_EQ(Stage().FieldGraphicObjectIndex(8, 8), kTree);
    SaveScreen(w, std::string("battle_stage_editor_drag_behind_tree_") + c.tool);
  }
}

// The object tool paints a tower, 64 x 128, on (8, 8) and the drag goes
// on straight up over its picture, which covers six rows behind it: one
// cell of each is reached, as on open ground.
TEST_F(MapEditing, AnUpwardDragFromAJustPlacedObjectReachesTheSixCellsBehindIt) {
  LevelGrass(6, 6);
  Tab(w, 2);
  PickSide(kTower);
  const std::vector<int> before = Layers();
  // A quarter of the way across the diamonds, where each row's cell holds
  // 16 pixels of the line.
  const QPointF foot = DrawnPoint(w, 8, 8, 16, 16), top = foot - QPointF(0, 96);
  Drag({foot, top});
  SaveScreen(w, "battle_stage_editor_drag_up_from_tower");
  const std::set<std::pair<int, int>> reached = {{8, 8}, {7, 8}, {7, 7}, {6, 7}, {6, 6}, {5, 6}, {5, 5}};
  EXPECT_EQ(ChangedCells(before), reached);
  for (const auto& [x, y] : reached)
    EXPECT_EQ(Stage().FieldGraphicObjectIndex(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)), kTower)
        << x << "," << y;
  // The stroke went over the tower's wall, where the front-most pick gives
  // the tower's cell.
  Stage().FormatObject(0);
  Stage().SetFieldGraphicObjectIndex(8, 8, kTower);
  w->BattleField().ReDrawField(true, false, 0, 0, 0, 0);
  for (int up : {16, 48, 80}) {
    const QPointF wall = foot - QPointF(0, up);
    EXPECT_EQ(FieldCellAt(w->BattleField(), static_cast<float>(wall.x()), static_cast<float>(wall.y())),
              (FieldCell{8, 8}))
        << up;
  }
}

// A base's mark is a flag standing on its cell, its top half over the cells
// behind, as a unit's mark is. A click on the flag's cloth, over the cell
// two rows behind, takes the base with the unit tool, and the ground behind
// with the terrain tool.
TEST_F(MapEditing, AClickOnABasesFlagTakesTheBaseAndAPaintingToolTheGroundBehind) {
  struct Case {
    const char* what;
    int tab;
    int chosen;  // the unit or the tile
    std::int16_t base, x, y;
  } const cases[] = {
      {"the player's base, chosen, is taken off", 3, 100, 100, 6, 8},
      {"the enemy's base, chosen, is taken off", 3, 101, 101, 8, 6},
      {"another unit chosen: the base's cell is left alone", 3, 1, 100, 6, 8},
      {"the terrain tool paints the ground behind the flag", 1, 7, 101, 8, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelGrass(6, 6);
    // The base placed with the unit tool.
    Tab(w, 3);
    Click(w, QString("optUnit_%1").arg(c.base));
    if (Where(c.base) != std::make_pair(int{c.x}, int{c.y})) LeftClickCell(w, c.x, c.y);
    ASSERT_EQ(Where(c.base), std::make_pair(int{c.x}, int{c.y}));
    Tab(w, c.tab);
    if (c.tab == 3) {
      Click(w, QString("optUnit_%1").arg(c.chosen));
    } else {
      PickSide(c.chosen);
    }
    w->BattleField().ReDrawField(true, false, 0, 0, 0, 0);
    const Surface8& flag = w->BattleField().Pictures()->Set(FieldSet::Bases).Frame(c.base == 100 ? 0 : 1);
    ASSERT_NE(flag.Pixel(44, 16), 0) << "the cloth";
    // The flag's (44, 16), 32 pixels above the base's top: inside the top
    // of the cell two rows behind.
    const QPointF cloth = DrawnPoint(w, c.x, c.y, 44, 16 - 32);
    ASSERT_EQ(cloth, DrawnPoint(w, c.x - 1, c.y - 1, 44, 16));

    w->SkipNextMouseMove = false;
    w->picScreen_MouseMove(0, 0, static_cast<float>(cloth.x()), static_cast<float>(cloth.y()));
    const std::pair<int, int> taken = c.tab == 3 ? std::pair<int, int>{c.x, c.y} : std::pair{c.x - 1, c.y - 1};
    EXPECT_EQ(w->lblCursor->text().toStdString(), std::to_string(taken.first) + "," + std::to_string(taken.second))
        << "the label tells the cell a click takes";
    if (&c == &cases[0]) SaveScreen(w, "battle_stage_editor_base_flag");

    const std::vector<int> before = Layers();
    w->picScreen_MouseDown(1, 0, static_cast<float>(cloth.x()), static_cast<float>(cloth.y()));
    if (c.tab == 1) {
      EXPECT_EQ(ChangedCells(before), (std::set<std::pair<int, int>>{taken}));
      EXPECT_EQ(Stage().FieldGraphicSideIndex(c.x - 1, c.y - 1), c.chosen);
      EXPECT_EQ(Where(c.base), std::make_pair(int{c.x}, int{c.y}));
    } else if (c.chosen == c.base) {
      EXPECT_EQ(ChangedCells(before), (std::set<std::pair<int, int>>{taken}));
      EXPECT_EQ(Where(c.base), std::make_pair(-1, -1));
      Undo();
      EXPECT_EQ(Where(c.base), std::make_pair(int{c.x}, int{c.y}));
    } else {
      EXPECT_EQ(Layers(), before);
    }

    // A right click on the flag walks the view onto the cell it takes.
    w->picScreen_MouseDown(2, 0, static_cast<float>(cloth.x()), static_cast<float>(cloth.y()));
    EXPECT_EQ(Centre(w), taken);
  }
}

TEST_F(MapEditing, PalettesMarkTheTileUnderThePointerAndScrollByTileRows) {
  w->picSource_MouseDown(2, 64 * 3 + 5, 32 * 2 + 5);
  EXPECT_EQ(w->BattleField().SelectedCellTop, 13);
  EXPECT_EQ(w->topPalette->lblSelectedCellNum->text(), "13");
  EXPECT_EQ(w->topPalette->shpSelected->pos(), QPoint(192, 64));
  EXPECT_EQ(w->BattleField().SelectedCellSide, 0) << "the top palette leaves the side tile";
  w->picSource_MouseMove(2, 10, 100);
  EXPECT_EQ(w->topPalette->shpActive->pos(), QPoint(2, 96 + 2));

  // Coordinates are rounded before they are divided: 63.5 rounds to 64.
  w->picSource_MouseMove(3, 63.5f, 127.4f);
  EXPECT_EQ(w->sidePalette->shpActive->pos(), QPoint(64 + 2, 2));
  w->picSource_MouseMove(3, 63.4f, 127.5f);
  EXPECT_EQ(w->sidePalette->shpActive->pos(), QPoint(2, 128 + 2));
  EXPECT_EQ(w->BattleField().SelectedCellSide, 0) << "a move only marks";

  EXPECT_EQ(w->sidePalette->vsc->maximum(), 6);
  EXPECT_EQ(w->topPalette->vsc->maximum(), 0);
  w->sidePalette->vsc->setValue(2);
  EXPECT_EQ(w->sidePalette->picSource->y(), -256);
  // A press through the window system lands on the sheet's own pixels.
  Tab(w, 1);
  QTest::mouseClick(w->sidePalette->picSource, Qt::LeftButton, {}, QPoint(70, 300));
  EXPECT_EQ(w->BattleField().SelectedCellSide, 11);
  EXPECT_FALSE(w->IsChanged());
}
