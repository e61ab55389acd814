/*
 * Registers a factory that builds the story page as a frmProjectStory owned by the given shell
 * window.
 */
#include "designer/editors/story/StoryRegistration.h"

#include "designer/editors/story/frmProjectStory.h"
#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"

namespace gv {

void RegisterStoryPage() {
  RegisterProjectPage(ProjectPage::Story, [](frmShell& owner) { return new frmProjectStory(owner); });
}

}  // namespace gv
