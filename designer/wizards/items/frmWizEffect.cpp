/*
 * Builds the effect editor on the generic wizard frame. The frame's own source row takes the wave
 * sound, and a second row built here takes a bitmap whose frames are stacked vertically. The two
 * rows' controls carry indexed names, _0 for the sound and _1 for the picture. The picture row
 * feeds SetPicture, which reads the bitmap, shows it, records its path and proposes a frame count
 * from its height. The four number fields are bound to effect_. SaveAllowed and SaveCompanions
 * extend the frame's checks so that the picture is required and is copied beside the target.
 * cmdPlay_Click hands both temporary paths and the timing values to a modal viewer.
 */
#include "designer/wizards/items/frmWizEffect.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "common/Functions.h"
#include "designer/publish/frmViewTest.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

// The height of one frame the import proposes the frame count by.
constexpr int kProposedFrameHeight = 352;

// Describes the window to the frame: one page named 메인, a WAV source with the record's size limit,
// a picture box and a play button.
WizardKind EffectKind() {
  WizardKind k = WizardKind::Of(ResourceKind::Effect, "이펙트", {"메인"}, 306, 220);
  k.UseSource("WAV 파일 (*.wav)|*.wav", "wav", "사운드  :", clsResEffect::MaxResourceSize());
  k.pictureBox = true;
  k.showPlay = true;
  return k;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Str(const QString& text) { return text.toStdString(); }

}  // namespace

frmWizEffect::frmWizEffect(QWidget* owner) : WizardFrame(owner, EffectKind()) {
  setObjectName("frmWizEffect");
  Texts().playTip = "재생";
  Texts().missingSource = " 파일은 없습니다.";
  Texts().closeQuestionLead = " 파일의 내용이 변경되었습니다.";
  Texts().closeQuestionEnd = "변경된 것을 저장합니까 ？";
  QWidget* page = Page(0);
  // The _0 suffix pairs the frame's sound-row controls with the _1 picture row built next.
  lblSourcePathTitle->setObjectName("lblSourcePathTitle_0");
  txtSourcePath->setObjectName("txtSourcePath_0");
  cmdSourcePath->setObjectName("cmdSourcePath_0");
  lblSourceTempPath->setObjectName("lblSourceTempPath_0");

  // The hidden temp label of this row holds the path that the save and the preview actually read.
  lblPicturePathTitle = new QLabel(QString::fromUtf8("그래픽 :"), page);
  lblPicturePathTitle->setObjectName("lblSourcePathTitle_1");
  txtPicturePath = new FieldTextBox(page);
  txtPicturePath->setObjectName("txtSourcePath_1");
  txtPicturePath->Events()->AcceptFileDrops(true);
  cmdPicturePath = new QPushButton(QString::fromUtf8("…"), page);
  cmdPicturePath->setObjectName("cmdSourcePath_1");
  cmdPicturePath->setAutoDefault(false);
  lblPictureTempPath = new QLabel(page);
  lblPictureTempPath->setObjectName("lblSourceTempPath_1");
  lblPictureTempPath->hide();
  // Each signal runs through Handle. Typing a path marks the window changed; a double-click and
  // the button both open the picture chooser.
  connect(txtPicturePath, &QLineEdit::textChanged, this, [this] { Handle([this] { Changing(); }); });
  connect(txtPicturePath->Events(), &ControlEvents::DblClick, this, [this] { Handle([this] { cmdPicture_Click(); }); });
  connect(cmdPicturePath, &QPushButton::clicked, this, [this] { Handle([this] { cmdPicture_Click(); }); });
  connect(txtPicturePath->Events(), &ControlEvents::FilesDropped, this,
          [this](const std::vector<std::string>& files) { Handle([&] { txtPicture_DragDrop(files); }); });

  // The title, sound and picture rows sit 24 pixels apart at y 8, 32 and 56, each with a 64-pixel
  // caption and a 200-pixel box.
  PlaceTitleRow(8, 8, 64, 200);
  PlaceSourceRow(8, 32, 64, 200);
  lblPicturePathTitle->setGeometry(8, 59, 64, 14);
  txtPicturePath->setGeometry(72, 56, 200, 20);
  cmdPicturePath->setGeometry(274, 56, 20, 20);

  // Creates a NumberField bound to effect_, places it at x 8 with a 64-wide caption and a 60-wide
  // box, and returns it so the members can reach it later.
  auto number = [&](const char* name, const char* caption, NumberSpec spec, NumberAccess access, int y) {
    auto* field = AddField<NumberField>(page, FieldName{name, caption}, std::move(spec), std::move(access));
    field->Place(8, y, 64, 60);
    return field;
  };
  frames_ = number("Frames", "프레임수 :", NumberSpec{NumberCheck::Integer, 1, 255, 4, "프레임 수 "},
                   BindNumber(effect_, &clsResEffect::EffectFrames, &clsResEffect::SetEffectFrames), 88);
  interval_ = number("Interval", "표시속도 :", NumberSpec{NumberCheck::Integer, 1, 32767, 100, "표시속도(밀리초)"},
                     BindNumber(effect_, &clsResEffect::EffectInterval, &clsResEffect::SetEffectInterval), 112);
  times_ = number("Times", "실행횟수 :", NumberSpec{NumberCheck::Integer, 1, 9, 1, "실행횟수"},
                  BindNumber(effect_, &clsResEffect::EffectTimes, &clsResEffect::SetEffectTimes), 136);
  // Never shown: this wizard leaves the display size as it is.
  sizePer_ = number("SizePer", "표시배율 :", NumberSpec{NumberCheck::Integer, 1, 255, 100, "표시배율"},
                    BindNumber(effect_, &clsResEffect::EffectSizePer, &clsResEffect::SetEffectSizePer), 160);
  sizePer_->SetVisible(false);
  // The preview box stretches the picture into 132 x 100 to the right of the number fields.
  imgSource->setGeometry(166, 88, 132, 100);
  imgSource->SetStretch(true);
  Form_Load();
}

// A fresh effect gets an empty picture path and the values 4, 100, 1 and 100.
void frmWizEffect::SetUpFields() {
  txtPicturePath->clear();
  frames_->Set(4);
  interval_->Set(100);
  times_->Set(1);
  sizePer_->Set(100);
}

// Reads the picture from the effect's second temp path. A missing or unreadable file goes to
// CompanionUnreadable. Otherwise the hidden label keeps the real path and the box shows the source
// marker.
void frmWizEffect::ShowObject() {
  std::string companion = effect_.TempFilePath2();
  // The existence check makes a missing file give an empty image, which is handled the same way as
  // an unreadable one.
  TrueColorImage picture = FileExists(companion) ? ReadPicture(companion) : TrueColorImage();
  if (picture.IsEmpty()) {
    CompanionUnreadable(companion);
  } else {
    lblPictureTempPath->setText(Q(companion));
    txtPicturePath->setText(Q(Texts().sourceMarker));
    ShowPicture(picture);
  }
  frames_->Show();
  interval_->Show();
  times_->Show();
  sizePer_->Show();
}

// Besides the frame's conditions, the picture text must not be blank after trimming; it holds
// either the marker or a real path.
bool frmWizEffect::SaveAllowed() {
  return WizardFrame::SaveAllowed() && !TrimFixedString(Str(txtPicturePath->text())).empty();
}

// The picture is copied from its hidden temp path to the target plus ".r2" only after the frame's
// own companions succeed; && skips the copy otherwise.
bool frmWizEffect::SaveCompanions(const std::string& target) {
  return WizardFrame::SaveCompanions(target) && CopyCompanion(Str(lblPictureTempPath->text()), target + ".r2");
}

void frmWizEffect::ShowPicture(const TrueColorImage& picture) {
  imgSourceTemp->SetPicture(picture);
  imgSource->SetPicture(picture);
}

void frmWizEffect::cmdPicture_Click() { SetPicture(false, ""); }

// Only the first dropped file counts, and only when its extension is BMP in any letter case (for
// example "bmp"); any other file beeps.
void frmWizEffect::txtPicture_DragDrop(const std::vector<std::string>& files) {
  if (files.empty()) return;
  if (QString::fromStdString(FileExtension(files.front())).toUpper() == "BMP") {
    SetPicture(true, files.front());
  } else {
    WizardBeep();
  }
}

// dropped tells ChooseSourceFile to take given rather than ask. An empty result ends the import
// with nothing changed.
void frmWizEffect::SetPicture(bool dropped, const std::string& given) {
  Hourglass wait(this);
  // Any exception ends in ImportFailed, and the steps that ran before it stay done.
  try {
    std::optional<std::string> path =
        ChooseSourceFile(dropped, given, "비트맵 파일 (*.bmp)|*.bmp", clsResEffect::MaxResourceSize2(), nullptr);
    if (!path) return;
    TrueColorImage picture = ReadPicture(*path);
    if (picture.IsEmpty()) {
      PictureUnreadable(*path);
      return;
    }
    ShowPicture(picture);
    effect_.SetSourcePath(*path);
    // A strip taller than the largest count still proposes one the record holds.
    int frames = std::clamp(static_cast<int>(picture.Height()) / kProposedFrameHeight, 1, 255);
    lblPictureTempPath->setText(Q(*path));
    txtPicturePath->setText(Q(*path));
    frames_->Set(frames);
    Changing();
  } catch (...) {
    ImportFailed();
  }
}

// Nothing plays while the window closes or before both sources exist. The hourglass covers only
// the load, so it is gone before the modal wait.
void frmWizEffect::cmdPlay_Click() {
  Handle([this] {
    if (IsClosing() || !SaveAllowed()) return;
    auto* viewer = new frmViewTest(this);
    {
      Hourglass wait(this);
      viewer->LoadEffect(Str(lblSourceTempPath->text()), Str(lblPictureTempPath->text()), effect_.EffectFrames(),
                         effect_.EffectInterval(), effect_.EffectTimes());
    }
    viewer->ShowModal();
  });
}

}  // namespace gv
