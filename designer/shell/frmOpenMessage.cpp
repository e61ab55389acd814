/*
 * Builds a fixed-size caution dialog in code, fills in its message when it loads, and when OK is
 * clicked stores the check box's state under the editor's settings section as "nomsg" ("1" when
 * checked, "0" otherwise) before accepting. The constructor creates and places every control and
 * only then runs Form_Load, so the label already exists when its text is set. Only the OK path
 * writes the setting: closing the dialog any other way stores nothing.
 */
#include "designer/shell/frmOpenMessage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/appEditor.h"
#include "platform/DialogService.h"

namespace gv {

frmOpenMessage::frmOpenMessage(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(DesignerFont());
  picMessage = new QWidget(this);
  picMessage->setObjectName("picMessage");
  // The palette colour is drawn only with autoFillBackground on, which turns the message area into
  // a white panel behind the icon and text.
  picMessage->setAutoFillBackground(true);
  QPalette p = picMessage->palette();
  p.setColor(QPalette::Window, Qt::white);
  picMessage->setPalette(p);
  imgIcon = new QLabel(picMessage);
  imgIcon->setObjectName("imgIcon");
  imgIcon->setPixmap(CautionIcon());
  lblMessage = new QLabel(picMessage);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // As plain text, the message's characters are shown exactly and never read as markup.
  lblMessage->setTextFormat(Qt::PlainText);
  chkNoMessage = new QCheckBox(QString::fromUtf8("다음번부터 이 메시지를 표시하지 않는다"), this);
  chkNoMessage->setObjectName("chkNoMessage");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);

  // The client area is 440 by 220: the white area takes the top 168 pixels, and the box and OK
  // share the strip below it.
  ResizeFormClient(this, 440, 220, false);
  PlaceControl(this, picMessage, 440, 168, 0, 0, true);
  PlaceControl(picMessage, imgIcon, 32, 32, 12, 12, true);
  PlaceControl(picMessage, lblMessage, 380, 148, 52, 12, true);
  PlaceControl(this, chkNoMessage, 300, 18, 12, 186, true);
  PlaceControl(this, cmdOK, 88, 24, 340, 183, true);
  // The size is fixed only after ResizeFormClient and the placing, so it is that final size that
  // gets locked.
  setFixedSize(size());
  CenterForm(this);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  Form_Load();
}

void frmOpenMessage::Form_Load() {
  setWindowTitle(QString::fromUtf8("새로운 프로젝트 작성시의 주의 "));
  std::string text;
  text += "●새로운 프로젝트를 작성할 때는, 새 폴더를 작성할 것을 권장합니다.\r\n\r\n";
  text += "　새 프로젝트를 작성하면, 그 폴더에 많은 파일이 복사됩니다. \r\n";
  text +=
      "　이미 파일이 존재하고 있는 폴더를 프로젝트의 작성장소로 정해버리면,  원래 존재하는 파일과 섞여지게 되므로 "
      "주의가 필요합니다.\r\n";
  lblMessage->setText(QString::fromStdString(text));
}

void frmOpenMessage::cmdOK_Click() {
  try {
    // A failed write is shown to the user but does not keep the dialog open, because accept still
    // runs afterwards.
    WriteRegString(kEditorSection, "nomsg", chkNoMessage->isChecked() ? "1" : "0");
  } catch (const std::exception& e) {
    MsgBox(e.what());
  }
  accept();
}

}  // namespace gv
