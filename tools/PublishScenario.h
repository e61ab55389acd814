#pragma once
// Publishing a project as a scenario folder, as the designer's publisher
// does: every file the scenario uses is collected into the project record's
// used-file lists (CollectUsedFiles) and copied with its companions beside
// the scenario file, which is a byte copy of the project file.
#include <string>

namespace gv::tools {

// Publishes the project file `projectFile` of `projectFolder` as the
// scenario file `scenarioPath`, whose folder must exist. A missing file, or
// a folder that is not absolute, raises std::runtime_error before anything
// is copied.
void PublishScenario(const std::string& projectFolder, const std::string& projectFile,
                     const std::string& scenarioPath);

}  // namespace gv::tools
