#pragma once
// Whole screens and large pictures: the title, the package picture, loading,
// game over, the tall ending picture, the victory and defeat overlays and the
// sortie background strip.
#include <QImage>
#include <QString>

namespace gv::tools {

// 480 x 360, the scenario's name over a dawn landscape.
QImage DrawTitleScreen(const QString& title, const QString& subtitle);
// 240 x 180, the same landscape with the scenario's name.
QImage DrawPackage(const QString& title);
// The title (480 x 360) and package (240 x 180) a new project starts with:
// no name and nothing of the sample's story.
QImage DrawNeutralTitleScreen();
QImage DrawNeutralPackage();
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

// A battle stage's background: 480 x 1024, four 480 x 256 phases of the
// sky stacked top to bottom, the clouds a little further on in each.
QImage DrawBattleBackdrop();
// A town stage's background, 480 x 360: a village square.
QImage DrawTownScreen();
// A picture stage's background, 480 x 360.
enum class StoryBackdrop { CastleHall, ForestPath, Sunrise };
QImage DrawStoryBackdrop(StoryBackdrop which);
// Frame `index` of `count` of the opening movie, 160 x 120: the sun rises
// over the castle and the scenario's name fades in.
QImage DrawMovieFrame(int index, int count, const QString& title);

}  // namespace gv::tools
