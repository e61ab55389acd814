#pragma once
// The sample resources of the default set, a few of every kind but scene
// symbols, written through their classes with their companion files: the
// weapons, armour and consumables with their icons, key items, strategies,
// effects with their sound and frame strip, music, sounds, the opening
// movie, the classes and units whose pictures the sample art draws, an enemy
// team, a battle stage, a town stage and three picture stages.
#include <string>

namespace gv::tools {

// File titles the sample project names.
namespace title {
inline constexpr const char* kSword = "sword";
inline constexpr const char* kLongbow = "longbow";
inline constexpr const char* kOakStaff = "oakstaff";
inline constexpr const char* kMace = "mace";
inline constexpr const char* kClub = "club";
inline constexpr const char* kSpear = "spear";
inline constexpr const char* kLeather = "leather";
inline constexpr const char* kRobe = "robe";
inline constexpr const char* kBuckler = "buckler";
inline constexpr const char* kAmulet = "amulet";
inline constexpr const char* kHerb = "herb";
inline constexpr const char* kEther = "ether";
inline constexpr const char* kAntidote = "antidote";
inline constexpr const char* kFireArrow = "firearrow";
inline constexpr const char* kLetter = "letter";
inline constexpr const char* kOldKey = "oldkey";
inline constexpr const char* kAggressive = "aggressive";
inline constexpr const char* kGuard = "guard";
inline constexpr const char* kSupport = "support";
inline constexpr const char* kSlash = "slash";
inline constexpr const char* kStrike = "strike";
inline constexpr const char* kThrust = "thrust";
inline constexpr const char* kPunch = "punch";
inline constexpr const char* kArrow = "arrow";
inline constexpr const char* kFire = "fire";
inline constexpr const char* kHeal = "heal";
inline constexpr const char* kMarch = "march";
inline constexpr const char* kBattle = "battle";
inline constexpr const char* kVillageTune = "village";
inline constexpr const char* kStoryTune = "story";
inline constexpr const char* kEndingTune = "ending";
inline constexpr const char* kWin = "win";
inline constexpr const char* kLose = "lose";
inline constexpr const char* kBell = "bell";
inline constexpr const char* kHorn = "horn";
inline constexpr const char* kOpening = "opening";
inline constexpr const char* kGoblins = "goblins";
inline constexpr const char* kMeadow = "meadow";
inline constexpr const char* kVillage = "village";
inline constexpr const char* kPrologue = "prologue";
inline constexpr const char* kForest = "forest";
inline constexpr const char* kEpilogue = "epilogue";
inline constexpr const char* kHero = "hero";
inline constexpr const char* kRanger = "ranger";
inline constexpr const char* kSage = "sage";
inline constexpr const char* kHealer = "healer";
inline constexpr const char* kGoblin = "goblin1";
inline constexpr const char* kSkeleton = "skeleton1";
}  // namespace title

// What the village's shop sells, by kind: weapons, armour, consumables.
inline constexpr const char* kVillageWeapons[] = {title::kSword, title::kSpear, title::kMace, title::kLongbow,
                                                  title::kOakStaff};
inline constexpr const char* kVillageCloths[] = {title::kLeather, title::kRobe, title::kBuckler, title::kAmulet};
inline constexpr const char* kVillageItems[] = {title::kHerb, title::kEther, title::kAntidote, title::kFireArrow};

// Writes every sample resource into `folder` (which must exist). A class
// that refuses to write raises std::runtime_error.
void WriteSampleResources(const std::string& folder);

}  // namespace gv::tools
