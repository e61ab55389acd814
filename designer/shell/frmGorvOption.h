#pragma once
// The designer's options: drag and drop of files out of the resource list
// and of scenes on the story page, kept as "ddlist" and "ddscene". OK writes
// both as "1" or "0" and takes effect at once; Cancel, Esc and the close box
// write nothing.
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace gv {

class frmGorvOption : public QDialog {
  Q_OBJECT

 public:
  explicit frmGorvOption(QWidget* owner = nullptr);

 private:
  void Form_Load();
  void cmdOK_Click();

  QCheckBox* chkDragDropScene;
  QLabel* Label2;
  QCheckBox* chkDragDropList;
  QLabel* Label1;
  QFrame* Line1;
  QFrame* Line2;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
};

}  // namespace gv
