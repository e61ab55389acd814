#pragma once
// Drawing one picture onto another: PTDC copies a rectangle with one colour
// transparent, DrawBG draws a background row by row, optionally fading it in
// over four interlaced passes. A device context of the old display is here
// the true-colour image of a picture box, or an 8-bit surface as a source.
#include <cstdint>

#include "platform/PictureCanvas.h"
#include "platform/Surface8.h"
#include "platform/TrueColorImage.h"

namespace gv {

class clsPictureFunctions {
 public:
  // Copies the Width x Height rectangle at (xSrc, ySrc) of hdcSrc to (xDest,
  // yDest) of hdcDest, clipped to both, leaving the target unchanged wherever
  // the source has the packed colour clrMask. A true-colour display needs no
  // palette: hPal is accepted and not used. True.
  bool PTDC(TrueColorImage& hdcDest, std::int32_t xDest, std::int32_t yDest, std::int32_t Width,
            std::int32_t Height, const TrueColorImage& hdcSrc, std::int32_t xSrc, std::int32_t ySrc,
            std::int32_t clrMask, std::int32_t hPal = 0);
  // The same from an 8-bit surface, whose pixels have the colours of its
  // colour table.
  bool PTDC(TrueColorImage& hdcDest, std::int32_t xDest, std::int32_t yDest, std::int32_t Width,
            std::int32_t Height, const Surface8& hdcSrc, std::int32_t xSrc, std::int32_t ySrc,
            std::int32_t clrMask, std::int32_t hPal = 0);

  // Draws the aWidth x aHeight rectangle at (aSrcLeft, aSrcTop) of the
  // background box onto (aDestLeft, aDestTop) of the view box, one row at a
  // time in four passes: rows 4k, 4k + 2, 4k + 1, 4k + 3. Each row is a
  // plain copy when aNoTransparent, else black is transparent. With aFadeIn
  // the view is refreshed after each pass and each pass lasts aWait
  // milliseconds (50 when 0) from its start. The view is refreshed at the
  // end. True.
  bool DrawBG(PictureCanvas& aBGPicControl, PictureCanvas& aViewPicControl, bool aFadeIn, std::int32_t aWidth,
              std::int32_t aHeight, std::int32_t aDestLeft, std::int32_t aDestTop, std::int32_t aSrcLeft,
              std::int32_t aSrcTop, std::int32_t aWait, bool aNoTransparent);
};

}  // namespace gv
