/*
 * Every getter call is wrapped in Tolerate, so a RunError from one value is swallowed and the next
 * value is still read, while any other exception escapes to the caller. CallEach, CallEachAt and
 * CallEachCell apply a list of member-function pointers to one object, to each index of a range,
 * or to each cell of a 48 by 48 grid. ReadEveryValue has one overload per record kind. The
 * resource overload reads the base values first, then finds the concrete kinds by dynamic_cast.
 * The unit part sets its chosen action while reading, so the overloads take non-const references.
 */
#pragma once
// Every value a record offers, read as the programs would read it from a
// damaged file: each getter either gives a value or raises a RunError. The
// reader tests and the fuzz targets run these over whatever a reader took.
#include <cstdint>

#include "common/clsHistory.h"
#include "model/clsEngineStory.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectGorvString.h"
#include "model/clsProjectUnitNames.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResCloth.h"
#include "resources/clsResEffect.h"
#include "resources/clsResJob.h"
#include "resources/clsResKeyItem.h"
#include "resources/clsResMovie.h"
#include "resources/clsResMusic.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResStrategy.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"
#include "support/DamagedFiles.h"

namespace gvtest {

// The comma fold gives each getter its own Tolerate, so a RunError from one getter never skips the
// getters after it; results are discarded. The getters are called through a const reference, so
// each must be a const member taking no argument.
template <class T, class... Getter>
inline void CallEach(const T &o, Getter... getters) {
  (Tolerate([&] { (o.*getters)(); }), ...);
}

// Each getter of an entry, for every entry from `first` to `last`.
template <class T, class... Getter>
inline void CallEachAt(const T &o, int first, int last, Getter... getters) {
  // The bounds are inclusive. For example, first 1 and last 8 call every getter 8 times, with 1
  // through 8.
  for (int n = first; n <= last; ++n) {
    // The index is narrowed to int16_t for the getters' parameter; the ranges used here, at most 0
    // to 101, fit without change.
    const auto at = static_cast<std::int16_t>(n);
    (Tolerate([&] { (o.*getters)(at); }), ...);
  }
}

// Each getter of a battle stage cell, for every cell of the grid.
template <class... Getter>
inline void CallEachCell(const gv::clsResBattleField &o, Getter... getters) {
  // The grid is a fixed 48 by 48 whatever FieldCellsX and FieldCellsY report, so out-of-range
  // cells are tried as well. That is 2304 cells, and with the eight getters used below, 18432
  // calls.
  for (std::int16_t x = 0; x < 48; ++x)
    for (std::int16_t y = 0; y < 48; ++y) (Tolerate([&] { (o.*getters)(x, y); }), ...);
}

// Every value a kind reads from its record, the computed ones included.
inline void ReadEveryValue(gv::clsResBase &r) {
  // Base values are read for every record, before any kind-specific group.
  CallEach(r, &gv::clsResBase::Fixed, &gv::clsResBase::SourcePath, &gv::clsResBase::TempFilePath);
  // Each cast is tested on its own rather than as else-if, so a record that is of more than one of
  // these classes gets each matching group read.
  if (auto *o = dynamic_cast<gv::clsResWeapon *>(&r)) {
    using K = gv::clsResWeapon;
    CallEach(*o, &K::WeaponName, &K::WeaponAbout, &K::WeaponEquipType, &K::WeaponRange, &K::WeaponHeight,
             &K::WeaponEffectType, &K::WeaponElementalFire, &K::WeaponElementalEarth, &K::WeaponElementalWater,
             &K::WeaponElementalWind, &K::WeaponWeight, &K::WeaponSpeed, &K::WeaponWpHIT, &K::WeaponWpATK,
             &K::WeaponMgATK, &K::WeaponMgHIT, &K::WeaponWpDEF, &K::WeaponMgDEF, &K::WeaponPrice, &K::WeaponBullet);
  }
  if (auto *o = dynamic_cast<gv::clsResCloth *>(&r)) {
    using K = gv::clsResCloth;
    CallEach(*o, &K::ClothName, &K::ClothAbout, &K::ClothPrice, &K::ClothEquipType, &K::ClothMove, &K::ClothWeight,
             &K::ClothWpDEF, &K::ClothMgDEF, &K::ClothWpPRT, &K::ClothMgPRT, &K::ClothElementalFire,
             &K::ClothElementalEarth, &K::ClothElementalWater, &K::ClothElementalWind, &K::ClothResistPoison,
             &K::ClothResistSleep, &K::ClothResistStone, &K::ClothResistConfusion);
  }
  if (auto *o = dynamic_cast<gv::clsResUsableItem *>(&r)) {
    using K = gv::clsResUsableItem;
    CallEach(*o, &K::ItemName, &K::ItemAbout, &K::ItemPrice, &K::ItemForceType, &K::ItemForceLevel, &K::ItemHeight,
             &K::ItemRange, &K::ItemExtent, &K::ItemNotUs, &K::ItemNotEnemy, &K::ItemDefenseType, &K::ItemEffectUser,
             &K::ItemEffectDisplay, &K::ItemEffectTarget);
  }
  if (auto *o = dynamic_cast<gv::clsResKeyItem *>(&r)) {
    using K = gv::clsResKeyItem;
    CallEach(*o, &K::KeyName, &K::KeyAbout, &K::KeyPrice);
  }
  if (auto *o = dynamic_cast<gv::clsResStrategy *>(&r)) {
    using K = gv::clsResStrategy;
    CallEach(*o, &K::StrategyName, &K::StrategyAbout, &K::StrategyMove, &K::StrategyMoveValue, &K::StrategyMaxMove,
             &K::StrategyMoveFirst);
  }
  if (auto *o = dynamic_cast<gv::clsResEffect *>(&r)) {
    using K = gv::clsResEffect;
    // TempFilePath2 is read here as an effect's own member, apart from the base paths read above.
    CallEach(*o, &K::EffectFrames, &K::EffectTimes, &K::EffectInterval, &K::EffectSizePer, &K::TempFilePath2);
  }
  if (auto *o = dynamic_cast<gv::clsResMovie *>(&r)) {
    using K = gv::clsResMovie;
    CallEach(*o, &K::OriginalExt);
  }
  // The stage paths and music are read for any record that is a clsResStage, whatever more
  // specific stage kind it also is.
  if (auto *o = dynamic_cast<gv::clsResStage *>(&r)) {
    using K = gv::clsResStage;
    CallEach(*o, &K::TempFilePath1, &K::TempFilePath2, &K::TempFilePath3, &K::StageBGM);
  }
  if (auto *o = dynamic_cast<gv::clsResAdventureStage *>(&r)) {
    using K = gv::clsResAdventureStage;
    CallEach(*o, &K::BuyItemTotalPrice, &K::SellItemTotalPrice, &K::PriceLevel, &K::Shop1Enabled, &K::Data1Enabled,
             &K::Organize1Enabled, &K::Goto1CommandNameBranch1, &K::Goto1CommandNameBranch2,
             &K::Goto1CommandNameBranch3, &K::Goto1CommandNameExit, &K::Data1CommandNameSave, &K::Data1CommandNameLoad,
             &K::Data1CommandNameExit, &K::Shop1CommandNameBuy, &K::Shop1CommandNameSell, &K::Shop1CommandNameExit,
             &K::Shop2CommandNameWeapon, &K::Shop2CommandNameCloth, &K::Shop2CommandNameUsableItem,
             &K::Shop2CommandNameExit, &K::Organize1CommandNameStatus, &K::Organize1CommandNameEquip,
             &K::Organize1CommandNameJob, &K::Organize1CommandNameExit, &K::Organize2JobCommandNameChange,
             &K::Organize2JobCommandNameAbility, &K::Organize2JobCommandNameExit, &K::Organize2EquipCommandNameEquip,
             &K::Organize2EquipCommandNameRemove, &K::Organize2EquipCommandNameExit, &K::Organize2StatusCommandNameNext,
             &K::Organize2StatusCommandNameBack, &K::Organize2StatusCommandNameExit, &K::ListWeapons, &K::ListCloths,
             &K::ListUsableItems);
  }
  if (auto *o = dynamic_cast<gv::clsResBattleField *>(&r)) {
    using K = gv::clsResBattleField;
    CallEach(*o, &K::FieldCellsX, &K::FieldCellsY, &K::StageViewBase1, &K::StageViewBase2);
    // Per-cell values come from the fixed grid of CallEachCell, not from the stored cell counts.
    CallEachCell(*o, &K::FieldGraphicTopIndex, &K::FieldGraphicSideIndex, &K::FieldGraphicObjectIndex,
                 &K::FieldObjectType, &K::FieldObjectFile, &K::FieldUnitIndex, &K::FieldUnitDirection,
                 &K::FieldWalkable);
    // Indices 0 to 39 inclusive: 40 calls for each of the twelve cell-kind getters.
    CallEachAt(*o, 0, 39, &K::CellElementalFire, &K::CellElementalEarth, &K::CellElementalWater, &K::CellElementalWind,
               &K::CellSpeed, &K::CellWpDEF, &K::CellMgDEF, &K::CellWpPRT, &K::CellMgPRT, &K::CellHeight,
               &K::CellFloating, &K::CellFloatingRandom);
    // Indices 0 to 101 inclusive, 102 calls.
    CallEachAt(*o, 0, 101, &K::FormationEnabled);
  }
  if (auto *o = dynamic_cast<gv::clsResPictureStage *>(&r)) {
    using K = gv::clsResPictureStage;
    CallEach(*o, &K::StageFadeIn, &K::StageFadeOut);
    // Pages are indexed from 1, so 1 to 64 inclusive.
    CallEachAt(*o, 1, 64, &K::PageText, &K::PageVoice, &K::PageUnit, &K::PagePositionX, &K::PagePositionY);
  }
  if (auto *o = dynamic_cast<gv::clsResJob *>(&r)) {
    using K = gv::clsResJob;
    CallEach(*o, &K::JobName, &K::JobAbout, &K::JobExp, &K::JobLevel, &K::JobHPPercent, &K::JobMPPercent,
             &K::JobCTPercent, &K::JobSpeed, &K::JobMove, &K::JobJump, &K::JobWpHIT, &K::JobMgHIT, &K::JobWpATK,
             &K::JobMgATK, &K::JobWpDEF, &K::JobMgDEF, &K::JobWpPRT, &K::JobMgPRT, &K::JobResistPoison,
             &K::JobResistSleep, &K::JobResistStone, &K::JobResistConfusion);
    // Abilities are indexed from 1, eight of them.
    CallEachAt(*o, 1, 8, &K::AbilityName, &K::AbilityAbout, &K::AbilityNeedLevel, &K::AbilityCostMP, &K::AbilityCostHP);
  }
  if (auto *o = dynamic_cast<gv::clsResTeam *>(&r)) {
    using K = gv::clsResTeam;
    CallEach(*o, &K::TeamName, &K::TeamAbout);
    // Members are indexed from 1, eight of them.
    CallEachAt(*o, 1, 8, &K::MemberUnit, &K::MemberJoinPercent, &K::MemberFixedLevel, &K::MemberLastMessage,
               &K::MemberStrategyDefault);
  }
  if (auto *o = dynamic_cast<gv::clsResUnit *>(&r)) {
    using K = gv::clsResUnit;
    CallEach(*o, &K::SelectedAbilityName, &K::SelectedAbilityEffectUser, &K::SelectedAbilityEffectDisplay,
             &K::SelectedAbilityEffectTarget, &K::SelectedAbilityForceType, &K::SelectedAbilityForceLevel,
             &K::SelectedAbilityCostHP, &K::SelectedAbilityCostMP, &K::SelectedAbilityRange,
             &K::SelectedAbilityStraight, &K::SelectedAbilityThrough, &K::SelectedAbilityExtent,
             &K::SelectedAbilityHeight, &K::SelectedAbilityNotUs, &K::SelectedAbilityNotEnemy, &K::SelectedAbilityPose,
             &K::SelectedAbilityDefenseType, &K::SelectedAbilityDelay, &K::UnitName, &K::UnitAbout, &K::UnitSex,
             &K::UnitGraphicFixed, &K::UnitDefaultAI, &K::UnitExp, &K::UnitLevel, &K::UnitSelectedJOB,
             &K::JobGraphicNumber, &K::UnitElementalFire, &K::UnitElementalEarth, &K::UnitElementalWater,
             &K::UnitElementalWind, &K::UnitBaseHP, &K::UnitBaseMP, &K::UnitBaseCT, &K::UnitBaseSpeed, &K::UnitBaseMove,
             &K::UnitBaseJump, &K::UnitWpHIT, &K::UnitMgHIT, &K::UnitWpATK, &K::UnitMgATK, &K::UnitWpDEF, &K::UnitMgDEF,
             &K::UnitWpPRT, &K::UnitMgPRT, &K::UnitResistPoison, &K::UnitResistSleep, &K::UnitResistStone,
             &K::UnitResistConfusion, &K::EquipWeaponR, &K::EquipWeaponL, &K::EquipClothBody, &K::EquipClothETC,
             &K::EquipUseItem1, &K::EquipUseItem2, &K::EquipUseItem3, &K::EquipUseItem4, &K::UnitChangeHP,
             &K::UnitChangeMP, &K::UnitChangeSpeed, &K::UnitChangeMove, &K::UnitChangeJump, &K::UnitChangeWpHIT,
             &K::UnitChangeMgHIT, &K::UnitChangeWpATK, &K::UnitChangeMgATK, &K::UnitChangeWpDEF, &K::UnitChangeMgDEF,
             &K::UnitChangeWpPRT, &K::UnitChangeMgPRT, &K::UnitChangeElementalFire, &K::UnitChangeElementalEarth,
             &K::UnitChangeElementalWater, &K::UnitChangeElementalWind, &K::UnitChangeResistPoison,
             &K::UnitChangeResistSleep, &K::UnitChangeResistStone, &K::UnitChangeResistConfusion, &K::UnitMaxHP,
             &K::UnitMaxMP, &K::UnitStartCT, &K::UnitNowHP, &K::UnitNowMP, &K::UnitNowSpeed, &K::UnitNowMove,
             &K::UnitNowJump, &K::UnitNowWpHIT, &K::UnitNowWpATK, &K::UnitNowMgHIT, &K::UnitNowMgATK, &K::UnitNowWpDEF,
             &K::UnitNowMgDEF, &K::UnitNowWpPRT, &K::UnitNowMgPRT, &K::UnitNowElementalFire, &K::UnitNowElementalEarth,
             &K::UnitNowElementalWater, &K::UnitNowElementalWind, &K::UnitNowResistPoison, &K::UnitNowResistSleep,
             &K::UnitNowResistStone, &K::UnitNowResistConfusion, &K::UnitNowCT);
    // These per-job values are indexed from 1 to 8 inclusive.
    CallEachAt(*o, 1, 8, &K::JobCarryJOB, &K::JobNeedLevel, &K::JobSaveExp, &K::UnitSelectedJobAbilityName,
               &K::UnitSelectedJobAbilityCostMP, &K::UnitSelectedJobAbilityCostHP, &K::UnitSelectedJobAbilityRange);
    // Only indices 1 and 2 are tried for these three getters.
    CallEachAt(*o, 1, 2, &K::UnitForceWpHIT, &K::UnitForceWpATK, &K::UnitWeaponElementalFire);
    // The chosen action reads the class's ability or the consumable slot.
    for (bool item : {false, true}) {
      // The setters change the unit, which is why this overload needs a non-const record. After
      // both loops the unit is left with item true and number 9.
      o->SetSelectedAbilityIsItem(item);
      for (std::int16_t n = 0; n <= 9; ++n) {
        // Numbers 0 to 9 inclusive, ten per mode: twenty settings in all, four getters each, so 80
        // calls.
        o->SetSelectedAbilityNumber(n);
        CallEach(*o, &K::SelectedAbilityName, &K::SelectedAbilityRange, &K::SelectedAbilityCostMP,
                 &K::SelectedAbilityDelay);
      }
    }
    // Called last, after all the plain getters, because its name marks it as a step on current CT
    // rather than a pure read.
    Tolerate([&] { o->UnitNowCTPlus(); });
  }
}

// Effect and colour indices run from 0 up to one less than the class's own counts.
inline void ReadEveryValue(gv::clsProjectGORV &o) {
  for (int k = 0; k < gv::clsProjectGORV::EffectCount; ++k) Tolerate([&] { o.Effect(k); });
  for (int g = 0; g < gv::clsProjectGORV::ColorGroupCount; ++g) Tolerate([&] { o.ColorRGB(g); });
  Tolerate([&] { o.ScenarioAuthor(); });
  Tolerate([&] { o.Path(); });
}

inline void ReadEveryValue(gv::clsProjectGorvSTORY &o) {
  // Every cell of the Columns by Rows scene grid is visited, column by column.
  for (std::int16_t x = 0; x < gv::clsProjectGorvSTORY::Columns; ++x) {
    for (std::int16_t y = 0; y < gv::clsProjectGorvSTORY::Rows; ++y) {
      Tolerate([&] { o.SceneCaption(x, y); });
      Tolerate([&] { o.SceneSymbol(x, y); });
      Tolerate([&] { o.BattleStageEnemyTeamDesignateLevel(x, y); });
      Tolerate([&] { o.BattleStageBonusExp(x, y); });
      Tolerate([&] { o.GotoKeyItem(x, y); });
      Tolerate([&] { o.TakeKeyItem(x, y); });
      // The per-cell lists are indexed from 1 to 4 inclusive.
      for (std::int16_t i = 1; i <= 4; ++i) {
        Tolerate([&] { o.BSMessageText(x, y, i); });
        Tolerate([&] { o.AdventureStageLinkDirectionX(x, y, i); });
      }
    }
  }
  // Both start at 0 so that CheckFixed is never handed uninitialized variables.
  std::uint8_t ex = 0, ey = 0;
  Tolerate([&] { o.CheckFixed("", ex, ey); });
}

inline void ReadEveryValue(gv::clsProjectGorvString &o) {
  // Terms are indexed from 1 through TermCount inclusive, unlike the zero-based loops nearby.
  for (int t = 1; t <= gv::clsProjectGorvString::TermCount; ++t) Tolerate([&] { o.Term(t); });
}

inline void ReadEveryValue(gv::clsProjectUnitNames &o) {
  // Names are indexed from 0 up to one less than NameCount.
  for (std::int16_t n = 0; n < gv::clsProjectUnitNames::NameCount; ++n) Tolerate([&] { o.NameData(n); });
  Tolerate([&] { o.NameDataRandom(); });
}

// The cursor walks as the player would walk it.
inline void ReadEveryValue(gv::clsEngineStory &o) {
  // The calls keep this fixed order, each after the one before, so the later ones see whatever the
  // earlier ones left.
  Tolerate([&] { o.SavePlace(); });
  Tolerate([&] { o.CurrentSceneType(); });
  Tolerate([&] { o.NextScene(); });
  Tolerate([&] { o.GetStartUpScene(); });
}

// Every member, slot and carried entry, and the levels and counts.
inline void ReadEveryValue(gv::clsProjectGorvPlayer &party) {
  using P = gv::clsProjectGorvPlayer;
  // Members are indexed from 1 through P::Members inclusive.
  for (std::int16_t n = 1; n <= P::Members; ++n) {
    Tolerate([&] { party.MemberUnit(n); });
    Tolerate([&] { party.MemberRole(n); });
    Tolerate([&] { party.MemberEnabled(n); });
    Tolerate([&] { party.MemberEnabled2(n); });
    Tolerate([&] { party.MemberLastMessage(n); });
    Tolerate([&] { party.MemberStatusPoison(n); });
    Tolerate([&] { party.MemberStrategyDefault(n); });
  }
  for (std::int16_t slot = 1; slot <= P::FormationSlots; ++slot) Tolerate([&] { party.TeamFormation(slot); });
  // Every integer from ItemWeapon through ItemKey is tried as a kind, each with all its entries
  // and one index lookup.
  for (std::int32_t kind = P::ItemWeapon; kind <= P::ItemKey; ++kind) {
    for (std::int16_t e = 1; e <= P::ItemEntries; ++e) Tolerate([&] { party.TakeItemUse(kind, e); });
    Tolerate([&] { party.TakeItemIndex(kind, ""); });
  }
  // Entries are indexed from 1 through ItemEntries inclusive.
  for (std::int16_t e = 1; e <= P::ItemEntries; ++e) {
    Tolerate([&] { party.TeamTakeWeaponFile(e); });
    Tolerate([&] { party.TeamTakeKeyItemCount(e); });
  }
  // The totals and averages come after every per-member read.
  Tolerate([&] { party.TeamName(); });
  Tolerate([&] { party.TeamFormationCount(); });
  Tolerate([&] { party.TeamActiveMembers(); });
  Tolerate([&] { party.CheckFullChargeUnit(); });
  Tolerate([&] { party.GetTeamLevelAverage(); });
  Tolerate([&] { party.GetTeamLevelHighest(); });
  Tolerate([&] { party.GetPartyLevelTotal(); });
  Tolerate([&] { party.GetPartyLevelAverage(); });
  Tolerate([&] { party.GetPartyLeaderLevel(); });
}

// Every entry, then the entries whose files are gone dropped.
inline void ReadEveryValue(gv::clsHistory &o) {
  // Entries are indexed from 0 up to one less than kEntries; every one is read before
  // RefreshHistory.
  for (int n = 0; n < gv::clsHistory::kEntries; ++n) {
    Tolerate([&] { o.HistoryUse(n); });
    Tolerate([&] { o.History(n); });
  }
  // Runs after all the reads above, so those reads see the entries as loaded.
  Tolerate([&] { o.RefreshHistory(); });
}

}  // namespace gvtest
