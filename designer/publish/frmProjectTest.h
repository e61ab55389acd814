#pragma once
// The test-play page: advice on test play, and the two buttons that start
// the player and open its help through the main window. It edits nothing.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace gv {

class frmShell;

class frmProjectTest : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectTest(frmShell& shell, QWidget* parent = nullptr);

  void cmdPlay_Click();
  void cmdHelp_Click();

  QLabel* lblAdvice;
  QPlainTextEdit* txtAdvice;
  QPushButton* cmdPlay;
  QPushButton* cmdHelp;

 private:
  frmShell& shell_;
};

}  // namespace gv
