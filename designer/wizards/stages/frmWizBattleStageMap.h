#pragma once
// The overview of a battle map: the whole field's terrain and objects drawn
// at full size into a 2052 x 1284 work image, shown scaled down, and saved
// on request as a bitmap file in the program folder. Modal, drawn afresh
// each time the wizard opens it.
#include <QDialog>
#include <string>

class QProgressBar;
class QPushButton;

namespace gv {

class ImageBox;
class PictureBox;
class clsGorvBattleField;

class frmWizBattleStageMap : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMapWidth = 2052;
  static constexpr int kMapHeight = 1284;

  explicit frmWizBattleStageMap(QWidget* owner);

  // Draws the field's terrain columns and objects, back to front, from the
  // side-tile palette `aPicCell`, reporting the rows on the progress bar.
  void DrawMap(PictureBox& aPicCell, clsGorvBattleField& aField, QProgressBar* aProgressBar);
  // Saves the full-size picture; false (after a message) when it cannot.
  bool cmdSave_Click();
  void cmdClose_Click();
  // Where the full-size picture is saved.
  static std::string MapFilePath();

  PictureBox* picMap;
  ImageBox* imgMap;
  QPushButton* cmdClose;
  QPushButton* cmdSave;
};

}  // namespace gv
