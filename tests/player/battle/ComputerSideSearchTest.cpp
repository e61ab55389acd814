// The computer side decides the same whichever walking search marks the
// field: turns played on generated fields with both searches are compared
// step for step.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/Functions.h"
#include "common/RunError.h"
#include "platform/Random.h"
#include "player/battle/DecisionField.h"

namespace gvtest {
namespace {

using How = gv::RangeSearch::WalkSearch;

// Strategies that between them use every action kind and movement kind.
const StrategyRows kStrategies[] = {
    {0, {3, 1, 0}, {0, 1, 2}, {2, 0, 0}},  // attack, else close in; approach an opponent
    {1, {1, 2, 0}, {0, 0, 0}, {2, 3, 0}},  // walk first: approach, else flee
    {0, {4, 3, 0}, {2, 0, 0}, {1, 6, 4}},  // support; the friend in danger, the leader, the own base
    {0, {2, 0, 0}, {1, 0, 0}, {5, 7, 8}},  // ranged; the enemy base, the centre, the edge
    {0, {0, 0, 0}, {0, 0, 0}, {3, 9, 0}},  // nothing; flee, else at random
};

// Everything a turn leaves behind that the player could see or the next
// turn could read.
struct TurnResult {
  std::vector<std::string> handed;
  std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>> units;  // cell and facing
  std::vector<std::string> marks;
  std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::int16_t, std::uint32_t>> frames;
  double nextDraw;
  bool operator==(const TurnResult&) const = default;
};

TurnResult PlayTurn(DecisionField& f, std::int16_t n, std::uint32_t seed) {
  gv::Randomize(seed);
  // The fields share the installed clock: frames are timed from the turn's start.
  const std::uint32_t start = gv::TimeNow();
  f.renderer->shots.clear();
  DecisionLog log;
  try {
    f.Decide(n, log);
  } catch (const gv::RunError& e) {
    log.events.push_back("error " + std::to_string(e.Number()));
  }
  TurnResult r{log.events, {}, Marks(f.map()), {}, gv::Rnd()};
  for (std::int16_t u : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}) {
    const auto [x, y] = f.Cell(u);
    r.units.emplace_back(x, y, f.field.GetUnitDirection(u));
  }
  for (const Shot& s : f.renderer->shots)
    r.frames.emplace_back(s.frame.aLittleStep, s.frame.aLR, s.centerX, s.centerY, s.frameCount, s.time - start);
  return r;
}

}  // namespace

// On fields of 8 to 48 cells a side, every unit of both sides plays two
// rounds of turns under the strategies above: what each turn hands over,
// where every unit then stands and faces, the marks left, the frames of
// its walk and the next random draw are the same with both searches.
TEST(ComputerSideSearch, EitherWalkingSearchGivesTheSameTurns) {
  gv::FreezeRandomSeed(true);
  int moved = 0, handed = 0;
  for (int side : {8, 16, 30, 48})
    for (std::uint32_t seed : {11U, 12U}) {
      DecisionField frontier(side, seed), sweeps(side, seed);
      sweeps.field.WalkSearch = How::Sweeps;
      for (DecisionField* f : {&frontier, &sweeps}) {
        f->map().SetFieldUnitIndex(1, static_cast<std::int16_t>(side - 2), gv::kBaseMarker1);
        f->map().SetFieldUnitIndex(static_cast<std::int16_t>(side - 2), 1, gv::kBaseMarker2);
        std::size_t i = seed;
        for (std::int16_t n : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14})
          ASSERT_TRUE(f->Strategy(n, kStrategies[i++ % std::size(kStrategies)]));
      }
      for (int round = 0; round < 2; ++round)
        for (std::int16_t n : {9, 10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 6}) {
          SCOPED_TRACE("side " + std::to_string(side) + " seed " + std::to_string(seed) + " round " +
                       std::to_string(round) + " unit " + std::to_string(n));
          const auto before = frontier.Cell(n);
          const std::uint32_t draws = seed * 1000 + static_cast<std::uint32_t>(round * 100 + n);
          const TurnResult a = PlayTurn(frontier, n, draws);
          const TurnResult b = PlayTurn(sweeps, n, draws);
          ASSERT_EQ(a.handed, b.handed);
          ASSERT_EQ(a.units, b.units);
          ASSERT_EQ(a.marks, b.marks);
          ASSERT_EQ(a.frames, b.frames);
          ASSERT_EQ(a.nextDraw, b.nextDraw);
          moved += frontier.Cell(n) != before;
          handed += !a.handed.empty();
        }
    }
  gv::FreezeRandomSeed(false);
  // The table is only worth something if the turns did walk and act.
  EXPECT_GT(moved, 60);
  EXPECT_GT(handed, 20);
}

}  // namespace gvtest
