/*
 * Holds the back buffer and makes the background and each of the nine picture sets draw into its
 * surface. Renew and RenewBackground swap in fresh empty objects, so frames loaded earlier are
 * discarded. Draw, Covers and Picture share one bounds check on the frame number. While a draw
 * list is set, each picture actually drawn is also appended to it with its position.
 */
#include "battle/FieldPictures.h"

#include "common/RunError.h"

namespace gv {

FieldPictures::FieldPictures(std::unique_ptr<CWinG> backBuffer) : backBuffer_(std::move(backBuffer)) {
  // Every set and the background take this surface, so a missing buffer or surface stops
  // construction with ObjectNotSet.
  if (!backBuffer_ || !backBuffer_->Surface()) throw RunError(err::ObjectNotSet);
  RenewBackground();
  // Each set starts with vFrames 0, that is one empty frame slot.
  for (int i = 0; i < kFieldSetCount; ++i) Renew(static_cast<FieldSet>(i), 0);
}

CWinG2Multi& FieldPictures::Renew(FieldSet set, std::uint8_t vFrames) {
  auto fresh = std::make_unique<CWinG2Multi>();
  fresh->vFrames = vFrames;
  fresh->SetSurface(backBuffer_->Surface());
  // The old set is destroyed here, so references returned by Set or Renew before this call no
  // longer refer to a live set.
  sets_[Index(set)] = std::move(fresh);
  return *sets_[Index(set)];
}

CWinG& FieldPictures::RenewBackground() {
  background_ = std::make_unique<CWinG>();
  background_->SetSurface(backBuffer_->Surface());
  return *background_;
}

const Surface8* FieldPictures::Picture(FieldSet set, std::int32_t frame) const {
  const CWinG2Multi& pictures = *sets_[Index(set)];
  // Facings and numbers come from the map: a frame beyond the set is no picture.
  if (frame < 0 || frame > INT16_MAX || !pictures.HasFrame(static_cast<std::int16_t>(frame))) return nullptr;
  return &pictures.Frame(static_cast<std::int16_t>(frame));
}

void FieldPictures::Draw(FieldSet set, std::int32_t frame, std::int32_t x, std::int32_t y) {
  const Surface8* picture = Picture(set, frame);
  if (!picture) return;
  // Picture has already checked the frame, so this cast cannot wrap.
  Set(set).TransbitsFx(static_cast<std::int16_t>(frame), x, y, 0);
  // Only pictures actually drawn are recorded; a missing frame adds nothing to the list.
  if (drawList_) drawList_->push_back({picture, x, y});
}

bool FieldPictures::Covers(FieldSet set, std::int32_t frame, std::int32_t x, std::int32_t y, std::int32_t px,
                           std::int32_t py) const {
  const Surface8& back = *backBuffer_->Surface();
  // A pixel outside the back buffer is never drawn, so nothing covers it there.
  if (px < 0 || py < 0 || px >= back.Width() || py >= back.Height()) return false;
  const Surface8* picture = Picture(set, frame);
  // Subtracting the drawing origin turns the buffer pixel into the picture's own coordinates;
  // colour index 0 counts as clear.
  return picture && picture->Pixel(px - x, py - y) != 0;
}

void FieldPictures::DrawBackground(std::int32_t y) {
  // The background always starts at x 0; only its vertical offset varies, choosing which stacked
  // phase shows.
  background_->TransbitsFx(0, y, 0);
  if (drawList_) drawList_->push_back({&background_->Source(), 0, y});
}

}  // namespace gv
