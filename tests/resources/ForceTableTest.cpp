/*
 * Checks the force table built into a fresh clsResForce, with no file read: which numbers from 0
 * to 255 are in use, the names they return, and how GetForceNumber turns a name back into its
 * number. The used numbers form twelve runs besides 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/clsResForce.h"

using namespace gv;

TEST(ForceTable, ListsItsNamedEntriesInNumberOrder) {
  clsResForce force;
  std::vector<int> used;
  for (int n = 0; n <= 255; ++n)
    if (force.Used(static_cast<std::uint8_t>(n))) used.push_back(n);
  std::vector<int> expected = {0};
  auto range = [&](int from, int to) {
    for (int n = from; n <= to; ++n) expected.push_back(n);
  };
  range(11, 27);
  range(31, 31);
  range(41, 45);
  range(51, 54);
  range(62, 62);
  range(71, 78);
  range(121, 127);
  range(131, 131);
  range(141, 145);
  range(151, 154);
  range(162, 162);
  range(171, 178);
  EXPECT_EQ(used, expected);
  // 63 checks the runs: 1 for 0, 17 + 1 + 5 + 4 + 1 + 8 below 100, and 7 + 1 + 5 + 4 + 1 + 8
  // above.
  EXPECT_EQ(used.size(), 63u);
  // An unused number has an empty name.
  EXPECT_EQ(force.OriginalTitle(1), "");
  EXPECT_EQ(force.OriginalTitle(255), "");
}

TEST(ForceTable, NamesComeBackWholeAndWithoutPadding) {
  clsResForce force;
  const std::pair<std::uint8_t, const char*> names[] = {
      {0, "효과없음"},           {11, "오른손으로 베기"},    {13, "오른손으로 찌르기"}, {20, "왼손으로 쏘기"},
      {21, "무속성 데미지"},     {27, "얼음의 데미지"},      {31, "MP감소"},            {45, "상태변화 전투불능"},
      {54, "속성저하 바람"},     {62, "반응속도감소"},       {78, "마법방어력감소"},    {121, "무속성회복"},
      {131, "MP회복"},           {145, "상태회복 전투불능"}, {151, "속성향상 불"},      {162, "반응속도증가"},
      {171, "무기명중률증가"},   {178, "마법방어력증가"},
  };
  for (auto [number, name] : names) EXPECT_EQ(force.OriginalTitle(number), name) << int(number);
}

TEST(ForceTable, GetForceNumberTrimsAndMatchesWholeNamesOnly) {
  clsResForce force;
  const std::pair<std::string, int> cases[] = {
      {"효과없음", 0},           {"  불의 데미지  ", 22},    {"MP회복", 131},
      {"상태회복 전투불능", 145}, {std::string("마법방어력증가\0x", 23), 178},
      {"불의", -1},              {"mp회복", -1},              {"", -1},
      {"    ", -1},              {std::string("\0abc", 4), -1},
  };
  // Spaces around the name are trimmed and text from a NUL on is dropped. What remains must match
  // a whole name exactly, case included, else the result is -1.
  for (const auto& [title, number] : cases) EXPECT_EQ(force.GetForceNumber(title), number) << title;
}
