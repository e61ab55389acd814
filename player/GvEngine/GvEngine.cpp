// The scenario player.
#include <QApplication>

#include "model/RecordFiles.h"
#include "platform/qt/FirstPaintExit.h"
#include "platform/qt/MediaModule.h"
#include "platform/qt/ProgramEnd.h"
#include "platform/qt/QtLanguage.h"
#include "platform/qt/QtPlatform.h"
#include "player/GvEngine/PlayerScreens.h"
#include "player/shell/appGorvEngine.h"

int main(int argc, char** argv) {
  // The FFmpeg backend plays the movies; the GStreamer one lacks plugins here.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  // code is assigned inside the block so the application and everything else declared in it are
  // destroyed before EndProgram receives the exit code.
  int code;
  {
    QApplication app(argc, argv);
    gv::ExitAfterFirstPaintWhenAsked();
    gv::InstallQtPlatform();
    gv::InstallProgramLanguage(gv::AppLanguage::Korean);
    gv::InstallQtMediaPlayers();
    // The main window comes from EngineMain once the application exists, and the stage screens are
    // installed on it before the event loop starts.
    auto window = gv::EngineMain();
    gv::InstallStageScreens(*window);
    code = app.exec();
  }
  // EndProgram takes the value app.exec() returned, after the block has ended.
  gv::EndProgram(code);
}
