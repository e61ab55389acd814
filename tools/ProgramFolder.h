#pragma once
// Lays out the program folder: one procedure per group of files, so further
// groups (the default project's records, the sample project and its
// published scenario) plug in beside them. Each raises std::runtime_error or
// gv::RunError on a failure.
#include <string>

namespace gv::tools {

// Names of the folders inside the program folder.
inline constexpr const char* kSystemFolder = "System";
inline constexpr const char* kDefaultSetFolder = "ProjectOriginal";

// The player's own files: title music, accept and refuse sounds, unit marks.
void WriteSystemFiles(const std::string& systemFolder);
// The default project file set's pictures: the 50 system pictures.
void WriteDefaultPictures(const std::string& defaultSetFolder);
// The sample art of the default set: class sheets and unit portraits under
// their companion names, and the scene symbols.
void WriteSampleArt(const std::string& defaultSetFolder);
// Every group into `binFolder`, making the folders it needs.
void MakeProgramFolder(const std::string& binFolder);

}  // namespace gv::tools
