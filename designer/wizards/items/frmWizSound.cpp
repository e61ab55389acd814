/*
 * Sound editor on the media frame. The constructor sets the kind, the WAV filter and the message
 * texts. Play sends the preview data to PlayWave and enables stop, and stop halts the wave before
 * the frame's own stop handling.
 */
#include "designer/wizards/items/frmWizSound.h"

#include <QPushButton>

#include "common/Functions.h"

namespace gv {

frmWizSound::frmWizSound(QWidget* owner)
    : MediaWizardFrame(owner, MediaKind(ResourceKind::Sound, "사운드", "WAV 파일 (*.wav)|*.wav", "wav", "사운드 :",
                                        clsResMusic::MaxResourceSize(), 80)) {
  setObjectName("frmWizSound");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().saveTip = "임시 저장";
  Texts().importFailedText = "소스를 설정할 수 없습니다. ";
  Texts().saveFailedText = "파일을 출력할 수 없습니다. ";
  Form_Load();
}

void frmWizSound::cmdPlay_Click() {
  Handle([this] {
    std::string data = PreviewData();
    if (data.empty()) return;
    PlayWave(data, false, false);
    cmdStop->setEnabled(true);
  });
}

void frmWizSound::cmdStop_Click() {
  StopWave();
  MediaWizardFrame::cmdStop_Click();
}

}  // namespace gv
