#pragma once
// An effect animation over the battle field picture: the frames of an
// effect strip (stacked top to bottom, black transparent) shown one after
// another at one place, each on the clean field, with a sound started at
// the beginning. The field picture ends as it began; the back buffer of the
// field drawing is not touched.
#include <cstdint>
#include <string>

#include "common/clsPictureFunctions.h"
#include "platform/PictureCanvas.h"

namespace gv {

// Saves the 480 x 256 field into aPicBackUp, starts aSound (empty: silence),
// then aTimes runs of frames 0 to aFrames - 1: the frame's aWidth x aHeight
// rectangle of aPicEffect at (aLeft, aTop), a refresh, the clean field put
// back unseen, each frame held aInterval milliseconds from its start; a
// last refresh shows the clean field. Frames are addressed in 32 bits, so a
// tall strip is no overflow: what lies beyond it is no picture.
void PlayEffect(PictureCanvas& field, clsPictureFunctions& pictures, std::int16_t aWidth, std::int16_t aHeight,
                std::int16_t aLeft, std::int16_t aTop, std::int16_t aFrames, std::int32_t aInterval,
                std::int16_t aTimes, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp, const std::string& aSound);

}  // namespace gv
