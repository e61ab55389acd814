/*
 * Edits a scene symbol, which has no header record. Resource throws, so loading, importing and
 * writing go straight to the clsResSceneSymbol held in symbol_. Each read makes a working copy
 * under a key from ImportKey, and the window shows the picture read from that copy's TempFilePath.
 * WriteResource sets the head word and clears the fixed flag before output, and no companions are
 * written.
 */
#include "designer/wizards/items/frmWizSceneSymbol.h"

#include <QLabel>
#include <QPushButton>

#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/shell/Hourglass.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"
#include "platform/Clock.h"

namespace gv {
namespace {

// A Global page and a 64 x 48 bitmap source limited to the record's maximum size.
WizardKind SceneSymbolKind() {
  WizardKind k = WizardKind::Of(ResourceKind::SceneSymbol, "장면 심벌", {"Global"}, 306, 136);
  k.UseBitmap(64, 48, clsResSceneSymbol::MaxResourceSize(), "그래픽 :");
  k.keepSourceName = true;
  return k;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmWizSceneSymbol::frmWizSceneSymbol(QWidget* owner) : WizardFrame(owner, SceneSymbolKind()) {
  setObjectName("frmWizSceneSymbol");
  Texts().missingSource = " 파일이 없습니다.";
  Texts().retitleQuestionEnd = " 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까？";
  Texts().unreadablePicture = "픽처가 부정확합니다.";
  imgSource->setGeometry(80, 64, 64, 48);
  Form_Load();
}

clsResBase& frmWizSceneSymbol::Resource() { throw RunError(err::InvalidCall, "a scene symbol has no header record"); }

std::string frmWizSceneSymbol::ImportKey() {
  // last persists across calls. If the clock reads 500 twice, the second key is "ssb501"; a clock
  // that goes backwards still yields last + 1.
  static std::uint32_t last = 0;
  std::uint32_t now = GetClock().Now();
  last = now > last ? now : last + 1;
  return "ssb" + std::to_string(last);
}

void frmWizSceneSymbol::ShowPicture(const TrueColorImage& picture) {
  imgSourceTemp->SetPicture(picture);
  imgSource->SetPicture(picture);
}

void frmWizSceneSymbol::LoadFile(const std::string& path) {
  Handle([&] {
    Hourglass wait(this);
    // A failed read unloads the window at once, before any title is set.
    if (!symbol_->InputFile(ImportKey(), path)) {
      Unload();
      return;
    }
    txtFileTitle->setText(Q(GetFileName(path)));
    TrueColorImage picture = ReadPicture(symbol_->TempFilePath());
    if (picture.IsEmpty()) {
      // Bytes that are no picture are not saved again as a symbol.
      CompanionUnreadable(TrimFixedString(path));
    } else {
      lblSourceTempPath->setText(Q(symbol_->TempFilePath()));
      txtSourcePath->setText(Q(Texts().sourceMarker));
      ShowPicture(picture);
    }
    // Loading is not an edit: the changed flag is cleared after the title and path boxes have been
    // written.
    RestoreChanged(false);
  });
}

void frmWizSceneSymbol::TakeSource(const std::string& path, const TrueColorImage& picture) {
  // The path is set first because ReadSource imports from it.
  symbol_->SetSourcePath(path);
  // The class has said why it could not take the file; the window keeps
  // what it showed.
  if (!symbol_->ReadSource(ImportKey())) return;
  ShowPicture(picture);
  txtSourcePath->setText(Q(path));
  lblSourceTempPath->setText(Q(symbol_->TempFilePath()));
}

bool frmWizSceneSymbol::WriteResource(const std::string& target) {
  // Both are set on every save, so a fixed file saved here comes out with the fixed flag cleared.
  symbol_->SetHeadWord("GORV");
  symbol_->SetFixed(false);
  return symbol_->OutputFile(target);
}

void frmWizSceneSymbol::Form_Unload() {
  // The frame unloads first; symbol_ is replaced only after that.
  WizardFrame::Form_Unload();
  // Releasing the symbol deletes its working copy.
  symbol_ = std::make_unique<clsResSceneSymbol>();
}

}  // namespace gv
