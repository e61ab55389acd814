/*
 * Sets up the Korean list window on RegisteredListWindow. KoreanTexts supplies every caption, menu
 * label, tip, file filter and settings name the base window uses. The constructor places the base
 * window's controls on a client area of fixed size, then Form_Load runs the set-up steps in order.
 * The project switch is hidden when the designer program is absent from the program's folder.
 */
#include "utility/frmRegister.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "platform/AppInfo.h"
#include "utility/UtilityArt.h"
#include "utility/frmAboutGorvRegister.h"
#include "utility/modUtility.h"

namespace gv {

ListWindowTexts frmRegister::KoreanTexts() {
  ListWindowTexts t;
  t.Language = UtilityLanguage::Korean;
  t.ProgramTitle = kRegistTitle;
  t.ProgramName = kRegistProgram;
  t.Revision = kRegistVersion.Revision;
  t.Section = kPlayerSection;
  t.LeftValue = "RegisterLeft";
  t.TopValue = "RegisterTop";
  t.QuitSuffix = "의 종료(&Q)";
  t.TopFile = "파일(&F)";
  t.ListScenario = "시나리오(&S)";
  t.ListProject = "프로젝트(&P)";
  t.FileAdd = "추가(&A)…";
  t.FileRemove = "삭제(&R)";
  t.FileOption = "옵션(&O)…";
  t.FileQuit = "종료(&Q)";
  t.TopList = "리스트(&L)";
  t.ListAdd = "추가(&A)…";
  t.ListRemove = "삭제(&R)";
  t.TopHelp = "도움말(&H)";
  t.HelpContents = "목차(&H)";
  t.HelpVantorra = "Vantorra 플레이어 서포트 사이트 (&T)";
  t.HelpNorva = "Norva 홈페이지(&S)";
  t.HelpSupport = "Talvenmoor 홈페이지(&H)";
  t.HelpMail = "질문메일(&M)";
  t.HelpAbout = "버전 정보(&A)…";
  t.ScenarioTypeTip = "시나리오（정규플레이）／프로젝트（테스트플레이）전환";
  t.PackageTip = "리스트에서 선택된 시나리오의 패키지";
  t.InfoTip = "리스트에서 선택된 시나리오의 정보";
  t.PathTip = "리스트에서 선택된 시나리오의 패스";
  t.AddButton = "추가(&A)…";
  t.RemoveButton = "삭제(&R)";
  t.PublishedLabel = "배포 시나리오 :";
  t.PublishedListTip = "등록되어 있는 배포 시나리오의 일람";
  t.ProjectLabel = "프로젝트 :";
  t.ProjectListTip = "등록되어 있는 프로젝트의 일람";
  t.AuthorLabel = "작자：";
  t.AboutLabel = "내용：";
  // Each filter is a description and a pattern separated by "|".
  t.ScenarioFilter = "Vantorra 시나리오 (*.gvs)|*.gvs";
  t.ProjectFilter = "Vantorra 프로젝트 파일 (*.gvp)|*.gvp";
  t.RemoveQuestion = " 삭제합니까？";
  t.RemoveCaption = "등록 시나리오의 삭제";
  t.MailSubjectHead = "질문[";
  return t;
}

frmRegister::frmRegister(QWidget* parent) : RegisteredListWindow(KoreanTexts(), parent) {
  setWindowIcon(RegistProgramIcon());
  // The client area keeps a fixed size, so the PlaceControl positions below are absolute.
  ResizeFormClient(client, 448, 285, true);
  client->setFixedSize(448, 285);
  PlaceControl(client, chkScenarioType, 19, 19, 6, 4, true);
  PlaceControl(client, lblScenarioType, 157, 13, 30, 8, true);
  PlaceControl(client, lstScenario, 187, 232, 6, 24, true);
  PlaceControl(client, picPackage, 244, 184, 198, 24, true);
  PlaceControl(client, txtInfo, 244, 49, 198, 210, true);
  PlaceControl(client, txtPath, 244, 18, 198, 261, true);
  PlaceControl(client, cmdAdd, 91, 19, 6, 260, true);
  PlaceControl(client, cmdRemove, 91, 19, 102, 260, true);
  Form_Load();
}

void frmRegister::Form_Load() {
  // The steps run in order; if one throws, none of the later steps runs.
  Handle([this] {
    SetUpCaptions();
    CreateRecords();
    // setChecked never emits clicked, so the handler is called directly to make the view match the
    // unchecked switch.
    chkScenarioType->setChecked(false);
    chkScenarioType_Click();
    RestorePosition();
    // The project list serves test play, which only the designer offers.
    if (!FileExists(FolderWithSeparator(AppPath()) + kDesignerProgram)) {
      HideListSwitch();
      // Moves the label left into the space of the hidden switch, which sat at x 6.
      lblScenarioType->move(7, lblScenarioType->y());
    }
    PlaceSeparator();
  });
}

void frmRegister::mnuHelpAbout_Click() {
  // A modal dialog on the stack; it is destroyed when exec returns.
  frmAboutGorvRegister about(this);
  about.exec();
}

}  // namespace gv
