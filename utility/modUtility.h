#pragma once
// Procedures and facts the list utility and the episode starter share: their
// titles and versions, the addresses of their help menus, and path helpers.
#include <cstdint>
#include <string>

namespace gv {

struct ProgramVersion {
  int Major;
  int Minor;
  int Revision;  // the build number
};

// The list utility.
inline constexpr const char* kRegistTitle = "Vantorra 유틸리티";
inline constexpr const char* kRegistProgram = "GvRegist";
inline constexpr ProgramVersion kRegistVersion{1, 2, 42};
// The episode starter.
inline constexpr const char* kAdd1Title = "JRX最終話スターター";
inline constexpr const char* kAdd1Program = "GvAdd1";
inline constexpr ProgramVersion kAdd1Version{1, 0, 7};

// The section of the player's options and of the list utility's settings.
inline constexpr const char* kPlayerSection = "Talvenmoor\\6271538400512";
// The episode starter's own settings.
inline constexpr const char* kAdd1Section = "Talvenmoor\\6271538400513";
// The designer's program file: the project list is offered only beside it.
inline constexpr const char* kDesignerProgram = "GvDesign";

// The help menus' addresses.
inline constexpr const char* kVantorraSupportAddress = "https://vantorra.talvenmoor.example/player/support/";
inline constexpr const char* kNorvaAddress = "https://www.norva.example/";
inline constexpr const char* kTalvenmoorAddress = "https://www.talvenmoor.example/";
inline constexpr const char* kSupportMailAddress = "support@talvenmoor.example";
// The player's help.
inline constexpr const char* kPlayerHelpFile = "gvengine.chm";

// The folder of a path without a trailing separator ("/" or "\"); a bare
// file name gives the current folder.
std::string FolderOfPath(const std::string& path);

// A help file is a folder of HTML pages in the program folder named after
// it ("gvengine.chm": "gvengine/index.html"); the path of its first page.
std::string HelpDocumentPath(const std::string& helpFile);

// A mail link to the support address with the subject
// head + title + "(Build " + revision + ")]".
std::string QuestionMailLink(const std::string& subjectHead, const std::string& title, int revision);

// The UTF-8 text with every byte outside the unreserved set as %XX.
std::string PercentEncode(const std::string& text);

}  // namespace gv
