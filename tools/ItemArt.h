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
// Frames stacked from top to bottom, as the field cuts them. The battle
// centres a frame on the bottom corner of the unit's tile, which lies
// 32 pixels below the middle of the unit's body; so each picture is drawn
// around the point that far above the frame's middle, within a square of
// the frame's width, and the rest of the frame stays empty. Frames are 352
// pixels high, the height the designer's import counts a frame by, so a
// sample strip imported again gets its own frame count.
constexpr int kEffectFrameWidth = 96;
constexpr int kEffectFrameHeight = 352;
constexpr int kEffectPictureRise = 32;
QImage DrawEffectStrip(EffectLook look, int frames);

}  // namespace gv::tools
