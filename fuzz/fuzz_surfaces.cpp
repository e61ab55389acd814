// The drawing surfaces' picture reader over any bytes: a surface and a set
// of frames made from the file, copied into a back buffer at places in and
// out of it. A refused file shows its message and changes neither surface.
#include "common/CWinG.h"
#include "common/CWinG2Multi.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool Same(const gv::Surface8& a, const gv::Surface8& b) { return a.Colors() == b.Colors() && gvfuzz::SamePixels(a, b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  gvfuzz::Dialogs().Clear();
  const std::string path = gvfuzz::WriteFile("fuzz.rg", bytes);

  // The back buffer the copies go to, and the sprites held before.
  gv::CWinG back;
  gv::Surface8 sheet(8, 4, 3);
  gvfuzz::Require(back.MakeWinGBitFx(sheet, 64, 48), "the back buffer was refused");
  gv::CWinG sprite;
  gvfuzz::Require(sprite.MakeWinGBitFx(sheet, 16, 16), "the held sprite was refused");
  gv::CWinG2Multi frames;
  frames.vFrames = 2;
  gvfuzz::Require(frames.MakeWinGBitFx(0, sheet, 16, 16), "the held frame was refused");
  const gv::Surface8 heldSource = sprite.Source();

  const bool taken = sprite.MakeWinGBitFx(path, 32, 32);
  if (!taken) {
    gvfuzz::Require(Same(sprite.Source(), heldSource), "a refused file changed the sprite");
    gv::Surface8 picture(2, 2, 9);
    const gv::Surface8 before = picture;
    if (!gv::ReadSurfacePicture(path, picture)) {
      gvfuzz::Require(!gvfuzz::Dialogs().Messages().empty(), "a refused picture showed no message");
      gvfuzz::Require(Same(picture, before), "a refused picture changed the surface");
    }
  }
  // A frame larger than the first is refused; a smaller one is kept.
  const bool frame = frames.MakeWinGBitFx(1, path, 16, 16);
  if (!frame) gvfuzz::Require(!frames.HasFrame(1), "a refused frame was kept");

  sprite.SetSurface(back.Surface());
  frames.SetSurface(back.Surface());
  const std::int32_t w = sprite.Source().Width(), h = sprite.Source().Height();
  for (std::int32_t x : {-w, -1, 0, 31, 63, 64}) {
    for (std::int32_t y : {-h, -1, 0, 47, 48}) {
      sprite.TransbitsFx(x, y, 0);
      for (std::int16_t f = 0; f <= frames.vFrames; ++f)
        if (frames.HasFrame(f)) frames.TransbitsFx(f, x, y, size ? data[0] : 0);
    }
  }
  return 0;
}
