// The battle stage reader over any bytes, the sample's meadow.stb held
// before; a stage it takes is then searched
// as a battle searches it: the walking range and routes of each unit placed
// on the map, the reach of actions from there, and the target queries.
#include <algorithm>
#include <vector>

#include "battle/RangeSearch.h"
#include "battle/TargetSearch.h"
#include "fuzz/RecordFuzz.h"
#include "resources/clsResBattleField.h"

namespace {

using gvtest::Tolerate;

// Search settings drawn from the input, so the fuzzer steers them too.
struct Settings {
  // Points at the fuzz input without owning it; the input must outlive every call to Next.
  const std::uint8_t* data;
  std::size_t size;
  // Index of the next byte, allowed to grow past size: Next wraps it. Started at 53377 with a
  // 100-byte input, the first byte read is data[77], since 53377 % 100 = 77.
  std::size_t at = 0;
  // An empty input yields 0 each time rather than indexing nothing; otherwise the modulo keeps the
  // index inside the input.
  std::uint8_t Next() { return size == 0 ? 0 : data[at++ % size]; }
};

// The range and target searches share one grid, so marks left by one call are seen by the calls
// after it; the order of calls below matters.
void Search(gv::clsResBattleField& map, Settings& s) {
  gv::FieldSearchGrid grid;
  gv::RangeSearch range(map, grid);
  gv::TargetSearch target(map, grid);
  // The units the stage places, as the battle would see them.
  std::vector<gv::FieldSideUnit> first, second;
  // Clamped to [0, MaxCells] so a negative or oversized count read from the file keeps the scan
  // inside the map.
  const std::int16_t cellsX = std::clamp<std::int16_t>(map.FieldCellsX(), 0, gv::clsResBattleField::MaxCells);
  const std::int16_t cellsY = std::clamp<std::int16_t>(map.FieldCellsY(), 0, gv::clsResBattleField::MaxCells);
  for (std::int16_t y = 0; y < cellsY; ++y)
    for (std::int16_t x = 0; x < cellsX; ++x) {
      const std::int16_t n = map.FieldUnitIndex(x, y);
      // Only numbers 1 to 16 count as placed units; 1 to 8 go to the first side, 9 to 16 to the
      // second.
      if (n < 1 || n > 16) continue;
      gv::FieldSideUnit u;
      u.number = n;
      u.x = x;
      u.y = y;
      u.changeHP = static_cast<std::int16_t>(-(s.Next() % 100));
      (n <= 8 ? first : second).push_back(u);
    }
  std::vector<gv::FieldSideUnit> all = first;
  all.insert(all.end(), second.begin(), second.end());
  // With no unit placed, one unit is built from the number 1 and two input values below 50, so the
  // searches still run.
  if (all.empty())
    all.push_back({1, static_cast<std::int16_t>(s.Next() % 50), static_cast<std::int16_t>(s.Next() % 50)});
  std::size_t searched = 0;
  for (const gv::FieldSideUnit& u : all) {
    // At most four units are searched, which bounds the time spent on one input.
    if (++searched > 4) break;
    const std::int16_t move = s.Next() % 12, jump = s.Next() % 10, reach = s.Next() % 10, extent = s.Next() % 4;
    const std::int16_t height = s.Next() % 12, straight = s.Next() % 2;
    // A unit's enemies are the other side's list; its friends are its own side's list.
    const auto& enemies = u.number <= 8 ? second : first;
    const auto& friends = u.number <= 8 ? first : second;
    std::int16_t rx = -1, ry = -1;
    // Each call runs in its own Tolerate, so what one call tolerates does not skip the calls after
    // it.
    Tolerate([&] { range.ClearMarks(); });
    Tolerate([&] { range.MarkWalkable(u.x, u.y, move, jump, s.Next() % 2 == 1, [] {}); });
    Tolerate([&] { target.ChooseEnemy(u.number, u.x, u.y, s.Next() % 4, reach, height, straight, enemies, rx, ry); });
    Tolerate([&] { target.ChooseFriend(s.Next() % 9, friends, rx, ry); });
    Tolerate([&] {
      if (!enemies.empty())
        target.NearPosition(u.number, u.x, u.y, enemies[0].x, enemies[0].y, reach, straight, height, 0, 1, rx, ry);
    });
    std::vector<std::pair<std::int16_t, std::int16_t>> cells;
    for (const auto& e : enemies) cells.emplace_back(e.x, e.y);
    Tolerate([&] { target.SafePosition(cells, rx, ry); });
    // Drawn once and shared by the route, the struck area, the straight line and the first target.
    const std::int16_t endX = s.Next() % 50, endY = s.Next() % 50;
    Tolerate([&] {
      if (range.MarkRoute(endX, endY, jump)) {
        std::int16_t x = u.x, y = u.y;
        // At most 64 steps, so a route that loops cannot hang the run. Direction 0 moves x by +1,
        // 1 by -1, 2 moves y by +1, 3 by -1; any other non-negative value stays put, and a
        // negative one ends the walk.
        for (int step = 0; step < 64; ++step) {
          const std::int16_t d = range.StepAlongRoute(x, y, jump);
          if (d < 0) break;
          x = static_cast<std::int16_t>(x + (d == 0 ? 1 : d == 1 ? -1 : 0));
          y = static_cast<std::int16_t>(y + (d == 2 ? 1 : d == 3 ? -1 : 0));
        }
      }
    });
    // The walkable marks are redrawn with the fourth argument false ahead of FarRootPosition.
    Tolerate([&] { range.MarkWalkable(u.x, u.y, move, jump, false, [] {}); });
    Tolerate([&] { target.FarRootPosition(u.x, u.y, move, jump, rx, ry); });
    Tolerate([&] { range.ClearMarks(); });
    Tolerate([&] { range.MarkRange(u.x, u.y, reach, height, straight); });
    Tolerate([&] { range.MarkStruck(u.x, u.y, endX, endY, reach, extent, height, straight); });
    Tolerate([&] {
      target.ChooseEnemyInReach(u.number, u.x, u.y, s.Next() % 4, reach, extent, height, straight, enemies, rx, ry);
    });
    Tolerate([&] {
      target.ChooseFriendInReach(u.number, u.x, u.y, s.Next() % 9, reach, height, straight, friends, rx, ry);
    });
    Tolerate([&] {
      // Coordinates and reach drawn here are below 50, so the byte casts keep them unchanged.
      target.CheckStraightLine(u.number, static_cast<std::uint8_t>(u.x), static_cast<std::uint8_t>(u.y),
                               static_cast<std::uint8_t>(endX), static_cast<std::uint8_t>(endY),
                               static_cast<std::uint8_t>(reach), static_cast<std::uint8_t>(height), 1, 1, 1);
    });
    Tolerate([&] { target.FirstTarget(u.x, u.y, endX, endY, reach, rx, ry); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gvfuzz::RecordOf<gv::clsResBattleField> map;
  gvfuzz::ReaderCheck check = gvfuzz::RecordCheck(map);
  gvfuzz::HoldSample("Scenarios/DawnBlade/meadow.stb", check.read);
  bool taken = false;
  // Replaced only after HoldSample, so taken records whether the input itself was read, not the
  // sample.
  check.read = [&](const std::string& p) { return taken = map.InputFile(p); };
  gvfuzz::CheckReader(std::string(reinterpret_cast<const char*>(data), size), "fuzz.stb", check);
  // Only a stage the reader took is searched.
  if (taken) {
    Settings s{data, size, 53377};
    Search(map, s);
  }
  return 0;
}
