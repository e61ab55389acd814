// What the field view shows and when: the layer switches and their menu
// items, the refresh timer, snapshots, and the overview map at full size.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <filesystem>

#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "designer/wizards/ImageBox.h"
#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/BattleTilePalette.h"
#include "designer/wizards/stages/frmWizBattleStageMap.h"

using namespace gv;
using namespace gvtest;

namespace {

class MapDisplay : public BattleStageTest {
 protected:
  QImage View(frmWizBattleStage* w) { return w->picScreen->QtImage().copy(); }
  // Opens the overview, runs `look` on it while it shows, and closes it.
  void WithOverview(frmWizBattleStage* w, const std::function<void(frmWizBattleStageMap*)>& look) {
    WithModal([&] { w->cmdMap_Click(); },
              [&](QWidget* dialog) {
                auto* map = qobject_cast<frmWizBattleStageMap*>(dialog);
                ASSERT_NE(map, nullptr);
                look(map);
                map->cmdClose->click();
              });
  }
};

}  // namespace

TEST_F(MapDisplay, LayerSwitchesRedrawAtOnceAndKeepTheirMenuItemsInStep) {
  // Before the field is prepared a switch changes nothing.
  auto* idle = OpenMeadow();
  idle->chkDraw[1]->setChecked(false);
  EXPECT_TRUE(idle->BattleField().DrawObject);
  EXPECT_TRUE(idle->mnuDraw[1]->isChecked());

  auto* w = OpenField();
  const char* const items[] = {"mnuDrawSide",   "mnuDrawObject",     "mnuDrawUnit",
                               "mnuDrawNumber", "mnuDrawSubPointer", "mnuDrawStop"};
  const bool atLoad[] = {true, true, true, true, false, false};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w->chkDraw[static_cast<std::size_t>(i)]->isChecked(), atLoad[i]) << i;
    EXPECT_EQ(Action(w, items[i])->isChecked(), atLoad[i]) << items[i];
  }
  EXPECT_FALSE(Action(w, "mnuDrawBG")->isEnabled());
  EXPECT_FALSE(Action(w, "mnuDrawTop")->isEnabled());

  // Without their switch the objects blink: at 500 ms they are out.
  clock.clock().Advance(500);
  w->chkDraw[0]->click();
  w->chkDraw[0]->click();  // the full picture redrawn at that time
  const QImage full = View(w);
  w->chkDraw[1]->click();
  EXPECT_FALSE(w->BattleField().DrawObject);
  EXPECT_FALSE(Action(w, "mnuDrawObject")->isChecked());
  EXPECT_NE(View(w), full) << "the objects went at once";
  w->mnuDraw_Click(1);
  EXPECT_TRUE(w->chkDraw[1]->isChecked());
  EXPECT_TRUE(w->BattleField().DrawObject);
  EXPECT_EQ(View(w), full);

  w->mnuDraw_Click(5);
  EXPECT_TRUE(w->BattleField().DrawStop);
  EXPECT_TRUE(w->chkDraw[5]->isChecked());
  EXPECT_TRUE(Action(w, "mnuDrawStop")->isChecked());
  // The background and the cell tops are always drawn.
  w->mnuDrawBG_Click();
  w->mnuDrawTop_Click();
  EXPECT_TRUE(w->BattleField().DrawBG);
  EXPECT_TRUE(w->BattleField().DrawTop);
  EXPECT_FALSE(w->IsChanged()) << "the layers are not part of the stage";
}

TEST_F(MapDisplay, TheRefreshTimerStepsThePointerColourFiveTimesASecondUntilSwitchedOff) {
  auto* w = OpenField();
  auto& f = w->BattleField();
  clock.clock().Set(static_cast<std::uint32_t>(f.LongTime));
  struct Step {
    std::uint32_t advance;
    int frame;
    std::uint32_t colour;
  };
  const Step steps[] = {{150, 0, 0xFF0000},
                        {60, 1, 64 + 64 * 256 + 0xFF0000},
                        {201, 2, 128 + 128 * 256 + 0xFF0000},
                        {201, 3, 192 + 192 * 256 + 0xFF0000},
                        {201, 0, 0xFF0000}};
  for (const Step& s : steps) {
    clock.clock().Advance(s.advance);
    w->tmrRefresh_Timer();
    EXPECT_EQ(f.FrameCount, s.frame) << s.advance;
    EXPECT_EQ(w->CursorColor(), s.colour) << s.advance;
  }
  EXPECT_TRUE(w->tmrRefresh->Enabled());
  w->mnuFieldAutoRefresh_Click();
  EXPECT_FALSE(w->tmrRefresh->Enabled());
  EXPECT_FALSE(Action(w, "mnuFieldAutoRefresh")->isChecked());
  clock.clock().Advance(1000);
  EXPECT_FALSE(w->tmrRefresh->Poll());
  EXPECT_EQ(f.FrameCount, 0);
  // A later preparation leaves the switch as it is.
  w->cmdPlay_Click();
  EXPECT_FALSE(w->tmrRefresh->Enabled());
  w->mnuFieldAutoRefresh_Click();
  EXPECT_TRUE(w->tmrRefresh->Enabled());
}

TEST_F(MapDisplay, ASnapshotSavesTheViewInTheSnapFolder) {
  auto* w = OpenField();
  w->mnuFieldSnap_Click();
  const std::string path = w->LastSnapshot();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.rfind(App() + "/snap/snap_", 0), 0u) << path;
  static const QRegularExpression name(
      R"(snap_[1-9]\d*-[1-9]\d?-[1-9]\d?_([1-9]\d?|0)h([1-9]\d?|0)m([1-9]\d?|0)s\.bmp$)");
  EXPECT_TRUE(name.match(QString::fromStdString(path)).hasMatch()) << path;
  QImage saved(QString::fromStdString(path));
  EXPECT_EQ(saved.size(), QSize(480, 256));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), View(w).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MapDisplay, TheOverviewDrawsTerrainAndObjectsAtFullSizeFromTheTopCorner) {
  // Tile 6 at the top corner, and at (0, 3) with an object on it; every
  // other cell empty.
  Variant<clsResBattleField>("meadow.stb", "corner.stb", [](clsResBattleField& s) {
    s.FormatCellSide(0);
    s.FormatObject(0);
    s.SetFieldGraphicSideIndex(0, 0, 6);
    s.SetFieldGraphicSideIndex(0, 3, 6);
    s.SetCellHeight(6, 2);
    s.SetFieldGraphicObjectIndex(0, 3, 21);
    s.SetFieldCellsX(8);
    s.SetFieldCellsY(8);
  });
  gv::CopyFileReplace(File("meadow.stb.r3"), File("corner.stb.r3"));
  auto* w = Make<frmWizBattleStage>();
  w->LoadFile(File("corner.stb"));
  w->cmdPlay_Click();
  const TrueColorImage& sheet = w->sidePalette->picSource->Image();
  // The first non-black pixel of a tile, from its top.
  auto firstPixel = [&](int n, int& fx, int& fy) {
    for (fy = 0; fy < 128; ++fy)
      for (fx = 0; fx < 64; ++fx)
        if (sheet.Pixel((n % 5) * 64 + fx, (n / 5) * 128 + fy) != 0) return;
  };
  WithOverview(w, [&](frmWizBattleStageMap* map) {
    EXPECT_EQ(map->windowTitle(), QString::fromUtf8("맵 전체도"));
    const TrueColorImage& image = map->picMap->Image();
    ASSERT_EQ(image.Width(), 2052);
    ASSERT_EQ(image.Height(), 1284);
    int fx = 0, fy = 0;
    firstPixel(6, fx, fy);
    EXPECT_EQ(image.Pixel(992 + fx, 112 + fy), sheet.Pixel(64 + fx, 128 + fy)) << "cell (0, 0) at (992, 112)";
    // Cell (0, 3) lies at (896, 160); its object stands on the column of
    // height 2, 32 pixels higher.
    firstPixel(21, fx, fy);
    EXPECT_EQ(image.Pixel(896 + fx, 128 + fy), sheet.Pixel(64 + fx, 4 * 128 + fy));
    // Nothing but terrain and objects: the rest is black.
    EXPECT_EQ(image.Pixel(10, 10), 0u);
    EXPECT_EQ(image.Pixel(992 + 32, 112 + 16 * 20), 0u);
    EXPECT_EQ(map->imgMap->Picture().size(), QSize(2052, 1284));
    SaveScreen(map, "battle_stage_overview");

    ASSERT_TRUE(map->cmdSave_Click());
    QImage saved(QString::fromStdString(frmWizBattleStageMap::MapFilePath()));
    EXPECT_EQ(saved.size(), QSize(2052, 1284));
  });
  EXPECT_EQ(frmWizBattleStageMap::MapFilePath(), App() + "/원래 크기 맵.bmp");
  EXPECT_EQ(w->pgbLoad->value(), 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(MapDisplay, TheOverviewIsDrawnAfreshEachTimeItOpens) {
  auto* w = OpenField();
  QImage first;
  WithOverview(w, [&](frmWizBattleStageMap* map) {
    first = map->picMap->QtImage().copy();
    SaveScreen(map, "battle_stage_overview_sample");
  });
  Tab(w, 1);
  w->picSource_MouseDown(3, 64 * 2 + 1, 128 + 1);
  LeftClickCell(w, 0, 0);
  WithOverview(w, [&](frmWizBattleStageMap* map) { EXPECT_NE(map->picMap->QtImage(), first); });
  // The field menu's item opens the same overview.
  bool shown = false;
  WithModal([&] { Action(w, "mnuFieldAtlas")->trigger(); },
            [&](QWidget* dialog) {
              shown = dialog->objectName() == "frmWizBattleStageMap";
              dialog->close();
            });
  EXPECT_TRUE(shown);
}
