/*
 * Loads 8-bit bitmap files into surfaces, makes blank surfaces, and copies a source picture into a
 * destination with one colour index transparent. CWinG keeps one source picture and an own
 * surface. The file overload of MakeWinGBitFx reads the picture and passes it to the picture
 * overload, which sizes the own surface before taking the picture. The two copies then draw that
 * source into m_Psurface or into the own surface.
 */
#include "common/CWinG.h"

#include <vector>

#include "common/FileIO.h"
#include "common/RunError.h"
#include "common/clsBitmap.h"
#include "platform/Bmp8.h"
#include "platform/DialogService.h"

namespace gv {

bool ReadSurfacePicture(const std::string& path, Surface8& picture) {
  std::string problem;
  // Decode problems and errors raised while reading both end in the same critical message.
  try {
    BmpProblem p = DecodeBmp8(ReadFileBytes(path), picture);
    if (p == BmpProblem::None) return true;
    problem = BmpProblemText(p);
  } catch (const RunError& e) {
    problem = e.NumberAndDescription();
  }
  MsgBox(NotBitmapMessage(path, problem), mb::Critical);
  return false;
}

bool SurfaceTakes(const std::string& path) {
  try {
    BmpHeaders h;
    // Read errors give false here instead of raising, and nothing is shown.
    return CheckBmp8(ReadFileBytes(path), &h) == BmpProblem::None && h.width <= clsBitmap::kMaxWidth &&
           BmpRowCount(h) <= clsBitmap::kMaxHeight;
  } catch (const RunError&) {
    return false;
  }
}

bool MakeBlankSurface(Surface8& surface, const ColorTable& colors, std::int32_t aWidth, std::int32_t aHeight) {
  // For example, 8192 x 1 is made, while 0 x 5 or 8193 x 1 is refused.
  if (aWidth < 1 || aHeight < 1 || aWidth > kMaxSurfaceSide || aHeight > kMaxSurfaceSide) return false;
  surface = Surface8(aWidth, aHeight);
  surface.Colors() = colors;
  return true;
}

void TransparentCopy(Surface8* destination, const Surface8& source, std::int32_t x, std::int32_t y,
                     std::int32_t cnum) {
  if (!destination) throw RunError(err::InvalidCall);
  destination->Copy(source, x, y, cnum);
}

bool CWinG::MakeWinGBitFx(const std::string& aPath, std::int32_t aWidth, std::int32_t aHeight) {
  Surface8 picture;
  if (!ReadSurfacePicture(aPath, picture)) return false;
  return MakeWinGBitFx(picture, aWidth, aHeight);
}

bool CWinG::MakeWinGBitFx(const Surface8& aPicture, std::int32_t aWidth, std::int32_t aHeight) {
  // The size is checked before the source is replaced, so a refused size leaves both pictures as
  // they were.
  if (!MakeBlankSurface(own_, aPicture.Colors(), aWidth, aHeight)) return false;
  source_ = aPicture;
  created_ = true;
  return true;
}

void CWinG::TransbitsFx(std::int32_t aDestX, std::int32_t aDestY, std::int32_t cnum) {
  TransparentCopy(m_Psurface, source_, aDestX, aDestY, cnum);
}

void CWinG::Transbits(std::int32_t aDestX, std::int32_t aDestY, std::int32_t cnum) {
  // Surface() is nullptr until MakeWinGBitFx succeeds, so TransparentCopy then raises InvalidCall.
  TransparentCopy(Surface(), source_, aDestX, aDestY, cnum);
}

}  // namespace gv
