// The sample's effects as a player sees them in its battle: the archer's
// arrow leaving the bow, the sage's flame on its target and the healer's
// light on the hero. Each plays where the battle places every effect (its
// frames centred on the bottom corner of the unit's tile); what it draws
// must lie on the unit's body, not on the ground in front of it. A frame of
// each is saved as a screen.
#include <QEvent>
#include <QObject>

#include "BattleFixture.h"
#include "battle/FieldCells.h"
#include "platform/PictureCanvas.h"

namespace gvtest {
namespace {

using gv::BattleScreen;

// The field picture at every paint while an effect plays, with the view's
// centre then (the unit the effect plays on).
class EffectFrames : public QObject {
 public:
  EffectFrames(gv::PictureBox& field, std::function<gv::clsGorvBattleField&()> battle)
      : field_(field), battle_(std::move(battle)) {
    field_.installEventFilter(this);
  }
  ~EffectFrames() override { field_.removeEventFilter(this); }

  struct Frame {
    gv::TrueColorImage picture;
    std::int16_t centreX, centreY;
  };
  // Each effect's frames, and the field as it was shown before the effect.
  struct Run {
    gv::TrueColorImage before;
    std::vector<Frame> frames;
  };
  std::vector<Run> runs;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &field_ && event->type() == QEvent::Paint) {
      gv::clsGorvBattleField& f = battle_();
      const bool playing = f.Effects().Playing();
      if (playing && !playing_) runs.push_back({shown_, {}});
      if (playing) runs.back().frames.push_back({field_.Image(), f.CenterPosX, f.CenterPosY});
      playing_ = playing;
      shown_ = field_.Image();
    }
    return false;
  }

 private:
  gv::PictureBox& field_;
  std::function<gv::clsGorvBattleField&()> battle_;
  gv::TrueColorImage shown_;
  bool playing_ = false;
};

// Where an effect's frames changed the field, as a whole.
struct Drawn {
  long pixels = 0;
  double x = 0, y = 0;  // the middle of the changed pixels
};

Drawn ChangedPixels(const EffectFrames::Run& run) {
  Drawn d;
  double sx = 0, sy = 0;
  for (const EffectFrames::Frame& frame : run.frames)
    for (int y = 0; y < frame.picture.Height(); ++y)
      for (int x = 0; x < frame.picture.Width(); ++x)
        if (frame.picture.Pixel(x, y) != run.before.Pixel(x, y)) {
          ++d.pixels;
          sx += x;
          sy += y;
        }
  if (d.pixels > 0) {
    d.x = sx / static_cast<double>(d.pixels);
    d.y = sy / static_cast<double>(d.pixels);
  }
  return d;
}

// Saves a picture as a screen, through a picture box of its size.
void SavePicture(const gv::TrueColorImage& picture, const std::string& name) {
  gv::PictureBox box;
  box.resize(picture.Width(), picture.Height());
  box.Image() = picture;
  SaveScreen(&box, name);
}

class SampleEffectsTest : public BattleTest {
 protected:
  // In a new battle of the whole party, field unit `n` uses its class
  // command `ability` on field unit `target`, put first on an empty cell of
  // the command's reach `distance` cells away; the effects the action
  // plays, recorded.
  std::vector<EffectFrames::Run> Act(std::int16_t n, std::int16_t ability, std::int16_t target, int distance) {
    window.reset();
    Running({1, 2, 3, 4});
    GiveTurn(n);
    EXPECT_EQ(Field().FullChargeUnit, n);
    Command(2);
    EXPECT_EQ(screen->MenuPage, BattleScreen::DoingMenu);
    Command(ability);
    EXPECT_EQ(screen->MenuPage, BattleScreen::DoingTarget);
    std::int16_t ux = -1, uy = -1;
    CellOf(n, ux, uy);
    std::pair<std::int16_t, std::int16_t> at{-1, -1};
    for (auto [x, y] : Marked(2))
      if (std::abs(x - ux) + std::abs(y - uy) == distance && Field().File().FieldUnitIndex(x, y) == 0) at = {x, y};
    EXPECT_GE(at.first, 0) << "an empty cell in reach";
    if (at.first < 0) return {};
    Field().SetUnitPosition(target <= 8 ? 1 : 2, static_cast<std::int16_t>(target <= 8 ? target : target - 8),
                            static_cast<std::uint8_t>(at.first), static_cast<std::uint8_t>(at.second));
    ClickCell(at.first, at.second);
    EXPECT_EQ(Field().DoX, at.first);
    EffectFrames recorded(*window->picField(), [this]() -> gv::clsGorvBattleField& { return Field(); });
    Command(1);
    EXPECT_TRUE(screen->UnitActed);
    return recorded.runs;
  }

  // The effect played on `unit` (the view then centred on it) draws on the
  // unit's body: the middle band of its 64 x 64 picture, which stands on
  // its cell raised by the cell's height.
  void ExpectOnTheUnit(const std::vector<EffectFrames::Run>& runs, std::int16_t unit, const std::string& screen) {
    std::int16_t ux = -1, uy = -1;
    CellOf(unit, ux, uy);
    const EffectFrames::Run* run = nullptr;
    for (const EffectFrames::Run& r : runs)
      if (!r.frames.empty() && r.frames.front().centreX == ux && r.frames.front().centreY == uy) run = &r;
    ASSERT_NE(run, nullptr) << "an effect plays with the view on the unit";
    ASSERT_GE(run->frames.size(), 3u);
    const int lift = 16 * gv::CellHeightAt(Field().File(), ux, uy);
    // The unit's picture covers x 208 to 271 and y 112 - lift to 175 - lift;
    // its body, from the head to the feet, its rows 12 to 52.
    const double bodyTop = 124 - lift, bodyBottom = 164 - lift;
    const Drawn d = ChangedPixels(*run);
    EXPECT_GT(d.pixels, 500) << "the effect shows";
    EXPECT_GE(d.x, 208);
    EXPECT_LE(d.x, 272);
    EXPECT_GE(d.y, bodyTop) << "drawn above the unit";
    EXPECT_LE(d.y, bodyBottom) << "drawn below the unit's feet, on the ground in front of it";
    SavePicture(run->frames[run->frames.size() / 2].picture, screen);
  }
};

constexpr std::int16_t kHero = 1, kHealer = 2, kRanger = 3, kSage = 4, kLeader = 9;

TEST_F(SampleEffectsTest, TheArrowTheFlameAndTheHealShowOnTheirUnits) {
  struct Case {
    const char* name;
    std::int16_t user, ability, target;
    int distance;
    std::int16_t shownOn;  // the unit the effect plays on
    const char* screen;
  } const cases[] = {
      {"the archer's shot: its swing effect on the archer", kRanger, 1, kLeader, 2, kRanger, "battle_effect_arrow"},
      {"the sage's fire: the flame on its target", kSage, 2, kLeader, 2, kLeader, "battle_effect_fire"},
      {"the healer's heal: the light on the hero", kHealer, 2, kHero, 1, kHero, "battle_effect_heal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto runs = Act(c.user, c.ability, c.target, c.distance);
    ExpectOnTheUnit(runs, c.shownOn, c.screen);
  }
}

}  // namespace
}  // namespace gvtest
