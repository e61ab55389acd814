#pragma once
// The settings of a jump scene (type 7): the value the condition consults,
// its range, the key item the party must hold and the target scene.
#include "designer/editors/story/SceneFrame.h"

class QComboBox;
class QLineEdit;

namespace gv {

class JumpSceneFrame : public SceneFrame {
  Q_OBJECT

 public:
  JumpSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption);

  void Fill() override;

 private:
  QComboBox* cmbValue;
  QLineEdit* txtMin;
  QLineEdit* txtMax;
  QLineEdit* txtKeyItem;
  QLineEdit* txtPosX;
  QLineEdit* txtPosY;
};

}  // namespace gv
