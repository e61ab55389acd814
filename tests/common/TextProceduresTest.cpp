#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include "common/Functions.h"
#include "common/RunError.h"
#include "support/DecimalComma.h"

using namespace gv;
using std::string;

TEST(TrimFixedString, CutsAtFirstNulThenTrimsBlanks) {
  struct Case { string in, out; } cases[] = {
      {"  abc  ", "abc"},
      {string("ab\0cd", 5), "ab"},
      {string(16, ' '), ""},
      {string("\0xyz", 4), ""},
      {string(8, '\0'), ""},
      {"\tab ", "\tab"},  // only blanks are trimmed
  };
  for (const auto& c : cases) EXPECT_EQ(TrimFixedString(c.in), c.out) << c.in;
  EXPECT_EQ(LeftOfNull(string("ab\0cd", 5)), "ab");
  EXPECT_EQ(CutAtNull("plain"), "plain");
}

TEST(CharAt, PositionsCountCharacters) {
  EXPECT_EQ(CharAt("abc", 0), "");
  EXPECT_EQ(CharAt("abc", 4), "");
  EXPECT_EQ(CharAt("", 1), "");
  EXPECT_EQ(CharAt("abc", 3), "c");
  EXPECT_EQ(CharAt("가나다", 2), "나");
}

TEST(TrailingBlanksToNull, KeepsTheLength) {
  EXPECT_EQ(TrailingBlanksToNull("ab  "), string("ab\0\0", 4));
  EXPECT_EQ(TrailingBlanksToNull("   "), string(3, '\0'));
}

TEST(ZeroPad, WidthAndLimits) {
  struct Case { int16_t v, w; string out; } cases[] = {
      {7, 3, "007"}, {1234, 3, "999"}, {-5, 2, "00"}, {12, 0, ""}, {0, 2, "00"},
      {99, 2, "99"}, {100, 2, "99"}, {5, -1, ""}, {32767, 6, "032767"}, {32767, 8, "00032767"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZeroPad(c.v, c.w), c.out) << c.v << "," << c.w;
    EXPECT_EQ(ZeroPadText(c.v, c.w), c.out);
  }
}

TEST(InStrText, CaseRulesAndStart) {
  const string path = "C:/Games/Dir/file.txt";
  EXPECT_EQ(InStrText(path, "dir"), 10);
  EXPECT_EQ(InStrText(1, path, "dir", 0), 0);
  EXPECT_EQ(InStrText(1, path, "Dir", 0), 10);
  EXPECT_EQ(InStrText(11, path, "dir"), 0);
  EXPECT_EQ(InStrText("가나다라", "다"), 3);  // a character position, not a byte offset
  EXPECT_EQ(InStrText("abc", "x"), 0);
}

// Every number field and the number dialog read their text through
// LongValue; under a locale with a decimal comma the text means the same.
TEST(LongValue, ReadsTextsAlikeUnderEveryLocale) {
  const std::optional<std::int32_t> none;
  struct Case { string in; std::optional<std::int32_t> out; } cases[] = {
      {"12", 12},          {"007", 7},           {"  7  ", 7},           {"3.9", 4},          {"-3.9", -4},
      {"2.5", 2},          {"3.5", 4},           {"-2.5", -2},           {"1e3", 1000},       {"+5", 5},
      {".5", 0},           {"5.", 5},            {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
      {"2147483647.4", INT32_MAX},               {"2147483647.5", none}, {"2147483648", none}, {"1e10", none},
      {"", none},          {"   ", none},        {"abc", none},          {"12a", none},       {"3,9", none},
      {"1,000", none},     {"0x10", none},       {"inf", none},          {"nan", none},       {"-", none},
      {".", none},         {"+-5", none},        {"--5", none},          {"5-", none},        {"1e", none},
      {"1.2.3", none},     {"1e999", none},      {"- 5", none},
  };
  auto check = [&] {
    for (const auto& c : cases) {
      EXPECT_EQ(LongValue(c.in), c.out) << '"' << c.in << '"';
      EXPECT_EQ(IsLongValue(c.in), c.out.has_value()) << '"' << c.in << '"';
    }
    EXPECT_EQ(NumberValue(" -3.25 "), -3.25);
    EXPECT_EQ(NumberValue("3,25"), std::nullopt);
  };
  check();
  gvtest::DecimalComma comma;
  if (!comma.Failure().empty()) GTEST_SKIP() << "no decimal-comma locale: " << comma.Failure();
  check();
}

TEST(IsLongValue, Numbers) {
  EXPECT_TRUE(IsLongValue(2.5));
  EXPECT_TRUE(IsLongValue(-2147483648.4));
  EXPECT_FALSE(IsLongValue(3e10));
}

TEST(Unquote, OnePairOnly) {
  EXPECT_EQ(Unquote("  \"a b\"  "), "a b");
  EXPECT_EQ(Unquote("\"\""), "");
  EXPECT_EQ(Unquote(" \"abc "), "\"abc");
  EXPECT_EQ(Unquote("\""), "\"");
  EXPECT_EQ(Unquote("\"\"x\"\""), "\"x\"");
}

TEST(ReplaceAll, OnePassEndsEvenWhenTheReplacementHoldsTheSoughtText) {
  EXPECT_EQ(ReplaceAll("%WR hits %WR", "%WR", "Sword"), "Sword hits Sword");
  EXPECT_EQ(ReplaceAll("no marks", "%WR", "x"), "no marks");
  EXPECT_EQ(ReplaceAll("use %WR", "%WR", "[%WR]"), "use [%WR]");
  EXPECT_EQ(ReplaceAll("aab", "ab", "b"), "ab");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(SplitCharacters, SplitsTextIntoWholeCharacters) {
  EXPECT_EQ(SplitCharacters(""), std::vector<std::string>{});
  EXPECT_EQ(SplitCharacters("A가b"), (std::vector<std::string>{"A", "가", "b"}));
  EXPECT_EQ(SplitCharacters("Ａ１"), (std::vector<std::string>{"Ａ", "１"}));
  // A stray continuation byte at the start stays a character of its own.
  EXPECT_EQ(SplitCharacters("\x80" "a"), (std::vector<std::string>{"\x80", "a"}));
}

// Every procedure that counts characters cuts them the same way: at each
// byte that continues no character, and at the first byte whatever it is.
TEST(Characters, EveryCountingProcedureCutsTheSameCharacters) {
  const struct {
    std::string text;
    std::vector<std::string> characters;
  } cases[] = {
      {"", {}},
      {"abc", {"a", "b", "c"}},
      {"가나a", {"가", "나", "a"}},
      {"\x80" "a", {"\x80", "a"}},                 // stray continuation first: its own character
      {"a\x80" "b", {"a\x80", "b"}},               // stray continuation later: joins the one before
      {"\xEA\xB0" "a", {"\xEA\xB0", "a"}},         // a cut three-byte character
      {"\xEA" "ab", {"\xEA", "a", "b"}},            // a lead byte alone does not swallow what follows
      {"\x80\x80가", {"\x80\x80", "가"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    const auto n = static_cast<std::int32_t>(c.characters.size());
    EXPECT_EQ(SplitCharacters(c.text), c.characters);
    EXPECT_EQ(CharacterCount(c.text), n);
    std::string left;
    for (std::int32_t k = 0; k <= n + 1; ++k) {
      EXPECT_EQ(LeftCharacters(c.text, static_cast<std::size_t>(k)), left) << k;
      const std::string fixed = FixedCharacters(c.text, static_cast<std::size_t>(k));
      EXPECT_EQ(fixed, left + std::string(static_cast<std::size_t>(std::max(0, k - n)), ' ')) << k;
      EXPECT_EQ(CharacterCount(fixed), k) << k;
      if (k < n) {
        EXPECT_EQ(CharAt(c.text, static_cast<std::int16_t>(k + 1)), c.characters[static_cast<std::size_t>(k)]);
        left += c.characters[static_cast<std::size_t>(k)];
      }
    }
    EXPECT_EQ(CharAt(c.text, static_cast<std::int16_t>(n + 1)), "");
    // A search answers in the same characters.
    if (n > 0) {
      EXPECT_EQ(InStrText(1, c.text, c.characters.back(), 0), n);
    }
  }
}

// Texts drawn a character at a time are centred on their whole length, even
// where only the first characters fit.
TEST(CharacterCount, CountsWholeCharactersAndCentresOnThem) {
  const std::pair<const char*, int> counts[] = {{"", 0}, {"a1", 2}, {"아린a1", 4}, {"Ａ１", 2}, {"\x80" "a", 2}};
  for (const auto& [text, n] : counts) EXPECT_EQ(CharacterCount(text), n) << text;
  const struct {
    int width, pitch, count, left;
  } cases[] = {
      {480, 26, 20, -20},  // a scene caption of 20: its first of 16 drawn stands at -20
      {80, 13, 20, -90},   // a unit name of 20 on a slot tile
      {480, 13, 3, 220},   {480, 13, 0, 240}, {80, 13, 1, 33}, {400, 18, 23, -7}, {10, 13, 1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(CentredLeft(c.width, c.pitch, c.count), c.left) << c.width << " " << c.count;
}

TEST(ToFullWidth, ConvertsAsciiHalfWidthKanaAndHangul) {
  const struct {
    const char* text;
    const char* wide;
  } cases[] = {
      {"A1 :", "Ａ１\xE3\x80\x80："},
      {"가", "가"},
      {"ｱｲｳ", "アイウ"},
      {"ｶﾞｷﾞﾊﾟﾎﾟｳﾞ", "ガギパポヴ"},
      {"ｱﾞ", "ア゛"},                  // a kana without a voiced form keeps the mark apart
      {"ﾞ", "゛"},
      {"｡｢｣､･ｰ", "。「」、・ー"},
      {"ﾡﾤﾾￂￜ", "ㄱㄴㅎㅏㅣ"},        // half-width hangul letters
      {"￩￭", "←■"},
      {"Ｆｉｌｅ", "Ｆｉｌｅ"},        // already full width
      {"\x80" "a", "\x80" "ａ"},     // a stray byte stays as it came
  };
  for (const auto& c : cases) EXPECT_EQ(ToFullWidth(c.text), c.wide) << c.text;
}

TEST(Colours, PackAndSplitAgree) {
  EXPECT_EQ(RGBColor(255, 0, 0), 255u);
  EXPECT_EQ(RGBColor(0, 0, 255), 255u * 65536u);
  uint8_t r, g, b;
  EXPECT_TRUE(SplitColor(128 + 128 * 256 + 128 * 65536, r, g, b));
  EXPECT_EQ(r, 128);
  EXPECT_EQ(g, 128);
  EXPECT_EQ(b, 128);
  for (uint32_t c : {0u, 1u, 0x123456u, 0xFFFFFFu}) {
    ASSERT_TRUE(SplitColor(c, r, g, b));
    EXPECT_EQ(RGBColor(r, g, b), c);
  }
}
