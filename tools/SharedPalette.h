#pragma once
// The one 256-colour palette of every generated picture, and the step from a
// painted true-colour image to an 8-bit picture on it. Index 0 is black and is
// what surface copies and masked copies leave out; no other entry is pure
// black, so a picture's visible black is a near-black entry that always shows.
#include <QImage>

#include "platform/Surface8.h"

namespace gv::tools {

// The index of pure black: transparent in every copy with a colour key.
constexpr std::uint8_t kTransparent = 0;
// The darkest visible entry.
constexpr std::uint8_t kNearBlack = 1;

const ColorTable& SharedColors();

enum class Dither { None, Ordered };

// Pixels less than half opaque become index 0; every other pixel takes the
// nearest visible entry (never 0). Ordered dithering smooths wide gradients.
Surface8 Quantize(const QImage& image, Dither dither = Dither::None);

// The picture in its colours; index 0 shown as a dark checker board when
// `markTransparent`, so a person can tell it from visible black.
QImage ShownImage(const Surface8& picture, bool markTransparent);

}  // namespace gv::tools
