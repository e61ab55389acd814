/*
 * Lays out two check boxes, each with a wrapped explanation, plus OK and Cancel at fixed
 * positions. Form_Load then sets the boxes from the shared DragDropList and DragDropScene texts.
 * cmdOK_Click writes the choices back into those globals and the settings section and closes with
 * accept. Cancel only rejects, so the globals keep their old values.
 */
#include "designer/shell/frmGorvOption.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/appEditor.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

QLabel* Explanation(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

frmGorvOption::frmGorvOption(QWidget* owner) : QDialog(owner) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(DesignerFont());
  chkDragDropScene = new QCheckBox(QString::fromUtf8("스토리 편집시에 장면의 드랙＆드롭 편집을 유효로 한다 "), this);
  chkDragDropScene->setObjectName("chkDragDropScene");
  Label2 = Explanation(this, "Label2",
                       "체크박스를 온으로 하면, 스토리 편집 윈도우상의 장면을 드랙＆드롭으로 이동시킬 수 있습니다.");
  chkDragDropList = new QCheckBox(QString::fromUtf8("파일 리스트의 드랙＆드롭 편집을 유효로 한다 "), this);
  chkDragDropList->setObjectName("chkDragDropList");
  Label1 = Explanation(this, "Label1",
                       "체크박스를 온으로 하면, 메인 윈도우의 파일 리스트에 표시되어 있는 파일을 드랙하여 각 편집 "
                       "윈도우의 설정 부분에 드롭할 수 있습니다.");
  Line1 = new QFrame(this);
  Line1->setObjectName("Line1");
  Line2 = new QFrame(this);
  Line2->setObjectName("Line2");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QString::fromUtf8("취소"), this);
  cmdCancel->setObjectName("cmdCancel");

  // The client size is set before the controls are placed; setFixedSize then locks the resulting
  // window size.
  ResizeFormClient(this, 400, 234, false);
  PlaceControl(this, chkDragDropScene, 376, 18, 12, 12, true);
  PlaceControl(this, Label2, 352, 48, 36, 34, true);
  PlaceControl(this, chkDragDropList, 376, 18, 12, 100, true);
  PlaceControl(this, Label1, 352, 60, 36, 122, true);
  PlaceControl(this, cmdOK, 88, 24, 206, 202, true);
  PlaceControl(this, cmdCancel, 88, 24, 302, 202, true);
  setFixedSize(size());

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  Form_Load();
}

void frmGorvOption::Form_Load() {
  setWindowTitle(QString::fromUtf8("옵션"));
  PlaceSeparatorLines(this, Line1, Line2, 192, 6, true);
  // Only the exact text "1" counts as on; an empty or other stored value shows the box unchecked.
  chkDragDropList->setChecked(DragDropList == "1");
  chkDragDropScene->setChecked(DragDropScene == "1");
}

void frmGorvOption::cmdOK_Click() {
  try {
    // The global changes before the write, so the designer uses the new value even when the write
    // fails.
    DragDropList = chkDragDropList->isChecked() ? "1" : "0";
    WriteRegString(kEditorSection, "ddlist", DragDropList);
    DragDropScene = chkDragDropScene->isChecked() ? "1" : "0";
    WriteRegString(kEditorSection, "ddscene", DragDropScene);
  } catch (const std::exception& e) {
    MsgBox(e.what());
  }
  accept();
}

}  // namespace gv
