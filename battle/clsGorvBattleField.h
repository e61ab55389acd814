#pragma once
// The battle field of one battle stage: the map with the units standing on
// it, the view onto it, the marks of the range searches, and the state that
// the battle screens and the action resolution share. The player's battle
// screen and the designer's map editor (in design mode) both drive it.
//
// How it is built. This class keeps the state and the public interface,
// under the names the screens call; the work is done by collaborators, one
// per header/source pair, each seeing only what it needs:
//  - FieldSearchGrid: the step counts of the last range search.
//  - RangeSearch: an action's range and struck cells, the walking range and
//    the route, as marks in the map's highlight layer (FieldCells).
//  - TargetSearch: lines of fire and the computer side's target queries.
//  - UnitMarks: the units' marks and facings in the map's unit layer.
//  - FieldRenderer: whatever draws a frame. ReDrawField hands every redraw
//    to it, so walks and actions keep their timing whatever draws them.
//  - ActionResolution: one unit's action from costs to experience, with
//    DamageRules (hit points, knock-outs, elements), TargetDefence, and
//    HostileForces and FriendlyForces for the force types' rules.
//    ActionDisplay shows its effects and result texts; the field's own
//    draws nothing and keeps the timing, so the rules run without a screen.
// The field knows neither program's windows. Its host (vForm) is the small
// BattleFieldHost interface: the parties, the story cursor and the speed
// settings; the player's main window implements it, the map editor sets
// none. The field picture is a PictureCanvas; labels and the progress bar
// are callbacks. Text that needs fonts goes through BattleTextPainter, which
// battle/ui implements with the window toolkit, so this folder stays
// standard C++. Further subjects (set-up and drawing, effects, message
// windows, action resolution) follow the same pattern: a collaborator each,
// reached through members named as the screens call them.
//
// Units are named by their field unit number (FieldUnitNumber.h) and reached
// through their party at the moment of use; a party member number or slot
// out of range raises 9, a 16-bit overflow 6, a missing host 91.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ActionDisplay.h"
#include "battle/BattleFieldHost.h"
#include "battle/BattleMessages.h"
#include "battle/EffectHold.h"
#include "battle/FieldPictures.h"
#include "battle/FieldRenderer.h"
#include "battle/FieldSearchGrid.h"
#include "battle/FieldSetup.h"
#include "battle/FieldUnitNumber.h"
#include "battle/RangeSearch.h"
#include "battle/TargetSearch.h"
#include "common/clsPictureFunctions.h"
#include "platform/PictureCanvas.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResEffect.h"

namespace gv {

class clsGorvBattleField {
 public:
  clsGorvBattleField() = default;
  clsGorvBattleField(const clsGorvBattleField&) = delete;
  clsGorvBattleField& operator=(const clsGorvBattleField&) = delete;

  // --- State read and written by the screens.
  std::int16_t bStop = 0;  // kept for the callers
  // The view's centre cell; during play it may lie off the map.
  std::int16_t CenterPosX = 0, CenterPosY = 0;
  // The cell under the pointer, as the screen last worked it out.
  std::int16_t CursorPosX = 0, CursorPosY = 0;
  std::int16_t SelectedPenType = 0;  // the map editor's tool; not read here
  // What the drawing shows: background and highlight layer (kept for the
  // callers: both are always drawn), every side tile (else they flicker
  // column by column), objects and units always (else they blink), slot
  // numbers, the bouncing pointers, stop marks on closed cells, the pointer
  // over the enemy leader, the party's time count, and only the 9 x 9 cells
  // around the centre.
  bool DrawBG = false, DrawTop = false, DrawSide = false, DrawObject = false, DrawUnit = false;
  bool DrawNumber = false, DrawSubPointer = false, DrawStop = false, DrawEnemyLeader = false, DrawCycle = false;
  bool FastDraw = false;
  // The map editor's selection; not read here.
  std::int16_t SelectedCellTop = 0, SelectedCellSide = 0, SelectedPlayer = 0, SelectedEnemy = 0;
  std::int16_t FrameCount = 0;  // animation phase 0 to 3
  std::int32_t LongTime = 0;    // clock time of the battle screen's last redraw
  // The 480 x 256 field picture the drawing shows frames in; not owned.
  PictureCanvas* vPicControl = nullptr;
  // Where LabelValue and Label2Value (the view centre as "x,y") and
  // ProgressBarValue go; empty in the player.
  std::function<void(const std::string&)> vLblControl, vLblControl2;
  std::function<void(float)> vPgbControl;
  BattleFieldHost* vForm = nullptr;  // not owned
  std::int16_t CurrentMessage = 0;   // the battle message shown, 1 to 4
  bool NextMessage = false;          // go on to the next battle message now
  // The unit whose turn it is (its walking step is drawn), the unit whose
  // delayed action is due; 0 for none.
  std::int16_t FullChargeUnit = 0, FullDelayUnit = 0;
  // The chosen action's target cell and move cell; -1 for none.
  std::int16_t DoX = -1, DoY = -1, GoX = -1, GoY = -1;
  std::int32_t BonusMoney = 0, BonusExp = 0;
  // How the walking range is searched; the plain sweeps are for checking.
  RangeSearch::WalkSearch WalkSearch = RangeSearch::WalkSearch::Frontier;

  // --- Objects of the field.
  // The battle map: cells, terrain and the marks of units and searches.
  clsResBattleField& File() { return file_; }
  const clsResBattleField& File() const { return file_; }
  // Each made on first use; a set replaces the object.
  clsPictureFunctions& cPicBG();
  void SetcPicBG(std::shared_ptr<clsPictureFunctions> value) { picBG_ = std::move(value); }
  // 0 the acting unit's effect, 1 the display effect, 2 the target's; 9 outside.
  clsResEffect& cEffect(std::int16_t Index);
  void SetcEffect(std::int16_t Index, std::shared_ptr<clsResEffect> value);
  // Captions and tool tips of the nine commands, 1 to 9 (9 outside); read
  // up to a NUL and without surrounding blanks.
  std::string CommandTitle(std::int16_t Index) const;
  void SetCommandTitle(std::int16_t Index, const std::string& aTitle);
  std::string CommandToolTip(std::int16_t Index) const;
  void SetCommandToolTip(std::int16_t Index, const std::string& aToolTip);
  // What draws the frames; none before the set-up, when a redraw draws nothing.
  void SetRenderer(std::unique_ptr<FieldRenderer> renderer) { renderer_ = std::move(renderer); }
  FieldRenderer* Renderer() const { return renderer_.get(); }

  // --- The view.
  // Centres the view on (aPosX, aPosY), brought down to the map's last
  // column and row (and up to 0 in design mode; in play it may stay
  // negative), writes the corrected cell back, shows it on the second label
  // and redraws.
  void FieldCenter(std::int16_t& aPosX, std::int16_t& aPosY, bool aIsDesign, bool aSpotInvisible);
  // Walks the view to the unit's cell; a unit off the field walks it toward
  // (-1, -1). The pause is aCustomWalkInterval, or the host's view walk
  // interval for 0.
  void FieldCenterWalkToUnit(std::int16_t aUnitFNumber16, std::int32_t aCustomWalkInterval);
  // Moves the centre one cell per axis per step toward (newPosX, newPosY),
  // at most 101 steps, centring after each and pausing aWait milliseconds
  // from a step's start before the next.
  void FieldCenterWalk(std::int16_t newPosX, std::int16_t newPosY, std::int32_t aWait, bool aIsDesign);
  // The cell drawn under the point (X, Y) of the field picture, heights
  // included (FieldCursor.h); it may lie off the map. aTopPlus is not used.
  std::int16_t GetCursorPositionX(float X, float Y, std::int16_t aTopPlus) const;
  std::int16_t GetCursorPositionY(float X, float Y, std::int16_t aTopPlus) const;
  // What the last redraw was asked to show beyond the field's own state;
  // none before the first.
  const std::optional<FieldFrame>& LastFrame() const { return lastFrame_; }
  std::int16_t FieldCenterPosX() const { return CenterPosX; }
  std::int16_t FieldCenterPosY() const { return CenterPosY; }
  // Advances FrameCount 0, 1, 2, 3, 0.
  void AddFrameCount();
  // Hands the redraw to the renderer; the seconds the drawing took.
  std::int32_t ReDrawField(bool aIsDesign, bool aSpotInvisible, std::int16_t aLittleStep, std::int16_t aLR,
                           std::int16_t aPoseIndex, std::int16_t aPoseUnitNumber16);
  // The progress bar's value and the labels' captions; no error escapes.
  void SetProgressBarValue(std::int32_t aValue);
  void SetLabelValue(const std::string& aValue);
  void SetLabel2Value(const std::string& aValue);

  // --- Set-up and drawing. FieldSetup builds the surfaces and picture sets
  // (FieldPictures) and FieldPainter draws them; EffectAnimation plays
  // effects; the message windows, which show and move picture boxes, are
  // procedures of battle/ui (BattleMessageWindows.h) over the messages here.
  // Makes the surfaces from the palette of the folder's "blk064064.rg" and
  // the unit pictures of the enemy party (play) or the editor's marks
  // (design), and installs the FieldPainter as the renderer. A missing or
  // unreadable palette file is reported; the field then stays undrawn.
  void InitSettingBattleField(bool aIsDesign, const std::string& aFolder);
  // Loads the battle screen's pictures, and in play the own party's unit
  // pictures; then clears the marks and centres the view on (aDefPosX,
  // aDefPosY), which draws the field. A missing background is reported and
  // ends it there; without the surfaces (a failed InitSettingBattleField)
  // there is nothing to load.
  void InitRunBattleField(bool aIsDesign, const std::string& aPathBG, const std::string& aPathSelBrick,
                          const std::string& aPathSelPos, const std::string& aPathLightBrick,
                          const std::string& aPathMovableBrick, const std::string& aPathRangeBrick,
                          const std::string& aPathExtentBrick, const std::string& aPathShadow,
                          const std::string& aPathSubPointer, const std::string& aPathStop,
                          const std::string& aPathNumber, const std::string& aPathCellSide,
                          const std::string& aPathStatusPoison, const std::string& aPathStatusSleep,
                          const std::string& aPathStatusStone, const std::string& aPathStatusConfusion,
                          const std::string& aPathBase1, const std::string& aPathBase2, std::int16_t aDefPosX,
                          std::int16_t aDefPosY);
  void InitRunBattleField(bool aIsDesign, const FieldPicturePaths& aPaths, std::int16_t aDefPosX,
                          std::int16_t aDefPosY);
  // The surfaces and picture sets; nullptr before the set-up made them. A
  // set replaces them (pictures made in memory) and installs the FieldPainter.
  FieldPictures* Pictures() { return pictures_.get(); }
  const FieldPictures* Pictures() const { return pictures_.get(); }
  void SetPictures(std::unique_ptr<FieldPictures> value);
  // Plays an effect strip over the field picture (see PlayEffect), for as
  // long as Effects() lets it; a field picture that is not set raises 91.
  void DrawEffect(std::int16_t aWidth, std::int16_t aHeight, std::int16_t aLeft, std::int16_t aTop,
                  std::int16_t aFrames, std::int32_t aInterval, std::int16_t aTimes, PictureCanvas& aPicEffect,
                  PictureCanvas& aPicBackUp, const std::string& aSound);
  // The story messages 1 to 4 (9 outside): texts cut or padded to 64 and
  // 32 characters.
  const BattleMessage& Message(std::int16_t Index) const { return messages_.At(Index); }
  void SetMessageText(std::int16_t Index, const std::string& aText) { messages_.SetText(Index, aText); }
  void SetMessageVoice(std::int16_t Index, const std::string& aVoice) { messages_.SetVoice(Index, aVoice); }
  void SetMessageUnitNumber(std::int16_t Index, std::uint8_t aNumber) { messages_.SetUnitNumber(Index, aNumber); }
  void SetMessageIsEnemy(std::int16_t Index, bool aValue) { messages_.SetIsEnemy(Index, aValue); }
  void SetMessageNoImage(std::int16_t Index, bool aValue) { messages_.SetNoImage(Index, aValue); }
  // Message CurrentMessage as its window shows it, after walking the view
  // to the speaker. Nothing, with NextMessage set, when it has no speaker,
  // neither text nor voice, or a speaker who is not present: not joined,
  // or for the own party outside the formation, knocked out, lost or
  // without a unit; a speaker number outside 1 to 16 is no speaker.
  std::optional<StoryMessage> PrepareMessage();

  // --- Units on the field.
  // Takes the marks of empty formation slots, and of slots 7 and 8 always,
  // of both parties off the whole grid.
  void DeleteFieldUnitAll();
  // Takes the unit's marks off the whole grid; its formation slot stays.
  void DeleteFieldUnit(std::int16_t aUnitFNumber16);
  // The facing of the unit's cell, -1 when it is not on the field.
  std::int16_t GetUnitDirection(std::int16_t aUnitFNumber16);
  // The first cell (y outer, x inner) holding the player's slot, over the
  // field or the whole grid; (-1, -1) when none holds it, for a player other
  // than 1 or 2, or for a slot below 1. Always true.
  bool GetUnitPosition(std::int16_t aPlayerNumber, std::int16_t aFormationNumber, std::int16_t& aResultX,
                       std::int16_t& aResultY, bool aFullSearch);
  // Puts the player's slot on the cell, taking it off every other one; a
  // unit standing there loses its mark. The facing is left. Always true.
  bool SetUnitPosition(std::int16_t aPlayerNumber, std::int16_t aFormationNumber, std::uint8_t aNewX,
                       std::uint8_t aNewY);
  // Turns the unit: aDirection is a facing when aTrueDirection, else a step
  // direction (FacingOfStep). Always true.
  bool SetUnitDirection(std::int16_t aPlayerNumber, std::int16_t aFormationNumber, std::uint8_t aDirection,
                        bool aTrueDirection);
  // The formation slot 1 to 8 holding member aUnitNumber, 0 for none.
  std::int16_t GetUnitFormation(std::int16_t aPlayerNumber, std::int16_t aUnitNumber);
  // The facing from the unit's cell toward the target: along the axis of
  // the larger difference, along y on a tie.
  static std::int32_t GetBestDirection(std::uint8_t vUnitPosX, std::uint8_t vUnitPosY, std::uint8_t vTargetPosX,
                                       std::uint8_t vTargetPosY);

  // --- An action's reach, from the unit's selected job's ability
  // aSelectedAbilityNumber or its item slot (aIsItem), with its weapon's
  // reach for a weapon ability.
  // Clears every mark and step count of the field.
  void FieldCellTopClear();
  // Marks the range and the cells struck when aimed at the target; a
  // target off the map (a negative cell) marks only the range. False, with
  // nothing marked, when the unit is not on the field.
  bool FieldSetExtentCell(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber, std::int16_t aTargetX,
                          std::int16_t aTargetY, bool aIsItem);
  static bool CheckCellInProcess(std::uint8_t aCheckX, std::uint8_t aCheckY, std::uint8_t aStartX, std::uint8_t aStartY,
                                 std::uint8_t aTargetX, std::uint8_t aTargetY) {
    return RangeSearch::OnLine(aCheckX, aCheckY, aStartX, aStartY, aTargetX, aTargetY);
  }
  // Marks the range; false, with nothing marked, when the unit is not on the field.
  bool FieldSetAttackableCell(std::int16_t aUnitFNumber16, std::int16_t aSelectedAbilityNumber, bool aIsItem);

  // --- Walking.
  // Marks the cells the unit can walk to within its move (aMaxFar steps
  // when not 0), redrawing after each step unless aNoRedraw; aEnabledUnit
  // lets it pass units. False, with nothing marked, for a unit not on the field.
  bool FieldSetWalkableCell(std::int16_t aUnitFNumber16, bool aNoRedraw, bool aEnabledUnit, std::uint8_t aMaxFar);
  // Leaves only the route to the end cell marked; false, with nothing
  // marked, for an end cell the walking search did not reach.
  bool FieldSetWalkRoot(std::int16_t aUnitFNumber16, std::uint8_t aUnitEndX, std::uint8_t aUnitEndY);
  // Walks the unit along the marked route to the end cell, the view
  // following, then turns it (as SetUnitDirection) and centres on it. A unit
  // not on the field does nothing. Always false.
  bool FieldUnitWalk(std::int16_t aUnitFNumber16, std::uint8_t aUnitEndX, std::uint8_t aUnitEndY,
                     std::int16_t aLastDirection, bool aTrueDirection);
  // One step of a walk onto the neighbouring cell in step direction
  // aDirection: four frames, each held the host's step interval. Always false.
  bool FieldUnitStepDraw(std::int16_t aUnitFNumber16, std::int16_t aUnitNextX, std::int16_t aUnitNextY,
                         std::int16_t aDirection);
  // True when the unit stands on the field next to a marked cell.
  bool FieldInner(std::int16_t aUnitFNumber16);

  // --- Queries for the computer side, over the marks and step counts of
  // the last walking search (see TargetSearch). aThrough is never used.
  std::int16_t FieldGetEnemyNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType, std::uint8_t aRange,
                                   std::uint8_t aHeight, std::uint8_t aThrough, std::uint8_t aStraight,
                                   std::int16_t& aResultX, std::int16_t& aResultY);
  // aRange, aHeight and aStraight are not used either.
  std::int16_t FieldGetFriendNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType, std::uint8_t aRange,
                                    std::uint8_t aHeight, std::uint8_t aThrough, std::uint8_t aStraight,
                                    std::int16_t& aResultX, std::int16_t& aResultY);
  // Both reach queries give 0 for a unit that is not on the field.
  // aExtent is not used.
  std::int16_t FieldGetAttackableFriendNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType,
                                              std::uint8_t aRange, std::uint8_t aExtent, std::uint8_t aHeight,
                                              std::uint8_t aThrough, std::uint8_t aStraight, std::int16_t& aResultX,
                                              std::int16_t& aResultY);
  std::int16_t FieldGetAttackableEnemyNumber(std::int16_t aUnitFNumber16, std::int16_t aTargetType, std::uint8_t aRange,
                                             std::uint8_t aExtent, std::uint8_t aHeight, std::uint8_t aThrough,
                                             std::uint8_t aStraight, std::int16_t& aResultX, std::int16_t& aResultY);
  // The target is unit aTargetFNumber16, or base marker 100 or 101 (its
  // last cell in scan order); a non-zero aFixedTargetPosX or
  // aFixedTargetPosY replaces that coordinate. aRangePlus is not used.
  // Always true.
  bool FieldGetNearPosition(std::int16_t aUnitFNumber16, std::int16_t aTargetFNumber16, std::uint8_t aRange,
                            std::uint8_t aStraight, std::uint8_t aThrough, std::uint8_t aHeight, std::uint8_t aNotEnemy,
                            std::uint8_t aNotUs, std::int16_t& aResultPosX, std::int16_t& aResultPosY,
                            std::int16_t aRangePlus, std::int16_t aFixedTargetPosX, std::int16_t aFixedTargetPosY);
  bool FieldGetFarRootPosition(std::uint8_t aUserPosX, std::uint8_t aUserPosY, std::uint8_t aMove, std::uint8_t aJump,
                               std::int16_t& aResultPosX, std::int16_t& aResultPosY);
  bool FieldGetSafePosition(std::int16_t aUnitFNumber16, std::int16_t& aResultPosX, std::int16_t& aResultPosY);
  // aHeight is not used. Always true.
  bool FieldGetFirstTarget(std::int16_t aUserPosX, std::int16_t aUserPosY, std::int16_t aTargetPosX,
                           std::int16_t aTargetPosY, std::int16_t aRange, std::int16_t aHeight,
                           std::int16_t& aResultPosX, std::int16_t& aResultPosY);
  bool FieldCheckStraightLine(std::int16_t aUnitFNumber16, std::uint8_t aX1, std::uint8_t aY1, std::uint8_t aX2,
                              std::uint8_t aY2, std::uint8_t aRange, std::uint8_t aThrough, std::uint8_t aHeight,
                              std::uint8_t aCheckEnemy, std::uint8_t aCheckUs, std::uint8_t aCheckObject);

  // --- Action resolution (ActionResolution, DamageRules and the force
  // types' rules do the work).
  // Carries out the unit's selected action (ability, weapon attack or
  // item): costs, turn, swing, reach, effects, targets struck nearest
  // first, result texts and experience. The flags tell which effect slots
  // the caller loaded; aPicEffect receives each effect's frame strip,
  // aPicBackUp keeps what effects and texts draw over; effect files are
  // looked up in aFolder. An action that cannot be paid for or does not
  // reach ends silently.
  void ForceExec(std::int16_t aUnitFNumber16, bool aUserFxEnabled, bool aDisplayFxEnabled, bool aTargetFxEnabled,
                 PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp, const std::string& aFolder);
  // Takes aDamagePoint HP from the unit (a negative amount heals); poison
  // leaves 1 HP and a sleeper asleep, other damage wakes it; 0 HP is a
  // knock-out. Always true.
  bool ForceExecDamage(std::int16_t aTargetFNumber16, std::int16_t aDamagePoint, bool aIsPoison);
  // One more knock-out of the unit's member; at the scenario's lost limit
  // the member is lost and the unit taken off the field. Always true.
  bool ForceExecDead(std::int16_t aUnitFNumber16);
  // The elemental factor of an attack with these element strengths, 100
  // neutral (DamageRules::ElementFactor).
  std::int16_t ForceExecElementCheck(std::int16_t aUnitFNumber16, std::int16_t aTargetFNumber16, std::int16_t vAEleFire,
                                     std::int16_t vAEleWind, std::int16_t vAEleWater, std::int16_t vAEleEarth);
  // How long effects may hold the battle; a click or a key ends the one
  // playing through it.
  EffectHold& Effects() { return effectHold_; }
  // What draws the effects and result texts of an action; made on first
  // use as a display that draws nothing and keeps the timing.
  ActionDisplay& cActionDisplay();
  void SetcActionDisplay(std::shared_ptr<ActionDisplay> value) { actionDisplay_ = std::move(value); }
  // The hand whose weapon an ability of this force type is done with: 1
  // (right) for 11 to 15, 2 (left) for 16 to 20, 0 for any other. That
  // weapon's range and height are added to the ability's own.
  static std::int16_t WeaponHandOf(std::int16_t aForceType);
  // What an ability or item of the unit reaches. For a weapon ability the
  // hand weapon's range and height are added to the ability's (a bow
  // carries farther than the shot's own range): the range marks, the
  // action and the computer side's choice all take this one reach.
  struct ActionReach {
    std::uint8_t range = 0, height = 0;  // with the weapon's
    std::int16_t extent = 0, straight = 0;
    std::int16_t hand = 0;  // 1 or 2 for a weapon ability, else 0
  };
  static ActionReach ReachOf(const clsResUnit& unit, std::int16_t aSelectedAbilityNumber, bool aIsItem);

 private:

  BattleFieldHost& Host() const;
  clsProjectGorvPlayer& Party(std::int16_t aPlayerNumber) const;
  // The unit in the slot: party.ResUnit(party.TeamFormation(slot)).
  clsResUnit& UnitOf(FieldUnitSlot unit) const;
  // The unit's cell, (-1, -1) when it is not on the field.
  void UnitCell(std::int16_t aUnitFNumber16, std::int16_t& x, std::int16_t& y);
  // The units of the player's slots 1 to `slots` that stand on the field.
  std::vector<FieldSideUnit> SideUnits(std::int16_t aPlayerNumber, std::int16_t slots);
  // One frame of a walking step, held `interval` milliseconds from its start.
  void StepFrame(std::int16_t aLittleStep, std::int16_t aLR, std::int32_t interval);
  RangeSearch Ranges() { return RangeSearch(file_, grid_); }
  TargetSearch Targets() { return TargetSearch(file_, grid_); }

  clsResBattleField file_;
  FieldSearchGrid grid_;
  EffectHold effectHold_;
  std::shared_ptr<clsPictureFunctions> picBG_;
  std::array<std::shared_ptr<clsResEffect>, 3> effects_;
  std::array<std::string, 9> commandTitle_, commandToolTip_;
  std::unique_ptr<FieldRenderer> renderer_;
  std::optional<FieldFrame> lastFrame_;

  // --- Set-up and drawing.
  std::unique_ptr<FieldPictures> pictures_;
  BattleMessages messages_;

  // --- Action resolution.
  std::shared_ptr<ActionDisplay> actionDisplay_;
};

}  // namespace gv
