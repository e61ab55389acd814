#include "battle/ActionResolution.h"

#include <algorithm>
#include <cstdlib>

#include "battle/BattleUnit.h"
#include "battle/FieldCells.h"
#include "battle/FieldUnitNumber.h"
#include "battle/ForceCommon.h"
#include "battle/FriendlyForces.h"
#include "battle/HostileForces.h"
#include "battle/TargetDefence.h"
#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "platform/Clock.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"

namespace gv {
namespace {

// How a weapon attack is swung: the weapon kind (0 sword, 1 hammer, 2
// spear, 3 punch, 4 bow) whose effect it plays, the pose the unit is drawn
// in and the pause after it. Any other force type casts: pose 3.
struct Swing {
  bool weapon;
  std::int16_t kind, pose;
  std::int32_t pause;
};

Swing SwingOf(std::uint8_t forceType) {
  if (forceType == 15 || forceType == 20) return {true, 4, 4, 600};
  if (forceType >= 11 && forceType <= 14) return {true, static_cast<std::int16_t>(forceType - 11), 1, 200};
  if (forceType >= 16 && forceType <= 19) return {true, static_cast<std::int16_t>(forceType - 16), 2, 500};
  return {false, 0, 3, 300};
}

// The swing setting of a weapon kind for a facing: the settings run LD, LU,
// RD, RU per kind, and facing 0 looks LD, 1 RD, 2 RU, 3 LU.
int SwingSetting(std::int16_t kind, std::int16_t facing) {
  static constexpr int kSuffixOfFacing[4] = {0, 2, 3, 1};
  return kind * 4 + kSuffixOfFacing[facing];
}

}  // namespace

ActionResolution::ActionResolution(clsGorvBattleField& field, BattleFieldHost& host, ActionDisplay& display)
    : field_(field), host_(host), display_(display), rules_(host, field.File()), results_(host, display) {}

void ActionResolution::Run(std::int16_t aUnitFNumber16, bool aUserFxEnabled, bool aDisplayFxEnabled,
                           bool aTargetFxEnabled, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp,
                           const std::string& aFolder) {
  // The strike's effects may hold the battle for a bounded time.
  struct Strike {
    EffectHold& hold;
    explicit Strike(EffectHold& h) : hold(h) { hold.BeginStrike(); }
    ~Strike() { hold.EndStrike(); }
  } strike(field_.Effects());
  user_ = aUnitFNumber16;
  picEffect_ = &aPicEffect;
  picBackUp_ = &aPicBackUp;
  field_.FrameCount = 0;
  field_.ReDrawField(false, false, 0, 0, 0, 0);
  ReadAction();
  // A unit off the field has nowhere to act from: nothing happens.
  const FieldUnitSlot who = SplitFieldUnitNumber(user_);
  field_.GetUnitPosition(who.player, who.slot, userX_, userY_, false);
  if (userX_ < 0 || userY_ < 0) return;
  if (!PayCosts()) return;
  TurnToTarget();
  SwingOrCast(aUserFxEnabled, aFolder);
  if (!Reaches()) return;
  if (aDisplayFxEnabled) ShowEffect(1);
  if (aTargetFxEnabled) LoadEffect(2);
  CollectTargets();
  ResolveTargets(aTargetFxEnabled);
  Finish();
}

void ActionResolution::ReadAction() {
  // The unit answers for an item with the item's values, no costs, a
  // straight line and no passing through.
  const clsResUnit& u = ReachBattleUnit(host_, user_).unit;
  action_.isItem = u.SelectedAbilityIsItem();
  action_.number = u.SelectedAbilityNumber();
  action_.targetX = u.SelectedAbilityPosX();
  action_.targetY = u.SelectedAbilityPosY();
  action_.forceType = u.SelectedAbilityForceType();
  action_.forceLevel = u.SelectedAbilityForceLevel();
  action_.notUs = u.SelectedAbilityNotUs();
  action_.notEnemy = u.SelectedAbilityNotEnemy();
  action_.costHP = u.SelectedAbilityCostHP();
  action_.costMP = u.SelectedAbilityCostMP();
  action_.straight = u.SelectedAbilityStraight();
  action_.through = u.SelectedAbilityThrough();
  action_.defenseType = u.SelectedAbilityDefenseType();
  // The reach its range marks showed: with a weapon ability the weapon's
  // range and height. Without them a bow's shot at a marked target beyond
  // the ability's own range ended without a word.
  const clsGorvBattleField::ActionReach reach = clsGorvBattleField::ReachOf(u, action_.number, action_.isItem);
  action_.range = reach.range;
  action_.height = reach.height;
  chosenX_ = action_.targetX;
  chosenY_ = action_.targetY;
}

bool ActionResolution::PayCosts() {
  clsResUnit& u = ReachBattleUnit(host_, user_).unit;
  // Both are checked before either is paid; the last HP may not be spent.
  if (action_.costHP > 0 && u.UnitNowHP() <= action_.costHP) return false;
  if (action_.costMP > 0 && u.UnitNowMP() < action_.costMP) return false;
  if (action_.costHP > 0) u.SetUnitChangeHP(static_cast<std::int16_t>(-action_.costHP));
  if (action_.costMP > 0) u.SetUnitChangeMP(static_cast<std::int16_t>(-action_.costMP));
  return true;
}

void ActionResolution::TurnToTarget() {
  userHeight_ = CellHeightAt(field_.File(), userX_, userY_);
  if (userX_ != action_.targetX || userY_ != action_.targetY) {
    const FieldUnitSlot who = SplitFieldUnitNumber(user_);
    const std::int32_t facing = clsGorvBattleField::GetBestDirection(
        static_cast<std::uint8_t>(userX_), static_cast<std::uint8_t>(userY_),
        static_cast<std::uint8_t>(action_.targetX), static_cast<std::uint8_t>(action_.targetY));
    field_.SetUnitDirection(who.player, who.slot, static_cast<std::uint8_t>(facing), true);
  }
  field_.ReDrawField(false, false, 0, 0, 0, 0);
  WaitMilliseconds(150);
}

void ActionResolution::SwingOrCast(bool aUserFxEnabled, const std::string& aFolder) {
  const Swing swing = SwingOf(action_.forceType);
  field_.ReDrawField(false, false, 0, 0, swing.pose, user_);
  if (swing.weapon) {
    WaitMilliseconds(swing.pause);
    LoadSwingEffect(swing.kind, aFolder);
    // The swing replaces the action's own user effect.
    ShowEffect(0);
    return;
  }
  const std::uint32_t start = GetClock().Now();
  if (aUserFxEnabled) ShowEffect(0);
  WaitSince(swing.pause, start);
}

void ActionResolution::LoadSwingEffect(std::int16_t kind, const std::string& aFolder) {
  const std::int16_t facing = field_.File().FieldUnitDirection(userX_, userY_);
  if (facing < 0 || facing > 3) return;
  const std::string name = host_.cScena().PROPERTY().Effect(SwingSetting(kind, facing));
  const std::string title = AddFileExtension(name, "efc");
  // A setting that names a path would reach outside the scenario folder:
  // it is reported as missing, as the reader reports a missing file.
  const auto path = SafeJoin(aFolder, title);
  if (!path) {
    MsgBox(FolderWithSeparator(aFolder) + title + " 이미 존재하지 않습니다.");
    return;
  }
  field_.cEffect(0).InputFile(*path);
}

bool ActionResolution::Reaches() {
  if (CellDistance(userX_, userY_, chosenX_, chosenY_) > action_.range) return false;
  if (action_.straight != 1 && !action_.isItem) return true;
  const auto ux = static_cast<std::uint8_t>(userX_), uy = static_cast<std::uint8_t>(userY_);
  if (action_.through != 0) {
    // Passing through units, it must still find the line open to the chosen cell.
    return field_.FieldCheckStraightLine(user_, ux, uy, static_cast<std::uint8_t>(action_.targetX),
                                         static_cast<std::uint8_t>(action_.targetY), action_.range, action_.through,
                                         action_.height, 0, 0, 0);
  }
  // Without passing through, it stops at whatever it meets first.
  field_.FieldGetFirstTarget(userX_, userY_, chosenX_, chosenY_, action_.range, action_.height, action_.targetX,
                             action_.targetY);
  return true;
}

void ActionResolution::LoadEffect(std::int16_t k) {
  clsResEffect& effect = field_.cEffect(k);
  const PictureSize size = display_.LoadEffectPicture(*picEffect_, effect.TempFilePath2());
  geometry_.frames = effect.EffectFrames();
  geometry_.width = Saturate16(size.width);
  // A strip without frames has no frame height; nothing of it is shown.
  geometry_.height = geometry_.frames > 0 ? Saturate16(size.height / geometry_.frames) : std::int16_t{0};
  geometry_.interval = effect.EffectInterval();
  geometry_.times = effect.EffectTimes();
}

EffectPlay ActionResolution::PlayAt(std::int16_t height, const std::string& sound) const {
  EffectPlay play;
  play.width = geometry_.width;
  play.height = geometry_.height;
  play.left = Saturate16((kViewWidth - geometry_.width) / 2);
  play.top = Saturate16(kEffectLine - geometry_.height / 2 - kLevelPixels * std::int32_t{height});
  play.frames = geometry_.frames;
  play.interval = geometry_.interval;
  play.times = geometry_.times;
  play.sound = sound;
  play.hold = &field_.Effects();
  return play;
}

void ActionResolution::ShowEffect(std::int16_t k) {
  LoadEffect(k);
  display_.DrawEffect(PlayAt(userHeight_, field_.cEffect(k).TempFilePath()), *picEffect_, *picBackUp_);
  display_.ClearEffectPicture(*picEffect_);
}

void ActionResolution::CollectTargets() {
  clsResBattleField& map = field_.File();
  targets_.clear();
  field_.FieldCellTopClear();
  field_.FieldSetExtentCell(user_, action_.number, action_.targetX, action_.targetY, action_.isItem);
  const bool userSide = user_ > 8;
  ForEachFieldCell(map, [&](std::int16_t x, std::int16_t y) {
    const std::int16_t mark = map.FieldGraphicTopIndex(x, y);
    if (mark != kMarkStruck && mark != kMarkStruckIn) return;
    const std::int16_t u = map.FieldUnitIndex(x, y);
    // Only a mark of a filled slot names a unit; a stray number in the
    // map's unit layer is nobody.
    if (u < 1 || u > 16) return;
    const FieldUnitSlot who = SplitFieldUnitNumber(u);
    if ((who.player == 1 ? host_.cP1() : host_.cP2()).TeamFormation(who.slot) == 0) return;
    const bool ourSide = (u > 8) == userSide;
    if (action_.notUs == 1 && ourSide) return;
    if (action_.notEnemy == 1 && !ourSide) return;
    Target t{u, -1, -1};
    field_.GetUnitPosition(who.player, who.slot, t.x, t.y, false);
    targets_.push_back(t);
  });
  // The marks only chose the targets; they are never drawn.
  field_.FieldCellTopClear();
}

void ActionResolution::ResolveTargets(bool aTargetFxEnabled) {
  for (std::int16_t d = 0; d <= kFarthestTarget; ++d) {
    for (Target& entry : targets_) {
      if (entry.number < 1 || CellDistance(userX_, userY_, entry.x, entry.y) != d) continue;
      const Target target = entry;
      entry.number = 0;
      ResolveTarget(target, aTargetFxEnabled);
    }
  }
}

void ActionResolution::ResolveTarget(const Target& target, bool aTargetFxEnabled) {
  field_.FieldCenterWalkToUnit(target.number, 0);
  const std::int16_t height = CellHeightAt(field_.File(), target.x, target.y);
  // Played on every target, also on one the action then misses.
  if (aTargetFxEnabled) display_.DrawEffect(PlayAt(height, field_.cEffect(2).TempFilePath()), *picEffect_, *picBackUp_);
  RandomizeFromClock();
  const BattleUnit t = ReachBattleUnit(host_, target.number);
  const bool alive = t.party.MemberDead(t.member) == 0;
  const Defence defence = JudgeDefence(action_.defenseType, t, alive, field_.GetUnitDirection(user_),
                                       field_.GetUnitDirection(target.number));
  const ForceTarget ft{user_, target.number, action_.forceType, action_.forceLevel, defence.E, defence.P, alive};
  HostileForces hostile(host_, rules_);
  FriendlyForces friendly(host_, rules_);
  if (!hostile.Resolve(ft, resultText_)) friendly.Resolve(ft, resultText_);
  if (resultText_.empty()) return;
  const std::string shown = ShownResultText(resultText_, host_.cScena().STRINGS());
  results_.ShowText(field_.vPicControl, *picBackUp_, shown, height);
  results_.WeighExperience(user_, target.number);
}

void ActionResolution::Finish() {
  display_.ClearEffectPicture(*picEffect_);
  field_.ReDrawField(false, false, 0, 0, 0, 0);
  const std::int16_t points = std::min<std::int16_t>(results_.Experience(), 99);
  ReachBattleUnit(host_, user_).unit.AddExp(points);
}

}  // namespace gv
