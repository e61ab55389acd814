#pragma once
// The small pictures of the list utility and the episode starter, drawn here
// since no artwork ships with them.
#include <QIcon>
#include <QPixmap>

namespace gv {

// The 32 x 32 program icons.
QIcon RegistProgramIcon();
QIcon Add1ProgramIcon();
// The 13 x 13 picture of the switch between the two lists.
QPixmap ScenarioTypePicture();
// The starter's 500 x 56 banner.
QPixmap SeriesBanner();
// The 64 x 64 portrait of episode 1 to 5's hero.
QPixmap HeroPortrait(int episode);

}  // namespace gv
