#pragma once
// A scenario's story: a grid of 32 columns (0 to 31) by 9 rows (0 to 8) of
// scenes with the start position, each scene with its type and the settings
// of every type, kept as the record of gorvstry.gpr.
//
// Each property is a getter named as the property and a setter named Set +
// the property, indexed by column aX and row aY (and a page, branch or
// member where named); an index out of range raises 9 before anything is
// read or stored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "common/RecordBlock.h"

namespace gv {

class clsProjectGorvSTORY {
 public:
  static constexpr std::size_t FileSize = 1130408;
  static constexpr int Columns = 32;
  static constexpr int Rows = 9;

  // An empty story: every scene cleared, start position (0, 0).
  clsProjectGorvSTORY();
  // Clears the whole story again as construction does (start position and
  // every scene); the head word, Fixed and reserved bytes are kept.
  void Class_Initialize();

  bool Fixed() const { return rec_.Byte(5) != 0; }
  void SetFixed(bool v) { rec_.SetByte(5, v ? 1 : 0); }
  // Stored as a byte: a value outside 0 to 255 raises 6.
  std::int16_t StartUpPositionX() const { return rec_.Byte(6); }
  void SetStartUpPositionX(std::int16_t v);
  std::int16_t StartUpPositionY() const { return rec_.Byte(7); }
  void SetStartUpPositionY(std::int16_t v);

  // ---- scene ----
  std::string SceneSymbol(std::int16_t aX, std::int16_t aY) const;
  void SetSceneSymbol(std::int16_t aX, std::int16_t aY, const std::string& v);
  std::string SceneCaption(std::int16_t aX, std::int16_t aY) const;
  void SetSceneCaption(std::int16_t aX, std::int16_t aY, const std::string& v);
  // 0 empty, 1 battle, 2 town, 3 picture, 4 movie, 5 game over, 6 ending,
  // 7 jump, 8 party setting.
  std::uint8_t SceneType(std::int16_t aX, std::int16_t aY) const;
  void SetSceneType(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  // 1 = the scene's settings are complete.
  std::uint8_t SceneFixed(std::int16_t aX, std::int16_t aY) const;
  void SetSceneFixed(std::int16_t aX, std::int16_t aY, std::uint8_t v);

  // ---- battle stage ----
  std::string BattleStageFile(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageFile(std::int16_t aX, std::int16_t aY, const std::string& v);
  std::string BattleStageEnemyTeam(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageEnemyTeam(std::int16_t aX, std::int16_t aY, const std::string& v);
  std::uint8_t BattleStageEnemyLevelFixed(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageEnemyLevelFixed(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  // A byte kept in a 16-bit field: reading a value outside 0 to 255 raises 6.
  std::uint8_t BattleStageEnemyTeamDesignateLevel(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageEnemyTeamDesignateLevel(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::uint8_t BattleStageCompleteLeaderDead(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageCompleteLeaderDead(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::uint8_t BattleStageLimitTime(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageLimitTime(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::uint8_t BattleStageTimeOver(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageTimeOver(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::int32_t BattleStageBonusMoney(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageBonusMoney(std::int16_t aX, std::int16_t aY, std::int32_t v);
  // Kept in 16 bits: a value outside -32768 to 32767 raises 6.
  std::int32_t BattleStageBonusExp(std::int16_t aX, std::int16_t aY) const;
  void SetBattleStageBonusExp(std::int16_t aX, std::int16_t aY, std::int32_t v);

  // ---- messages before a battle, page aIndex 1 to 4 ----
  std::uint8_t BSMessageUnitNumber(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetBSMessageUnitNumber(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v);
  std::uint8_t BSMessageIsEnemy(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetBSMessageIsEnemy(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v);
  std::uint8_t BSMessageNoImage(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetBSMessageNoImage(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v);
  std::string BSMessageText(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetBSMessageText(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, const std::string& v);
  std::string BSMessageVoice(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetBSMessageVoice(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, const std::string& v);

  // ---- town stage; branch aIndex 1 to 4 ----
  std::string AdventureStageFile(std::int16_t aX, std::int16_t aY) const;
  void SetAdventureStageFile(std::int16_t aX, std::int16_t aY, const std::string& v);
  std::string AdventureStageBranch1(std::int16_t aX, std::int16_t aY) const { return Branch(aX, aY, 1); }
  void SetAdventureStageBranch1(std::int16_t aX, std::int16_t aY, const std::string& v) { SetBranch(aX, aY, 1, v); }
  std::string AdventureStageBranch2(std::int16_t aX, std::int16_t aY) const { return Branch(aX, aY, 2); }
  void SetAdventureStageBranch2(std::int16_t aX, std::int16_t aY, const std::string& v) { SetBranch(aX, aY, 2, v); }
  std::string AdventureStageBranch3(std::int16_t aX, std::int16_t aY) const { return Branch(aX, aY, 3); }
  void SetAdventureStageBranch3(std::int16_t aX, std::int16_t aY, const std::string& v) { SetBranch(aX, aY, 3, v); }
  std::string AdventureStageBranch4(std::int16_t aX, std::int16_t aY) const { return Branch(aX, aY, 4); }
  void SetAdventureStageBranch4(std::int16_t aX, std::int16_t aY, const std::string& v) { SetBranch(aX, aY, 4, v); }
  // Target column and row of a branch.
  std::uint8_t AdventureStageLinkDirectionX(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetAdventureStageLinkDirectionX(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v);
  std::uint8_t AdventureStageLinkDirectionY(std::int16_t aX, std::int16_t aY, std::int16_t aIndex) const;
  void SetAdventureStageLinkDirectionY(std::int16_t aX, std::int16_t aY, std::int16_t aIndex, std::uint8_t v);

  // ---- picture and movie stages ----
  std::string PictureStageFile(std::int16_t aX, std::int16_t aY) const;
  void SetPictureStageFile(std::int16_t aX, std::int16_t aY, const std::string& v);
  std::string MovieStageFile(std::int16_t aX, std::int16_t aY) const;
  void SetMovieStageFile(std::int16_t aX, std::int16_t aY, const std::string& v);

  // ---- jump ----
  std::uint8_t GotoPositionX(std::int16_t aX, std::int16_t aY) const;
  void SetGotoPositionX(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::uint8_t GotoPositionY(std::int16_t aX, std::int16_t aY) const;
  void SetGotoPositionY(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::uint8_t GotoValueType(std::int16_t aX, std::int16_t aY) const;
  void SetGotoValueType(std::int16_t aX, std::int16_t aY, std::uint8_t v);
  std::int16_t GotoMin(std::int16_t aX, std::int16_t aY) const;
  void SetGotoMin(std::int16_t aX, std::int16_t aY, std::int16_t v);
  std::int16_t GotoMax(std::int16_t aX, std::int16_t aY) const;
  void SetGotoMax(std::int16_t aX, std::int16_t aY, std::int16_t v);
  std::string GotoKeyItem(std::int16_t aX, std::int16_t aY) const;
  void SetGotoKeyItem(std::int16_t aX, std::int16_t aY, const std::string& v);

  // ---- party setting, member aMember 1 to 16 ----
  std::uint8_t MemberBeNormal(std::int16_t aX, std::int16_t aY, std::int16_t aMember) const {
    return Member(aX, aY, aMember, 0);
  }
  void SetMemberBeNormal(std::int16_t aX, std::int16_t aY, std::int16_t aMember, std::uint8_t v) {
    SetMember(aX, aY, aMember, 0, v);
  }
  std::uint8_t MemberBeMustJoin(std::int16_t aX, std::int16_t aY, std::int16_t aMember) const {
    return Member(aX, aY, aMember, 1);
  }
  void SetMemberBeMustJoin(std::int16_t aX, std::int16_t aY, std::int16_t aMember, std::uint8_t v) {
    SetMember(aX, aY, aMember, 1, v);
  }
  std::uint8_t MemberBeGuest(std::int16_t aX, std::int16_t aY, std::int16_t aMember) const {
    return Member(aX, aY, aMember, 2);
  }
  void SetMemberBeGuest(std::int16_t aX, std::int16_t aY, std::int16_t aMember, std::uint8_t v) {
    SetMember(aX, aY, aMember, 2, v);
  }
  std::uint8_t MemberBeJoin(std::int16_t aX, std::int16_t aY, std::int16_t aMember) const {
    return Member(aX, aY, aMember, 3);
  }
  void SetMemberBeJoin(std::int16_t aX, std::int16_t aY, std::int16_t aMember, std::uint8_t v) {
    SetMember(aX, aY, aMember, 3, v);
  }
  std::uint8_t MemberBeNotJoin(std::int16_t aX, std::int16_t aY, std::int16_t aMember) const {
    return Member(aX, aY, aMember, 4);
  }
  void SetMemberBeNotJoin(std::int16_t aX, std::int16_t aY, std::int16_t aMember, std::uint8_t v) {
    SetMember(aX, aY, aMember, 4, v);
  }
  std::uint8_t MemberLevelUp(std::int16_t aX, std::int16_t aY, std::int16_t aMember) const {
    return Member(aX, aY, aMember, 5);
  }
  void SetMemberLevelUp(std::int16_t aX, std::int16_t aY, std::int16_t aMember, std::uint8_t v) {
    SetMember(aX, aY, aMember, 5, v);
  }
  // Stored as given, without trimming.
  std::string TakeKeyItem(std::int16_t aX, std::int16_t aY) const;
  void SetTakeKeyItem(std::int16_t aX, std::int16_t aY, const std::string& v);

  // ---- operations ----
  // Returns one scene to its cleared state; reserved bytes are kept.
  void SceneInit(std::int16_t aX, std::int16_t aY);
  bool OutputFile(const std::string& aPath) const;
  // A missing, short, long or unreadable file is reported, gives false and
  // keeps the story.
  bool InputFile(const std::string& aPath);
  // The first non-empty scene (rows, then columns) not marked complete:
  // its place in the out-values and "완료되지 않았습니다."; else empty text
  // and the out-values untouched. aFolder is not consulted.
  std::string CheckFixed(const std::string& aFolder, std::uint8_t& aErrorPosX, std::uint8_t& aErrorPosY) const;
  // Exchanges every setting of two scenes as stored; targets keep their
  // absolute positions and reserved bytes stay in place.
  void SceneExchange(std::int16_t aX1, std::int16_t aY1, std::int16_t aX2, std::int16_t aY2);

  const RecordBlock& Record() const { return rec_; }

 private:
  static std::size_t SceneOffset(std::int16_t aX, std::int16_t aY);
  static std::size_t BattleOffset(std::int16_t aX, std::int16_t aY);
  static std::size_t StageOffset(std::int16_t aX, std::int16_t aY);
  static std::size_t PartyOffset(std::int16_t aX, std::int16_t aY);
  static std::size_t PageOffset(std::int16_t aX, std::int16_t aY, std::int16_t aIndex);
  static std::size_t MemberOffset(std::int16_t aX, std::int16_t aY, std::int16_t aMember);
  std::string Branch(std::int16_t aX, std::int16_t aY, int branch) const;
  void SetBranch(std::int16_t aX, std::int16_t aY, int branch, const std::string& v);
  std::uint8_t Member(std::int16_t aX, std::int16_t aY, std::int16_t aMember, int field) const;
  void SetMember(std::int16_t aX, std::int16_t aY, std::int16_t aMember, int field, std::uint8_t v);
  // Text properties store their value trimmed.
  void SetTrimmed(std::size_t offset, std::size_t width, const std::string& v);
  void ClearLink(std::size_t offset);
  explicit clsProjectGorvSTORY(RecordBlock record) : rec_(std::move(record)) {}
  // The record of an empty story, made once.
  static const RecordBlock& EmptyRecord();

  RecordBlock rec_;
};

}  // namespace gv
