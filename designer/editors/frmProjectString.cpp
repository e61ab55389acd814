/*
 * Builds a window for renaming the project's terms and its three lists of random unit names, on
 * seven tabs. The construction is driven by the kTerms table: each row becomes a labelled box on
 * one of the first six pages, and a click on the box renames that row's term. The seventh tab
 * holds the three name lists, each with an edit button. Form_Load lays out the tabs and pages and
 * fills every box through the row's getter, and the first display then chooses tab 0. Every rename
 * writes straight into the shell's string or name objects and calls shell_.Changing().
 */
#include "designer/editors/frmProjectString.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "common/Functions.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "model/clsProjectGorvString.h"
#include "model/clsProjectUnitNames.h"
#include "platform/DialogService.h"

namespace gv {
namespace {

using S = clsProjectGorvString;

// Sizes in pixels. Pages start right under the tab row, so the client is 6 + 22 + 295 + 6 = 329
// high. Tab i sits at x = 6 + i * 42, so the seventh tab (i = 6) spans 258 to 300, inside the
// 306-wide client.
constexpr int kClientWidth = 306, kPageHeight = 295, kTabWidth = 42, kTabHeight = 22, kTabTop = 6;
// The index of the seventh tab, the name tab. It is the only page not built from kTerms.
constexpr int kNameTab = 6;
// Names are cut to this many characters by LeftCharacters, and the prompt text is built from the
// same number.
constexpr int kNameLength = 6;

// One renamable term. The same row serves to build its controls, fill its box, and write a new
// value back, so a term is added by adding a row.
struct TermRow {
  // Index into tabs_.pages. The table only uses 0 to 5, since page 6 is the name tab.
  int page;
  // 0 the left column, 1 the right.
  int column;
  // The top of the text box.
  int top;
  // The text box is "txt" + key, its label "lbl" + key.
  const char* key;
  // Object name given to the field's button by MakeValueField.
  const char* button;
  const char* label;
  // Read by Form_Load to fill the box.
  std::string (S::*get)() const;
  // Called by RenameTerm only when the box text actually changed.
  void (S::*set)(const std::string&);
  // Title of the rename prompt.
  const char* title;
  // The limit passed to AskText. It is 20 for the four victory-condition words and 12 for every
  // other row.
  std::int16_t limit;
};

// Rows are addressed by index r, which each box's click handler captures. Keys must be unique
// across the whole window, because boxes are found again by the name "txt" + key with findChild.
// With a duplicate key, both rows would find the same box.
const TermRow kTerms[] = {
    {0, 0, 18, "MenuOrganize", "cmdMenuOrganize", "[편성]명령 :", &S::ASCommandNameOrganize,
     &S::SetASCommandNameOrganize, "[편성]명령의 호칭변경", 12},
    {0, 0, 54, "MenuShop", "cmdMenuShop", "[상점]명령 :", &S::ASCommandNameShop, &S::SetASCommandNameShop,
     "[상점]명령의 호칭변경", 12},
    {0, 0, 90, "MenuData", "cmdMenuData", "[데이터]명령 :", &S::ASCommandNameData, &S::SetASCommandNameData,
     "[데이터]명령의 호칭변경", 12},
    {0, 0, 126, "MenuGoto", "cmdMenuGoto", "[출발]명령 :", &S::ASCommandNameGoto, &S::SetASCommandNameGoto,
     "[출발]명령의 호칭변경", 12},
    {0, 0, 162, "DataSave", "cmdDataSave", "[데이터/저장] :", &S::ASData1CommandNameSave, &S::SetASData1CommandNameSave,
     "[데이터/저장]명령의 호칭변경", 12},
    {0, 0, 198, "DataEnd", "cmdDataEnd", "[데이터/시나리오 종료] :", &S::ASData1CommandNameEnd,
     &S::SetASData1CommandNameEnd, "[데이터/시나리오 종료]명령의 호칭변경", 12},
    {0, 1, 18, "Organize2EquipNext", "cmdOrganize2EquipNext",
     "[장비/다음 페이지] :", &S::ASOrganize2EquipCommandNameNext, &S::SetASOrganize2EquipCommandNameNext,
     "[장비/다음 페이지]명령의 호칭변경", 12},
    {0, 1, 54, "Organize2EquipBack", "cmdOrganize2EquipBack",
     "[장비/이전 페이지 ] :", &S::ASOrganize2EquipCommandNameBack, &S::SetASOrganize2EquipCommandNameBack,
     "[장비/이전 페이지 ]명령의 호칭변경", 12},
    {1, 0, 18, "Organize1Job", "cmdOrganize1Job", "[클래스] :", &S::ASOrganize1CommandNameJob,
     &S::SetASOrganize1CommandNameJob, "[클래스]명령의 호칭변경", 12},
    {1, 0, 54, "Organize2JobAbility", "cmdOrganize2jobAbility", "[클래스명령] :", &S::ASOrganize2JobCommandNameAbility,
     &S::SetASOrganize2JobCommandNameAbility, "[클래스 명령 ]명령의 호칭변경", 12},
    {1, 0, 90, "Organize1Exit", "cmdOrganize1Exit", "[닫기] :", &S::ASOrganize1CommandNameExit,
     &S::SetASOrganize1CommandNameExit, "[닫기]명령의 호칭변경", 12},
    {2, 0, 18, "Move", "cmdMove", "[이동]명령 :", &S::BSCommandNameMove, &S::SetBSCommandNameMove,
     "[이동]명령의 호칭변경", 12},
    {2, 0, 54, "Doing", "cmdDoing", "[행동]명령 :", &S::BSCommandNameDoing, &S::SetBSCommandNameDoing,
     "[행동]명령의 호칭변경", 12},
    {2, 0, 90, "Wait", "cmdWait", "[대기]명령 :", &S::BSCommandNameWait, &S::SetBSCommandNameWait,
     "[대기]명령의 호칭변경", 12},
    {2, 0, 126, "Item", "cmdItem", "[아이템]명령 :", &S::BSCommandNameItem, &S::SetBSCommandNameItem,
     "[아이템]명령의 호칭변경", 12},
    {2, 0, 168, "Guard", "cmdGuard", "가드 :", &S::GlobalWordNameGuard, &S::SetGlobalWordNameGuard, "[가드]의 호칭변경",
     12},
    {2, 0, 204, "Mistake", "cmdMistake", "실수 :", &S::GlobalWordNameMistake, &S::SetGlobalWordNameMistake,
     "[실수]의 호칭변경", 12},
    {2, 0, 240, "Failure", "cmdFailure", "실패 :", &S::GlobalWordNameFailure, &S::SetGlobalWordNameFailure,
     "[실패]의 호칭변경", 12},
    {2, 0, 276, "Organize2StatusNext", "cmdOrganize2StatusNext", "[다음 유닛] :", &S::ASOrganize2StatusCommandNameNext,
     &S::SetASOrganize2StatusCommandNameNext, "[상태/다음 유닛]명령의 호칭변경", 12},
    {2, 1, 18, "CompleteLeaderDead", "cmdLeaderDead", "승리조건·리더 토벌 :", &S::BSGlobalWordNameCompleteLeaderDead,
     &S::SetBSGlobalWordNameCompleteLeaderDead, "［승리조건·리더 토벌]의 호칭변경", 20},
    {2, 1, 54, "CompleteAllDead", "cmdCompleteAllDead", "승리조건·전멸 :", &S::BSGlobalWordNameCompleteAllDead,
     &S::SetBSGlobalWordNameCompleteAllDead, "［승리조건·전멸]의 호칭변경", 20},
    {2, 1, 90, "CompleteLimitTime", "cmdCompleteLimitTime", "승리조건·생존 :", &S::BSGlobalWordNameCompleteLimitTime,
     &S::SetBSGlobalWordNameCompleteLimitTime, "［승리조건·생존]의 호칭변경", 20},
    {2, 1, 126, "CompleteTimeOver", "cmdCompleteTimeOver",
     "승리조건·제한시간 이내 :", &S::BSGlobalWordNameCompleteTimeOver, &S::SetBSGlobalWordNameCompleteTimeOver,
     "［승리조건·제한시간이내]의 호칭변경", 20},
    {2, 1, 168, "Recover", "cmdRecover", "회복 :", &S::GlobalWordNameRecover, &S::SetGlobalWordNameRecover,
     "[회복]의 호칭변경", 12},
    {2, 1, 204, "Up", "cmdUp", "업 :", &S::GlobalWordNameUp, &S::SetGlobalWordNameUp, "[업]의 호칭변경", 12},
    {2, 1, 240, "Down", "cmdDown", "다운 :", &S::GlobalWordNameDown, &S::SetGlobalWordNameDown, "[다운]의 호칭변경",
     12},
    {2, 1, 276, "Organize2StatusBack", "cmdOrganize2StatusBack", "[이전 유닛] :", &S::ASOrganize2StatusCommandNameBack,
     &S::SetASOrganize2StatusCommandNameBack, "[상태/앞 유닛]명령의 호칭변경", 12},
    {3, 0, 18, "Shop1Buy", "cmdShop1Buy", "[구입] :", &S::ASShop1CommandNameBuy, &S::SetASShop1CommandNameBuy,
     "[상점/구입]명령의 호칭변경", 12},
    {3, 0, 54, "Shop1Sell", "cmdShop1Sell", "[매각] :", &S::ASShop1CommandNameSell, &S::SetASShop1CommandNameSell,
     "[상점/매각]명령의 호칭변경", 12},
    {3, 0, 96, "Shop2Weapon", "cmdShop2Weapon", "[구매/무기] :", &S::ASShop2CommandNameWeapon,
     &S::SetASShop2CommandNameWeapon, "[구매/무기]명령의 호칭변경", 12},
    {3, 0, 132, "Shop2Cloth", "cmdShop2Cloth", "[구매/방어기구] :", &S::ASShop2CommandNameCloth,
     &S::SetASShop2CommandNameCloth, "[구매/방어기구]명령의 호칭변경", 12},
    {3, 0, 168, "Shop2UsableItem", "cmdShop2UsableItem", "[구매/소모품] :", &S::ASShop2CommandNameUsableItem,
     &S::SetASShop2CommandNameUsableItem, "[구매/소모품]명령의 호칭변경", 12},
    {3, 1, 18, "GlobalWarFunds", "cmdGlobalWarFunds", "군자금 :", &S::ASGlobalWordNameWarFunds,
     &S::SetASGlobalWordNameWarFunds, "[군자금]의 호칭변경", 12},
    {3, 1, 54, "Money", "cmdMoney", "정산후 :", &S::GlobalWordNameMoney, &S::SetGlobalWordNameMoney,
     "[정산후의 잔액]의 호칭변경", 12},
    {3, 1, 96, "Shop2Next", "cmdShop2Next", "[리스트/다음 페이지] :", &S::ASShop2CommandNameNext,
     &S::SetASShop2CommandNameNext, "[리스트/다음 페이지]명령의 호칭변경", 12},
    {3, 1, 132, "Shop2Back", "cmdShop2Back", "[리스트/이전 페이지 ] :", &S::ASShop2CommandNameBack,
     &S::SetASShop2CommandNameBack, "[리스트/이전 페이지 ]명령의 호칭변경", 12},
    {3, 1, 168, "Shop2Pay", "cmdShop2Pay", "[리스트/정산] :", &S::ASShop2CommandNamePay, &S::SetASShop2CommandNamePay,
     "[리스트/정산]명령의 호칭변경", 12},
    {3, 1, 204, "Shop2Cancel", "cmdShop2Cancel", "[리스트/취소] :", &S::ASShop2CommandNameCancel,
     &S::SetASShop2CommandNameCancel, "[리스트/취소]명령의 호칭변경", 12},
    {4, 0, 18, "HP", "cmdHP", "HP :", &S::GlobalWordNameHP, &S::SetGlobalWordNameHP, "[HP]의 호칭변경", 12},
    {4, 0, 54, "MP", "cmdMP", "MP :", &S::GlobalWordNameMP, &S::SetGlobalWordNameMP, "[MP]의 호칭변경", 12},
    {4, 0, 90, "Speed", "cmdSpeed", "반응속도 :", &S::GlobalWordNameSpeed, &S::SetGlobalWordNameSpeed,
     "[반응속도]의 호칭변경", 12},
    {4, 0, 126, "RightHand", "cmdRightHand", "오른손 :", &S::GlobalWordNameRightHand, &S::SetGlobalWordNameRightHand,
     "[오른손]의 호칭변경", 12},
    {4, 0, 162, "LeftHand", "cmdLeftHand", "왼손 :", &S::GlobalWordNameLeftHand, &S::SetGlobalWordNameLeftHand,
     "[왼손]의 호칭변경", 12},
    {4, 0, 198, "Body", "cmdBody", "동체 :", &S::GlobalWordNameBody, &S::SetGlobalWordNameBody, "[동체]의 호칭변경",
     12},
    {4, 0, 234, "Accessories", "cmdAccessories", "장식품 :", &S::GlobalWordNameAccessories,
     &S::SetGlobalWordNameAccessories, "[장식품]의 호칭변경", 12},
    {4, 1, 18, "WpHIT", "cmdWpHIT", "무기 명중률 :", &S::GlobalWordNameWpHIT, &S::SetGlobalWordNameWpHIT,
     "[무기 명중률]의 호칭변경", 12},
    {4, 1, 54, "WpATK", "cmdWpATK", "무기 위력 :", &S::GlobalWordNameWpATK, &S::SetGlobalWordNameWpATK,
     "[무기 위력]의 호칭변경", 12},
    {4, 1, 90, "WpDEF", "cmdWpDEF", "무기 회피율 :", &S::GlobalWordNameWpDEF, &S::SetGlobalWordNameWpDEF,
     "[무기 회피율]의 호칭변경", 12},
    {4, 1, 126, "WpPRT", "cmdWpPRT", "무기 방어력 :", &S::GlobalWordNameWpPRT, &S::SetGlobalWordNameWpPRT,
     "[무기 방어력]의 호칭변경", 12},
    {4, 1, 162, "MgHIT", "cmdMgHIT", "마법 성공률 :", &S::GlobalWordNameMgHIT, &S::SetGlobalWordNameMgHIT,
     "[마법성공률]의 호칭변경", 12},
    {4, 1, 198, "MgATK", "cmdMgATK", "마법 위력 :", &S::GlobalWordNameMgATK, &S::SetGlobalWordNameMgATK,
     "[마법위력]의 호칭변경", 12},
    {4, 1, 234, "MgDEF", "cmdMgDEF", "마법 회피율 :", &S::GlobalWordNameMgDEF, &S::SetGlobalWordNameMgDEF,
     "[마법회피율]의 호칭변경", 12},
    {4, 1, 270, "MgPRT", "cmdMgPRT", "마법 방어력 :", &S::GlobalWordNameMgPRT, &S::SetGlobalWordNameMgPRT,
     "[마법저항력]의 호칭변경", 12},
    {5, 0, 18, "Weapon", "cmdWeapon", "무기 :", &S::GlobalWordNameWeapon, &S::SetGlobalWordNameWeapon,
     "[무기]의 호칭변경", 12},
    {5, 0, 54, "Cloth", "cmdCloth", "방어기구 :", &S::GlobalWordNameCloth, &S::SetGlobalWordNameCloth,
     "[방어기구]의 호칭변경", 12},
    {5, 0, 90, "UsableItem", "cmdUsableItem", "소모품 :", &S::GlobalWordNameUsableItem, &S::SetGlobalWordNameUsableItem,
     "[소모품]의 호칭변경", 12},
    {5, 0, 126, "Poison", "cmdPoison", "독 :", &S::GlobalWordNamePoison, &S::SetGlobalWordNamePoison, "[독]의 호칭변경",
     12},
    {5, 0, 162, "Sleep", "cmdSleep", "수면 :", &S::GlobalWordNameSleep, &S::SetGlobalWordNameSleep, "[수면]의 호칭변경",
     12},
    {5, 0, 198, "Stone", "cmdStone", "마비 :", &S::GlobalWordNameStone, &S::SetGlobalWordNameStone, "[마비]의 호칭변경",
     12},
    {5, 0, 234, "Confusion", "cmdConfusion", "착란 :", &S::GlobalWordNameConfusion, &S::SetGlobalWordNameConfusion,
     "[착란]의 호칭변경", 12},
    {5, 0, 270, "Dead", "cmdDead", "전투불능 :", &S::GlobalWordNameDead, &S::SetGlobalWordNameDead,
     "[전투불능]의 호칭변경", 12},
    {5, 1, 18, "Fire", "cmdFire", "불 :", &S::GlobalWordNameFire, &S::SetGlobalWordNameFire, "[불]의 호칭변경", 12},
    {5, 1, 54, "Water", "cmdWater", "물 :", &S::GlobalWordNameWater, &S::SetGlobalWordNameWater, "[물]의 호칭변경", 12},
    {5, 1, 90, "Wind", "cmdWind", "바람 :", &S::GlobalWordNameWind, &S::SetGlobalWordNameWind, "[바람]의 호칭변경", 12},
    {5, 1, 126, "Earth", "cmdEarth", "땅 :", &S::GlobalWordNameEarth, &S::SetGlobalWordNameEarth, "[땅]의 호칭변경",
     12},
};

// Captions of the three name lists. Index i matches shell_.ProjectNames(i) and lstName[i].
const char* const kNameTitles[3] = {"이름 리스트［남자］:", "이름 리스트［여자］:", "이름 리스트［성별없음］:"};

}  // namespace

// Qt::Window makes the page its own top-level window while the shell stays its parent. All
// controls are built before Form_Load, which finds the boxes by name.
frmProjectString::frmProjectString(frmShell& owner) : QWidget(&owner, Qt::Window), shell_(owner) {
  setObjectName("frmProjectString");
  setFont(DesignerFont());
  // Seven captions give tab indices 0 to 6. The callback forwards the chosen index to
  // optProperty_Click.
  tabs_ = MakePageTabs(this, {"거리", "편성", "전투", "구매", "능력", "상태", "이름"},
                       [this](int i) { optProperty_Click(i); });
  // Looping by index lets the handler capture r, and RenameTerm looks the row up again in kTerms.
  for (std::size_t r = 0; r < std::size(kTerms); ++r) {
    const TermRow& row = kTerms[r];
    QString key = row.key;
    // Column 0 puts the field at x 6 and column 1 at x 156, each 115 wide. This keeps two columns
    // side by side within the 306-pixel page.
    ValueField field = MakeValueField(tabs_.pages[static_cast<std::size_t>(row.page)],
                                      {"lbl" + key, QString::fromUtf8(row.label), "txt" + key, row.button, ""},
                                      row.column == 0 ? 6 : 156, row.top, 115);
    OnClick(field.edit, [this, r] { RenameTerm(r); });
  }
  QWidget* names = tabs_.pages[kNameTab];
  // The three blocks stack 96 pixels apart, at tops 6, 102 and 198. Each block is a caption, a
  // 76-high list and a button beside it.
  for (int i = 0; i < 3; ++i) {
    int top = 6 + i * 96;
    QLabel* caption = MakeLabel(names, QString("lblWeapon1Title_%1").arg(8 + i), QString::fromUtf8(kNameTitles[i]));
    // One whole line high, the list right below it.
    const int line = caption->fontMetrics().height();
    PlaceControl(names, caption, 133, line, 6, top, true);
    auto* list = new QListWidget(names);
    list->setObjectName(QString("lstName_%1").arg(i));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list starts one caption line below the block's top. Its width of 262 leaves room for the
    // 22-wide button at x 276.
    PlaceControl(names, list, 262, 76, 6, top + line, true);
    lstName[static_cast<std::size_t>(i)] = list;
    QPushButton* button = MakeButton(names, QString("cmdName_%1").arg(i), QString::fromUtf8("…"));
    PlaceControl(names, button, 22, 18, 276, top + line, true);
    OnClick(button, [this, i] { cmdName_Click(i); });
  }
  // Form_Load must run after every box exists, since it looks each box up by object name.
  Form_Load();
}

void frmProjectString::Form_Load() {
  setWindowTitle(QString::fromUtf8("용어의 편집"));
  // The loop runs to kNameTab inclusive, so all seven tabs and pages are placed. Only the name
  // page is placed with a final argument of false.
  for (int i = 0; i <= kNameTab; ++i) {
    PlaceControl(this, tabs_.tabs[static_cast<std::size_t>(i)], kTabWidth, kTabHeight, 6 + i * kTabWidth, kTabTop,
                 true);
    // No tab is chosen yet: the term pages lie over each other until the first display.
    PlaceControl(this, tabs_.pages[static_cast<std::size_t>(i)], kClientWidth, kPageHeight, 0, kTabTop + kTabHeight,
                 i != kNameTab);
  }
  const clsProjectGorvString& terms = shell_.ProjectString();
  for (const TermRow& row : kTerms)
    findChild<QLineEdit*>(QString("txt") + row.key)->setText(QString::fromStdString((terms.*row.get)()));
  // The client height is 329 (6 + 22 + 295 + 6), so the pages fit under the tab row with a 6-pixel
  // margin.
  ResizeFormClient(this, kClientWidth, kTabTop + kTabHeight + kPageHeight + 6, false);
}

void frmProjectString::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // tabs_.chosen stays negative only until a tab is first chosen. Later shows keep whichever tab
  // was open.
  if (tabs_.chosen < 0) HandleEvent([this] { optProperty_Click(0); });
}

void frmProjectString::optProperty_Click(int index) {
  // The name lists are rebuilt from the shell's objects every time this tab is chosen. Any earlier
  // selection is lost and row 0 becomes current again.
  if (index == kNameTab) {
    for (int i = 0; i < 3; ++i) {
      QListWidget* list = lstName[static_cast<std::size_t>(i)];
      list->clear();
      const clsProjectUnitNames& names = shell_.ProjectNames(static_cast<std::int16_t>(i));
      // Every list gets exactly NameCount lines, one per name slot, so list row k is name index k.
      for (std::int16_t k = 0; k < clsProjectUnitNames::NameCount; ++k)
        list->addItem(QString::fromStdString(names.NameData(k)));
      list->setCurrentRow(0);
    }
  }
  // The page is shown only after its lists are filled.
  ShowPage(tabs_, index);
}

void frmProjectString::RenameTerm(std::size_t r) {
  const TermRow& row = kTerms[r];
  auto* box = findChild<QLineEdit*>(QString("txt") + row.key);
  QString old = box->text();
  // AskText edits the box's text in place, so the old text is kept beforehand to detect a change.
  AskText(box, row.title, row.limit);
  if (box->text() != old) (shell_.ProjectString().*row.set)(box->text().toStdString());
  // Changing is called after every prompt, even when the text stayed the same.
  shell_.Changing();
}

void frmProjectString::cmdName_Click(int index) {
  // An index outside 0 to 2 does nothing at all, with no beep.
  if (index < 0 || index > 2) return;
  QListWidget* list = lstName[static_cast<std::size_t>(index)];
  QListWidgetItem* item = list->currentItem();
  // Without a selected current line there is nothing to rename: the window beeps and nothing
  // changes.
  if (!item || !item->isSelected()) {
    QApplication::beep();
    return;
  }
  int k = list->row(item);
  // The shown text is trimmed before it prefills the prompt and before the comparison below.
  std::string old = TrimFixedString(item->text().toStdString());
  // A cancelled prompt yields an empty optional, which becomes an empty string here.
  std::string answer =
      Dialogs()
          .InputBox(std::to_string(kNameLength) + "문자까지의 이름을 입력해주세요.", "이름 리스트의 변경", old)
          .value_or(std::string());
  // An empty answer, whether cancelled or cleared, leaves the name alone and skips Changing.
  if (answer.empty()) return;
  // For example, a nine-character answer keeps only its first six characters.
  std::string name = LeftCharacters(answer, kNameLength);
  // An unchanged name skips the write, but the project is still marked changed below.
  if (name != old) {
    // The row k is the name slot, because the list was filled slot by slot.
    shell_.ProjectNames(static_cast<std::int16_t>(index)).SetNameData(static_cast<std::int16_t>(k), name);
    item->setText(QString::fromStdString(name));
  }
  shell_.Changing();
}

}  // namespace gv
