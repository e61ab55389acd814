#pragma once
// The project chooser: a new project made from the default file set, an
// existing project file chosen in a file dialog, or a project of the
// registered-project list; the template installer; and Quit, which ends the
// designer (so do Esc and the close box). A project opened or made is read
// into the main window and added to the list file before the chooser closes.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "common/WaitTurn.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace gv {

class frmShell;

class frmOpen : public QDialog {
  Q_OBJECT

 public:
  explicit frmOpen(frmShell* owner);

  // Selects option 0 to 2, which runs its click.
  void SelectOption(int index);
  // The user chose Quit: the caller ends the designer.
  bool QuitChosen() const { return quit_; }

  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  // Lists the registered projects whose files exist, highest entry first,
  // dropping the others from the list in memory.
  void FillHistory();
  void optOpen_Click(int index);
  void lstHistory_Click();
  void cmdTemplate_Click();
  void cmdOK_Click();
  // The three ways to a project, each in the turn of cmdOK_Click's load.
  void OpenRecent(const WaitTurn& turn);
  void OpenExisting(const WaitTurn& turn);
  void MakeNew(const WaitTurn& turn);
  // Reads the project of `folder` + `title` into the main window.
  void OpenProject(const std::string& title, const std::string& folder, const WaitTurn& turn);
  void WriteHistory();
  void Finish();
  int SelectedOption() const;
  // Runs the step; a cancelled dialog ends it silently, another error is shown.
  void Trapped(const std::function<void()>& step);

  frmShell* shell_;
  bool quit_ = false;
  std::array<QRadioButton*, 3> optOpen{};
  QPushButton* cmdTemplate;
  QListWidget* lstHistory;
  QLineEdit* txtSelectedHistory;
  QCheckBox* chkNoFileCopy;
  QCheckBox* chkResource;
  QCheckBox* chkSymbol;
  QProgressBar* pgbOpen;
  QLabel* picOpen;
  QLabel* lblTip;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QFrame* Line1;
  QFrame* Line2;
};

}  // namespace gv
