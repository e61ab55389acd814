#pragma once
// The battle timer's tick: the stage's pages (formation, set-up, the
// messages before the battle, the running battle), and on the running page
// the time-and-charge flow: time passes for both parties until a unit's
// charge is full or its delayed action is due; that one unit acts (the
// party before the enemy, a charge before a delay, the lower slot first),
// the computer side for enemies and guests, the command menu for the
// player's units. Status conditions are read when the turn starts.
#include <cstdint>

namespace gv {

class BattleScreen;

class BattleLoop {
 public:
  explicit BattleLoop(BattleScreen& screen) : s_(screen) {}

  // A new battle: the next tick redraws.
  void Reset();
  // One tick, after the main window has advanced the animation phases.
  void tmrScreen14_Timer();
  // Something may have to be redrawn: an animation phase advanced.
  bool TickFlag() const { return tickFlag_; }

  // At most this many passes of the time flow in one tick; the next tick
  // goes on, so the window never waits on a battle in which nobody gains.
  static constexpr int kMaxPassesPerTick = 2000;

 private:
  struct Status {
    bool dead = false;
    std::int16_t poison = 0, confusion = 0, sleep = 0, stone = 0;
    std::int32_t role = 0;
  };
  Status ReadStatus(std::int16_t n) const;

  void FormationPage();
  void MessagePage();
  void RunningPage();
  // False when the tick ends.
  bool TimeFlow();
  bool EndPage(std::int16_t page);
  void DelayedAction(std::int16_t n);
  // False when the tick ends (the unit is not on the field).
  bool TurnStart(std::int16_t n);

  BattleScreen& s_;
  bool tickFlag_ = false;
  std::uint32_t seen100_ = 0, seenStep_ = 0;
};

}  // namespace gv
