#pragma once
// The class wizard: one class file (.job) with its picture, a 384 x 256
// sheet of 24 frames of 64 x 64 (6 columns, 4 rows of facings), as the
// companion. Two tabs: general (name, description, the HP and MP rates and
// the modifiers, the picture and its animated preview) and held commands
// (the eight abilities, shown one at a time). The class can be saved once
// it has a title and a picture.
//
// The preview runs by itself from the start: a unit walking and turning
// through its four facings, or, chosen from its pop-up menu, one of three
// poses turning; it is timed by the clock service.
#include <QAction>
#include <QMenu>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/PictureBox.h"
#include "designer/wizards/CheckField.h"
#include "designer/wizards/ClockTimer.h"
#include "designer/wizards/ComboField.h"
#include "designer/wizards/LinkField.h"
#include "designer/wizards/NumberField.h"
#include "designer/wizards/TextField.h"
#include "designer/wizards/WizardFrame.h"
#include "resources/clsResJob.h"

namespace gv {

class frmWizJob : public WizardFrame {
  Q_OBJECT

 public:
  explicit frmWizJob(QWidget* owner);

  // The preview's steps: walk 0 to 79, pose 0 to 19.
  std::int16_t AnimeCount = 0;
  std::int16_t AnimeCount2 = 0;

  void tmrAnime_Timer();
  void tmrAnime2_Timer();
  void mnuAnimeWalk_Click();
  void mnuAnimeUpHand_Click();
  void mnuAnimeBow_Click();
  void mnuAnimeLie_Click();
  void picView_MouseDown(Qt::MouseButton button, const QPoint& globalPos);

  const clsResJob& Job() const { return job_; }

  PictureBox* picView;
  PictureBox* picTemp;
  ClockTimer* tmrAnime;
  ClockTimer* tmrAnime2;
  QMenu* mnuTopAnimation;
  QAction* mnuAnimeWalk;
  QAction* mnuAnimeUpHand;
  QAction* mnuAnimeBow;
  QAction* mnuAnimeLie;

 protected:
  clsResBase& Resource() override { return job_; }
  void SetUpFields() override;
  void ShowObject() override;
  void PictureChanged(const TrueColorImage& picture) override;
  void Form_Unload() override;
  // Ability CurrentSubPage + 1.
  void ShowSubPage() override;

 private:
  void BuildGeneralPage();
  void BuildAbilityPage();
  void BuildPreview();
  // Frame (column, row) of the sheet into the preview.
  void ShowFrame(int column, int row);
  // A pose item chosen: it alone toggles, the others and the walk clear.
  void ChoosePose(QAction* item);
  std::int16_t Ability() const { return static_cast<std::int16_t>(CurrentSubPage + 1); }

  clsResJob job_;
  TextField* name_ = nullptr;
  TextField* about_ = nullptr;
  std::vector<WizardField*> abilityFields_;
  std::vector<std::unique_ptr<CheckField>> abilityChecks_;
  CheckField* chkStraight_ = nullptr;
  CheckField* chkThrough_ = nullptr;
  std::unique_ptr<ComboField> forceType_;
  std::unique_ptr<ComboField> defType_;
};

}  // namespace gv
