#pragma once
// A small movie made in code: an AVI file of uncompressed frames in planar
// YUV 4:2:0 ("I420"), the form movie decoders hand to the screen as it is,
// so no player has to convert its colours.
#include <QImage>
#include <cstdint>
#include <vector>

namespace gv::tools {

// The frames (all of one size, both sides even) at `framesPerSecond`.
// Raises std::invalid_argument for no frames or frames of differing sizes.
std::vector<std::uint8_t> AviFile(const std::vector<QImage>& frames, int framesPerSecond);

}  // namespace gv::tools
