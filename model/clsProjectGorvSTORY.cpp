/*
 * Holds a whole story file as one byte block and reads or writes each field in place at a computed
 * offset. The block is a header, whose bytes 6 and 7 hold the start-up position, then one row per
 * grid row; each row packs the scene records, then the battle, stage and party records. Each
 * per-scene accessor turns a grid position, plus a page, branch or member index where needed, into
 * an absolute offset through RecordOffset, which checks the position first. A new story copies a
 * shared block already reset by Class_Initialize; SceneInit resets one scene, SceneExchange swaps
 * two scenes' named fields, and InputFile and OutputFile move the whole block to and from disk.
 */
#include "model/clsProjectGorvSTORY.h"

#include <algorithm>
#include <vector>

#include "common/Arith.h"
#include "common/Functions.h"
#include "model/RecordFiles.h"

namespace gv {
namespace {

// Sizes of the file: a header, then per row 32 records of each of four kinds.
constexpr std::size_t kHeader = 8, kRow = 125600;
// The record sizes chain into the bases below: 32 × 115 = 3680 ends the scenes, 3680 + 32 × 1482 =
// 51104 ends the battles, 51104 + 32 × 1075 = 85504 ends the stages, and 85504 + 32 × 1253 =
// 125600 is kRow.
constexpr std::size_t kScene = 115, kBattle = 1482, kStage = 1075, kParty = 1253;
// Bases are offsets from the start of a row, not of the file; RecordOffset adds the header and
// row.
constexpr std::size_t kBattleBase = 3680, kStageBase = 51104, kPartyBase = 85504;
// Inside a stage record: the town, picture and movie links, then the jump.
constexpr std::size_t kTownLink = 0, kPictureLink = 157, kMovieLink = 314, kJump = 471;

// A byte span relative to the start of one record; offset plus width must stay inside that record.
struct Range {
  std::size_t offset, width;
};

// The named fields of each record kind, which an exchange moves; the bytes
// between them are reserved and stay in place.
std::vector<Range> SceneFields() { return {{0, 32}, {33, 16}, {50, 2}}; }

// Battle record: file at 0, enemy team at 33, level-fixed byte at 66, and the 11 bytes at 471 hold
// leader, limit, time over, money, experience and designate level together.
std::vector<Range> BattleFields() {
  // Each of the four message pages takes 101 bytes starting at 67: unit, enemy and no-image bytes
  // plus 64 bytes of text make the first 67-byte span, and the voice follows at +68, leaving byte
  // +67 reserved.
  std::vector<Range> r = {{0, 32}, {33, 32}, {66, 1}, {471, 11}};
  for (std::size_t p = 0; p < 4; ++p) {
    r.push_back({67 + 101 * p, 67});
    r.push_back({67 + 101 * p + 68, 32});
  }
  return r;
}

// The jump block is 39 bytes: X, Y, value type, two 16-bit bounds (7 bytes) and a 32-byte key
// item.
std::vector<Range> StageFields() {
  std::vector<Range> r = {{kJump, 39}};
  // Town, picture and movie links share one layout: a 32-byte file, four 12-byte branches 13
  // apart, and 8 target bytes at 85.
  for (std::size_t link : {kTownLink, kPictureLink, kMovieLink})
    for (Range f : std::vector<Range>{{0, 32}, {33, 12}, {46, 12}, {59, 12}, {72, 12}, {85, 8}})
      r.push_back({link + f.offset, f.width});
  return r;
}

// Sixteen 6-byte member entries 70 apart fill bytes 0 to 1119, so the key item sits right after
// them at 1120.
std::vector<Range> PartyFields() {
  std::vector<Range> r = {{1120, 32}};
  for (std::size_t m = 0; m < 16; ++m) r.push_back({70 * m, 6});
  return r;
}

// Both coordinates must lie on the grid; Columns and Rows bound them inclusively from zero.
void CheckScene(std::int16_t aX, std::int16_t aY) {
  CheckIndex(aX, 0, clsProjectGorvSTORY::Columns - 1);
  CheckIndex(aY, 0, clsProjectGorvSTORY::Rows - 1);
}

// Example: the battle record at aX = 2, aY = 1 starts at 8 + 125600 + 3680 + 1482 × 2 = 132252.
std::size_t RecordOffset(std::int16_t aX, std::int16_t aY, std::size_t base, std::size_t size) {
  CheckScene(aX, aY);
  return kHeader + kRow * static_cast<std::size_t>(aY) + base + size * static_cast<std::size_t>(aX);
}

}  // namespace

// Starting from the shared empty block avoids running Class_Initialize for every new story.
clsProjectGorvSTORY::clsProjectGorvSTORY() : rec_(EmptyRecord()) {}

const RecordBlock& clsProjectGorvSTORY::EmptyRecord() {
  // Clearing 288 scenes field by field costs more than reading a story;
  // every new story is the same copy of this.
  static const RecordBlock empty = [] {
    // This constructor takes the raw block directly, so it does not recurse into EmptyRecord; a
    // function-local static is built once, even with concurrent first calls.
    clsProjectGorvSTORY story{RecordBlock(FileSize)};
    story.Class_Initialize();
    return story.rec_;
  }();
  return empty;
}

// Only header bytes 6 and 7 are set here; the other header bytes keep whatever the block already
// held.
void clsProjectGorvSTORY::Class_Initialize() {
  SetStartUpPositionX(0);
  SetStartUpPositionY(0);
  for (std::int16_t y = 0; y < Rows; ++y)
    for (std::int16_t x = 0; x < Columns; ++x) SceneInit(x, y);
}

// CheckedByte narrows the 16-bit value before it is stored in the single header byte.
void clsProjectGorvSTORY::SetStartUpPositionX(std::int16_t v) { rec_.SetByte(6, CheckedByte(v)); }
void clsProjectGorvSTORY::SetStartUpPositionY(std::int16_t v) { rec_.SetByte(7, CheckedByte(v)); }

std::size_t clsProjectGorvSTORY::SceneOffset(std::int16_t aX, std::int16_t aY) {
  return RecordOffset(aX, aY, 0, kScene);
}
std::size_t clsProjectGorvSTORY::BattleOffset(std::int16_t aX, std::int16_t aY) {
  return RecordOffset(aX, aY, kBattleBase, kBattle);
}
std::size_t clsProjectGorvSTORY::StageOffset(std::int16_t aX, std::int16_t aY) {
  return RecordOffset(aX, aY, kStageBase, kStage);
}
std::size_t clsProjectGorvSTORY::PartyOffset(std::int16_t aX, std::int16_t aY) {
  return RecordOffset(aX, aY, kPartyBase, kParty);
}

// Pages are numbered 1 to 4; page 3, for example, starts 67 + 101 × 2 = 269 bytes into the battle
// record.
std::size_t clsProjectGorvSTORY::PageOffset(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) {
  CheckScene(aX, aY);
  CheckIndex(aIndex, 1, 4);
  return BattleOffset(aX, aY) + 67 + 101 * static_cast<std::size_t>(aIndex - 1);
}

// Members are numbered 1 to 16; member 5 starts 70 × 4 = 280 bytes into the party record.
std::size_t clsProjectGorvSTORY::MemberOffset(std::int16_t aX, std::int16_t aY, std::int16_t aMember) {
  CheckScene(aX, aY);
  CheckIndex(aMember, 1, 16);
  return PartyOffset(aX, aY) + 70 * static_cast<std::size_t>(aMember - 1);
}

// Every text setter except SetTakeKeyItem goes through here, so stored text first passes
// TrimFixedString.
void clsProjectGorvSTORY::SetTrimmed(std::size_t offset, std::size_t width, const std::string& v) {
  rec_.SetText(offset, width, TrimFixedString(v));
}

// ---- scene ----

std::string clsProjectGorvSTORY::SceneSymbol(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(SceneOffset(aX, aY), 32);
}
void clsProjectGorvSTORY::SetSceneSymbol(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(SceneOffset(aX, aY), 32, v);
}
std::string clsProjectGorvSTORY::SceneCaption(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(SceneOffset(aX, aY) + 33, 16);
}
void clsProjectGorvSTORY::SetSceneCaption(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(SceneOffset(aX, aY) + 33, 16, v);
}
std::uint8_t clsProjectGorvSTORY::SceneType(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(SceneOffset(aX, aY) + 50);
}
void clsProjectGorvSTORY::SetSceneType(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(SceneOffset(aX, aY) + 50, v);
}
std::uint8_t clsProjectGorvSTORY::SceneFixed(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(SceneOffset(aX, aY) + 51);
}
void clsProjectGorvSTORY::SetSceneFixed(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(SceneOffset(aX, aY) + 51, v);
}

// ---- battle stage ----

std::string clsProjectGorvSTORY::BattleStageFile(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(BattleOffset(aX, aY), 32);
}
void clsProjectGorvSTORY::SetBattleStageFile(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(BattleOffset(aX, aY), 32, v);
}
std::string clsProjectGorvSTORY::BattleStageEnemyTeam(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(BattleOffset(aX, aY) + 33, 32);
}
void clsProjectGorvSTORY::SetBattleStageEnemyTeam(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(BattleOffset(aX, aY) + 33, 32, v);
}
std::uint8_t clsProjectGorvSTORY::BattleStageEnemyLevelFixed(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(BattleOffset(aX, aY) + 66);
}
void clsProjectGorvSTORY::SetBattleStageEnemyLevelFixed(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(BattleOffset(aX, aY) + 66, v);
}
std::uint8_t clsProjectGorvSTORY::BattleStageEnemyTeamDesignateLevel(std::int16_t aX, std::int16_t aY) const {
  // The level is stored as a 16-bit value at 480 but exposed as a byte, so CheckedByte narrows it
  // on read.
  return CheckedByte(rec_.Int16(BattleOffset(aX, aY) + 480));
}
void clsProjectGorvSTORY::SetBattleStageEnemyTeamDesignateLevel(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetInt16(BattleOffset(aX, aY) + 480, v);
}
std::uint8_t clsProjectGorvSTORY::BattleStageCompleteLeaderDead(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(BattleOffset(aX, aY) + 471);
}
void clsProjectGorvSTORY::SetBattleStageCompleteLeaderDead(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(BattleOffset(aX, aY) + 471, v);
}
std::uint8_t clsProjectGorvSTORY::BattleStageLimitTime(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(BattleOffset(aX, aY) + 472);
}
void clsProjectGorvSTORY::SetBattleStageLimitTime(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(BattleOffset(aX, aY) + 472, v);
}
std::uint8_t clsProjectGorvSTORY::BattleStageTimeOver(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(BattleOffset(aX, aY) + 473);
}
void clsProjectGorvSTORY::SetBattleStageTimeOver(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(BattleOffset(aX, aY) + 473, v);
}
// Money is the 4-byte value at 474, so experience starts at 478.
std::int32_t clsProjectGorvSTORY::BattleStageBonusMoney(std::int16_t aX, std::int16_t aY) const {
  return rec_.Int32(BattleOffset(aX, aY) + 474);
}
void clsProjectGorvSTORY::SetBattleStageBonusMoney(std::int16_t aX, std::int16_t aY, std::int32_t v) {
  rec_.SetInt32(BattleOffset(aX, aY) + 474, v);
}
std::int32_t clsProjectGorvSTORY::BattleStageBonusExp(std::int16_t aX, std::int16_t aY) const {
  // Experience is stored in 16 bits; the setter narrows the 32-bit input with CheckedInt16.
  return rec_.Int16(BattleOffset(aX, aY) + 478);
}
void clsProjectGorvSTORY::SetBattleStageBonusExp(std::int16_t aX, std::int16_t aY, std::int32_t v) {
  std::size_t offset = BattleOffset(aX, aY) + 478;
  rec_.SetInt16(offset, CheckedInt16(v));
}

// ---- messages before a battle ----

std::uint8_t clsProjectGorvSTORY::BSMessageUnitNumber(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const {
  return rec_.Byte(PageOffset(aX, aY, aIndex));
}
void clsProjectGorvSTORY::SetBSMessageUnitNumber(std::int16_t aX, std::int16_t aY, std::int16_t aIndex,
                                                 std::uint8_t v) {
  rec_.SetByte(PageOffset(aX, aY, aIndex), v);
}
std::uint8_t clsProjectGorvSTORY::BSMessageIsEnemy(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const {
  return rec_.Byte(PageOffset(aX, aY, aIndex) + 1);
}
void clsProjectGorvSTORY::SetBSMessageIsEnemy(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v) {
  rec_.SetByte(PageOffset(aX, aY, aIndex) + 1, v);
}
std::uint8_t clsProjectGorvSTORY::BSMessageNoImage(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const {
  return rec_.Byte(PageOffset(aX, aY, aIndex) + 2);
}
void clsProjectGorvSTORY::SetBSMessageNoImage(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v) {
  rec_.SetByte(PageOffset(aX, aY, aIndex) + 2, v);
}
std::string clsProjectGorvSTORY::BSMessageText(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const {
  return rec_.Text(PageOffset(aX, aY, aIndex) + 3, 64);
}
void clsProjectGorvSTORY::SetBSMessageText(std::int16_t aX, std::int16_t aY, std::int16_t aIndex,
                                           const std::string& v) {
  SetTrimmed(PageOffset(aX, aY, aIndex) + 3, 64, v);
}
std::string clsProjectGorvSTORY::BSMessageVoice(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const {
  return rec_.Text(PageOffset(aX, aY, aIndex) + 68, 32);
}
void clsProjectGorvSTORY::SetBSMessageVoice(std::int16_t aX, std::int16_t aY, std::int16_t aIndex,
                                            const std::string& v) {
  SetTrimmed(PageOffset(aX, aY, aIndex) + 68, 32, v);
}

// ---- town stage ----

std::string clsProjectGorvSTORY::AdventureStageFile(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(StageOffset(aX, aY) + kTownLink, 32);
}
void clsProjectGorvSTORY::SetAdventureStageFile(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(StageOffset(aX, aY) + kTownLink, 32, v);
}
std::string clsProjectGorvSTORY::Branch(std::int16_t aX, std::int16_t aY, int branch) const {
  // Branches 1 to 4 sit 13 bytes apart from 33; branch 2, for example, is at 46, and width 12
  // leaves one reserved byte between neighbours.
  return rec_.Text(StageOffset(aX, aY) + kTownLink + 33 + 13 * static_cast<std::size_t>(branch - 1), 12);
}
void clsProjectGorvSTORY::SetBranch(std::int16_t aX, std::int16_t aY, int branch, const std::string& v) {
  SetTrimmed(StageOffset(aX, aY) + kTownLink + 33 + 13 * static_cast<std::size_t>(branch - 1), 12, v);
}

namespace {
// Target bytes follow the town link's branches: X values at 85 to 88, Y values at 89 to 92, one
// per branch index.
std::size_t BranchTarget(std::size_t stage, std::int16_t aIndex, std::size_t axis) {
  CheckIndex(aIndex, 1, 4);
  // Example: index 2 on the Y axis (axis 4) gives 85 + 4 + 1 = 90 within the stage record.
  return stage + kTownLink + 85 + axis + static_cast<std::size_t>(aIndex - 1);
}
}  // namespace

std::uint8_t clsProjectGorvSTORY::AdventureStageLinkDirectionX(std::int16_t aX, std::int16_t aY,
                                                               std::int16_t aIndex) const {
  return rec_.Byte(BranchTarget(StageOffset(aX, aY), aIndex, 0));
}
void clsProjectGorvSTORY::SetAdventureStageLinkDirectionX(std::int16_t aX, std::int16_t aY, std::int16_t aIndex,
                                                          std::uint8_t v) {
  rec_.SetByte(BranchTarget(StageOffset(aX, aY), aIndex, 0), v);
}
std::uint8_t clsProjectGorvSTORY::AdventureStageLinkDirectionY(std::int16_t aX, std::int16_t aY,
                                                               std::int16_t aIndex) const {
  return rec_.Byte(BranchTarget(StageOffset(aX, aY), aIndex, 4));
}
void clsProjectGorvSTORY::SetAdventureStageLinkDirectionY(std::int16_t aX, std::int16_t aY, std::int16_t aIndex,
                                                          std::uint8_t v) {
  rec_.SetByte(BranchTarget(StageOffset(aX, aY), aIndex, 4), v);
}

// ---- picture and movie stages ----

std::string clsProjectGorvSTORY::PictureStageFile(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(StageOffset(aX, aY) + kPictureLink, 32);
}
void clsProjectGorvSTORY::SetPictureStageFile(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(StageOffset(aX, aY) + kPictureLink, 32, v);
}
std::string clsProjectGorvSTORY::MovieStageFile(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(StageOffset(aX, aY) + kMovieLink, 32);
}
void clsProjectGorvSTORY::SetMovieStageFile(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(StageOffset(aX, aY) + kMovieLink, 32, v);
}

// ---- jump ----

std::uint8_t clsProjectGorvSTORY::GotoPositionX(std::int16_t aX, std::int16_t aY) const {
  // The jump block starts at 471, after the three 157-byte link blocks.
  return rec_.Byte(StageOffset(aX, aY) + kJump);
}
void clsProjectGorvSTORY::SetGotoPositionX(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(StageOffset(aX, aY) + kJump, v);
}
std::uint8_t clsProjectGorvSTORY::GotoPositionY(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(StageOffset(aX, aY) + kJump + 1);
}
void clsProjectGorvSTORY::SetGotoPositionY(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(StageOffset(aX, aY) + kJump + 1, v);
}
std::uint8_t clsProjectGorvSTORY::GotoValueType(std::int16_t aX, std::int16_t aY) const {
  return rec_.Byte(StageOffset(aX, aY) + kJump + 2);
}
void clsProjectGorvSTORY::SetGotoValueType(std::int16_t aX, std::int16_t aY, std::uint8_t v) {
  rec_.SetByte(StageOffset(aX, aY) + kJump + 2, v);
}
// The two bounds are 16-bit values at +3 and +5, right after the X, Y and value-type bytes.
std::int16_t clsProjectGorvSTORY::GotoMin(std::int16_t aX, std::int16_t aY) const {
  return rec_.Int16(StageOffset(aX, aY) + kJump + 3);
}
void clsProjectGorvSTORY::SetGotoMin(std::int16_t aX, std::int16_t aY, std::int16_t v) {
  rec_.SetInt16(StageOffset(aX, aY) + kJump + 3, v);
}
std::int16_t clsProjectGorvSTORY::GotoMax(std::int16_t aX, std::int16_t aY) const {
  return rec_.Int16(StageOffset(aX, aY) + kJump + 5);
}
void clsProjectGorvSTORY::SetGotoMax(std::int16_t aX, std::int16_t aY, std::int16_t v) {
  rec_.SetInt16(StageOffset(aX, aY) + kJump + 5, v);
}
std::string clsProjectGorvSTORY::GotoKeyItem(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(StageOffset(aX, aY) + kJump + 7, 32);
}
void clsProjectGorvSTORY::SetGotoKeyItem(std::int16_t aX, std::int16_t aY, const std::string& v) {
  SetTrimmed(StageOffset(aX, aY) + kJump + 7, 32, v);
}

// ---- party setting ----

std::uint8_t clsProjectGorvSTORY::Member(std::int16_t aX, std::int16_t aY, std::int16_t aMember, int field) const {
  return rec_.Byte(MemberOffset(aX, aY, aMember) + static_cast<std::size_t>(field));
}
void clsProjectGorvSTORY::SetMember(std::int16_t aX, std::int16_t aY, std::int16_t aMember, int field, std::uint8_t v) {
  rec_.SetByte(MemberOffset(aX, aY, aMember) + static_cast<std::size_t>(field), v);
}
// The key item follows the sixteen member entries at 1120.
std::string clsProjectGorvSTORY::TakeKeyItem(std::int16_t aX, std::int16_t aY) const {
  return rec_.Text(PartyOffset(aX, aY) + 1120, 32);
}
void clsProjectGorvSTORY::SetTakeKeyItem(std::int16_t aX, std::int16_t aY, const std::string& v) {
  rec_.SetText(PartyOffset(aX, aY) + 1120, 32, v);
}

// ---- operations ----

void clsProjectGorvSTORY::ClearLink(std::size_t offset) {
  // Resets exactly the link fields listed in StageFields; the reserved bytes between them are left
  // as they are.
  rec_.SetText(offset, 32, "");
  for (std::size_t b = 0; b < 4; ++b) rec_.SetText(offset + 33 + 13 * b, 12, "");
  rec_.Fill(offset + 85, 8, 0);
}

// The defaults written here are not all zero: every page's unit number becomes 1, the designate
// level becomes 1, and the town branches point at neighbouring scenes.
void clsProjectGorvSTORY::SceneInit(std::int16_t aX, std::int16_t aY) {
  CheckScene(aX, aY);
  std::size_t scene = SceneOffset(aX, aY);
  rec_.SetText(scene, 32, "");
  rec_.SetText(scene + 33, 16, "");
  rec_.SetByte(scene + 50, 0);
  rec_.SetByte(scene + 51, 0);

  std::size_t battle = BattleOffset(aX, aY);
  rec_.SetText(battle, 32, "");
  rec_.SetText(battle + 33, 32, "");
  rec_.SetByte(battle + 66, 0);
  for (std::int16_t page = 1; page <= 4; ++page) {
    std::size_t p = PageOffset(aX, aY, page);
    // Each page's unit number defaults to 1, not 0.
    rec_.SetByte(p, 1);
    rec_.SetByte(p + 1, 0);
    rec_.SetByte(p + 2, 0);
    rec_.SetText(p + 3, 64, "");
    rec_.SetText(p + 68, 32, "");
  }
  // Zeroes bytes 471 to 479; the designate level at 480 is set on its own just after.
  rec_.Fill(battle + 471, 9, 0);  // leader, limit, time over, money, exp
  // The designate level defaults to 1.
  rec_.SetInt16(battle + 480, 1);

  // Default branches: straight on, up, down and two ahead, wrapping round.
  std::size_t stage = StageOffset(aX, aY);
  // Clears the town link's targets before the loop below writes the default neighbours.
  ClearLink(stage + kTownLink);
  const int x = aX, y = aY;
  // The column to the right, wrapping to column 0 after the last column.
  const int next = x == Columns - 1 ? 0 : x + 1;
  // The fourth branch goes two columns ahead with wrap-around: at Columns - 2 it lands on 0, and
  // at Columns - 1 it lands on 1.
  const int targetX[4] = {next, next, next, x < Columns - 2 ? x + 2 : x - (Columns - 2)};
  // Branch 1 keeps the row, branch 2 goes one row up (the first row wraps to the last), branch 3
  // one row down (the last wraps to the first), and branch 4 keeps the row.
  const int targetY[4] = {y, y == 0 ? Rows - 1 : y - 1, y == Rows - 1 ? 0 : y + 1, y};
  for (std::int16_t b = 1; b <= 4; ++b) {
    SetAdventureStageLinkDirectionX(aX, aY, b, static_cast<std::uint8_t>(targetX[b - 1]));
    SetAdventureStageLinkDirectionY(aX, aY, b, static_cast<std::uint8_t>(targetY[b - 1]));
  }
  // Zeroes the jump X, Y, value type and both 16-bit bounds, the 7 bytes before the key item.
  rec_.Fill(stage + kJump, 7, 0);
  rec_.SetText(stage + kJump + 7, 32, "");
  ClearLink(stage + kMovieLink);
  ClearLink(stage + kPictureLink);

  std::size_t party = PartyOffset(aX, aY);
  // Zeroes the six bytes of each of the sixteen members, the same spans PartyFields lists.
  for (std::size_t m = 0; m < 16; ++m) rec_.Fill(party + 70 * m, 6, 0);
  rec_.SetText(party + 1120, 32, "");
}

// The result is whatever WriteRecordFile reports for the whole block.
bool clsProjectGorvSTORY::OutputFile(const std::string& aPath) const { return WriteRecordFile(rec_, aPath); }

// The result is whatever ReadRecordFile reports for the whole block.
bool clsProjectGorvSTORY::InputFile(const std::string& aPath) { return ReadRecordFile(rec_, aPath); }

std::string clsProjectGorvSTORY::CheckFixed(const std::string& /*aFolder*/, std::uint8_t& aErrorPosX,
                                            std::uint8_t& aErrorPosY) const {
  // Scans row by row, left to right, so the first scene found is the topmost, then leftmost,
  // unfinished one.
  for (std::int16_t y = 0; y < Rows; ++y) {
    for (std::int16_t x = 0; x < Columns; ++x) {
      // A scene counts as unfinished when its type is non-zero and its fixed byte is anything
      // other than 1; type-0 scenes are never reported.
      if (SceneType(x, y) != 0 && SceneFixed(x, y) != 1) {
        aErrorPosX = static_cast<std::uint8_t>(x);
        aErrorPosY = static_cast<std::uint8_t>(y);
        return "완료되지 않았습니다.";
      }
    }
  }
  // When every scene passes, the error positions are left unchanged and the result is empty.
  return "";
}

void clsProjectGorvSTORY::SceneExchange(std::int16_t aX1, std::int16_t aY1, std::int16_t aX2, std::int16_t aY2) {
  CheckScene(aX1, aY1);
  CheckScene(aX2, aY2);
  // A scene swapped with itself would give std::swap_ranges overlapping ranges, so this case
  // returns early.
  if (aX1 == aX2 && aY1 == aY2) return;
  auto& bytes = rec_.Bytes();
  // Swaps each field span byte for byte between the two records; the reserved bytes in between
  // stay with their position.
  auto swapFields = [&](std::size_t a, std::size_t b, const std::vector<Range>& fields) {
    for (Range f : fields)
      std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(a + f.offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(a + f.offset + f.width),
                       bytes.begin() + static_cast<std::ptrdiff_t>(b + f.offset));
  };
  // Branch and jump targets hold absolute grid positions and are swapped unchanged, so after an
  // exchange they still point at the same coordinates, not at the moved scenes.
  swapFields(SceneOffset(aX1, aY1), SceneOffset(aX2, aY2), SceneFields());
  swapFields(BattleOffset(aX1, aY1), BattleOffset(aX2, aY2), BattleFields());
  swapFields(StageOffset(aX1, aY1), StageOffset(aX2, aY2), StageFields());
  swapFields(PartyOffset(aX1, aY1), PartyOffset(aX2, aY2), PartyFields());
}

}  // namespace gv
