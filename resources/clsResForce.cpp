/*
 * Builds the fixed table of force-type names once, in the constructor, and answers lookups by
 * number or by name. Every listed name is stored padded or cut to 16 characters. Every number
 * absent from kNames keeps an empty string, so Used reports false for it. All reads trim the
 * stored text, so the padding never shows to callers and never blocks a match.
 */
#include "resources/clsResForce.h"

#include <utility>

#include "common/Functions.h"

namespace gv {
namespace {

// Entries are 16 characters; Korean names are counted in characters, not in
// bytes, so none of the built-in names is cut.
constexpr std::size_t kTitleChars = 16;

// Each harmful type from 21 has its helpful counterpart at its number + 100.
const std::pair<int, const char*> kNames[] = {
    {0, "효과없음"},
    {11, "오른손으로 베기"}, {12, "오른손으로 치기"}, {13, "오른손으로 찌르기"}, {14, "오른손으로 때리기"},
    {15, "오른손으로 쏘기"},
    {16, "왼손으로 베기"}, {17, "왼손으로 치기"}, {18, "왼손으로 찌르기"}, {19, "왼손으로 때리기"}, {20, "왼손으로 쏘기"},
    {21, "무속성 데미지"}, {22, "불의 데미지"}, {23, "물의 데미지"}, {24, "땅의 데미지"}, {25, "바람의 데미지"},
    {26, "천둥의 데미지"}, {27, "얼음의 데미지"},
    {31, "MP감소"},
    {41, "상태변화 독"}, {42, "상태변화 수면"}, {43, "상태변화 마비"}, {44, "상태변화 착란"}, {45, "상태변화 전투불능"},
    {51, "속성저하 불"}, {52, "속성저하 물"}, {53, "속성저하 땅"}, {54, "속성저하 바람"},
    {62, "반응속도감소"},
    {71, "무기명중률감소"}, {72, "마법성공률감소"}, {73, "무기위력감소"}, {74, "마법위력감소"},
    {75, "무기회피율감소"}, {76, "마법회피율감소"}, {77, "무기방어력감소"}, {78, "마법방어력감소"},
    {121, "무속성회복"}, {122, "불의 회복"}, {123, "물의 회복"}, {124, "땅의 회복"}, {125, "바람의 회복"},
    {126, "천둥의 회복"}, {127, "얼음의 회복"},
    {131, "MP회복"},
    {141, "상태회복 독"}, {142, "상태회복 수면"}, {143, "상태회복 마비"}, {144, "상태회복 착란"}, {145, "상태회복 전투불능"},
    {151, "속성향상 불"}, {152, "속성향상 물"}, {153, "속성향상 땅"}, {154, "속성향상 바람"},
    {162, "반응속도증가"},
    {171, "무기명중률증가"}, {172, "마법성공률증가"}, {173, "무기위력증가"}, {174, "마법위력증가"},
    {175, "무기회피율증가"}, {176, "마법회피율증가"}, {177, "무기방어력증가"}, {178, "마법방어력증가"},
};

}  // namespace

clsResForce::clsResForce() {
  // Every number in kNames is at most 178, so the cast to a byte never wraps onto another entry.
  for (const auto& [number, name] : kNames) SetOriginalTitle(static_cast<std::uint8_t>(number), name);
}

// Trimming makes an entry holding only blanks count as unused.
bool clsResForce::Used(std::uint8_t number) const { return !TrimFixedString(titles_[number]).empty(); }

std::string clsResForce::OriginalTitle(std::uint8_t number) const { return TrimFixedString(titles_[number]); }

void clsResForce::SetOriginalTitle(std::uint8_t number, const std::string& name) {
  titles_[number] = FixedCharacters(name, kTitleChars);
}

std::int16_t clsResForce::GetForceNumber(const std::string& aTitle) const {
  const std::string title = TrimFixedString(aTitle);
  // A blank title would match every unnamed entry.
  if (title.empty()) return -1;
  // Scans from 255 down, so if two entries ever shared a name the higher number would be returned.
  for (int n = 255; n >= 0; --n)
    if (TrimFixedString(titles_[n]) == title) return static_cast<std::int16_t>(n);
  return -1;
}

}  // namespace gv

