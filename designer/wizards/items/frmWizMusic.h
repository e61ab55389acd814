#pragma once
// The music wizard: one music file (.mus) whose MIDI data is its companion
// (.r1). Its preview plays the data through the MIDI sequencer under the
// alias every music window shares, so one music preview plays at a time and
// stopping or closing any music window ends it.
#include "designer/wizards/items/MediaWizardFrame.h"
#include "resources/clsResMusic.h"

namespace gv {

class frmWizMusic : public MediaWizardFrame {
  Q_OBJECT

 public:
  explicit frmWizMusic(QWidget* owner);

  // The sequencer alias of the music previews.
  static constexpr const char* kAlias = "GORV";

  // Plays the data from the start, ending whatever music preview plays.
  void cmdPlay_Click() override;
  void cmdStop_Click() override;

 protected:
  clsResBase& Resource() override { return music_; }
  void Form_Unload() override;

 private:
  clsResMusic music_;
};

}  // namespace gv
