#pragma once
// The four message pages of a battle scene, the lines units speak just
// before the battle, shown one page at a time with a pager.
#include <QGroupBox>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace gv {

class SceneEditor;

class StageMessageFrame : public QGroupBox {
  Q_OBJECT

 public:
  StageMessageFrame(QWidget* parent, SceneEditor& editor);

  // Shows page 1 to 4 (a page outside is taken as the nearer end) of the
  // selected scene; writes nothing and leaves the changed mark alone.
  void ShowStageMessage(std::int16_t page);
  std::int16_t CurrentPage() const { return page_; }

 private:
  std::int16_t X() const;
  std::int16_t Y() const;

  SceneEditor& editor_;
  std::int16_t page_ = 1;
  QLabel* lblMessagePage;
  QLineEdit* txtUnitNumber;
  QLineEdit* txtVoice;
  QLineEdit* txtMessage;
  QCheckBox* chkIsEnemy;
  QCheckBox* chkNoImage;
};

}  // namespace gv
