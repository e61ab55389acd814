/*
 * Runs the battle field over the field file, the search grid and the host form. It keeps the view
 * centre, frame counter and last frame, loads the field pictures, and places, turns and walks unit
 * marks. It marks an action's range or walking cells before handing the computer side's queries to
 * TargetSearch and actions to ActionResolution and DamageRules. Units are reached through the host
 * form (vForm), which must be set before any call that goes through Host. Each query builds fresh
 * FieldSideUnit snapshots, and FieldUnitWalk reads the step counts that the last search left in
 * grid_.
 */
#include "battle/clsGorvBattleField.h"

#include <algorithm>
#include <cstdlib>

#include "battle/ActionResolution.h"
#include "battle/DamageRules.h"
#include "battle/EffectAnimation.h"
#include "battle/FieldCells.h"
#include "battle/FieldCursor.h"
#include "battle/FieldPainter.h"
#include "battle/UnitMarks.h"
#include "common/Arith.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/RunError.h"
#include "platform/Clock.h"

namespace gv {

// --- Objects of the field.

clsPictureFunctions& clsGorvBattleField::cPicBG() {
  // Made on first use and kept, so each call returns the same picture.
  if (!picBG_) picBG_ = std::make_shared<clsPictureFunctions>();
  return *picBG_;
}

clsResEffect& clsGorvBattleField::cEffect(std::int16_t Index) {
  // Index is checked against 0 to 2; an empty slot gets a new effect on first use.
  CheckIndex(Index, 0, 2);
  auto& slot = effects_[static_cast<std::size_t>(Index)];
  if (!slot) slot = std::make_shared<clsResEffect>();
  return *slot;
}

void clsGorvBattleField::SetcEffect(std::int16_t Index, std::shared_ptr<clsResEffect> value) {
  CheckIndex(Index, 0, 2);
  // A null value empties the slot, and the next cEffect call creates a new effect there.
  effects_[static_cast<std::size_t>(Index)] = std::move(value);
}

namespace {

// Commands are numbered 1 to 9.
std::size_t CommandAt(std::int16_t Index) {
  // Command 1 lives at element 0, command 9 at element 8.
  CheckIndex(Index, 1, 9);
  return static_cast<std::size_t>(Index - 1);
}

}  // namespace

std::string clsGorvBattleField::CommandTitle(std::int16_t Index) const {
  // Titles are stored as given and trimmed only when read.
  return TrimFixedString(commandTitle_[CommandAt(Index)]);
}

void clsGorvBattleField::SetCommandTitle(std::int16_t Index, const std::string& aTitle) {
  commandTitle_[CommandAt(Index)] = aTitle;
}

std::string clsGorvBattleField::CommandToolTip(std::int16_t Index) const {
  return TrimFixedString(commandToolTip_[CommandAt(Index)]);
}

void clsGorvBattleField::SetCommandToolTip(std::int16_t Index, const std::string& aToolTip) {
  commandToolTip_[CommandAt(Index)] = aToolTip;
}

// --- The view.

void clsGorvBattleField::FieldCenter(std::int16_t& aPosX, std::int16_t& aPosY, bool aIsDesign, bool aSpotInvisible) {
  // The last cell on each axis is one less than the field's count, e.g. 19 on a field 20 cells
  // wide.
  const std::int16_t lastX = file_.FieldCellsX() - 1, lastY = file_.FieldCellsY() - 1;
  // A value below 0 is kept outside design mode, while one above the last cell is always pulled
  // back; the corrected values return to the caller through the references.
  if (aPosX < 0 && aIsDesign) aPosX = 0;
  if (aPosX > lastX) aPosX = lastX;
  if (aPosY < 0 && aIsDesign) aPosY = 0;
  if (aPosY > lastY) aPosY = lastY;
  CenterPosX = aPosX;
  CenterPosY = aPosY;
  // The label shows the corrected centre as "x,y".
  SetLabel2Value(std::to_string(aPosX) + "," + std::to_string(aPosY));
  ReDrawField(aIsDesign, aSpotInvisible, 0, 0, 0, 0);
}

void clsGorvBattleField::FieldCenterWalkToUnit(std::int16_t aUnitFNumber16, std::int32_t aCustomWalkInterval) {
  // A custom interval of 0 falls back to the host's view walk interval.
  const std::int32_t wait = aCustomWalkInterval != 0 ? aCustomWalkInterval : Host().ViewWalkInterval();
  std::int16_t x, y;
  UnitCell(aUnitFNumber16, x, y);
  FieldCenterWalk(x, y, wait, false);
}

void clsGorvBattleField::FieldCenterWalk(std::int16_t newPosX, std::int16_t newPosY, std::int32_t aWait,
                                         bool aIsDesign) {
  // Each axis moves one cell per pass toward the goal, both at once: from (2, 3) to (5, 4) the
  // passes land on (3, 4), (4, 4) and (5, 4).
  const std::int16_t sx = newPosX >= CenterPosX ? 1 : -1, sy = newPosY >= CenterPosY ? 1 : -1;
  std::int16_t nx = CheckedInt16(std::abs(std::int32_t{newPosX} - CenterPosX));
  std::int16_t ny = CheckedInt16(std::abs(std::int32_t{newPosY} - CenterPosY));
  std::int16_t px = CenterPosX, py = CenterPosY;
  // There are at most 101 passes, so a walk longer than 101 cells on an axis ends short of its
  // goal.
  for (int i = 0; i < 101; ++i) {
    const std::uint32_t t = GetClock().Now();
    if (nx > 0) {
      --nx;
      px = CheckedInt16(std::int32_t{px} + sx);
    }
    if (ny > 0) {
      --ny;
      py = CheckedInt16(std::int32_t{py} + sy);
    }
    // The centre keeps to the map as FieldCenter corrects it, step by step.
    FieldCenter(px, py, aIsDesign, false);
    // The pass that arrives returns before waiting, so no pause follows the last step.
    if (nx == 0 && ny == 0) return;
    WaitSince(aWait, t);
  }
}

std::int16_t clsGorvBattleField::GetCursorPositionX(float X, float Y, std::int16_t) const {
  // The third argument is not used; X and Y each work out the whole cell and keep one coordinate.
  return FieldCellAt(*this, X, Y).x;
}

std::int16_t clsGorvBattleField::GetCursorPositionY(float X, float Y, std::int16_t) const {
  return FieldCellAt(*this, X, Y).y;
}

void clsGorvBattleField::AddFrameCount() {
  FrameCount = static_cast<std::int16_t>(FrameCount + 1);
  // Cycles 0, 1, 2, 3, then back to 0.
  if (FrameCount == 4) FrameCount = 0;
}

std::int32_t clsGorvBattleField::ReDrawField(bool aIsDesign, bool aSpotInvisible, std::int16_t aLittleStep,
                                             std::int16_t aLR, std::int16_t aPoseIndex,
                                             std::int16_t aPoseUnitNumber16) {
  // The frame is recorded before the renderer check, so it is kept even when nothing is drawn and
  // 0 is returned.
  lastFrame_ = FieldFrame{aIsDesign, aSpotInvisible, aLittleStep, aLR, aPoseIndex, aPoseUnitNumber16};
  if (!renderer_) return 0;
  return renderer_->Draw(*this, *lastFrame_);
}

namespace {

// The player shows none of the progress controls; a failing one must not stop the battle.
template <typename Control, typename Value>
void Show(const Control& control, const Value& value) {
  Quietly([&] {
    if (control) control(value);
  });
}

}  // namespace

// The bar takes a float, so the integer value is converted.
void clsGorvBattleField::SetProgressBarValue(std::int32_t aValue) { Show(vPgbControl, static_cast<float>(aValue)); }

void clsGorvBattleField::SetLabelValue(const std::string& aValue) { Show(vLblControl, aValue); }

void clsGorvBattleField::SetLabel2Value(const std::string& aValue) { Show(vLblControl2, aValue); }

// --- Set-up and drawing.

void clsGorvBattleField::InitSettingBattleField(bool aIsDesign, const std::string& aFolder) {
  // A field set up again forgets its old surfaces, also when the new ones fail.
  pictures_.reset();
  // Loading progress goes to the progress bar while the surfaces are made.
  auto progress = [this](std::int32_t value) { SetProgressBarValue(value); };
  SetPictures(MakeFieldPictures(aIsDesign, aFolder, vForm, progress));
}

void clsGorvBattleField::SetPictures(std::unique_ptr<FieldPictures> value) {
  pictures_ = std::move(value);
  // A renderer is made only when there are pictures; a null value leaves the current renderer in
  // place.
  if (pictures_) SetRenderer(std::make_unique<FieldPainter>());
}

void clsGorvBattleField::InitRunBattleField(
    bool aIsDesign, const std::string& aPathBG, const std::string& aPathSelBrick, const std::string& aPathSelPos,
    const std::string& aPathLightBrick, const std::string& aPathMovableBrick, const std::string& aPathRangeBrick,
    const std::string& aPathExtentBrick, const std::string& aPathShadow, const std::string& aPathSubPointer,
    const std::string& aPathStop, const std::string& aPathNumber, const std::string& aPathCellSide,
    const std::string& aPathStatusPoison, const std::string& aPathStatusSleep, const std::string& aPathStatusStone,
    const std::string& aPathStatusConfusion, const std::string& aPathBase1, const std::string& aPathBase2,
    std::int16_t aDefPosX, std::int16_t aDefPosY) {
  // The eighteen paths are handed on in this order as one FieldPicturePaths.
  InitRunBattleField(aIsDesign,
                     {aPathBG, aPathSelBrick, aPathSelPos, aPathLightBrick, aPathMovableBrick, aPathRangeBrick,
                      aPathExtentBrick, aPathShadow, aPathSubPointer, aPathStop, aPathNumber, aPathCellSide,
                      aPathStatusPoison, aPathStatusSleep, aPathStatusStone, aPathStatusConfusion, aPathBase1,
                      aPathBase2},
                     aDefPosX, aDefPosY);
}

void clsGorvBattleField::InitRunBattleField(bool aIsDesign, const FieldPicturePaths& aPaths, std::int16_t aDefPosX,
                                            std::int16_t aDefPosY) {
  // The surfaces' own set-up has said why they are missing.
  if (!pictures_) return;
  auto progress = [this](std::int32_t value) { SetProgressBarValue(value); };
  // A failed load returns before the marks are cleared or the view is centred, leaving both as
  // they were.
  if (!LoadFieldPictures(*pictures_, aIsDesign, aPaths, vForm, progress)) return;
  // After loading, the field starts with no marks, centred on the default cell, with the progress
  // bar back at 0.
  FieldCellTopClear();
  FieldCenter(aDefPosX, aDefPosY, aIsDesign, false);
  SetProgressBarValue(0);
}

void clsGorvBattleField::DrawEffect(std::int16_t aWidth, std::int16_t aHeight, std::int16_t aLeft, std::int16_t aTop,
                                    std::int16_t aFrames, std::int32_t aInterval, std::int16_t aTimes,
                                    PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp, const std::string& aSound) {
  // Effects are drawn on the picture control, so it must be set first.
  if (!vPicControl) throw RunError(err::ObjectNotSet);
  PlayEffect(*vPicControl, cPicBG(), aWidth, aHeight, aLeft, aTop, aFrames, aInterval, aTimes, aPicEffect, aPicBackUp,
             aSound, effectHold_);
}

std::optional<StoryMessage> clsGorvBattleField::PrepareMessage() {
  const BattleMessage& message = messages_.At(CurrentMessage);
  StoryMessage shown{TrimFixedString(message.text), TrimFixedString(message.voice), 0, ""};
  const std::int16_t member = message.unitNumber;
  const std::int16_t player = message.isEnemy ? 2 : 1;
  // A message is shown only for a member number from 1 to Members that has some text or voice.
  bool present = member >= 1 && member <= clsProjectGorvPlayer::Members &&
                 !(shown.text.empty() && shown.voice.empty());
  if (present) {
    const clsProjectGorvPlayer& party = Party(player);
    present = party.ResUnit(member).Joined;
    // A player 1 speaker must also stand in the formation, be neither knocked out nor lost, and
    // have a unit set; an enemy speaker only needs to have joined.
    if (present && player == 1)
      present = GetUnitFormation(1, member) >= 1 && party.MemberDead(member) == 0 && party.MemberLost(member) == 0 &&
                !party.MemberUnit(member).empty();
  }
  if (!present) {
    // A message whose speaker is absent raises NextMessage and returns nothing.
    NextMessage = true;
    return std::nullopt;
  }
  std::int16_t x, y;
  GetUnitPosition(player, GetUnitFormation(player, member), x, y, false);
  // A speaker off the field keeps height 0, and the view stays where it was.
  if (x >= 0 && y >= 0) {
    shown.height = CellHeightAt(file_, x, y);
    // The view walks to the speaker with a fixed interval of 100 before the message is returned.
    FieldCenterWalk(x, y, 100, false);
  }
  shown.facePath = Party(player).ResUnit(member).TempFilePath();
  return shown;
}

// --- Units on the field.

void clsGorvBattleField::DeleteFieldUnitAll() {
  for (std::int16_t player = 1; player <= 2; ++player) {
    clsProjectGorvPlayer& party = Party(player);
    for (std::int16_t slot = 1; slot <= clsProjectGorvPlayer::FormationSlots; ++slot)
      if (party.TeamFormation(slot) == 0 || slot > clsProjectGorvPlayer::BattleSlots)
        RemoveUnitMark(file_, FieldUnitNumberOf(player, slot));
  }
}

void clsGorvBattleField::DeleteFieldUnit(std::int16_t aUnitFNumber16) { RemoveUnitMark(file_, aUnitFNumber16); }

std::int16_t clsGorvBattleField::GetUnitDirection(std::int16_t aUnitFNumber16) {
  std::int16_t x, y;
  UnitCell(aUnitFNumber16, x, y);
  // Returns -1 when the unit stands on no cell.
  if (x < 0 || y < 0) return -1;
  return file_.FieldUnitDirection(x, y);
}

bool clsGorvBattleField::GetUnitPosition(std::int16_t aPlayerNumber, std::int16_t aFormationNumber,
                                         std::int16_t& aResultX, std::int16_t& aResultY, bool aFullSearch) {
  aResultX = -1;
  aResultY = -1;
  // Every outcome returns true; a bad player or a slot below 1 just leaves (-1, -1).
  if (aPlayerNumber != 1 && aPlayerNumber != 2) return true;
  if (aFormationNumber < 1) return true;
  FindUnitMark(file_, FieldUnitNumberOf(aPlayerNumber, aFormationNumber), aFullSearch, aResultX, aResultY);
  return true;
}

bool clsGorvBattleField::SetUnitPosition(std::int16_t aPlayerNumber, std::int16_t aFormationNumber, std::uint8_t aNewX,
                                         std::uint8_t aNewY) {
  // A bad player or slot changes nothing, and true is still returned.
  if ((aPlayerNumber == 1 || aPlayerNumber == 2) && aFormationNumber >= 1)
    PlaceUnitMark(file_, FieldUnitNumberOf(aPlayerNumber, aFormationNumber), aNewX, aNewY);
  return true;
}

bool clsGorvBattleField::SetUnitDirection(std::int16_t aPlayerNumber, std::int16_t aFormationNumber,
                                          std::uint8_t aDirection, bool aTrueDirection) {
  // With aTrueDirection the value is already a facing; otherwise it is a step direction that
  // FacingOfStep turns into one.
  if ((aPlayerNumber == 1 || aPlayerNumber == 2) && aFormationNumber >= 1)
    TurnUnitMark(file_, FieldUnitNumberOf(aPlayerNumber, aFormationNumber),
                 aTrueDirection ? aDirection : FacingOfStep(aDirection));
  return true;
}

std::int16_t clsGorvBattleField::GetUnitFormation(std::int16_t aPlayerNumber, std::int16_t aUnitNumber) {
  // Member 0 is no member, and must not be found in an empty slot.
  if ((aPlayerNumber != 1 && aPlayerNumber != 2) || aUnitNumber == 0) return 0;
  const clsProjectGorvPlayer& party = Party(aPlayerNumber);
  // The first slot holding the member wins.
  for (std::int16_t slot = 1; slot <= clsProjectGorvPlayer::FormationSlots; ++slot)
    if (party.TeamFormation(slot) == aUnitNumber) return slot;
  return 0;
}

std::int32_t clsGorvBattleField::GetBestDirection(std::uint8_t vUnitPosX, std::uint8_t vUnitPosY,
                                                  std::uint8_t vTargetPosX, std::uint8_t vTargetPosY) {
  // The longer axis decides and ties go to y. Unit (2, 2) and target (5, 3) give dx -3 and dy -1,
  // so 1; the same cell gives 2.
  const std::int32_t dx = vUnitPosX - vTargetPosX, dy = vUnitPosY - vTargetPosY;
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? 1 : 3;
  return dy < 0 ? 0 : 2;
}

// --- An action's reach.

void clsGorvBattleField::FieldCellTopClear() { Ranges().ClearMarks(); }

clsGorvBattleField::ActionReach clsGorvBattleField::ReachOf(const clsResUnit& unit, std::int16_t aSelectedAbilityNumber,
                                                            bool aIsItem) {
  // Values of a file are bytes; a weapon's added to them stay within one.
  auto byte = [](std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  ActionReach reach;
  // An item takes its own range and height, always flies straight, and adds no weapon.
  if (aIsItem) {
    const clsResUsableItem& item = unit.ResEquipItem(aSelectedAbilityNumber);
    reach.range = byte(item.ItemRange());
    reach.height = byte(item.ItemHeight());
    // The extent is taken as is, for items and abilities alike; only range and height are clamped.
    reach.extent = item.ItemExtent();
    reach.straight = 1;  // items always fly straight
    return reach;
  }
  const clsResJob& job = unit.ResJob(unit.UnitSelectedJOB());
  std::int32_t range = job.AbilityRange(aSelectedAbilityNumber), height = job.AbilityHeight(aSelectedAbilityNumber);
  reach.extent = job.AbilityExtent(aSelectedAbilityNumber);
  reach.straight = job.AbilityStraight(aSelectedAbilityNumber);
  // The ability's force type picks the hand whose weapon adds to range and height: range 2 plus a
  // weapon's 3 gives 5, and 250 plus 10 clamps to 255.
  reach.hand = WeaponHandOf(job.AbilityForceType(aSelectedAbilityNumber));
  if (reach.hand != 0) {
    const clsResWeapon& weapon = unit.ResEquipWeapon(reach.hand);
    range += weapon.WeaponRange();
    height += weapon.WeaponHeight();
  }
  reach.range = byte(range);
  reach.height = byte(height);
  return reach;
}

std::int16_t clsGorvBattleField::WeaponHandOf(std::int16_t aForceType) {
  // Force types 11 to 15 use hand 1 and 16 to 20 use hand 2; any other type adds no weapon.
  if (aForceType >= 11 && aForceType <= 15) return 1;
  if (aForceType >= 16 && aForceType <= 20) return 2;
  return 0;
}

bool clsGorvBattleField::FieldSetAttackableCell(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber,
                                                bool aIsItem) {
  // The old marks are cleared first, so a unit off the field returns false with no marks left.
  FieldCellTopClear();
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  const clsResUnit& unit = UnitOf(who);
  std::int16_t x, y;
  GetUnitPosition(who.player, who.slot, x, y, false);
  if (x < 0 || y < 0) return false;
  const ActionReach reach = ReachOf(unit, aSelectedAbilityNumber, aIsItem);
  // The user's cell is the centre of the range marks.
  Ranges().MarkRange(x, y, reach.range, reach.height, reach.straight);
  return true;
}

bool clsGorvBattleField::FieldSetExtentCell(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber,
                                            std::int16_t aTargetX, std::int16_t aTargetY, bool aIsItem) {
  // The range is marked first, and MarkStruck then runs on top of it.
  if (!FieldSetAttackableCell(aUnitFNumber16, aSelectedAbilityNumber, aIsItem)) return false;
  // The battle screen clears its choice with the target (-1, -1): the range alone.
  if (aTargetX < 0 || aTargetY < 0) return true;
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  const clsResUnit& unit = UnitOf(who);
  std::int16_t x, y;
  GetUnitPosition(who.player, who.slot, x, y, false);
  const ActionReach reach = ReachOf(unit, aSelectedAbilityNumber, aIsItem);
  std::int16_t range = reach.range, height = reach.height, extent = reach.extent;
  if (reach.hand != 0) {
    // A weapon strikes the one cell it reaches, within its own height; the
    // ability's own range decides whether the line to it is struck.
    range = unit.ResJob(unit.UnitSelectedJOB()).AbilityRange(aSelectedAbilityNumber);
    height = unit.ResEquipWeapon(reach.hand).WeaponHeight();
    extent = 0;
  }
  // Struck cells are marked from the user's cell toward the target with the values chosen above.
  Ranges().MarkStruck(x, y, aTargetX, aTargetY, range, extent, height, reach.straight);
  return true;
}

// --- Walking.

bool clsGorvBattleField::FieldSetWalkableCell(std::int16_t aUnitFNumber16, bool aNoRedraw, bool aEnabledUnit,
                                              std::uint8_t aMaxFar) {
  FieldCellTopClear();
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  const clsResUnit& unit = UnitOf(who);
  std::int16_t move = CheckedByte(unit.UnitNowMove());
  const std::int16_t jump = CheckedByte(unit.UnitNowJump());
  std::int16_t x, y;
  GetUnitPosition(who.player, who.slot, x, y, false);
  if (x < 0 || y < 0) return false;
  // A nonzero aMaxFar replaces the unit's move, whether larger or smaller: 3 limits a unit with
  // move 5 to 3.
  if (aMaxFar != 0) move = aMaxFar;
  // The callback redraws the field for MarkWalkable unless aNoRedraw is set; WalkSearch is passed
  // through unchanged.
  Ranges().MarkWalkable(
      x, y, move, jump, aEnabledUnit,
      [&] {
        if (!aNoRedraw) ReDrawField(false, false, 0, 0, 0, 0);
      },
      WalkSearch);
  return true;
}

bool clsGorvBattleField::FieldSetWalkRoot(std::int16_t aUnitFNumber16, std::uint8_t aUnitEndX, std::uint8_t aUnitEndY) {
  // Only the unit's jump is read; the result is whatever MarkRoute returns.
  const std::int16_t jump = CheckedByte(UnitOf(SplitFieldUnitNumber(aUnitFNumber16)).UnitNowJump());
  return Ranges().MarkRoute(aUnitEndX, aUnitEndY, jump);
}

bool clsGorvBattleField::FieldUnitWalk(std::int16_t aUnitFNumber16, std::uint8_t aUnitEndX, std::uint8_t aUnitEndY,
                                       std::int16_t aLastDirection, bool aTrueDirection) {
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  const std::int16_t jump = CheckedByte(UnitOf(who).UnitNowJump());
  std::int16_t x, y;
  GetUnitPosition(who.player, who.slot, x, y, false);
  if (x < 0 || y < 0) return false;
  // The number of steps is the end cell's count in grid_, left there by the last search.
  const std::int16_t steps = grid_.Step(aUnitEndX, aUnitEndY);
  const std::int16_t viewWait = Host().ViewWalkInterval();
  // The view first walks to the unit's starting cell.
  FieldCenterWalk(x, y, viewWait, false);
  for (std::int16_t g = 1; g <= steps; ++g) {
    // The view follows a long walk once, half way.
    if (g == (steps + 1) / 2 && steps > 5) FieldCenterWalk(x, y, viewWait, false);
    // A negative direction moves nothing, yet the pass still counts toward `steps`, so the walk
    // can end short of the end cell.
    const std::int16_t d = Ranges().StepAlongRoute(x, y, jump);
    if (d < 0) continue;
    x = static_cast<std::int16_t>(x + kStepX[d]);
    y = static_cast<std::int16_t>(y + kStepY[d]);
    // Each step is drawn as it is taken, moving the mark and animating the frames.
    FieldUnitStepDraw(aUnitFNumber16, x, y, d);
  }
  // The final facing is set after the last step, replacing the facing of that step.
  SetUnitDirection(who.player, who.slot, CheckedByte(aLastDirection), aTrueDirection);
  // The view then walks to the end cell with a wait of 0.
  FieldCenterWalk(x, y, 0, false);
  return false;
}

void clsGorvBattleField::StepFrame(std::int16_t aLittleStep, std::int16_t aLR, std::int32_t interval) {
  // The clock is read before the frame is advanced and drawn, and that time goes to WaitSince with
  // the interval.
  const std::uint32_t t = GetClock().Now();
  AddFrameCount();
  ReDrawField(false, false, aLittleStep, aLR, 0, 0);
  WaitSince(interval, t);
}

bool clsGorvBattleField::FieldUnitStepDraw(std::int16_t aUnitFNumber16, std::int16_t aUnitNextX,
                                           std::int16_t aUnitNextY, std::int16_t aDirection) {
  const std::uint8_t nextX = CheckedByte(aUnitNextX), nextY = CheckedByte(aUnitNextY);
  const std::uint8_t direction = CheckedByte(aDirection);
  const std::int32_t interval = Host().StepInterval();
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  // The unit turns before it moves, so the frames before the move already face the new way.
  SetUnitDirection(who.player, who.slot, direction, false);
  // Toward -x or -y the unit leaves its cell in the frames before the move,
  // toward +x or +y it arrives in the frames after it.
  if (direction == 1 || direction == 3)
    for (std::int16_t s = 3; s >= 1; --s) StepFrame(s, direction == 1 ? 1 : 2, interval);
  SetUnitPosition(who.player, who.slot, nextX, nextY);
  // PlaceUnitMark moves only the mark, not the facing stored beside it, so the new cell is turned
  // again.
  SetUnitDirection(who.player, who.slot, direction, false);
  if (direction == 0 || direction == 2)
    for (std::int16_t s = 1; s <= 3; ++s) StepFrame(s, direction == 0 ? 1 : 2, interval);
  // A last frame with no little step shows the unit settled on its new cell.
  AddFrameCount();
  const std::uint32_t t = GetClock().Now();
  ReDrawField(false, false, 0, 0, 0, 0);
  WaitSince(interval, t);
  return false;
}

bool clsGorvBattleField::FieldInner(std::int16_t aUnitFNumber16) {
  std::int16_t x, y;
  UnitCell(aUnitFNumber16, x, y);
  // False for a unit off the field; otherwise true when a neighbouring cell is marked.
  return x != -1 && y != -1 && HasMarkedNeighbour(file_, x, y);
}

// --- Queries for the computer side.

std::int16_t clsGorvBattleField::FieldGetEnemyNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType,
                                                     std::uint8_t aRange, std::uint8_t aHeight, std::uint8_t,
                                                     std::uint8_t aStraight, std::int16_t& aResultX,
                                                     std::int16_t& aResultY) {
  std::int16_t ux, uy;
  UnitCell(aUnitFNumber16, ux, uy);
  // Enemies come from battle slots only; the unnamed argument is not used.
  const auto enemies = SideUnits(OtherPlayer(FieldSideOf(aUnitFNumber16)), clsProjectGorvPlayer::BattleSlots);
  return Targets().ChooseEnemy(aUnitFNumber16, ux, uy, aTargetType, aRange, aHeight, aStraight, enemies, aResultX,
                               aResultY);
}

std::int16_t clsGorvBattleField::FieldGetFriendNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType,
                                                      std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t,
                                                      std::int16_t& aResultX, std::int16_t& aResultY) {
  // Friends come from every formation slot, including the user's own when it stands on the field.
  const auto friends = SideUnits(FieldSideOf(aUnitFNumber16), clsProjectGorvPlayer::FormationSlots);
  return Targets().ChooseFriend(aTargetType, friends, aResultX, aResultY);
}

std::int16_t clsGorvBattleField::FieldGetAttackableFriendNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType,
                                                                std::uint8_t aRange, std::uint8_t, std::uint8_t aHeight,
                                                                std::uint8_t, std::uint8_t aStraight,
                                                                std::int16_t& aResultX, std::int16_t& aResultY) {
  std::int16_t ux, uy;
  UnitCell(aUnitFNumber16, ux, uy);
  // A user off the field finds no one and leaves the results as they were.
  if (ux < 0 || uy < 0) return 0;
  const auto friends = SideUnits(FieldSideOf(aUnitFNumber16), clsProjectGorvPlayer::FormationSlots);
  return Targets().ChooseFriendInReach(aUnitFNumber16, ux, uy, aTargetType, aRange, aHeight, aStraight, friends,
                                       aResultX, aResultY);
}

std::int16_t clsGorvBattleField::FieldGetAttackableEnemyNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType,
                                                               std::uint8_t aRange, std::uint8_t aExtent,
                                                               std::uint8_t aHeight, std::uint8_t,
                                                               std::uint8_t aStraight, std::int16_t& aResultX,
                                                               std::int16_t& aResultY) {
  std::int16_t ux, uy;
  UnitCell(aUnitFNumber16, ux, uy);
  if (ux < 0 || uy < 0) return 0;
  // Unlike FieldGetEnemyNumber, enemies in reach come from every formation slot.
  const auto enemies = SideUnits(OtherPlayer(FieldSideOf(aUnitFNumber16)), clsProjectGorvPlayer::FormationSlots);
  return Targets().ChooseEnemyInReach(aUnitFNumber16, ux, uy, aTargetType, aRange, aExtent, aHeight, aStraight, enemies,
                                      aResultX, aResultY);
}

bool clsGorvBattleField::FieldGetNearPosition(std::int16_t aUnitFNumber16, std::int16_t aTargetFNumber16,
                                              std::uint8_t aRange, std::uint8_t aStraight, std::uint8_t,
                                              std::uint8_t aHeight, std::uint8_t aNotEnemy, std::uint8_t aNotUs,
                                              std::int16_t& aResultPosX, std::int16_t& aResultPosY, std::int16_t,
                                              std::int16_t aFixedTargetPosX, std::int16_t aFixedTargetPosY) {
  std::int16_t ux, uy, tx = -1, ty = -1;
  UnitCell(aUnitFNumber16, ux, uy);
  if (aTargetFNumber16 == kBaseMarker1 || aTargetFNumber16 == kBaseMarker2) {
    // A base marker is searched cell by cell; the last cell visited that holds it wins, and if
    // none does the target stays at (-1, -1).
    ForEachFieldCell(file_, [&](std::int16_t x, std::int16_t y) {
      if (file_.FieldUnitIndex(x, y) != aTargetFNumber16) return;
      tx = x;
      ty = y;
    });
  } else if (aTargetFNumber16 == 0) {
    // No unit: the target is the fixed cell, whose 0 coordinates (an edge
    // in column 0 or row 0) are kept as 0.
    tx = 0;
    ty = 0;
  } else {
    UnitCell(aTargetFNumber16, tx, ty);
  }
  // Only nonzero fixed coordinates override, so with no target unit a fixed (0, 5) aims at cell
  // (0, 5).
  if (aFixedTargetPosX != 0) tx = aFixedTargetPosX;
  if (aFixedTargetPosY != 0) ty = aFixedTargetPosY;
  // A target that is on no cell and not overridden stays negative, and NearPosition then gives
  // (-1, -1).
  Targets().NearPosition(aUnitFNumber16, ux, uy, tx, ty, aRange, aStraight, aHeight, aNotEnemy, aNotUs, aResultPosX,
                         aResultPosY);
  return true;
}

bool clsGorvBattleField::FieldGetFarRootPosition(std::uint8_t aUserPosX, std::uint8_t aUserPosY, std::uint8_t aMove,
                                                 std::uint8_t aJump, std::int16_t& aResultPosX,
                                                 std::int16_t& aResultPosY) {
  // FarRootPosition clears top marks and sets step counts, so later queries see its walk.
  Targets().FarRootPosition(aUserPosX, aUserPosY, aMove, aJump, aResultPosX, aResultPosY);
  return true;
}

bool clsGorvBattleField::FieldGetSafePosition(std::int16_t aUnitFNumber16, std::int16_t& aResultPosX,
                                              std::int16_t& aResultPosY) {
  const std::int16_t other = OtherPlayer(FieldSideOf(aUnitFNumber16));
  std::vector<std::pair<std::int16_t, std::int16_t>> enemyCells;
  // Every formation slot of the other side is listed; slots off the field go in as (-1, -1), which
  // SafePosition skips.
  for (std::int16_t slot = 1; slot <= clsProjectGorvPlayer::FormationSlots; ++slot) {
    std::int16_t x, y;
    GetUnitPosition(other, slot, x, y, false);
    enemyCells.emplace_back(x, y);
  }
  Targets().SafePosition(enemyCells, aResultPosX, aResultPosY);
  return true;
}

bool clsGorvBattleField::FieldGetFirstTarget(std::int16_t aUserPosX, std::int16_t aUserPosY, std::int16_t aTargetPosX,
                                             std::int16_t aTargetPosY, std::int16_t aRange, std::int16_t,
                                             std::int16_t& aResultPosX, std::int16_t& aResultPosY) {
  // Always returns true; the unnamed argument is not used.
  Targets().FirstTarget(aUserPosX, aUserPosY, aTargetPosX, aTargetPosY, aRange, aResultPosX, aResultPosY);
  return true;
}

bool clsGorvBattleField::FieldCheckStraightLine(std::int16_t aUnitFNumber16, std::uint8_t aX1, std::uint8_t aY1,
                                                std::uint8_t aX2, std::uint8_t aY2, std::uint8_t aRange, std::uint8_t,
                                                std::uint8_t aHeight, std::uint8_t aCheckEnemy, std::uint8_t aCheckUs,
                                                std::uint8_t aCheckObject) {
  // The unnamed argument is not used; the rest go to CheckStraightLine as given.
  return Targets().CheckStraightLine(aUnitFNumber16, aX1, aY1, aX2, aY2, aRange, aHeight, aCheckEnemy, aCheckUs,
                                     aCheckObject);
}

// --- Action resolution.

void clsGorvBattleField::ForceExec(std::int16_t aUnitFNumber16, bool aUserFxEnabled, bool aDisplayFxEnabled,
                                   bool aTargetFxEnabled, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp,
                                   const std::string& aFolder) {
  // A new ActionResolution is built for each action over this field, the host and the action
  // display made on first use.
  ActionResolution(*this, Host(), cActionDisplay())
      .Run(aUnitFNumber16, aUserFxEnabled, aDisplayFxEnabled, aTargetFxEnabled, aPicEffect, aPicBackUp, aFolder);
}

bool clsGorvBattleField::ForceExecDamage(std::int16_t aTargetFNumber16, std::int16_t aDamagePoint, bool aIsPoison) {
  // DamageRules is built afresh for each call over the host and the field file; true is always
  // returned.
  DamageRules(Host(), file_).Damage(aTargetFNumber16, aDamagePoint, aIsPoison);
  return true;
}

bool clsGorvBattleField::ForceExecDead(std::int16_t aUnitFNumber16) {
  DamageRules(Host(), file_).KnockOut(aUnitFNumber16);
  return true;
}

std::int16_t clsGorvBattleField::ForceExecElementCheck(std::int16_t aUnitFNumber16, std::int16_t aTargetFNumber16,
                                                       std::int16_t vAEleFire, std::int16_t vAEleWind,
                                                       std::int16_t vAEleWater, std::int16_t vAEleEarth) {
  // The factor comes straight from DamageRules with the four element values.
  return DamageRules(Host(), file_)
      .ElementFactor(aUnitFNumber16, aTargetFNumber16, vAEleFire, vAEleWind, vAEleWater, vAEleEarth);
}

ActionDisplay& clsGorvBattleField::cActionDisplay() {
  // Made on first use and kept for every later ActionResolution.
  if (!actionDisplay_) actionDisplay_ = std::make_shared<ActionDisplay>();
  return *actionDisplay_;
}

// --- Reaching the units.

BattleFieldHost& clsGorvBattleField::Host() const {
  // Every call that reaches a party or the host's intervals throws ObjectNotSet until vForm is
  // set.
  if (!vForm) throw RunError(err::ObjectNotSet);
  return *vForm;
}

clsProjectGorvPlayer& clsGorvBattleField::Party(std::int16_t aPlayerNumber) const {
  // Any number other than 1 gives player 2's party.
  return aPlayerNumber == 1 ? Host().cP1() : Host().cP2();
}

clsResUnit& clsGorvBattleField::UnitOf(FieldUnitSlot unit) const {
  clsProjectGorvPlayer& party = Party(unit.player);
  // The slot holds a member number, which then picks that member's unit.
  return party.ResUnit(party.TeamFormation(unit.slot));
}

void clsGorvBattleField::UnitCell(std::int16_t aUnitFNumber16, std::int16_t& x, std::int16_t& y) {
  const FieldUnitSlot who = SplitFieldUnitNumber(aUnitFNumber16);
  GetUnitPosition(who.player, who.slot, x, y, false);
}

std::vector<FieldSideUnit> clsGorvBattleField::SideUnits(std::int16_t aPlayerNumber, std::int16_t slots) {
  std::vector<FieldSideUnit> units;
  clsProjectGorvPlayer& party = Party(aPlayerNumber);
  for (std::int16_t slot = 1; slot <= slots; ++slot) {
    FieldSideUnit u;
    GetUnitPosition(aPlayerNumber, slot, u.x, u.y, false);
    // Units off the field are left out, so the list can be shorter than `slots`.
    if (u.x == -1 || u.y == -1) continue;
    u.number = FieldUnitNumberOf(aPlayerNumber, slot);
    // Every other value is read from the party and unit at this moment, so the snapshot goes stale
    // after any later change.
    const std::int16_t member = party.TeamFormation(slot);
    u.dead = party.MemberDead(member);
    const clsResUnit& unit = party.ResUnit(member);
    u.changeHP = unit.UnitChangeHP();
    u.changeMP = unit.UnitChangeMP();
    u.confusion = party.MemberStatusConfusion(member);
    u.stone = party.MemberStatusStone(member);
    u.sleep = party.MemberStatusSleep(member);
    u.poison = party.MemberStatusPoison(member);
    units.push_back(u);
  }
  return units;
}

}  // namespace gv
