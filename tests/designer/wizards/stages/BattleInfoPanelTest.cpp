// The cell information panel: the centre cell's tiles, passability, unit
// and facing, shown without changing the stage, and the facing buttons as
// the one edit the panel offers.
#include <QComboBox>

#include "common/ui/PictureBox.h"
#include "designer/wizards/stages/BattleFixture.h"
#include "designer/wizards/stages/BattleTilePalette.h"

using namespace gv;
using namespace gvtest;

namespace {

// Opens the sample stage with its field view prepared before each test, and reads the four facing
// buttons back.
class BattleInfoPanel : public BattleStageTest {
 protected:
  void SetUp() override { w = OpenField(); }
  clsResBattleField& Stage() { return w->Stage(); }
  // Moves the field centre, then refreshes the panel from the new centre with FieldInfoView.
  void CentreOn(int x, int y) {
    auto cx = static_cast<std::int16_t>(x);
    auto cy = static_cast<std::int16_t>(y);
    w->BattleField().FieldCenter(cx, cy, true, false);
    w->FieldInfoView();
  }
  // The index of the one selected facing button, -1 for none, -2 for several.
  int Facing() {
    // Example: with buttons 1 and 3 checked, found becomes 1 at i = 1 and then -2 at i = 3.
    int found = -1;
    for (int i = 0; i < 4; ++i)
      if (w->optUnitDirection[static_cast<std::size_t>(i)]->isChecked()) found = found == -1 ? i : -2;
    return found;
  }
  bool FacingEnabled() {
    // True only when all four buttons are enabled.
    bool all = true;
    for (auto* b : w->optUnitDirection) all = all && b->isEnabled();
    return all;
  }

  frmWizBattleStage* w = nullptr;
};

}  // namespace

TEST_F(BattleInfoPanel, TheUnitTextAndFacingFollowTheCentreCell) {
  struct Case {
    int unit;
    int facing;
    const char* text;
  };
  // Units 1 to 8 read as 우군 No.1 to No.8 and 9 to 16 as 적군 No.1 to No.8, so 9 gives No.1; 100 and
  // 101 are the two 거점. Unit 0 shows no text, no facing and disabled buttons.
  const Case cases[] = {{0, 2, ""},           {1, 1, "우군:No.1"},   {8, 3, "우군:No.8"},  {9, 0, "적군:No.1"},
                        {16, 2, "적군:No.8"}, {100, 1, "우군:거점"}, {101, 3, "적군:거점"}};
  for (const Case& c : cases) {
    Stage().SetFieldUnitIndex(5, 5, static_cast<std::int16_t>(c.unit));
    Stage().SetFieldUnitDirection(5, 5, static_cast<std::int16_t>(c.facing));
    CentreOn(5, 5);
    EXPECT_EQ(w->txtUnitNumber->text(), QString::fromUtf8(c.text)) << c.unit;
    EXPECT_EQ(Facing(), c.unit == 0 ? -1 : c.facing) << c.unit;
    EXPECT_EQ(FacingEnabled(), c.unit != 0) << c.unit;
  }
  // A stored facing without a button selects none, and the unit can still be turned.
  Stage().SetFieldUnitIndex(5, 5, 3);
  // Only facings 0 to 3 have a button, so 7 selects none.
  Stage().SetFieldUnitDirection(5, 5, 7);
  CentreOn(5, 5);
  EXPECT_EQ(Facing(), -1);
  EXPECT_TRUE(FacingEnabled());
  EXPECT_FALSE(w->IsChanged()) << "showing is no edit";
  SaveScreen(w, "battle_stage_wizard_info_panel");
}

TEST_F(BattleInfoPanel, PickingAFacingTurnsOnlyTheCentreUnit) {
  Stage().SetFieldUnitIndex(4, 4, 2);
  Stage().SetFieldUnitDirection(4, 4, 0);
  Stage().SetFieldUnitIndex(6, 4, 3);
  Stage().SetFieldUnitDirection(6, 4, 1);
  CentreOn(4, 4);
  EXPECT_EQ(Facing(), 0);
  // Only the centre unit at (4,4) turns; the unit at (6,4) keeps facing 1.
  Click(w, "optUnitDirection_3");
  EXPECT_EQ(Stage().FieldUnitDirection(4, 4), 3);
  EXPECT_EQ(Stage().FieldUnitDirection(6, 4), 1);
  EXPECT_EQ(Facing(), 3) << "one button selected";
  EXPECT_TRUE(w->IsChanged());
  // The two moves end on (6,4), the only unit facing 1, which the panel then shows.
  w->cmdKeyMove_Click(3);
  w->cmdKeyMove_Click(3);
  EXPECT_EQ(Facing(), 1) << "the other unit shows its own facing";
}

TEST_F(BattleInfoPanel, TheTilePicturesAndObjectFieldsShowTheCentreCell) {
  Stage().SetFieldGraphicSideIndex(3, 2, 0);
  Stage().SetFieldGraphicObjectIndex(3, 2, 0);
  Stage().SetFieldGraphicSideIndex(4, 2, 11);
  Stage().SetFieldGraphicObjectIndex(4, 2, 22);
  Stage().SetFieldObjectType(4, 2, 4);
  Stage().SetFieldObjectFile(4, 2, 17);
  const TrueColorImage& sheet = w->sidePalette->picSource->Image();
  // Samples every 5th column and 7th row of a 64 x 128 tile. Tile n sits in the sheet at column n
  // % 5 and row n / 5, so tile 11 is read from (64, 256).
  auto sameTile = [&](PictureBox* box, int n) {
    for (int y = 0; y < 128; y += 7)
      for (int x = 0; x < 64; x += 5)
        if (box->Image().Pixel(x, y) != sheet.Pixel((n % 5) * 64 + x, (n / 5) * 128 + y)) return false;
    return true;
  };
  CentreOn(3, 2);
  EXPECT_TRUE(sameTile(w->picCellSide, 0));
  // A cell with no object shows tile 0 in the object picture.
  EXPECT_TRUE(sameTile(w->picObject, 0)) << "no object shows tile 0";
  EXPECT_EQ(w->cmbObjectType->currentIndex(), 0);
  CentreOn(4, 2);
  EXPECT_TRUE(sameTile(w->picCellSide, 11));
  EXPECT_TRUE(sameTile(w->picObject, 22));
  EXPECT_EQ(w->InfoCellSide, 11);
  EXPECT_EQ(w->InfoCellObject, 22);
  EXPECT_EQ(w->cmbObjectType->currentText(), QString::fromUtf8("소모품"));
  EXPECT_EQ(w->txtObject->text(), "17");
  EXPECT_EQ(w->lblCenter->text(), "4,2");
  // Showing the cells, like the facing test's first half, marks no edit.
  EXPECT_FALSE(w->IsChanged());
}
