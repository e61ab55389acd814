/*
 * Builds the picture stage wizard on top of WizardFrame. The kind description sets the two tabs,
 * 320 x 216 pages, and a 480 x 360 bitmap source whose size limit comes from clsResPictureStage.
 * The constructor then sets the message texts, builds both pages and calls Form_Load last, so
 * every field exists before the frame first fills them. The general page's fields bind to
 * stage-wide values of stage_. The pages tab's fields bind through PageNumber(), so each read or
 * write goes to page CurrentSubPage + 1. ShowObject and ShowSubPage refresh these two groups when
 * the frame calls them.
 */
#include "designer/wizards/stages/frmWizPictureStage.h"

#include <QCheckBox>
#include <QFont>
#include <QPushButton>

#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

constexpr int kPageWidth = 320;
constexpr int kPageHeight = 216;
// The wizard edits the first sixteen of the stage's pages.
constexpr int kEditedPages = 16;
constexpr int kPageButtonWidth = 35;
constexpr int kPageButtonHeight = 22;
constexpr int kLabelWidth = 84;
constexpr int kBoxWidth = 160;

// subPageTab names tab 1, the pages tab, as the one that carries the sub-page buttons made in
// BuildPagesPage.
WizardKind PictureStageKind() {
  WizardKind k =
      WizardKind::Of(ResourceKind::PictureStage, "대사 스테이지", {"전반", "페이지"}, kPageWidth, kPageHeight);
  k.UseBitmap(480, 360, clsResPictureStage::MaxResourceSize1(), "스테이지 배경 :");
  k.subPageTab = 1;
  return k;
}

}  // namespace

frmWizPictureStage::frmWizPictureStage(QWidget* owner) : WizardFrame(owner, PictureStageKind()) {
  setObjectName("frmWizPictureStage");
  // These texts are set before BuildGeneralPage and Form_Load, so anything that shows them during
  // loading already has the wizard's wording.
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다.  ";
  Texts().playTip = "BGM재생";
  Texts().stopTip = "BGM정지";
  Texts().missingSource = " 파일이 없습니다.";
  Texts().badSizeLead = "사용가능한 그림은, 가로";
  Texts().badSizeTail = " 에 한합니다.";
  BuildGeneralPage();
  BuildPagesPage();
  Form_Load();
}

void frmWizPictureStage::BuildGeneralPage() {
  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, kLabelWidth, kBoxWidth);
  PlaceSourceRow(8, 32, kLabelWidth, kBoxWidth);
  // imgSource is created by PlaceSourceRow, so its geometry and stretch can only be set after that
  // call. The preview is 136 x 103 and is stretched to fill that box.
  imgSource->setGeometry(8 + kLabelWidth, 58, 136, 103);
  imgSource->SetStretch(true);
  bgm_ = AddField<LinkField>(page, FieldName{"BGM", "BGM :"}, ResourceKind::Music, true, true,
                             BindText(static_cast<clsResStage&>(stage_), &clsResStage::StageBGM, &clsResStage::SetStageBGM));
  bgm_->Place(8, 168, kLabelWidth, kBoxWidth);
  // Each fade flag is a CheckField bound through BindNumber to the stage's numeric fade value. The
  // two boxes share the row at y 192, 96 pixels apart.
  fadeIn_ = std::make_unique<CheckField>(
      *this, page, "FadeIn", "페이드 인",
      BindNumber(stage_, &clsResPictureStage::StageFadeIn, &clsResPictureStage::SetStageFadeIn));
  fadeIn_->chk->setGeometry(8 + kLabelWidth, 192, 90, 20);
  fadeOut_ = std::make_unique<CheckField>(
      *this, page, "FadeOut", "페이드 아웃",
      BindNumber(stage_, &clsResPictureStage::StageFadeOut, &clsResPictureStage::SetStageFadeOut));
  fadeOut_->chk->setGeometry(8 + kLabelWidth + 96, 192, 100, 20);
}

void frmWizPictureStage::BuildPagesPage() {
  QWidget* page = Page(1);
  // Sixteen buttons are made and sixteen are usable, each 35 wide. The loop below moves and
  // resizes them.
  MakeSubPageButtons(kEditedPages, kEditedPages, kPageButtonWidth);
  // Two rows of eight.
  QFont small = font();
  small.setPointSize(9);
  for (int i = 0; i < kEditedPages; ++i) {
    QPushButton* b = optSubPage.at(static_cast<std::size_t>(i));
    // Button i goes to column i % 8 and row i / 8. For example, i = 11 lands at x 3 * 35 + 6 = 111
    // and y 22.
    b->setGeometry((i % 8) * kPageButtonWidth + 6, (i / 8) * kPageButtonHeight, kPageButtonWidth,
                   kPageButtonHeight);
    b->setFont(small);
  }
  // The page is looked up on every call rather than captured once. Switching the page button
  // therefore redirects all five bindings without rebuilding them.
  auto number = [this] { return PageNumber(); };
  auto* text = AddField<TextField>(
      page, FieldName{"Text", "표시할 문장  :"}, true, TextSpec{TextLimit::Chars, 45, "표시할 문장"},
      BindText(stage_, &clsResPictureStage::PageText, &clsResPictureStage::SetPageText, number));
  auto* unit = AddField<LinkField>(
      page, FieldName{"Unit", "유닛 :"}, ResourceKind::Unit, true, true,
      BindText(stage_, &clsResPictureStage::PageUnit, &clsResPictureStage::SetPageUnit, number));
  auto* voice = AddField<LinkField>(
      page, FieldName{"Voice", "목소리 :"}, ResourceKind::Sound, true, true,
      BindText(stage_, &clsResPictureStage::PageVoice, &clsResPictureStage::SetPageVoice, number));
  auto* x = AddField<NumberField>(
      page, FieldName{"PosX", "좌표X :"}, NumberSpec{NumberCheck::Integer, 0, 480, 0, "좌표X"},
      BindNumber(stage_, &clsResPictureStage::PagePositionX, &clsResPictureStage::SetPagePositionX, number));
  auto* y = AddField<NumberField>(
      page, FieldName{"PosY", "좌표Y :"}, NumberSpec{NumberCheck::Integer, 0, 360, 0, "좌표Y"},
      BindNumber(stage_, &clsResPictureStage::PagePositionY, &clsResPictureStage::SetPagePositionY, number));
  pageFields_ = {text, unit, voice, x, y};
  // Starts below the two rows of buttons: 6 + 44 + 10 = 60. The five fields then sit at 60, 84,
  // 108, 132 and 156, and the two coordinate fields get boxes 48 wide.
  int top = 6 + 2 * kPageButtonHeight + 10;
  for (WizardField* f : pageFields_) {
    bool isNumber = f == x || f == y;
    f->Place(8, top, kLabelWidth, isNumber ? 48 : kBoxWidth);
    top += 24;
  }
}

void frmWizPictureStage::SetUpFields() {
  // A new stage fades in and out.
  fadeIn_->chk->setChecked(true);
  fadeOut_->chk->setChecked(true);
}

void frmWizPictureStage::ShowObject() {
  bgm_->Show();
  fadeIn_->Show();
  fadeOut_->Show();
}

void frmWizPictureStage::ShowSubPage() {
  for (WizardField* f : pageFields_) f->Show();
}

}  // namespace gv
