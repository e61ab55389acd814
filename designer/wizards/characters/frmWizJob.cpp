/*
 * The wizard for a class (the Job kind) is built on WizardFrame with two tabs. The general page
 * holds the title and source rows, the name and description, the HP and MP rates, the modifier and
 * resistance tables, and a preview. The ability tab shows one of eight abilities, picked with
 * sub-page buttons; every ability field reads and writes through Ability() each time it is used.
 * The preview copies 64x64 frames from the bitmap held hidden in picTemp into picView on each tick
 * of two timers, and a right-click menu picks between the walk cycle and a pose. The constructor
 * builds everything before Form_Load, whose SetUpFields sets a new class's values.
 */
#include "designer/wizards/characters/frmWizJob.h"

#include <QLabel>
#include <QPushButton>

#include "common/Functions.h"
#include "common/ui/PictureText.h"
#include "designer/shell/ControlEvents.h"
#include "designer/wizards/FieldTextBox.h"
#include "designer/wizards/ForceTypes.h"
#include "designer/wizards/ImageBox.h"

namespace gv {
namespace {

// One preview frame is kFrame pixels square; the source bitmap is 6 frames across by 4 down,
// 384x256.
constexpr int kFrame = 64;
// The step between rows on the ability page, taken by `next`.
constexpr int kRowSpacing = 21;

// Tab 1 is the sub-page tab, so browsing abilities never counts as an edit. The picture must be
// exactly 384x256 and one the battle field's surfaces take. Edits mark the window changed only
// once it can be saved.
WizardKind JobKind() {
  WizardKind k = WizardKind::Of(ResourceKind::Job, "클래스", {"전반", "소지 명령 "}, 292, 328);
  k.tabWidth = 123;
  k.subPageTab = 1;
  k.UseBitmap(6 * kFrame, 4 * kFrame, clsResJob::MaxResourceSize(), "그래픽 :");
  k.fieldPicture = true;
  k.changedOnlyWhenSavable = true;
  return k;
}

}  // namespace

// Sets the wordings first, then builds the pages and the preview. Form_Load has to come last: it
// runs SetUpFields, which uses name_, forceType_, defType_, the animation menu and both timers,
// all of which the three builders make.
frmWizJob::frmWizJob(QWidget* owner) : WizardFrame(owner, JobKind()) {
  setObjectName("frmWizJob");
  Texts().fixedRefusal = "이 파일은 고칠 수 없습니다. ";
  Texts().playTip = "재생";
  Texts().missingSource = " 파일이 없습니다.";
  Texts().badSizeLead = "사용가능한  그림은, 가로 ";
  Texts().badSizeTail = "도트 에 한합니다.  ";
  Texts().retitleQuestionEnd = " 파일로 변경하고, 저장할 때는 새로운 파일을 작성합니다. 괜찮겠습니까？";
  Texts().closeQuestionEnd = "변경된 것을 저장합니까 ？";
  BuildGeneralPage();
  BuildAbilityPage();
  BuildPreview();
  Form_Load();
}

// Places the title and source rows at the top. The name and description sit at x 84, right of
// picView, which BuildPreview places at (8, 58) and makes 68 pixels square.
void frmWizJob::BuildGeneralPage() {
  QWidget* page = Page(0);
  PlaceTitleRow(8, 8, 64, 176);
  PlaceSourceRow(8, 32, 64, 176);
  name_ = AddField<TextField>(page, FieldName{"Name", "호칭 :"}, false, TextSpec{TextLimit::Chars, 6, "클래스의 호칭"},
                              BindText(job_, &clsResJob::JobName, &clsResJob::SetJobName));
  name_->Place(84, 58, 40, 120);
  about_ = AddField<TextField>(page, FieldName{"About", "설명 :", -1, "lblAbout"}, true,
                               TextSpec{TextLimit::Bytes, 64, "클래스의 설명"},
                               BindText(job_, &clsResJob::JobAbout, &clsResJob::SetJobAbout));
  about_->Place(84, 82, 40, 120);

  // Each row gives a caption, a range and a new file's value. For example, the HP rate runs from
  // 50 to 200 and starts at 100, and the speed modifier runs from -3 to 3 and starts at 0.
  const NumberRow rows[] = {{"HPPer", "HP수정률 :", 50, 200, 100, "최대 HP의 수정률",
                             BindNumber(job_, &clsResJob::JobHPPercent, &clsResJob::SetJobHPPercent), 100},
                            {"MPPer", "MP수정률 :", 50, 200, 100, "최대 MP의 수정률",
                             BindNumber(job_, &clsResJob::JobMPPercent, &clsResJob::SetJobMPPercent), 100},
                            {"Speed", "반응속도 :", -3, 3, 0, "반응속도의 수정치",
                             BindNumber(job_, &clsResJob::JobSpeed, &clsResJob::SetJobSpeed), 0},
                            {"Move", "이동력 :", -3, 3, 0, "이동력의 수정치",
                             BindNumber(job_, &clsResJob::JobMove, &clsResJob::SetJobMove), 0},
                            {"Jump", "도약력 :", -3, 3, 0, "도약력의 수정치",
                             BindNumber(job_, &clsResJob::JobJump, &clsResJob::SetJobJump), 0},
                            {"WpHIT", "무기명중률 :", -50, 50, 0, "무기명중률의 수정치",
                             BindNumber(job_, &clsResJob::JobWpHIT, &clsResJob::SetJobWpHIT), 0},
                            {"WpATK", "무기위력 :", -50, 50, 0, "무기위력의 수정치",
                             BindNumber(job_, &clsResJob::JobWpATK, &clsResJob::SetJobWpATK), 0},
                            {"WpDEF", "무기회피율 :", -50, 50, 0, "무기회피율의 수정치",
                             BindNumber(job_, &clsResJob::JobWpDEF, &clsResJob::SetJobWpDEF), 0},
                            {"WpPRT", "무기방어력 :", -50, 50, 0, "무기방어력의 수정치",
                             BindNumber(job_, &clsResJob::JobWpPRT, &clsResJob::SetJobWpPRT), 0},
                            {"MgHIT", "마법성공률 :", -50, 50, 0, "마법성공률의 수정치",
                             BindNumber(job_, &clsResJob::JobMgHIT, &clsResJob::SetJobMgHIT), 0},
                            {"MgATK", "마법위력 :", -50, 50, 0, "마법위력의 수정치",
                             BindNumber(job_, &clsResJob::JobMgATK, &clsResJob::SetJobMgATK), 0},
                            {"MgDEF", "마법회피율 :", -50, 50, 0, "마법회피율의 수정치",
                             BindNumber(job_, &clsResJob::JobMgDEF, &clsResJob::SetJobMgDEF), 0},
                            {"MgPRT", "마법방어력 :", -50, 50, 0, "마법방어력의 수정치",
                             BindNumber(job_, &clsResJob::JobMgPRT, &clsResJob::SetJobMgPRT), 0}};
  // The two rates beside the preview, the modifiers in two columns below.
  int at = 0;
  // Row order decides the place. At 0-1 (the rates) the rows go at x 84, y 106 and 128. At 2-4
  // (speed, move, jump) they go down the left column from y 152 to 196. At 5-12 (the eight weapon
  // and magic modifiers) they go down the right column at x 150 from y 152 to 306.
  for (const NumberRow& r : rows) {
    auto* f = AddNumberRow(page, r, NumberCheck::Long);
    if (at < 2) {
      f->Place(84, 106 + 22 * at, 70, 40);
    } else if (at < 5) {
      f->Place(8, 152 + 22 * (at - 2), 70, 40);
    } else {
      f->Place(150, 152 + 22 * (at - 5), 74, 40);
    }
    ++at;
  }
  // The four resistances all take the name "Resist" and are told apart by the index i passed last.
  // They use the Integer check and sit at the left from y 218 to 284.
  const char* resists[] = {"독저항 :", "수면저항 :", "마비저항 :", "착란저항 :"};
  const NumberAccess resistAccess[] = {
      BindNumber(job_, &clsResJob::JobResistPoison, &clsResJob::SetJobResistPoison),
      BindNumber(job_, &clsResJob::JobResistSleep, &clsResJob::SetJobResistSleep),
      BindNumber(job_, &clsResJob::JobResistStone, &clsResJob::SetJobResistStone),
      BindNumber(job_, &clsResJob::JobResistConfusion, &clsResJob::SetJobResistConfusion)};
  for (int i = 0; i < 4; ++i) {
    auto* f = AddNumberRow(page, {"Resist", resists[i], -9, 9, 0, "저항력의 수정치", resistAccess[i], 0, i},
                           NumberCheck::Integer);
    f->Place(8, 218 + 22 * i, 70, 40);
  }
}

// Makes 8 sub-page buttons, each (292 - 12) / 8 = 35 pixels wide, with all 8 shown. Every binding
// gets the `ability` lambda, so a field touches whichever ability Ability() names when it is read
// or written, not the one current at build time. abilityFields_ collects the fields for
// ShowSubPage.
void frmWizJob::BuildAbilityPage() {
  QWidget* page = Page(1);
  MakeSubPageButtons(8, 8, (292 - 12) / 8);
  auto ability = [this] { return Ability(); };
  int y = 32;
  // Hands out the current y, then moves it down 21: the first call gives 32, the next 53.
  auto next = [&y] {
    int row = y;
    y += kRowSpacing;
    return row;
  };

  auto* name = AddField<TextField>(page, FieldName{"AName", "호칭 :"}, true,
                                   TextSpec{TextLimit::Chars, 8, "클래스 명령 의 호칭"},
                                   BindText(job_, &clsResJob::AbilityName, &clsResJob::SetAbilityName, ability));
  name->Place(8, next(), 70, 150);
  auto* about = AddField<TextField>(page, FieldName{"AAbout", "설명 :"}, true,
                                    TextSpec{TextLimit::Bytes, 64, "클래스 명령 의 설명"},
                                    BindText(job_, &clsResJob::AbilityAbout, &clsResJob::SetAbilityAbout, ability));
  about->Place(8, next(), 70, 150);
  abilityFields_ = {name, about};

  struct Row {
    const char* name;
    const char* caption;
    const char* label;
    NumberCheck check;
    std::int32_t min, max, fallback;
    const char* title;
    NumberAccess access;
  };
  // The height row is the only one whose new value (3) is not its minimum.
  const Row rows[] = {{"ANeedLevel", "필요 레벨  :", "lblANeedLevel", NumberCheck::Long, 1, 99, 1, "필요 레벨",
                       BindNumber(job_, &clsResJob::AbilityNeedLevel, &clsResJob::SetAbilityNeedLevel, ability)},
                      {"PowerLevel", "위력 :", "lblPowerLevelTitle", NumberCheck::Integer, 1, 32, 1, "위력",
                       BindNumber(job_, &clsResJob::AbilityForceLevel, &clsResJob::SetAbilityForceLevel, ability)},
                      {"CostHP", "소비HP :", "lblCostHP", NumberCheck::Integer, 0, 99, 0, "소비HP",
                       BindNumber(job_, &clsResJob::AbilityCostHP, &clsResJob::SetAbilityCostHP, ability)},
                      {"CostMP", "소비MP :", "lblCostMP", NumberCheck::Integer, 0, 99, 0, "소비MP",
                       BindNumber(job_, &clsResJob::AbilityCostMP, &clsResJob::SetAbilityCostMP, ability)},
                      {"Delay", "발동대기 :", "lblDelay", NumberCheck::Integer, 0, 99, 0, "발동까지의 대기시간",
                       BindNumber(job_, &clsResJob::AbilityDelay, &clsResJob::SetAbilityDelay, ability)},
                      {"Range", "사정거리 :", "lblRangeTitle", NumberCheck::Integer, 0, 9, 0, "사정거리",
                       BindNumber(job_, &clsResJob::AbilityRange, &clsResJob::SetAbilityRange, ability)},
                      {"Height", "고저차 :", "lblHeight", NumberCheck::Integer, 0, 9, 3, "고저차",
                       BindNumber(job_, &clsResJob::AbilityHeight, &clsResJob::SetAbilityHeight, ability)},
                      {"Extent", "영향범위 :", "lblExtentTitle", NumberCheck::Integer, 0, 9, 0, "영향범위",
                       BindNumber(job_, &clsResJob::AbilityExtent, &clsResJob::SetAbilityExtent, ability)}};
  // The force-type list takes the row after the need and power levels.
  int row = next();
  // The rows go in pairs, even i at x 8 and odd i at x 150. Worked through from y 74: levels at
  // 74, force type at 95, costs at 116, delay and range at 137, height and extent at 158. That
  // leaves `row` at 179 for the check boxes.
  for (int i = 0; i < 8; ++i) {
    const Row& r = rows[i];
    auto* f = AddField<NumberField>(page, FieldName{r.name, r.caption, -1, r.label},
                                    NumberSpec{r.check, r.min, r.max, r.fallback, r.title}, r.access);
    f->Place(i % 2 == 0 ? 8 : 150, row, 70, 40);
    abilityFields_.push_back(f);
    if (i == 1) {
      int forceRow = next();
      // The label sits 3 pixels lower so that it lines up with the 20-pixel combo box.
      AddLabel(page, "lblForceTitle", "영향종별 :", 8, forceRow + 3, 70);
      ForceTypeList forces = ForceTypeItems(true);
      forceType_ = std::make_unique<ComboField>(
          *this, page, "ForceType", -1, forces.names, forces.numbers,
          BindNumber(job_, &clsResJob::AbilityForceType, &clsResJob::SetAbilityForceType, ability));
      forceType_->cmb->setGeometry(78, forceRow, 160, 20);
    }
    if (i % 2 == 1) row = next();
  }

  chkStraight_ = abilityChecks_
                     .emplace_back(std::make_unique<CheckField>(
                         *this, page, "Straight", "직진",
                         BindNumber(job_, &clsResJob::AbilityStraight, &clsResJob::SetAbilityStraight, ability),
                         [this] { chkThrough_->chk->setEnabled(job_.AbilityStraight(Ability()) == 1); }))
                     .get();
  chkThrough_ = abilityChecks_
                    .emplace_back(std::make_unique<CheckField>(
                        *this, page, "Through", "관통",
                        BindNumber(job_, &clsResJob::AbilityThrough, &clsResJob::SetAbilityThrough, ability)))
                    .get();
  abilityChecks_.push_back(
      std::make_unique<CheckField>(*this, page, "NotUs", "우군에게 영향 없음",
                                   BindNumber(job_, &clsResJob::AbilityNotUs, &clsResJob::SetAbilityNotUs, ability)));
  abilityChecks_.push_back(std::make_unique<CheckField>(
      *this, page, "NotEnemy", "적에게 영향 없음",
      BindNumber(job_, &clsResJob::AbilityNotEnemy, &clsResJob::SetAbilityNotEnemy, ability)));
  // With the pairs above this puts Straight and Through at y 179, and the two "no effect" boxes at
  // 197.
  chkStraight_->chk->setGeometry(8, row, 130, 18);
  chkThrough_->chk->setGeometry(150, row, 130, 18);
  row += 18;
  // Indexes 2 and 3 are NotUs and NotEnemy, in the order they were pushed.
  abilityChecks_[2]->chk->setGeometry(8, row, 140, 18);
  abilityChecks_[3]->chk->setGeometry(150, row, 140, 18);
  // Carries `next` on below the check boxes: the defense-type row lands at 217.
  y = row + 20;

  int defRow = next();
  AddLabel(page, "lblDefType", "판정종별 :", 8, defRow + 3, 70);
  // Three defense types are given with an empty number list, unlike the force-type list.
  defType_ = std::make_unique<ComboField>(
      *this, page, "DefType", -1, std::vector<std::string>{"회피불능", "무기로서 판정 ", "마법으로 판정 "},
      std::vector<std::int32_t>{},
      BindNumber(job_, &clsResJob::AbilityDefenseType, &clsResJob::SetAbilityDefenseType, ability));
  defType_->cmb->setGeometry(78, defRow, 120, 20);

  struct Link {
    const char* name;
    const char* caption;
    const char* label;
    ResourceKind kind;
    TextAccess access;
  };
  // Three effect links and one key-item link, each bound to the current ability.
  const Link links[] = {
      {"EffectUser", "사용 이펙트 :", "lblEffectUserTitle", ResourceKind::Effect,
       BindText(job_, &clsResJob::AbilityEffectUser, &clsResJob::SetAbilityEffectUser, ability)},
      {"EffectDisplay", "화면 이펙트 :", "lblEffectDisplay", ResourceKind::Effect,
       BindText(job_, &clsResJob::AbilityEffectDisplay, &clsResJob::SetAbilityEffectDisplay, ability)},
      {"EffectTarget", "대상 이펙트 :", "lblEffectEnemy", ResourceKind::Effect,
       BindText(job_, &clsResJob::AbilityEffectTarget, &clsResJob::SetAbilityEffectTarget, ability)},
      {"Key", "필수 키 아이템 :", "lblKey", ResourceKind::KeyItem,
       BindText(job_, &clsResJob::AbilityKey, &clsResJob::SetAbilityKey, ability)}};
  for (const Link& l : links) {
    auto* f = AddField<LinkField>(page, FieldName{l.name, l.caption, -1, l.label}, l.kind, true, true, l.access);
    // Starts at 238 + 1 and goes down in steps of 21 (239, 260, 281, 302).
    f->Place(8, next() + 1, 96, 140);
    abilityFields_.push_back(f);
  }
}

// picView stands in for imgSource, which is hidden. Its double click and dropped files go to the
// same source import as imgSource's defaults, and a right click opens the animation menu. picTemp
// stays hidden and holds the whole 384x256 bitmap that frames are copied from.
void frmWizJob::BuildPreview() {
  QWidget* page = Page(0);
  picView = new PictureBox(page);
  picView->setObjectName("picView");
  auto* events = new ControlEvents(picView);
  events->AcceptFileDrops(true);
  picView->setGeometry(8, 58, 68, 68);
  picTemp = new PictureBox(page);
  picTemp->setObjectName("picTemp");
  picTemp->setGeometry(0, 0, 6 * kFrame, 4 * kFrame);
  picTemp->hide();
  imgSource->hide();
  connect(events, &ControlEvents::DblClick, this, [this] { Handle([this] { cmdSourcePath_Click(); }); });
  connect(events, &ControlEvents::FilesDropped, this,
          [this](const std::vector<std::string>& files) { Handle([&] { txtSourcePath_DragDrop(files); }); });
  connect(events, &ControlEvents::MouseDown, this,
          [this](Qt::MouseButton button, const QPoint& at) { Handle([&] { picView_MouseDown(button, at); }); });

  mnuTopAnimation = new QMenu(QString::fromUtf8("&Animation"), this);
  mnuTopAnimation->setObjectName("mnuTopAnimation");
  // Makes a checkable menu item and connects it, through Handle, to the member function given.
  auto item = [this](const char* name, const char* caption, void (frmWizJob::*click)()) {
    QAction* a = mnuTopAnimation->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, click] { Handle([this, click] { (this->*click)(); }); });
    return a;
  };
  mnuAnimeWalk = item("mnuAnimeWalk", "보행(&W)", &frmWizJob::mnuAnimeWalk_Click);
  mnuTopAnimation->addSeparator();
  mnuAnimeUpHand = item("mnuAnimeUpHand", "만세(&U)", &frmWizJob::mnuAnimeUpHand_Click);
  mnuAnimeBow = item("mnuAnimeBow", "원거리 공격(&B)", &frmWizJob::mnuAnimeBow_Click);
  mnuAnimeLie = item("mnuAnimeLie", "사망(&L)", &frmWizJob::mnuAnimeLie_Click);

  // Both timers are made with 200 and stay stopped until SetUpFields or a menu choice starts one.
  // tmrAnime plays the walk and tmrAnime2 a pose.
  tmrAnime = new ClockTimer(this, 200);
  tmrAnime2 = new ClockTimer(this, 200);
  connect(tmrAnime, &ClockTimer::Timer, this, [this] { Handle([this] { tmrAnime_Timer(); }); });
  connect(tmrAnime2, &ClockTimer::Timer, this, [this] { Handle([this] { tmrAnime2_Timer(); }); });
}

// A new class gets placeholder texts, every number row's starting value, the first entry of both
// lists, and the walk animation running. That is the same state a click that checks Walk leaves.
void frmWizJob::SetUpFields() {
  name_->Set("？");
  about_->Set(std::string("（유저가 작성한") + "클래스" + "입니다）");
  SetUpNumbers();
  // Not shown: a new class charges at the normal rate.
  job_.SetJobCTPercent(100);
  forceType_->Select(0);
  defType_->Select(0);
  mnuAnimeWalk->setChecked(true);
  tmrAnime->SetEnabled(true);
  tmrAnime2->SetEnabled(false);
}

// Only the general page is filled here. The ability fields are filled by ShowSubPage when the
// ability tab is shown.
void frmWizJob::ShowObject() {
  name_->Show();
  about_->Show();
  ShowNumbers();
}

// The loaded or imported picture goes to picTemp. picView changes only on the next timer tick,
// when ShowFrame copies from it.
void frmWizJob::PictureChanged(const TrueColorImage& picture) { picTemp->SetPicture(picture); }

// The preview ends with the window, not when it is deleted later.
void frmWizJob::Form_Unload() {
  tmrAnime->SetEnabled(false);
  tmrAnime2->SetEnabled(false);
  WizardFrame::Form_Unload();
}

// Refreshes every ability control from the ability now current. Through's enabled state is worked
// out again here, as the Straight box's callback does.
void frmWizJob::ShowSubPage() {
  for (WizardField* f : abilityFields_) f->Show();
  forceType_->Show();
  chkThrough_->chk->setEnabled(job_.AbilityStraight(Ability()) == 1);
  for (auto& c : abilityChecks_) c->Show();
  defType_->Show();
}

// ---- the preview ----

void frmWizJob::ShowFrame(int column, int row) {
  // Frame (column, row) starts at pixel (64 * column, 64 * row). For example, (2, 3) copies x
  // 128-192 and y 192-256 to picView's corner.
  int x = kFrame * column;
  int y = kFrame * row;
  CopyPictureRect(*picTemp, *picView, x, y, x + kFrame, y + kFrame, 0, 0, false);
}

// The columns cycle 0, 1, 0, 2 on each tick, and the row goes up every 20 ticks. For example,
// count 23 shows column 2 (23 % 4 = 3) in row 1.
void frmWizJob::tmrAnime_Timer() {
  static constexpr int kStepColumns[4] = {0, 1, 0, 2};
  int c = AnimeCount;
  ShowFrame(kStepColumns[c % 4], c / 20);
  // Wraps from 79 back to 0, so each of the 4 rows plays 20 ticks.
  AnimeCount = static_cast<std::int16_t>(c + 1 == 80 ? 0 : c + 1);
}

// Shows column 3, 4 or 5 for the pose that is checked, or 0 when none is. The row goes up every 5
// ticks; for example, count 12 shows row 2. The count wraps at 20.
void frmWizJob::tmrAnime2_Timer() {
  int column = 0;
  if (mnuAnimeUpHand->isChecked()) {
    column = 3;
  } else if (mnuAnimeBow->isChecked()) {
    column = 4;
  } else if (mnuAnimeLie->isChecked()) {
    column = 5;
  }
  int c = AnimeCount2;
  ShowFrame(column, c / 5);
  AnimeCount2 = static_cast<std::int16_t>(c + 1 == 20 ? 0 : c + 1);
}

// Unchecking Walk starts tmrAnime2 with every pose cleared, so the preview plays column 0.
void frmWizJob::mnuAnimeWalk_Click() {
  // The action has toggled itself already: its state is the new one.
  bool walking = mnuAnimeWalk->isChecked();
  tmrAnime->SetEnabled(walking);
  tmrAnime2->SetEnabled(!walking);
  for (QAction* pose : {mnuAnimeUpHand, mnuAnimeBow, mnuAnimeLie}) pose->setChecked(false);
}

// Works like a radio group for the other items. The clicked item keeps the state it toggled itself
// to, so clicking a checked pose again clears it while tmrAnime2 goes on with column 0.
void frmWizJob::ChoosePose(QAction* item) {
  for (QAction* other : {mnuAnimeWalk, mnuAnimeUpHand, mnuAnimeBow, mnuAnimeLie})
    if (other != item) other->setChecked(false);
  tmrAnime->SetEnabled(false);
  tmrAnime2->SetEnabled(true);
}

void frmWizJob::mnuAnimeUpHand_Click() { ChoosePose(mnuAnimeUpHand); }

void frmWizJob::mnuAnimeBow_Click() { ChoosePose(mnuAnimeBow); }

void frmWizJob::mnuAnimeLie_Click() { ChoosePose(mnuAnimeLie); }

// Opens the menu only on a right click, and only while the file lblSourceTempPath names exists,
// that is, once a source has been taken.
void frmWizJob::picView_MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
  if (button != Qt::RightButton) return;
  if (!FileExists(lblSourceTempPath->text().toStdString())) return;
  mnuTopAnimation->popup(globalPos);
}

}  // namespace gv
