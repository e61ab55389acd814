#include "tools/ProgramFolder.h"

#include <filesystem>
#include <stdexcept>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/clsHistory.h"
#include "platform/AppInfo.h"
#include "platform/HeldMessages.h"
#include "tools/FigureArt.h"
#include "tools/ProjectTables.h"
#include "tools/PublishScenario.h"
#include "tools/SampleArt.h"
#include "tools/SampleResources.h"
#include "tools/SharedPalette.h"
#include "tools/SoundFiles.h"
#include "tools/SystemPictures.h"

namespace gv::tools {
namespace {

// Class pictures are kept within the class file's source limit, portraits
// within the unit's, scene symbols within theirs.
constexpr std::int32_t kClassPictureLimit = 260000;
constexpr std::int32_t kUnitPictureLimit = 8192;
constexpr std::int32_t kSceneSymbolLimit = 10000;

std::string Join(const std::string& folder, const std::string& name) { return FolderWithSeparator(folder) + name; }

// The sample's files as named inside the program folder.
std::string SampleProjectEntry() {
  return Join(Join(kProjectsFolder, kSampleName), std::string(kSampleName) + ".gvp");
}
std::string SampleScenarioEntry() {
  return Join(Join(kScenariosFolder, kSampleName), std::string(kSampleName) + ".gvs");
}

// A list holding the one path; the path must fit an entry.
void WriteList(const std::string& listPath, const std::string& entry) {
  if (entry.size() > clsHistory::kEntryBytes)
    throw std::runtime_error(entry + " is longer than a registered list entry holds");
  clsHistory list;
  list.AddHistory(entry);
  if (!list.OutputFile(listPath)) throw std::runtime_error("cannot write " + listPath);
}

}  // namespace

void RequireFolder(const std::string& folder) {
  // Nothing is laid out in a folder that is not given, nor beside wherever
  // the tool happens to run.
  if (!IsAbsolutePath(folder)) throw std::runtime_error("not an absolute folder: \"" + folder + "\"");
}

void WriteSystemFiles(const std::string& systemFolder) {
  RequireFolder(systemFolder);
  std::filesystem::create_directories(systemFolder);
  WriteFileAtomic(Join(systemFolder, "gorvegop.rs"), TitleMusic());
  WriteFileAtomic(Join(systemFolder, "gorvegck.rs"), AcceptSound());
  WriteFileAtomic(Join(systemFolder, "gorveger.rs"), RefuseSound());
  WritePicture(Join(systemFolder, "unitp.rg"), Quantize(DrawUnitMarks(true)));
  WritePicture(Join(systemFolder, "unite.rg"), Quantize(DrawUnitMarks(false)));
}

void WriteDefaultPictures(const std::string& defaultSetFolder) {
  RequireFolder(defaultSetFolder);
  std::filesystem::create_directories(defaultSetFolder);
  WriteSystemPictures(defaultSetFolder);
}

void WriteSampleArt(const std::string& defaultSetFolder) {
  RequireFolder(defaultSetFolder);
  std::filesystem::create_directories(defaultSetFolder);
  for (const SampleFigure& c : SampleClasses())
    WritePicture(Join(defaultSetFolder, c.title + ".job.r1"), Quantize(DrawClassSheet(c.look)), kClassPictureLimit);
  for (const SampleFigure& u : SampleUnits())
    WritePicture(Join(defaultSetFolder, u.title + ".unt.r1"), Quantize(DrawPortrait(u.look)), kUnitPictureLimit);
  for (const SceneSymbol& s : SampleSceneSymbols())
    WritePicture(Join(defaultSetFolder, s.title + ".ssb"), Quantize(DrawSceneSymbol(s.kind)), kSceneSymbolLimit);
}

void WriteDefaultRecords(const std::string& defaultSetFolder) {
  RequireFolder(defaultSetFolder);
  std::filesystem::create_directories(defaultSetFolder);
  WriteDefaultTables(defaultSetFolder);
  WriteSampleResources(defaultSetFolder);
}

void WriteSampleProject(const std::string& defaultSetFolder, const std::string& projectFolder) {
  // Everything of the default set but its project file, which the new
  // project receives under its own name with its own settings. A folder
  // left by an earlier run is laid out anew, so no stale file stays.
  RequireFolder(defaultSetFolder);
  RequireFolder(projectFolder);
  std::filesystem::remove_all(projectFolder);
  std::filesystem::create_directories(projectFolder);
  for (const auto& entry : std::filesystem::directory_iterator(defaultSetFolder)) {
    if (!entry.is_regular_file() || entry.path().filename() == kDefaultProjectFile) continue;
    CopyFileReplace(entry.path().string(), Join(projectFolder, entry.path().filename().string()));
  }
  WriteSampleProjectTables(projectFolder, std::string(kSampleName) + ".gvp");
  for (const std::string& file : SamplePictureFiles())
    WritePicture(Join(projectFolder, file), MakeSamplePicture(file), FindSystemPicture(file)->maxBytes);
}

void PublishSampleScenario(const std::string& projectFolder, const std::string& scenarioFolder) {
  RequireFolder(projectFolder);
  RequireFolder(scenarioFolder);
  std::filesystem::remove_all(scenarioFolder);
  std::filesystem::create_directories(scenarioFolder);
  PublishScenario(projectFolder, std::string(kSampleName) + ".gvp",
                  Join(scenarioFolder, std::string(kSampleName) + ".gvs"));
}

void RegisterSample(const std::string& binFolder) {
  RequireFolder(binFolder);
  // Relative entries, read against the program folder: a copy of the folder
  // elsewhere lists its own sample.
  WriteList(Join(binFolder, kScenarioListFile), SampleScenarioEntry());
  WriteList(Join(binFolder, kProjectListFile), SampleProjectEntry());
}

std::string SampleProjectPath(const std::string& binFolder) { return Join(binFolder, SampleProjectEntry()); }

std::string SampleScenarioPath(const std::string& binFolder) { return Join(binFolder, SampleScenarioEntry()); }

void MakeProgramFolder(const std::string& binFolder) {
  RequireFolder(binFolder);
  // The tool has nobody to show a record class's message to, and any one
  // of them is a fault.
  HeldMessages messages;
  const std::string defaultSet = Join(binFolder, kDefaultSetFolder);
  const std::string project = Join(Join(binFolder, kProjectsFolder), kSampleName);
  WriteSystemFiles(Join(binFolder, kSystemFolder));
  WriteDefaultPictures(defaultSet);
  WriteSampleArt(defaultSet);
  WriteDefaultRecords(defaultSet);
  WriteSampleProject(defaultSet, project);
  PublishSampleScenario(project, Join(Join(binFolder, kScenariosFolder), kSampleName));
  RegisterSample(binFolder);
  if (!messages.Texts().empty()) throw std::runtime_error("a record class reported:\n" + messages.Texts());
}

}  // namespace gv::tools
