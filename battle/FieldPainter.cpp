#include "battle/FieldPainter.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "battle/FieldCells.h"
#include "battle/FieldPictures.h"
#include "battle/FieldUnitNumber.h"
#include "battle/clsGorvBattleField.h"
#include "common/Arith.h"
#include "common/Quietly.h"
#include "common/RunError.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace gv {
namespace {

constexpr std::int16_t kSideTileTop = -112, kDigitTop = 236;
constexpr std::int32_t kDigitLefts[3] = {432, 444, 456};

// One frame being drawn, or gone over at one pixel for the pointer: the
// field, what was asked, and the time it began. Both take the same steps,
// so the pointer meets the layers in the order they are drawn.
class FramePainter {
 public:
  // Draws into the pictures' back buffer.
  FramePainter(const clsGorvBattleField& field, const FieldFrame& frame, FieldPictures& pictures)
      : field_(field), frame_(frame), drawing_(&pictures), pictures_(&pictures), map_(field.File()),
        t0_(GetClock().Now()) {}
  // Draws nothing; notes what lies on top at the pixel centre (px, py).
  // Without pictures only blocks are found.
  FramePainter(const clsGorvBattleField& field, const FieldFrame& frame, const FieldPictures* pictures, double px,
               double py)
      : field_(field), frame_(frame), pictures_(pictures), probe_(Probe{px, py, {}}), map_(field.File()),
        t0_(GetClock().Now()) {}

  std::int32_t Paint();
  FieldShown Shown();

 private:
  struct Probe {
    double px, py;
    FieldShown shown;
  };

  void Cells();
  void Cell(std::int16_t x, std::int16_t y, std::int32_t r, std::int32_t c);
  void Block(std::int16_t x, std::int16_t y, std::int32_t r, std::int32_t X, std::int32_t lift);
  // The marks on a cell's top (highlight, cursor, stop mark, centre spot,
  // chosen cells), and the pointers over its unit.
  void MarksUnder(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y, bool centre);
  void Pointers(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y, bool centre);
  void BaseMark(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y);
  void Highlight(std::int16_t h, std::int32_t X, std::int32_t Y);
  void Unit(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y);
  void Object(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y);
  void TimeCount();
  FieldUnitLook UnitOn(std::int16_t x, std::int16_t y) const;
  bool IsCursor(std::int16_t x, std::int16_t y) const {
    return !frame_.aSpotInvisible && x == field_.CursorPosX && y == field_.CursorPosY;
  }
  // Whether a layer shows: always while it is on, else while its blink is.
  // A blinking layer holds no pixel for the pointer, so a pick never
  // flickers with it.
  bool Shows(bool on, bool blinkShown) const { return on || (!probe_ && blinkShown); }
  // The bob of floating objects and status marks over the phases: 0, 1, 2, 1.
  std::int32_t Bob() const { return field_.FrameCount % 3 + field_.FrameCount / 3; }
  bool OddPhase() const { return field_.FrameCount % 2 != 0; }
  // A mark: drawn, and passed over by the pointer.
  void Put(FieldSet set, std::int32_t f, std::int32_t x, std::int32_t y) {
    if (drawing_) drawing_->Draw(set, f, x, y);
  }
  // A unit, a base mark or an object standing on the cell (x, y): drawn,
  // and holding the pixels it colours.
  void PutStanding(std::int16_t x, std::int16_t y, FieldSet set, std::int32_t f, std::int32_t left, std::int32_t top);

  const clsGorvBattleField& field_;
  const FieldFrame& frame_;
  FieldPictures* drawing_ = nullptr;  // where the frame goes; none while the pointer looks
  const FieldPictures* pictures_;
  std::optional<Probe> probe_;
  const clsResBattleField& map_;
  const std::uint32_t t0_;
  FieldPictures::Jitters jitters_;  // this frame's, kept once it is whole
};

std::int32_t FramePainter::Paint() {
  if (!field_.vPicControl) throw RunError(err::ObjectNotSet);
  Surface8& back = drawing_->BackSurface();
  // Holes in the background show black, not the frame before.
  back.Fill(0);
  drawing_->DrawBackground(-kFieldHeight * field_.FrameCount);
  Cells();
  if (field_.DrawCycle) TimeCount();
  TrueColorImage& image = field_.vPicControl->Image();
  image.Copy(back, 0, 0, image.Width(), image.Height(), 0, 0);
  drawing_->ObjectJitters() = std::move(jitters_);
  field_.vPicControl->Refresh();
  return static_cast<std::int32_t>(RoundHalfEven((GetClock().Now() - t0_) / 1000.0));
}

FieldShown FramePainter::Shown() {
  Cells();
  return probe_->shown;
}

void FramePainter::Cells() {
  for (std::int32_t r = 0; r < kScreenRows; ++r)
    for (std::int32_t c = 0; c < kScreenColumns; ++c) {
      const std::int32_t x = ScreenCellX(field_.CenterPosX, r, c), y = ScreenCellY(field_.CenterPosY, r, c);
      if (!FieldDrawsCell(field_, x, y)) continue;
      Cell(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), r, c);
    }
}

// A cell's layers in the order they are drawn: the side tile, which the
// pointer takes as the cell's block; the marks on the top; the unit; its
// base mark; the pointers; the object. A base mark stands for its base as a
// unit's picture does and holds the pixels it colours; the other marks hold
// no pixel for the pointer.
void FramePainter::Cell(std::int16_t x, std::int16_t y, std::int32_t r, std::int32_t c) {
  const std::int32_t X = ScreenCellLeft(r, c);
  const bool centre = r == kCentreRow && c == kCentreColumn;
  const std::int16_t s = map_.FieldGraphicSideIndex(x, y);
  // Without DrawSide one column class in four shows, moving on every 500 ms;
  // the block holds the pointer whether its tile shows or not.
  if (drawing_ && s != 0 && (field_.DrawSide || static_cast<std::uint32_t>(x % 4) == (GetClock().Now() / 500) % 4))
    Put(FieldSet::Sides, s, X, 16 * r + kSideTileTop);
  const std::int32_t lift = CellLift(map_, x, y), Y = 16 * r - lift - 16;
  Block(x, y, r, X, lift);
  // Without pictures no unit, base mark or object shows where the pointer
  // could meet it.
  if (!pictures_) return;
  if (drawing_) MarksUnder(x, y, X, Y, centre);
  Unit(x, y, X, Y);
  BaseMark(x, y, X, Y);
  if (drawing_) Pointers(x, y, X, Y, centre);
  Object(x, y, X, Y);
}

void FramePainter::MarksUnder(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y, bool centre) {
  Highlight(map_.FieldGraphicTopIndex(x, y), X, Y);
  if (IsCursor(x, y)) Put(FieldSet::Bricks, kBrickLight, X, Y);
  if (!map_.FieldWalkable(x, y) && field_.DrawStop) Put(FieldSet::Bricks, kBrickStop, X, Y);
  if (!frame_.aSpotInvisible && centre) Put(FieldSet::Selection, field_.FrameCount, X, Y);
  if (x == field_.GoX && y == field_.GoY) Put(FieldSet::MoveMarker, field_.FrameCount, X, Y);
  if (x == field_.DoX && y == field_.DoY) Put(FieldSet::MoveMarker, field_.FrameCount, X, Y);
}

void FramePainter::BaseMark(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y) {
  const std::int16_t u = map_.FieldUnitIndex(x, y);
  if (u == kBaseMarker1 && (map_.StageViewBase1() == 1 || frame_.aIsDesign))
    PutStanding(x, y, FieldSet::Bases, 0, X, Y - 32);
  if (u == kBaseMarker2 && (map_.StageViewBase2() == 1 || frame_.aIsDesign))
    PutStanding(x, y, FieldSet::Bases, 1, X, Y - 32);
}

void FramePainter::Pointers(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y, bool centre) {
  if (!frame_.aSpotInvisible && field_.DrawSubPointer) {
    // The cursor's pointer bounces up to 100 pixels once a second, the centre's rises 200 and drops.
    if (IsCursor(x, y))
      Put(FieldSet::Bricks, kBrickSubPointer, X,
          static_cast<std::int32_t>(RoundHalfEven(Y - 0.2 * std::abs(static_cast<int>(GetClock().Now() % 1000) - 500))));
    if (centre)
      Put(FieldSet::Bricks, kBrickSubPointer, X,
          static_cast<std::int32_t>(RoundHalfEven(Y - 0.2 * static_cast<int>(GetClock().Now() % 1000))));
  }
}

void FramePainter::Block(std::int16_t x, std::int16_t y, std::int32_t r, std::int32_t X, std::int32_t lift) {
  if (!probe_) return;
  // Between the lifted diamond's upper edges and the flat diamond's lower
  // ones; no pixel centre lies on an edge, so each belongs to one block.
  const double u = std::abs(probe_->px - (X + 32));
  const std::int32_t Y = 16 * r - lift - 16;
  if (u < 32 && probe_->py > Y + u / 2 && probe_->py < 16 * r + 16 - u / 2)
    probe_->shown = {lift > 0 ? FieldShown::What::RaisedBlock : FieldShown::What::FlatTop, x, y};
}

void FramePainter::PutStanding(std::int16_t x, std::int16_t y, FieldSet set, std::int32_t f, std::int32_t left,
                               std::int32_t top) {
  if (!probe_) {
    Put(set, f, left, top);
    return;
  }
  if (pictures_ && pictures_->Covers(set, f, left, top, static_cast<std::int32_t>(std::floor(probe_->px)),
                                     static_cast<std::int32_t>(std::floor(probe_->py))))
    probe_->shown = {FieldShown::What::Standing, x, y};
}

FieldUnitLook FramePainter::UnitOn(std::int16_t x, std::int16_t y) const {
  if (!probe_) return UnitLookAt(field_, frame_, x, y);
  // A unit the frame could not draw (no host in play, a party that cannot
  // be read) shows nothing to the pointer.
  FieldUnitLook look;
  Quietly([&] { look = UnitLookAt(field_, frame_, x, y); });
  return look;
}

void FramePainter::Highlight(std::int16_t h, std::int32_t X, std::int32_t Y) {
  const std::int16_t phase = field_.FrameCount;
  const bool early = phase == 0 || phase == 1, late = phase == 2 || phase == 3;
  if (h == kMarkWalk && phase != 3) Put(FieldSet::Bricks, kBrickMovable, X, Y);
  if ((h == kMarkRange || h == kMarkStruckIn) && early) Put(FieldSet::Bricks, kBrickRange, X, Y);
  if ((h == kMarkStruck || h == kMarkStruckIn) && late) Put(FieldSet::Bricks, kBrickExtent, X, Y);
}

void FramePainter::Unit(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y) {
  const FieldUnitLook look = UnitOn(x, y);
  if (!look.Shown()) return;
  // Without DrawUnit units blink, hidden on the odd phases.
  if (!Shows(field_.DrawUnit, !OddPhase())) return;

  const std::int32_t ox = look.ox, oy = look.oy;
  Put(FieldSet::Bricks, kBrickShadow, X + ox, Y + oy);
  if (clsProjectGorvPlayer* party = look.party) {
    const std::int32_t b = Bob();
    if (party->MemberStatusPoison(look.member) > 0) Put(FieldSet::Status, 0, X + 4, Y - 52 + b);
    if (party->MemberStatusSleep(look.member) > 0) Put(FieldSet::Status, 1, X + 36, Y - 52 + b);
    if (party->MemberStatusStone(look.member) > 0) Put(FieldSet::Status, 2, X + 20, Y - 40 + b);
    if (party->MemberStatusConfusion(look.member) > 0) Put(FieldSet::Status, 3, X + 20, Y - 64 + b);
  }
  const bool own = look.number <= 8;
  if (!own && look.number == 9 && field_.FrameCount == 1 && field_.DrawEnemyLeader)
    Put(FieldSet::Bricks, kBrickSubPointer, X + ox, Y + oy);
  if (look.SpriteFrame() >= 0) PutStanding(x, y, look.Sprites(), look.SpriteFrame(), X + ox, Y - 32 + oy);
  if (field_.DrawNumber)
    Put(FieldSet::Digits, own ? look.number : look.number - 8, X + 8, Y - 64 + 4 * field_.FrameCount);
}

void FramePainter::Object(std::int16_t x, std::int16_t y, std::int32_t X, std::int32_t Y) {
  const std::int16_t o = map_.FieldGraphicObjectIndex(x, y);
  // A stored object beyond the cell kinds has no picture and no values.
  if (o == 0 || o >= clsResBattleField::CellKinds) return;
  // Objects blink every 500 ms without DrawObject; floating ones bob or jitter.
  if (!Shows(field_.DrawObject, (t0_ / 500) % 2 == 0)) return;
  std::int32_t top = Y - 96 - Bob() * map_.CellFloating(o);
  if (map_.CellFloatingRandom(o) == 1) {
    if (probe_) {
      // Where the last frame put it; one it did not draw shows nothing.
      const auto drawn = pictures_->ObjectJitters().find({x, y});
      if (drawn == pictures_->ObjectJitters().end()) return;
      top = Y - 96 - drawn->second;
    } else {
      top = static_cast<std::int32_t>(RoundHalfEven(Y - 96 - Rnd() * 4 * map_.CellFloating(o)));
      jitters_[{x, y}] = Y - 96 - top;
    }
  }
  PutStanding(x, y, FieldSet::Sides, o, X, top);
  if (OddPhase() && IsCursor(x, y)) Put(FieldSet::Bricks, kBrickLight, X, top - 16 * (map_.CellHeight(o) - 6));
}

void FramePainter::TimeCount() {
  // The own party's count; the map editor has no party to count.
  if (!field_.vForm) return;
  std::int64_t n = field_.vForm->cP1().TimeCount / 10;
  if (n > 999) n = 999;
  if (n < 0) n = 0;
  const int digits[3] = {static_cast<int>(n / 100), static_cast<int>(n / 10 % 10), static_cast<int>(n % 10)};
  bool leading = true;
  for (int i = 0; i < 3; ++i) {
    if (leading && digits[i] == 0 && i < 2) continue;
    leading = false;
    Put(FieldSet::Digits, digits[i], kDigitLefts[i], kDigitTop);
  }
}

}  // namespace

bool FieldDrawsCell(const clsGorvBattleField& field, std::int32_t x, std::int32_t y) {
  if (!InsideField(field.File(), x, y)) return false;
  return !field.FastDraw || (std::abs(x - field.CenterPosX) <= 4 && std::abs(y - field.CenterPosY) <= 4);
}

std::int32_t CellLift(const clsResBattleField& map, std::int16_t x, std::int16_t y) {
  const std::int16_t s = map.FieldGraphicSideIndex(x, y);
  return s == 0 ? 0 : 16 * map.CellHeight(s);
}

std::int32_t FieldUnitLook::SpriteFrame() const {
  if (frame < 0 || frame >= kSpriteFrames) return -1;
  return (number <= 8 ? number - 1 : number - 9) * kSpriteFrames + frame;
}

FieldUnitLook UnitLookAt(const clsGorvBattleField& field, const FieldFrame& frame, std::int16_t x, std::int16_t y) {
  const clsResBattleField& map = field.File();
  const std::int16_t u = map.FieldUnitIndex(x, y);
  FieldUnitLook look;
  // Above 16 are the base marks and numbers of no unit; slots 7 and 8 never stand on the field.
  if (u < 1 || u > 16 || u == 7 || u == 8 || u == 15 || u == 16) return look;
  if (!frame.aIsDesign) {
    if (!field.vForm) throw RunError(err::ObjectNotSet);
    const FieldUnitSlot who = SplitFieldUnitNumber(u);
    look.party = who.player == 1 ? &field.vForm->cP1() : &field.vForm->cP2();
    look.member = look.party->TeamFormation(who.slot);
    // A mark left for an empty slot is no member of the party.
    if (look.member == 0 || !look.party->MemberEnabled(look.member)) return {};
  }
  look.number = u;

  const std::int16_t s = frame.aLittleStep;
  if (u == field.FullChargeUnit && s > 0) {
    // Drawn on the way from the previous cell P into this one.
    const bool alongX = frame.aLR == 1;
    const std::int32_t px = alongX ? x - 1 : x, py = alongX ? y : y - 1;
    look.ox = (alongX ? -8 : 8) * (4 - s);
    look.oy = -4 * (4 - s);
    auto heightOf = [&map](std::int32_t cx, std::int32_t cy) {
      const auto side = map.FieldGraphicSideIndex(static_cast<std::int16_t>(cx), static_cast<std::int16_t>(cy));
      return std::int32_t{map.CellHeight(side)};
    };
    const std::int32_t hD = heightOf(x, y);
    const std::int32_t hP = InsideField(map, px, py) ? heightOf(px, py) : hD;
    // Climbing: half way up in the first in-between frame; descending: half way down in the second.
    if (s == 1) look.oy += hP < hD ? 8 * (hD - hP) : 16 * (hD - hP);
    if (s == 2 && hP >= hD) look.oy += 8 * (hD - hP);
  }

  const std::int32_t facing = map.FieldUnitDirection(x, y);
  const std::int16_t phase = field.FrameCount;
  look.frame = facing * kSpriteColumns + (phase == 1 ? 1 : phase == 3 ? 2 : 0);
  if (u == frame.aPoseUnitNumber16 && frame.aPoseIndex > 0) look.frame = facing * kSpriteColumns + frame.aPoseIndex;
  if (clsProjectGorvPlayer* party = look.party) {
    // Sleep and stone hold the unit in its resting frame.
    if (party->MemberStatusSleep(look.member) > 0 || party->MemberStatusStone(look.member) > 0)
      look.frame = facing * kSpriteColumns;
    // The knocked-out pose, which only the first row carries.
    if (party->MemberDead(look.member) > 0) look.frame = 5;
  }
  return look;
}

std::int32_t FieldPainter::Draw(clsGorvBattleField& field, const FieldFrame& frame) {
  FieldPictures* pictures = field.Pictures();
  if (!pictures) return 0;
  return FramePainter(field, frame, *pictures).Paint();
}

FieldShown ShownAt(const clsGorvBattleField& field, double px, double py, bool standing) {
  const std::optional<FieldFrame>& last = field.LastFrame();
  // Before the first frame no unit or object has been shown anywhere.
  const FieldPictures* pictures = standing && last ? field.Pictures() : nullptr;
  return FramePainter(field, last ? *last : FieldFrame{}, pictures, px, py).Shown();
}

}  // namespace gv
