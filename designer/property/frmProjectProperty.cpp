/*
 * Builds a six-tab property sheet over the project record that the shell owns, and writes each
 * edit straight back into that record. Small row tables (text, number, check, colour, file) drive
 * both the building of the controls and the loading and editing of values. Each row carries its
 * control names and a getter and setter into the record, and handlers find their controls again by
 * object name through Find. The constructor builds every page and then runs Form_Load, which fills
 * the controls in separate steps. Each edit handler writes the record and then calls Changing on
 * the shell.
 */
#include "designer/property/frmProjectProperty.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <functional>
#include <string>

#include "common/Arith.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "model/clsProjectGORV.h"
#include "platform/DialogService.h"

namespace gv {

using Gorv = clsProjectGORV;

// One scenario text field: `box` and `button` name the value box and its edit button, and `label`
// becomes the caption's "lbl_N" name. `get` and `set` are member pointers into the record, `title`
// and `limit` go to AskText, and `top` and `width` place the field.
struct frmProjectProperty::TextRow {
  const char* box;
  const char* button;
  int label;
  const char* caption;
  std::string (Gorv::*get)() const;
  void (Gorv::*set)(const std::string&);
  const char* title;
  std::int16_t limit;
  int top;
  int width;
};

// One numeric field: `page` indexes tabs_.pages, `left` and `top` place it, and `min`, `max` and
// `fallback` are passed with `title` to AskNumberField.
struct frmProjectProperty::NumberRow {
  const char* box;
  const char* button;
  int label;
  const char* caption;
  int page;
  int left;
  int top;
  // Rows without a title stay hidden and cannot be edited.
  const char* title;
  int min, max, fallback;
  std::function<int(const Gorv&)> get;
  std::function<void(Gorv&, int)> set;  // raises 6 for a value its field cannot hold
};

// One check box: `visible` is handed to PlaceControl, and `get` returns zero for a cleared flag
// and nonzero for a set one.
struct frmProjectProperty::CheckRow {
  const char* name;
  const char* caption;
  bool visible;
  std::function<int(const Gorv&)> get;
  std::function<void(Gorv&, int)> set;  // raises 6 for a value its field cannot hold
};

// One colour row: the controls are named from `stem` as txt<stem>R/G/B, cmd<stem>R/G/B and
// lbl<stem>Sample, and `page` is tab 3 or 4.
struct frmProjectProperty::ColorRow {
  const char* stem;
  // The colour's place in the record.
  int group;
  const char* caption;
  // The prompt's first words; hidden rows have none.
  const char* words;
  int page;
};

// One resource file field; the names are std::string because the effect rows compose them at run
// time, and `kind` picks the file dialog and the accepted drop extension.
struct frmProjectProperty::FileRow {
  std::string box;
  std::string button;
  ResourceKind kind;
  std::string label;
  std::string caption;
  std::function<std::string(const Gorv&)> get;
  std::function<void(Gorv&, const std::string&)> set;
};

namespace {

// Page geometry: the tabs sit 48 wide along the top from x = 6, and each page sits below them at y
// = kTabTop + kTabHeight = 28.
constexpr int kPageWidth = 302, kPageHeight = 452, kTabWidth = 48, kTabHeight = 22, kTabTop = 6;
// kLeft and kRight are the left edges of the two field columns; kBoxWidth is the usual width of a
// value box.
constexpr int kLeft = 6, kRight = 156, kBoxWidth = 115;

using TextRow = frmProjectProperty::TextRow;

// Number rows take their property as a whole number.
template <typename T, T (Gorv::*Get)() const>
int Read(const Gorv& info) {
  // Widens the record's narrow property, for example a std::uint8_t, to int so that all rows share
  // one getter signature.
  return static_cast<int>((info.*Get)());
}

// Built once on first call and kept for the program's life, which the handlers need because they
// capture references to these rows.
const std::vector<frmProjectProperty::CheckRow>& CheckRows() {
  static const std::vector<frmProjectProperty::CheckRow> rows = {
      {"chkFixed", "완성（디버그 기능을 이용하지 않는다）", false, [](const Gorv& i) { return i.Fixed() ? 1 : 0; },
       [](Gorv& i, int v) { i.SetFixed(v != 0); }},
      {"chkPlayMode", "싱글 플레이 전용", false, Read<std::uint8_t, &Gorv::PlayMode>,
       [](Gorv& i, int v) { i.SetPlayMode(static_cast<std::uint8_t>(v)); }},
      {"chkWLOverlay", "전투결과를 겹쳐쓰기", true, Read<std::uint8_t, &Gorv::WinLoseOverlay>,
       [](Gorv& i, int v) { i.SetWinLoseOverlay(static_cast<std::uint8_t>(v)); }},
      {"chkLeaderDeathIsGameover", "리더 사망으로 게임 오버", true,
       Read<std::uint8_t, &Gorv::BalanceLeaderDeathIsGameover>,
       [](Gorv& i, int v) { i.SetBalanceLeaderDeathIsGameover(static_cast<std::uint8_t>(v)); }},
      {"chkNoLost", "죽지 않는다", false, Read<std::uint8_t, &Gorv::BalanceNoLost>,
       [](Gorv& i, int v) { i.SetBalanceNoLost(static_cast<std::uint8_t>(v)); }},
      {"chkViewEnemyInfo", "전투중에 적의 정보를 공개한다", true, Read<std::uint8_t, &Gorv::BalanceViewEnemyInfo>,
       [](Gorv& i, int v) { i.SetBalanceViewEnemyInfo(static_cast<std::uint8_t>(v)); }},
  };
  return rows;
}

// Linear search by control name; a name not in the table throws the subscript run error.
const frmProjectProperty::CheckRow& Check(const char* name) {
  for (const auto& row : CheckRows())
    if (std::string(row.name) == name) return row;
  throw RunError(err::Subscript);
}

// The three scenario fields sit 36 pixels apart (tops 18, 54 and 90); `limit` caps the typed
// length at 16, 16 and 64.
const TextRow kTextRows[] = {
    {"txtTitle", "cmdTitle", 0, "타이틀 :", &Gorv::ScenarioTitle, &Gorv::SetScenarioTitle, "타이틀의 입력 ", 16, 18,
     200},
    {"txtAuthor", "cmdAuthor", 1, "작자명 :", &Gorv::ScenarioAuthor, &Gorv::SetScenarioAuthor, "작자명", 16, 54, 200},
    {"txtAbout", "cmdAbout", 2, "설명 :", &Gorv::ScenarioAbout, &Gorv::SetScenarioAbout, "시나리오의 설명", 64, 90,
     260},
};

// Rows with a null title carry zeros for min, max and fallback and are hidden by
// BuildNumberFields. The function-local static keeps `&row` captures valid.
const std::vector<frmProjectProperty::NumberRow>& NumberRows() {
  auto byte = [](void (Gorv::*set)(std::uint8_t)) {
    // Adapts a std::uint8_t setter so that the int answer passes through CheckedByte before the
    // setter sees it.
    return [set](Gorv& i, int v) { (i.*set)(CheckedByte(v)); };
  };
  static const std::vector<frmProjectProperty::NumberRow> rows = {
      {"txtWLViewTime", "cmdWLViewTime", 5, "전투결과 표시시간(초) :", 1, kLeft, 54, "전투 결과의 표시시간", 1, 100, 10,
       Read<std::int16_t, &Gorv::WinLoseViewTime>,
       [](Gorv& i, int v) { i.SetWinLoseViewTime(CheckedInt16(v)); }},
      {"txtExpPercent", "cmdExpPercent", 24, "획득 경험치의 비율 :", 2, kLeft, 18,
       "전투에서 획득할 수 있는 경험치의 비율", 50, 200, 100, Read<std::uint8_t, &Gorv::BalanceExpPercent>,
       byte(&Gorv::SetBalanceExpPercent)},
      {"txtMoneyPercent", "cmdMoneyPercent", 25, "획득 군자금의 비율 :", 2, kRight, 18, nullptr, 0, 0, 0,
       Read<std::uint8_t, &Gorv::BalanceMoneyPercent>, byte(&Gorv::SetBalanceMoneyPercent)},
      {"txtLostLimit", "cmdLostLimit", 26, "사망까지의 턴 수 :", 2, kLeft, 54, "사망에서 로스트까지의 턴 수 ", 0, 99,
       30, Read<std::uint8_t, &Gorv::BalanceLostLimit>, byte(&Gorv::SetBalanceLostLimit)},
      {"txtTimeOut", "cmdTimeOut", 27, "타임 아웃 수치（초） :", 2, kLeft, 190, nullptr, 0, 0, 0,
       Read<std::uint8_t, &Gorv::TimeOut>, byte(&Gorv::SetTimeOut)},
  };
  return rows;
}

// The colours in the order the load fills them.
const frmProjectProperty::ColorRow kColorRows[] = {
    {"ASMessageFore", 0, "대사 전경색", "대사", 3},
    {"ASMessageBack", 1, "대사 배경색", "대사", 3},
    {"BSMessageFore", 2, "전투/대사 전경색", "전투 스테이지 대사", 4},
    {"BSMessageBack", 3, "전투/대사 배경색", "전투 스테이지 대사", 4},
    {"ASUnitNormalFore", 4, "통상 명령 전경색", "통상 명령", 3},
    {"ASUnitNormalBack", 5, "통상 명령 배경색", "통상 명령", 3},
    {"ASUnitActiveFore", 6, "선택 명령 전경색", "선택 명령", 3},
    {"ASUnitActiveBack", 7, "선택 명령 배경색", "선택 명령", 3},
    {"ASUnitDisableFore", 8, "무효 명령 전경색", "무효 명령", 3},
    {"ASUnitDisableBack", 9, "무효 명령 배경색", "무효 명령", 3},
    {"BSDamage1Fore", 14, "데미지 전경색 ", "데미지", 4},
    {"BSDamage1Back", 15, "데미지 배경색 ", "데미지", 4},
    {"BSDamage2Fore", 16, "회복 전경색", nullptr, 4},
    {"BSDamage2Back", 17, "회복 배경색", nullptr, 4},
    {"ASStatusNormalFore", 10, "통상상태 전경색", "통상상태", 4},
    {"ASStatusNormalBack", 11, "통상상태 배경색", "통상상태", 4},
    {"ASStatusActiveFore", 12, "강조상태 전경색", "강조상태", 4},
    {"ASStatusActiveBack", 13, "강조상태 배경색", "강조상태", 4},
    {"EndTitleFore", 18, "ED타이틀 전경색 ", "엔딩·스탭", 3},
    {"EndTitleBack", 19, "ED타이틀 배경색 ", "엔딩·스탭", 3},
    {"EndStaffFore", 20, "ED스탭 전경색 ", "엔딩·스탭", 3},
    {"EndStaffBack", 21, "ED스탭 배경색", "엔딩·스탭", 3},
};

// The rows of each colour page from the top.
const char* const kColorPage3[] = {"ASMessageFore",    "ASMessageBack",    "ASUnitNormalFore",  "ASUnitNormalBack",
                                   "ASUnitActiveFore", "ASUnitActiveBack", "ASUnitDisableFore", "ASUnitDisableBack",
                                   "EndTitleFore",     "EndTitleBack",     "EndStaffFore",      "EndStaffBack"};
// Both page lists must name stems that exist in kColorRows, because BuildColorPage searches that
// table with no bound. Page 4's ten rows end at top 6 + 9 * 34 = 312.
const char* const kColorPage4[] = {
    "BSMessageFore",      "BSMessageBack",      "BSDamage1Fore",      "BSDamage1Back", "ASStatusNormalFore",
    "ASStatusNormalBack", "ASStatusActiveFore", "ASStatusActiveBack", "BSDamage2Fore", "BSDamage2Back"};

// Component suffixes for control names, the words used in prompt titles, and the column captions,
// all indexed 0 red, 1 green, 2 blue.
const char* const kComponents[3] = {"R", "G", "B"};
const char* const kComponentWords[3] = {"빨간성분", "초록성분", "파란성분"};
const char* const kComponentCaptions[3] = {"Red :", "Green :", "Blue :"};

// Composes the prompt from the row's words, fore or back, and the component word. For example,
// ASMessageFore with component 1 gives "대사 전경색의 초록성분". Only shown rows reach here, so `words` is
// non-null.
std::string ColorTitle(const frmProjectProperty::ColorRow& row, int component) {
  std::string stem = row.stem;
  if (stem == "ASStatusActiveBack" && component == 0) return "강도상태 배경색의 빨간성분";
  // Fore is detected by the stem's last four characters being "Fore"; every other stem counts as
  // background.
  bool fore = stem.size() > 4 && stem.compare(stem.size() - 4, 4, "Fore") == 0;
  return std::string(row.words) + " " + (fore ? "전경색" : "배경색") + "의 " + kComponentWords[component];
}

// Component 0 reads red, 1 reads green, and any other value reads blue.
int ComponentOf(const Gorv& info, int group, int component) {
  switch (component) {
    case 0:
      return info.ColorRed(group);
    case 1:
      return info.ColorGreen(group);
    default:
      return info.ColorBlue(group);
  }
}

// Same mapping as ComponentOf: 0 red, 1 green, anything else blue.
void SetComponent(Gorv& info, int group, int component, std::uint8_t value) {
  switch (component) {
    case 0:
      info.SetColorRed(group, value);
      break;
    case 1:
      info.SetColorGreen(group, value);
      break;
    default:
      info.SetColorBlue(group, value);
      break;
  }
}

// The packed value keeps red in the low byte, then green, then blue. For example, 0x00FF8000
// paints red 0, green 0x80 and blue 0xFF. The Window role only shows because BuildColorPage turns
// on autoFillBackground.
void PaintSample(QLabel* sample, std::uint32_t packed) {
  QPalette palette = sample->palette();
  palette.setColor(QPalette::Window, QColor(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                                            static_cast<int>((packed >> 16) & 0xFF)));
  sample->setPalette(palette);
}

// The 20 effect fields, kind by kind, each kind's west, north, south, east.
struct Facing {
  // `name` is the suffix used in control names, `word` is the caption's direction word, and
  // `entry` is the offset inside the kind's block of four.
  const char* name;
  const char* word;
  // Its place among a kind's four effects in the record.
  int entry;
};
// Listed in display order, while `entry` gives the record order; for example, LU (west) shows
// first but is stored at offset 1.
const Facing kFacings[4] = {{"LU", "서쪽", 1}, {"RU", "북쪽", 3}, {"LD", "남쪽", 0}, {"RD", "동쪽", 2}};
// Five effect kinds: `first` goes into the control names and `second` into the captions.
const std::pair<const char*, const char*> kWeapons[5] = {
    {"Sword", "베기"}, {"Hammer", "치기"}, {"Spear", "찌르기"}, {"Punch", "때리기"}, {"Bow", "쏘기"}};

using FileRow = frmProjectProperty::FileRow;

// Builds a FileRow whose box and button are txt<name> and cmd<name>, wrapping the member-pointer
// getter and setter in lambdas.
FileRow TitleRow(const std::string& name, ResourceKind kind, const std::string& label, const std::string& caption,
                 std::string (Gorv::*get)() const, void (Gorv::*set)(const std::string&)) {
  return {"txt" + name,
          "cmd" + name,
          kind,
          label,
          caption,
          [get](const Gorv& i) { return (i.*get)(); },
          [set](Gorv& i, const std::string& v) { (i.*set)(v); }};
}

// Twenty rows, five kinds times four facings, built once so that BuildFileField's `&row` captures
// stay valid.
const std::vector<FileRow>& EffectRows() {
  static const std::vector<FileRow> rows = [] {
    std::vector<FileRow> out;
    for (int w = 0; w < 5; ++w) {
      for (int f = 0; f < 4; ++f) {
        // For example, kind 0 with facing 0 gives EffectSwordLU, so the controls become
        // txtEffectSwordLU and cmdEffectSwordLU.
        std::string name = std::string("Effect") + kWeapons[w].first + kFacings[f].name;
        // Two captions have always carried a second blank.
        bool wide = (w == 3 && f == 2) || (w == 4 && f == 3);
        std::string caption =
            std::string(kWeapons[w].second) + "·" + kFacings[f].word + (wide ? " 이펙트  :" : " 이펙트 :");
        // The record index is the kind's block plus the facing's offset; for example, Spear (w =
        // 2) with RD (entry 2) gives 2 * 4 + 2 = 10, and its label is lblEffectSpear_3.
        int entry = w * 4 + kFacings[f].entry;
        out.push_back({"txt" + name, "cmd" + name, ResourceKind::Effect,
                       std::string("lblEffect") + kWeapons[w].first + "_" + std::to_string(f), caption,
                       [entry](const Gorv& i) { return i.Effect(entry); },
                       [entry](Gorv& i, const std::string& v) { i.SetEffect(entry, v); }});
      }
    }
    return out;
  }();
  return rows;
}

// Each single file row is a function-local static, so the references captured by its handlers
// outlive the sheet's widgets.
const FileRow& TeamBGMRow() {
  static const FileRow row =
      TitleRow("TeamBGM", ResourceKind::Music, "lbl_3", "출전 화면의 BGM :", &Gorv::TeamBGM, &Gorv::SetTeamBGM);
  return row;
}
const FileRow& WinSoundRow() {
  static const FileRow row =
      TitleRow("WinSound", ResourceKind::Sound, "lbl_4", "승리 사운드  :", &Gorv::WinSound, &Gorv::SetWinSound);
  return row;
}
const FileRow& LoseSoundRow() {
  static const FileRow row =
      TitleRow("LoseSound", ResourceKind::Sound, "lbl_6", "패배 사운드  :", &Gorv::LoseSound, &Gorv::SetLoseSound);
  return row;
}
const FileRow& DefStrategyRow() {
  static const FileRow row = TitleRow("DefStrategy", ResourceKind::Strategy, "lbl_28",
                                      "표준 전략  :", &Gorv::BalanceDefaultStrategy, &Gorv::SetBalanceDefaultStrategy);
  return row;
}
const FileRow& CreditBGMRow() {
  static const FileRow row =
      TitleRow("CreditBGM", ResourceKind::Music, "lbl_35", "BGM :", &Gorv::CreditBGM, &Gorv::SetCreditBGM);
  return row;
}

std::string CreditLine(const Gorv& info, std::int16_t page, int line) {
  switch (line) {
    case 0:
      return info.CreditTitle(page);
    case 1:
      return info.CreditStaff1(page);
    case 2:
      return info.CreditStaff2(page);
    case 3:
      return info.CreditStaff3(page);
    default:
      return info.CreditStaff4(page);
  }
}

// Unlike CreditLine, a line number outside 0 to 4 writes nothing.
void SetCreditLine(Gorv& info, std::int16_t page, int line, const std::string& text) {
  switch (line) {
    case 0:
      info.SetCreditTitle(page, text);
      break;
    case 1:
      info.SetCreditStaff1(page, text);
      break;
    case 2:
      info.SetCreditStaff2(page, text);
      break;
    case 3:
      info.SetCreditStaff3(page, text);
      break;
    case 4:
      info.SetCreditStaff4(page, text);
      break;
    default:
      break;
  }
}

// Captions of the five credit lines, indexed like the `line` argument of CreditLine.
const char* const kStaffCaptions[5] = {"타이틀 :", "스탭１ :", "스탭２ :", "스탭３ :", "스탭４ :"};

// Searches the window's descendants by object name. A missing control throws ObjectNotSet, so
// every name a handler uses must match one given while building.
template <typename T>
T* Find(QWidget* window, const std::string& name) {
  T* control = window->findChild<T*>(ToQ(name));
  if (!control) throw RunError(err::ObjectNotSet);
  return control;
}

}  // namespace

// Order matters: the tab pages must exist before the pages are built. The number fields come last
// because they are placed onto pages by index. Form_Load needs every control in place.
frmProjectProperty::frmProjectProperty(frmShell& owner) : QWidget(&owner, Qt::Window), shell_(owner) {
  setObjectName("frmProjectProperty");
  setWindowTitle("frmProjectProperty");
  setFont(DesignerFont());
  tabs_ = MakePageTabs(this, {"작품", "표현", "규칙", "색①", "색②", "작자"}, [this](int i) { optProperty_Click(i); });
  BuildScenarioPage(tabs_.pages[0]);
  BuildLookPage(tabs_.pages[1]);
  BuildRulesPage(tabs_.pages[2]);
  BuildColorPage(tabs_.pages[3], 3);
  BuildColorPage(tabs_.pages[4], 4);
  BuildCreditPage(tabs_.pages[5]);
  BuildNumberFields();
  Form_Load();
}

// The record belongs to the shell and is fetched from it on every read and write.
clsProjectGORV& frmProjectProperty::Info() { return shell_.ProjectInfo(); }

// Every edit handler ends here, forwarding to the shell's Changing.
void frmProjectProperty::Changing() { shell_.Changing(); }

// ---- building the pages ----

void frmProjectProperty::BuildCheckBox(QWidget* page, const CheckRow& row, int left, int top) {
  auto* box = new QCheckBox(QString::fromUtf8(row.caption), page);
  box->setObjectName(row.name);
  // The box spans the page width less its left edge and a 6-pixel margin; `row.visible` decides
  // whether it is shown at all.
  PlaceControl(page, box, kPageWidth - left - 6, 18, left, top, row.visible);
  // Also when the load sets the box, as the old check boxes did.
  connect(box, &QCheckBox::toggled, this, [this, &row] { HandleEvent([this, &row] { CheckBoxClick(row); }); });
}

// Only the credit BGM field is given a clear button; an empty clear name leaves field.clear unset,
// which the check below relies on.
void frmProjectProperty::BuildFileField(QWidget* page, const FileRow& row, int left, int top, int boxWidth) {
  bool credit = row.box == "txtCreditBGM";
  ValueField field = MakeValueField(
      page, {ToQ(row.label), ToQ(row.caption), ToQ(row.box), ToQ(row.button), credit ? "delCreditBGM" : ""}, left, top,
      boxWidth);
  // The edit button opens the resource picker, and a drop on the value box takes a file title;
  // both write through the row's setter.
  OnClick(field.edit, [this, &row] { PickFile(row); });
  OnDrop(field.box, [this, &row](const QMimeData& data) { DropFile(row, data); });
  if (field.clear) OnClick(field.clear, [this] { delCreditBGM_Click(); });
}

void frmProjectProperty::BuildScenarioPage(QWidget* page) {
  for (const TextRow& row : kTextRows) {
    ValueField field = MakeValueField(
        page, {QString("lbl_%1").arg(row.label), QString::fromUtf8(row.caption), row.box, row.button, ""}, kLeft,
        row.top, row.width);
    // The row is captured by reference into kTextRows, a static array, so it outlives the button.
    OnClick(field.edit, [this, &row] { EditText(row); });
  }
  // What these set is chosen elsewhere (the level through the mode menu).
  BuildCheckBox(page, Check("chkFixed"), kLeft, 120);
  const char* const levels[3] = {"간이모드……필수요소만 조작가능", "통상모드……기본기능을 모두 조작가능",
                                 "확장모드……상급자용 고도의 요소를 조작가능"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(levels[i]), page);
    option->setObjectName(QString("optUserLevel_%1").arg(i));
    // The three level options are placed hidden at tops 142, 162 and 182; the load and
    // optUserLevel_Click still check them.
    PlaceControl(page, option, 290, 18, kLeft, 142 + i * 20, false);
    connect(option, &QRadioButton::clicked, this, [this, i] { HandleEvent([this, i] { optUserLevel_Click(i); }); });
    // Push order equals the level number, which optUserLevel_Click and Form_Load use as the index.
    optUserLevel.push_back(option);
  }
  BuildCheckBox(page, Check("chkPlayMode"), kLeft, 206);
}

void frmProjectProperty::BuildLookPage(QWidget* page) {
  BuildFileField(page, TeamBGMRow(), kLeft, 18, kBoxWidth);
  BuildFileField(page, WinSoundRow(), kRight, 18, kBoxWidth);
  BuildFileField(page, LoseSoundRow(), kRight, 54, kBoxWidth);
  BuildCheckBox(page, Check("chkWLOverlay"), kLeft, 78);
  const std::vector<FileRow>& effects = EffectRows();
  for (std::size_t n = 0; n < effects.size(); ++n) {
    // Effects come in blocks of four per kind, laid out two by two. For example, n = 6 gives block
    // 1 and place 2, so top = 116 + 68 + 34 = 218 in the left column.
    int block = static_cast<int>(n / 4), place = static_cast<int>(n % 4);
    int top = 116 + block * 68 + (place / 2) * 34;
    BuildFileField(page, effects[n], place % 2 == 0 ? kLeft : kRight, top, kBoxWidth);
  }
}

void frmProjectProperty::BuildRulesPage(QWidget* page) {
  BuildFileField(page, DefStrategyRow(), kRight, 54, kBoxWidth);
  BuildCheckBox(page, Check("chkLeaderDeathIsGameover"), kLeft, 80);
  BuildCheckBox(page, Check("chkViewEnemyInfo"), kLeft, 100);
  const char* const rules[2] = {"비고정인 적의 레벨은 플레이어의 최고 레벨",
                                "비고정인 적의 레벨은 플레이어의 평균 레벨"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(rules[i]), page);
    option->setObjectName(QString("optEnemyLevelType_%1").arg(i));
    // Unlike the level options, these two are shown.
    PlaceControl(page, option, 290, 18, kLeft, 124 + i * 20, true);
    connect(option, &QRadioButton::clicked, this, [this, i] { HandleEvent([this, i] { optEnemyLevelType_Click(i); }); });
    // Index 0 or 1 equals the stored enemy level type used by Form_Load.
    optEnemyLevelType.push_back(option);
  }
  BuildCheckBox(page, Check("chkNoLost"), kLeft, 214);
}

void frmProjectProperty::BuildNumberFields() {
  for (const NumberRow& row : NumberRows()) {
    QWidget* target = tabs_.pages[static_cast<std::size_t>(row.page)];
    ValueField field = MakeValueField(
        target, {QString("lbl_%1").arg(row.label), QString::fromUtf8(row.caption), row.box, row.button, ""}, row.left,
        row.top, kBoxWidth);
    // Untitled rows still get their controls, so that Form_Load's Find on every row's box succeeds
    // and the hidden boxes still carry values.
    if (row.title) {
      OnClick(field.edit, [this, &row] { EditNumber(row); });
    } else {
      for (QWidget* w :
           {static_cast<QWidget*>(field.label), static_cast<QWidget*>(field.box), static_cast<QWidget*>(field.edit)})
        w->setVisible(false);
    }
  }
}

void frmProjectProperty::BuildColorPage(QWidget* page, int pageIndex) {
  std::vector<const char*> order = pageIndex == 3
                                       ? std::vector<const char*>(std::begin(kColorPage3), std::end(kColorPage3))
                                       : std::vector<const char*>(std::begin(kColorPage4), std::end(kColorPage4));
  // The inner search has no end check, so each name in the page list must be a stem in kColorRows.
  for (std::size_t place = 0; place < order.size(); ++place) {
    int r = 0;
    while (std::string(kColorRows[r].stem) != order[place]) ++r;
    const ColorRow& row = kColorRows[r];
    QString stem = row.stem;
    bool shown = row.words != nullptr;
    // Rows are 34 pixels apart: a caption line, then the sample, boxes and buttons right under it.
    int top = 6 + static_cast<int>(place) * 34;
    // The caption's name uses the row's index in kColorRows, not its place on the page.
    QLabel* caption = MakeLabel(page, QString("lblColor_%1").arg(r), QString::fromUtf8(row.caption));
    // Captions one whole line high, the boxes right below them.
    const int line = caption->fontMetrics().height();
    PlaceControl(page, caption, 88, line, kLeft, top, shown);
    auto* sample = MakeLabel(page, "lbl" + stem + "Sample", "");
    sample->setAutoFillBackground(true);
    sample->setFrameShape(QFrame::Box);
    PlaceControl(page, sample, 84, 18, kLeft, top + line, shown);
    // Only rows with prompt words get the colour dialog on double-click.
    if (shown) OnDoubleClick(sample, [this, &row] { PickSampleColor(row); });
    const QString columnNames[3] = {QString("lblR_%1").arg(r), QString("lblASMessageForeG_%1").arg(r),
                                    QString("lblASMessageForeB_%1").arg(r)};
    for (int c = 0; c < 3; ++c) {
      // The three component columns start at 96, 166 and 236, each box 40 wide with its button 42
      // to the right.
      int left = 96 + c * 70;
      PlaceControl(page, MakeLabel(page, columnNames[c], kComponentCaptions[c]), 60, line, left, top, shown);
      QLineEdit* box = MakeValueBox(page, "txt" + stem + kComponents[c]);
      PlaceControl(page, box, 40, 18, left, top + line, shown);
      QPushButton* button = MakeButton(page, "cmd" + stem + kComponents[c], QString::fromUtf8("…"));
      PlaceControl(page, button, 22, 18, left + 42, top + line, shown);
      // Hidden rows keep their boxes and samples without handlers, so ShowColor can still fill
      // them during the load.
      if (!shown) continue;
      OnClick(button, [this, &row, c] { EditColorComponent(row, c); });
      // Double-clicking a component box acts as a press of its edit button.
      OnDoubleClick(box, [button] { button->click(); });
    }
  }
}

void frmProjectProperty::BuildCreditPage(QWidget* page) {
  QLabel* caption = MakeLabel(page, "lblEndingPage", QString::fromUtf8("스탭롤·페이지 정보 :"));
  PlaceControl(page, caption, 200, caption->fontMetrics().height(), kLeft, 4, true);
  // Sixteen sub-page buttons, one per credit page; their captions, font and places are set in
  // Form_Load.
  for (int i = 0; i < 16; ++i) {
    QPushButton* button = MakeOptionButton(page, QString("optSubPage_%1").arg(i), "");
    OnClick(button, [this, i] { optSubPage_Click(i); });
    optSubPage.push_back(button);
  }
  MakeExclusiveSet(optSubPage);
  const char* const boxes[5] = {"txtCreditTitle", "txtCreditStaff_1", "txtCreditStaff_2", "txtCreditStaff_3",
                                "txtCreditStaff_4"};
  const char* const edits[5] = {"cmdCreditTitle", "cmdCreditStaff_1", "cmdCreditStaff_2", "cmdCreditStaff_3",
                                "cmdCreditStaff_4"};
  const char* const clears[5] = {"delCreditTitle", "delCreditStaff_1", "delCreditStaff_2", "delCreditStaff_3",
                                 "delCreditStaff_4"};
  // Five credit lines, 36 pixels apart from top 70, each with an edit and a clear button.
  for (int line = 0; line < 5; ++line) {
    ValueField field = MakeValueField(page,
                                      {QString("lbl_%1").arg(30 + line), QString::fromUtf8(kStaffCaptions[line]),
                                       boxes[line], edits[line], clears[line]},
                                      kLeft, 70 + line * 36, 240);
    OnClick(field.edit, [this, line] { EditCreditLine(line); });
    OnClick(field.clear, [this, line] { ClearCreditLine(line); });
    // creditBoxes_ is indexed by line, matching CreditLine's numbering.
    creditBoxes_.push_back(field.box);
  }
  fraEnding = new QGroupBox(QString::fromUtf8("엔딩 처리"), page);
  fraEnding->setObjectName("fraEnding");
  PlaceControl(page, fraEnding, 290, 140, kLeft, 252, true);
  const char* const scrolls[3] = {"전환", "상승 스크롤", "하강 스크롤"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(scrolls[i]), fraEnding);
    option->setObjectName(QString("optCreditScroll_%1").arg(i));
    // The downward roll is kept for projects that have it, never offered.
    PlaceControl(fraEnding, option, 120, 18, 10, 20 + i * 20, i != 2);
    connect(option, &QRadioButton::clicked, this, [this, i] { HandleEvent([this, i] { optCreditScroll_Click(i); }); });
    optCreditScroll.push_back(option);
  }
  // The credit BGM field goes inside the ending frame, and it is the one file field given the
  // delCreditBGM button.
  BuildFileField(fraEnding, CreditBGMRow(), 10, 96, 230);
}

// ---- loading ----

void frmProjectProperty::Form_Load() {
  // Each step that fails is reported; the others still show what they can.
  for (int i = 0; i < 6; ++i) {
    // Tabs run left to right at x = 6 + i * 48, and all pages share one rectangle below them.
    PlaceControl(this, tabs_.tabs[static_cast<std::size_t>(i)], kTabWidth, kTabHeight, 6 + i * kTabWidth, kTabTop,
                 true);
    PlaceControl(this, tabs_.pages[static_cast<std::size_t>(i)], kPageWidth, kPageHeight, 0, kTabTop + kTabHeight,
                 true);
  }
  // Within a step, a throw stops the rest of that step only; the later steps still run.
  LoadStep(this, [this] {
    for (const TextRow& row : kTextRows)
      Find<QLineEdit>(this, row.box)->setText(ToQ(TrimFixedString((Info().*row.get)())));
  });
  // Setting a box fires its toggled handler, so a set flag is written back through CheckBoxClick
  // and Changing runs during the load.
  auto setCheck = [this](const char* name) {
    const CheckRow& row = Check(name);
    // A cleared flag leaves the box as it is and runs nothing.
    if (row.get(Info()) != 0) Find<QCheckBox>(this, name)->setChecked(true);
  };
  LoadStep(this, [&] { setCheck("chkFixed"); });
  LoadStep(this, [&] { setCheck("chkPlayMode"); });
  LoadStep(this, [this] {
    int level = Info().UserLevel();
    // A stored level above 2 throws the subscript error for this step instead of indexing past the
    // three options.
    if (level > 2) throw RunError(err::Subscript);
    optUserLevel[static_cast<std::size_t>(level)]->setChecked(true);
    // Also writes the level back, syncs the shell's mode menu and calls Changing.
    optUserLevel_Click(level);
  });
  LoadStep(this, [this] {
    // Covers hidden rows too, so their boxes hold the record's values.
    for (const NumberRow& row : NumberRows()) Find<QLineEdit>(this, row.box)->setText(QString::number(row.get(Info())));
  });
  LoadStep(this, [this] { Find<QLineEdit>(this, "txtDefStrategy")->setText(ToQ(Info().BalanceDefaultStrategy())); });
  LoadStep(this, [&] { setCheck("chkLeaderDeathIsGameover"); });
  LoadStep(this, [&] { setCheck("chkNoLost"); });
  LoadStep(this, [&] { setCheck("chkViewEnemyInfo"); });
  LoadStep(this, [this] {
    int type = Info().BalanceEnemyLevelType();
    // Only types 0 and 1 have an option; a larger value throws.
    if (type > 1) throw RunError(err::Subscript);
    optEnemyLevelType[static_cast<std::size_t>(type)]->setChecked(true);
    optEnemyLevelType_Click(type);
  });
  // The three sound fields and the overlay flag share one step, so a failing Find here also skips
  // chkWLOverlay.
  LoadStep(this, [&] {
    for (const FileRow* row : {&TeamBGMRow(), &WinSoundRow(), &LoseSoundRow()})
      Find<QLineEdit>(this, row->box)->setText(ToQ(row->get(Info())));
    setCheck("chkWLOverlay");
  });
  LoadStep(this, [this] {
    for (const ColorRow& row : kColorRows) ShowColor(row);
  });
  LoadStep(this, [this] {
    for (const FileRow& row : EffectRows()) Find<QLineEdit>(this, row.box)->setText(ToQ(row.get(Info())));
  });
  // Button i shows its number in an 8-point font, 18 wide; button 16 starts at 6 + 15 * 18 = 276
  // and ends at 294, inside the 302-wide page.
  for (int i = 1; i <= 16; ++i) {
    QPushButton* button = optSubPage[static_cast<std::size_t>(i - 1)];
    button->setText(QString::number(i));
    QFont small = button->font();
    small.setPointSize(8);
    button->setFont(small);
    PlaceControl(tabs_.pages[5], button, 18, 22, kLeft + (i - 1) * 18, 18, true);
  }
  // Starts the credit page on sub-page index 0, which is record page 1.
  LoadStep(this, [this] { optSubPage_Click(0); });
  LoadStep(this, [this] {
    int scroll = Info().CreditScroll();
    // Scroll values above 2 throw; value 2 checks the hidden downward option.
    if (scroll > 2) throw RunError(err::Subscript);
    optCreditScroll[static_cast<std::size_t>(scroll)]->setChecked(true);
    optCreditScroll_Click(scroll);
  });
  LoadStep(this, [this] { Find<QLineEdit>(this, "txtCreditBGM")->setText(ToQ(Info().CreditBGM())); });
  // Client area: 302 wide and 6 + 22 + 452 + 6 = 486 high.
  ResizeFormClient(this, kPageWidth, kTabTop + kTabHeight + kPageHeight + 6, false);
}

void frmProjectProperty::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // While no tab has been chosen, the first show selects tab 0.
  if (tabs_.chosen < 0) HandleEvent([this] { optProperty_Click(0); });
}

// ---- tabs and the user level ----

void frmProjectProperty::optProperty_Click(int index) { ShowPage(tabs_, index); }

// Stores the level as a byte, then mirrors it on the shell's mnuToolMode_0..2 actions, skipping
// any action not found.
void frmProjectProperty::optUserLevel_Click(int level) {
  Info().SetUserLevel(static_cast<std::uint8_t>(level));
  for (int i = 0; i < 3; ++i)
    if (auto* item = shell_.findChild<QAction*>(QString("mnuToolMode_%1").arg(i))) item->setChecked(false);
  if (auto* item = shell_.findChild<QAction*>(QString("mnuToolMode_%1").arg(level))) item->setChecked(true);
  // The range check keeps an out-of-range level from indexing the three options.
  if (level >= 0 && level < 3) optUserLevel[static_cast<std::size_t>(level)]->setChecked(true);
  Changing();
}

// ---- scenario and balance fields ----

void frmProjectProperty::EditText(const TextRow& row) {
  QLineEdit* box = Find<QLineEdit>(this, row.box);
  QString old = box->text();
  // AskText edits the box's text in place, so the old text is kept for comparison.
  AskText(box, row.title, row.limit);
  // The record is written only when the text changed, and is trimmed first; Changing below runs
  // either way.
  if (box->text() != old) (Info().*row.set)(TrimFixedString(FromQ(box->text())));
  UpdateCaptions();
  Changing();
}

// The row's range, fallback and title drive the prompt; the answer goes into the record through
// row.set, and the second callback calls Changing.
void frmProjectProperty::EditNumber(const NumberRow& row) {
  AskNumberField(Find<QLineEdit>(this, row.box), {NumberCheck::Long, row.min, row.max, row.fallback, row.title},
                 [&](std::int32_t answer) { row.set(Info(), answer); }, [this] { Changing(); });
}

void frmProjectProperty::CheckBoxClick(const CheckRow& row) {
  // Writes 1 for a checked box and 0 for a cleared one, whatever value the flag held before.
  row.set(Info(), Find<QCheckBox>(this, row.name)->isChecked() ? 1 : 0);
  Changing();
}

void frmProjectProperty::optEnemyLevelType_Click(int index) {
  // `index` is the option's position, 0 or 1, stored as a byte.
  Info().SetBalanceEnemyLevelType(static_cast<std::uint8_t>(index));
  Changing();
}

// ---- colours ----

void frmProjectProperty::ShowColor(const ColorRow& row) {
  // Each box shows one component of the row's colour group.
  for (int c = 0; c < 3; ++c)
    Find<QLineEdit>(this, std::string("txt") + row.stem + kComponents[c])
        ->setText(QString::number(ComponentOf(Info(), row.group, c)));
  PaintSample(Find<QLabel>(this, std::string("lbl") + row.stem + "Sample"), Info().ColorRGB(row.group));
}

void frmProjectProperty::EditColorComponent(const ColorRow& row, int component) {
  // Components are limited to 0 through 255, with 0 as the fallback. The answer goes through
  // CheckedByte, and afterwards the sample is repainted from the record and Changing runs.
  AskNumberField(Find<QLineEdit>(this, std::string("txt") + row.stem + kComponents[component]),
                 {NumberCheck::Long, 0, 255, 0, ColorTitle(row, component)},
                 [&](std::int32_t answer) { SetComponent(Info(), row.group, component, CheckedByte(answer)); },
                 [&] {
                   PaintSample(Find<QLabel>(this, std::string("lbl") + row.stem + "Sample"), Info().ColorRGB(row.group));
                   Changing();
                 });
}

void frmProjectProperty::PickSampleColor(const ColorRow& row) {
  // Until a colour was chosen on the sheet the dialog starts at the sample's.
  std::uint32_t initial = pickedColor_.value_or(Info().ColorRGB(row.group));
  // A cancelled dialog leaves the record and pickedColor_ unchanged and skips Changing.
  std::optional<std::uint32_t> chosen = Dialogs().PickColor(initial);
  if (!chosen) return;
  auto packed = static_cast<std::int32_t>(*chosen);
  // Splits the chosen packed colour into its three bytes before they are written one by one.
  const std::uint8_t parts[3] = {ColorRed(packed), ColorGreen(packed), ColorBlue(packed)};
  // Remembered for the sheet, so the next dialog on any row starts from this colour.
  pickedColor_ = *chosen;
  for (int c = 0; c < 3; ++c) SetComponent(Info(), row.group, c, parts[c]);
  ShowColor(row);
  Changing();
}

// ---- credits ----

void frmProjectProperty::optSubPage_Click(int index) {
  // Indexes outside the 16 sub-pages are ignored and keep the current page.
  if (index < 0 || index > 15) return;
  // subPage_ is 0-based while the record's credit pages are 1-based, so index 0 reads page 1.
  subPage_ = index;
  optSubPage[static_cast<std::size_t>(index)]->setChecked(true);
  // Refills all five line boxes from the chosen page, trimmed.
  for (int line = 0; line < 5; ++line)
    creditBoxes_[static_cast<std::size_t>(line)]->setText(
        ToQ(TrimFixedString(CreditLine(Info(), static_cast<std::int16_t>(index + 1), line))));
}

void frmProjectProperty::EditCreditLine(int line) {
  QLineEdit* box = creditBoxes_[static_cast<std::size_t>(line)];
  QString old = box->text();
  AskText(box, line == 0 ? std::string("타이틀") : "스탭" + std::to_string(line), 32);
  // Writes only a changed line, to the page currently shown.
  if (box->text() != old) SetCreditLine(Info(), static_cast<std::int16_t>(subPage_ + 1), line, FromQ(box->text()));
  Changing();
}

void frmProjectProperty::ClearCreditLine(int line) {
  // Writes an empty line to the current page before clearing its box.
  SetCreditLine(Info(), static_cast<std::int16_t>(subPage_ + 1), line, "");
  creditBoxes_[static_cast<std::size_t>(line)]->clear();
  // A cleared line is an edit like any other: it must reach the save question.
  Changing();
}

void frmProjectProperty::optCreditScroll_Click(int index) {
  // The option's position, 0 to 2, is stored as the scroll type.
  Info().SetCreditScroll(static_cast<std::uint8_t>(index));
  Changing();
}

// ---- resource file fields ----

void frmProjectProperty::PickFile(const FileRow& row) {
  // A cancelled picker leaves box and record untouched and skips Changing.
  std::optional<std::string> title = SelectResourceFileTitle(this, row.kind);
  if (!title) return;
  Find<QLineEdit>(this, row.box)->setText(ToQ(*title));
  row.set(Info(), *title);
  Changing();
}

void frmProjectProperty::DropFile(const FileRow& row, const QMimeData& data) {
  // The dropped data must carry a file with the extension of the row's kind; anything else only
  // beeps. Changing still runs on both paths.
  if (std::optional<std::string> title = DroppedResourceTitle(data, ResourceExtension(row.kind))) {
    Find<QLineEdit>(this, row.box)->setText(ToQ(*title));
    row.set(Info(), *title);
  } else {
    QApplication::beep();
  }
  Changing();
}

// Clears both the box and the record's credit BGM, then calls Changing.
void frmProjectProperty::delCreditBGM_Click() {
  Find<QLineEdit>(this, "txtCreditBGM")->clear();
  Info().SetCreditBGM("");
  Changing();
}

}  // namespace gv
