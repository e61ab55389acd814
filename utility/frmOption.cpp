/*
 * Builds the player run-options dialog in Korean or Japanese from the Option table, with four
 * check boxes and OK and Cancel buttons. Boxes pairs each stored value name with its box, so
 * Form_Load and cmdOK_Click go through the same four options in the same order. A failed write is
 * shown in a message box, and the dialog still closes as accepted.
 */
#include "utility/frmOption.h"

#include <QCheckBox>
#include <QPushButton>
#include <exception>
#include <utility>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "platform/DialogService.h"
#include "utility/UtilityArt.h"
#include "utility/modUtility.h"

namespace gv {
namespace {

// The value name under kPlayerSection, with the box's label in each language; the constructor
// picks the label from the dialog's language.
struct Option {
  const char* value;
  const char* korean;
  const char* japanese;
};

// In the order the values are read and written.
const Option kScreen{"screen", "스크린 표시", "スクリーン表示"};
const Option kCD{"cd", "오디오 CD", "オーディオCD"};
const Option kFastDraw{"fastdraw", "시야제한(전투묘사 그림의 고속화)", "視野制限（戦闘描画の高速化）"};
const Option kNoAround{"noaround", "전투스테이지 주위를 돌지 않는다.", "戦闘ステージを周回しない"};

}  // namespace

frmOption::frmOption(UtilityLanguage language, QWidget* parent) : QDialog(parent), language_(language) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  bool ja = language == UtilityLanguage::Japanese;
  setFont(UtilityFont(language));
  // Makes a box labelled in the dialog's language; used only while the constructor runs, since it
  // captures ja by reference.
  auto check = [&](const Option& o, const char* name) {
    auto* box = new QCheckBox(QString::fromUtf8(ja ? o.japanese : o.korean), this);
    box->setObjectName(name);
    return box;
  };
  chkScreen = check(kScreen, "chkScreen");
  chkFastDraw = check(kFastDraw, "chkFastDraw");
  chkNoAround = check(kNoAround, "chkNoAround");
  chkCD = check(kCD, "chkCD");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton(QString::fromUtf8(ja ? "キャンセル" : "취소"), this);
  cmdCancel->setObjectName("cmdCancel");

  ResizeFormClient(this, 224, 115, false);
  PlaceControl(this, chkScreen, 211, 13, 6, 12, true);
  PlaceControl(this, chkFastDraw, 211, 13, 6, 36, true);
  PlaceControl(this, chkNoAround, 211, 13, 6, 60, true);
  // The audio CD option means nothing to the player; it stays out of sight.
  PlaceControl(this, chkCD, 211, 13, 6, 120, false);
  PlaceControl(this, cmdOK, 102, 24, 6, 84, true);
  PlaceControl(this, cmdCancel, 102, 24, 114, 84, true);
  setFixedSize(size());

  // Enter accepts with whatever the boxes show, since OK is the default button.
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  // Focus goes from the buttons to the boxes in the order Boxes reads and writes them, not in the
  // top-to-bottom layout order.
  setTabOrder(cmdOK, cmdCancel);
  setTabOrder(cmdCancel, chkScreen);
  setTabOrder(chkScreen, chkCD);
  setTabOrder(chkCD, chkFastDraw);
  setTabOrder(chkFastDraw, chkNoAround);
  cmdOK->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  Form_Load();
}

// Built afresh on each call from the current box pointers, so a read and the write after it cover
// the same pairs.
std::array<std::pair<const char*, QCheckBox*>, 4> frmOption::Boxes() const {
  return {
      {{kScreen.value, chkScreen}, {kCD.value, chkCD}, {kFastDraw.value, chkFastDraw}, {kNoAround.value, chkNoAround}}};
}

void frmOption::Form_Load() {
  setWindowTitle(
      QString::fromUtf8(language_ == UtilityLanguage::Japanese ? "プレイヤー 実行オプション" : "플레이어 실행 옵션"));
  for (const auto& [option, box] : Boxes()) box->setChecked(ReadRegString(kPlayerSection, option) == "1");
}

void frmOption::cmdOK_Click() {
  try {
    // If one write throws, the writes before it are kept and the ones after it are not made.
    for (const auto& [option, box] : Boxes()) WriteRegString(kPlayerSection, option, box->isChecked() ? "1" : "0");
  } catch (const std::exception& e) {
    MsgBox(e.what());
  }
  // Runs even after a failed write, so the dialog still closes as accepted.
  accept();
}

}  // namespace gv
