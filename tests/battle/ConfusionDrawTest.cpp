// What confusion takes from a turn: the move and the action, each lost on
// its own draw with a chance of ten per cent per point.
#include <gtest/gtest.h>

#include <vector>

#include "battle/ActionFixture.h"
#include "battle/ConfusionDraw.h"
#include "platform/Random.h"

namespace {

using Draws = gvtest::FixedDraws;

TEST(ConfusionDraw, EachOfMoveAndActionIsLostBelowTenPercentAPoint) {
  struct Case {
    const char* name;
    std::int16_t confusion;
    double moveDraw, actionDraw;
    gv::ConfusionLoss loss;
  };
  const std::vector<Case> cases = {
      {"five points, both draws below a half", 5, 0.49, 0.0, {true, true}},
      {"five points, a half is kept", 5, 0.5, 0.5, {false, false}},
      {"the first draw is the move's", 5, 0.1, 0.9, {true, false}},
      {"the second the action's", 5, 0.9, 0.1, {false, true}},
      {"one point loses below a tenth", 1, 0.09, 0.1, {true, false}},
      {"ten points lose whatever is drawn", 10, 0.999, 0.999, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draws draws({c.moveDraw, c.actionDraw, 0.25});
    EXPECT_EQ(gv::DrawConfusion(c.confusion), c.loss);
    EXPECT_EQ(gv::Rnd(), 0.25) << "two draws, no more";
  }
}

TEST(ConfusionDraw, NoConfusionDrawsNothing) {
  for (const std::int16_t confusion : {0, -1}) {
    Draws draws({0.0, 0.0});
    EXPECT_EQ(gv::DrawConfusion(confusion), gv::ConfusionLoss{});
    EXPECT_EQ(gv::Rnd(), 0.0) << "the draws are left for what follows";
  }
}

}  // namespace
