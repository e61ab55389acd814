#pragma once
// What the battle stage wizard's tests share: a work folder made from the
// default file set with the sample project's battle stage copied in, the
// editor's unit marks in the program folder, wizards opened on that stage or
// on a new one, and the field view prepared, clicked and read.
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <filesystem>
#include <string>

#include "battle/clsGorvBattleField.h"
#include "common/ui/PictureBox.h"
#include "designer/wizards/ClockTimer.h"
#include "designer/wizards/WizardFixture.h"
#include "designer/wizards/stages/frmWizBattleStage.h"
#include "resources/clsResBattleField.h"

namespace gvtest {

class BattleStageTest : public WizardTest {
 protected:
  BattleStageTest() {
    const std::string sample = std::string(GV_BIN_DIR) + "/Projects/DawnBlade/";
    for (const char* f : {"meadow.stb", "meadow.stb.r1", "meadow.stb.r3"})
      std::filesystem::copy_file(sample + f, File(f), std::filesystem::copy_options::overwrite_existing);
    CopyFolder(std::string(GV_BIN_DIR) + "/System", "app/System");
  }

  // A wizard with the sample stage loaded.
  gv::frmWizBattleStage* OpenMeadow() { return Open<gv::frmWizBattleStage>("meadow.stb"); }
  // A wizard with the sample stage loaded and its field view prepared.
  gv::frmWizBattleStage* OpenField() {
    gv::frmWizBattleStage* w = OpenMeadow();
    w->cmdPlay_Click();
    return w;
  }
  // A new stage titled `title`.
  gv::frmWizBattleStage* NewStage(const std::string& title) {
    auto* w = Make<gv::frmWizBattleStage>();
    dialogs.AnswerText(title);
    w->CreateNewFile();
    return w;
  }

  // The view point of a cell while the view is centred on (cx, cy): the
  // middle of the cell's band.
  static QPointF PointOf(int x, int y, int cx, int cy) {
    // The centre cell sits at (224, 164); one step in x moves the band 32
    // right and 16 down, one step in y 32 left and 16 down.
    return QPointF(224 + 32 * ((x - cx) - (y - cy)), 164 + 16 * ((x - cx) + (y - cy)));
  }
  // A point of a cell of the stage as the view draws it: `across` right of
  // its diamond's left corner and `down` below its top corner, the top
  // lifted 16 pixels a level of its terrain; the view centre's flat diamond
  // spans (208, 144) to (272, 176). By default the middle of the top's
  // upper half, which only a cell two levels higher in front hides.
  static QPointF DrawnPoint(gv::frmWizBattleStage* w, int x, int y, float across = 32, float down = 8) {
    auto& f = w->BattleField();
    const gv::clsResBattleField& stage = w->Stage();
    const int dx = x - f.CenterPosX, dy = y - f.CenterPosY;
    int height = 0;
    if (x >= 0 && y >= 0 && x < stage.FieldCellsX() && y < stage.FieldCellsY()) {
      const std::int16_t kind = stage.FieldGraphicSideIndex(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
      if (kind != 0) height = stage.CellHeight(kind);
    }
    return QPointF(208 + 32 * (dx - dy) + across, 144 + 16 * (dx + dy) - 16 * height + down);
  }
  static void LeftClickCell(gv::frmWizBattleStage* w, int x, int y) {
    const gv::clsGorvBattleField& f = w->BattleField();
    const bool onMap = x >= 0 && y >= 0 && x < w->Stage().FieldCellsX() && y < w->Stage().FieldCellsY();
    // A cell off the map is drawn nowhere: the point of its flat band.
    QPointF p = onMap ? DrawnPoint(w, x, y) : PointOf(x, y, f.CenterPosX, f.CenterPosY);
    w->picScreen_MouseDown(1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
  }
  static std::pair<int, int> Centre(gv::frmWizBattleStage* w) {
    return {w->BattleField().CenterPosX, w->BattleField().CenterPosY};
  }
  static void Tab(gv::frmWizBattleStage* w, int index) { Click(w, QString("optProperty_%1").arg(index)); }
  static std::string Info(gv::frmWizBattleStage* w, int element) {
    return w->lblUnitInfo.at(element)->text().toStdString();
  }
};

}  // namespace gvtest
