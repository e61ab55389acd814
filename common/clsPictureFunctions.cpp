/*
 * Both PTDC overloads hand the work to the target image's CopyMasked, with the mask colour taken
 * as unsigned. DrawBG reads both canvases' images afresh on every pass and draws each row through
 * the true-colour PTDC with mask 0, unless aNoTransparent asks for a plain copy.
 */
#include "common/clsPictureFunctions.h"

#include <cstdint>

#include "common/Functions.h"

namespace gv {

bool clsPictureFunctions::PTDC(TrueColorImage& hdcDest, std::int32_t xDest, std::int32_t yDest,
                               std::int32_t Width, std::int32_t Height, const TrueColorImage& hdcSrc,
                               std::int32_t xSrc, std::int32_t ySrc, std::int32_t clrMask, std::int32_t /*hPal*/) {
  hdcDest.CopyMasked(hdcSrc, xSrc, ySrc, Width, Height, xDest, yDest, static_cast<std::uint32_t>(clrMask));
  return true;
}

bool clsPictureFunctions::PTDC(TrueColorImage& hdcDest, std::int32_t xDest, std::int32_t yDest,
                               std::int32_t Width, std::int32_t Height, const Surface8& hdcSrc,
                               std::int32_t xSrc, std::int32_t ySrc, std::int32_t clrMask, std::int32_t /*hPal*/) {
  hdcDest.CopyMasked(hdcSrc, xSrc, ySrc, Width, Height, xDest, yDest, static_cast<std::uint32_t>(clrMask));
  return true;
}

bool clsPictureFunctions::DrawBG(PictureCanvas& aBGPicControl, PictureCanvas& aViewPicControl, bool aFadeIn,
                                 std::int32_t aWidth, std::int32_t aHeight, std::int32_t aDestLeft,
                                 std::int32_t aDestTop, std::int32_t aSrcLeft, std::int32_t aSrcTop,
                                 std::int32_t aWait, bool aNoTransparent) {
  // Used only when aFadeIn, as the time each pass takes.
  const std::int32_t period = aWait == 0 ? 50 : aWait;
  // With aHeight 10 the passes draw rows 0,4,8, then 2,6, then 1,5,9, then 3,7, so after two
  // passes every other row is drawn.
  const std::int32_t offsets[4] = {0, 2, 1, 3};
  for (std::int32_t offset : offsets) {
    // Taken before the drawing, so the drawing's own time counts within the pass's period.
    std::uint32_t start = TimeNow();
    TrueColorImage& view = aViewPicControl.Image();
    const TrueColorImage& background = aBGPicControl.Image();
    // Every row below the height, the last partial group of four included.
    for (std::int64_t row = offset; row < aHeight; row += 4) {
      // The sums are made in 64 bits: aSrcTop 2147483646 plus row 4 would overflow 32 bits.
      std::int64_t src = aSrcTop + row, dest = aDestTop + row;
      if (src > INT32_MAX || dest > INT32_MAX) break;  // beyond any picture
      auto s = static_cast<std::int32_t>(src);
      auto d = static_cast<std::int32_t>(dest);
      if (aNoTransparent)
        view.Copy(background, aSrcLeft, s, aWidth, 1, aDestLeft, d);
      else
        PTDC(view, aDestLeft, d, aWidth, 1, background, aSrcLeft, s, 0, 0);
    }
    if (aFadeIn) {
      aViewPicControl.Refresh();
      WaitSince(period, start);
    }
  }
  // Without aFadeIn this is the only refresh.
  aViewPicControl.Refresh();
  return true;
}

}  // namespace gv
