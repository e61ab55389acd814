#pragma once
// The collection of every file a published scenario needs: the project's
// settings, the first party and the story name files, and the resource files
// they name link to further files. The designer's publisher and the
// build-time tool both publish through it.
#include <string>

#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "resources/clsProjectGorvPlayer.h"

namespace gv {

// Empties the project's used-file lists and fills them from its settings,
// the first party, the story and the files these name in `folder`, opening
// the stages, enemy teams, units, classes, weapons and consumables to follow
// their links. Returns one line for each named file of those kinds that is
// missing (its links are not followed); empty when none is. The progress
// setter gets 10 after the story and 13, 16, ... 34 after each opened kind.
std::string CollectUsedFiles(clsProjectGORV& project, const clsProjectGorvSTORY& story,
                             const clsProjectGorvPlayer& firstParty, const std::string& folder,
                             const ProgressSetter& progress = {});

}  // namespace gv
