#pragma once
// The organise branch's first two pages: the party's members as a grid of
// class pictures (page 10) and one member's status and equipment (page 11).
#include <cstdint>

namespace gv {

class TownWindow;
class clsProjectGorvPlayer;

// The member is in the party and has a unit.
bool MemberListed(const clsProjectGorvPlayer& party, std::int16_t member);

void OpenOrganizePage(TownWindow& w);
// The status of member m: class change (1), the eight equipment slots (2 to
// 9, right hand, left hand, body, accessory, items 1 to 4) and close (10).
void OpenUnitStatusPage(TownWindow& w, std::int16_t m);

}  // namespace gv
