#include "designer/wizards/items/frmWizMovie.h"

#include <QPushButton>

#include "common/Functions.h"
#include "designer/publish/frmViewMovie.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/FieldTextBox.h"

namespace gv {
namespace {

WizardKind MovieKind() {
  WizardKind k = MediaKind(ResourceKind::Movie, "동화 스테이지", "동화 파일 (*.avi)|*.avi", "avi", "무비 :",
                           clsResMovie::MaxResourceSize(), 76);
  // The dialog lists AVI files; a drop takes the other movie kinds too.
  k.moreSourceExtensions = {"mov", "mpg", "asf"};
  // The preview ends when its viewer closes.
  k.showStop = false;
  return k;
}

}  // namespace

frmWizMovie::frmWizMovie(QWidget* owner) : MediaWizardFrame(owner, MovieKind()) {
  setObjectName("frmWizMovie");
  Texts().playTip = "실행";
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().missingSource = " 파일이 없습니다.";
  Form_Load();
}

void frmWizMovie::Changing() {
  MediaWizardFrame::Changing();
  // Stop stays on while the viewer is open: one viewer at a time.
  if (cmdStop->isEnabled()) cmdPlay->setEnabled(false);
}

void frmWizMovie::SourceAccepted() {
  movie_.SetOriginalExt(GetFileExtension(movie_.SourcePath()));
  MediaWizardFrame::SourceAccepted();
}

void frmWizMovie::cmdPlay_Click() {
  Handle([this] {
    std::string data = PreviewData();
    if (data.empty() || cmdStop->isEnabled()) return;
    Hourglass wait(this);
    cmdStop->setEnabled(true);
    cmdPlay->setEnabled(false);
    // The viewer gives the buttons back when it closes.
    viewer_ = new frmViewMovie(this);
    viewer_->setWindowTitle(QString::fromStdString("Movie View - " + txtFileTitle->text().toStdString()));
    viewer_->vOwner = this;
    viewer_->OpenMovie(data, movie_.OriginalExt());
  });
}

void frmWizMovie::cmdStop_Click() {
  StopWave();
  MediaWizardFrame::cmdStop_Click();
}

void frmWizMovie::Form_Unload() {
  // The viewer lets go of the movie file when it closes: it goes first.
  Handle([this] {
    if (viewer_) viewer_->close();
  });
  MediaWizardFrame::Form_Unload();
}

}  // namespace gv
