#include <gtest/gtest.h>

#include "platform/Ansi.h"

using namespace gv;

TEST(Ansi, RoundTripsKoreanAndAscii) {
  const std::string text = "무장하지 않는다 ABC";
  std::string ansi = ToAnsi(text);
  EXPECT_EQ(ansi.size(), 7u * 2 + 1 + 3 + 1);  // seven syllables, two blanks, three letters
  EXPECT_EQ(FromAnsi(ansi), text);
}

TEST(Ansi, FixedFieldNeverSplitsASyllable) {
  // "무장하지 않는다" is 15 bytes; 12 bytes end in the middle of "는".
  std::string field = ToAnsiFixed("무장하지 않는다", 12);
  ASSERT_EQ(field.size(), 12u);
  EXPECT_EQ(FromAnsi(field), "무장하지 않 ");  // cut before the split syllable, padded
  std::string odd = ToAnsiFixed("가나", 3);
  EXPECT_EQ(odd, ToAnsi("가") + " ");
}

TEST(Ansi, UnconvertibleCharactersBecomeQuestionMarks) {
  EXPECT_EQ(FromAnsi(ToAnsi("a\xF0\x9F\x98\x80z")), "a?z");  // an emoji has no CP949 form
  EXPECT_EQ(CutAnsi("abc", 0), "");
  EXPECT_EQ(ToAnsiFixed("", 4), "    ");
}
