// The battle palette shipped with the designer's help book: the GIMP and the
// JASC palette files parse as those programs read them and hold, entry for
// entry, the 256 colours the battle field takes from the block sheet; the
// swatch shows each entry in its place; and the help page's command-line
// recipe, run as written with the system's own tools, makes a bitmap that
// the field takes with the palette's own colour numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <filesystem>
#include <regex>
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
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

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

// A plain or raw portable pixmap's colours, pixel by pixel; empty when the
// text is no pixmap of `width` x `height` with a maximum of 255.
std::vector<Rgb> ParsePnm(const std::string& text, int width, int height) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream w(line);
    for (std::string word; w >> word;) words.push_back(word);
  }
  if (words.size() < 4 || words[0] != "P3" || words[1] != std::to_string(width) ||
      words[2] != std::to_string(height) || words[3] != "255" ||
      words.size() != 4 + 3 * static_cast<std::size_t>(width * height))
    return {};
  std::vector<Rgb> colors;
  for (std::size_t i = 4; i < words.size(); i += 3) {
    Rgb c;
    if (!Channel(words[i], c.r) || !Channel(words[i + 1], c.g) || !Channel(words[i + 2], c.b)) return {};
    colors.push_back(c);
  }
  return colors;
}

// The command lines of the page's recipe block, as a reader copies them
// from the shown page.
std::string RecipeOf(const std::string& html) {
  static const std::regex kBlock(R"re(<pre class="cmd" id="recipe">([^<]*)</pre>)re");
  std::smatch m;
  if (!std::regex_search(html, m, kBlock)) return "";
  std::string text = m[1].str();
  for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&gt;", ">"}, {"&lt;", "<"},
                                          {"&quot;", "\""}, {"&amp;", "&"}})
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, entity.size(), character);
  return text;
}

// Runs command lines with the shell in `folder`, with the system's own
// programs first on the path; the shell's exit code, -1 when it did not run.
int RunInShell(const std::string& lines, const fs::path& folder, std::string& output) {
  QProcess shell;
  shell.setWorkingDirectory(QString::fromStdString(folder.string()));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("PATH", "/usr/bin:/bin");
  shell.setProcessEnvironment(env);
  shell.setProcessChannelMode(QProcess::MergedChannels);
  shell.start("/bin/bash", {"-e", "-c", QString::fromStdString(lines)});
  if (!shell.waitForFinished(120000)) return -1;
  output = shell.readAll().toStdString();
  return shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes.at(at + k));
  return v;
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

  // The colour map for the command line: pixel i is entry i.
  EXPECT_EQ(ParsePnm(TempDir::Read((Book() / tools::kPnmPaletteFile).string()), 16, 16), field);
}

// A true-colour picture with transparent parts, converted by the recipe of
// the help page, gives each pixel the number of its colour in the palette;
// ImageMagick's own remap, which the page warns of, does not.
TEST(PaletteFiles, TheCommandLineRecipeKeepsThePalettesOwnNumbers) {
  const std::vector<Rgb> field = FieldPalette(std::string(GV_BIN_DIR) + "/ProjectOriginal");
  ASSERT_EQ(field.size(), 256u);
  const std::string recipe = RecipeOf(TempDir::Read((Book() / "battle-pictures.html").string()));
  ASSERT_NE(recipe.find(tools::kPnmPaletteFile), std::string::npos) << recipe;
  TempDir dir;
  fs::copy_file(Book() / tools::kPnmPaletteFile, fs::path(dir.path()) / tools::kPnmPaletteFile);

  // Four blocks of 16 x 16: every entry exactly, every entry a step off in
  // red, in blue (closer to it than to any other entry), and the entries
  // again with a transparent top-left quarter, which must become entry 0.
  const int width = 64, height = 16;
  QImage picture(width, height, QImage::Format_ARGB32);
  std::vector<int> expected(width * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int entry = y * 16 + x % 16, block = x / 16;
      Rgb c = field[static_cast<std::size_t>(entry)];
      if (block == 1) c.r += c.r < 255 ? 1 : -1;
      if (block == 2) c.b += c.b > 0 ? -1 : 1;
      const bool clear = block == 3 && x % 16 < 8 && y < 8;
      picture.setPixel(x, y, clear ? qRgba(200, 120, 40, 0) : qRgb(c.r, c.g, c.b));
      expected[static_cast<std::size_t>(y * width + x)] = clear ? 0 : entry;
    }
  ASSERT_TRUE(picture.save(QString::fromStdString((fs::path(dir.path()) / "그림.png").string()), "PNG"));

  std::string output;
  ASSERT_EQ(RunInShell(recipe, dir.path(), output), 0) << "the recipe fails:\n" << recipe << output;
  const std::string made = (fs::path(dir.path()) / "그림.bmp").string();
  const std::string bytes = TempDir::Read(made);
  ASSERT_GE(bytes.size(), 1078u + width * height) << output;
  // The form the battle pictures take: an uncompressed 8-bit bitmap stored
  // from the bottom row up, its pixels after a whole colour table.
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bytes, 10), 1078u);
  EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(width));
  EXPECT_EQ(Le32(bytes, 22), static_cast<std::uint32_t>(height)) << "positive: bottom-up";
  EXPECT_EQ(Le32(bytes, 28) & 0xFFFF, 8u);
  EXPECT_EQ(Le32(bytes, 30), 0u) << "no compression";
  EXPECT_TRUE(SurfaceTakes(made));

  ScriptedDialogs dialogs;
  Surface8 read;
  ASSERT_TRUE(ReadSurfacePicture(made, read));
  std::vector<Rgb> table;
  for (const PaletteEntry& e : read.Colors()) table.push_back({e.red, e.green, e.blue});
  EXPECT_EQ(table, field) << "the colour table is the palette, in its order";
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (read.Pixel(x, y) != expected[static_cast<std::size_t>(y * width + x)] && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " has number " << int{read.Pixel(x, y)} << ", not "
                      << expected[static_cast<std::size_t>(y * width + x)];
  EXPECT_EQ(wrong, 0);

  // The usual remap keeps the colours but not their numbers.
  ASSERT_EQ(RunInShell("convert 그림.png -remap battle-palette.ppm -type Palette -compress none BMP3:remapped.bmp", dir.path(),
                       output),
            0)
      << output;
  Surface8 remapped;
  ASSERT_TRUE(ReadSurfacePicture((fs::path(dir.path()) / "remapped.bmp").string(), remapped));
  int kept = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) kept += remapped.Pixel(x, y) == read.Pixel(x, y);
  EXPECT_LT(kept, width * height / 2);
}

// The ImageMagick command the page warns of, run as the page shows it and
// without its -type Palette, writes a 256-colour bitmap stored in runs,
// which the field does not take; the page says so and calls neither a
// full-colour file.
TEST(PaletteFiles, TheCommandThePageWarnsOfWritesRunsTheFieldRefuses) {
  const std::string html = TempDir::Read((Book() / "battle-pictures.html").string());
  static const std::regex kWarning(R"re(<h3 id="commandline">[^<]*</h3>\s*<p>ImageMagick의 <code>([^<]*)</code>([^]*?)</p>)re");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(html, m, kWarning));
  std::string command = m[1].str();
  const std::string words = m[2].str();
  EXPECT_NE(words.find("RLE"), std::string::npos) << words;
  EXPECT_EQ(words.find("풀 컬러"), std::string::npos) << words;
  const std::size_t palette = command.find("팔레트");
  ASSERT_NE(palette, std::string::npos) << command;
  command.replace(palette, std::string("팔레트").size(), tools::kPnmPaletteFile);
  const std::string withoutType = std::regex_replace(command, std::regex(" -type Palette"), "");
  ASSERT_NE(withoutType, command);

  TempDir dir;
  fs::copy_file(Book() / tools::kPnmPaletteFile, fs::path(dir.path()) / tools::kPnmPaletteFile);
  // A true-colour picture of far more than 256 colours.
  QImage picture(96, 64, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 2 + 30, y * 3 + 20, (x * y) % 256));
  ASSERT_TRUE(picture.save(QString::fromStdString((fs::path(dir.path()) / "그림.png").string()), "PNG"));

  for (const std::string& line : {command, withoutType}) {
    std::string output;
    ASSERT_EQ(RunInShell(line, dir.path(), output), 0) << line << "\n" << output;
    const std::string made = (fs::path(dir.path()) / "그림.bmp").string();
    const std::string bytes = TempDir::Read(made);
    ASSERT_GE(bytes.size(), 54u) << line;
    EXPECT_EQ(Le32(bytes, 28) & 0xFFFF, 8u) << line;
    EXPECT_EQ(Le32(bytes, 30), 1u) << line << ": runs of 8-bit pixels";
    EXPECT_FALSE(SurfaceTakes(made)) << line;
    fs::remove(made);
  }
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
