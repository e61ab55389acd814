#pragma once
// Battle fields made from a seed: a map of the given side with heights,
// walls, objects and holes, and six units a side with weapons, attack and
// healing abilities, each reading strategy "s<number>". The same seed gives
// the same field, so two ways of searching can be compared on many fields.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "battle/BattleFieldFixture.h"
#include "platform/FakeClock.h"
#include "platform/ScriptedDialogs.h"

namespace gvtest {

class GeneratedField : public Battle {
 public:
  // A side x side field (8 to 48). The party stands in the lower right, the
  // enemy in the upper left.
  GeneratedField(int side, std::uint32_t seed) : side_(side), seed_(seed) { LayOut(); }

  int Side() const { return side_; }

  // Unit n's cell, (-1, -1) off the field.
  std::pair<std::int16_t, std::int16_t> Cell(std::int16_t n) {
    std::int16_t x = -1, y = -1;
    field.GetUnitPosition(n > 8 ? 2 : 1, static_cast<std::int16_t>(n > 8 ? n - 8 : n), x, y, false);
    return {x, y};
  }
  // Puts unit n on (x, y), facing as given.
  void Put(std::int16_t n, std::int16_t x, std::int16_t y, std::int16_t facing) {
    const std::int16_t player = n > 8 ? 2 : 1, slot = n > 8 ? n - 8 : n;
    field.SetUnitPosition(player, slot, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    field.SetUnitDirection(player, slot, static_cast<std::uint8_t>(facing), true);
  }

  gv::ScopedFakeClock clock{1000};
  gv::ScriptedDialogs dialogs;

 private:
  // A small generator of its own, so the field does not depend on the
  // program's random source.
  std::uint32_t Next() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  void LayOut() {
    gv::clsResBattleField& m = map();
    for (std::int16_t h = 0; h <= 9; ++h) m.SetCellHeight(static_cast<std::int16_t>(h + 1), h);
    m.SetFieldCellsX(static_cast<std::int16_t>(side_));
    m.SetFieldCellsY(static_cast<std::int16_t>(side_));
    for (std::int16_t y = 0; y < side_; ++y)
      for (std::int16_t x = 0; x < side_; ++x) {
        // Rolling ground with a ridge now and then; a few walls, objects and holes.
        int height = (x / 3 + y / 4) % 3 + (Below(7) == 0 ? 3 : 0);
        const int r = Below(100);
        m.SetFieldGraphicSideIndex(x, y, r < 2 ? 0 : height + 1);
        m.SetFieldWalkable(x, y, !(r >= 2 && r < 8));
        m.SetFieldGraphicObjectIndex(x, y, r >= 8 && r < 11 ? 1 : 0);
      }
    const int third = std::max(2, side_ / 3);
    for (std::int16_t slot = 1; slot <= 6; ++slot) {
      PlaceUnit(static_cast<std::int16_t>(slot), side_ - third, side_ - 1);
      PlaceUnit(static_cast<std::int16_t>(slot + 8), 0, third - 1);
    }
  }

  // A unit with its abilities on a free open cell between lo and hi (both axes).
  void PlaceUnit(std::int16_t n, int lo, int hi) {
    const std::int16_t player = n > 8 ? 2 : 1, slot = n > 8 ? n - 8 : n;
    gv::clsResUnit& u = host.Enlist(player, slot, n);
    u.ResJob(1).SetJobHPPercent(100);
    u.ResJob(1).SetJobMPPercent(100);
    u.SetUnitBaseHP(static_cast<std::uint8_t>(80 + Below(40)));
    u.SetUnitBaseMP(50);
    u.SetUnitBaseMove(static_cast<std::uint8_t>(3 + Below(4)));
    u.SetUnitBaseJump(static_cast<std::uint8_t>(1 + Below(3)));
    if (Below(3) == 0) u.SetUnitChangeHP(static_cast<std::int16_t>(-Below(70)));
    gv::clsResJob& job = u.ResJob(1);
    const struct {
      std::uint8_t force, range;
    } abilities[] = {{11, 1}, {21, 3}, {121, 3}};
    for (std::int16_t a = 1; a <= 3; ++a) {
      job.SetAbilityName(a, "ability" + std::to_string(a));
      job.SetAbilityForceType(a, abilities[a - 1].force);
      job.SetAbilityRange(a, abilities[a - 1].range);
      job.SetAbilityHeight(a, static_cast<std::uint8_t>(2 + Below(4)));
    }
    u.EnabledWeaponR = true;
    host.Party(player).SetMemberStrategyDefault(n, "s" + std::to_string(n));
    host.Party(player).SetMemberStrategySelfDanger(n, "s" + std::to_string(n));
    host.Party(player).SetMemberStrategyFriendDanger(n, "s" + std::to_string(n));
    for (int tries = 0; tries < 1000; ++tries) {
      const std::int16_t x = static_cast<std::int16_t>(lo + Below(hi - lo + 1));
      const std::int16_t y = static_cast<std::int16_t>(lo + Below(hi - lo + 1));
      gv::clsResBattleField& m = map();
      if (m.FieldUnitIndex(x, y) != 0 || !m.FieldWalkable(x, y) || m.FieldGraphicObjectIndex(x, y) != 0 ||
          m.FieldGraphicSideIndex(x, y) == 0)
        continue;
      Put(n, x, y, static_cast<std::int16_t>(Below(4)));
      return;
    }
  }

  int side_;
  std::uint32_t seed_;
};

}  // namespace gvtest
