/*
 * One frame class serves two scene types and switches on movie_ for the control names, the
 * resource kind, and the story property that Title and SetTitle read and write.
 */
#include "designer/editors/story/StageFileSceneFrame.h"

#include <QLineEdit>
#include <QPushButton>

#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {

StageFileSceneFrame::StageFileSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption)
    : SceneFrame(panel, editor, type, caption), movie_(type == 4) {
  const std::string name = movie_ ? "MovieStage" : "PicStage";
  const ResourceKind kind = movie_ ? ResourceKind::Movie : ResourceKind::PictureStage;
  FieldControls stage = MakeFieldUnderLabel(this, {name}, "참조할 스테이지  :", {8, 20}, 252);
  txtStage = stage.box;
  // No clear button is wired, so the title changes only through the picker or a drop.
  editor_.WireFileField(stage.ask, txtStage, kind, [this](const std::string& t) { SetTitle(t); });
}

std::string StageFileSceneFrame::Title() const {
  return movie_ ? editor_.Story().MovieStageFile(X(), Y()) : editor_.Story().PictureStageFile(X(), Y());
}

void StageFileSceneFrame::SetTitle(const std::string& title) {
  if (movie_) {
    editor_.Story().SetMovieStageFile(X(), Y(), title);
  } else {
    editor_.Story().SetPictureStageFile(X(), Y(), title);
  }
}

void StageFileSceneFrame::Fill() { txtStage->setText(QString::fromStdString(Title())); }

}  // namespace gv
