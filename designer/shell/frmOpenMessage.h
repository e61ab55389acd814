#pragma once
// The caution shown before a new project is made: a folder that already
// holds files mixes them with the new project's. Its box turns the caution
// off for the next times ("nomsg").
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace gv {

class frmOpenMessage : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpenMessage(QWidget* owner = nullptr);

 private:
  void Form_Load();
  void cmdOK_Click();

  QWidget* picMessage;
  QLabel* imgIcon;
  QLabel* lblMessage;
  QCheckBox* chkNoMessage;
  QPushButton* cmdOK;
};

}  // namespace gv
