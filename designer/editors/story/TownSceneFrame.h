#pragma once
// The settings of a town scene (type 2): the town stage resource and the
// four branches of the town's departure command, each a name and the
// column and row of the scene it leads to.
#include <array>

#include "designer/editors/story/SceneFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

class TownSceneFrame : public SceneFrame {
  Q_OBJECT

 public:
  TownSceneFrame(QWidget* panel, SceneEditor& editor, int type, const std::string& caption);

  void Fill() override;

 private:
  // Branch 1 to 4; element 0 is unused.
  template <typename T>
  using Rows = std::array<T*, 5>;

  std::string Branch(int branch) const;
  void SetBranch(int branch, const std::string& name);
  // A branch without a name has its target fields disabled.
  void txtBranch_Change(int branch);

  QLineEdit* txtAdventureStage;
  Rows<QLineEdit> txtBranch{};
  Rows<QLabel> lblLinkDirectionX{};
  Rows<QLineEdit> txtLinkDirectionX{};
  Rows<QPushButton> cmdLinkDirectionX{};
  Rows<QLabel> lblLinkDirectionY{};
  Rows<QLineEdit> txtLinkDirectionY{};
  Rows<QPushButton> cmdLinkDirectionY{};
};

}  // namespace gv
