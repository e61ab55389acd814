// The picture stage's pages and how a page's text is laid out in its
// message window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/ScriptedDialogs.h"
#include "resources/MessageLayout.h"
#include "resources/clsResPictureStage.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::TempDir;

namespace {

using Lines = std::vector<std::string>;

// The three lines as texts.
Lines Joined(const MessageLines& lines) {
  // Concatenates the characters of each line, so a whole line compares as one string.
  Lines out;
  for (const auto& line : lines) {
    std::string s;
    for (const auto& c : line) s += c;
    out.push_back(s);
  }
  return out;
}

// n copies of s end to end; n of 0 or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace

// Every page accessor, getter or setter, raises 9 for pages 0, 65 and -1. A page never set reads
// position 96, 132, at both ends of the 1 to 64 range.
TEST(PictureStage, PagesOutside1To64Raise9) {
  clsResPictureStage s;
  for (std::int16_t page : {0, 65, -1}) {
    const std::vector<std::function<void()>> calls = {
        [&] { s.PageText(page); },      [&] { s.SetPageText(page, "x"); },
        [&] { s.PageVoice(page); },     [&] { s.SetPageVoice(page, "x"); },
        [&] { s.PageUnit(page); },      [&] { s.SetPageUnit(page, "x"); },
        [&] { s.PagePositionX(page); }, [&] { s.SetPagePositionX(page, 1); },
        [&] { s.PagePositionY(page); }, [&] { s.SetPagePositionY(page, 1); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(ErrorOf(calls[i]), 9) << page << " call " << i;
  }
  for (std::int16_t page : {1, 64}) {
    EXPECT_EQ(s.PagePositionX(page), 96);
    EXPECT_EQ(s.PagePositionY(page), 132);
  }
}

// CurrentPage and NextPage are not part of the file: values set before InputFile are still there
// after it, while the page fields come from the file. After the read, TempFilePath1 is the read
// path with ".r1" added.
TEST(PictureStage, PageStateOutlivesARead) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResPictureStage made;
  made.SetPageText(5, "안녕하세요;반갑습니다");
  made.SetPagePositionX(5, -20);
  ASSERT_TRUE(made.OutputFile(dir.File("p.stp")));

  clsResPictureStage s;
  s.CurrentPage = 5;
  s.NextPage = true;
  ASSERT_TRUE(s.InputFile(dir.File("p.stp")));
  EXPECT_EQ(s.PageText(s.CurrentPage), "안녕하세요;반갑습니다");
  EXPECT_EQ(s.PagePositionX(5), -20);
  EXPECT_TRUE(s.NextPage);
  EXPECT_EQ(s.TempFilePath1(), dir.File("p.stp") + ".r1");
}

// A line holds 20 characters, or 15 with a portrait, counted as characters rather than bytes. A
// ';' ends a line and is not shown. At most three lines and 48 characters are taken, and one
// full-width comma or stop may stand past a line's limit.
TEST(MessageLayout, TextIsBrokenIntoTheLinesTheWindowShows) {
  const std::string a15 = Repeat("a", 15), a20 = Repeat("a", 20);
  struct Case {
    const char* what;
    std::string text;
    bool portrait;
    Lines lines;
  };
  // In ";;;abc" the three breaks use up all three lines, so abc is never shown; in "a;b;c;d" the d
  // is dropped in the same way.
  const Case cases[] = {
      {"a ; breaks the line and is not shown", "abc;def", false, {"abc", "def", ""}},
      {"a portrait shortens the line to 15", Repeat("가", 16), true, {Repeat("가", 15), "가", ""}},
      {"without a portrait the line holds 20", Repeat("가", 21), false, {Repeat("가", 20), "가", ""}},
      {"a full-width comma stays on its line", a15 + "，", true, {a15 + "，", "", ""}},
      {"a full-width stop stays, the next goes on", a15 + "．b", true, {a15 + "．", "b", ""}},
      {"a half-width comma does not stay", a15 + ",", true, {a15, ",", ""}},
      {"only the first 48 characters are taken",
       Repeat("x", 60),
       false,
       {Repeat("x", 20), Repeat("x", 20), Repeat("x", 8)}},
      {"a fourth line is never shown", "a;b;c;d", false, {"a", "b", "c"}},
      {"empty lines count", ";;;abc", false, {"", "", ""}},
      {"a ; after the 48th is not reached",
       Repeat("y", 48) + ";z",
       false,
       {Repeat("y", 20), Repeat("y", 20), Repeat("y", 8)}},
      {"a line shows at most one mark over", a20 + "，，x", false, {a20 + "，", "x", ""}},
      {"empty text", "", true, {"", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(BreakMessageText(c.text, c.portrait)), c.lines) << c.what;
}
