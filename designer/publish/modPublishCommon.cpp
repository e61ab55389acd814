/*
 * Say fills an empty caption with the designer title before calling MsgBox; Beep is the
 * application's beep.
 */
#include "designer/publish/modPublishCommon.h"

#include <QApplication>

#include "designer/shell/appEditor.h"

namespace gv {

int Say(const std::string& text, int style, const std::string& caption) {
  return MsgBox(text, style, caption.empty() ? std::string(kDesignerTitle) : caption);
}

void Beep() { QApplication::beep(); }

}  // namespace gv
