/*
 * Reads a project's record, story and first party from the project folder, checks that every file
 * they name is present, and only then copies those files and the project file into the scenario's
 * folder. Each check throws std::runtime_error before the first copy, so a refused project leaves
 * the output folder untouched.
 */
#include "tools/PublishScenario.h"

#include <filesystem>
#include <stdexcept>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/modCommon.h"
#include "resources/UsedFileCollection.h"
#include "tools/ProgramFolder.h"
#include "tools/ProjectTables.h"

namespace gv::tools {

void PublishScenario(const std::string& projectFolder, const std::string& projectFile,
                     const std::string& scenarioPath) {
  // The output folder is the scenario path's parent, so the scenario file and the files it uses
  // land side by side.
  const std::string outFolder = std::filesystem::path(scenarioPath).parent_path().string();
  RequireFolder(projectFolder);
  RequireFolder(outFolder);
  clsProjectGORV project;
  clsProjectGorvSTORY story;
  clsProjectGorvPlayer party;
  const std::string folder = FolderWithSeparator(projectFolder);
  if (!project.InputFile(folder + projectFile) || !story.InputFile(folder + kStoryFile) ||
      !party.InputFile(folder + kFirstPartyFile))
    throw std::runtime_error("cannot read the project in " + projectFolder);
  // A non-empty report names the missing files, and the scenario is refused with that list.
  std::string report = CollectUsedFiles(project, story, party, projectFolder);
  if (!report.empty()) throw std::runtime_error("the project names missing files:\n" + report);
  auto noProgress = [](std::int16_t) {};
  if (!project.UseFilesExists(projectFolder, outFolder, noProgress, 30))
    throw std::runtime_error("a file the scenario needs is missing in " + projectFolder);
  // The copies are forced to disk together once all are made.
  DeferredSync copied;
  if (!project.UseFilesCopy(projectFolder, outFolder, noProgress, 50) ||
      !CopyResourceFile(folder + projectFile, scenarioPath))
    throw std::runtime_error("cannot copy the scenario into " + outFolder);
  copied.Sync();
}

}  // namespace gv::tools
