#pragma once
// Small art of the sample resources: the 24 x 24 icons of weapons, armour
// and consumables, and the frame strips of the effects. Both stand on
// transparent ground, which becomes index 0.
#include <QImage>

namespace gv::tools {

enum class ItemIcon {
  Sword, Bow, Staff, Mace, Club, Spear,
  LeatherArmour, Robe, Shield, Amulet,
  Herb, Ether, Antidote, FireArrow,
};
// 24 x 24.
QImage DrawItemIcon(ItemIcon icon);

enum class EffectLook { Slash, Strike, Thrust, Punch, Arrow, Fire, Heal };
// Frames of 96 x 96 stacked from top to bottom, as the field cuts them.
constexpr int kEffectFrameSize = 96;
QImage DrawEffectStrip(EffectLook look, int frames);

}  // namespace gv::tools
