/*
 * Builds the force-type list by walking every number from 0 to 255 and keeping those the table
 * marks used, with names and numbers side by side at the same index.
 */
#include "designer/wizards/ForceTypes.h"

#include "designer/shell/appEditor.h"
#include "resources/clsResForce.h"

namespace gv {
namespace {

constexpr int kFirstWeaponAttack = 11;
constexpr int kLastWeaponAttack = 20;

}  // namespace

ForceTypeList ForceTypeItems(bool weaponAttacks) {
  ForceTypeList list;
  clsResForce fallback;
  // Without a loaded ForceTable, a default-constructed table is asked instead.
  const clsResForce& table = ForceTable ? *ForceTable : fallback;
  for (int n = 0; n <= 255; ++n) {
    // Numbers 11 to 20 are skipped before the table is asked, so an item's list never holds them.
    if (!weaponAttacks && n >= kFirstWeaponAttack && n <= kLastWeaponAttack) continue;
    auto number = static_cast<std::uint8_t>(n);
    if (!table.Used(number)) continue;
    list.names.push_back(table.OriginalTitle(number));
    list.numbers.push_back(n);
  }
  return list;
}

}  // namespace gv
