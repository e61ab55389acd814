/*
 * A window that edits two parties, the hero team and the enemy team's base. It has six tabs:
 * basic, members, and the four held-item kinds. Each tab page carries one frame per team, and only
 * the frames of the team that is shown are visible. Every handler reads or writes that team's
 * clsProjectGorvPlayer record, taken from the shell through Party. Member fields use the selected
 * member from Member. Each handler calls Changing so the shell notes the edit. Item lists are
 * rebuilt from the record's slots, with names read from resource files in the work folder. The
 * info-window picture is imported as a BMP, checked for size and copied into the work folder.
 */
#include "designer/editors/frmProjectPlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <optional>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "common/ui/PictureBox.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/SourceImport.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "platform/HeldMessages.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResCloth.h"
#include "resources/clsResKeyItem.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"

namespace gv {
namespace {

// These are pixel sizes given to PlaceControl. Six tabs of 96 make two rows of three, and a page
// is 304 by 210.
constexpr int kPageWidth = 304, kPageHeight = 210, kTabWidth = 96, kTabHeight = 22;
// The pages stand below the two rows of tabs and the row of the two teams.
constexpr int kPageTop = 6 + 3 * kTabHeight + 6;
// Each kind of held item has this many slots in the record, and that count caps every list.
constexpr int kItemSlots = clsProjectGorvPlayer::ItemEntries;
// The picture may have at most 65536 bytes, and its size is checked against 360 by 104.
constexpr std::int32_t kPictureBytes = 65536, kPictureWidth = 360, kPictureHeight = 104;
// This line text stands in when an item's file is missing or its name cannot be read.
const char* const kUnreadableItem = "*불러올 수 없습니다.*";

// The unit and the three strategies of a member.
struct MemberFile {
  // The key builds the control names as "txt" + key + suffix. For example, the unit on team 2
  // becomes txtUnit2 and cmdUnit2.
  const char* key;
  const char* label;
  const char* caption;
  ResourceKind kind;
  // These getters and setters are called on the team's record with a member number from 1 to 16.
  std::string (clsProjectGorvPlayer::*get)(std::int16_t) const;
  void (clsProjectGorvPlayer::*set)(std::int16_t, const std::string&);
};
// The index into this table is also the index into memberFiles. Entry 0, the unit, is shown first
// and is the only one whose clear button becomes delUnit.
const MemberFile kMemberFiles[4] = {
    {"Unit", "lblUnitTitle", "유닛 :", ResourceKind::Unit, &clsProjectGorvPlayer::MemberUnit,
     &clsProjectGorvPlayer::SetMemberUnit},
    {"DefaultStrategy", "lblDefaultStrategy", "통상의 전략 :", ResourceKind::Strategy,
     &clsProjectGorvPlayer::MemberStrategyDefault, &clsProjectGorvPlayer::SetMemberStrategyDefault},
    {"SelfDangerStrategy", "lblSelfDangerStrategy", "자신이 위기시 전략 :", ResourceKind::Strategy,
     &clsProjectGorvPlayer::MemberStrategySelfDanger, &clsProjectGorvPlayer::SetMemberStrategySelfDanger},
    {"FriendDangerStrategy", "lblFriendDangerStrategy", "우군이 위기시 전략 :", ResourceKind::Strategy,
     &clsProjectGorvPlayer::MemberStrategyFriendDanger, &clsProjectGorvPlayer::SetMemberStrategyFriendDanger},
};

// The held-item kinds 1 to 4, at index kind - 1.
struct ItemKind {
  ResourceKind kind;
  const char* listCaption;
};
const ItemKind kItemKinds[4] = {{ResourceKind::Weapon, "소지 무기 :"},
                                {ResourceKind::Cloth, "소지 방어기구 :"},
                                {ResourceKind::UsableItem, "소지 소모품 :"},
                                {ResourceKind::KeyItem, "소지 키 아이템 :"}};

// A combo box index equals the stored role, from 0 to 2.
const char* const kRoles[3] = {"통상 참가", "절대 참가", "게스트 참가"};

// The item's name from its file; nothing when the file cannot be read. The
// list is rebuilt often, so a refused file is not reported each time: its
// line says so instead.
std::optional<std::string> ItemName(int kind, const std::string& path) {
  HeldMessages quiet;
  // The lambda returns nullopt when InputFile refuses the file. Otherwise it calls the given name
  // getter on the loaded item.
  auto read = [&](auto& item, auto name) -> std::optional<std::string> {
    if (!item.InputFile(path)) return std::nullopt;
    return (item.*name)();
  };
  switch (kind) {
    case 1: {
      clsResWeapon item;
      return read(item, &clsResWeapon::WeaponName);
    }
    case 2: {
      clsResCloth item;
      return read(item, &clsResCloth::ClothName);
    }
    case 3: {
      clsResUsableItem item;
      return read(item, &clsResUsableItem::ItemName);
    }
    // Kind 4 lands here, and so does any kind outside 1 to 3.
    default: {
      clsResKeyItem item;
      return read(item, &clsResKeyItem::KeyName);
    }
  }
}

// What differs between the two teams' controls and prompts.
struct TeamWords {
  const char* suffix;       // of a member control's name: "" and "2"
  const char* teamSuffix;   // of a team control's name: "1" and "2"
  const char* choice;       // the team's button
  const char* notJoin;
  const char* dangerTitle;
  const char* aboutTitle;
  const char* nameTitle;
};
const TeamWords kTeams[2] = {
    {"", "1", "팀１：주인공 파티", "초기파티에 미참가", "위기라고 판단하는 HP의 비율", "주인공 파티의 설명",
     "팀１의 호칭"},
    {"2", "2", "팀２：적 파티의 기본", "파티에 미참가", "위기라고 판단하는  HP의 비율", "팀２의 설명",
     "팀２의 호칭"},
};
// Team 2 takes the second entry. Any other number takes the first.
const TeamWords& Words(int team) { return kTeams[team == 2 ? 1 : 0]; }

// For example, Name("lblRole", "2") gives "lblRole2".
QString Name(const char* stem, const char* suffix) { return QString(stem) + suffix; }
QString Name(const char* prefix, const char* stem, const char* suffix) { return QString(prefix) + stem + suffix; }

// What the info-window picture's import says.
const ImportWording& PictureWording() {
  // The wording is built once, on the first call, and then shared by every import.
  static const ImportWording wording = [] {
    ImportWording w;
    w.missingSource = " 는 없습니다.";
    w.missingCaption = "";
    w.tooLargeEnd = " 사용할 수 없습니다. 파일 사이즈가 너무 큽니다.";
    w.tooLargeCaption = "";
    w.badSizeEnd = " 사이즈가 부적절합니다.";
    w.badSizeLead = "사용가 능한 그림은 ，가로 ";
    w.badSizeMiddle = "도트，세로 ";
    w.badSizeTail = "도트 에 한합니다.";
    w.badSizeCaption = "";
    w.importFailedCaption = "";
    w.failureNamesError = true;
    return w;
  }();
  return wording;
}

// A name is joined to the trimmed work folder with a separator between them.
std::string WorkFile(const std::string& name) { return FolderWithSeparator(TrimFixedString(WorkFolder)) + name; }

}  // namespace

// Construction runs in order: the tabs, the team buttons, then for each team one frame on each of
// the six pages, with only team 1 visible. The page contents follow, and Form_Load places and
// fills everything last.
frmProjectPlayer::frmProjectPlayer(frmShell& owner) : QWidget(&owner, Qt::Window), shell_(owner) {
  setObjectName("frmProjectPlayer");
  setFont(DesignerFont());
  tabs_ =
      MakePageTabs(this, {"기본", "멤버", "무기", "방어기구", "소모품", "키"}, [this](int i) { optProperty_Click(i); });
  BuildTeamChoice();
  for (int team = 1; team <= 2; ++team) {
    TeamControls& c = Controls(team);
    for (int i = 0; i < 6; ++i) {
      QWidget* page = tabs_.pages[static_cast<std::size_t>(i)];
      auto* frame = new QWidget(page);
      frame->setObjectName(QString("pfrTeam%1_%2").arg(team).arg(i));
      frame->setGeometry(0, 0, kPageWidth, kPageHeight);
      frame->setVisible(team == 1);
      c.frames[static_cast<std::size_t>(i)] = frame;
    }
    BuildBasicPage(team);
    BuildMemberPage(team);
    // The lists are numbered 0 to 3 for team 1 and 4 to 7 for team 2, in item-kind order.
    for (int kind = 1; kind <= 4; ++kind) BuildItemPage((team - 1) * 4 + kind - 1);
  }
  Form_Load();
}

// Any team number other than 2 edits the first party.
clsProjectGorvPlayer& frmProjectPlayer::Party(int team) {
  return team == 2 ? shell_.ProjectPlayer2() : shell_.ProjectPlayer1();
}

std::int16_t frmProjectPlayer::Member(int team) const {
  // The selected index, from 0 to 15, becomes the member number, from 1 to 16.
  return static_cast<std::int16_t>((team == 2 ? SelectedMember2 : SelectedMember) + 1);
}

void frmProjectPlayer::Changing() { shell_.Changing(); }

// Index 1 gives gorvpc2.rg and every other index gives gorvpc1.rg. LoadTeam passes team - 1, so
// team 2 uses gorvpc2.rg.
std::string frmProjectPlayer::InfoPicturePath(int index) { return WorkFile(index == 1 ? "gorvpc2.rg" : "gorvpc1.rg"); }

// ---- building the pages ----

void frmProjectPlayer::BuildTeamChoice() {
  std::vector<QPushButton*> buttons;
  for (int team = 1; team <= 2; ++team) {
    QPushButton* button =
        MakeOptionButton(this, QString("optTeam_%1").arg(team - 1), QString::fromUtf8(Words(team).choice));
    OnClick(button, [this, team] { optTeam_Click(team); });
    optTeam_[static_cast<std::size_t>(team - 1)] = button;
    buttons.push_back(button);
  }
  // Grouping the buttons keeps only one team button checked at a time.
  MakeExclusiveSet(buttons);
}

void frmProjectPlayer::BuildBasicPage(int team) {
  TeamControls& c = Controls(team);
  // The basic page names its controls with "1" or "2", while the member page uses "" or "2".
  const char* n = Words(team).teamSuffix;
  QWidget* page = c.frames[0];
  // The description; the war funds and the team's name side by side.
  const OwnField fields[3] = {
      {"About", "설명 :", 6, 18, 260, &TeamControls::txtAbout, &frmProjectPlayer::cmdAbout_Click},
      {"WarFunds", "군자금 :", 6, 54, 115, &TeamControls::txtWarFunds, &frmProjectPlayer::cmdWarFunds_Click},
      {"TeamName", "팀의 호칭 :", 156, 54, 115, &TeamControls::txtTeamName, &frmProjectPlayer::cmdTeamName_Click}};
  // Each field gets a label, a box and a button. The button's click calls the field's handler with
  // this team.
  for (const OwnField& f : fields) MakeTeamField(team, page, f, n);
  const int index = team - 1;
  // Index 0 or 1 marks the team in these names, for example imgSource_1 for team 2.
  QLabel* title = MakeLabel(page, QString("lblSourcePathTitle_%1").arg(index), QString::fromUtf8("정보 윈도우의 그래픽 :"));
  PlaceControl(page, title, 200, title->fontMetrics().height(), 6, 80, true);
  c.imgSource = MakeLabel(page, QString("imgSource_%1").arg(index), "");
  c.imgSource->setScaledContents(true);
  c.imgSource->setFrameShape(QFrame::Box);
  PlaceControl(page, c.imgSource, 244, 74, 6, 94, true);
  QPushButton* pick = MakeButton(page, QString("cmdSourcePath_%1").arg(index), QString::fromUtf8("…"));
  PlaceControl(page, pick, 22, 18, 255, 94, true);
  OnClick(pick, [this, index] { cmdSourcePath_Click(index); });
  // A double click on the picture acts like pressing the "…" button.
  OnDoubleClick(c.imgSource, [pick] { pick->click(); });
  OnDrop(c.imgSource, [this, index](const QMimeData& data) { imgSource_Drop(index, data); });
}

void frmProjectPlayer::BuildMemberPage(int team) {
  TeamControls& c = Controls(team);
  const TeamWords& words = Words(team);
  const char* s = words.suffix;
  QWidget* page = c.frames[1];
  for (int i = 0; i < 16; ++i) {
    QPushButton* button = MakeOptionButton(page, QString("optSubPage%1_%2").arg(s).arg(i), "");
    OnClick(button, [this, team, i] { ShowMember(team, i); });
    c.optSubPage[static_cast<std::size_t>(i)] = button;
  }
  // One member button stays checked at a time.
  MakeExclusiveSet(std::vector<QPushButton*>(c.optSubPage.begin(), c.optSubPage.end()));
  // Row by row: unit and role; the two flags; level, danger HP and the
  // self-danger strategy; the default and friend-danger strategies; the
  // last words. Only the first party's files can be cleared.
  const int places[4][3] = {{6, 44, 95}, {6, 140, 95}, {152, 104, 95}, {156, 140, 95}};
  for (int f = 0; f < 4; ++f) {
    const MemberFile& file = kMemberFiles[f];
    QString key = file.key;
    ValueField field =
        MakeValueField(page,
                       {Name(file.label, s), QString::fromUtf8(file.caption), "txt" + key + s, "cmd" + key + s,
                        team == 1 ? "del" + key : QString()},
                       places[f][0], places[f][1], places[f][2]);
    OnClick(field.edit, [this, team, f] { PickMemberFile(team, f); });
    // Team 2 is given no clear name, so its field.clear is null and no handler is attached.
    if (field.clear) OnClick(field.clear, [this, f] { ClearMemberFile(f); });
    OnDrop(field.box, [this, team, f](const QMimeData& data) { DropMemberFile(team, f, data); });
    c.memberFiles[static_cast<std::size_t>(f)] = field.box;
    // For team 2, delUnit holds the null clear of the unit field, which ShowMember tests before
    // using it.
    if (f == 0) c.delUnit = field.clear;
  }
  QLabel* role = MakeLabel(page, Name("lblRole", s), QString::fromUtf8("역할 :"));
  // The label sits directly above the combo box: its top is 44 minus the font height, and the
  // combo box's top is 44.
  PlaceControl(page, role, 100, role->fontMetrics().height(), 156, 44 - role->fontMetrics().height(), true);
  c.cmbRole = new QComboBox(page);
  c.cmbRole->setObjectName(Name("cmbRole", s));
  PlaceControl(page, c.cmbRole, 140, 20, 156, 44, true);
  c.chkNotJoin = new QCheckBox(QString::fromUtf8(words.notJoin), page);
  c.chkNotJoin->setObjectName(Name("chkNotJoin", s));
  PlaceControl(page, c.chkNotJoin, 146, 18, 6, 70, true);
  c.chkPhoenix = new QCheckBox(QString::fromUtf8("소멸하지 않는 유닛"), page);
  c.chkPhoenix->setObjectName(Name("chkPhoenix", s));
  PlaceControl(page, c.chkPhoenix, 146, 18, 156, 70, true);
  // The flags store whenever they change, also when a member is shown.
  connect(c.chkNotJoin, &QCheckBox::toggled, this, [this, team] { HandleEvent([this, team] { chkNotJoin_Click(team); }); });
  connect(c.chkPhoenix, &QCheckBox::toggled, this, [this, team] { HandleEvent([this, team] { chkPhoenix_Click(team); }); });
  // Level and danger HP beside the self-danger strategy; the last words below.
  const OwnField fields[3] = {
      {"DefLevel", "초기 레벨  :", 6, 104, 40, &TeamControls::txtDefLevel, &frmProjectPlayer::cmdDefLevel_Click},
      {"DangerHPPercent", "위기HP% :", 79, 104, 40, &TeamControls::txtDangerHPPercent,
       &frmProjectPlayer::cmdDangerHPPercent_Click},
      {"LostMessage", "사망시의 메시지 :", 6, 176, 260, &TeamControls::txtLostMessage,
       &frmProjectPlayer::cmdLostMessage_Click}};
  for (const OwnField& f : fields) MakeTeamField(team, page, f, s);
}

// For example, "About" on team 2 makes lblAbout2, txtAbout2 and cmdAbout2.
void frmProjectPlayer::MakeTeamField(int team, QWidget* page, const OwnField& f, const char* suffix) {
  ValueField field = MakeValueField(page,
                                    {Name("lbl", f.stem, suffix), QString::fromUtf8(f.caption),
                                     Name("txt", f.stem, suffix), Name("cmd", f.stem, suffix), ""},
                                    f.left, f.top, f.width);
  auto handler = f.handler;
  // The handler is a member function pointer, called on this window with the team.
  OnClick(field.edit, [this, handler, team] { (this->*handler)(team); });
  // The box is stored into whichever TeamControls member f.box names.
  Controls(team).*f.box = field.box;
}

void frmProjectPlayer::BuildItemPage(int list) {
  // For example, list 6 is team 2, kind 3. Its frame is index kind + 1, which is 4, the
  // consumables tab.
  const int team = list / 4 + 1, kind = list % 4 + 1;
  QWidget* page = Controls(team).frames[static_cast<std::size_t>(kind + 1)];
  QLabel* caption = MakeLabel(page, QString("lblItem_%1").arg(list), QString::fromUtf8(kItemKinds[kind - 1].listCaption));
  PlaceControl(page, caption, 200, caption->fontMetrics().height(), 6, 6, true);
  QListWidget* box = new QListWidget(page);
  box->setObjectName(QString("lstItem_%1").arg(list));
  box->setSelectionMode(QAbstractItemView::SingleSelection);
  PlaceControl(page, box, 292, 150, 6, 20, true);
  lstItem[static_cast<std::size_t>(list)] = box;
  // Any change of selection enables or disables the row of buttons again.
  connect(box, &QListWidget::itemSelectionChanged, this,
          [this, team, kind] { HandleEvent([this, team, kind] { RefreshItemButtons(team, kind); }); });
  connect(box, &QListWidget::itemDoubleClicked, this, [this, list] {
    HandleEvent([this, list] {
      // A double click opens the count prompt only when the count button is enabled, that is,
      // while a line is selected.
      if (itemButtons_[static_cast<std::size_t>(list)][4]->isEnabled()) cmdItemCount_Click(list);
    });
  });
  struct Spec {
    const char* name;
    const char* caption;
    int width;
    void (frmProjectPlayer::*handler)(int);
  };
  // In the row below the list, left to right; stored as insert, remove, up, down, count, search.
  const Spec specs[6] = {{"cmdItemInit", "검색", 48, &frmProjectPlayer::cmdItemInit_Click},
                         {"cmdItemUp", "↑", 36, &frmProjectPlayer::cmdItemUp_Click},
                         {"cmdItemDown", "↓", 36, &frmProjectPlayer::cmdItemDown_Click},
                         {"cmdItemCount", "수치", 48, &frmProjectPlayer::cmdItemCount_Click},
                         {"cmdItemInsert", "…", 36, &frmProjectPlayer::cmdItemInsert_Click},
                         {"cmdItemRemove", "x", 36, &frmProjectPlayer::cmdItemRemove_Click}};
  // This maps creation order to storage index: search goes to 5, up to 2, down to 3, count to 4,
  // insert to 0 and remove to 1. That leaves slots 0 to 4 as insert, remove, up, down and count,
  // which is the order RefreshItemButtons expects.
  const int places[6] = {5, 2, 3, 4, 0, 1};
  int left = 6;
  for (int b = 0; b < 6; ++b) {
    QPushButton* button =
        MakeButton(page, QString("%1_%2").arg(specs[b].name).arg(list), QString::fromUtf8(specs[b].caption));
    PlaceControl(page, button, specs[b].width, 22, left, 178, true);
    // The buttons start at x = 6, 58, 98, 138, 190 and 230.
    left += specs[b].width + 4;
    auto handler = specs[b].handler;
    OnClick(button, [this, handler, list] { (this->*handler)(list); });
    itemButtons_[static_cast<std::size_t>(list)][static_cast<std::size_t>(places[b])] = button;
  }
}

void frmProjectPlayer::Form_Load() {
  setWindowTitle(QString::fromUtf8("주인공 파티"));
  for (int i = 0; i < 6; ++i) {
    // Tab i sits in row i / 3 and column i % 3. For example, tab 4 is at (102, 28).
    PlaceControl(this, tabs_.tabs[static_cast<std::size_t>(i)], kTabWidth, kTabHeight, 6 + (i % 3) * kTabWidth,
                 6 + (i / 3) * kTabHeight, true);
    // Every page is placed at y = 78 and left hidden here. optProperty_Click shows the chosen one.
    PlaceControl(this, tabs_.pages[static_cast<std::size_t>(i)], kPageWidth, kPageHeight, 0, kPageTop, false);
  }
  for (int t = 0; t < 2; ++t)
    PlaceControl(this, optTeam_[static_cast<std::size_t>(t)], kTabWidth * 3 / 2, kTabHeight,
                 6 + t * kTabWidth * 3 / 2, 6 + 2 * kTabHeight, true);
  // Both teams are filled before their member buttons get their numbers.
  LoadTeam(1);
  LoadTeam(2);
  for (int team = 1; team <= 2; ++team) {
    for (int n = 1; n <= 16; ++n) {
      QPushButton* button = Controls(team).optSubPage[static_cast<std::size_t>(n - 1)];
      button->setText(QString::number(n));
      QFont small = button->font();
      small.setPointSize(8);
      button->setFont(small);
      // Sixteen buttons, each 18 wide, fill a single row from x = 6 to x = 294.
      PlaceControl(Controls(team).frames[1], button, 18, 22, 6 + (n - 1) * 18, 6, true);
    }
  }
  // The client height is 78 + 210 + 6 = 294.
  ResizeFormClient(this, kPageWidth, kPageTop + kPageHeight + 6, false);
  optTeam_[0]->setChecked(true);
  // Showing the first tab goes through HandleEvent, like a click.
  HandleEvent([this] { optProperty_Click(0); });
}

void frmProjectPlayer::LoadTeam(int team) {
  TeamControls& c = Controls(team);
  // A step that fails is reported; the others still show what they can.
  LoadStep(this, [this, team, &c] {
    c.txtTeamName->setText(ToQ(TrimFixedString(Party(team).TeamName())));
    c.txtAbout->setText(ToQ(TrimFixedString(Party(team).TeamAbout())));
    c.txtWarFunds->setText(QString::number(Party(team).TeamWarFunds()));
  });
  LoadStep(this, [this, team, &c] {
    {
      // Filling the list is no choice of a role.
      QSignalBlocker quiet(c.cmbRole);
      c.cmbRole->clear();
      for (const char* role : kRoles) c.cmbRole->addItem(QString::fromUtf8(role));
      c.cmbRole->setCurrentIndex(-1);
    }
    // The signal is connected only after the list is filled, so filling the list calls no handler.
    // LoadTeam runs once per team, so each combo box is connected once.
    connect(c.cmbRole, &QComboBox::currentIndexChanged, this,
            [this, team] { HandleEvent([this, team] { cmbRole_Click(team); }); });
    // Member 1's role is read. A value outside 0 to 2 throws, so LoadStep reports this step. A
    // value in range is selected, and that selection already reaches cmbRole_Click.
    std::int32_t role = Party(team).MemberRole(1);
    if (role < 0 || role > 2) throw RunError(err::InvalidCall);
    c.cmbRole->setCurrentIndex(role);
  });
  // The picture may be missing or unreadable: the image then stays empty.
  Quietly([&] {
    QImage picture = ToQImage(SourceImport::ReadPicture(InfoPicturePath(team - 1)));
    // The picture replaces the image only when it could be converted.
    if (!picture.isNull()) c.imgSource->setPixmap(QPixmap::fromImage(picture));
  });
}

// ---- tabs, teams and members ----

void frmProjectPlayer::optProperty_Click(int index) {
  ShowPage(tabs_, index);
  // On the members tab, the team's first member is shown.
  if (index == 1) {
    ShowMember(shownTeam_, 0);
  } else if (index >= 2 && index <= 5) {
    // For example, team 2 on tab 3 gives list 5 and kind 2. The list is rebuilt from the record
    // before its buttons are set.
    int list = (shownTeam_ - 1) * 4 + index - 2;
    RefreshItemListAt(shownTeam_, index - 1, lstItem[static_cast<std::size_t>(list)]);
    RefreshItemButtons(shownTeam_, index - 1);
  }
}

void frmProjectPlayer::optTeam_Click(int team) {
  // Any other team number is ignored.
  if (team != 1 && team != 2) return;
  shownTeam_ = team;
  optTeam_[static_cast<std::size_t>(team - 1)]->setChecked(true);
  // All twelve frames are switched, so only the chosen team's frames remain visible.
  for (int t = 1; t <= 2; ++t)
    for (QWidget* frame : Controls(t).frames) frame->setVisible(t == team);
  // The current tab is shown again for the new team, falling back to tab 0 when none has been
  // chosen.
  optProperty_Click(tabs_.chosen < 0 ? 0 : tabs_.chosen);
}

void frmProjectPlayer::optSubPage_Click(int index) { ShowMember(1, index); }

void frmProjectPlayer::optSubPage2_Click(int index) { ShowMember(2, index); }

void frmProjectPlayer::ShowMember(int team, int index) {
  // An index outside 0 to 15 is ignored, and the selection stays as it was.
  if (index < 0 || index > 15) return;
  TeamControls& c = Controls(team);
  // First: the role list and the flags store into the member shown.
  (team == 2 ? SelectedMember2 : SelectedMember) = static_cast<std::int16_t>(index);
  c.optSubPage[static_cast<std::size_t>(index)]->setChecked(true);
  std::int16_t m = Member(team);
  clsProjectGorvPlayer& party = Party(team);
  ShowMemberFile(team, 0);
  std::int32_t role = party.MemberRole(m);
  // A stored role outside 0 to 2 shows no entry, and cmbRole_Click then stores nothing.
  c.cmbRole->setCurrentIndex(role >= 0 && role <= 2 ? role : -1);
  c.chkNotJoin->setChecked(party.MemberNotJoin(m) != 0);
  c.chkPhoenix->setChecked(party.MemberPhoenix(m) != 0);
  c.txtDefLevel->setText(QString::number(party.MemberDefaultLevel(m)));
  c.txtDangerHPPercent->setText(QString::number(party.MemberDangerHPPercent(m)));
  for (int f = 1; f < 4; ++f) ShowMemberFile(team, f);
  c.txtLostMessage->setText(ToQ(TrimFixedString(party.MemberLastMessage(m))));
  // The leader always has a unit.
  if (c.delUnit) c.delUnit->setEnabled(index != 0);
}

void frmProjectPlayer::ShowMemberFile(int team, int field) {
  const MemberFile& file = kMemberFiles[field];
  // The file title is fetched through the table's getter for the selected member, then trimmed.
  Controls(team).memberFiles[static_cast<std::size_t>(field)]->setText(
      ToQ(TrimFixedString((Party(team).*file.get)(Member(team)))));
}

// ---- team fields ----

void frmProjectPlayer::cmdTeamName_Click(int team) {
  QLineEdit* box = Controls(team).txtTeamName;
  QString old = box->text();
  AskText(box, Words(team).nameTitle, 16);
  // The record is written only when the text changed. Changing is called either way.
  if (box->text() != old) Party(team).SetTeamName(FromQ(box->text()));
  Changing();
}

void frmProjectPlayer::cmdWarFunds_Click(int team) {
  // The setter receives the accepted answer, and Changing is passed on separately.
  AskNumberField(Controls(team).txtWarFunds, {NumberCheck::Long, 0, 999999, 0, "초기 군자금"},
                 [&](std::int32_t answer) { Party(team).SetTeamWarFunds(answer); }, [this] { Changing(); });
}

void frmProjectPlayer::cmdAbout_Click(int team) {
  QLineEdit* box = Controls(team).txtAbout;
  QString old = box->text();
  AskText(box, Words(team).aboutTitle, 64);
  if (box->text() != old) Party(team).SetTeamAbout(FromQ(box->text()));
  Changing();
}

// ---- member fields ----

void frmProjectPlayer::cmbRole_Click(int team) {
  int role = Controls(team).cmbRole->currentIndex();
  // No role is shown for a value outside the list: nothing to store.
  if (role < 0) return;
  Party(team).SetMemberRole(Member(team), role);
  Changing();
}

void frmProjectPlayer::chkNotJoin_Click(int team) {
  // The flag is stored as 1 or 0.
  Party(team).SetMemberNotJoin(Member(team), Controls(team).chkNotJoin->isChecked() ? 1 : 0);
  Changing();
}

void frmProjectPlayer::chkPhoenix_Click(int team) {
  Party(team).SetMemberPhoenix(Member(team), Controls(team).chkPhoenix->isChecked() ? 1 : 0);
  Changing();
}

void frmProjectPlayer::cmdDefLevel_Click(int team) {
  AskNumberField(Controls(team).txtDefLevel, {NumberCheck::Integer, 1, 99, 1, "초기레벨"},
                 [&](std::int32_t answer) { Party(team).SetMemberDefaultLevel(Member(team), CheckedByte(answer)); },
                 [this] { Changing(); });
}

void frmProjectPlayer::cmdDangerHPPercent_Click(int team) {
  AskNumberField(
      Controls(team).txtDangerHPPercent, {NumberCheck::Integer, 1, 99, 33, Words(team).dangerTitle},
      [&](std::int32_t answer) { Party(team).SetMemberDangerHPPercent(Member(team), CheckedByte(answer)); },
      [this] { Changing(); });
}

void frmProjectPlayer::cmdLostMessage_Click(int team) {
  QLineEdit* box = Controls(team).txtLostMessage;
  QString old = box->text();
  AskText(box, "사망시의 메시지", 64);
  if (box->text() != old) Party(team).SetMemberLastMessage(Member(team), FromQ(box->text()));
  Changing();
}

void frmProjectPlayer::PickMemberFile(int team, int field) {
  const MemberFile& file = kMemberFiles[field];
  // Cancelling the choice leaves both the box and the record unchanged.
  std::optional<std::string> title = SelectResourceFileTitle(this, file.kind);
  if (!title) return;
  Controls(team).memberFiles[static_cast<std::size_t>(field)]->setText(ToQ(*title));
  (Party(team).*file.set)(Member(team), *title);
  Changing();
}

void frmProjectPlayer::ClearMemberFile(int field) {
  // This always acts on team 1, since only team 1 has clear buttons.
  Controls(1).memberFiles[static_cast<std::size_t>(field)]->clear();
  (Party(1).*kMemberFiles[field].set)(Member(1), "");
  Changing();
}

void frmProjectPlayer::DropMemberFile(int team, int field, const QMimeData& data) {
  const MemberFile& file = kMemberFiles[field];
  // Only a drop that DroppedResourceTitle accepts for the kind's extension is stored. Anything
  // else beeps. Changing is called in both cases.
  if (std::optional<std::string> title = DroppedResourceTitle(data, ResourceExtension(file.kind))) {
    Controls(team).memberFiles[static_cast<std::size_t>(field)]->setText(ToQ(*title));
    (Party(team).*file.set)(Member(team), *title);
  } else {
    QApplication::beep();
  }
  Changing();
}

// ---- the info-window pictures ----

void frmProjectPlayer::cmdSourcePath_Click(int index) {
  {
    // The hourglass shows only while the import runs, and its scope ends before the final
    // Changing.
    Hourglass hourglass(this);
    SetInfoWindowGraphic(index, kPictureBytes, kPictureWidth, kPictureHeight, InfoPicturePath(index), false, "");
    Changing();
  }
  Changing();
}

void frmProjectPlayer::imgSource_Drop(int index, const QMimeData& data) {
  {
    Hourglass hourglass(this);
    QList<QUrl> urls = data.urls();
    // Only the first dropped URL is used. With no URLs the name is empty, fails the BMP test and
    // beeps.
    std::string file = urls.isEmpty() ? std::string() : FromQ(urls.front().toLocalFile());
    // The extension is compared in upper case, so "pic.bmp" and "PIC.BMP" both pass.
    if (UpperAscii(FileExtension(file)) == "BMP") {
      SetInfoWindowGraphic(index, kPictureBytes, kPictureWidth, kPictureHeight, InfoPicturePath(index), true, file);
    } else {
      QApplication::beep();
    }
  }
  Changing();
}

void frmProjectPlayer::SetInfoWindowGraphic(int index, std::int32_t maxBytes, std::int32_t maxWidth,
                                            std::int32_t maxHeight, const std::string& destPath, bool fromDrop,
                                            const std::string& droppedPath) {
  const SourceImport source(PictureWording());
  // A drop uses droppedPath. Otherwise a file is chosen with the BMP filter, and maxBytes is given
  // as the limit.
  std::optional<std::string> file =
      source.ChooseFile(fromDrop, droppedPath, "비트맵 파일 (*.bmp)|*.bmp", maxBytes, nullptr);
  if (!file) return;
  TrueColorImage picture = SourceImport::ReadPicture(*file);
  // An unreadable picture is reported with the BadFormat description, and nothing is copied.
  if (picture.IsEmpty()) {
    source.PictureUnreadable(*file, RunError::DescriptionOf(err::BadFormat));
    return;
  }
  // CheckSize compares the picture against 360 by 104; when it fails, the import stops here.
  if (!source.CheckSize(*file, picture, maxWidth, maxHeight)) return;
  // The copy first: a picture that did not arrive is not shown either.
  try {
    // ResolveNoCase is applied to the source path, and the copy replaces any earlier picture at
    // destPath.
    CopyFileReplace(ResolveNoCase(*file), destPath);
  } catch (const RunError& e) {
    source.Failed(e.Description());
    return;
  }
  // Index 0 or 1 shows the picture on the image of team 1 or team 2.
  if (index == 0 || index == 1) Controls(index + 1).imgSource->setPixmap(QPixmap::fromImage(ToQImage(picture)));
}

// ---- held items ----

std::string frmProjectPlayer::RefreshItemList(int team, int kind, int slot) {
  const clsProjectGorvPlayer& party = Party(team);
  auto s = static_cast<std::int16_t>(slot);
  // An unused slot gives an empty line, which RefreshItemListAt takes as the end of the list.
  if (!party.TakeItemUse(kind, s)) return "";
  std::string title = party.TakeItemFile(kind, s);
  int count = party.TakeItemCount(kind, s);
  std::optional<std::string> name;
  // A title from the record is a name inside the work folder, never a path.
  std::optional<std::string> path =
      SafeJoin(TrimFixedString(WorkFolder), AddFileExtension(title, ResourceExtension(kItemKinds[kind - 1].kind)));
  // A name is looked up only when the path could be built and the file exists. Otherwise the line
  // shows kUnreadableItem.
  if (path && FileExists(*path)) name = ItemName(kind, *path);
  // For example, slot 7 with a count of 5 gives "No." + ZeroPad(7, 3) + " " + the name + " x" +
  // ZeroPad(5, 2).
  return "No." + ZeroPad(static_cast<std::int16_t>(slot), 3) + " " + name.value_or(kUnreadableItem) + " x" +
         ZeroPad(static_cast<std::int16_t>(count), 2);
}

bool frmProjectPlayer::RefreshItemListAt(int team, int kind, QListWidget* list) {
  list->clear();
  // The list stops at the first unused slot, so row r always shows slot r + 1. The result is true
  // only when all kItemSlots slots are in use.
  for (int slot = 1; slot <= kItemSlots; ++slot) {
    std::string line = RefreshItemList(team, kind, slot);
    if (line.empty()) return false;
    list->addItem(ToQ(line));
  }
  return true;
}

bool frmProjectPlayer::AddTakeItem(int team, int kind) {
  clsProjectGorvPlayer& party = Party(team);
  // The kind is cleared first, and every taken file then fills the slots from 1 upward.
  party.TakeItemClear(kind);
  std::string extension = ResourceExtension(kItemKinds[kind - 1].kind);
  int position = 1;
  // The candidates are all files in the work folder with the kind's extension, up to kItemSlots of
  // them.
  for (const std::string& name : FileNamesOf(WorkFolder, extension)) {
    if (position > kItemSlots) break;
    // Only a title that was taken uses up a slot, so the list has no gaps.
    if (party.TakeItemAdd(kind, GetBaseName(name), static_cast<std::int16_t>(position))) ++position;
  }
  return true;
}

int frmProjectPlayer::SelectedLine(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // A current item that is not selected counts as no line, and the result is -1.
  return item && item->isSelected() ? list->row(item) : -1;
}

void frmProjectPlayer::RefreshItemButtons(int team, int kind) {
  int index = (team - 1) * 4 + (kind - 1);
  // Team and kind must map to lists 0 to 7. Any other pair changes no button.
  if (index < 0 || index > 7) return;
  const QListWidget* list = lstItem[static_cast<std::size_t>(index)];
  auto& buttons = itemButtons_[static_cast<std::size_t>(index)];
  int p = SelectedLine(list);
  int n = list->count();
  // Insert, remove, up, down, count.
  buttons[0]->setEnabled(n < kItemSlots);
  buttons[1]->setEnabled(p >= 0);
  // With 3 lines and the last one selected (p = 2), up is on and down is off. With the first line
  // selected (p = 0), up is off.
  buttons[2]->setEnabled(p > 0 && n >= 2);
  buttons[3]->setEnabled(p >= 0 && p < n - 1 && n >= 2);
  buttons[4]->setEnabled(p >= 0);
}

void frmProjectPlayer::cmdItemInit_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  // The confirmation is asked only when the list already has lines, and No leaves everything as it
  // is.
  if (box->count() >= 1 &&
      MsgBox("편집중인 데이터를 파기하고 리스트를 초기화합니까？", mb::YesNo, "리스트 초기화") == mb::No)
    return;
  // The insert, remove, up, down and count buttons are disabled while the list is rebuilt. The
  // search button stays enabled.
  for (int b = 0; b < 5; ++b)
    itemButtons_[static_cast<std::size_t>(list)][static_cast<std::size_t>(b)]->setEnabled(false);
  AddTakeItem(team, kind);
  RefreshItemListAt(team, kind, box);
  // The first line is selected, so the buttons are set against a selection.
  if (box->count() > 0) box->setCurrentRow(0);
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemInsert_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  std::optional<std::string> title = SelectResourceFileTitle(this, kItemKinds[kind - 1].kind);
  if (!title) return;
  // With nothing selected, p is 0 and the title goes into slot 1. Otherwise it goes into the
  // selected line's slot.
  int p = std::max(SelectedLine(box), 0);
  // A title the list holds already is not added twice.
  Party(team).TakeItemAdd(kind, *title, static_cast<std::int16_t>(p + 1));
  RefreshItemListAt(team, kind, box);
  // The same row is selected again if the list still reaches it.
  if (p < box->count()) box->setCurrentRow(p);
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemRemove_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  int p = SelectedLine(box);
  if (p < 0) return;
  Party(team).TakeItemRemove(kind, static_cast<std::int16_t>(p + 1));
  RefreshItemListAt(team, kind, box);
  // Removing the last of 3 lines (p = 2) leaves 2 lines and selects row 1.
  if (box->count() > 0) box->setCurrentRow(std::min(p, box->count() - 1));
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemUp_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  int p = SelectedLine(box);
  // The first line cannot move up.
  if (p < 1) return;
  // Slot p + 1 swaps with slot p. Only the two lines involved are rewritten and the selection
  // follows the moved item, with no full rebuild.
  if (Party(team).TakeItemUp(kind, static_cast<std::int16_t>(p + 1))) {
    box->item(p)->setText(ToQ(RefreshItemList(team, kind, p + 1)));
    box->item(p - 1)->setText(ToQ(RefreshItemList(team, kind, p)));
    box->setCurrentRow(p - 1);
  }
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemDown_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  int p = SelectedLine(box);
  // The last line cannot move down.
  if (p < 0 || p + 1 >= box->count()) return;
  if (Party(team).TakeItemDown(kind, static_cast<std::int16_t>(p + 1))) {
    box->item(p)->setText(ToQ(RefreshItemList(team, kind, p + 1)));
    box->item(p + 1)->setText(ToQ(RefreshItemList(team, kind, p + 2)));
    box->setCurrentRow(p + 1);
  }
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemCount_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  int p = SelectedLine(box);
  if (p < 0) return;
  auto slot = static_cast<std::int16_t>(p + 1);
  // The prompt opens with the slot's current count.
  std::int32_t count = AskNumber(99, 0, Party(team).TakeItemCount(kind, slot), "소지숫자의 입력", "");
  Party(team).SetTakeItemCount(kind, slot, count);
  // Only the edited line is rewritten, so the selection stays where it was.
  box->item(p)->setText(ToQ(RefreshItemList(team, kind, slot)));
  Changing();
}

}  // namespace gv
