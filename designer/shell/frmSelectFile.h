#pragma once
// The designer's modal picker of one resource file of a kind from the
// project's work folder: it lists the files of one extension and does not
// browse. OK gives the chosen file name with its extension; Cancel and the
// close box give empty text.
#include <QDialog>
#include <optional>
#include <string>

#include "resources/ResourceKind.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

class FileListBox;

class frmSelectFile : public QDialog {
  Q_OBJECT

 public:
  explicit frmSelectFile(QWidget* owner = nullptr);

  void InitDialog(const std::string& caption, const std::string& extension, const std::string& folder,
                  const std::string& initialTitle);
  std::string FileTitle() const { return fileTitle_; }

  // Cancel, Esc and the close box.
  void reject() override;

 private:
  void cmdOK_Click();

  std::string caption_;
  std::string fileTitle_;
  QLineEdit* txtFolder;
  FileListBox* lstFile;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QLabel* Image1;
};

// The picker as every file field uses it: the kind's files in the work
// folder; the chosen file's title cut before its first "." and to 32 ANSI
// bytes, or nothing when the user chose none.
std::optional<std::string> SelectResourceFileTitle(QWidget* owner, ResourceKind kind);

}  // namespace gv
