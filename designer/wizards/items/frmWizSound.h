#pragma once
// The sound wizard: one sound file (.sde) whose wave data is its companion
// (.r1). Its preview plays the wave once as the designer's wave sound,
// replacing any other; closing the window stops it only while its own stop
// button is enabled.
#include "designer/wizards/items/MediaWizardFrame.h"
#include "resources/clsResMusic.h"

namespace gv {

class frmWizSound : public MediaWizardFrame {
  Q_OBJECT

 public:
  explicit frmWizSound(QWidget* owner);

  void cmdPlay_Click() override;
  void cmdStop_Click() override;

 protected:
  clsResBase& Resource() override { return sound_; }

 private:
  clsResMusic sound_;
};

}  // namespace gv
