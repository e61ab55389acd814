#include "platform/qt/QtPlatform.h"

#include <QApplication>

#include "platform/Clock.h"
#include "platform/SystemBeep.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtWavePlayer.h"

namespace gv {

void InstallQtPlatform() {
  static QtDialogs dialogs;
  static QtShell shell;
  static QtWavePlayer* waves = new QtWavePlayer;  // lives until exit; audio objects die with the app
  SetDialogs(&dialogs);
  SetShell(&shell);
  SetWaves(waves);
  SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
  SetSystemBeep([] { QApplication::beep(); });
}

}  // namespace gv
