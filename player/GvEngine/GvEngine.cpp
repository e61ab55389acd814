// The scenario player.
#include <QApplication>

#include "model/RecordFiles.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtPlatform.h"
#include "player/battle/BattleScreen.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownScreen.h"

int main(int argc, char** argv) {
  // The FFmpeg backend plays the movies; the GStreamer one lacks plugins here.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  QApplication app(argc, argv);
  gv::InstallQtPlatform();
  gv::InstallQtMediaPlayers();
  gv::SetReaderLanguage(gv::ReaderLanguage::Korean);
  auto window = gv::Main();
  gv::InstallBattleScreen(*window);
  gv::InstallTownScreen(*window);
  return app.exec();
}
