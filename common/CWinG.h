#pragma once
// An 8-bit drawing surface with one source picture. The battle field
// composes its pictures in memory with these: it makes one surface as its
// back buffer, and copies the source pictures of others into that back
// buffer with one colour index transparent.
//
// A surface owns its pixels; there is no device context to bind and no
// palette to realise, since pictures are shown through their colour tables.
// The address of the destination (`m_Psurface`) is a surface owned by
// another object, which must outlive the copies made into it.
#include <cstdint>
#include <string>

#include "platform/Surface8.h"

namespace gv {

// The largest side a surface is made with.
constexpr std::int32_t kMaxSurfaceSide = 8192;

// Reads an 8-bit bitmap file as a surface's source picture. A missing or
// unusable file is reported in a message box and leaves `picture` as it was.
bool ReadSurfacePicture(const std::string& path, Surface8& picture);
// True when the battle field takes the picture: an uncompressed 8-bit bitmap
// that the surfaces read and the bitmap cutter cuts. Shows nothing; the
// designer imports a picture the field shows only when this holds.
bool SurfaceTakes(const std::string& path);
// A blank aWidth x aHeight surface with `colors`; false for a side below 1
// or above kMaxSurfaceSide, leaving `surface` as it was.
bool MakeBlankSurface(Surface8& surface, const ColorTable& colors, std::int32_t aWidth, std::int32_t aHeight);
// Copies `source` into `destination` at (x, y) with index `cnum`
// transparent; a missing destination raises error 5.
void TransparentCopy(Surface8* destination, const Surface8& source, std::int32_t x, std::int32_t y,
                     std::int32_t cnum);

class CWinG {
 public:
  CWinG() = default;
  // Others keep the address of the own surface: the object stays put.
  CWinG(const CWinG&) = delete;
  CWinG& operator=(const CWinG&) = delete;

  // Where TransbitsFx draws.
  Surface8* m_Psurface = nullptr;

  // Reads the picture and makes the own surface aWidth x aHeight, blank,
  // with the picture's colour table. False, with nothing changed, when the
  // file or the size is refused.
  bool MakeWinGBitFx(const std::string& aPath, std::int32_t aWidth, std::int32_t aHeight);
  // The same with a picture already in memory (a frame the bitmap cutter cut).
  bool MakeWinGBitFx(const Surface8& aPicture, std::int32_t aWidth, std::int32_t aHeight);
  // Copies the source picture to (aDestX, aDestY) of m_Psurface, leaving the
  // target unchanged under index `cnum`; clipped to the target.
  void TransbitsFx(std::int32_t aDestX, std::int32_t aDestY, std::int32_t cnum);
  // The same into the own surface.
  void Transbits(std::int32_t aDestX, std::int32_t aDestY, std::int32_t cnum);

  void SetSurface(Surface8* value) { m_Psurface = value; }
  // The own surface; nullptr before it is made.
  Surface8* Surface() { return created_ ? &own_ : nullptr; }

  // Reads a bitmap file as the source picture.
  bool ReadBitmapFile(const std::string& path) { return ReadSurfacePicture(path, source_); }
  const Surface8& Source() const { return source_; }

 private:
  Surface8 source_;
  Surface8 own_;
  bool created_ = false;
};

}  // namespace gv
