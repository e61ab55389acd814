#pragma once
// Picture sets made in memory for the drawing tests: every frame is one
// colour index that names it, so the back buffer tells which frame lies on
// top at any pixel. Frames are solid rectangles, single dots in the middle
// where neighbouring cells must not cover each other, or speckled with
// holes of index 0 where a frame is compared with its plain copies.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/FieldPainter.h"
#include "battle/FieldPictures.h"
#include "battle/clsGorvBattleField.h"

namespace gvtest {

// The index each frame is drawn in.
constexpr std::uint8_t BackgroundIndex(int phase) { return static_cast<std::uint8_t>(1 + phase); }
constexpr std::uint8_t SideIndex(int frame) { return static_cast<std::uint8_t>(10 + frame); }
constexpr std::uint8_t BrickIndex(int frame) { return static_cast<std::uint8_t>(60 + frame); }
constexpr std::uint8_t SelectionIndex(int frame) { return static_cast<std::uint8_t>(70 + frame); }
constexpr std::uint8_t MarkerIndex(int frame) { return static_cast<std::uint8_t>(75 + frame); }
constexpr std::uint8_t StatusIndex(int frame) { return static_cast<std::uint8_t>(80 + frame); }
constexpr std::uint8_t BaseIndex(int frame) { return static_cast<std::uint8_t>(85 + frame); }
constexpr std::uint8_t DigitIndex(int digit) { return static_cast<std::uint8_t>(90 + digit); }
// Sprites name their frame within the slot's 24.
constexpr std::uint8_t OwnSpriteIndex(int j) { return static_cast<std::uint8_t>(110 + j); }
constexpr std::uint8_t EnemySpriteIndex(int j) { return static_cast<std::uint8_t>(140 + j); }

// The colour of index i in the back buffer's table.
inline std::uint32_t IndexColor(int i) { return static_cast<std::uint32_t>(i) + (255u - i) * 256u + 7u * 65536u; }

enum class FrameShape { Solid, Dot, Speckled };

inline gv::Surface8 FramePicture(int w, int h, std::uint8_t index, FrameShape shape) {
  gv::Surface8 s(w, h, shape == FrameShape::Solid ? index : 0);
  if (shape == FrameShape::Dot) s.SetPixel(w / 2, h / 2, index);
  if (shape == FrameShape::Speckled) {
    // Runs and single pixels of the hole, different in every frame.
    std::uint32_t seed = index * 2654435761u + static_cast<std::uint32_t>(w * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        if ((seed >> 28) > 5) s.SetPixel(x, y, index);
      }
  }
  return s;
}

// Pictures for every set; the bricks, sides and sprites in `shape`.
inline std::unique_ptr<gv::FieldPictures> MakeTestPictures(FrameShape shape = FrameShape::Solid) {
  gv::Surface8 palette(4, 4);
  for (int i = 0; i < 256; ++i)
    palette.Colors()[i] = {7, static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i), 0};
  auto back = std::make_unique<gv::CWinG>();
  back->MakeWinGBitFx(palette, gv::kFieldWidth, gv::kFieldHeight);
  auto pictures = std::make_unique<gv::FieldPictures>(std::move(back));

  gv::Surface8 bg(gv::kFieldWidth, gv::kFieldHeight * 4);
  for (int phase = 0; phase < 4; ++phase) {
    const gv::Surface8 band = FramePicture(gv::kFieldWidth, gv::kFieldHeight, BackgroundIndex(phase),
                                           shape == FrameShape::Speckled ? shape : FrameShape::Solid);
    bg.Copy(band, 0, phase * gv::kFieldHeight);
  }
  pictures->RenewBackground().MakeWinGBitFx(bg, gv::kFieldWidth, gv::kFieldHeight * 4);

  auto fill = [&](gv::FieldSet which, int frames, int w, int h, auto indexOf, FrameShape look) {
    gv::CWinG2Multi& set = pictures->Renew(which, static_cast<std::uint8_t>(frames - 1));
    for (int f = 0; f < frames; ++f)
      set.MakeWinGBitFx(static_cast<std::int16_t>(f), FramePicture(w, h, indexOf(f), look), w, h);
  };
  fill(gv::FieldSet::Sides, 40, 64, 128, SideIndex, shape);
  fill(gv::FieldSet::Bricks, 7, 64, 32, BrickIndex, shape);
  fill(gv::FieldSet::Selection, 4, 64, 32, SelectionIndex, shape);
  fill(gv::FieldSet::MoveMarker, 4, 64, 32, MarkerIndex, shape);
  fill(gv::FieldSet::Status, 4, 24, 24, StatusIndex, FrameShape::Solid);
  fill(gv::FieldSet::Bases, 2, 64, 64, BaseIndex, shape);
  fill(gv::FieldSet::Digits, 10, 16, 16, DigitIndex, FrameShape::Solid);
  fill(gv::FieldSet::OwnSprites, 144, 64, 64, [](int f) { return OwnSpriteIndex(f % 24); }, shape);
  fill(gv::FieldSet::EnemySprites, 144, 64, 64, [](int f) { return EnemySpriteIndex(f % 24); }, shape);
  return pictures;
}

// Where the drawing puts a cell: its screen row and column, and the left
// edge and the unlifted top of its diamond.
struct ScreenPlace {
  int r, c, X, Y;
};
inline std::optional<ScreenPlace> PlaceOf(const gv::clsGorvBattleField& field, int x, int y) {
  for (int r = 0; r < gv::kScreenRows; ++r)
    for (int c = 0; c < gv::kScreenColumns; ++c)
      if (gv::ScreenCellX(field.CenterPosX, r, c) == x && gv::ScreenCellY(field.CenterPosY, r, c) == y)
        return ScreenPlace{r, c, gv::ScreenCellLeft(r, c), 16 * r - 16};
  return std::nullopt;
}

// The pictures one redraw of the field draws, in order.
inline std::vector<gv::FieldDraw> DrawsOfARedraw(gv::clsGorvBattleField& field, bool design) {
  std::vector<gv::FieldDraw> draws;
  field.Pictures()->ListDraws(&draws);
  field.ReDrawField(design, false, 0, 0, 0, 0);
  field.Pictures()->ListDraws(nullptr);
  return draws;
}

// A pixel where a picture the redraw drew later covers one it drew before,
// both opaque there: a draw of one of `front`'s frames over a draw of one
// of `back`'s, each frame counted from `first` to `last`. The first such
// pixel row by row, or (-1, -1).
struct DrawnFrames {
  const gv::CWinG2Multi& set;
  int first, last;
  bool Holds(const gv::FieldDraw& d) const {
    for (int f = first; f <= last; ++f)
      if (set.HasFrame(static_cast<std::int16_t>(f)) && d.picture == &set.Frame(static_cast<std::int16_t>(f)))
        return true;
    return false;
  }
};
inline std::pair<int, int> PixelDrawnOver(const std::vector<gv::FieldDraw>& draws, const DrawnFrames& front,
                                          const DrawnFrames& back) {
  for (std::size_t b = 0; b < draws.size(); ++b) {
    if (!back.Holds(draws[b])) continue;
    for (std::size_t f = b + 1; f < draws.size(); ++f) {
      if (!front.Holds(draws[f])) continue;
      const gv::FieldDraw &under = draws[b], &over = draws[f];
      for (int j = 0; j < under.picture->Height(); ++j)
        for (int i = 0; i < under.picture->Width(); ++i) {
          const int x = under.x + i, y = under.y + j;
          if (x >= 0 && y >= 0 && x < gv::kFieldWidth && y < gv::kFieldHeight && under.picture->Pixel(i, j) != 0 &&
              over.picture->Pixel(x - over.x, y - over.y) != 0)
            return {x, y};
        }
    }
  }
  return {-1, -1};
}

}  // namespace gvtest
