/*
 * Keeps the numbered frames of a CWinG2Multi. Each load first checks the frame number and gets a
 * picture. StoreFrame then accepts it under the size the first stored picture fixed. The first
 * successful MakeWinGBitFx also makes the own surface. TransbitsFx and Frame read stored frames
 * and check the number against the frames actually held.
 */
#include "common/CWinG2Multi.h"

#include "common/Arith.h"
#include "common/CWinG.h"
#include "platform/DialogService.h"

namespace gv {

void CWinG2Multi::CheckFrame(std::int16_t aFrame) const {
  // Before the first picture the set is as large as vFrames says.
  std::int64_t last = frames_.empty() ? vFrames : static_cast<std::int64_t>(frames_.size()) - 1;
  CheckIndex(aFrame, 0, last);
}

bool CWinG2Multi::StoreFrame(std::int16_t aFrame, const Surface8& picture) {
  CheckFrame(aFrame);
  if (frames_.empty()) {
    // vFrames is read only here; changing it later does not resize the set.
    frames_.resize(static_cast<std::size_t>(vFrames) + 1);
    frameWidth_ = picture.Width();
    frameHeight_ = picture.Height();
  } else if (picture.Width() > frameWidth_ || picture.Height() > frameHeight_) {
    MsgBox("프레임 " + std::to_string(aFrame) + "의 크기 " + std::to_string(picture.Width()) + "×" +
               std::to_string(picture.Height()) + "가 첫 프레임의 크기 " + std::to_string(frameWidth_) + "×" +
               std::to_string(frameHeight_) + "보다 큽니다.",
           mb::Critical);
    return false;
  }
  frames_[aFrame] = picture;
  return true;
}

bool CWinG2Multi::ReadBitmapFile(std::int16_t aFrame, const std::string& path) {
  // The number is checked before the file is opened, so an out-of-range frame raises 9 without
  // reading anything.
  CheckFrame(aFrame);
  Surface8 picture;
  return ReadSurfacePicture(path, picture) && StoreFrame(aFrame, picture);
}

bool CWinG2Multi::MakeWinGBitFx(std::int16_t aFrame, const std::string& aPath, std::int32_t aWidth,
                                std::int32_t aHeight) {
  CheckFrame(aFrame);
  Surface8 picture;
  if (!ReadSurfacePicture(aPath, picture)) return false;
  return MakeWinGBitFx(aFrame, picture, aWidth, aHeight);
}

bool CWinG2Multi::MakeWinGBitFx(std::int16_t aFrame, const Surface8& aPicture, std::int32_t aWidth,
                                std::int32_t aHeight) {
  CheckFrame(aFrame);
  // Only the first picture makes the own surface.
  Surface8 own;
  // The own surface is built in a local copy and moved in only after StoreFrame accepts the
  // picture, so a refused frame leaves no surface made.
  if (!created_ && !MakeBlankSurface(own, aPicture.Colors(), aWidth, aHeight)) return false;
  if (!StoreFrame(aFrame, aPicture)) return false;
  if (!created_) {
    own_ = std::move(own);
    created_ = true;
  }
  return true;
}

void CWinG2Multi::TransbitsFx(std::int16_t aFrame, std::int32_t aDestX, std::int32_t aDestY, std::int32_t cnum) {
  // Before any frame is stored, the upper bound is -1, so every frame number raises 9.
  CheckIndex(aFrame, 0, static_cast<std::int64_t>(frames_.size()) - 1);
  TransparentCopy(m_Psurface, frames_[aFrame], aDestX, aDestY, cnum);
}

const Surface8& CWinG2Multi::Frame(std::int16_t aFrame) const {
  CheckIndex(aFrame, 0, static_cast<std::int64_t>(frames_.size()) - 1);
  // A frame inside the set that was never loaded comes back as an empty surface.
  return frames_[aFrame];
}

}  // namespace gv
