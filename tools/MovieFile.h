#pragma once
// A small movie made in code: an AVI file of uncompressed 8-bit frames on
// one colour table, the oldest kind every movie player reads.
#include <cstdint>
#include <vector>

#include "platform/Surface8.h"

namespace gv::tools {

// The frames (all of one size, widths a multiple of 4, colours from the
// first frame's table) at `framesPerSecond`. Raises std::invalid_argument for
// no frames or frames of differing sizes.
std::vector<std::uint8_t> AviFile(const std::vector<Surface8>& frames, int framesPerSecond);

}  // namespace gv::tools
