#pragma once
// The picture stage wizard: one picture stage file (.stp), a background of
// 480 x 360 with its companion, the music, the fades and the dialogue pages.
// Two tabs: general (title, background, music, fades) and pages (sixteen
// page buttons, and the selected page's text, speaker, voice and place).
// Pages 17 to 64 keep what the file holds. The stage can be saved once it
// has a title and a background.
#include <cstdint>
#include <memory>
#include <vector>

#include "designer/wizards/CheckField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResPictureStage.h"

namespace gv {

class frmWizPictureStage : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizPictureStage(QWidget* owner);

  const clsResPictureStage& Stage() const { return stage_; }
  // The page button selected, 0 to 15; the page shown is this + 1.
  std::int16_t SelectedPage() const { return CurrentSubPage; }

 protected:
  clsResBase& Resource() override { return stage_; }
  void SetUpFields() override;
  void ShowObject() override;
  // Page CurrentSubPage + 1.
  void ShowSubPage() override;

 private:
  void BuildGeneralPage();
  void BuildPagesPage();
  std::int16_t PageNumber() const { return static_cast<std::int16_t>(CurrentSubPage + 1); }

  clsResPictureStage stage_;
  LinkField* bgm_ = nullptr;
  std::vector<WizardField*> pageFields_;
  std::unique_ptr<CheckField> fadeIn_;
  std::unique_ptr<CheckField> fadeOut_;
};

}  // namespace gv
