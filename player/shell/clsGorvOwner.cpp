/*
 * Starts the name from the computer's name; Name() trims it on every read.
 */
#include "player/shell/clsGorvOwner.h"

#include "common/Functions.h"

namespace gv {

clsGorvOwner::clsGorvOwner() : name_(ComputerName()) {}

std::string clsGorvOwner::Name() const { return TrimFixedString(name_); }

}  // namespace gv
