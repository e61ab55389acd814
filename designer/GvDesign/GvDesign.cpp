// The designer's program: the window system, then the start procedure.
#include <QApplication>

#include "designer/GvDesign/DesignerParts.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "platform/AppInfo.h"
#include "platform/qt/FirstPaintExit.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/ProgramEnd.h"
#include "platform/qt/QtLanguage.h"
#include "platform/qt/QtPlatform.h"

namespace {

int Run(int argc, char** argv) {
  QApplication app(argc, argv);
  gv::ExitAfterFirstPaintWhenAsked();
  gv::InstallQtPlatform();
  gv::InstallProgramLanguage(gv::AppLanguage::Korean);
  // The music wizard plays MIDI through the programs' media players.
  gv::InstallQtMediaPlayers();
  gv::SetAppTitle(gv::kDesignerTitle);
  // The later parts of the designer register their pages and wizards before
  // the main window is made.
  gv::RegisterDesignerParts();
  gv::frmShell* shell = gv::Main();
  if (!shell) return 0;
  QObject::connect(shell, &gv::frmShell::UnloadedSignal, &app, &QApplication::quit);
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Movies play through the FFmpeg media backend unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  gv::EndProgram(Run(argc, argv));
}
