#pragma once
// The publishing page: collects every file the open project's scenario uses
// and copies them, the scenario file and an optional ReadMe from the work
// folder into one folder the user names, all replacing the earlier ones in
// one step. It reads the main window's project
// objects in place and changes nothing but their used-file lists.
#include <QWidget>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace gv {

class frmShell;

class frmProjectBuild : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectBuild(frmShell& shell, QWidget* parent = nullptr);

  // The publishing run of the build button.
  void cmdBuild_Click();
  // Fills the project's used-file lists from the project in `folder`; the
  // report names the linked resource files that are missing there.
  std::string CheckUseFiles(const std::string& folder, QProgressBar* bar);
  // An existing file chosen in the open dialog, or "" (cancelled, missing).
  std::string SelectFileOpen(const std::string& extension, const std::string& filter);
  // The path chosen in the save dialog, or "" when cancelled; a name without
  // an extension gets `extension`.
  std::string SelectFileSave(const std::string& extension, const std::string& filter, const std::string& initial);

  QGroupBox* fraCheck;
  QCheckBox* chkReadMe;
  QLabel* Label2;
  QCheckBox* chkUnuseFiles;
  QPushButton* cmdBuild;
  QProgressBar* pgbBuild;

 private:
  void Form_Load();
  // Steps from the collection to the completion message; false where a
  // message has ended the run.
  void Publish();
  void SetBar(int value);

  frmShell& shell_;
};

}  // namespace gv
