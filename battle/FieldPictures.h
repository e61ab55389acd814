#pragma once
// The drawing surfaces of a battle field: the 480 x 256 back buffer every
// frame is composed in, the background of four stacked phases, and the nine
// picture sets the cells, marks and units are drawn from. Every set draws
// into the back buffer with colour index 0 transparent; the back buffer's
// colour table (the shared palette of the block sheet) colours them all.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/CWinG.h"
#include "common/CWinG2Multi.h"

namespace gv {

constexpr std::int32_t kFieldWidth = 480, kFieldHeight = 256;

// The picture sets, each with the frames and size the set-up cuts.
enum class FieldSet {
  Selection,     // 4 x 64 x 32: the spot on the view centre
  MoveMarker,    // 4 x 64 x 32: the chosen move and target cells
  Bricks,        // 7 x 64 x 32: see the brick numbers
  Status,        // 4 x 24 x 24: poison, sleep, stone, confusion
  Bases,         // 2 x 64 x 64: the two base marks
  Digits,        // 10 x 16 x 16
  Sides,         // 40 x 64 x 128: side tiles and objects
  OwnSprites,    // 144 x 64 x 64: 24 frames per formation slot 1 to 6
  EnemySprites,  // the same for the enemy party
};
constexpr int kFieldSetCount = 9;

// Frames of the brick set.
constexpr std::int16_t kBrickLight = 0, kBrickMovable = 1, kBrickRange = 2, kBrickExtent = 3, kBrickShadow = 4,
                       kBrickSubPointer = 5, kBrickStop = 6;
// Frames of one unit in a sprite set: six columns of four facing rows.
constexpr std::int16_t kSpriteFrames = 24, kSpriteColumns = 6;

// One picture drawn into the back buffer, and where its top left went.
struct FieldDraw {
  const Surface8* picture;
  std::int32_t x, y;
};

class FieldPictures {
 public:
  // Empty sets around a blank back buffer made from `backBuffer` (its
  // colour table and size).
  explicit FieldPictures(std::unique_ptr<CWinG> backBuffer);
  FieldPictures(const FieldPictures&) = delete;
  FieldPictures& operator=(const FieldPictures&) = delete;

  CWinG& BackBuffer() { return *backBuffer_; }
  Surface8& BackSurface() { return *backBuffer_->Surface(); }
  CWinG& Background() { return *background_; }
  CWinG2Multi& Set(FieldSet set) { return *sets_[Index(set)]; }

  // Replaces the set by an empty one of vFrames + 1 frames that draws into
  // the back buffer; the frames loaded before are gone.
  CWinG2Multi& Renew(FieldSet set, std::uint8_t vFrames);
  // Replaces the background by an empty one.
  CWinG& RenewBackground();

  // Frame `frame` of the set at (x, y) of the back buffer, index 0
  // transparent, clipped. A frame that was never loaded draws nothing.
  void Draw(FieldSet set, std::int32_t frame, std::int32_t x, std::int32_t y);
  // Whether frame `frame` of the set, drawn at (x, y), colours the pixel
  // (px, py) of the back buffer: a pixel the drawing clips or leaves
  // transparent shows what lies under it.
  bool Covers(FieldSet set, std::int32_t frame, std::int32_t x, std::int32_t y, std::int32_t px,
              std::int32_t py) const;
  // The background's picture at (0, y), index 0 transparent.
  void DrawBackground(std::int32_t y);
  // While set, every picture drawn into the back buffer is also added to
  // `list`, in order, so a frame can be composed another way and compared.
  void ListDraws(std::vector<FieldDraw>* list) { drawList_ = list; }
  // How far above its resting place each randomly floating object was drawn
  // in the last frame, by its cell: the pointer finds it where it was shown.
  using Jitters = std::map<std::pair<std::int16_t, std::int16_t>, std::int32_t>;
  Jitters& ObjectJitters() { return jitters_; }
  const Jitters& ObjectJitters() const { return jitters_; }

 private:
  static std::size_t Index(FieldSet set) { return static_cast<std::size_t>(set); }
  // Frame `frame` of the set; nullptr when the set holds no such picture.
  const Surface8* Picture(FieldSet set, std::int32_t frame) const;

  std::unique_ptr<CWinG> backBuffer_;
  std::unique_ptr<CWinG> background_;
  std::array<std::unique_ptr<CWinG2Multi>, kFieldSetCount> sets_;
  std::vector<FieldDraw>* drawList_ = nullptr;
  Jitters jitters_;
};

}  // namespace gv
