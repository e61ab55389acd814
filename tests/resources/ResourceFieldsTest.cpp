// Every property of the item and media kinds at its offset, by its value
// convention: what a write stores, what it reads back, that it touches no
// other byte, and that a value outside the field's range raises the overflow
// error and keeps the field. Offsets are written here from the file formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/RunError.h"
#include "platform/Ansi.h"
#include "platform/ScriptedDialogs.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResCloth.h"
#include "resources/clsResEffect.h"
#include "resources/clsResJob.h"
#include "resources/clsResKeyItem.h"
#include "resources/clsResMovie.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResStrategy.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"
#include "resources/SavedRecord.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::SavedRecord;
using gvtest::TempDir;

namespace {

// How a number is kept in its field. Plain and Code take one byte, 0 to 255. Biased takes one byte
// holding value + 127, for -127 to 128 (10 is stored as 137). Int16 and Int32 take two or four
// little-endian bytes. Only Plain and Biased are checked for overflow.
enum class Conv { Plain, Biased, Code, Int16, Int32 };

// One numeric property. make builds an empty record of its kind, and set and get reach the
// property through clsResBase, so one loop drives every kind.
struct NumberField {
  std::string name;
  std::size_t offset;
  Conv conv;
  std::function<std::unique_ptr<clsResBase>()> make;
  std::function<void(clsResBase&, std::int64_t)> set;
  std::function<std::int64_t(const clsResBase&)> get;
};

// One text property with its width in bytes. Plain stores the text as given and reads it back
// without blanks at either end. TrimOnWrite drops those blanks before storing. KeepsLeadingBlanks
// stores as given and trims only the right end on reading.
struct TextField {
  enum Mode { Plain, TrimOnWrite, KeepsLeadingBlanks };
  std::string name;
  std::size_t offset, width;
  Mode mode;
  std::function<std::unique_ptr<clsResBase>()> make;
  std::function<void(clsResBase&, const std::string&)> set;
  std::function<std::string(const clsResBase&)> get;
};

// Casts the base to its kind C and converts the value to the setter's own parameter type T, so a
// test value outside T would wrap before the setter sees it.
template <class C, class T>
void Put(clsResBase& r, void (C::*set)(T), std::int64_t v) {
  (static_cast<C&>(r).*set)(static_cast<T>(v));
}

// Put for setters that take an index before the value.
template <class C, class T>
void PutAt(clsResBase& r, void (C::*set)(std::int16_t, T), std::int16_t index, std::int64_t v) {
  (static_cast<C&>(r).*set)(index, static_cast<T>(v));
}

// Builds a NumberField from class and property. #P names the entry in traces, Set##P is its
// setter, and the getter's result is widened to int64 for comparison.
#define NUM(C, P, off, conv)                                                                     \
  NumberField {                                                                                  \
    #P, off, Conv::conv, [] { return std::make_unique<C>(); },                                   \
        [](clsResBase& r, std::int64_t v) { Put(r, &C::Set##P, v); },                             \
        [](const clsResBase& r) { return static_cast<std::int64_t>(static_cast<const C&>(r).P()); } \
  }
// The indexed form fixes the index in the entry and shows it in the name, as "P(i)".
#define IDX(C, P, i, off, conv)                                                                    \
  NumberField {                                                                                    \
    #P "(" #i ")", off, Conv::conv, [] { return std::make_unique<C>(); },                          \
        [](clsResBase& r, std::int64_t v) { PutAt(r, &C::Set##P, i, v); },                          \
        [](const clsResBase& r) { return static_cast<std::int64_t>(static_cast<const C&>(r).P(i)); } \
  }
// Indexed text field with a chosen TextField mode.
#define ITEXT_MODE(C, P, i, off, width, mode)                                               \
  TextField {                                                                               \
    #P "(" #i ")", off, width, TextField::mode, [] { return std::make_unique<C>(); },       \
        [](clsResBase& r, const std::string& v) { static_cast<C&>(r).Set##P(i, v); },        \
        [](const clsResBase& r) { return static_cast<const C&>(r).P(i); }                    \
  }
#define ITEXT(C, P, i, off, width) ITEXT_MODE(C, P, i, off, width, Plain)
// Indexed text stored without its outer blanks, as the enemy team's last messages are.
#define ITEXT_TRIMMED(C, P, i, off, width) ITEXT_MODE(C, P, i, off, width, TrimOnWrite)
// A field of the first and of the last ability of a class: 296 bytes each from 108.
#define ABILITY(P, field, conv) IDX(clsResJob, P, 1, 108 + field, conv), IDX(clsResJob, P, 8, 2180 + field, conv)
// The same text of a class's first and eighth ability, 2180 - 108 = 2072 = 7 * 296 bytes apart.
#define ABILITY_TEXT(P, field, width) \
  ITEXT(clsResJob, P, 1, 108 + field, width), ITEXT(clsResJob, P, 8, 2180 + field, width)
// Unindexed text field with a chosen mode.
#define TEXT(C, P, off, width, mode)                                                      \
  TextField {                                                                             \
    #P, off, width, TextField::mode, [] { return std::make_unique<C>(); },                \
        [](clsResBase& r, const std::string& v) { static_cast<C&>(r).Set##P(v); },         \
        [](const clsResBase& r) { return static_cast<const C&>(r).P(); }                   \
  }

// A byte of battle stage cell (x, y) or of a cell kind, by the file layout.
constexpr std::size_t CellAt(std::size_t x, std::size_t y, std::size_t byte) { return 21 + (y * 48 + x) * 20 + byte; }
// Cell kinds follow the 48 by 48 grid of 20-byte cells (21 + 2304 * 20 = 46101) and take 77 bytes
// each. So CellSpeed of kind 39 is at 46101 + 39 * 77 + 4 = 49108.
constexpr std::size_t KindAt(std::size_t kind, std::size_t byte) { return 46101 + kind * 77 + byte; }
// A field of picture stage page p (1 to 64).
constexpr std::size_t PageAt(std::size_t p, std::size_t field) { return 40 + (p - 1) * 271 + field; }

// A cell field at column x, row y, with coordinates and value passed as int16. CellAt(47, 47, 4) =
// 21 + 2303 * 20 + 4 = 46085 is byte 4 of the last cell.
#define CELL(P, x, y, byte, conv)                                                                       \
  NumberField {                                                                                         \
    #P "(" #x ", " #y ")", CellAt(x, y, byte), Conv::conv, [] { return std::make_unique<clsResBattleField>(); }, \
        [](clsResBase& r, std::int64_t v) {                                                             \
          static_cast<clsResBattleField&>(r).Set##P(x, y, static_cast<std::int16_t>(v));                \
        },                                                                                              \
        [](const clsResBase& r) {                                                                       \
          return static_cast<std::int64_t>(static_cast<const clsResBattleField&>(r).P(x, y));           \
        }                                                                                               \
  }
// Indexed text field in Plain mode.
#define TEXTI(C, P, i, off, width)                                                              \
  TextField {                                                                                   \
    #P "(" #i ")", off, width, TextField::Plain, [] { return std::make_unique<C>(); },          \
        [](clsResBase& r, const std::string& v) { static_cast<C&>(r).Set##P(i, v); },            \
        [](const clsResBase& r) { return static_cast<const C&>(r).P(i); }                        \
  }

// Built once on first call and shared by both number tests. An indexed field usually appears at
// its first and last index, so a wrong stride moves the last entry off its offset.
const std::vector<NumberField>& NumberFields() {
  // Strides used below: a class's abilities are 296 bytes apart, and a unit's jobs are 136 apart
  // (JobNeedLevel 1 at 444, 8 at 444 + 7 * 136 = 1396). Enemy team members are 187 apart, so
  // MemberJoinPercent 8 is at 121 + 7 * 187 = 1430. JobSaveExp is a two-byte value one byte after
  // JobNeedLevel.
  static const std::vector<NumberField> fields = {
      NUM(clsResWeapon, WeaponEquipType, 88, Code),
      NUM(clsResWeapon, WeaponRange, 89, Plain),
      NUM(clsResWeapon, WeaponHeight, 90, Plain),
      NUM(clsResWeapon, WeaponEffectType, 91, Code),
      NUM(clsResWeapon, WeaponElementalFire, 92, Biased),
      NUM(clsResWeapon, WeaponElementalEarth, 93, Biased),
      NUM(clsResWeapon, WeaponElementalWater, 94, Biased),
      NUM(clsResWeapon, WeaponElementalWind, 95, Biased),
      NUM(clsResWeapon, WeaponWeight, 96, Plain),
      NUM(clsResWeapon, WeaponSpeed, 97, Biased),
      NUM(clsResWeapon, WeaponWpHIT, 98, Plain),
      NUM(clsResWeapon, WeaponMgHIT, 99, Biased),
      NUM(clsResWeapon, WeaponWpATK, 100, Plain),
      NUM(clsResWeapon, WeaponMgATK, 101, Biased),
      NUM(clsResWeapon, WeaponWpDEF, 102, Biased),
      NUM(clsResWeapon, WeaponMgDEF, 103, Biased),
      NUM(clsResWeapon, WeaponPrice, 104, Int32),
      NUM(clsResCloth, ClothPrice, 88, Int32),
      NUM(clsResCloth, ClothEquipType, 92, Code),
      NUM(clsResCloth, ClothMove, 93, Biased),
      NUM(clsResCloth, ClothWeight, 94, Biased),
      NUM(clsResCloth, ClothWpDEF, 95, Biased),
      NUM(clsResCloth, ClothMgDEF, 96, Biased),
      NUM(clsResCloth, ClothWpPRT, 97, Biased),
      NUM(clsResCloth, ClothMgPRT, 98, Biased),
      NUM(clsResCloth, ClothElementalFire, 99, Biased),
      NUM(clsResCloth, ClothElementalEarth, 100, Biased),
      NUM(clsResCloth, ClothElementalWater, 101, Biased),
      NUM(clsResCloth, ClothElementalWind, 102, Biased),
      NUM(clsResCloth, ClothResistPoison, 103, Biased),
      NUM(clsResCloth, ClothResistSleep, 104, Biased),
      NUM(clsResCloth, ClothResistStone, 105, Biased),
      NUM(clsResCloth, ClothResistConfusion, 106, Biased),
      NUM(clsResUsableItem, ItemPrice, 88, Int32),
      NUM(clsResUsableItem, ItemForceType, 92, Int16),
      NUM(clsResUsableItem, ItemForceLevel, 94, Plain),
      NUM(clsResUsableItem, ItemRange, 95, Plain),
      NUM(clsResUsableItem, ItemExtent, 96, Plain),
      NUM(clsResUsableItem, ItemNotUs, 97, Plain),
      NUM(clsResUsableItem, ItemNotEnemy, 98, Plain),
      NUM(clsResUsableItem, ItemDefenseType, 99, Code),
      NUM(clsResUsableItem, ItemHeight, 199, Plain),
      NUM(clsResKeyItem, KeyPrice, 88, Int32),
      IDX(clsResStrategy, StrategyMoveType, 1, 88, Code),
      IDX(clsResStrategy, StrategyMoveType, 2, 89, Code),
      IDX(clsResStrategy, StrategyMoveType, 3, 90, Code),
      NUM(clsResStrategy, StrategyMove, 91, Code),
      NUM(clsResStrategy, StrategyMaxMove, 92, Code),
      IDX(clsResStrategy, StrategyDoType, 1, 93, Code),
      IDX(clsResStrategy, StrategyDoType, 2, 94, Code),
      IDX(clsResStrategy, StrategyDoType, 3, 95, Code),
      IDX(clsResStrategy, StrategyTargetType, 1, 96, Code),
      IDX(clsResStrategy, StrategyTargetType, 2, 97, Code),
      IDX(clsResStrategy, StrategyTargetType, 3, 98, Code),
      NUM(clsResStrategy, StrategyMoveFirst, 99, Code),
      NUM(clsResEffect, EffectFrames, 14, Plain),
      NUM(clsResEffect, EffectInterval, 15, Int16),
      NUM(clsResEffect, EffectTimes, 17, Plain),
      NUM(clsResEffect, EffectSizePer, 18, Plain),
      CELL(FieldGraphicTopIndex, 0, 0, 0, Plain),
      CELL(FieldGraphicObjectIndex, 47, 47, 4, Plain),
      CELL(FieldObjectType, 5, 3, 6, Plain),
      CELL(FieldObjectFile, 3, 5, 7, Plain),
      CELL(FieldUnitIndex, 47, 0, 8, Plain),
      CELL(FieldUnitDirection, 0, 47, 9, Plain),
      IDX(clsResBattleField, CellElementalFire, 0, KindAt(0, 0), Biased),
      IDX(clsResBattleField, CellElementalEarth, 1, KindAt(1, 1), Biased),
      IDX(clsResBattleField, CellElementalWater, 2, KindAt(2, 2), Biased),
      IDX(clsResBattleField, CellElementalWind, 3, KindAt(3, 3), Biased),
      IDX(clsResBattleField, CellSpeed, 39, KindAt(39, 4), Biased),
      IDX(clsResBattleField, CellWpDEF, 20, KindAt(20, 5), Biased),
      IDX(clsResBattleField, CellMgDEF, 21, KindAt(21, 6), Biased),
      IDX(clsResBattleField, CellWpPRT, 22, KindAt(22, 7), Biased),
      IDX(clsResBattleField, CellMgPRT, 23, KindAt(23, 8), Biased),
      IDX(clsResBattleField, CellHeight, 0, KindAt(0, 9), Plain),
      IDX(clsResBattleField, CellFloating, 38, KindAt(38, 10), Plain),
      IDX(clsResBattleField, CellFloatingRandom, 39, KindAt(39, 11), Plain),
      NUM(clsResBattleField, StageViewBase1, 53310, Plain),
      NUM(clsResBattleField, StageViewBase2, 53311, Plain),
      NUM(clsResAdventureStage, Shop1Enabled, 51, Code),
      NUM(clsResAdventureStage, Data1Enabled, 143, Code),
      NUM(clsResAdventureStage, Organize1Enabled, 235, Code),
      NUM(clsResPictureStage, StageFadeIn, 6, Code),
      NUM(clsResPictureStage, StageFadeOut, 7, Code),
      IDX(clsResPictureStage, PagePositionX, 1, PageAt(1, 267), Int16),
      IDX(clsResPictureStage, PagePositionY, 64, PageAt(64, 269), Int16),
      NUM(clsResJob, JobHPPercent, 90, Code),
      NUM(clsResJob, JobMPPercent, 91, Code),
      NUM(clsResJob, JobCTPercent, 92, Code),
      NUM(clsResJob, JobSpeed, 93, Biased),
      NUM(clsResJob, JobMove, 94, Biased),
      NUM(clsResJob, JobJump, 95, Biased),
      NUM(clsResJob, JobWpHIT, 96, Biased),
      NUM(clsResJob, JobMgHIT, 97, Biased),
      NUM(clsResJob, JobWpATK, 98, Biased),
      NUM(clsResJob, JobMgATK, 99, Biased),
      NUM(clsResJob, JobWpDEF, 100, Biased),
      NUM(clsResJob, JobMgDEF, 101, Biased),
      NUM(clsResJob, JobWpPRT, 102, Biased),
      NUM(clsResJob, JobMgPRT, 103, Biased),
      NUM(clsResJob, JobResistPoison, 104, Biased),
      NUM(clsResJob, JobResistSleep, 105, Biased),
      NUM(clsResJob, JobResistStone, 106, Biased),
      NUM(clsResJob, JobResistConfusion, 107, Biased),
      ABILITY(AbilityNeedLevel, 82, Code),
      ABILITY(AbilityCostMP, 83, Code),
      ABILITY(AbilityCostHP, 84, Code),
      ABILITY(AbilityDelay, 85, Code),
      // A byte kept in two bytes: the high byte stays 0.
      ABILITY(AbilityForceType, 86, Code),
      ABILITY(AbilityForceLevel, 88, Code),
      ABILITY(AbilityRange, 89, Plain),
      ABILITY(AbilityStraight, 90, Code),
      ABILITY(AbilityHeight, 91, Plain),
      ABILITY(AbilityExtent, 92, Plain),
      ABILITY(AbilityNotUs, 93, Plain),
      ABILITY(AbilityNotEnemy, 94, Plain),
      ABILITY(AbilityDefenseType, 95, Code),
      ABILITY(AbilityPose, 96, Code),
      ABILITY(AbilityThrough, 196, Code),
      NUM(clsResUnit, UnitSex, 88, Code),
      NUM(clsResUnit, UnitGraphicFixed, 89, Code),
      NUM(clsResUnit, UnitElementalFire, 125, Biased),
      NUM(clsResUnit, UnitElementalEarth, 126, Biased),
      NUM(clsResUnit, UnitElementalWater, 127, Biased),
      NUM(clsResUnit, UnitElementalWind, 128, Biased),
      NUM(clsResUnit, UnitBaseHP, 129, Code),
      NUM(clsResUnit, UnitBaseMP, 130, Code),
      NUM(clsResUnit, UnitBaseCT, 131, Code),
      NUM(clsResUnit, UnitBaseSpeed, 132, Plain),
      NUM(clsResUnit, UnitBaseMove, 133, Plain),
      NUM(clsResUnit, UnitBaseJump, 134, Plain),
      NUM(clsResUnit, UnitWpHIT, 135, Code),
      NUM(clsResUnit, UnitMgHIT, 136, Code),
      NUM(clsResUnit, UnitWpATK, 137, Code),
      NUM(clsResUnit, UnitMgATK, 138, Code),
      NUM(clsResUnit, UnitWpDEF, 139, Code),
      NUM(clsResUnit, UnitMgDEF, 140, Code),
      NUM(clsResUnit, UnitWpPRT, 141, Code),
      NUM(clsResUnit, UnitMgPRT, 142, Code),
      NUM(clsResUnit, UnitResistPoison, 143, Biased),
      NUM(clsResUnit, UnitResistSleep, 144, Biased),
      NUM(clsResUnit, UnitResistStone, 145, Biased),
      NUM(clsResUnit, UnitResistConfusion, 146, Biased),
      IDX(clsResUnit, JobNeedLevel, 1, 444, Code),
      IDX(clsResUnit, JobNeedLevel, 8, 1396, Code),
      IDX(clsResUnit, JobSaveExp, 1, 445, Int16),
      IDX(clsResUnit, JobSaveExp, 8, 1397, Int16),
      // Enemy team members: 187 bytes each from 88, the first and the last.
      IDX(clsResTeam, MemberJoinPercent, 1, 121, Plain),
      IDX(clsResTeam, MemberJoinPercent, 8, 1430, Plain),
      IDX(clsResTeam, MemberFixedLevel, 1, 122, Plain),
      IDX(clsResTeam, MemberFixedLevel, 8, 1431, Plain),
      IDX(clsResTeam, MemberRandomName, 1, 123, Code),
      IDX(clsResTeam, MemberNotJoin, 1, 124, Code),
      IDX(clsResTeam, MemberLost, 8, 1434, Code),
      IDX(clsResTeam, MemberDangerHPPercent, 1, 175, Code),
      IDX(clsResTeam, MemberDangerHPPercent, 8, 1484, Code),
  };
  return fields;
}

const std::vector<TextField>& TextFields() {
  // Adventure stage lists take 33 bytes per entry, so ListCloth(8) starts at 669 + 7 * 33 = 900. A
  // picture page holds its text in 200 bytes at 0, voice 32 at 201, unit 32 at 234 and the
  // positions at 267 and 269, 271 bytes in all. So PageVoice(64) is at 40 + 63 * 271 + 201 =
  // 17314.
  static const std::vector<TextField> fields = {
      TEXT(clsResWeapon, WeaponName, 6, 16, Plain),
      TEXT(clsResWeapon, WeaponAbout, 23, 64, Plain),
      TEXT(clsResWeapon, WeaponBullet, 108, 32, Plain),
      TEXT(clsResCloth, ClothName, 6, 16, Plain),
      TEXT(clsResCloth, ClothAbout, 23, 64, Plain),
      TEXT(clsResUsableItem, ItemName, 6, 16, Plain),
      TEXT(clsResUsableItem, ItemAbout, 23, 64, Plain),
      TEXT(clsResUsableItem, ItemEffectUser, 100, 32, TrimOnWrite),
      TEXT(clsResUsableItem, ItemEffectDisplay, 133, 32, TrimOnWrite),
      TEXT(clsResUsableItem, ItemEffectTarget, 166, 32, TrimOnWrite),
      TEXT(clsResKeyItem, KeyName, 6, 16, Plain),
      TEXT(clsResKeyItem, KeyAbout, 23, 64, Plain),
      TEXT(clsResStrategy, StrategyName, 6, 16, Plain),
      TEXT(clsResStrategy, StrategyAbout, 23, 64, KeepsLeadingBlanks),
      TEXT(clsResMovie, OriginalExt, 6, 3, Plain),
      TEXT(clsResBattleField, StageBGM, 53277, 32, Plain),
      TEXT(clsResAdventureStage, StageBGM, 18, 32, Plain),
      TEXT(clsResPictureStage, StageBGM, 8, 32, Plain),
      TEXT(clsResAdventureStage, Shop1CommandNameBuy, 52, 12, Plain),
      TEXT(clsResAdventureStage, Shop1CommandNameSell, 65, 12, Plain),
      TEXT(clsResAdventureStage, Shop1CommandNameExit, 78, 12, Plain),
      TEXT(clsResAdventureStage, Shop2CommandNameWeapon, 91, 12, Plain),
      TEXT(clsResAdventureStage, Shop2CommandNameCloth, 104, 12, Plain),
      TEXT(clsResAdventureStage, Shop2CommandNameUsableItem, 117, 12, Plain),
      TEXT(clsResAdventureStage, Shop2CommandNameExit, 130, 12, Plain),
      TEXT(clsResAdventureStage, Data1CommandNameSave, 144, 12, Plain),
      TEXT(clsResAdventureStage, Data1CommandNameLoad, 157, 12, Plain),
      TEXT(clsResAdventureStage, Data1CommandNameExit, 170, 12, Plain),
      TEXT(clsResAdventureStage, Goto1CommandNameBranch1, 183, 12, Plain),
      TEXT(clsResAdventureStage, Goto1CommandNameBranch2, 196, 12, Plain),
      TEXT(clsResAdventureStage, Goto1CommandNameBranch3, 209, 12, Plain),
      TEXT(clsResAdventureStage, Goto1CommandNameExit, 222, 12, Plain),
      TEXT(clsResAdventureStage, Organize1CommandNameStatus, 236, 12, Plain),
      TEXT(clsResAdventureStage, Organize1CommandNameEquip, 249, 12, Plain),
      TEXT(clsResAdventureStage, Organize1CommandNameJob, 262, 12, Plain),
      TEXT(clsResAdventureStage, Organize1CommandNameExit, 275, 12, Plain),
      TEXT(clsResAdventureStage, Organize2StatusCommandNameNext, 288, 12, Plain),
      TEXT(clsResAdventureStage, Organize2StatusCommandNameBack, 301, 12, Plain),
      TEXT(clsResAdventureStage, Organize2StatusCommandNameExit, 314, 12, Plain),
      TEXT(clsResAdventureStage, Organize2EquipCommandNameEquip, 327, 12, Plain),
      TEXT(clsResAdventureStage, Organize2EquipCommandNameRemove, 340, 12, Plain),
      TEXT(clsResAdventureStage, Organize2EquipCommandNameExit, 353, 12, Plain),
      TEXT(clsResAdventureStage, Organize2JobCommandNameChange, 366, 12, Plain),
      TEXT(clsResAdventureStage, Organize2JobCommandNameAbility, 379, 12, Plain),
      TEXT(clsResAdventureStage, Organize2JobCommandNameExit, 392, 12, Plain),
      TEXTI(clsResAdventureStage, ListWeapon, 1, 405, 32),
      TEXTI(clsResAdventureStage, ListCloth, 8, 669 + 7 * 33, 32),
      TEXTI(clsResAdventureStage, ListUsableItem, 3, 933 + 2 * 33, 32),
      TEXTI(clsResPictureStage, PageText, 1, PageAt(1, 0), 200),
      TEXTI(clsResPictureStage, PageVoice, 64, PageAt(64, 201), 32),
      TEXTI(clsResPictureStage, PageUnit, 2, PageAt(2, 234), 32),
      TEXT(clsResJob, JobName, 6, 16, Plain),
      TEXT(clsResJob, JobAbout, 23, 64, Plain),
      ABILITY_TEXT(AbilityName, 0, 16),
      ABILITY_TEXT(AbilityAbout, 17, 64),
      ABILITY_TEXT(AbilityEffectUser, 97, 32),
      ABILITY_TEXT(AbilityEffectDisplay, 130, 32),
      ABILITY_TEXT(AbilityEffectTarget, 163, 32),
      ABILITY_TEXT(AbilityKey, 197, 32),
      TEXT(clsResUnit, UnitName, 6, 16, Plain),
      TEXT(clsResUnit, UnitAbout, 23, 64, Plain),
      TEXT(clsResUnit, EquipWeaponR, 147, 32, Plain),
      TEXT(clsResUnit, EquipWeaponL, 180, 32, Plain),
      TEXT(clsResUnit, EquipClothBody, 213, 32, Plain),
      TEXT(clsResUnit, EquipClothETC, 246, 32, Plain),
      TEXT(clsResUnit, EquipUseItem1, 279, 32, Plain),
      TEXT(clsResUnit, EquipUseItem2, 312, 32, Plain),
      TEXT(clsResUnit, EquipUseItem3, 345, 32, Plain),
      TEXT(clsResUnit, EquipUseItem4, 378, 32, Plain),
      ITEXT(clsResUnit, JobCarryJOB, 1, 411, 32),
      ITEXT(clsResUnit, JobCarryJOB, 8, 1363, 32),
      TEXT(clsResTeam, TeamName, 6, 16, Plain),
      TEXT(clsResTeam, TeamAbout, 23, 64, Plain),
      ITEXT(clsResTeam, MemberUnit, 1, 88, 32),
      ITEXT(clsResTeam, MemberUnit, 8, 1397, 32),
      ITEXT_TRIMMED(clsResTeam, MemberLastMessage, 1, 126, 48),
      ITEXT_TRIMMED(clsResTeam, MemberLastMessage, 8, 1435, 48),
      ITEXT(clsResTeam, MemberStrategyDefault, 1, 176, 32),
      ITEXT(clsResTeam, MemberStrategySelfDanger, 1, 209, 32),
      ITEXT(clsResTeam, MemberStrategyFriendDanger, 8, 1551, 32),
  };
  return fields;
}

// The little-endian bytes of `value` over `width` bytes.
std::string LittleEndian(std::int64_t value, std::size_t width) {
  // Byte i holds bits 8i to 8i + 7 of value, lowest first. -1 over 4 bytes gives four 0xFF bytes,
  // and 300 over 2 gives 0x2C then 0x01.
  std::string out;
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

// The record with `bytes` put at `offset`: what a write of one field must give.
std::string With(std::string record, std::size_t offset, const std::string& bytes) {
  return record.replace(offset, bytes.size(), bytes);
}

}  // namespace

// For each field, every value of its convention is written in turn. The getter must return the
// value, and the whole save must equal the fresh save with only the field's stored bytes replaced,
// so a write into a neighbouring byte fails.
TEST(ResourceFields, NumbersAreStoredByTheirConventionAtTheirOffset) {
  struct Value {
    std::int64_t value;
    std::int64_t stored;
  };
  for (const NumberField& f : NumberFields()) {
    SCOPED_TRACE(f.name);
    TempDir dir;
    ScriptedDialogs dialogs;
    // A new record per field, saved once untouched as the baseline.
    auto r = f.make();
    const std::string fresh = SavedRecord(*r, dir);
    std::vector<Value> values;
    std::size_t width = 1;
    switch (f.conv) {
      case Conv::Plain: values = {{0, 0}, {1, 1}, {200, 200}, {255, 255}}; break;
      // Biased stores value + 127: -127 gives 0, 0 gives 127, and 128 gives 255.
      case Conv::Biased: values = {{-127, 0}, {0, 127}, {10, 137}, {128, 255}}; break;
      case Conv::Code: values = {{0, 0}, {5, 5}, {255, 255}}; break;
      // 300 then 100: the second write must clear the high byte the first one set, since both
      // saves are compared with the fresh record.
      case Conv::Int16: values = {{300, 300}, {100, 100}, {-2, -2}, {32767, 32767}, {-32768, -32768}}; width = 2; break;
      // -1 fills all four bytes, so the following 0 must clear every one of them.
      case Conv::Int32: values = {{123456789, 123456789}, {-1, -1}, {0, 0}}; width = 4; break;
    }
    for (const Value& v : values) {
      f.set(*r, v.value);
      EXPECT_EQ(f.get(*r), v.value);
      // Each save is compared with the fresh record, not with the previous save, so a value left
      // over in the field's bytes shows.
      EXPECT_EQ(SavedRecord(*r, dir), With(fresh, f.offset, LittleEndian(v.stored, width))) << "value " << v.value;
    }
  }
}

// Plain and Biased setters refuse values outside their byte range with 6, the overflow error, and
// leave both field and file as they were. Code, Int16 and Int32 fields are not covered here.
TEST(ResourceFields, ByteOutsideItsRangeRaisesOverflowAndKeepsTheField) {
  for (const NumberField& f : NumberFields()) {
    if (f.conv != Conv::Plain && f.conv != Conv::Biased) continue;
    SCOPED_TRACE(f.name);
    TempDir dir;
    ScriptedDialogs dialogs;
    auto r = f.make();
    // A known non-default value, so a setter that cleared the field while raising would show.
    f.set(*r, 7);
    const std::string before = SavedRecord(*r, dir);
    // The first value past each end of the range, then the int16 extremes: -1 and 256 for 0 to
    // 255, and -128 and 129 for -127 to 128.
    const std::vector<std::int64_t> outside =
        f.conv == Conv::Plain ? std::vector<std::int64_t>{-1, 256, 32767, -32768}
                              : std::vector<std::int64_t>{-128, 129, 32767, -32768};
    for (std::int64_t v : outside) {
      try {
        f.set(*r, v);
        // Reached only when the setter returned without raising.
        ADD_FAILURE() << "no error for " << v;
      } catch (const RunError& e) {
        EXPECT_EQ(e.Number(), 6) << v;
      }
      EXPECT_EQ(f.get(*r), 7);
    }
    // The saved bytes keep the 7 as well as the getter.
    EXPECT_EQ(SavedRecord(*r, dir), before);
  }
}

// Every text field is checked five ways: its default, a write with leading blanks, over-long Latin
// text, over-long Korean text and an empty write. Each is checked against the fresh save with only
// the field's bytes replaced.
TEST(ResourceFields, TextsArePaddedCutAndTrimmed) {
  // Two-byte syllables: a field of N bytes holds N / 2 of them, never half of one.
  std::string syllables;
  while (syllables.size() < 120 * 3) syllables += "가나다라마바사아자차카타파하거너더러머버서어저처커터퍼허고노도로모보";
  // Each syllable here takes 3 bytes in UTF-8, so n syllables are the first n * 3 bytes. The loop
  // above builds at least 120, more than the 101 the widest 200-byte field needs.
  auto firstSyllables = [&](std::size_t n) { return syllables.substr(0, n * 3); };
  // At least 210 Latin characters, so width + 5 fits even the 200-byte page text.
  std::string latin;
  while (latin.size() < 210) latin += "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-*/";
  for (const TextField& f : TextFields()) {
    SCOPED_TRACE(f.name);
    TempDir dir;
    ScriptedDialogs dialogs;
    auto r = f.make();
    // Never written: NUL bytes on disk, empty text in memory.
    EXPECT_EQ(f.get(*r), "");
    const std::string fresh = SavedRecord(*r, dir);
    // A never-written field is NUL bytes on disk, unlike a field written empty, which holds
    // blanks.
    EXPECT_EQ(fresh.substr(f.offset, f.width), std::string(f.width, '\0'));

    f.set(*r, "  ab");
    std::string stored = f.mode == TextField::TrimOnWrite ? "ab" : "  ab";
    // A written field is padded with blanks to its width and cut to it. For the 3-byte
    // OriginalExt, "  ab" is stored as "  a" and reads back "a".
    stored.resize(std::max(stored.size(), f.width), ' ');
    EXPECT_EQ(SavedRecord(*r, dir), With(fresh, f.offset, stored.substr(0, f.width)));
    // Read back without the blanks of either end, or of the right end only.
    std::string expected = stored.substr(0, f.width);
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    if (f.mode != TextField::KeepsLeadingBlanks) expected.erase(0, expected.find_first_not_of(' '));
    EXPECT_EQ(f.get(*r), expected);

    // Five characters over the width: the excess is cut, and the rest fills the field exactly with
    // no padding.
    f.set(*r, latin.substr(0, f.width + 5));
    EXPECT_EQ(f.get(*r), latin.substr(0, f.width));
    EXPECT_EQ(SavedRecord(*r, dir), With(fresh, f.offset, latin.substr(0, f.width)));

    // One syllable more than fits. With two ANSI bytes each, width / 2 syllables stay and no half
    // syllable is stored; for width 3 that is one syllable plus one padding blank.
    f.set(*r, firstSyllables(f.width / 2 + 1));
    EXPECT_EQ(f.get(*r), firstSyllables(f.width / 2));
    std::string ansi = ToAnsi(firstSyllables(f.width / 2));
    ansi.resize(f.width, ' ');
    EXPECT_EQ(SavedRecord(*r, dir), With(fresh, f.offset, ansi));

    // Writing empty text stores a full width of blanks, not the NULs of a never-written field, and
    // it still reads back empty.
    f.set(*r, "");
    EXPECT_EQ(f.get(*r), "");
    EXPECT_EQ(SavedRecord(*r, dir), With(fresh, f.offset, std::string(f.width, ' ')));
  }
}

// On reading, a text ends at its first NUL byte even when blanks or more text follow it.
TEST(ResourceFields, TextReadFromAFileStopsAtTheFirstNul) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResStrategy made;
  made.SetStrategyName("Guard");
  made.SetStrategyAbout(" Holds the gate");
  std::string record = SavedRecord(made, dir);
  record.replace(6 + 3, 2, std::string(2, '\0'));   // "Gua\0\0" + blanks
  record.replace(23 + 10, 1, std::string(1, '\0'));  // " Holds the" NUL "gate"
  std::string p = dir.Write("nul.stg", record);
  clsResStrategy back;
  ASSERT_TRUE(back.InputFile(p));
  EXPECT_EQ(back.StrategyName(), "Gua");
  EXPECT_EQ(back.StrategyAbout(), " Holds the");

  // A movie never given an extension writes NUL bytes in that field, and they read back as empty
  // text.
  clsResMovie movie;
  ASSERT_TRUE(movie.OutputFile(dir.File("m.stm")));
  ASSERT_TRUE(movie.InputFile(dir.File("m.stm")));
  EXPECT_EQ(movie.OriginalExt(), "");  // safe to put after a dot in a path
}

// The three preference kinds take indexes 1 to 3 and raise 9 for 0, 4 and -1, whether through a
// getter or a setter.
TEST(ResourceFields, StrategyPreferencesAndMoveValue) {
  clsResStrategy s;
  for (std::int16_t bad : {0, 4, -1}) {
    for (auto call : std::vector<std::function<void()>>{[&] { s.SetStrategyDoType(bad, 4); },
                                                        [&] { s.StrategyMoveType(bad); },
                                                        [&] { s.SetStrategyTargetType(bad, 1); }}) {
      try {
        call();
        ADD_FAILURE() << "no error for index " << bad;
      } catch (const RunError& e) {
        EXPECT_EQ(e.Number(), 9);
      }
    }
  }
  // StrategyMoveValue turns the move code into a percent: 1 gives 75 and 2 gives 50, while 0, 3
  // and 255 all give 100.
  const std::pair<std::uint8_t, std::int16_t> moves[] = {{0, 100}, {1, 75}, {2, 50}, {3, 100}, {255, 100}};
  for (auto [code, percent] : moves) {
    s.SetStrategyMove(code);
    EXPECT_EQ(s.StrategyMoveValue(), percent) << int(code);
  }
}
