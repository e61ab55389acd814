#pragma once
// The organise branch's class pages: the classes a member carries and has
// the level for (page 13), and one class's values and abilities (page 16).
#include <cstdint>

namespace gv {

class TownWindow;
class clsResUnit;

// Class slot n of the unit is offered: its class file is in the scenario
// folder and the unit's level reaches the slot's need.
bool JobListed(const clsResUnit& unit, std::int16_t n);

void OpenJobListPage(TownWindow& w, std::int16_t m);
// Class slot j of the stage's chosen member.
void OpenJobStatusPage(TownWindow& w, std::int16_t j);

}  // namespace gv
