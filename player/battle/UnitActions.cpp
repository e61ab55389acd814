/*
 * Stores a unit's chosen action on the unit and carries it out. A confirmed choice goes through
 * SetUnitSelectedAbility; the caller then reads GetUnitSelectedAbilityDelay and either stores the
 * wait with SetUnitDelayNeeds or calls ExecuteUnitAbility. ExecuteUnitAbility shows the action's
 * name, loads its effect files, hands the action to the battle field and empties a used item slot.
 * Every unit is looked up through the battle screen by its field unit number.
 */
#include "player/battle/UnitActions.h"

#include <algorithm>

#include "battle/clsGorvBattleField.h"
#include "battle/ui/BattleMessageWindows.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
#include "player/battle/BattleScreen.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/shell/modSceneFlow.h"

namespace gv {

void UnitActions::SetUnitSelectedAbility(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber,
                                         std::uint8_t aTargetX, std::uint8_t aTargetY, bool aIsItem) {
  clsResUnit& unit = s_.UnitOf(aUnitFNumber16);
  unit.SetSelectedAbilityNumber(aSelectedAbilityNumber);
  unit.SetSelectedAbilityPosX(aTargetX);
  unit.SetSelectedAbilityPosY(aTargetY);
  unit.SetSelectedAbilityIsItem(aIsItem);
}

std::int16_t UnitActions::GetUnitSelectedAbilityDelay(std::int16_t aUnitFNumber16) {
  return s_.UnitOf(aUnitFNumber16).SelectedAbilityDelay();
}

void UnitActions::SetUnitDelayNeeds(std::int16_t aUnitFNumber16) {
  const std::int16_t delay = GetUnitSelectedAbilityDelay(aUnitFNumber16);
  // The unit's byte field takes the delay clamped to 0..255: a delay of 300 is stored as 255, and
  // a negative one as 0.
  s_.UnitOf(aUnitFNumber16).SetUnitNowDelayNeeds(static_cast<std::uint8_t>(std::clamp<std::int16_t>(delay, 0, 255)));
}

void UnitActions::ExecuteUnitAbility(std::int16_t n) {
  frmEngineMain& w = s_.Window();
  clsGorvBattleField& field = s_.Field();
  PictureBox& picField = *w.picField();
  // The field stays disabled until the action has been resolved and any item used up, and is
  // enabled again at the very end.
  picField.setEnabled(false);
  const std::string name = s_.UnitOf(n).SelectedAbilityName();
  // The clock starts before the message is drawn, so the time spent loading effects below counts
  // toward the wait before the message is erased.
  const std::uint32_t t0 = TimeNow();
  // Without its frame picture the window opens without a frame.
  PictureBox& frame = w.picBG().Exists(3) ? *w.picBG().At(3) : w.picBG().Create(3);
  const clsProjectGORV& project = s_.Project();
  DrawBattleMessage(field, picField, frame, *w.picBattleMessage(), name, project.ColorASStatusNormalForeRGB(),
                    project.ColorASStatusNormalBackRGB());
  WaitMilliseconds(200);

  const clsResUnit& unit = s_.UnitOf(n);
  const std::string titles[3] = {unit.SelectedAbilityEffectUser(), unit.SelectedAbilityEffectDisplay(),
                                 unit.SelectedAbilityEffectTarget()};
  bool loaded[3] = {false, false, false};
  for (std::int16_t i = 0; i < 3; ++i) {
    // Effect i is loaded only when its file exists in the scenario folder; the flags tell
    // ForceExec which of the user, display and target effects it may play.
    if (auto path = ExistingResource(ScenarioFolder, titles[i], "efc")) {
      field.cEffect(i).InputFile(*path);
      loaded[i] = true;
    }
  }
  PumpEvents();
  WaitSince(1500, t0);
  EraseBattleMessage(field, picField, frame, *w.picBattleMessage());

  PictureBox& backUp = *w.picScreen(12);
  backUp.ClearPicture();
  backUp.SetBackColor(0);
  // Temporary picture 1 is the effects' drawing surface and is removed right after ForceExec;
  // screen 12 is cleared before and after, so no frame of the effect stays in it.
  PictureBox& effect = w.picTmpGr().Create(1);
  field.ForceExec(n, loaded[0], loaded[1], loaded[2], effect, backUp, ScenarioFolder);
  w.picTmpGr().Remove(1);
  backUp.ClearPicture();

  clsResUnit& user = s_.UnitOf(n);
  // Only item slots 1 to 4 are emptied; any other number leaves the equipment as it is.
  if (user.SelectedAbilityIsItem()) {
    switch (user.SelectedAbilityNumber()) {
      case 1: user.SetEquipUseItem1(""); break;
      case 2: user.SetEquipUseItem2(""); break;
      case 3: user.SetEquipUseItem3(""); break;
      case 4: user.SetEquipUseItem4(""); break;
      default: break;
    }
  }
  picField.setEnabled(true);
}

void UnitActions::AlartMessage(const std::string& aMessage) { s_.Window().AlartMessage(aMessage); }

void UnitActions::PlayErrorSound() { gv::PlayErrorSound(); }

}  // namespace gv
