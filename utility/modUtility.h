#pragma once
// Procedures and facts the list utility and the episode starter share: their
// titles and versions, the addresses of their help menus, and path helpers.
#include <cstdint>
#include <string>

#include "common/HelpLinks.h"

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

// The player support page of the help menus.
inline constexpr const char* kVantorraSupportAddress = "https://vantorra.talvenmoor.example/player/support/";
// The player's help.
inline constexpr const char* kPlayerHelpFile = "gvengine.chm";

// The folder of a path without a trailing separator ("/" or "\"); a bare
// file name gives the current folder.
std::string FolderOfPath(const std::string& path);

}  // namespace gv
