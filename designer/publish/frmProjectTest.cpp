/*
 * Shows the test-play page: a read-only list of advice and two buttons. The buttons start the
 * player and open its help by calling the shell's menu handlers, so they do the same as those menu
 * commands.
 */
#include "designer/publish/frmProjectTest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui/FormLayout.h"
#include "designer/publish/modPublishCommon.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"

namespace gv {
namespace {

// The advice, a line each; empty entries are empty lines.
const char* const kAdvice[] = {
    "* 프로젝트에의 변경을 바로 확인하고 싶을 때는, 프로젝트의 저장을 실행한 후, Vantorra 플레이어 상에서［테스트］를 "
    "선택해주세요.",
    "* 지난번에 테스트를 실행시켰을 때의 저장 데이터를 불러와서 플레이를 재개했을 때, 프로젝트에의 변경이 반영되지 "
    "않는 경우가 있습니다.",
    "",
    "* Vantorra 플레이어상에서［플레이］를 선택했을 때는, 이미 작성되어 있는 배포 시나리오만 실행가능합니다. ",
    "",
    "* 테스트플레이 실행중에는 프로젝트를 변경할 수 없습니다.  무리하게 변경하려고 하면 데이터가 파손될 위험이 "
    "있습니다.",
    "",
    "* 테스트플레이의 순서에 대해서는 Vantorra 디자인의 도움말을 참조하세요.",
};

}  // namespace

// The client area is fixed at 320 x 232, with the four controls stacked down its height.
frmProjectTest::frmProjectTest(frmShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("frmProjectTest");
  setFont(DesignerFont());
  lblAdvice = new QLabel(QString::fromUtf8("테스트를 실행할때의 주의사항 :"), this);
  lblAdvice->setObjectName("lblAdvice");
  txtAdvice = new QPlainTextEdit(this);
  txtAdvice->setObjectName("txtAdvice");
  txtAdvice->setReadOnly(true);
  // The scroll bar is always visible, even when the advice fits.
  txtAdvice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdPlay = new QPushButton(QString::fromUtf8("Vantorra 플레이어 시작(&R)"), this);
  cmdPlay->setObjectName("cmdPlay");
  cmdHelp = new QPushButton(QString::fromUtf8("Vantorra 플레이어 도움말(&H)"), this);
  cmdHelp->setObjectName("cmdHelp");

  ResizeFormClient(this, 320, 232, false);
  PlaceControl(this, lblAdvice, 308, 14, 6, 6, true);
  PlaceControl(this, txtAdvice, 308, 136, 6, 22, true);
  PlaceControl(this, cmdPlay, 308, 28, 6, 164, true);
  PlaceControl(this, cmdHelp, 308, 28, 6, 198, true);

  // Both clicks pass through HandleEvent, like the other designer pages.
  connect(cmdPlay, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdPlay_Click(); }); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { HandleEvent([this] { cmdHelp_Click(); }); });

  setWindowTitle(QString::fromUtf8("테스트"));
  std::string advice;
  // Each entry ends in CRLF, so an empty entry becomes a blank line between groups.
  for (const char* line : kAdvice) advice += std::string(line) + "\r\n";
  // CRLF is turned into '\n' so the text control holds plain newlines.
  txtAdvice->setPlainText(Q(advice).replace("\r\n", "\n"));
}

// Same path as the shell's menu command.
void frmProjectTest::cmdPlay_Click() { shell_.mnuToolEngine_Click(); }

void frmProjectTest::cmdHelp_Click() { shell_.mnuHelpEngine_Click(); }

}  // namespace gv
