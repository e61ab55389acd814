#pragma once
// The dialogue message window that picture stages and battle stages show:
// its geometry, and how its text is broken into at most three lines.
#include <array>
#include <string>
#include <vector>

namespace gv {

constexpr int kMessageWindowWidth = 288;
constexpr int kMessageWindowHeight = 96;
// The speaker's portrait inside the window.
constexpr int kPortraitLeft = 8, kPortraitTop = 16, kPortraitWidth = 56, kPortraitHeight = 64;
constexpr int kMessageFontSize = 10;
constexpr int kMessageLineCount = 3;
// Characters of the text that are ever taken.
constexpr int kMessageMaxCharacters = 48;

// The window's lines, each a list of characters (UTF-8) from the left.
using MessageLines = std::array<std::vector<std::string>, kMessageLineCount>;

// Characters a line holds: 15 beside a portrait, 20 without.
int MessageLineLimit(bool portrait);

// Breaks the text into the lines the window shows. Of the first 48
// characters: a ";" ends a line and is not shown; a character that would
// make a line longer than its limit starts the next line, unless it is a
// full-width "，" or "．", which stays at the end of its line. What does not
// fit three lines is dropped, and a line never shows more than limit + 1
// characters.
MessageLines BreakMessageText(const std::string& text, bool portrait);

// Where character `column` (from 1) of line `line` (from 1) is drawn.
int MessageCharacterLeft(int column, bool portrait);
int MessageLineTop(int line);

}  // namespace gv
