#pragma once
// The computer side's action for a turn, from the strategy's three action
// priorities: do nothing, a close or ranged weapon attack, an attacking
// ability, or a supporting ability (revive, heal, cure, restore, raise, in
// that order of need). Before the unit moves, a target within reach after a
// walk counts, and the cell to walk to is chosen with it; after, only
// targets within reach of the unit's cell. An action kind stored above 4 is
// drawn anew (0 to 5) in each turn that reads it.
#include <cstdint>

namespace gv {

struct ComputerTurn;

class ComputerActionChoice {
 public:
  explicit ComputerActionChoice(ComputerTurn& turn) : t_(turn) {}

  // The first action phase: may ask for a walk (MoveNeeded, StandX/Y).
  void ChooseWithWalk();
  // The second action phase: from where the unit stands.
  void ChooseFromHere();

  static constexpr int kTries = 10;

 private:
  struct Reach {
    std::uint8_t range = 0, straight = 0, through = 0, height = 0, notUs = 0, extent = 0;
  };
  template <typename Kind>
  void Priorities(Kind&& kind);
  void ResetChoice();
  // The ability of the kind this try uses, with its reach; false when the
  // unit has none usable.
  bool PickAbility(std::int16_t aType, std::int16_t aExType, Reach& reach);
  void MarkReach();
  // Before a walk.
  void WeaponWithWalk(std::int16_t kind);
  void AbilityWithWalk();
  bool SupportWithWalk();
  // From the unit's cell.
  void AttackFromHere(std::int16_t kind);
  bool SupportFromHere();
  // True when the target cannot be struck from the unit's cell along the
  // line the ability needs.
  bool NeedsWalk(const Reach& reach, bool lineOk) const;

  ComputerTurn& t_;
};

}  // namespace gv
