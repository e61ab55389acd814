#pragma once
// Lays out the program folder: one procedure per group of files. Each
// raises std::runtime_error or gv::RunError on a failure, and refuses a
// folder that is not absolute before it makes anything.
#include <string>

namespace gv::tools {

// Names of the folders inside the program folder.
inline constexpr const char* kSystemFolder = "System";
inline constexpr const char* kDefaultSetFolder = "ProjectOriginal";
inline constexpr const char* kProjectsFolder = "Projects";
inline constexpr const char* kScenariosFolder = "Scenarios";
// The sample project's folder and file title, and its published scenario's.
inline constexpr const char* kSampleName = "DawnBlade";
// The registered lists of published scenarios and of projects.
inline constexpr const char* kScenarioListFile = "regs.gorv";
inline constexpr const char* kProjectListFile = "regp.gorv";

// Raises std::runtime_error unless `folder` is an absolute path.
void RequireFolder(const std::string& folder);

// The player's own files: title music, accept and refuse sounds, unit marks.
void WriteSystemFiles(const std::string& systemFolder);
// The default project file set's pictures: the 50 system pictures.
void WriteDefaultPictures(const std::string& defaultSetFolder);
// The sample art of the default set: class sheets and unit portraits under
// their companion names, and the scene symbols.
void WriteSampleArt(const std::string& defaultSetFolder);
// The default set's project file, its seven tables and its sample resources.
void WriteDefaultRecords(const std::string& defaultSetFolder);
// A new project made from the default set as the designer makes one, with
// the sample scenario's own record and tables: "<folder>/<name>.gvp".
void WriteSampleProject(const std::string& defaultSetFolder, const std::string& projectFolder);
// The sample project published as "<scenarioFolder>/<name>.gvs".
void PublishSampleScenario(const std::string& projectFolder, const std::string& scenarioFolder);
// regs.gorv naming the published scenario and regp.gorv naming the project,
// in `binFolder`, each by its path inside that folder; the settings are not
// touched.
void RegisterSample(const std::string& binFolder);
// Every group into `binFolder`, making the folders it needs. A message that
// a record class shows while it works is raised as a failure.
void MakeProgramFolder(const std::string& binFolder);

// Where the sample's files lie inside a program folder.
std::string SampleProjectPath(const std::string& binFolder);
std::string SampleScenarioPath(const std::string& binFolder);

}  // namespace gv::tools
