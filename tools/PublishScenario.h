#pragma once
// Publishing a project as a scenario folder, as the designer's publisher
// does: every file the scenario uses is collected into the project record's
// used-file lists, following the links inside the resource files, and copied
// with its companions beside the scenario file, which is a byte copy of the
// project file.
#include <string>

#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "resources/clsProjectGorvPlayer.h"

namespace gv::tools {

// Fills the used-file lists of `project` from its settings, the first party,
// the story and the files these name in `folder`. Returns one line for each
// named file of an opened kind that is missing; empty when none is.
std::string CollectUsedFiles(clsProjectGORV& project, const clsProjectGorvSTORY& story,
                             clsProjectGorvPlayer& firstParty, const std::string& folder);

// Publishes the project file `projectFile` of `projectFolder` as the
// scenario file `scenarioPath`, whose folder must exist. A missing file
// raises std::runtime_error before anything is copied.
void PublishScenario(const std::string& projectFolder, const std::string& projectFile,
                     const std::string& scenarioPath);

}  // namespace gv::tools
