#pragma once
// How many files a process may hold open for a while and still leave the
// rest of the program room to open its own.
#include <cstddef>

namespace gv {

// Half of the descriptors the process may still open under its limit now.
std::size_t DescriptorsToSpare();

}  // namespace gv
