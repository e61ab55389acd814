/*
 * Window-free rules for walking the story grid. It resolves a scene's stage or resource files and
 * words the caption when one is unusable. It also tests a jump's value and key-item conditions,
 * bounds grid positions and applies a party-setting scene. It builds play-data captions and
 * staff-roll positions too. Story cells are addressed by column x and row y, and ApplyPartySetting
 * is the only function that writes to the party.
 */
#include "player/shell/modSceneFlow.h"


#include "common/Arith.h"
#include "common/Functions.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"

namespace gv {

// Trimming comes first, so a blank field reports NameEmpty without touching the disk. Otherwise
// the path must both join safely and exist, and failing either reports FileMissing with an empty
// path.
StageFile ResolveStageFile(const std::string& folder, const std::string& field, const std::string& extension) {
  const std::string name = TrimFixedString(field);
  if (name.empty()) return {StageFileFailure::NameEmpty, {}};
  auto path = SafeJoin(folder, AddFileExtension(name, extension));
  if (!path || !FileExists(*path)) return {StageFileFailure::FileMissing, {}};
  return {StageFileFailure::None, *path};
}

std::optional<std::string> ExistingResource(const std::string& folder, const std::string& name,
                                            const std::string& extension) {
  StageFile f = ResolveStageFile(folder, name, extension);
  if (f.failure != StageFileFailure::None) return std::nullopt;
  return f.path;
}

// kWording is indexed by scene type minus one. The empty endings begin with a space and the
// missing endings do not, so each joins its kind caption as written.
std::string StageFailureMessage(std::uint8_t sceneType, StageFileFailure failure) {
  struct Wording {
    const char* kind;
    const char* empty;
    const char* missing;
  };
  static const Wording kWording[] = {
      {"전투 스테이지", " 설정되어 있지 않습니다.", "의 설정이 잘못되어 있습니다."},
      {"거리 스테이지", " 지정되어 있지 않습니다.", "의 설정이 잘못되어있습니다."},
      {"대사 스테이지", " 지정되어 있지 않습니다.", "의 설정에 오류가 있습니다."},
      {"동화 스테이지", " 설정되어 있지 않습니다.", "의 설정에 오류가 있습니다."},
  };
  // A type outside 1 to 4, or a failure of None, gives an empty string rather than reading past
  // the table.
  if (sceneType < 1 || sceneType > 4 || failure == StageFileFailure::None) return {};
  const Wording& w = kWording[sceneType - 1];
  return std::string(w.kind) + (failure == StageFileFailure::NameEmpty ? w.empty : w.missing);
}

std::optional<std::int32_t> JumpValue(std::uint8_t valueType, const clsProjectGorvPlayer& party) {
  switch (valueType) {
    case 1: return party.GetPartyLevelAverage();
    case 2: return party.GetPartyLevelTotal();
    case 3: return party.GetPartyLevelMax();
    case 4: return party.GetPartyLevelMin();
    case 5: return party.TeamWarFunds();
    case 6: return party.GetPartyEnabledMembers();
    case 7: return party.GetPartyLeaderLevel();
    case 8: return static_cast<std::int32_t>(RoundHalfEven(Rnd() * 99));
    default: return std::nullopt;
  }
}

bool JumpConditionHolds(const clsProjectGorvSTORY& story, std::int16_t x, std::int16_t y,
                        const clsProjectGorvPlayer& party) {
  // A value type JumpValue does not know returns nullopt, and then the range check is skipped
  // entirely.
  if (auto value = JumpValue(story.GotoValueType(x, y), party)) {
    // Both bounds are inclusive: with GotoMin 10 and GotoMax 20, the values 10 and 20 pass and 21
    // fails.
    if (*value < story.GotoMin(x, y) || *value > story.GotoMax(x, y)) return false;
  }
  const std::string key = TrimFixedString(story.GotoKeyItem(x, y));
  if (key.empty()) return true;
  const std::int16_t index = party.TakeItemIndex(clsProjectGorvPlayer::ItemKey, key);
  // The key item must be one the party's key list knows (index 1 or more) and must be held at
  // least once. It is only checked here, not taken.
  return index >= 1 && party.TeamTakeKeyItemCount(index) >= 1;
}

bool IsStoryPlace(std::int32_t x, std::int32_t y) {
  // Unlike IsStoryStart, the column may equal PastEnd, so a jump can lead past the last column.
  return x >= 0 && x <= clsEngineStory::PastEnd && y >= 0 && y < clsProjectGorvSTORY::Rows;
}

bool HasWayOn(clsEngineStory& story) {
  const std::int16_t x = story.CurrentSceneX(), y = story.CurrentSceneY();
  // A cursor at or past PastEnd, or on any scene that is not a town (type 2), always has a way on.
  if (x >= clsEngineStory::PastEnd || story.STORY().SceneType(x, y) != 2) return true;
  const std::int16_t branch = story.SelectedBranch();
  if (branch < 1 || branch > 4) return false;
  const std::int16_t toX = story.STORY().AdventureStageLinkDirectionX(x, y, branch);
  const std::int16_t toY = story.STORY().AdventureStageLinkDirectionY(x, y, branch);
  return toX >= 0 && toX < clsProjectGorvSTORY::Columns && toY >= 0 && toY < clsProjectGorvSTORY::Rows;
}

bool IsStoryStart(const clsProjectGorvSTORY& story) {
  const std::int16_t x = story.StartUpPositionX(), y = story.StartUpPositionY();
  return x >= 0 && x < clsProjectGorvSTORY::Columns && y >= 0 && y < clsProjectGorvSTORY::Rows;
}

bool PartyCanPlay(const clsProjectGorvPlayer& party, const std::string& scenarioFolder) {
  for (std::int16_t m = 1; m <= clsProjectGorvPlayer::Members; ++m)
    if (party.MemberEnabled2(m) && ExistingResource(scenarioFolder, party.MemberUnit(m), "unt")) return true;
  return false;
}

void ApplyPartySetting(const clsProjectGorvSTORY& story, std::int16_t x, std::int16_t y,
                       clsProjectGorvPlayer& party) {
  for (std::int16_t i = 1; i <= clsProjectGorvPlayer::Members; ++i) {
    // Joining is skipped for a lost member. The leave flag is applied after it, so a cell that
    // sets both leaves the member out.
    if (story.MemberBeJoin(x, y, i) == 1 && party.MemberLost(i) == 0) party.SetMemberNotJoin(i, 0);
    if (story.MemberBeNotJoin(x, y, i) == 1) party.SetMemberNotJoin(i, 1);
    clsResUnit& unit = party.ResUnit(i);
    // Worked in 32 bits: the unit keeps at most 9999 whatever the sum.
    const std::int32_t exp = story.MemberLevelUp(x, y, i) * 100 + unit.UnitExp();
    // Example: a level-up of 2 on 9850 experience gives 10050, which is stored as 9999.
    unit.SetUnitExp(static_cast<std::int16_t>(exp > 9999 ? 9999 : exp));
    // Roles are set in this order, so when several flags are set the last one wins: guest over
    // absolute over normal.
    if (story.MemberBeNormal(x, y, i) == 1) party.SetMemberRole(i, clsProjectGorvPlayer::RoleNormal);
    if (story.MemberBeMustJoin(x, y, i) == 1) party.SetMemberRole(i, clsProjectGorvPlayer::RoleAbsolute);
    if (story.MemberBeGuest(x, y, i) == 1) party.SetMemberRole(i, clsProjectGorvPlayer::RoleGuest);
  }
  const std::string key = TrimFixedString(story.TakeKeyItem(x, y));
  if (key.empty()) return;
  const std::int16_t index = party.TakeItemIndex(clsProjectGorvPlayer::ItemKey, key);
  // A key item the list does not know (index below 1) is dropped silently. A known one gains one
  // count, with no cap here.
  if (index >= 1) party.SetTeamTakeKeyItemCount(index, party.TeamTakeKeyItemCount(index) + 1);
}

std::string PlayDataCaption(int row, const clsEngineStory* save) {
  if (save) {
    return std::to_string(row) + ". Lv: " + std::to_string(save->SaveLeaderLevel()) + " 현재위치: " +
           save->SavePlace() + " [" + ZeroPad(save->SaveMonth(), 2) + "/" + ZeroPad(save->SaveDay(), 2) + " " +
           ZeroPad(save->SaveHour(), 2) + ":" + ZeroPad(save->SaveMinute(), 2) + "]";
  }
  // Without a save, row 0 offers a fresh start and every other row reads as its number followed by
  // (EMPTY).
  if (row == 0) return "처음부터 시나리오를 플레이";
  return std::to_string(row) + ". (EMPTY)";
}

StaffRollRows StaffRollPositions(std::uint8_t creditScroll, std::int32_t step) {
  const std::int32_t t = step - 20;
  switch (creditScroll) {
    // Scroll 0 moves the end picture in whole groups every 120 steps while the credits rise 3 rows
    // a step. For example, step 260 gives t 240, end row 720 and credit row 540.
    case 0: return {(t / 120) * kStaffRollGroupHeight, 3 * t - 180};
    // Scroll 1 runs the end picture backwards from 5400: at step 20 it is 5400 and the credits
    // start at -216.
    case 1: return {5400 - 3 * t, 3 * t - 216};
    case 2: return {3 * t, 3 * t - 180};
    default: return {0, 0};
  }
}

std::int32_t CreditLineLeft(const std::string& line) { return CentredLeft(480, kCreditCell, CharacterCount(line)); }

}  // namespace gv
