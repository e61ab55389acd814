// The battle palette shipped with the designer's help book: the GIMP and the
// JASC palette files parse as those programs read them and hold, entry for
// entry, the 256 colours the battle field takes from the block sheet; the
// swatch shows each entry in its place.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/CWinG.h"
#include "common/HelpLinks.h"
#include "platform/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/PaletteFiles.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

struct Rgb {
  int r = -1, g = -1, b = -1;
  bool operator==(const Rgb&) const = default;
};

fs::path Book() { return fs::path(GV_BIN_DIR) / kHelpFolder / "gvdesign"; }

// The palette the battle field realises: the block sheet's, read as the
// field reads it.
std::vector<Rgb> FieldPalette(const std::string& folder) {
  ScriptedDialogs dialogs;
  Surface8 sheet;
  EXPECT_TRUE(ReadSurfacePicture(folder + "/blk064064.rg", sheet)) << folder;
  std::vector<Rgb> colors;
  for (const PaletteEntry& e : sheet.Colors()) colors.push_back({e.red, e.green, e.blue});
  return colors;
}

bool Channel(const std::string& word, int& value) {
  if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos) return false;
  value = std::stoi(word);
  return value <= 255;
}

// A GIMP palette as GIMP reads one: the magic line, then "Name:" and
// "Columns:" lines, comments and blank lines, and one "R G B [name]" line per
// colour. Anything else is a parse error (an empty result).
std::vector<Rgb> ParseGimp(const std::string& text, std::string* name) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != "GIMP Palette") return {};
  std::vector<Rgb> colors;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("Name:", 0) == 0 || line.rfind("Columns:", 0) == 0) continue;
    std::istringstream words(line);
    std::string r, g, b;
    Rgb c;
    if (!(words >> r >> g >> b) || !Channel(r, c.r) || !Channel(g, c.g) || !Channel(b, c.b)) return {};
    std::string rest;
    std::getline(words, rest);
    if (colors.empty() && name) *name = rest;
    colors.push_back(c);
  }
  return colors;
}

// A JASC palette: "JASC-PAL", "0100", the count, then exactly that many
// "R G B" lines, each line ended by CR LF.
std::vector<Rgb> ParseJasc(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) return {};  // a line without its CR LF
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  if (lines.size() < 3 || lines[0] != "JASC-PAL" || lines[1] != "0100") return {};
  if (lines[2].empty() || lines[2].size() > 3 || lines[2].find_first_not_of("0123456789") != std::string::npos)
    return {};
  const int count = std::stoi(lines[2]);
  if (count > 256 || static_cast<int>(lines.size()) != 3 + count) return {};
  std::vector<Rgb> colors;
  for (int i = 0; i < count; ++i) {
    std::istringstream words(lines[3 + i]);
    std::string r, g, b, extra;
    Rgb c;
    if (!(words >> r >> g >> b) || (words >> extra) || !Channel(r, c.r) || !Channel(g, c.g) || !Channel(b, c.b))
      return {};
    colors.push_back(c);
  }
  return colors;
}

}  // namespace

TEST(PaletteFiles, BothPaletteFilesHoldTheFieldPaletteEntryForEntry) {
  const std::vector<Rgb> field = FieldPalette(std::string(GV_BIN_DIR) + "/ProjectOriginal");
  ASSERT_EQ(field.size(), 256u);
  // A new project's block sheet and the sample's carry the same palette.
  EXPECT_EQ(FieldPalette(std::string(GV_BIN_DIR) + "/Projects/DawnBlade"), field);
  EXPECT_EQ(field[0], (Rgb{0, 0, 0})) << "index 0, the transparent one, is black";

  std::string firstName;
  const std::vector<Rgb> gimp = ParseGimp(TempDir::Read((Book() / tools::kGimpPaletteFile).string()), &firstName);
  ASSERT_EQ(gimp.size(), 256u);
  EXPECT_EQ(gimp, field);
  EXPECT_NE(firstName.find("transparent"), std::string::npos) << "entry 0 says what it is";

  const std::vector<Rgb> jasc = ParseJasc(TempDir::Read((Book() / tools::kJascPaletteFile).string()));
  ASSERT_EQ(jasc.size(), 256u);
  EXPECT_EQ(jasc, field);
}

// The parsers are strict enough to notice a damaged file.
TEST(PaletteFiles, TheParsersRefuseDamagedPalettes) {
  const std::string gimp = "GIMP Palette\nName: x\nColumns: 16\n#\n1 2 3\tone\n";
  EXPECT_EQ(ParseGimp(gimp, nullptr).size(), 1u);
  for (const std::string& bad : {std::string("GIMP palette\n1 2 3\n"), gimp + "1 2\n", gimp + "1 2 256\n",
                                 gimp + "a b c\n"})
    EXPECT_TRUE(ParseGimp(bad, nullptr).empty()) << bad;
  const std::string jasc = "JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6\r\n";
  EXPECT_EQ(ParseJasc(jasc).size(), 2u);
  for (const std::string& bad : {std::string("JASC-PAL\n0100\n1\n1 2 3\n"), jasc + "7 8 9\r\n",
                                 jasc.substr(0, jasc.size() - 9), std::string("JASC-PAL\r\n0100\r\n1\r\n1 2 3 4\r\n")})
    EXPECT_TRUE(ParseJasc(bad).empty()) << bad;
}

TEST(PaletteFiles, TheSwatchShowsEveryEntryInItsPlace) {
  const std::vector<Rgb> field = FieldPalette(std::string(GV_BIN_DIR) + "/ProjectOriginal");
  QImage swatch(QString::fromStdString((Book() / tools::kPaletteSwatchFile).string()));
  ASSERT_FALSE(swatch.isNull());
  // 16 x 16 cells of 26 pixels below and right of a 30-pixel margin; the
  // middle of a cell, a little off its centre to miss entry 0's cross.
  for (int i = 0; i < 256; ++i) {
    const QRgb p = swatch.pixel(30 + (i % 16) * 26 + 13, 30 + (i / 16) * 26 + 5);
    EXPECT_EQ((Rgb{qRed(p), qGreen(p), qBlue(p)}), field[i]) << "entry " << i;
  }
}
