// The list utility's start module.
#include <QApplication>

#include "model/RecordFiles.h"
#include "platform/AppInfo.h"
#include "platform/qt/QtLanguage.h"
#include "platform/qt/QtPlatform.h"
#include "utility/SingleInstance.h"
#include "utility/frmRegister.h"
#include "utility/modUtility.h"

namespace {

int Main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::SingleInstance instance(gv::kRegistProgram);
  // Another instance runs: end at once, without a word.
  if (!instance.IsFirst()) return 0;
  gv::InstallQtPlatform();
  gv::InstallProgramLanguage(gv::AppLanguage::Korean);
  gv::SetAppTitle(gv::kRegistTitle);
  gv::frmRegister window;
  window.show();
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
