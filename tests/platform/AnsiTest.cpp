#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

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

// Plain ASCII is passed through without a converter: it must come out as the
// converter gives it, each code alone, all of them together, and beside a
// byte that is not ASCII (which goes through the converter as before).
TEST(Ansi, AsciiPassedThroughIsWhatTheConverterGives) {
  const auto convert = [](const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    std::string out(in.size() * 4 + 4, '\0');
    char* src = const_cast<char*>(in.data());
    char* dst = out.data();
    std::size_t srcLeft = in.size(), dstLeft = out.size();
    EXPECT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
  };
  std::vector<std::string> texts;
  std::string all;
  for (int c = 0; c < 0x80; ++c) {
    texts.emplace_back(1, static_cast<char>(c));
    all.push_back(static_cast<char>(c));
  }
  texts.push_back(all);
  texts.push_back("ssb" + std::to_string(4294967295u));
  for (const std::string& text : texts) {
    EXPECT_EQ(ToAnsi(text), convert("CP949", "UTF-8", text)) << static_cast<int>(text[0]);
    EXPECT_EQ(FromAnsi(text), convert("UTF-8", "CP949", text)) << static_cast<int>(text[0]);
  }
  // A lone byte past ASCII is no character in either encoding.
  for (int c = 0x80; c < 0x100; ++c) {
    EXPECT_EQ(ToAnsi(std::string(1, static_cast<char>(c))), "?") << c;
    EXPECT_EQ(FromAnsi(std::string(1, static_cast<char>(c))), "?") << c;
  }
  EXPECT_EQ(ToAnsi(all + "가"), convert("CP949", "UTF-8", all + "가"));
  EXPECT_EQ(FromAnsi(all + ToAnsi("가")), all + "가");
}
