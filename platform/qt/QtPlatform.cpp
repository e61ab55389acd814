#include "platform/qt/QtPlatform.h"

#include <QApplication>

#include "platform/Clock.h"
#include "platform/SystemBeep.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtShell.h"

namespace gv {

void InstallQtPlatform() {
  static QtDialogs dialogs;
  static QtShell shell;
  SetDialogs(&dialogs);
  SetShell(&shell);
  SetWaves(&ModuleWaves());
  SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
  SetSystemBeep([] { QApplication::beep(); });
}

}  // namespace gv
