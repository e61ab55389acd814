#pragma once
// Figures: the class picture sheets (6 x 4 frames of 64 x 64), the unit
// portraits (56 x 64, the top-left part of a unit's picture that the screens
// show) and the placeholder unit marks of the map editor.
//
// A sheet's row is the facing: 0 towards the lower left, 1 the lower right,
// 2 the upper right, 3 the upper left. Its column is the pose: 0 at rest,
// 1 and 2 the steps of the walk and the right- and left-hand swings, 3
// casting, 4 shooting, 5 knocked out (row 0 only).
#include <QColor>
#include <QImage>

namespace gv::tools {

enum class Gear { Sword, Bow, Staff, Mace, Club, Spear };
enum class Headwear { None, Helm, WizardHat, Hood, Horns };

struct FigureLook {
  QColor skin;
  QColor hair;
  QColor tunic;
  QColor legs;
  QColor trim;
  Gear gear = Gear::Sword;
  Headwear hat = Headwear::None;
  bool robe = false;    // a long robe instead of tunic and legs
  bool shield = false;  // a shield in the other hand
};

// 384 x 256.
QImage DrawClassSheet(const FigureLook& look);
// 56 x 64.
QImage DrawPortrait(const FigureLook& look);
// 384 x 256 placeholder marks: blue for the player's team, red for the enemy.
QImage DrawUnitMarks(bool playerTeam);

}  // namespace gv::tools
