/*
 * Implements the one-folder resource picker and the helper that the file fields call. InitDialog
 * must run before exec: it sets the caption, gives the list a "*.<extension>" pattern and the
 * trimmed folder, and shows that folder. OK, or a double click in the list, checks that a name is
 * selected and still on disk, stores it in fileTitle_ and accepts; reject clears it. So
 * FileTitle() is empty unless OK succeeded. SelectResourceFileTitle builds the caption from the
 * kind, runs the dialog over WorkFolder and shapes the name it gets back.
 */
#include "designer/shell/frmSelectFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/FileListBox.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/DialogService.h"

namespace gv {

frmSelectFile::frmSelectFile(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(DesignerFont());
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(FolderPicture());
  txtFolder = new QLineEdit(this);
  txtFolder->setObjectName("txtFolder");
  txtFolder->setReadOnly(true);
  lstFile = new FileListBox(this);
  lstFile->setObjectName("lstFile");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QString::fromUtf8("취소"), this);
  cmdCancel->setObjectName("cmdCancel");

  ResizeFormClient(this, 320, 260, false);
  PlaceControl(this, Image1, 32, 32, 8, 8, true);
  PlaceControl(this, txtFolder, 264, 20, 48, 14, true);
  PlaceControl(this, lstFile, 304, 180, 8, 46, true);
  PlaceControl(this, cmdOK, 88, 24, 128, 230, true);
  PlaceControl(this, cmdCancel, 88, 24, 224, 230, true);
  setFixedSize(size());
  CenterForm(this);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(lstFile, &FileListBox::DblClick, this, [this] { cmdOK_Click(); });
}

// The initial title is only stored here: nothing selects it in the list, and a later OK or reject
// replaces it.
void frmSelectFile::InitDialog(const std::string& caption, const std::string& extension, const std::string& folder,
                               const std::string& initialTitle) {
  caption_ = caption;
  setWindowTitle(QString::fromStdString(caption));
  std::string trimmed = TrimFixedString(folder);
  lstFile->SetPattern("*." + TrimFixedString(extension));
  lstFile->SetPath(trimmed);
  txtFolder->setText(QString::fromStdString(trimmed));
  fileTitle_ = initialTitle;
}

void frmSelectFile::cmdOK_Click() {
  std::string name = TrimFixedString(lstFile->FileName());
  if (name.empty()) {
    MsgBox("파일이 선택되지 않았습니다.", mb::OkOnly | mb::Exclamation, caption_);
    return;
  }
  // The path is built from the list's own folder, not from the text passed to InitDialog.
  std::string path = FolderWithSeparator(lstFile->Path()) + lstFile->FileName();
  // A file removed since the list was read is reported and the list is read again, and the dialog
  // stays open so the user can choose another file.
  if (!FileExists(path)) {
    MsgBox(path + " 이미 삭제되었습니다.", mb::OkOnly | mb::Exclamation, caption_);
    lstFile->Refresh();
    return;
  }
  fileTitle_ = lstFile->FileName();
  accept();
}

void frmSelectFile::reject() {
  // Cleared before the base reject runs, so Cancel, Esc and the close box all leave FileTitle()
  // empty.
  fileTitle_.clear();
  QDialog::reject();
}

std::optional<std::string> SelectResourceFileTitle(QWidget* owner, ResourceKind kind) {
  std::string caption = frmShell::ResTypeCaption(kind) + " (*." + ResourceExtension(kind) + ")의 선택";
  frmSelectFile dialog(owner);
  dialog.InitDialog(caption, ResourceExtension(kind), WorkFolder, "");
  dialog.exec();
  // A cancelled dialog gives empty text, which stays empty once reduced to its base name, so the
  // result is nullopt. Example: choosing "hero.unit" gives "hero".
  std::string title = TrimFixedString(GetBaseName(dialog.FileTitle()));
  if (title.empty()) return std::nullopt;
  // The title is cut to 32 ANSI bytes and then trimmed again, so the cut never leaves trailing
  // blanks in the result.
  return TrimFixedString(CutAnsiBytes(title, 32));
}

}  // namespace gv
