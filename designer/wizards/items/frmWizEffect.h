#pragma once
// The effect wizard: one effect file (.efc) with two sources, a wave sound
// (index 0, companion .r1) and a picture holding the frames stacked from top
// to bottom (index 1, companion .r2), and the frame count, the milliseconds
// a frame shows and the runs of the sequence. Importing a picture proposes
// one frame per 352 pixels of its height. The effect saves and previews
// once it has both sources; the preview is the effect viewer, modal. The
// display size has a field that is never shown: a loaded effect keeps it.
#include "designer/wizards/NumberField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResEffect.h"

namespace gv {

class frmWizEffect : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizEffect(QWidget* owner);

  // Shows the effect in a new effect viewer and waits until it is closed.
  void cmdPlay_Click() override;
  // The picture's import (index 1): the dialog's choice, or the dropped file.
  void cmdPicture_Click();
  void txtPicture_DragDrop(const std::vector<std::string>& files);

  const clsResEffect& Effect() const { return effect_; }

  // The picture's source row: lblSourcePathTitle_1, txtSourcePath_1,
  // cmdSourcePath_1, lblSourceTempPath_1 (the sound's is the frame's, _0).
  QLabel* lblPicturePathTitle;
  FieldTextBox* txtPicturePath;
  QPushButton* cmdPicturePath;
  QLabel* lblPictureTempPath;

 protected:
  clsResBase& Resource() override { return effect_; }
  void SetUpFields() override;
  void ShowObject() override;
  bool SaveAllowed() override;
  bool SaveCompanions(const std::string& target) override;
  void imgSource_DblClick() override { cmdPicture_Click(); }
  void imgSource_DragDrop(const std::vector<std::string>& files) override { txtPicture_DragDrop(files); }

 private:
  void SetPicture(bool dropped, const std::string& path);
  void ShowPicture(const TrueColorImage& picture);

  clsResEffect effect_;
  NumberField* frames_ = nullptr;
  NumberField* interval_ = nullptr;
  NumberField* times_ = nullptr;
  NumberField* sizePer_ = nullptr;
};

}  // namespace gv
