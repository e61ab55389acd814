#pragma once
// The art of the sample set: the sample scenario's name, the class picture
// sheets and unit portraits under the companion names of the class and unit
// files that carry them, and the scene symbols.
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "tools/FigureArt.h"

namespace gv::tools {

QString SampleScenarioTitle();
QString SampleScenarioSubtitle();

struct SampleFigure {
  std::string title;  // file title of the class or unit, without extension
  FigureLook look;
};
// Classes: the class sheet is the companion "<title>.job.r1".
const std::vector<SampleFigure>& SampleClasses();
// Units: the portrait is the companion "<title>.unt.r1".
const std::vector<SampleFigure>& SampleUnits();

enum class SceneKind { Battle, Town, Picture, Movie, Jump, Party, Ending, GameOver };
struct SceneSymbol {
  SceneKind kind;
  std::string title;  // file title; the file is "<title>.ssb"
};
const std::vector<SceneSymbol>& SampleSceneSymbols();
// 64 x 48.
QImage DrawSceneSymbol(SceneKind kind);

}  // namespace gv::tools
