#pragma once
// Whole screens and large pictures: the title, the package picture, loading,
// game over, the tall ending picture, the victory and defeat overlays and the
// sortie background strip.
#include <QImage>
#include <QString>

namespace gv::tools {

// 480 x 360, the scenario's name over a dawn landscape.
QImage DrawTitleScreen(const QString& title, const QString& subtitle);
// 240 x 180.
QImage DrawPackage(const QString& title);
// 480 x 360.
QImage DrawLoadingScreen();
QImage DrawGameOverScreen();
// 480 x 5760: sixteen screens from night sky at the top to a landscape at
// the bottom (the staff roll starts on the bottom screen).
QImage DrawEndingPicture();
// 480 x 256 over the field, transparent around its words.
QImage DrawResultOverlay(bool victory);
// 1440 x 360: three screens side by side (sortie, formation, battle).
QImage DrawSortieBackground();

}  // namespace gv::tools
