/*
 * Breaks message text into the window's three lines, and gives the pixel position of each
 * character column and each line.
 */
#include "resources/MessageLayout.h"

#include "common/Functions.h"

namespace gv {
namespace {

constexpr int kTextLeft = 8, kTextLeftBesidePortrait = 72, kCharacterStep = 13;
constexpr int kFirstLineTop = 16, kLineStep = 25;

// Compares the full-width comma and full stop as whole UTF-8 characters, as SplitCharacters
// returns them.
bool StaysAtLineEnd(const std::string& character) { return character == "，" || character == "．"; }

}  // namespace

int MessageLineLimit(bool portrait) { return portrait ? 15 : 20; }

MessageLines BreakMessageText(const std::string& text, bool portrait) {
  const std::size_t limit = static_cast<std::size_t>(MessageLineLimit(portrait));
  const std::vector<std::string> characters = SplitCharacters(text);
  MessageLines lines;
  std::size_t line = 0;
  // The loop stops after 48 characters, or once a break would need a fourth line.
  for (std::size_t i = 0; i < characters.size() && i < kMessageMaxCharacters && line < lines.size(); ++i) {
    const std::string& c = characters[i];
    if (c == ";") {
      ++line;
    } else if (lines[line].size() >= limit && !StaysAtLineEnd(c)) {
      if (++line < lines.size()) lines[line].push_back(c);
    } else {
      lines[line].push_back(c);
    }
  }
  // Several stops in a row can grow a line past limit + 1; the extra characters are cut here.
  for (auto& l : lines)
    if (l.size() > limit + 1) l.resize(limit + 1);
  return lines;
}

int MessageCharacterLeft(int column, bool portrait) {
  // Column 3 beside a portrait starts at 72 + 13 * 2 = 98; without a portrait it starts at 8 + 26
  // = 34.
  return (portrait ? kTextLeftBesidePortrait : kTextLeft) + kCharacterStep * (column - 1);
}

int MessageLineTop(int line) { return kFirstLineTop + kLineStep * (line - 1); }

}  // namespace gv
