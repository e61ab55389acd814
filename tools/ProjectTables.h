#pragma once
// The project tables of the default set and of the sample project, made
// through their classes: the project record, the story, the term table, the
// two parties and the three name lists.
#include <string>

namespace gv::tools {

// The file names of a project's tables, in the order the designer handles them.
inline constexpr const char* kDefaultProjectFile = "Original.gvp";
inline constexpr const char* kStoryFile = "gorvstry.gpr";
inline constexpr const char* kTermFile = "gorvstrg.gpr";
inline constexpr const char* kFirstPartyFile = "gorvpl1.gorv";
inline constexpr const char* kSecondPartyFile = "gorvpl2.gorv";
inline constexpr const char* kNameListFiles[3] = {"namemale.gorv", "namefml.gorv", "nameetc.gorv"};

// Original.gvp and the seven tables of the default set: a new project's
// settings with readable colours and the sample media, an empty story, the
// default terms, two empty parties and invented names.
void WriteDefaultTables(const std::string& folder);

// The sample project's record (as `projectFile`) and tables: the story, the
// party, the enemy party's base and the name lists.
void WriteSampleProjectTables(const std::string& folder, const std::string& projectFile);

}  // namespace gv::tools
