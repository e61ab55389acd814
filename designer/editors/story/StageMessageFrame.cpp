/*
 * Edits the four pre-battle message pages of the scene selected in the editor, one page at a time.
 * The constructor builds a pager (up button, page number, down button), the unit, voice and
 * message fields and two check boxes. Each control's store writes to page_ at the scene given by
 * X() and Y() as they stand when the handler runs, so the controls always write the page being
 * shown. ShowStageMessage sets page_ and reloads every control of the frame from the story.
 */
#include "designer/editors/story/StageMessageFrame.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "common/Arith.h"
#include "designer/editors/story/SceneEditor.h"
#include "designer/editors/story/StoryControls.h"

namespace gv {

StageMessageFrame::StageMessageFrame(QWidget* parent, SceneEditor& editor)
    : QGroupBox(QString::fromUtf8("전투시작 전의 메시지"), parent), editor_(editor) {
  setObjectName("fraStageMessage");
  auto* pfrPager = new QFrame(this);
  pfrPager->setObjectName("pfrPager");
  pfrPager->setFrameShape(QFrame::StyledPanel);
  pfrPager->setGeometry(6, 18, 28, 74);
  QPushButton* cmdBackMessage = MakeButton(pfrPager, "cmdBackMessage", "↑", {3, 3, 22, 20});
  cmdBackMessage->setToolTip(QString::fromUtf8("이전 페이지로 돌아간다"));
  lblMessagePage = MakeLabel(pfrPager, "lblMessagePage", "1", {3, 27, 22, 20});
  lblMessagePage->setAlignment(Qt::AlignCenter);
  QPushButton* cmdNextMessage = MakeButton(pfrPager, "cmdNextMessage", "↓", {3, 51, 22, 20});
  cmdNextMessage->setToolTip(QString::fromUtf8("다음 페이지로 나아간다"));

  FieldControls unit = MakeFieldLine(this, {"UnitNumber"}, "유닛 :", {40, 18}, 34, 30);
  FieldControls voice = MakeFieldLine(this, {"Voice", -1, true}, "음성 :", {130, 18}, 34, 46);
  FieldControls message = MakeFieldLine(this, {"Message", -1, true}, "대사 :", {40, 42}, 34, 136);
  txtUnitNumber = unit.box;
  txtVoice = voice.box;
  txtMessage = message.box;
  chkIsEnemy = MakeCheck(this, "chkIsEnemy", "적팀", {74, 68, 60, 20});
  chkNoImage = MakeCheck(this, "chkNoImage", "그림 없음", {140, 68, 100, 20});

  auto& s = editor_.Story();
  // page_ - 1 may be 0 and page_ + 1 may be 5; ShowStageMessage clamps both, so pressing at either
  // end shows the same page again.
  editor_.OnClick(cmdBackMessage, [this] { ShowStageMessage(static_cast<std::int16_t>(page_ - 1)); });
  editor_.OnClick(cmdNextMessage, [this] { ShowStageMessage(static_cast<std::int16_t>(page_ + 1)); });
  editor_.WireNumberField(unit.ask, txtUnitNumber, "대사를 말하는 유닛", 1, 16, 0,
                          [this, &s](std::int32_t v) { s.SetBSMessageUnitNumber(X(), Y(), page_, CheckedByte(v)); });
  // The check boxes store 1 or 0 and call Changing themselves.
  editor_.OnClick(chkIsEnemy, [this, &s] {
    s.SetBSMessageIsEnemy(X(), Y(), page_, chkIsEnemy->isChecked() ? 1 : 0);
    editor_.Changing();
  });
  editor_.OnClick(chkNoImage, [this, &s] {
    s.SetBSMessageNoImage(X(), Y(), page_, chkNoImage->isChecked() ? 1 : 0);
    editor_.Changing();
  });
  // One store serves both the prompt and the clear button, so both write the text of the page
  // showing at that moment.
  auto storeText = [this, &s](const std::string& t) { s.SetBSMessageText(X(), Y(), page_, t); };
  editor_.WireTextField(message.ask, txtMessage, "대사의 입력 ", 24, true, storeText);
  editor_.WireClearButton(message.clear, txtMessage, storeText);
  auto storeVoice = [this, &s](const std::string& t) { s.SetBSMessageVoice(X(), Y(), page_, t); };
  editor_.WireFileField(voice.ask, txtVoice, ResourceKind::Sound, storeVoice);
  editor_.WireClearButton(voice.clear, txtVoice, storeVoice);
}

std::int16_t StageMessageFrame::X() const { return editor_.SelectedSceneX(); }

std::int16_t StageMessageFrame::Y() const { return editor_.SelectedSceneY(); }

void StageMessageFrame::ShowStageMessage(std::int16_t page) {
  // Example: page 0 becomes 1 and page 5 becomes 4; the pager label then shows the clamped number.
  page_ = std::clamp<std::int16_t>(page, 1, 4);
  lblMessagePage->setText(QString::number(page_));
  const auto& s = editor_.Story();
  txtUnitNumber->setText(QString::number(s.BSMessageUnitNumber(X(), Y(), page_)));
  // Only a stored value of exactly 1 checks these boxes; any other value leaves them clear.
  chkIsEnemy->setChecked(s.BSMessageIsEnemy(X(), Y(), page_) == 1);
  chkNoImage->setChecked(s.BSMessageNoImage(X(), Y(), page_) == 1);
  txtMessage->setText(QString::fromStdString(s.BSMessageText(X(), Y(), page_)));
  txtVoice->setText(QString::fromStdString(s.BSMessageVoice(X(), Y(), page_)));
}

}  // namespace gv
