/*
 * Maps each of the 82 term positions to a fixed slot in the record and implements the term table's
 * reads, writes and file transfer through that map. kTerms lists each term in interface order,
 * with its property name, byte offset, width and default word. Field turns a 1-based position into
 * its entry after a range check, and Term, SetTerm and TermName all go through Field. The
 * constructor sizes the record to the file length and then writes every default word into its
 * slot, so a new table already holds the defaults. File output and input are handed whole to the
 * shared record file helpers.
 */
#include "model/clsProjectGorvString.h"

#include "common/Arith.h"
#include "model/RecordFiles.h"

namespace gv {
namespace {

// One term's slot. name is the property name that TermName returns, offset and width give the byte
// range in the record, and defaultText is what the constructor writes there. Width is 12 bytes for
// every term except the four battle goal words, which have 20.
struct TermField {
  const char* name;
  std::size_t offset;
  std::size_t width;
  const char* defaultText;
};

// By interface position; the offsets are those of the file, where each field
// is followed by one reserved byte and the groups by reserved blocks.
const TermField kTerms[clsProjectGorvString::TermCount] = {
    {"BSCommandNameMove", 9461, 12, "이동"},
    {"BSCommandNameDoing", 9474, 12, "행동"},
    {"BSCommandNameWait", 9487, 12, "대기"},
    {"BSCommandNameItem", 9500, 12, "아이템"},
    {"BSCommandNameStatus", 9513, 12, "상태"},
    {"ASCommandNameShop", 6, 12, "상점"},
    {"ASCommandNameData", 19, 12, "데이터"},
    {"ASCommandNameOrganize", 45, 12, "편성"},
    {"ASCommandNameGoto", 32, 12, "출발"},
    {"ASGoto1CommandNameExit", 3253, 12, "닫는다"},
    {"ASData1CommandNameSave", 2201, 12, "세이브"},
    {"ASData1CommandNameLoad", 2214, 12, "로드"},
    {"ASData1CommandNameEnd", 2227, 12, "게임종료"},
    {"ASData1CommandNameExit", 2240, 12, "닫는다"},
    {"ASShop1CommandNameBuy", 58, 12, "구입"},
    {"ASShop1CommandNameSell", 71, 12, "매각"},
    {"ASShop1CommandNameExit", 84, 12, "닫는다"},
    {"ASShop2CommandNameWeapon", 97, 12, "무기"},
    {"ASShop2CommandNameCloth", 110, 12, "방어기구"},
    {"ASShop2CommandNameUsableItem", 123, 12, "소모품"},
    {"ASShop2CommandNameExit", 136, 12, "닫는다"},
    {"ASShop2CommandNameNext", 149, 12, "다음 페이지"},
    {"ASShop2CommandNameBack", 162, 12, "이전 페이지"},
    {"ASShop2CommandNamePay", 175, 12, "정산"},
    {"ASShop2CommandNameCancel", 188, 12, "취소"},
    {"ASOrganize1CommandNameStatus", 4266, 12, "상태"},
    {"ASOrganize1CommandNameEquip", 4279, 12, "장비"},
    {"ASOrganize1CommandNameJob", 4292, 12, "직업"},
    {"ASOrganize1CommandNameExit", 4305, 12, "닫는다"},
    {"ASOrganize2JobCommandNameChange", 6422, 12, "체인지"},
    {"ASOrganize2JobCommandNameAbility", 6435, 12, "능력"},
    {"ASOrganize2JobCommandNameExit", 6448, 12, "닫기"},
    {"ASOrganize2EquipCommandNameEquip", 5357, 12, "부착한다"},
    {"ASOrganize2EquipCommandNameRemove", 5370, 12, "벗는다"},
    {"ASOrganize2EquipCommandNameNext", 5383, 12, "다음 페이지"},
    {"ASOrganize2EquipCommandNameBack", 5396, 12, "이전 페이지"},
    {"ASOrganize2EquipCommandNameExit", 5409, 12, "무장하지 않는다"},
    {"ASOrganize2StatusCommandNameNext", 4318, 12, "다음 유닛"},
    {"ASOrganize2StatusCommandNameBack", 4331, 12, "이전 유닛"},
    {"ASOrganize2StatusCommandNameExit", 4344, 12, "닫기"},
    {"ASGlobalWordNameWarFunds", 10526, 12, "자금"},
    {"BSGlobalWordNameCompleteAllDead", 10539, 20, "적을 무찌르자 ！"},
    {"BSGlobalWordNameCompleteLeaderDead", 10560, 20, "리더를 쓰러뜨려라！"},
    {"BSGlobalWordNameCompleteLimitTime", 10581, 20, "페이즈 견뎌내라"},
    {"BSGlobalWordNameCompleteTimeOver", 10602, 20, "페이즈 이내에"},
    {"GlobalWordNameHP", 10623, 12, "HP"},
    {"GlobalWordNameMP", 10636, 12, "MP"},
    {"GlobalWordNamePoison", 10649, 12, "독"},
    {"GlobalWordNameSleep", 10662, 12, "수면"},
    {"GlobalWordNameStone", 10675, 12, "마비"},
    {"GlobalWordNameConfusion", 10688, 12, "착란"},
    {"GlobalWordNameMistake", 10714, 12, "실수"},
    {"GlobalWordNameDie", 10740, 12, "혼수상태"},
    {"GlobalWordNameGuard", 10753, 12, "가드！"},
    {"GlobalWordNameFire", 10766, 12, "불꽃"},
    {"GlobalWordNameWater", 10779, 12, "물"},
    {"GlobalWordNameWind", 10792, 12, "바람"},
    {"GlobalWordNameEarth", 10805, 12, "땅"},
    {"GlobalWordNameDown", 10818, 12, "다운"},
    {"GlobalWordNameUp", 10831, 12, "업"},
    {"GlobalWordNameSpeed", 10844, 12, "Speed"},
    {"GlobalWordNameCT", 10857, 12, "CT"},
    {"GlobalWordNameWpHIT", 10870, 12, "공격성공률"},
    {"GlobalWordNameWpATK", 10883, 12, "공격위력"},
    {"GlobalWordNameWpDEF", 10896, 12, "공격회피율"},
    {"GlobalWordNameWpPRT", 10909, 12, "공격방어력"},
    {"GlobalWordNameMgHIT", 10922, 12, "마법성공률"},
    {"GlobalWordNameMgATK", 10935, 12, "마법위력"},
    {"GlobalWordNameMgDEF", 10948, 12, "마법회피율"},
    {"GlobalWordNameMgPRT", 10961, 12, "마법저항력"},
    {"GlobalWordNameRecover", 10974, 12, "회복"},
    {"GlobalWordNameFailure", 10727, 12, "실패！"},
    {"GlobalWordNameDead", 10701, 12, "혼수상태"},
    {"GlobalWordNameMoney", 10987, 12, "유감"},
    {"GlobalWordNameWeapon", 11000, 12, "무기"},
    {"GlobalWordNameCloth", 11013, 12, "방어"},
    {"GlobalWordNameUsableItem", 11026, 12, "소모품"},
    {"GlobalWordNameKeyItem", 11039, 12, "키 아이템"},
    {"GlobalWordNameRightHand", 11052, 12, "오른쪽"},
    {"GlobalWordNameLeftHand", 11065, 12, "왼쪽"},
    {"GlobalWordNameBody", 11078, 12, "동체"},
    {"GlobalWordNameAccessories", 11091, 12, "그 외"},
};

// Positions are 1-based, so the entry used is position - 1. The check runs first, so 0 or 83
// raises before the array is indexed. Example: position 9 (ASCommandNameGoto) gives kTerms[8],
// offset 32, width 12, yet position 8 lies later in the file at offset 45. Table order follows the
// interface, not the file.
const TermField& Field(int position) {
  CheckIndex(position, 1, clsProjectGorvString::TermCount);
  return kTerms[position - 1];
}

}  // namespace

// rec_ is sized to FileSize before any field is written. Each slot gets its default through
// SetText, so the same width rules as SetTerm apply. Byte 5 (Fixed) and the bytes outside the term
// slots are not written here.
clsProjectGorvString::clsProjectGorvString() : rec_(FileSize) {
  for (const TermField& f : kTerms) rec_.SetText(f.offset, f.width, f.defaultText);
}

// Reads exactly width bytes at the slot's offset. The reserved byte after each slot is never part
// of the result.
std::string clsProjectGorvString::Term(int position) const {
  const TermField& f = Field(position);
  return rec_.Text(f.offset, f.width);
}

// Writes only inside the slot's width, so a long text cannot run into the reserved byte or the
// next term.
void clsProjectGorvString::SetTerm(int position, const std::string& v) {
  const TermField& f = Field(position);
  rec_.SetText(f.offset, f.width, v);
}

// Static because it reads only the constant table. The same range check applies, so an invalid
// position raises rather than giving an empty name.
std::string clsProjectGorvString::TermName(int position) { return Field(position).name; }

// Hands the whole record to the shared writer and returns its success flag.
bool clsProjectGorvString::OutputFile(const std::string& aPath) const { return WriteRecordFile(rec_, aPath); }

// The shared reader decides success; on false the current bytes stay, as the declaration states.
bool clsProjectGorvString::InputFile(const std::string& aPath) { return ReadRecordFile(rec_, aPath); }

}  // namespace gv
