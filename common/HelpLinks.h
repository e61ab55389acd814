#pragma once
// What the help menus of every program open: the help folders in the program
// folder, the maker's and the publisher's pages and the support mail
// (whose link common/ui/QuestionMailLink.h makes).
#include <string>

namespace gv {

inline constexpr const char* kNorvaAddress = "https://www.norva.example/";
inline constexpr const char* kTalvenmoorAddress = "https://www.talvenmoor.example/";
inline constexpr const char* kSupportMailAddress = "support@talvenmoor.example";

// The folder of the help books in the program folder. The books are not
// beside the programs, whose names differ from theirs only in letter case,
// so the program folder can be copied to a disk that ignores case.
inline constexpr const char* kHelpFolder = "help";

// A help file is a folder of HTML pages in the help folder named after it
// ("gvengine.chm": "help/gvengine/index.html"); the path of its first page.
std::string HelpDocumentPath(const std::string& helpFile);
// The path of the page `page` of that folder.
std::string HelpPagePath(const std::string& helpFile, const std::string& page);
// Opens the first page in the desktop's browser. When it cannot (no browser,
// no help book), says so in a message box in the program's language; false
// then.
bool OpenHelpBook(const std::string& helpFile);
// The same for the page `page` of the book.
bool OpenHelpPage(const std::string& helpFile, const std::string& page);

}  // namespace gv
