// The episode starter's start module.
#include <QApplication>

#include "model/RecordFiles.h"
#include "platform/AppInfo.h"
#include "platform/qt/QtLanguage.h"
#include "platform/qt/QtPlatform.h"
#include "utility/SingleInstance.h"
#include "utility/frmAddition1Main.h"
#include "utility/modUtility.h"

namespace {

int Main(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::SingleInstance instance(gv::kAdd1Program);
  // Another instance runs: end at once, without a word.
  if (!instance.IsFirst()) return 0;
  gv::InstallQtPlatform();
  // This program speaks Japanese, its dialogs and message boxes too.
  gv::InstallProgramLanguage(gv::AppLanguage::Japanese);
  gv::SetAppTitle(gv::kAdd1Title);
  gv::frmAddition1Main window;  // shows itself as it loads
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) { return Main(argc, argv); }
