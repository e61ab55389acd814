// The template installer's program: the window system, the folders, then the
// installer's window. The designer's chooser starts it and waits for its end.
#include <QApplication>

#include "designer/shell/appEditor.h"
#include "designer/shell/frmTemplate.h"
#include "platform/AppInfo.h"
#include "platform/qt/QtLanguage.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::InstallQtPlatform();
  gv::InstallProgramLanguage(gv::AppLanguage::Korean);
  gv::SetAppTitle(gv::kTemplateTitle);
  gv::ReadDesignerSettings();
  gv::frmTemplate window;
  window.exec();
  return 0;
}
