// The battle field object itself: what a fresh one holds, its indexed
// members, the animation phase, the controls it reports to, and what it
// does without a host.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleFieldFixture.h"
#include "battle/clsGorvBattleField.h"
#include "model/RecordTestSupport.h"

using namespace gv;
using gvtest::ErrorOf;

// DoX/DoY and GoX/GoY start at -1, a coordinate no cell of the map has, so a fresh field has no
// cell chosen; every draw flag starts false and no form, picture or renderer is attached.
TEST(BattleFieldModel, AFreshFieldHasNoChoicesAndAnEmptyMap) {
  clsGorvBattleField f;
  EXPECT_EQ(f.DoX, -1);
  EXPECT_EQ(f.DoY, -1);
  EXPECT_EQ(f.GoX, -1);
  EXPECT_EQ(f.GoY, -1);
  EXPECT_EQ(f.FrameCount, 0);
  EXPECT_EQ(f.CenterPosX, 0);
  EXPECT_EQ(f.FullChargeUnit, 0);
  EXPECT_FALSE(f.DrawSide || f.DrawObject || f.DrawUnit || f.FastDraw || f.NextMessage);
  EXPECT_EQ(f.vForm, nullptr);
  EXPECT_EQ(f.vPicControl, nullptr);
  EXPECT_EQ(f.Renderer(), nullptr);
  // The map is a new stage's: no unit stands on it.
  clsResBattleField empty;
  // The size is compared with a default map rather than fixed numbers, so the test follows
  // whatever size a new stage's map has.
  EXPECT_EQ(f.File().FieldCellsX(), empty.FieldCellsX());
  EXPECT_EQ(f.File().FieldCellsY(), empty.FieldCellsY());
  // The sum is 0 only if both parties have no member on the map, since neither count can be below
  // zero.
  EXPECT_EQ(f.File().countMembers(1) + f.File().countMembers(2), 0);
}

TEST(BattleFieldModel, FrameCountRunsThroughFourPhases) {
  clsGorvBattleField f;
  std::vector<int> phases;
  // Five steps from 0 show the wrap: 1, 2, 3, then back to 0 and on to 1.
  for (int i = 0; i < 5; ++i) {
    f.AddFrameCount();
    phases.push_back(f.FrameCount);
  }
  EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 0, 1}));
  // Setting 3 directly shows that the wrap depends only on the current value, not on having
  // counted up to it.
  f.FrameCount = 3;
  f.AddFrameCount();
  EXPECT_EQ(f.FrameCount, 0);
}

TEST(BattleFieldModel, EffectSlotsAreMadeOnFirstUseAndReplacedBySet) {
  clsGorvBattleField f;
  // The first call creates slot 2; the second must return the same object, not a fresh one.
  clsResEffect& first = f.cEffect(2);
  EXPECT_EQ(&first, &f.cEffect(2));
  EXPECT_NE(&f.cEffect(0), &f.cEffect(1));

  auto mine = std::make_shared<clsResEffect>();
  mine->SetEffectFrames(7);
  // SetcEffect hands over a shared pointer, and cEffect(1) then returns that very object, with its
  // 7 frames.
  f.SetcEffect(1, mine);
  EXPECT_EQ(&f.cEffect(1), mine.get());
  EXPECT_EQ(f.cEffect(1).EffectFrames(), 7);

  // The background picture follows the same rule: created once on first use, replaced by
  // SetcPicBG.
  EXPECT_EQ(&f.cPicBG(), &f.cPicBG());
  auto pictures = std::make_shared<clsPictureFunctions>();
  f.SetcPicBG(pictures);
  EXPECT_EQ(&f.cPicBG(), pictures.get());
}

// Effect slots run from 0 to 2 and command texts from 1 to 9; each getter and setter raises
// Subscript just past either end.
TEST(BattleFieldModel, IndexesOutsideTheirRangeRaiseNine) {
  clsGorvBattleField f;
  EXPECT_EQ(ErrorOf([&] { f.cEffect(3); }), err::Subscript);
  EXPECT_EQ(ErrorOf([&] { f.cEffect(-1); }), err::Subscript);
  EXPECT_EQ(ErrorOf([&] { f.SetcEffect(3, nullptr); }), err::Subscript);
  for (std::int16_t i : {0, 10}) {
    EXPECT_EQ(ErrorOf([&] { f.CommandTitle(i); }), err::Subscript) << i;
    EXPECT_EQ(ErrorOf([&] { f.SetCommandTitle(i, "x"); }), err::Subscript) << i;
    EXPECT_EQ(ErrorOf([&] { f.CommandToolTip(i); }), err::Subscript) << i;
    EXPECT_EQ(ErrorOf([&] { f.SetCommandToolTip(i, "x"); }), err::Subscript) << i;
  }
}

TEST(BattleFieldModel, CommandTextsReadBackCutAtNulAndTrimmed) {
  clsGorvBattleField f;
  // The explicit length keeps the three NULs, which the plain constructor would stop at. The title
  // reads back cut at the first NUL and with the trailing spaces trimmed.
  f.SetCommandTitle(1, std::string("이동\0\0\0", 9) + "   ");
  // Spaces on both sides are trimmed.
  f.SetCommandTitle(9, "  공격  ");
  // The text after the NUL is stored but never read back.
  f.SetCommandToolTip(5, std::string("다음 유닛\0잔여", 19));
  EXPECT_EQ(f.CommandTitle(1), "이동");
  EXPECT_EQ(f.CommandTitle(9), "공격");
  // A title that was never set reads back as empty.
  EXPECT_EQ(f.CommandTitle(2), "");
  EXPECT_EQ(f.CommandToolTip(5), "다음 유닛");
}

TEST(BattleFieldModel, ControlsReceiveValuesAndTheirFailuresStayInside) {
  clsGorvBattleField f;
  // Nothing set: nothing happens.
  EXPECT_NO_THROW(f.SetProgressBarValue(50));
  EXPECT_NO_THROW(f.SetLabelValue("a"));
  EXPECT_NO_THROW(f.SetLabel2Value("b"));

  float bar = 0;
  std::string label, label2;
  f.vPgbControl = [&](float v) { bar = v; };
  f.vLblControl = [&](const std::string& v) { label = v; };
  f.vLblControl2 = [&](const std::string& v) { label2 = v; };
  // Each setter passes its value unchanged to its own callback.
  f.SetProgressBarValue(50);
  f.SetLabelValue("3,4");
  f.SetLabel2Value("12,7");
  EXPECT_EQ(bar, 50.0f);
  EXPECT_EQ(label, "3,4");
  EXPECT_EQ(label2, "12,7");

  // A control that fails (a bar refusing a value past its maximum) is ignored.
  f.vPgbControl = [](float v) {
    if (v > 100) throw std::out_of_range("bar");
  };
  f.vLblControl = [](const std::string&) { throw RunError(err::InvalidCall); };
  EXPECT_NO_THROW(f.SetProgressBarValue(236));
  EXPECT_NO_THROW(f.SetLabelValue("x"));
}

TEST(BattleFieldModel, WithoutAHostWhatReachesAPartyRaisesNinetyOne) {
  clsGorvBattleField f;
  // A 3 x 2 map; unit 1 is placed on cell (1, 1) with no party behind it.
  gvtest::DrawMap(f.File(), {"...", "..."});
  f.File().SetFieldUnitIndex(1, 1, 1);
  std::int16_t x = 0, y = 0;
  // Each of these calls needs party data through vForm, and with none attached it raises
  // ObjectNotSet instead of reading through a null pointer.
  EXPECT_EQ(ErrorOf([&] { f.DeleteFieldUnitAll(); }), err::ObjectNotSet);
  EXPECT_EQ(ErrorOf([&] { f.FieldSetWalkableCell(1, true, false, 0); }), err::ObjectNotSet);
  EXPECT_EQ(ErrorOf([&] { f.FieldSetAttackableCell(1, 1, false); }), err::ObjectNotSet);
  EXPECT_EQ(ErrorOf([&] { f.FieldGetEnemyNumber(1, 0, 1, 1, 0, 0, x, y); }), err::ObjectNotSet);
  EXPECT_EQ(ErrorOf([&] { f.FieldCenterWalkToUnit(1, 0); }), err::ObjectNotSet);
  // The map editor's calls reach no party and need no host.
  EXPECT_TRUE(f.GetUnitPosition(1, 1, x, y, false));
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(f.SetUnitDirection(1, 1, 3, true));
  EXPECT_EQ(f.GetUnitDirection(1), 3);
}

TEST(BattleFieldModel, ARedrawGoesToTheRendererWithItsArguments) {
  clsGorvBattleField f;
  // With no renderer, ReDrawField draws nothing and returns 0.
  EXPECT_EQ(f.ReDrawField(false, false, 0, 0, 0, 0), 0);  // nothing to draw with yet

  // The renderer keeps every frame it is given and returns 2, so the test can tell its result from
  // the no-renderer 0.
  struct TimedRenderer : FieldRenderer {
    std::vector<FieldFrame> frames;
    std::int32_t Draw(clsGorvBattleField&, const FieldFrame& frame) override {
      frames.push_back(frame);
      return 2;
    }
  };
  auto r = std::make_unique<TimedRenderer>();
  // The raw pointer is taken before the move, because the field then owns the renderer; the
  // pointer stays valid as long as f lives.
  TimedRenderer* renderer = r.get();
  f.SetRenderer(std::move(r));
  EXPECT_EQ(f.ReDrawField(true, true, 3, 1, 4, 9), 2);
  ASSERT_EQ(renderer->frames.size(), 1u);
  // The six arguments arrive in the frame in the order they were passed.
  EXPECT_EQ(renderer->frames[0], (FieldFrame{true, true, 3, 1, 4, 9}));
}
