#pragma once
// Small battle fields for the tests: a host with two parties, a map drawn
// as rows of text, a renderer that records what it was asked to draw, and
// the marks and step counts read back as rows of text.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFieldHost.h"
#include "battle/FieldRenderer.h"
#include "battle/FieldSearchGrid.h"
#include "battle/clsGorvBattleField.h"
#include "platform/Clock.h"

namespace gvtest {

class TestHost : public gv::BattleFieldHost {
 public:
  gv::clsProjectGorvPlayer p1, p2;
  gv::clsEngineStory story;
  std::int16_t stepInterval = 150, viewWalkInterval = 50;

  gv::clsProjectGorvPlayer& cP1() override { return p1; }
  gv::clsProjectGorvPlayer& cP2() override { return p2; }
  gv::clsEngineStory& cScena() override { return story; }
  std::int16_t StepInterval() const override { return stepInterval; }
  std::int16_t ViewWalkInterval() const override { return viewWalkInterval; }

  gv::clsProjectGorvPlayer& Party(std::int16_t player) { return player == 1 ? p1 : p2; }
  // Puts `member` (given a unit) into formation `slot` of the player's party.
  gv::clsResUnit& Enlist(std::int16_t player, std::int16_t slot, std::int16_t member) {
    gv::clsProjectGorvPlayer& p = Party(player);
    p.SetMemberUnit(member, "u" + std::to_string(member));
    if (p.TeamFormation(slot) != member) p.SetTeamFormation(slot, member);  // setting it again would toggle it off
    return p.ResUnit(member);
  }
};

// One redraw as the field asked for it, with what the field held then:
// the view, the phase, the clock, and the watched unit's cell and facing.
struct Shot {
  gv::FieldFrame frame;
  std::int16_t centerX, centerY, frameCount;
  std::uint32_t time;
  std::int16_t unitX, unitY, facing;
};

class RecordingRenderer : public gv::FieldRenderer {
 public:
  std::vector<Shot> shots;
  std::int16_t watch = 0;  // the field unit number whose cell each shot notes
  std::int32_t Draw(gv::clsGorvBattleField& field, const gv::FieldFrame& frame) override {
    const gv::FieldUnitSlot who = gv::SplitFieldUnitNumber(watch);
    std::int16_t x, y;
    field.GetUnitPosition(who.player, who.slot, x, y, false);
    shots.push_back({frame, field.CenterPosX, field.CenterPosY, field.FrameCount, gv::GetClock().Now(), x, y,
                     field.GetUnitDirection(watch)});
    return 0;
  }
};

// A field with a host and a recording renderer.
struct Battle {
  TestHost host;
  gv::clsGorvBattleField field;
  RecordingRenderer* renderer;

  Battle() {
    field.vForm = &host;
    auto r = std::make_unique<RecordingRenderer>();
    renderer = r.get();
    field.SetRenderer(std::move(r));
  }
  gv::clsResBattleField& map() { return field.File(); }
};

// Cell kinds of the test maps: kind h + 1 stands h levels high.
inline void UseHeightKinds(gv::clsResBattleField& map) {
  for (std::int16_t h = 0; h <= 9; ++h) map.SetCellHeight(static_cast<std::int16_t>(h + 1), h);
}

// Lays the map out from rows, row y = rows[y], cell x = its x-th character:
// '0' to '9' open ground of that height ('.' is '0'), '#' ground that cannot
// be walked, 'o' an object standing on level ground, ' ' no side tile.
inline void DrawMap(gv::clsResBattleField& map, const std::vector<std::string>& rows) {
  UseHeightKinds(map);
  map.SetFieldCellsY(static_cast<std::int16_t>(rows.size()));
  map.SetFieldCellsX(static_cast<std::int16_t>(rows.front().size()));
  for (std::int16_t y = 0; y < static_cast<std::int16_t>(rows.size()); ++y) {
    for (std::int16_t x = 0; x < static_cast<std::int16_t>(rows[y].size()); ++x) {
      const char c = rows[y][x];
      std::int16_t height = c >= '0' && c <= '9' ? c - '0' : 0;
      map.SetFieldGraphicSideIndex(x, y, c == ' ' ? 0 : height + 1);
      map.SetFieldWalkable(x, y, c != '#');
      map.SetFieldGraphicObjectIndex(x, y, c == 'o' ? 1 : 0);
    }
  }
}

// The highlight layer as rows: '.' for no mark, else the mark's digit.
inline std::vector<std::string> Marks(const gv::clsResBattleField& map) {
  std::vector<std::string> rows;
  for (std::int16_t y = 0; y < map.FieldCellsY(); ++y) {
    std::string row;
    for (std::int16_t x = 0; x < map.FieldCellsX(); ++x) {
      const std::int16_t m = map.FieldGraphicTopIndex(x, y);
      row += m == 0 ? '.' : static_cast<char>('0' + m);
    }
    rows.push_back(row);
  }
  return rows;
}

// The step counts of the grid over the map's cells as rows: '.' for
// unreached, digits, then letters from 10.
inline std::vector<std::string> Steps(const gv::FieldSearchGrid& grid, const gv::clsResBattleField& map) {
  std::vector<std::string> rows;
  for (std::int16_t y = 0; y < map.FieldCellsY(); ++y) {
    std::string row;
    for (std::int16_t x = 0; x < map.FieldCellsX(); ++x) {
      const int s = grid.Step(x, y);
      row += s == gv::FieldSearchGrid::Unreached ? '.'
             : s < 10                            ? static_cast<char>('0' + s)
                                                 : static_cast<char>('a' + s - 10);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace gvtest
