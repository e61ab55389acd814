/*
 * Shares the preview controls among the media wizards. StopPreview acts only while the stop button
 * is enabled and then goes through its click handler, so stopping from code and from the button
 * take one path.
 */
#include "designer/wizards/items/MediaWizardFrame.h"

#include <QLabel>
#include <QPushButton>

#include "common/Functions.h"

namespace gv {

MediaWizardFrame::MediaWizardFrame(QWidget* owner, WizardKind kind) : WizardFrame(owner, std::move(kind)) {
  cmdStop->setEnabled(false);
}

void MediaWizardFrame::SourceAccepted() {
  // A dropped file comes without the dialog: the preview may still run.
  StopPreview();
  cmdPlay->setEnabled(true);
  cmdStop->setEnabled(false);
}

void MediaWizardFrame::StopPreview() {
  if (cmdStop->isEnabled()) cmdStop_Click();
}

std::string MediaWizardFrame::PreviewData() const {
  // Once the window is closing, no data is handed out, so a late preview request gets an empty
  // string.
  if (IsClosing()) return "";
  return TrimFixedString(lblSourceTempPath->text().toStdString());
}

WizardKind MediaKind(ResourceKind kind, const std::string& word, const std::string& filter,
                     const std::string& extension, const std::string& label, std::int32_t limit, int pageHeight) {
  WizardKind k = WizardKind::Of(kind, word, {"Global"}, 306, pageHeight);
  k.UseSource(filter, extension, label, limit);
  k.keepSourceName = true;
  k.showPlay = true;
  k.showStop = true;
  return k;
}

}  // namespace gv
