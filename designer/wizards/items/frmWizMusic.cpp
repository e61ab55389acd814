#include "designer/wizards/items/frmWizMusic.h"

#include <QPushButton>

#include "common/Functions.h"
#include "designer/shell/modDesignerCommon.h"
#include "platform/FileLookup.h"

namespace gv {

frmWizMusic::frmWizMusic(QWidget* owner)
    : MediaWizardFrame(owner, MediaKind(ResourceKind::Music, "뮤직", "MIDI 파일 (*.mid)|*.mid", "mid", "곡 :",
                                        clsResMusic::MaxResourceSize(), 80)) {
  setObjectName("frmWizMusic");
  Form_Load();
}

void frmWizMusic::cmdPlay_Click() {
  Handle([this] {
    // A window that closed itself (a fixed file) closed the device as it went.
    if (IsClosing()) return;
    // The running preview ends first, whether or not this file has music.
    MciClose(kAlias);
    // No data, or data that has gone (a companion deleted behind the
    // designer's back), plays nothing, as a file the sequencer cannot open.
    std::string data = PreviewData();
    if (data.empty() || !FileExists(data)) return;
    MidiOpen(ResolveNoCase(data), kAlias);
    MciPlayFromStart(kAlias);
    cmdStop->setEnabled(true);
  });
}

void frmWizMusic::cmdStop_Click() {
  MciClose(kAlias);
  MediaWizardFrame::cmdStop_Click();
}

void frmWizMusic::Form_Unload() {
  // The device is closed whoever opened it: by the stop of a running
  // preview, or here.
  bool stopping = cmdStop->isEnabled();
  MediaWizardFrame::Form_Unload();
  if (!stopping) Handle([] { MciClose(kAlias); });
}

}  // namespace gv
