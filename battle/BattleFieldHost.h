#pragma once
// What the battle field needs of the program that shows it: the own and the
// enemy party, the story cursor of the running play (its project record and
// term table), and the two speed settings of the battle screen. The
// player's main window implements it; the map editor needs none, since
// nothing it calls reaches a party.
#include <cstdint>

#include "model/clsEngineStory.h"
#include "resources/clsProjectGorvPlayer.h"

namespace gv {

class BattleFieldHost {
 public:
  virtual ~BattleFieldHost() = default;
  virtual clsProjectGorvPlayer& cP1() = 0;
  virtual clsProjectGorvPlayer& cP2() = 0;
  virtual clsEngineStory& cScena() = 0;
  // Milliseconds each frame of a unit's walking step is held (150 at start).
  virtual std::int16_t StepInterval() const = 0;
  // Milliseconds between two steps of the view's scrolling (50 at start).
  virtual std::int16_t ViewWalkInterval() const = 0;
};

}  // namespace gv
