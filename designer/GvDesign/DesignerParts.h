#pragma once
// Every page and wizard of the designer, registered before the main window
// is made: one procedure per library, so several teams can add theirs
// without colliding. The program's start and the tests of the whole
// designer register the same parts through this one list.
#include "designer/editors/EditorPages.h"
#include "designer/editors/story/StoryRegistration.h"
#include "designer/property/PropertyPages.h"
#include "designer/publish/PublishPages.h"
#include "designer/wizards/characters/CharacterWizards.h"
#include "designer/wizards/items/ItemWizards.h"
#include "designer/wizards/items/MediaWizards.h"
#include "designer/wizards/stages/BattleStageWizard.h"
#include "designer/wizards/stages/SceneStageWizards.h"

namespace gv {

inline void RegisterDesignerParts() {
  RegisterEditorPages();
  RegisterPropertyPages();
  RegisterPublishPages();
  RegisterStoryPage();
  RegisterCharacterWizards();
  RegisterItemWizards();
  RegisterMediaWizards();
  RegisterSceneStageWizards();
  RegisterBattleStageWizard();
}

}  // namespace gv
