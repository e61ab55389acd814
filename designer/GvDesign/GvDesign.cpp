// The designer's program: the window system, then the start procedure.
#include <QApplication>

#include "designer/editors/EditorPages.h"
#include "designer/editors/story/StoryRegistration.h"
#include "designer/property/PropertyPages.h"
#include "designer/publish/PublishPages.h"
#include "designer/shell/appEditor.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/characters/CharacterWizards.h"
#include "designer/wizards/items/ItemWizards.h"
#include "designer/wizards/items/MediaWizards.h"
#include "designer/wizards/stages/BattleStageWizard.h"
#include "designer/wizards/stages/SceneStageWizards.h"
#include "platform/AppInfo.h"
#include "platform/qt/QtMediaPlayer.h"
#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
  // Movies play through the FFmpeg media backend unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  QApplication app(argc, argv);
  gv::InstallQtPlatform();
  // The music wizard plays MIDI through the programs' media players.
  gv::InstallQtMediaPlayers();
  gv::SetAppTitle(gv::kDesignerTitle);
  // The later parts of the designer register their pages and wizards here,
  // before the main window is made: one procedure per library.
  gv::RegisterEditorPages();
  gv::RegisterPropertyPages();
  gv::RegisterPublishPages();
  gv::RegisterStoryPage();
  gv::RegisterCharacterWizards();
  gv::RegisterItemWizards();
  gv::RegisterMediaWizards();
  gv::RegisterSceneStageWizards();
  gv::RegisterBattleStageWizard();
  gv::frmShell* shell = gv::Main();
  if (!shell) return 0;
  QObject::connect(shell, &gv::frmShell::UnloadedSignal, &app, &QApplication::quit);
  return app.exec();
}
