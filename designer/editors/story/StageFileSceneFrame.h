#pragma once
// The settings of a picture stage scene (type 3) or a movie stage scene
// (type 4): the file title of the stage resource the scene plays.
#include <string>

#include "designer/editors/story/SceneFrame.h"

class QLineEdit;

namespace gv {

class StageFileSceneFrame : public SceneFrame {
  Q_OBJECT

 public:
  // Type 3 names its controls lblPicStage, txtPicStage and cmdPicStage;
  // type 4 lblMovieStage, txtMovieStage and cmdMovieStage.
  StageFileSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption);

  void Fill() override;

 private:
  std::string Title() const;
  void SetTitle(const std::string& title);

  bool movie_;
  QLineEdit* txtStage;
};

}  // namespace gv
