#pragma once
// The player's run options: four check boxes over the values "screen", "cd",
// "fastdraw" and "noaround" of the shared settings. Every opening reads them
// afresh; OK writes all four as "1" or "0", Cancel, Esc and the close box
// write nothing. Only "1" counts as on.
#include <QDialog>
#include <array>
#include <utility>

class QCheckBox;
class QPushButton;

namespace gv {

// The language a window of the two small programs speaks.
enum class UtilityLanguage { Korean, Japanese };

class frmOption : public QDialog {
  Q_OBJECT

 public:
  explicit frmOption(UtilityLanguage language, QWidget* parent = nullptr);

 private:
  // The value names with their boxes, in the order they are read and written.
  std::array<std::pair<const char*, QCheckBox*>, 4> Boxes() const;
  void Form_Load();
  void cmdOK_Click();

  UtilityLanguage language_;
  QCheckBox* chkScreen;
  QCheckBox* chkFastDraw;
  QCheckBox* chkNoAround;
  QCheckBox* chkCD;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace gv
