#pragma once
// An 8-bit drawing surface with a numbered set of source pictures: the frames
// of an animation or the variants of a marker, numbered 0 to vFrames. The
// first picture stored fixes the set's frame size; a larger frame is refused.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface8.h"

namespace gv {

class CWinG2Multi {
 public:
  CWinG2Multi() = default;
  CWinG2Multi(const CWinG2Multi&) = delete;
  CWinG2Multi& operator=(const CWinG2Multi&) = delete;

  // The number of the last frame; read when the first picture is stored.
  std::uint8_t vFrames = 0;
  // Where TransbitsFx draws.
  Surface8* m_Psurface = nullptr;

  // Reads the picture into frame `aFrame`; the first call also makes the own
  // surface, aWidth x aHeight, blank, with the picture's colour table. A frame
  // outside the set raises error 9; a refused file or frame gives false with
  // nothing changed.
  bool MakeWinGBitFx(std::int16_t aFrame, const std::string& aPath, std::int32_t aWidth, std::int32_t aHeight);
  bool MakeWinGBitFx(std::int16_t aFrame, const Surface8& aPicture, std::int32_t aWidth, std::int32_t aHeight);
  // Copies frame `aFrame` to (aDestX, aDestY) of m_Psurface, leaving the
  // target unchanged under index `cnum`. A frame outside the set raises 9.
  void TransbitsFx(std::int16_t aFrame, std::int32_t aDestX, std::int32_t aDestY, std::int32_t cnum);

  void SetSurface(Surface8* value) { m_Psurface = value; }
  // The own surface; nullptr before it is made.
  Surface8* Surface() { return created_ ? &own_ : nullptr; }

  // Reads a bitmap file into frame `aFrame`.
  bool ReadBitmapFile(std::int16_t aFrame, const std::string& path);
  // A stored frame (empty until loaded); outside the set raises 9.
  const Surface8& Frame(std::int16_t aFrame) const;
  // True when frame `aFrame` lies in the set and holds a picture; never raises.
  bool HasFrame(std::int16_t aFrame) const {
    return aFrame >= 0 && static_cast<std::size_t>(aFrame) < frames_.size() && !frames_[aFrame].IsEmpty();
  }

 private:
  void CheckFrame(std::int16_t aFrame) const;
  bool StoreFrame(std::int16_t aFrame, const Surface8& picture);

  std::vector<Surface8> frames_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  Surface8 own_;
  bool created_ = false;
};

}  // namespace gv
