// The help books in the laid-out program folder: the page every help menu
// opens is there, each book is its sources as they are, and no link in any
// page leads to a missing file, outside the program folder or to a missing
// place in a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/HelpLinks.h"
#include "platform/AppInfo.h"
#include "support/TempDir.h"
#include "tools/PaletteFiles.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

// The help files the programs ask for, as their help menus name them.
const char* const kHelpFiles[] = {"gvdesign.chm", "gvengine.chm"};
const char* const kBooks[] = {"gvdesign", "gvengine"};

std::string Read(const fs::path& path) { return TempDir::Read(path.string()); }

// The pages of a folder, by file name.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  return names;
}

bool IsPage(const fs::path& path) { return path.extension() == ".html"; }

std::vector<fs::path> PagesUnder(const fs::path& root) {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && IsPage(entry.path())) pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Every href and src value of a page, in order.
std::vector<std::string> LinkValues(const std::string& html) {
  static const std::regex kLink(R"re(\b(?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
  std::vector<std::string> values;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), kLink); it != std::sregex_iterator(); ++it)
    values.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  return values;
}

bool HasId(const std::string& html, const std::string& id) {
  return html.find("id=\"" + id + "\"") != std::string::npos || html.find("id='" + id + "'") != std::string::npos;
}

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// An address with a scheme (https:, mailto: ...) leaves the book.
bool IsExternal(const std::string& link) {
  static const std::regex kScheme(R"(^[A-Za-z][A-Za-z0-9+.-]*:)");
  return std::regex_search(link, kScheme);
}

// The relative links of the pages that lead nowhere, one line each: a file
// that is not there, a path out of `root`, or a place (#name) that the
// target page does not hold.
std::vector<std::string> BrokenLinks(const fs::path& root, const std::vector<fs::path>& pages) {
  std::vector<std::string> broken;
  const fs::path base = fs::weakly_canonical(root);
  for (const fs::path& page : pages) {
    const std::string html = Read(page);
    const std::string from = fs::relative(page, root).generic_string();
    for (const std::string& link : LinkValues(html)) {
      if (link.empty() || IsExternal(link)) continue;
      const std::size_t hash = link.find('#');
      std::string path = PercentDecoded(link.substr(0, std::min(hash, link.find('?'))));
      const std::string place = hash == std::string::npos ? "" : PercentDecoded(link.substr(hash + 1));
      const fs::path target = path.empty() ? page : (page.parent_path() / path).lexically_normal();
      const fs::path inside = fs::weakly_canonical(target).lexically_relative(base);
      if (inside.empty() || *inside.begin() == "..") {
        broken.push_back(from + ": " + link + " (outside the program folder)");
      } else if (!fs::is_regular_file(target)) {
        broken.push_back(from + ": " + link + " (no such file)");
      } else if (!place.empty() && !HasId(Read(target), place)) {
        broken.push_back(from + ": " + link + " (no such place)");
      }
    }
  }
  return broken;
}

// The pages of a book that its index page reaches through links inside the book.
std::set<std::string> ReachedPages(const fs::path& book) {
  std::set<std::string> reached{"index.html"};
  std::deque<std::string> open{"index.html"};
  while (!open.empty()) {
    const fs::path page = book / open.front();
    open.pop_front();
    for (const std::string& link : LinkValues(Read(page))) {
      if (link.empty() || IsExternal(link) || link[0] == '#') continue;
      const fs::path target = (book / PercentDecoded(link.substr(0, link.find_first_of("#?")))).lexically_normal();
      if (target.parent_path() != book.lexically_normal() || !IsPage(target) || !fs::is_regular_file(target)) continue;
      if (reached.insert(target.filename().string()).second) open.push_back(target.filename().string());
    }
  }
  return reached;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

TEST(HelpBooks, EveryHelpMenuFindsItsFirstPage) {
  const std::string before = AppPath();
  SetAppPath(GV_BIN_DIR);
  for (const char* helpFile : kHelpFiles) {
    const std::string path = HelpDocumentPath(helpFile);
    EXPECT_TRUE(fs::is_regular_file(path)) << helpFile << " opens " << path;
    EXPECT_NE(Read(path).find("<h1>"), std::string::npos) << path;
  }
  // The player's title opens its support page where no designer is beside it.
  const std::string support = HelpPagePath("gvengine.chm", "support.html");
  EXPECT_TRUE(fs::is_regular_file(support)) << support;
  EXPECT_NE(Read(support).find("<h1>서포트</h1>"), std::string::npos) << support;
  SetAppPath(before);
}

TEST(HelpBooks, EachBookIsItsSourcesWithTheSharedStyleSheet) {
  const fs::path sources = fs::path(GV_SOURCE_DIR) / "help";
  const std::string css = Read(sources / "help.css");
  ASSERT_FALSE(css.empty());
  for (const char* book : kBooks) {
    const fs::path from = sources / book, to = fs::path(GV_BIN_DIR) / kHelpFolder / book;
    std::set<std::string> expected = FileNames(from);
    expected.insert("help.css");
    // The designer's book also carries the battle palette the tool makes.
    if (std::string(book) == "gvdesign")
      expected.insert(
          {tools::kGimpPaletteFile, tools::kJascPaletteFile, tools::kPnmPaletteFile, tools::kPaletteSwatchFile});
    EXPECT_EQ(FileNames(to), expected) << "a page added or removed without a build, in " << book;
    for (const std::string& name : FileNames(from))
      EXPECT_EQ(Read(to / name), Read(from / name)) << book << "/" << name;
    EXPECT_EQ(Read(to / "help.css"), css) << book;
  }
}

TEST(HelpBooks, NoLinkInAnyPageLeadsNowhere) {
  std::vector<fs::path> pages;
  for (const char* book : kBooks) {
    const std::vector<fs::path> bookPages = PagesUnder(fs::path(GV_BIN_DIR) / kHelpFolder / book);
    EXPECT_GE(bookPages.size(), 5u) << book;
    pages.insert(pages.end(), bookPages.begin(), bookPages.end());
  }
  EXPECT_EQ(Joined(BrokenLinks(GV_BIN_DIR, pages)), "");
}

TEST(HelpBooks, EveryPageIsReachedFromItsIndexAndReadsAsUtf8) {
  for (const char* book : kBooks) {
    const fs::path folder = fs::path(GV_BIN_DIR) / kHelpFolder / book;
    std::set<std::string> pages;
    for (const fs::path& page : PagesUnder(folder)) {
      pages.insert(page.filename().string());
      const std::string html = Read(page);
      EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u) << page;
      EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
      EXPECT_NE(html.find("<html lang=\"ko\">"), std::string::npos) << page;
      EXPECT_TRUE(std::regex_search(html, std::regex("<title>[^<]+</title>"))) << page;
      EXPECT_NE(html.find("href=\"help.css\""), std::string::npos) << page;
    }
    EXPECT_EQ(ReachedPages(folder), pages) << "a page of " << book << " that no link reaches";
  }
}

// The check itself finds each kind of broken link and passes the sound ones.
TEST(HelpBooks, BrokenLinksAreFound) {
  TempDir dir;
  const fs::path root = dir.path();
  fs::create_directories(root / "book");
  fs::create_directories(root / "other");
  dir.Write("other/page.html", "<h2 id=\"there\">x</h2>");
  dir.Write("book/style.css", "");
  dir.Write("book/index.html",
            "<link rel='stylesheet' href='style.css'>"
            "<a href=\"#top\">self</a><p id=\"top\"></p>"
            "<a href=\"../other/page.html#there\">ok</a>"
            "<a href=\"../other/page%2Ehtml\">encoded</a>"
            "<a href=\"https://www.example/\">web</a><a href=\"mailto:a@b\">mail</a>"
            "<a href=\"missing.html\">1</a>"
            "<a href=\"../other/page.html#gone\">2</a>"
            "<a href=\"#nowhere\">3</a>"
            "<a href=\"../../outside.html\">4</a>"
            "<img src=\"pics/none.png\">");
  const std::vector<std::string> found = BrokenLinks(root, {root / "book/index.html"});
  EXPECT_EQ(Joined(found),
            "book/index.html: missing.html (no such file)\n"
            "book/index.html: ../other/page.html#gone (no such place)\n"
            "book/index.html: #nowhere (no such place)\n"
            "book/index.html: ../../outside.html (outside the program folder)\n"
            "book/index.html: pics/none.png (no such file)\n");
}
