#pragma once
// The rules every hit goes through: damage or recovery on a unit's hit
// points, the knock-out it may lead to, the loss for good of a member
// knocked out too often, and the elemental factor of an attack. Units are
// named by field unit number and reached through the host's parties; the
// map gives the ground under them and loses the mark of a lost unit.
#include <cstdint>

#include "battle/BattleFieldHost.h"
#include "resources/clsResBattleField.h"

namespace gv {

class DamageRules {
 public:
  DamageRules(BattleFieldHost& host, clsResBattleField& map) : host_(host), map_(map) {}

  // Takes aDamagePoint hit points (a negative amount gives them back).
  // Poison leaves at least 1 HP and lets a sleeper sleep; any other damage,
  // of 0 too, wakes the unit. A unit left at 0 HP is knocked out.
  void Damage(std::int16_t aTargetFNumber16, std::int16_t aDamagePoint, bool aIsPoison);
  // One more knock-out for the unit's member, then the loss rule.
  void KnockOut(std::int16_t aUnitFNumber16);
  // A member whose knock-out count reached the scenario's lost limit (0 =
  // never) is lost for good and taken off the field.
  void LoseAtLimit(std::int16_t aUnitFNumber16);
  // 100 for neutral: each element the attack carries (strength not 0) adds
  // how much further the attacker leans to it, against its opposite, than
  // the target does, ground under each included, weighed 2 x strength + 3.
  // Held to 16 bits.
  std::int16_t ElementFactor(std::int16_t aUnitFNumber16, std::int16_t aTargetFNumber16, std::int16_t vAEleFire,
                             std::int16_t vAEleWind, std::int16_t vAEleWater, std::int16_t vAEleEarth) const;

 private:
  struct Elements {
    std::int32_t fire, wind, water, earth;
  };
  // The unit's current elements with those of the ground it stands on.
  Elements ElementsOf(std::int16_t aUnitFNumber16) const;

  BattleFieldHost& host_;
  clsResBattleField& map_;
};

}  // namespace gv
