/*
 * Registers a factory for each of the five media and symbol kinds. Each factory creates its wizard
 * with the shell as its owner widget.
 */
#include "designer/wizards/items/MediaWizards.h"

#include "designer/shell/WindowFactories.h"
#include "designer/shell/frmShell.h"
#include "designer/wizards/items/MediaMidiDevice.h"
#include "designer/wizards/items/frmWizEffect.h"
#include "designer/wizards/items/frmWizMovie.h"
#include "designer/wizards/items/frmWizMusic.h"
#include "designer/wizards/items/frmWizSceneSymbol.h"
#include "designer/wizards/items/frmWizSound.h"

namespace gv {

void RegisterMediaWizards() {
  // The MIDI device is installed before any wizard can exist, because the music preview plays
  // through it. Repeated calls register its shutdown close only once.
  InstallMediaMidiDevice();
  RegisterWizard(ResourceKind::Effect, [](frmShell& owner) { return new frmWizEffect(&owner); });
  RegisterWizard(ResourceKind::Music, [](frmShell& owner) { return new frmWizMusic(&owner); });
  RegisterWizard(ResourceKind::Sound, [](frmShell& owner) { return new frmWizSound(&owner); });
  RegisterWizard(ResourceKind::Movie, [](frmShell& owner) { return new frmWizMovie(&owner); });
  RegisterWizard(ResourceKind::SceneSymbol, [](frmShell& owner) { return new frmWizSceneSymbol(&owner); });
}

}  // namespace gv
