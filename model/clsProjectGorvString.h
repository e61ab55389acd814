/*
 * Holds a scenario's term table in one fixed-size record and exposes each word as a named
 * property. Every named getter and setter forwards to Term or SetTerm with a fixed position. Those
 * look up the term's offset and width in the table of the source file, so the position written in
 * each accessor must match that table's order. A Fixed flag lives in byte 5 of the same record,
 * outside the term slots. Record gives other code read access to the raw bytes.
 */
#pragma once
// The term table: the 82 words a scenario shows on its play screens (command
// names, battle goals, global words), kept as the record of gorvstrg.gpr.
//
// Each term is a getter named as the term and a setter named Set + the term;
// Term(position) reaches them by their position 1 to 82 in that order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/RecordBlock.h"

namespace gv {

// All state is in rec_. The constructor, every accessor and both file methods read or write only
// that record.
class clsProjectGorvString {
 public:
  // Length of the record and of the file. The highest term slot covers bytes 11091 to 11102, so
  // the bytes past it are carried in rec_ with no accessor.
  static constexpr std::size_t FileSize = 31104;
  // Sizes the offset table and bounds every position check. The table entries and the named
  // properties number 82 each, and all three must stay equal when a term is added.
  static constexpr int TermCount = 82;

  // A new table holds the default words.
  clsProjectGorvString();

  // Any non-zero byte reads as true, so a file holding 2 there still reports fixed. Byte 5 lies
  // just before the lowest term slot at offset 6.
  bool Fixed() const { return rec_.Byte(5) != 0; }
  // Writes only 1 or 0, so a non-zero byte loaded from a file becomes 1 once set.
  void SetFixed(bool v) { rec_.SetByte(5, v ? 1 : 0); }

  // Position 1 is kTerms[0], offset 9461. The battle command words come first here but sit after
  // the town command words in the file, spaced 13 bytes apart (12 plus one reserved byte).
  std::string BSCommandNameMove() const { return Term(1); }
  void SetBSCommandNameMove(const std::string& v) { SetTerm(1, v); }
  std::string BSCommandNameDoing() const { return Term(2); }
  void SetBSCommandNameDoing(const std::string& v) { SetTerm(2, v); }
  std::string BSCommandNameWait() const { return Term(3); }
  void SetBSCommandNameWait(const std::string& v) { SetTerm(3, v); }
  std::string BSCommandNameItem() const { return Term(4); }
  void SetBSCommandNameItem(const std::string& v) { SetTerm(4, v); }
  std::string BSCommandNameStatus() const { return Term(5); }
  void SetBSCommandNameStatus(const std::string& v) { SetTerm(5, v); }
  // Position 6 reaches the lowest slot in the file, bytes 6 to 17, right after the Fixed byte. Its
  // reserved byte 18 comes before ASCommandNameData at 19.
  std::string ASCommandNameShop() const { return Term(6); }
  void SetASCommandNameShop(const std::string& v) { SetTerm(6, v); }
  std::string ASCommandNameData() const { return Term(7); }
  void SetASCommandNameData(const std::string& v) { SetTerm(7, v); }
  // Positions 8 and 9 are swapped relative to the file: Organize is stored at offset 45 and Goto
  // at 32. Renumbering these accessors to follow the file would exchange the two words.
  std::string ASCommandNameOrganize() const { return Term(8); }
  void SetASCommandNameOrganize(const std::string& v) { SetTerm(8, v); }
  std::string ASCommandNameGoto() const { return Term(9); }
  void SetASCommandNameGoto(const std::string& v) { SetTerm(9, v); }
  std::string ASGoto1CommandNameExit() const { return Term(10); }
  void SetASGoto1CommandNameExit(const std::string& v) { SetTerm(10, v); }
  std::string ASData1CommandNameSave() const { return Term(11); }
  void SetASData1CommandNameSave(const std::string& v) { SetTerm(11, v); }
  std::string ASData1CommandNameLoad() const { return Term(12); }
  void SetASData1CommandNameLoad(const std::string& v) { SetTerm(12, v); }
  std::string ASData1CommandNameEnd() const { return Term(13); }
  void SetASData1CommandNameEnd(const std::string& v) { SetTerm(13, v); }
  std::string ASData1CommandNameExit() const { return Term(14); }
  void SetASData1CommandNameExit(const std::string& v) { SetTerm(14, v); }
  std::string ASShop1CommandNameBuy() const { return Term(15); }
  void SetASShop1CommandNameBuy(const std::string& v) { SetTerm(15, v); }
  std::string ASShop1CommandNameSell() const { return Term(16); }
  void SetASShop1CommandNameSell(const std::string& v) { SetTerm(16, v); }
  std::string ASShop1CommandNameExit() const { return Term(17); }
  void SetASShop1CommandNameExit(const std::string& v) { SetTerm(17, v); }
  std::string ASShop2CommandNameWeapon() const { return Term(18); }
  void SetASShop2CommandNameWeapon(const std::string& v) { SetTerm(18, v); }
  std::string ASShop2CommandNameCloth() const { return Term(19); }
  void SetASShop2CommandNameCloth(const std::string& v) { SetTerm(19, v); }
  std::string ASShop2CommandNameUsableItem() const { return Term(20); }
  void SetASShop2CommandNameUsableItem(const std::string& v) { SetTerm(20, v); }
  std::string ASShop2CommandNameExit() const { return Term(21); }
  void SetASShop2CommandNameExit(const std::string& v) { SetTerm(21, v); }
  std::string ASShop2CommandNameNext() const { return Term(22); }
  void SetASShop2CommandNameNext(const std::string& v) { SetTerm(22, v); }
  std::string ASShop2CommandNameBack() const { return Term(23); }
  void SetASShop2CommandNameBack(const std::string& v) { SetTerm(23, v); }
  std::string ASShop2CommandNamePay() const { return Term(24); }
  void SetASShop2CommandNamePay(const std::string& v) { SetTerm(24, v); }
  std::string ASShop2CommandNameCancel() const { return Term(25); }
  void SetASShop2CommandNameCancel(const std::string& v) { SetTerm(25, v); }
  std::string ASOrganize1CommandNameStatus() const { return Term(26); }
  void SetASOrganize1CommandNameStatus(const std::string& v) { SetTerm(26, v); }
  std::string ASOrganize1CommandNameEquip() const { return Term(27); }
  void SetASOrganize1CommandNameEquip(const std::string& v) { SetTerm(27, v); }
  std::string ASOrganize1CommandNameJob() const { return Term(28); }
  void SetASOrganize1CommandNameJob(const std::string& v) { SetTerm(28, v); }
  std::string ASOrganize1CommandNameExit() const { return Term(29); }
  void SetASOrganize1CommandNameExit(const std::string& v) { SetTerm(29, v); }
  std::string ASOrganize2JobCommandNameChange() const { return Term(30); }
  void SetASOrganize2JobCommandNameChange(const std::string& v) { SetTerm(30, v); }
  std::string ASOrganize2JobCommandNameAbility() const { return Term(31); }
  void SetASOrganize2JobCommandNameAbility(const std::string& v) { SetTerm(31, v); }
  std::string ASOrganize2JobCommandNameExit() const { return Term(32); }
  void SetASOrganize2JobCommandNameExit(const std::string& v) { SetTerm(32, v); }
  std::string ASOrganize2EquipCommandNameEquip() const { return Term(33); }
  void SetASOrganize2EquipCommandNameEquip(const std::string& v) { SetTerm(33, v); }
  std::string ASOrganize2EquipCommandNameRemove() const { return Term(34); }
  void SetASOrganize2EquipCommandNameRemove(const std::string& v) { SetTerm(34, v); }
  std::string ASOrganize2EquipCommandNameNext() const { return Term(35); }
  void SetASOrganize2EquipCommandNameNext(const std::string& v) { SetTerm(35, v); }
  std::string ASOrganize2EquipCommandNameBack() const { return Term(36); }
  void SetASOrganize2EquipCommandNameBack(const std::string& v) { SetTerm(36, v); }
  std::string ASOrganize2EquipCommandNameExit() const { return Term(37); }
  void SetASOrganize2EquipCommandNameExit(const std::string& v) { SetTerm(37, v); }
  std::string ASOrganize2StatusCommandNameNext() const { return Term(38); }
  void SetASOrganize2StatusCommandNameNext(const std::string& v) { SetTerm(38, v); }
  std::string ASOrganize2StatusCommandNameBack() const { return Term(39); }
  void SetASOrganize2StatusCommandNameBack(const std::string& v) { SetTerm(39, v); }
  std::string ASOrganize2StatusCommandNameExit() const { return Term(40); }
  void SetASOrganize2StatusCommandNameExit(const std::string& v) { SetTerm(40, v); }
  std::string ASGlobalWordNameWarFunds() const { return Term(41); }
  void SetASGlobalWordNameWarFunds(const std::string& v) { SetTerm(41, v); }
  // Positions 42 to 45 are the only 20-byte slots, at 10539, 10560, 10581 and 10602, each followed
  // by one reserved byte, e.g. 10539 + 20 + 1 = 10560. A text that fits the 20-byte goal slots can
  // be cut when stored in a 12-byte term.
  std::string BSGlobalWordNameCompleteAllDead() const { return Term(42); }
  void SetBSGlobalWordNameCompleteAllDead(const std::string& v) { SetTerm(42, v); }
  std::string BSGlobalWordNameCompleteLeaderDead() const { return Term(43); }
  void SetBSGlobalWordNameCompleteLeaderDead(const std::string& v) { SetTerm(43, v); }
  std::string BSGlobalWordNameCompleteLimitTime() const { return Term(44); }
  void SetBSGlobalWordNameCompleteLimitTime(const std::string& v) { SetTerm(44, v); }
  std::string BSGlobalWordNameCompleteTimeOver() const { return Term(45); }
  void SetBSGlobalWordNameCompleteTimeOver(const std::string& v) { SetTerm(45, v); }
  std::string GlobalWordNameHP() const { return Term(46); }
  void SetGlobalWordNameHP(const std::string& v) { SetTerm(46, v); }
  std::string GlobalWordNameMP() const { return Term(47); }
  void SetGlobalWordNameMP(const std::string& v) { SetTerm(47, v); }
  std::string GlobalWordNamePoison() const { return Term(48); }
  void SetGlobalWordNamePoison(const std::string& v) { SetTerm(48, v); }
  std::string GlobalWordNameSleep() const { return Term(49); }
  void SetGlobalWordNameSleep(const std::string& v) { SetTerm(49, v); }
  std::string GlobalWordNameStone() const { return Term(50); }
  void SetGlobalWordNameStone(const std::string& v) { SetTerm(50, v); }
  std::string GlobalWordNameConfusion() const { return Term(51); }
  void SetGlobalWordNameConfusion(const std::string& v) { SetTerm(51, v); }
  std::string GlobalWordNameMistake() const { return Term(52); }
  void SetGlobalWordNameMistake(const std::string& v) { SetTerm(52, v); }
  // Die (53) and Dead (73) are separate slots at 10740 and 10701 with the same default word.
  // Setting one leaves the other unchanged.
  std::string GlobalWordNameDie() const { return Term(53); }
  void SetGlobalWordNameDie(const std::string& v) { SetTerm(53, v); }
  std::string GlobalWordNameGuard() const { return Term(54); }
  void SetGlobalWordNameGuard(const std::string& v) { SetTerm(54, v); }
  std::string GlobalWordNameFire() const { return Term(55); }
  void SetGlobalWordNameFire(const std::string& v) { SetTerm(55, v); }
  std::string GlobalWordNameWater() const { return Term(56); }
  void SetGlobalWordNameWater(const std::string& v) { SetTerm(56, v); }
  std::string GlobalWordNameWind() const { return Term(57); }
  void SetGlobalWordNameWind(const std::string& v) { SetTerm(57, v); }
  std::string GlobalWordNameEarth() const { return Term(58); }
  void SetGlobalWordNameEarth(const std::string& v) { SetTerm(58, v); }
  std::string GlobalWordNameDown() const { return Term(59); }
  void SetGlobalWordNameDown(const std::string& v) { SetTerm(59, v); }
  std::string GlobalWordNameUp() const { return Term(60); }
  void SetGlobalWordNameUp(const std::string& v) { SetTerm(60, v); }
  std::string GlobalWordNameSpeed() const { return Term(61); }
  void SetGlobalWordNameSpeed(const std::string& v) { SetTerm(61, v); }
  std::string GlobalWordNameCT() const { return Term(62); }
  void SetGlobalWordNameCT(const std::string& v) { SetTerm(62, v); }
  std::string GlobalWordNameWpHIT() const { return Term(63); }
  void SetGlobalWordNameWpHIT(const std::string& v) { SetTerm(63, v); }
  std::string GlobalWordNameWpATK() const { return Term(64); }
  void SetGlobalWordNameWpATK(const std::string& v) { SetTerm(64, v); }
  std::string GlobalWordNameWpDEF() const { return Term(65); }
  void SetGlobalWordNameWpDEF(const std::string& v) { SetTerm(65, v); }
  std::string GlobalWordNameWpPRT() const { return Term(66); }
  void SetGlobalWordNameWpPRT(const std::string& v) { SetTerm(66, v); }
  std::string GlobalWordNameMgHIT() const { return Term(67); }
  void SetGlobalWordNameMgHIT(const std::string& v) { SetTerm(67, v); }
  std::string GlobalWordNameMgATK() const { return Term(68); }
  void SetGlobalWordNameMgATK(const std::string& v) { SetTerm(68, v); }
  std::string GlobalWordNameMgDEF() const { return Term(69); }
  void SetGlobalWordNameMgDEF(const std::string& v) { SetTerm(69, v); }
  std::string GlobalWordNameMgPRT() const { return Term(70); }
  void SetGlobalWordNameMgPRT(const std::string& v) { SetTerm(70, v); }
  std::string GlobalWordNameRecover() const { return Term(71); }
  void SetGlobalWordNameRecover(const std::string& v) { SetTerm(71, v); }
  // Positions 72 and 73 point back into the status word area. Failure is at 10727, between Mistake
  // (10714) and Die (10740), and Dead is at 10701, after Confusion (10688). Their place in this
  // list is not their place in the file.
  std::string GlobalWordNameFailure() const { return Term(72); }
  void SetGlobalWordNameFailure(const std::string& v) { SetTerm(72, v); }
  std::string GlobalWordNameDead() const { return Term(73); }
  void SetGlobalWordNameDead(const std::string& v) { SetTerm(73, v); }
  std::string GlobalWordNameMoney() const { return Term(74); }
  void SetGlobalWordNameMoney(const std::string& v) { SetTerm(74, v); }
  std::string GlobalWordNameWeapon() const { return Term(75); }
  void SetGlobalWordNameWeapon(const std::string& v) { SetTerm(75, v); }
  std::string GlobalWordNameCloth() const { return Term(76); }
  void SetGlobalWordNameCloth(const std::string& v) { SetTerm(76, v); }
  std::string GlobalWordNameUsableItem() const { return Term(77); }
  void SetGlobalWordNameUsableItem(const std::string& v) { SetTerm(77, v); }
  std::string GlobalWordNameKeyItem() const { return Term(78); }
  void SetGlobalWordNameKeyItem(const std::string& v) { SetTerm(78, v); }
  std::string GlobalWordNameRightHand() const { return Term(79); }
  void SetGlobalWordNameRightHand(const std::string& v) { SetTerm(79, v); }
  std::string GlobalWordNameLeftHand() const { return Term(80); }
  void SetGlobalWordNameLeftHand(const std::string& v) { SetTerm(80, v); }
  std::string GlobalWordNameBody() const { return Term(81); }
  void SetGlobalWordNameBody(const std::string& v) { SetTerm(81, v); }
  // Position 82 is the last slot, offset 11091. It is reached by the largest position that the
  // range check accepts.
  std::string GlobalWordNameAccessories() const { return Term(82); }
  void SetGlobalWordNameAccessories(const std::string& v) { SetTerm(82, v); }

  // The term at `position` (1 to 82), trimmed; raises 9 outside.
  std::string Term(int position) const;
  // Stores the text left-justified, cut or blank-padded to the term's field.
  void SetTerm(int position, const std::string& v);
  // The property name of the term at `position`.
  static std::string TermName(int position);

  // Returns whether the shared record writer succeeded. Being const, it leaves the table as it
  // was.
  bool OutputFile(const std::string& aPath) const;
  // A missing, short, long or unreadable file is reported, gives false and
  // keeps the table.
  bool InputFile(const std::string& aPath);

  // Read-only view of the raw bytes for code that needs the record as a whole. The reference is
  // valid only as long as this object lives.
  const RecordBlock& Record() const { return rec_; }

 private:
  // FileSize bytes: Fixed at byte 5, term slots from offset 6 upward, and reserved bytes after
  // each slot and between the groups.
  RecordBlock rec_;
};

}  // namespace gv
