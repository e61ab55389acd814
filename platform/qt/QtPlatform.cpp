#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <csignal>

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
  // A file grown to the size limit fails its write, which the save reports
  // as too large, instead of ending the program with what it was saving.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace gv
