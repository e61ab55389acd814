#pragma once
// The rules of the story walk that need no window: where a scene's files
// are, whether a jump holds, what a party setting changes, what a play-data
// row reads and where the staff roll stands at a step.
#include <cstdint>
#include <optional>
#include <string>

#include "model/clsEngineStory.h"
#include "model/clsProjectGorvSTORY.h"
#include "resources/clsProjectGorvPlayer.h"

namespace gv {

// ---- scene files ----

enum class StageFileFailure { None, NameEmpty, FileMissing };

struct StageFile {
  StageFileFailure failure = StageFileFailure::None;
  std::string path;
};

// The stage file a story field names: the field trimmed, the kind's
// extension added unless present, inside the scenario folder. A name that
// would reach outside the folder counts as a missing file.
StageFile ResolveStageFile(const std::string& folder, const std::string& field, const std::string& extension);

// The existing resource file `name`.`extension` of the folder; nothing for an
// empty or unsafe name or a missing file.
std::optional<std::string> ExistingResource(const std::string& folder, const std::string& name,
                                            const std::string& extension);

// The caption message of a stage that cannot be prepared: the stage kind's
// caption and its ending (scene types 1 to 4).
std::string StageFailureMessage(std::uint8_t sceneType, StageFileFailure failure);

// ---- jump and party-setting scenes ----

// The value a jump compares (value types 1 to 8); nothing for a jump without
// a value condition. Type 8 draws a random number 0 to 99.
std::optional<std::int32_t> JumpValue(std::uint8_t valueType, const clsProjectGorvPlayer& party);
// The jump's value condition and then its key item, if it names one.
bool JumpConditionHolds(const clsProjectGorvSTORY& story, std::int16_t x, std::int16_t y,
                        const clsProjectGorvPlayer& party);
// A story place a jump can lead to: a column 0 to 32 (32: past the end) and a row 0 to 8.
bool IsStoryPlace(std::int32_t x, std::int32_t y);
// The story's start position lies on the grid: a column 0 to 31 and a row 0 to 8.
bool IsStoryStart(const clsProjectGorvSTORY& story);
// The way on from the cursor's scene lies on the grid: always, but from a
// town, whose chosen branch (1 to 4) must link to a column 0 to 31 and a
// row 0 to 8.
bool HasWayOn(clsEngineStory& story);
// Some member has a unit whose file the scenario holds and is not lost.
bool PartyCanPlay(const clsProjectGorvPlayer& party, const std::string& scenarioFolder);

// Members who join or leave, levels gained, roles, and the key item handed over.
void ApplyPartySetting(const clsProjectGorvSTORY& story, std::int16_t x, std::int16_t y, clsProjectGorvPlayer& party);

// ---- menus ----

// Row k (0 to 3) of the play-data list, from the slot's save when there is one.
std::string PlayDataCaption(int row, const clsEngineStory* save);

// ---- staff roll ----

constexpr std::int32_t kStaffRollGroupHeight = 360;
constexpr std::int32_t kStaffRollHeight = 16 * kStaffRollGroupHeight;  // 5760
constexpr std::int32_t kStaffRollLastStep = 2100;
constexpr std::int32_t kStaffRollStepMs = 120;
constexpr std::int32_t kCreditCell = 13;

struct StaffRollRows {
  std::int32_t endRow = 0;     // first row of the end picture on screen
  std::int32_t creditRow = 0;  // first row of the credits on screen; negative: lower on the screen
};
// Where the two pictures stand at a step from 20 on (the end row unclamped).
StaffRollRows StaffRollPositions(std::uint8_t creditScroll, std::int32_t step);
// Left edge of a credit line written in 13-pixel cells, centred on 480.
std::int32_t CreditLineLeft(const std::string& line);

}  // namespace gv
