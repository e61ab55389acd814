#include "designer/publish/modPublishCommon.h"

#include <QApplication>
#include <exception>

#include "common/RunError.h"
#include "designer/shell/appEditor.h"

namespace gv {

void HandleEvent(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RunError& e) {
    Say(e.Description() + " :" + std::to_string(e.Number()));
  } catch (const std::exception& e) {
    Say(e.what());
  } catch (...) {
    Say("?");
  }
}

int Say(const std::string& text, int style, const std::string& caption) {
  return MsgBox(text, style, caption.empty() ? std::string(kDesignerTitle) : caption);
}

void Beep() { QApplication::beep(); }

}  // namespace gv
