/*
 * Builds the strategy wizard's single page and binds each control to one property of the strategy
 * held in strategy_. The constructor lays out three grades of action, movement and target lists,
 * the move-first box and the description, then creates the never-shown name, move-amount and
 * longest-move controls, and calls Form_Load last, once every field exists. SetUpFields gives a
 * new strategy its starting values, and ShowObject shows every field, the hidden ones included.
 */
#include "designer/wizards/characters/frmWizStrategy.h"

#include <QComboBox>
#include <QLabel>

namespace gv {
namespace {

const std::vector<std::string> kMoveTypes = {"이동하지 않음",
                                             "위기자에게 접근",
                                             "적에게 접근",
                                             "적에게서 멀어진다",
                                             "같은 편의 거점에 접근",
                                             "적의 거점에 접근",
                                             "같은 편 리더에게 접근",
                                             "스테이지 중앙으로 이동",
                                             "스테이지 외곽으로 이동",
                                             "랜덤"};
const std::vector<std::string> kDoTypes = {"아무것도 안함",     "근접무기공격",      "원격무기공격",
                                           "특수능력으로 공격", "특수능력으로 원조", "랜덤"};
const std::vector<std::string> kTargets = {"제일 가까이 있는 상대방", "데미지가 많은 상대방", "데미지가 적은 상대방",
                                           "랜덤"};
// Used only by move_, whose list is hidden, so these three choices never appear on the page.
const std::vector<std::string> kMoveAmounts = {"전력(100%)", "신중(75%)", "경계(50%)"};

// The two columns share the page's 292 pixels so that each list shows its
// longest choice whole: the actions ("특수능력으로 공격") on the left, the
// movements and the targets ("제일 가까이 있는 상대방") on the right.
constexpr int kLeft = 6, kLeftWidth = 124;
// kRight = 6 + 124 + 4 = 134, and 134 + 154 = 288 leaves 4 pixels of the 292-wide page on the
// right, so widening one column means narrowing the other.
constexpr int kRight = kLeft + kLeftWidth + 4, kRightWidth = 154;

}  // namespace

frmWizStrategy::frmWizStrategy(QWidget* owner)
    : WizardFrame(owner, WizardKind::Of(ResourceKind::Strategy, "전략", {"전반"}, 292, 290)) {
  setObjectName("frmWizStrategy");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다  ";
  Texts().saveFailedCaption = "파일저장";
  Texts().saveFailedText = "파일을 출력할 수 없습니다. ";
  QWidget* page = Page(0);
  PlaceTitleRow(kLeft, 8, 56, 190);

  // grade(g) returns a getter fixed to g, captured by value, so each combo keeps reading and
  // writing its own grade after the loop has moved on.
  auto grade = [](int g) { return [g] { return static_cast<std::int16_t>(g); }; };
  for (int g = 1; g <= 3; ++g) {
    // Grade g is stored at index g - 1, so grades 1 to 3 fill indices 0 to 2.
    auto i = static_cast<std::size_t>(g - 1);
    std::string n = std::to_string(g);
    // Left: the actions; right: the movements, then the targets.
    AddLabel(page, ControlName("lbl", "DoType", g), "행동 타입 " + n + "등급 :", kLeft, 62 + 44 * (g - 1), kLeftWidth);
    doType_[i] = std::make_unique<ComboField>(
        *this, page, "DoType", g, kDoTypes, std::vector<std::int32_t>{},
        BindNumber(strategy_, &clsResStrategy::StrategyDoType, &clsResStrategy::SetStrategyDoType, grade(g)));
    doType_[i]->cmb->setGeometry(kLeft, 78 + 44 * (g - 1), kLeftWidth, 20);
    // The right column steps 38 pixels: movement labels at 34, 72 and 110 with lists at 50, 88 and
    // 126, then target labels at 150, 188 and 226 with lists at 166, 204 and 242.
    AddLabel(page, QString("lblMoveType%1").arg(g), "이동 타입 " + n + "등급 :", kRight, 34 + 38 * (g - 1),
             kRightWidth);
    moveType_[i] = std::make_unique<ComboField>(
        *this, page, "MoveType", g, kMoveTypes, std::vector<std::int32_t>{},
        BindNumber(strategy_, &clsResStrategy::StrategyMoveType, &clsResStrategy::SetStrategyMoveType, grade(g)));
    moveType_[i]->cmb->setGeometry(kRight, 50 + 38 * (g - 1), kRightWidth, 20);
    AddLabel(page, ControlName("lbl", "Target", g), "타겟 " + n + "등급 :", kRight, 150 + 38 * (g - 1), kRightWidth);
    target_[i] = std::make_unique<ComboField>(
        *this, page, "Target", g, kTargets, std::vector<std::int32_t>{},
        BindNumber(strategy_, &clsResStrategy::StrategyTargetType, &clsResStrategy::SetStrategyTargetType, grade(g)));
    target_[i]->cmb->setGeometry(kRight, 166 + 38 * (g - 1), kRightWidth, 20);
  }
  // The move-first box sits at the top of the left column, y 36, above the first action label at
  // 62.
  doFirst_ = std::make_unique<CheckField>(
      *this, page, "DoFirst", "우선 이동",
      BindNumber(strategy_, &clsResStrategy::StrategyMoveFirst, &clsResStrategy::SetStrategyMoveFirst));
  doFirst_->chk->setGeometry(kLeft, 36, kLeftWidth, 20);
  about_ = AddField<TextField>(page, FieldName{"About", "설명 :"}, true, TextSpec{TextLimit::Bytes, 64, "전략의 설명"},
                               BindText(strategy_, &clsResStrategy::StrategyAbout, &clsResStrategy::SetStrategyAbout));
  // At y 266, just below the last target list, which ends at 242 + 20 = 262.
  about_->Place(kLeft, 266, 40, 200);

  // Never shown: this wizard leaves the name, the move amount and the longest move as they are.
  name_ = AddField<TextField>(page, FieldName{"Name", "호칭 :"}, false, TextSpec{TextLimit::Chars, 8, "전략의 호칭"},
                              BindText(strategy_, &clsResStrategy::StrategyName, &clsResStrategy::SetStrategyName));
  name_->SetVisible(false);
  move_ = std::make_unique<ComboField>(
      *this, page, "Move", -1, kMoveAmounts, std::vector<std::int32_t>{},
      BindNumber(strategy_, &clsResStrategy::StrategyMove, &clsResStrategy::SetStrategyMove));
  // Hidden, but ShowObject still calls Show on it like every other field.
  move_->cmb->hide();
  maxMove_ = AddField<NumberField>(
      page, FieldName{"MaxMove", "최대거리 :"}, NumberSpec{NumberCheck::Long, 0, 255, 50, "최대거리"},
      BindNumber(strategy_, &clsResStrategy::StrategyMaxMove, &clsResStrategy::SetStrategyMaxMove));
  // Its range is 0 to 255, and 50 matches the value SetUpFields sets.
  maxMove_->SetVisible(false);
  Form_Load();
}

void frmWizStrategy::SetUpFields() {
  // A new strategy starts at position 0 of every list and with the move-first box cleared.
  name_->Set("Untitled");
  about_->Set("（유저가 작성한 전략입니다）");
  for (auto& c : moveType_) c->Select(0);
  move_->Select(0);
  for (auto& c : doType_) c->Select(0);
  doFirst_->chk->setChecked(false);
  for (auto& c : target_) c->Select(0);
  maxMove_->Set(50);
}

// Every field is shown here, the invisible name, move amount and longest move included, so those
// controls follow the strategy that is loaded too.
void frmWizStrategy::ShowObject() {
  name_->Show();
  about_->Show();
  for (auto& c : moveType_) c->Show();
  move_->Show();
  for (auto& c : doType_) c->Show();
  for (auto& c : target_) c->Show();
  maxMove_->Show();
  doFirst_->Show();
}

}  // namespace gv
