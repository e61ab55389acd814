#pragma once
// What the music, sound and movie stage wizards share: the frame with one
// page of the title and source rows and a preview. A running preview is
// stopped (its stop button clicked) before the import's dialog opens and
// when an import is accepted, which leaves play enabled and stop disabled.
#include "designer/wizards/WizardFrame.h"

namespace gv {

class MediaWizardFrame : public WizardFrame {
  Q_OBJECT

 public:
  // Stop is off until a preview runs.
  MediaWizardFrame(QWidget* owner, WizardKind kind);

 protected:
  void SourceAccepted() override;
  void StopPreview() override;
  // The data the preview plays: the imported file, or the loaded file's
  // companion; empty when there is none (or the window has closed).
  std::string PreviewData() const;
};

// The media kinds' shape: one page 306 pixels wide with the title and source
// rows; save, play and stop shown; the dialog offers the file chosen last.
WizardKind MediaKind(ResourceKind kind, const std::string& word, const std::string& filter,
                     const std::string& extension, const std::string& label, std::int32_t limit, int pageHeight);

}  // namespace gv
