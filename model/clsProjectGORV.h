/*
 * Keeps every saved setting of a scenario in one FileSize-byte RecordBlock, read and written at
 * fixed offsets as bytes, one 16-bit value and fixed-length texts. The indexed groups (attack
 * effects, colour groups and credit pages) get their offsets from Effect, ColorOffset and
 * CreditOffset, each of which refuses an out-of-range index before any byte is touched. InputFile
 * and OutputFile move the whole block at once through RecordFiles. The remembered path and the
 * used-file lists sit beside the block, so neither is read or written with it.
 */
#pragma once
// The global settings of one scenario, kept as the project file's record
// (.gvp; a published scenario's .gvs is the same file), and the used-file
// lists of the publisher, which live in memory only.
//
// Each property is a getter named as the property and a setter named Set +
// the property. Offsets below are those of the file.
#include <cstdint>
#include <string>

#include "common/RecordBlock.h"
#include "model/clsUseFileLists.h"

namespace gv {

// Named accessors cover the record in rising offset order, save UserLevel at 4998 and colour
// groups 14 to 21; bytes such as 960 to 2959 or 2999 to 4997 are covered by none of them and are
// kept only as part of the whole block.
class clsProjectGORV {
 public:
  // Every offset used below stays inside this size; the highest field, CreditBGM, ends at byte
  // 15119, so no accessor covers the last 1967 bytes.
  static constexpr std::size_t FileSize = 17087;
  // Five weapon classes by four facings, 33 bytes apart from 300, so entry 19 ends at byte 958.
  static constexpr int EffectCount = 20;
  // Four bytes apart from 6999, so group 21 takes bytes 7083 to 7086.
  static constexpr int ColorGroupCount = 22;
  // 365 bytes apart from 9247, page 1 first; page 16 starts at 14722.
  static constexpr int CreditPageCount = 16;

  // Starts from a fresh FileSize block and sets eight defaults; every other field keeps the fresh
  // block's value until InputFile succeeds.
  clsProjectGORV();

  // ---- used-file lists ----
  std::string UseFilesSystemFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::System, Index); }
  // Each kind's four members forward to useFiles_ with that kind's UseFileKind and pass aFile and
  // Index on unchanged; what FileAdd's result means is decided by clsUseFileLists.
  bool UseFilesSystemFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::System, aFile); }
  bool UseFilesSystemChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::System, Index); }
  void SetUseFilesSystemChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::System, Index, aChecked);
  }
  std::string UseFilesAdventureStageFile(std::int16_t Index) const {
    return useFiles_.File(UseFileKind::AdventureStage, Index);
  }
  bool UseFilesAdventureStageFileAdd(const std::string& aFile) {
    return useFiles_.FileAdd(UseFileKind::AdventureStage, aFile);
  }
  bool UseFilesAdventureStageChecked(std::int16_t Index) const {
    return useFiles_.Checked(UseFileKind::AdventureStage, Index);
  }
  void SetUseFilesAdventureStageChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::AdventureStage, Index, aChecked);
  }
  std::string UseFilesBattleStageFile(std::int16_t Index) const {
    return useFiles_.File(UseFileKind::BattleStage, Index);
  }
  bool UseFilesBattleStageFileAdd(const std::string& aFile) {
    return useFiles_.FileAdd(UseFileKind::BattleStage, aFile);
  }
  bool UseFilesBattleStageChecked(std::int16_t Index) const {
    return useFiles_.Checked(UseFileKind::BattleStage, Index);
  }
  void SetUseFilesBattleStageChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::BattleStage, Index, aChecked);
  }
  std::string UseFilesClothFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Cloth, Index); }
  bool UseFilesClothFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Cloth, aFile); }
  bool UseFilesClothChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Cloth, Index); }
  void SetUseFilesClothChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Cloth, Index, aChecked);
  }
  // A used-file list only; it is apart from the Effect(k) texts the record holds from byte 300.
  std::string UseFilesEffectFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Effect, Index); }
  bool UseFilesEffectFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Effect, aFile); }
  bool UseFilesEffectChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Effect, Index); }
  void SetUseFilesEffectChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Effect, Index, aChecked);
  }
  std::string UseFilesJobFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Job, Index); }
  bool UseFilesJobFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Job, aFile); }
  bool UseFilesJobChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Job, Index); }
  void SetUseFilesJobChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Job, Index, aChecked);
  }
  std::string UseFilesKeyItemFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::KeyItem, Index); }
  bool UseFilesKeyItemFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::KeyItem, aFile); }
  bool UseFilesKeyItemChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::KeyItem, Index); }
  void SetUseFilesKeyItemChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::KeyItem, Index, aChecked);
  }
  std::string UseFilesMovieFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Movie, Index); }
  bool UseFilesMovieFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Movie, aFile); }
  bool UseFilesMovieChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Movie, Index); }
  void SetUseFilesMovieChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Movie, Index, aChecked);
  }
  std::string UseFilesMusicFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Music, Index); }
  bool UseFilesMusicFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Music, aFile); }
  bool UseFilesMusicChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Music, Index); }
  void SetUseFilesMusicChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Music, Index, aChecked);
  }
  std::string UseFilesPictureStageFile(std::int16_t Index) const {
    return useFiles_.File(UseFileKind::PictureStage, Index);
  }
  bool UseFilesPictureStageFileAdd(const std::string& aFile) {
    return useFiles_.FileAdd(UseFileKind::PictureStage, aFile);
  }
  bool UseFilesPictureStageChecked(std::int16_t Index) const {
    return useFiles_.Checked(UseFileKind::PictureStage, Index);
  }
  void SetUseFilesPictureStageChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::PictureStage, Index, aChecked);
  }
  std::string UseFilesSoundFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Sound, Index); }
  bool UseFilesSoundFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Sound, aFile); }
  bool UseFilesSoundChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Sound, Index); }
  void SetUseFilesSoundChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Sound, Index, aChecked);
  }
  // Apart from BalanceDefaultStrategy at 2966: adding a file here leaves that text as it is.
  std::string UseFilesStrategyFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Strategy, Index); }
  bool UseFilesStrategyFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Strategy, aFile); }
  bool UseFilesStrategyChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Strategy, Index); }
  void SetUseFilesStrategyChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Strategy, Index, aChecked);
  }
  std::string UseFilesTeamFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Team, Index); }
  bool UseFilesTeamFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Team, aFile); }
  bool UseFilesTeamChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Team, Index); }
  void SetUseFilesTeamChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Team, Index, aChecked);
  }
  std::string UseFilesUnitFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Unit, Index); }
  bool UseFilesUnitFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Unit, aFile); }
  bool UseFilesUnitChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Unit, Index); }
  void SetUseFilesUnitChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Unit, Index, aChecked);
  }
  std::string UseFilesUsableItemFile(std::int16_t Index) const {
    return useFiles_.File(UseFileKind::UsableItem, Index);
  }
  bool UseFilesUsableItemFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::UsableItem, aFile); }
  bool UseFilesUsableItemChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::UsableItem, Index); }
  void SetUseFilesUsableItemChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::UsableItem, Index, aChecked);
  }
  std::string UseFilesWeaponFile(std::int16_t Index) const { return useFiles_.File(UseFileKind::Weapon, Index); }
  bool UseFilesWeaponFileAdd(const std::string& aFile) { return useFiles_.FileAdd(UseFileKind::Weapon, aFile); }
  bool UseFilesWeaponChecked(std::int16_t Index) const { return useFiles_.Checked(UseFileKind::Weapon, Index); }
  void SetUseFilesWeaponChecked(std::int16_t Index, bool aChecked) {
    useFiles_.SetChecked(UseFileKind::Weapon, Index, aChecked);
  }
  // Forwards to clsUseFileLists::Clear; rec_ and path_ are left untouched.
  void UseFilesClear() { useFiles_.Clear(); }
  // aFolder goes to clsUseFileLists::Size unchanged; the total comes back as a signed 64-bit
  // value.
  std::int64_t UseFilesSize(const std::string& aFolder) const { return useFiles_.Size(aFolder); }
  // Both folders, the progress setter and its start value go to clsUseFileLists::Copy as given;
  // const because useFiles_ is only read through its const Copy.
  bool UseFilesCopy(const std::string& aSrcFolder, const std::string& aDestFolder, const ProgressSetter& aProgressBar,
                    std::int16_t aStartValue) const {
    return useFiles_.Copy(aSrcFolder, aDestFolder, aProgressBar, aStartValue);
  }
  // Takes the same arguments as UseFilesCopy and forwards them to clsUseFileLists::Exists.
  bool UseFilesExists(const std::string& aSrcFolder, const std::string& aDestFolder, const ProgressSetter& aProgressBar,
                      std::int16_t aStartValue) const {
    return useFiles_.Exists(aSrcFolder, aDestFolder, aProgressBar, aStartValue);
  }
  // The lists by kind, for callers that walk all of them.
  clsUseFileLists& UseFiles() { return useFiles_; }
  // The read-only view for const callers; the non-const overload above lets callers change the
  // lists directly, past the per-kind members.
  const clsUseFileLists& UseFiles() const { return useFiles_; }

  // ---- scenario ----
  bool Fixed() const { return rec_.Byte(0) != 0; }
  // Stores 1 or 0, while Fixed reads any nonzero byte as true, so a byte of 7 from a file reads
  // true and stays 7 until SetFixed rewrites it.
  void SetFixed(bool v) { rec_.SetByte(0, v ? 1 : 0); }
  // Sits at 4998, apart from the other scenario bytes, between the balance fields ending at 2998
  // and the colours starting at 6999.
  std::uint8_t UserLevel() const { return rec_.Byte(4998); }
  void SetUserLevel(std::uint8_t v) { rec_.SetByte(4998, v); }
  // Bytes 1 to 64; each text in this section is followed by one byte no accessor covers, so the
  // next field starts at offset + length + 1, e.g. 1 + 64 + 1 = 66 for the author.
  std::string ScenarioTitle() const { return rec_.Text(1, 64); }
  // v goes to SetText as given, without the trimming SetBalanceDefaultStrategy applies.
  void SetScenarioTitle(const std::string& v) { rec_.SetText(1, 64, v); }
  std::string ScenarioAuthor() const { return rec_.Text(66, 64); }
  void SetScenarioAuthor(const std::string& v) { rec_.SetText(66, 64, v); }
  std::string ScenarioAbout() const { return rec_.Text(131, 64); }
  void SetScenarioAbout(const std::string& v) { rec_.SetText(131, 64, v); }
  // Byte 196 follows the About text's spare byte at 195.
  std::uint8_t PlayMode() const { return rec_.Byte(196); }
  void SetPlayMode(std::uint8_t v) { rec_.SetByte(196, v); }
  // One byte, so 0 to 255; the constructor's 60 fits.
  std::uint8_t TimeOut() const { return rec_.Byte(197); }
  void SetTimeOut(std::uint8_t v) { rec_.SetByte(197, v); }
  // Bytes 198 to 229; byte 230 is the spare one before WinSound.
  std::string TeamBGM() const { return rec_.Text(198, 32); }
  void SetTeamBGM(const std::string& v) { rec_.SetText(198, 32, v); }
  std::string WinSound() const { return rec_.Text(231, 32); }
  void SetWinSound(const std::string& v) { rec_.SetText(231, 32, v); }
  // Bytes 264 to 295; byte 296 is spare, then the overlay byte at 297.
  std::string LoseSound() const { return rec_.Text(264, 32); }
  void SetLoseSound(const std::string& v) { rec_.SetText(264, 32, v); }
  std::uint8_t WinLoseOverlay() const { return rec_.Byte(297); }
  void SetWinLoseOverlay(std::uint8_t v) { rec_.SetByte(297, v); }
  // The only 16-bit field of this class, at bytes 298 and 299, read as signed; the effect texts
  // start right after it at 300.
  std::int16_t WinLoseViewTime() const { return rec_.Int16(298); }
  void SetWinLoseViewTime(std::int16_t v) { rec_.SetInt16(298, v); }

  // ---- attack effects: entry k (0 to 19) by weapon class and facing ----
  std::string EffectSwordLD() const { return Effect(0); }
  void SetEffectSwordLD(const std::string& v) { SetEffect(0, v); }
  std::string EffectSwordLU() const { return Effect(1); }
  void SetEffectSwordLU(const std::string& v) { SetEffect(1, v); }
  std::string EffectSwordRD() const { return Effect(2); }
  void SetEffectSwordRD(const std::string& v) { SetEffect(2, v); }
  std::string EffectSwordRU() const { return Effect(3); }
  void SetEffectSwordRU(const std::string& v) { SetEffect(3, v); }
  // Hammer starts at entry 4, byte 300 + 132 = 432.
  std::string EffectHammerLD() const { return Effect(4); }
  void SetEffectHammerLD(const std::string& v) { SetEffect(4, v); }
  std::string EffectHammerLU() const { return Effect(5); }
  void SetEffectHammerLU(const std::string& v) { SetEffect(5, v); }
  std::string EffectHammerRD() const { return Effect(6); }
  void SetEffectHammerRD(const std::string& v) { SetEffect(6, v); }
  std::string EffectHammerRU() const { return Effect(7); }
  void SetEffectHammerRU(const std::string& v) { SetEffect(7, v); }
  // Spear starts at entry 8, byte 564.
  std::string EffectSpearLD() const { return Effect(8); }
  void SetEffectSpearLD(const std::string& v) { SetEffect(8, v); }
  std::string EffectSpearLU() const { return Effect(9); }
  void SetEffectSpearLU(const std::string& v) { SetEffect(9, v); }
  std::string EffectSpearRD() const { return Effect(10); }
  void SetEffectSpearRD(const std::string& v) { SetEffect(10, v); }
  std::string EffectSpearRU() const { return Effect(11); }
  void SetEffectSpearRU(const std::string& v) { SetEffect(11, v); }
  // Punch starts at entry 12, byte 696.
  std::string EffectPunchLD() const { return Effect(12); }
  void SetEffectPunchLD(const std::string& v) { SetEffect(12, v); }
  std::string EffectPunchLU() const { return Effect(13); }
  void SetEffectPunchLU(const std::string& v) { SetEffect(13, v); }
  std::string EffectPunchRD() const { return Effect(14); }
  void SetEffectPunchRD(const std::string& v) { SetEffect(14, v); }
  std::string EffectPunchRU() const { return Effect(15); }
  void SetEffectPunchRU(const std::string& v) { SetEffect(15, v); }
  // Bow starts at entry 16, byte 828; entry 19 ends at byte 958.
  std::string EffectBowLD() const { return Effect(16); }
  void SetEffectBowLD(const std::string& v) { SetEffect(16, v); }
  std::string EffectBowLU() const { return Effect(17); }
  void SetEffectBowLU(const std::string& v) { SetEffect(17, v); }
  std::string EffectBowRD() const { return Effect(18); }
  void SetEffectBowRD(const std::string& v) { SetEffect(18, v); }
  std::string EffectBowRU() const { return Effect(19); }
  void SetEffectBowRU(const std::string& v) { SetEffect(19, v); }
  // A k outside 0 to 19 is refused by CheckIndex before the record is read.
  std::string Effect(int k) const;
  // Same check as Effect; the text is stored as given, not trimmed.
  void SetEffect(int k, const std::string& v);

  // ---- balance ----
  std::uint8_t BalanceExpPercent() const { return rec_.Byte(2960); }
  void SetBalanceExpPercent(std::uint8_t v) { rec_.SetByte(2960, v); }
  std::uint8_t BalanceMoneyPercent() const { return rec_.Byte(2961); }
  void SetBalanceMoneyPercent(std::uint8_t v) { rec_.SetByte(2961, v); }
  // A byte, not a bool: any value is stored and read back as given.
  std::uint8_t BalanceLeaderDeathIsGameover() const { return rec_.Byte(2962); }
  void SetBalanceLeaderDeathIsGameover(std::uint8_t v) { rec_.SetByte(2962, v); }
  std::uint8_t BalanceNoLost() const { return rec_.Byte(2963); }
  void SetBalanceNoLost(std::uint8_t v) { rec_.SetByte(2963, v); }
  std::uint8_t BalanceLostLimit() const { return rec_.Byte(2964); }
  void SetBalanceLostLimit(std::uint8_t v) { rec_.SetByte(2964, v); }
  std::uint8_t BalanceEnemyLevelType() const { return rec_.Byte(2965); }
  void SetBalanceEnemyLevelType(std::uint8_t v) { rec_.SetByte(2965, v); }
  // 32 characters at bytes 2966 to 2997.
  std::string BalanceDefaultStrategy() const { return rec_.Text(2966, 32); }
  // Trims v before storing; it is the only text setter of this class that does.
  void SetBalanceDefaultStrategy(const std::string& v);
  // Byte 2998 follows the strategy text with no spare byte, unlike the scenario texts.
  std::uint8_t BalanceViewEnemyInfo() const { return rec_.Byte(2998); }
  void SetBalanceViewEnemyInfo(std::uint8_t v) { rec_.SetByte(2998, v); }

  // The path given to the last InputFile, trimmed.
  std::string Path() const;

  // ---- colours: group g (0 to 21) in file order; bytes blue, green, red ----
  std::uint8_t ColorASMessageForeR() const { return ColorRed(0); }
  // Within a group, red is at group offset + 2, green at + 1 and blue at + 0; group 0 has blue at
  // 6999, green at 7000 and red at 7001.
  std::uint8_t ColorASMessageForeG() const { return ColorGreen(0); }
  std::uint8_t ColorASMessageForeB() const { return ColorBlue(0); }
  // Example: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
  std::uint32_t ColorASMessageForeRGB() const { return ColorRGB(0); }
  // Each setter writes one channel byte and leaves the other two as they are.
  void SetColorASMessageForeR(std::uint8_t v) { SetColorRed(0, v); }
  void SetColorASMessageForeG(std::uint8_t v) { SetColorGreen(0, v); }
  void SetColorASMessageForeB(std::uint8_t v) { SetColorBlue(0, v); }
  // Group 1, from byte 7003.
  std::uint8_t ColorASMessageBackR() const { return ColorRed(1); }
  std::uint8_t ColorASMessageBackG() const { return ColorGreen(1); }
  std::uint8_t ColorASMessageBackB() const { return ColorBlue(1); }
  std::uint32_t ColorASMessageBackRGB() const { return ColorRGB(1); }
  void SetColorASMessageBackR(std::uint8_t v) { SetColorRed(1, v); }
  void SetColorASMessageBackG(std::uint8_t v) { SetColorGreen(1, v); }
  void SetColorASMessageBackB(std::uint8_t v) { SetColorBlue(1, v); }
  // Group 2, from byte 7007.
  std::uint8_t ColorBSMessageForeR() const { return ColorRed(2); }
  std::uint8_t ColorBSMessageForeG() const { return ColorGreen(2); }
  std::uint8_t ColorBSMessageForeB() const { return ColorBlue(2); }
  std::uint32_t ColorBSMessageForeRGB() const { return ColorRGB(2); }
  void SetColorBSMessageForeR(std::uint8_t v) { SetColorRed(2, v); }
  void SetColorBSMessageForeG(std::uint8_t v) { SetColorGreen(2, v); }
  void SetColorBSMessageForeB(std::uint8_t v) { SetColorBlue(2, v); }
  std::uint8_t ColorBSMessageBackR() const { return ColorRed(3); }
  std::uint8_t ColorBSMessageBackG() const { return ColorGreen(3); }
  std::uint8_t ColorBSMessageBackB() const { return ColorBlue(3); }
  std::uint32_t ColorBSMessageBackRGB() const { return ColorRGB(3); }
  void SetColorBSMessageBackR(std::uint8_t v) { SetColorRed(3, v); }
  void SetColorBSMessageBackG(std::uint8_t v) { SetColorGreen(3, v); }
  void SetColorBSMessageBackB(std::uint8_t v) { SetColorBlue(3, v); }
  // Group 4, from byte 7015.
  std::uint8_t ColorASUnitNormalForeR() const { return ColorRed(4); }
  std::uint8_t ColorASUnitNormalForeG() const { return ColorGreen(4); }
  std::uint8_t ColorASUnitNormalForeB() const { return ColorBlue(4); }
  std::uint32_t ColorASUnitNormalForeRGB() const { return ColorRGB(4); }
  void SetColorASUnitNormalForeR(std::uint8_t v) { SetColorRed(4, v); }
  void SetColorASUnitNormalForeG(std::uint8_t v) { SetColorGreen(4, v); }
  void SetColorASUnitNormalForeB(std::uint8_t v) { SetColorBlue(4, v); }
  std::uint8_t ColorASUnitNormalBackR() const { return ColorRed(5); }
  std::uint8_t ColorASUnitNormalBackG() const { return ColorGreen(5); }
  std::uint8_t ColorASUnitNormalBackB() const { return ColorBlue(5); }
  std::uint32_t ColorASUnitNormalBackRGB() const { return ColorRGB(5); }
  void SetColorASUnitNormalBackR(std::uint8_t v) { SetColorRed(5, v); }
  void SetColorASUnitNormalBackG(std::uint8_t v) { SetColorGreen(5, v); }
  void SetColorASUnitNormalBackB(std::uint8_t v) { SetColorBlue(5, v); }
  // Group 6, from byte 7023.
  std::uint8_t ColorASUnitActiveForeR() const { return ColorRed(6); }
  std::uint8_t ColorASUnitActiveForeG() const { return ColorGreen(6); }
  std::uint8_t ColorASUnitActiveForeB() const { return ColorBlue(6); }
  std::uint32_t ColorASUnitActiveForeRGB() const { return ColorRGB(6); }
  void SetColorASUnitActiveForeR(std::uint8_t v) { SetColorRed(6, v); }
  void SetColorASUnitActiveForeG(std::uint8_t v) { SetColorGreen(6, v); }
  void SetColorASUnitActiveForeB(std::uint8_t v) { SetColorBlue(6, v); }
  std::uint8_t ColorASUnitActiveBackR() const { return ColorRed(7); }
  std::uint8_t ColorASUnitActiveBackG() const { return ColorGreen(7); }
  std::uint8_t ColorASUnitActiveBackB() const { return ColorBlue(7); }
  std::uint32_t ColorASUnitActiveBackRGB() const { return ColorRGB(7); }
  void SetColorASUnitActiveBackR(std::uint8_t v) { SetColorRed(7, v); }
  void SetColorASUnitActiveBackG(std::uint8_t v) { SetColorGreen(7, v); }
  void SetColorASUnitActiveBackB(std::uint8_t v) { SetColorBlue(7, v); }
  // Group 8, from byte 7031.
  std::uint8_t ColorASUnitDisableForeR() const { return ColorRed(8); }
  std::uint8_t ColorASUnitDisableForeG() const { return ColorGreen(8); }
  std::uint8_t ColorASUnitDisableForeB() const { return ColorBlue(8); }
  std::uint32_t ColorASUnitDisableForeRGB() const { return ColorRGB(8); }
  void SetColorASUnitDisableForeR(std::uint8_t v) { SetColorRed(8, v); }
  void SetColorASUnitDisableForeG(std::uint8_t v) { SetColorGreen(8, v); }
  void SetColorASUnitDisableForeB(std::uint8_t v) { SetColorBlue(8, v); }
  std::uint8_t ColorASUnitDisableBackR() const { return ColorRed(9); }
  std::uint8_t ColorASUnitDisableBackG() const { return ColorGreen(9); }
  std::uint8_t ColorASUnitDisableBackB() const { return ColorBlue(9); }
  std::uint32_t ColorASUnitDisableBackRGB() const { return ColorRGB(9); }
  void SetColorASUnitDisableBackR(std::uint8_t v) { SetColorRed(9, v); }
  void SetColorASUnitDisableBackG(std::uint8_t v) { SetColorGreen(9, v); }
  void SetColorASUnitDisableBackB(std::uint8_t v) { SetColorBlue(9, v); }
  // Group 10, from byte 7039.
  std::uint8_t ColorASStatusNormalForeR() const { return ColorRed(10); }
  std::uint8_t ColorASStatusNormalForeG() const { return ColorGreen(10); }
  std::uint8_t ColorASStatusNormalForeB() const { return ColorBlue(10); }
  std::uint32_t ColorASStatusNormalForeRGB() const { return ColorRGB(10); }
  void SetColorASStatusNormalForeR(std::uint8_t v) { SetColorRed(10, v); }
  void SetColorASStatusNormalForeG(std::uint8_t v) { SetColorGreen(10, v); }
  void SetColorASStatusNormalForeB(std::uint8_t v) { SetColorBlue(10, v); }
  std::uint8_t ColorASStatusNormalBackR() const { return ColorRed(11); }
  std::uint8_t ColorASStatusNormalBackG() const { return ColorGreen(11); }
  std::uint8_t ColorASStatusNormalBackB() const { return ColorBlue(11); }
  std::uint32_t ColorASStatusNormalBackRGB() const { return ColorRGB(11); }
  void SetColorASStatusNormalBackR(std::uint8_t v) { SetColorRed(11, v); }
  void SetColorASStatusNormalBackG(std::uint8_t v) { SetColorGreen(11, v); }
  void SetColorASStatusNormalBackB(std::uint8_t v) { SetColorBlue(11, v); }
  // Group 12, from byte 7047; groups 14 to 17 are named further below, after groups 18 to 21.
  std::uint8_t ColorASStatusActiveForeR() const { return ColorRed(12); }
  std::uint8_t ColorASStatusActiveForeG() const { return ColorGreen(12); }
  std::uint8_t ColorASStatusActiveForeB() const { return ColorBlue(12); }
  std::uint32_t ColorASStatusActiveForeRGB() const { return ColorRGB(12); }
  void SetColorASStatusActiveForeR(std::uint8_t v) { SetColorRed(12, v); }
  void SetColorASStatusActiveForeG(std::uint8_t v) { SetColorGreen(12, v); }
  void SetColorASStatusActiveForeB(std::uint8_t v) { SetColorBlue(12, v); }
  std::uint8_t ColorASStatusActiveBackR() const { return ColorRed(13); }
  std::uint8_t ColorASStatusActiveBackG() const { return ColorGreen(13); }
  std::uint8_t ColorASStatusActiveBackB() const { return ColorBlue(13); }
  std::uint32_t ColorASStatusActiveBackRGB() const { return ColorRGB(13); }
  void SetColorASStatusActiveBackR(std::uint8_t v) { SetColorRed(13, v); }
  void SetColorASStatusActiveBackG(std::uint8_t v) { SetColorGreen(13, v); }
  void SetColorASStatusActiveBackB(std::uint8_t v) { SetColorBlue(13, v); }
  // Group 18, from byte 7071; the EndTitle and EndStaff groups 18 to 21 are declared before the
  // damage groups 14 to 17, so declaration order is not offset order.
  std::uint8_t ColorEndTitleForeR() const { return ColorRed(18); }
  std::uint8_t ColorEndTitleForeG() const { return ColorGreen(18); }
  std::uint8_t ColorEndTitleForeB() const { return ColorBlue(18); }
  std::uint32_t ColorEndTitleForeRGB() const { return ColorRGB(18); }
  void SetColorEndTitleForeR(std::uint8_t v) { SetColorRed(18, v); }
  void SetColorEndTitleForeG(std::uint8_t v) { SetColorGreen(18, v); }
  void SetColorEndTitleForeB(std::uint8_t v) { SetColorBlue(18, v); }
  std::uint8_t ColorEndTitleBackR() const { return ColorRed(19); }
  std::uint8_t ColorEndTitleBackG() const { return ColorGreen(19); }
  std::uint8_t ColorEndTitleBackB() const { return ColorBlue(19); }
  std::uint32_t ColorEndTitleBackRGB() const { return ColorRGB(19); }
  void SetColorEndTitleBackR(std::uint8_t v) { SetColorRed(19, v); }
  void SetColorEndTitleBackG(std::uint8_t v) { SetColorGreen(19, v); }
  void SetColorEndTitleBackB(std::uint8_t v) { SetColorBlue(19, v); }
  // Group 20, from byte 7079.
  std::uint8_t ColorEndStaffForeR() const { return ColorRed(20); }
  std::uint8_t ColorEndStaffForeG() const { return ColorGreen(20); }
  std::uint8_t ColorEndStaffForeB() const { return ColorBlue(20); }
  std::uint32_t ColorEndStaffForeRGB() const { return ColorRGB(20); }
  void SetColorEndStaffForeR(std::uint8_t v) { SetColorRed(20, v); }
  void SetColorEndStaffForeG(std::uint8_t v) { SetColorGreen(20, v); }
  void SetColorEndStaffForeB(std::uint8_t v) { SetColorBlue(20, v); }
  // Group 21, the last, from byte 7083; its byte 7086, like every group's fourth byte, is covered
  // by no accessor.
  std::uint8_t ColorEndStaffBackR() const { return ColorRed(21); }
  std::uint8_t ColorEndStaffBackG() const { return ColorGreen(21); }
  std::uint8_t ColorEndStaffBackB() const { return ColorBlue(21); }
  std::uint32_t ColorEndStaffBackRGB() const { return ColorRGB(21); }
  void SetColorEndStaffBackR(std::uint8_t v) { SetColorRed(21, v); }
  void SetColorEndStaffBackG(std::uint8_t v) { SetColorGreen(21, v); }
  void SetColorEndStaffBackB(std::uint8_t v) { SetColorBlue(21, v); }
  // Group 14, from byte 7055.
  std::uint8_t ColorBSDamage1ForeR() const { return ColorRed(14); }
  std::uint8_t ColorBSDamage1ForeG() const { return ColorGreen(14); }
  std::uint8_t ColorBSDamage1ForeB() const { return ColorBlue(14); }
  std::uint32_t ColorBSDamage1ForeRGB() const { return ColorRGB(14); }
  void SetColorBSDamage1ForeR(std::uint8_t v) { SetColorRed(14, v); }
  void SetColorBSDamage1ForeG(std::uint8_t v) { SetColorGreen(14, v); }
  void SetColorBSDamage1ForeB(std::uint8_t v) { SetColorBlue(14, v); }
  std::uint8_t ColorBSDamage1BackR() const { return ColorRed(15); }
  std::uint8_t ColorBSDamage1BackG() const { return ColorGreen(15); }
  std::uint8_t ColorBSDamage1BackB() const { return ColorBlue(15); }
  std::uint32_t ColorBSDamage1BackRGB() const { return ColorRGB(15); }
  void SetColorBSDamage1BackR(std::uint8_t v) { SetColorRed(15, v); }
  void SetColorBSDamage1BackG(std::uint8_t v) { SetColorGreen(15, v); }
  void SetColorBSDamage1BackB(std::uint8_t v) { SetColorBlue(15, v); }
  // Group 16, from byte 7063.
  std::uint8_t ColorBSDamage2ForeR() const { return ColorRed(16); }
  std::uint8_t ColorBSDamage2ForeG() const { return ColorGreen(16); }
  std::uint8_t ColorBSDamage2ForeB() const { return ColorBlue(16); }
  std::uint32_t ColorBSDamage2ForeRGB() const { return ColorRGB(16); }
  void SetColorBSDamage2ForeR(std::uint8_t v) { SetColorRed(16, v); }
  void SetColorBSDamage2ForeG(std::uint8_t v) { SetColorGreen(16, v); }
  void SetColorBSDamage2ForeB(std::uint8_t v) { SetColorBlue(16, v); }
  // Group 17, from byte 7067, ending at 7070 just before group 18.
  std::uint8_t ColorBSDamage2BackR() const { return ColorRed(17); }
  std::uint8_t ColorBSDamage2BackG() const { return ColorGreen(17); }
  std::uint8_t ColorBSDamage2BackB() const { return ColorBlue(17); }
  std::uint32_t ColorBSDamage2BackRGB() const { return ColorRGB(17); }
  void SetColorBSDamage2BackR(std::uint8_t v) { SetColorRed(17, v); }
  void SetColorBSDamage2BackG(std::uint8_t v) { SetColorGreen(17, v); }
  void SetColorBSDamage2BackB(std::uint8_t v) { SetColorBlue(17, v); }
  // Every colour accessor comes here or to the setters below, so ColorOffset refuses a g outside 0
  // to 21 for all of them.
  std::uint8_t ColorRed(int g) const { return rec_.Byte(ColorOffset(g) + 2); }
  std::uint8_t ColorGreen(int g) const { return rec_.Byte(ColorOffset(g) + 1); }
  std::uint8_t ColorBlue(int g) const { return rec_.Byte(ColorOffset(g)); }
  // R + G * 256 + B * 65536.
  std::uint32_t ColorRGB(int g) const;
  // The range check in ColorOffset runs before the byte is written, so a bad g leaves the record
  // unchanged.
  void SetColorRed(int g, std::uint8_t v) { rec_.SetByte(ColorOffset(g) + 2, v); }
  void SetColorGreen(int g, std::uint8_t v) { rec_.SetByte(ColorOffset(g) + 1, v); }
  void SetColorBlue(int g, std::uint8_t v) { rec_.SetByte(ColorOffset(g), v); }

  // ---- credits: page Index 1 to 16 ----
  std::string CreditTitle(std::int16_t Index) const { return rec_.Text(CreditOffset(Index), 32); }
  // A page holds a title and four staff lines at +0, +33, +66, +99 and +132, 32 characters each;
  // they end at +163, so no accessor covers the other 201 bytes of each 365-byte page.
  void SetCreditTitle(std::int16_t Index, const std::string& v) { rec_.SetText(CreditOffset(Index), 32, v); }
  // Example: page 2's first staff line is at 9247 + 365 + 33 = 9645.
  std::string CreditStaff1(std::int16_t Index) const { return rec_.Text(CreditOffset(Index) + 33, 32); }
  void SetCreditStaff1(std::int16_t Index, const std::string& v) { rec_.SetText(CreditOffset(Index) + 33, 32, v); }
  std::string CreditStaff2(std::int16_t Index) const { return rec_.Text(CreditOffset(Index) + 66, 32); }
  void SetCreditStaff2(std::int16_t Index, const std::string& v) { rec_.SetText(CreditOffset(Index) + 66, 32, v); }
  std::string CreditStaff3(std::int16_t Index) const { return rec_.Text(CreditOffset(Index) + 99, 32); }
  void SetCreditStaff3(std::int16_t Index, const std::string& v) { rec_.SetText(CreditOffset(Index) + 99, 32, v); }
  // Page 16's last staff line is at 14722 + 132 = 14854 and ends at 14885.
  std::string CreditStaff4(std::int16_t Index) const { return rec_.Text(CreditOffset(Index) + 132, 32); }
  void SetCreditStaff4(std::int16_t Index, const std::string& v) { rec_.SetText(CreditOffset(Index) + 132, 32, v); }
  // Byte 15087 comes right after page 16, which spans 14722 to 15086.
  std::uint8_t CreditScroll() const { return rec_.Byte(15087); }
  void SetCreditScroll(std::uint8_t v) { rec_.SetByte(15087, v); }
  // Bytes 15088 to 15119, the highest field of the record.
  std::string CreditBGM() const { return rec_.Text(15088, 32); }
  void SetCreditBGM(const std::string& v) { rec_.SetText(15088, 32, v); }

  // ---- file ----
  // Writes the whole record; a failure is reported and gives false.
  bool OutputFile(const std::string& aPath) const;
  // Keeps aPath in Path first, then reads the whole record; a missing, short,
  // long or unreadable file is reported, gives false and keeps the record.
  bool InputFile(const std::string& aPath);

  // The record's bytes as the file holds them.
  const RecordBlock& Record() const { return rec_; }

 private:
  // Shared by every colour accessor; refuses g before computing 6999 + 4 * g.
  static std::size_t ColorOffset(int g);
  // Pages count from 1, unlike effects and colours, which count from 0; Index 1 gives 9247.
  static std::size_t CreditOffset(std::int16_t Index);

  // Holds every saved setting; the constructor sizes it to FileSize, and InputFile replaces its
  // contents only on a whole read.
  RecordBlock rec_;
  // Set by InputFile before the read, so it holds even a path whose read failed; it is not part of
  // rec_.
  std::string path_;
  // Held only here; OutputFile writes rec_ alone, so nothing in the lists reaches the file.
  clsUseFileLists useFiles_;
};

}  // namespace gv
