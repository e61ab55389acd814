/*
 * Builds the hidden group box that every scene type's frame derives from, and gives it the
 * selected scene's position.
 */
#include "designer/editors/story/SceneFrame.h"

#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {

SceneFrame::SceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption)
    : QGroupBox(QString::fromStdString(caption + " 설정"), panel), editor_(editor) {
  setObjectName(QString::fromStdString(Indexed("fraSetting", type)));
  setGeometry(120, 18, 270, 265);
  hide();
}

// The position is read from the editor on every call and never cached, so a frame always follows
// the current selection.
std::int16_t SceneFrame::X() const { return editor_.SelectedSceneX(); }

std::int16_t SceneFrame::Y() const { return editor_.SelectedSceneY(); }

}  // namespace gv
