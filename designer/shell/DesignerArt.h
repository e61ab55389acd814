#pragma once
// The designer's look: its 9-point Korean font, and its pictures, drawn here
// (the eight step pictures of the main window, the guide pane's background,
// the chooser's picture, the caution icon and the program icon). The step
// pictures ship as PNG files in art/, made by their drawing below.
#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace gv {

// "굴림" 9 point, or the Korean fonts the system has.
QFont DesignerFont();
// The 32 x 32 program icon.
QIcon DesignerIcon();
// Step picture 1 to 8 of the main window, 80 x 126, as shipped.
QPixmap StepPicture(int step);
// The drawing the shipped step picture was made from; the tests check that
// the two agree.
QPixmap DrawStepPicture(int step);
// The guide pane's background, 144 x 452.
QPixmap GuideBackground();
// The project chooser's picture, 325 x 277.
QPixmap ChooserPicture();
// A caution sign, 32 x 32.
QPixmap CautionIcon();
// The file picker's picture, 32 x 32.
QPixmap FolderPicture();

}  // namespace gv
