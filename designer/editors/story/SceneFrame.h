#pragma once
// A settings frame of the scene detail panel: one per scene type, all on
// the same place of the panel, the one of the selected scene's type shown.
// The frames of the empty type, game over and the ending hold no fields.
#include <QGroupBox>
#include <cstdint>
#include <string>

namespace gv {

class SceneEditor;

class SceneFrame : public QGroupBox {
  Q_OBJECT

 public:
  // The frame `fraSetting_<type>` with its caption, placed on the panel.
  SceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption);

  // Shows the selected scene's settings; writes nothing into the story.
  virtual void Fill() {}

 protected:
  SceneEditor& editor_;
  std::int16_t X() const;
  std::int16_t Y() const;
};

}  // namespace gv
