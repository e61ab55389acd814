#include "designer/editors/frmProjectPlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <cstdlib>
#include <optional>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/ui/FormLayout.h"
#include "designer/shell/DesignerArt.h"
#include "designer/shell/Hourglass.h"
#include "designer/shell/frmSelectFile.h"
#include "designer/shell/frmShell.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/shell/modEditor.h"
#include "platform/DialogService.h"
#include "platform/FileLookup.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResCloth.h"
#include "resources/clsResKeyItem.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"

namespace gv {
namespace {

constexpr int kPageWidth = 304, kPageHeight = 210, kTabWidth = 96, kTabHeight = 22;
constexpr int kItemSlots = clsProjectGorvPlayer::ItemEntries;
constexpr std::int32_t kPictureBytes = 65536, kPictureWidth = 360, kPictureHeight = 104;
const char* const kUnreadableItem = "*불러올 수 없습니다.*";

// The unit and the three strategies of a member.
struct MemberFile {
  const char* key;
  const char* label;
  const char* caption;
  ResourceKind kind;
  std::string (clsProjectGorvPlayer::*get)(std::int16_t) const;
  void (clsProjectGorvPlayer::*set)(std::int16_t, const std::string&);
};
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

const char* const kRoles[3] = {"통상 참가", "절대 참가", "게스트 참가"};

std::string HeldTitle(const clsProjectGorvPlayer& party, int kind, std::int16_t slot) {
  switch (kind) {
    case 1:
      return party.TeamTakeWeaponFile(slot);
    case 2:
      return party.TeamTakeClothFile(slot);
    case 3:
      return party.TeamTakeUsableItemFile(slot);
    default:
      return party.TeamTakeKeyItemFile(slot);
  }
}

int HeldCount(const clsProjectGorvPlayer& party, int kind, std::int16_t slot) {
  switch (kind) {
    case 1:
      return party.TeamTakeWeaponCount(slot);
    case 2:
      return party.TeamTakeClothCount(slot);
    case 3:
      return party.TeamTakeUsableItemCount(slot);
    default:
      return party.TeamTakeKeyItemCount(slot);
  }
}

void SetHeldCount(clsProjectGorvPlayer& party, int kind, std::int16_t slot, std::int32_t count) {
  switch (kind) {
    case 1:
      party.SetTeamTakeWeaponCount(slot, count);
      break;
    case 2:
      party.SetTeamTakeClothCount(slot, count);
      break;
    case 3:
      party.SetTeamTakeUsableItemCount(slot, count);
      break;
    default:
      party.SetTeamTakeKeyItemCount(slot, count);
      break;
  }
}

// The item's name from its file; the resource class reports a file it refuses.
std::string ItemName(int kind, const std::string& path) {
  switch (kind) {
    case 1: {
      clsResWeapon item;
      item.InputFile(path);
      return item.WeaponName();
    }
    case 2: {
      clsResCloth item;
      item.InputFile(path);
      return item.ClothName();
    }
    case 3: {
      clsResUsableItem item;
      item.InputFile(path);
      return item.ItemName();
    }
    default: {
      clsResKeyItem item;
      item.InputFile(path);
      return item.KeyName();
    }
  }
}

std::string WorkFile(const std::string& name) { return FolderWithSeparator(TrimFixedString(WorkFolder)) + name; }

// A refused picture: what went wrong, if anything, then the refusal.
void RefusePicture(const std::string& description) { MsgBox(description + "\r\n" + "소스를 설정할 수 없습니다."); }

}  // namespace

frmProjectPlayer::frmProjectPlayer(frmShell& owner) : QWidget(&owner, Qt::Window), shell_(owner) {
  setObjectName("frmProjectPlayer");
  setFont(DesignerFont());
  tabs_ =
      MakePageTabs(this, {"기본", "멤버", "무기", "방어기구", "소모품", "키"}, [this](int i) { optProperty_Click(i); });
  BuildBasicPage(tabs_.pages[0]);
  BuildMemberPage(tabs_.pages[1]);
  for (int list = 0; list < 4; ++list) BuildItemPage(tabs_.pages[static_cast<std::size_t>(list + 2)], list);
  Form_Load();
}

clsProjectGorvPlayer& frmProjectPlayer::Party(int team) {
  return team == 2 ? shell_.ProjectPlayer2() : shell_.ProjectPlayer1();
}

void frmProjectPlayer::Changing() { shell_.Changing(); }

std::string frmProjectPlayer::InfoPicturePath(int index) { return WorkFile(index == 1 ? "gorvpc2.rg" : "gorvpc1.rg"); }

// ---- building the pages ----

void frmProjectPlayer::BuildBasicPage(QWidget* page) {
  ValueField about =
      MakeValueField(page, {"lblAbout1", QString::fromUtf8("설명 :"), "txtAbout1", "cmdAbout1", ""}, 6, 18, 260);
  OnClick(about.edit, [this] { cmdAbout1_Click(); });
  ValueField funds = MakeValueField(
      page, {"lblWarFunds1", QString::fromUtf8("군자금 :"), "txtWarFunds1", "cmdWarFunds1", ""}, 6, 54, 115);
  OnClick(funds.edit, [this] { cmdWarFunds1_Click(); });
  PlaceControl(page, MakeLabel(page, "lblSourcePathTitle_0", QString::fromUtf8("정보 윈도우의 그래픽 :")), 200, 13, 6,
               80, true);
  imgSource = MakeLabel(page, "imgSource_0", "");
  imgSource->setScaledContents(true);
  imgSource->setFrameShape(QFrame::Box);
  PlaceControl(page, imgSource, 244, 74, 6, 94, true);
  QPushButton* pick = MakeButton(page, "cmdSourcePath_0", QString::fromUtf8("…"));
  PlaceControl(page, pick, 22, 18, 255, 94, true);
  OnClick(pick, [this] { cmdSourcePath_Click(0); });
  OnDoubleClick(imgSource, [pick] { pick->click(); });
  OnDrop(imgSource, [this](const QMimeData& data) { imgSource_Drop(0, data); });
}

void frmProjectPlayer::BuildMemberPage(QWidget* page) {
  for (int i = 0; i < 16; ++i) {
    QPushButton* button = MakeOptionButton(page, QString("optSubPage_%1").arg(i), "");
    OnClick(button, [this, i] { optSubPage_Click(i); });
    optSubPage[static_cast<std::size_t>(i)] = button;
  }
  // Unit and role, the two flags, level and danger HP, then the strategies.
  const int places[4][2] = {{6, 44}, {6, 140}, {156, 140}, {6, 176}};
  for (int f = 0; f < 4; ++f) {
    const MemberFile& file = kMemberFiles[f];
    QString key = file.key;
    ValueField field =
        MakeValueField(page, {file.label, QString::fromUtf8(file.caption), "txt" + key, "cmd" + key, "del" + key},
                       places[f][0], places[f][1], 95);
    OnClick(field.edit, [this, f] { PickMemberFile(f); });
    OnClick(field.clear, [this, f] { ClearMemberFile(f); });
    OnDrop(field.box, [this, f](const QMimeData&) { DropMemberFile(f); });
    memberFiles_[static_cast<std::size_t>(f)] = field.box;
    if (f == 0) delUnit = field.clear;
  }
  PlaceControl(page, MakeLabel(page, "lblRole", QString::fromUtf8("역할 :")), 100, 13, 156, 32, true);
  cmbRole = new QComboBox(page);
  cmbRole->setObjectName("cmbRole");
  PlaceControl(page, cmbRole, 140, 20, 156, 44, true);
  chkNotJoin = new QCheckBox(QString::fromUtf8("초기파티에 미참가"), page);
  chkNotJoin->setObjectName("chkNotJoin");
  PlaceControl(page, chkNotJoin, 146, 18, 6, 70, true);
  chkPhoenix = new QCheckBox(QString::fromUtf8("소멸하지 않는 유닛"), page);
  chkPhoenix->setObjectName("chkPhoenix");
  PlaceControl(page, chkPhoenix, 146, 18, 156, 70, true);
  // The flags store whenever they change, also when a member is shown.
  connect(chkNotJoin, &QCheckBox::toggled, this, [this] { HandleEvent([this] { chkNotJoin_Click(); }); });
  connect(chkPhoenix, &QCheckBox::toggled, this, [this] { HandleEvent([this] { chkPhoenix_Click(); }); });
  ValueField level = MakeValueField(
      page, {"lblDefLevel", QString::fromUtf8("초기 레벨  :"), "txtDefLevel", "cmdDefLevel", ""}, 6, 104, 115);
  OnClick(level.edit, [this] { cmdDefLevel_Click(); });
  ValueField danger = MakeValueField(
      page, {"lblDangerHPPercent", QString::fromUtf8("위기HP% :"), "txtDangerHPPercent", "cmdDangerHPPercent", ""}, 156,
      104, 115);
  OnClick(danger.edit, [this] { cmdDangerHPPercent_Click(); });
}

void frmProjectPlayer::BuildItemPage(QWidget* page, int list) {
  PlaceControl(page, MakeLabel(page, QString("lblItem_%1").arg(list), QString::fromUtf8(kItemKinds[list].listCaption)),
               200, 13, 6, 6, true);
  QListWidget* box = new QListWidget(page);
  box->setObjectName(QString("lstItem_%1").arg(list));
  box->setSelectionMode(QAbstractItemView::SingleSelection);
  PlaceControl(page, box, 292, 150, 6, 20, true);
  lstItem[static_cast<std::size_t>(list)] = box;
  int team = list / 4 + 1, kind = list % 4 + 1;
  connect(box, &QListWidget::itemSelectionChanged, this,
          [this, team, kind] { HandleEvent([this, team, kind] { RefreshItemButtons(team, kind); }); });
  connect(box, &QListWidget::itemDoubleClicked, this, [this, list] {
    HandleEvent([this, list] {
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
  const int places[6] = {5, 2, 3, 4, 0, 1};
  int left = 6;
  for (int b = 0; b < 6; ++b) {
    QPushButton* button =
        MakeButton(page, QString("%1_%2").arg(specs[b].name).arg(list), QString::fromUtf8(specs[b].caption));
    PlaceControl(page, button, specs[b].width, 22, left, 178, true);
    left += specs[b].width + 4;
    auto handler = specs[b].handler;
    OnClick(button, [this, handler, list] { (this->*handler)(list); });
    itemButtons_[static_cast<std::size_t>(list)][static_cast<std::size_t>(places[b])] = button;
  }
}

// ---- loading ----

void frmProjectPlayer::Form_Load() {
  setWindowTitle(QString::fromUtf8("주인공 파티"));
  for (int i = 0; i < 6; ++i) {
    PlaceControl(this, tabs_.tabs[static_cast<std::size_t>(i)], kTabWidth, kTabHeight, 6 + (i % 3) * kTabWidth,
                 6 + (i / 3) * kTabHeight, true);
    PlaceControl(this, tabs_.pages[static_cast<std::size_t>(i)], kPageWidth, kPageHeight, 0, 6 + 2 * kTabHeight + 6,
                 false);
  }
  // A step that fails is reported; the others still show what they can.
  LoadStep(this, [this] {
    findChild<QLineEdit*>("txtAbout1")->setText(ToQ(TrimFixedString(Party().TeamAbout())));
    findChild<QLineEdit*>("txtWarFunds1")->setText(QString::number(Party().TeamWarFunds()));
  });
  LoadStep(this, [this] {
    {
      // Filling the list is no choice of a role.
      QSignalBlocker quiet(cmbRole);
      cmbRole->clear();
      for (const char* role : kRoles) cmbRole->addItem(QString::fromUtf8(role));
      cmbRole->setCurrentIndex(-1);
    }
    connect(cmbRole, &QComboBox::currentIndexChanged, this, [this] { HandleEvent([this] { cmbRole_Click(); }); });
    std::int32_t role = Party().MemberRole(1);
    if (role < 0 || role > 2) throw RunError(err::InvalidCall);
    cmbRole->setCurrentIndex(role);
  });
  // The picture may be missing or unreadable: the image then stays empty.
  try {
    QImageReader reader(ToQ(ResolveNoCase(InfoPicturePath(0))));
    QImage picture = reader.read();
    if (!picture.isNull()) imgSource->setPixmap(QPixmap::fromImage(picture));
  } catch (const std::exception&) {
  }
  for (int n = 1; n <= 16; ++n) {
    QPushButton* button = optSubPage[static_cast<std::size_t>(n - 1)];
    button->setText(QString::number(n));
    QFont small = button->font();
    small.setPointSize(8);
    button->setFont(small);
    PlaceControl(tabs_.pages[1], button, 18, 22, 6 + (n - 1) * 18, 6, true);
  }
  ResizeFormClient(this, kPageWidth, 6 + 2 * kTabHeight + 6 + kPageHeight + 6, false);
  setFixedSize(size());
  HandleEvent([this] { optProperty_Click(0); });
}

// ---- tabs and members ----

void frmProjectPlayer::optProperty_Click(int index) {
  ShowPage(tabs_, index);
  if (index == 1) {
    optSubPage_Click(0);
  } else if (index >= 2 && index <= 5) {
    RefreshItemListAt(1, index - 1, lstItem[static_cast<std::size_t>(index - 2)]);
    RefreshItemButtons(1, index - 1);
  }
}

void frmProjectPlayer::optSubPage_Click(int index) {
  if (index < 0 || index > 15) return;
  // First: the role list and the flags store into the member shown.
  SelectedMember = static_cast<std::int16_t>(index);
  optSubPage[static_cast<std::size_t>(index)]->setChecked(true);
  auto m = static_cast<std::int16_t>(index + 1);
  clsProjectGorvPlayer& party = Party();
  ShowMemberFile(0);
  std::int32_t role = party.MemberRole(m);
  cmbRole->setCurrentIndex(role >= 0 && role <= 2 ? role : -1);
  chkNotJoin->setChecked(party.MemberNotJoin(m) != 0);
  chkPhoenix->setChecked(party.MemberPhoenix(m) != 0);
  findChild<QLineEdit*>("txtDefLevel")->setText(QString::number(party.MemberDefaultLevel(m)));
  findChild<QLineEdit*>("txtDangerHPPercent")->setText(QString::number(party.MemberDangerHPPercent(m)));
  for (int f = 1; f < 4; ++f) ShowMemberFile(f);
  // The leader always has a unit.
  delUnit->setEnabled(index != 0);
}

void frmProjectPlayer::ShowMemberFile(int field) {
  const MemberFile& file = kMemberFiles[field];
  memberFiles_[static_cast<std::size_t>(field)]->setText(
      ToQ(TrimFixedString((Party().*file.get)(static_cast<std::int16_t>(SelectedMember + 1)))));
}

// ---- party fields ----

void frmProjectPlayer::cmdWarFunds1_Click() {
  auto* box = findChild<QLineEdit*>("txtWarFunds1");
  std::string text = FromQ(box->text());
  std::int32_t start = IsLongValue(text) ? static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10)) : 0;
  std::int32_t answer = AskNumber(999999, 0, start, "초기 군자금", "");
  box->setText(QString::number(answer));
  Party().SetTeamWarFunds(answer);
  Changing();
}

void frmProjectPlayer::cmdAbout1_Click() {
  auto* box = findChild<QLineEdit*>("txtAbout1");
  QString old = box->text();
  AskText(box, "주인공 파티의 설명", 64);
  if (box->text() != old) Party().SetTeamAbout(FromQ(box->text()));
  Changing();
}

void frmProjectPlayer::cmbRole_Click() {
  int role = cmbRole->currentIndex();
  // No role is shown for a value outside the list: nothing to store.
  if (role < 0) return;
  Party().SetMemberRole(static_cast<std::int16_t>(SelectedMember + 1), role);
  Changing();
}

void frmProjectPlayer::chkNotJoin_Click() {
  Party().SetMemberNotJoin(static_cast<std::int16_t>(SelectedMember + 1), chkNotJoin->isChecked() ? 1 : 0);
  Changing();
}

void frmProjectPlayer::chkPhoenix_Click() {
  Party().SetMemberPhoenix(static_cast<std::int16_t>(SelectedMember + 1), chkPhoenix->isChecked() ? 1 : 0);
  Changing();
}

namespace {

// A member's byte field asked in the number dialog; the start is the box's
// number when it is one, else `fallback`.
std::int32_t AskMemberNumber(QLineEdit* box, std::int32_t fallback, std::int32_t min, const std::string& title) {
  std::string text = FromQ(box->text());
  std::int32_t start =
      IsIntegerValue(text) ? static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10)) : fallback;
  std::int32_t answer = AskNumber(99, min, start, title, "");
  box->setText(QString::number(answer));
  return answer;
}

}  // namespace

void frmProjectPlayer::cmdDefLevel_Click() {
  std::int32_t answer = AskMemberNumber(findChild<QLineEdit*>("txtDefLevel"), 1, 1, "초기레벨");
  if (answer >= 0 && answer <= 255)
    Party().SetMemberDefaultLevel(static_cast<std::int16_t>(SelectedMember + 1), static_cast<std::uint8_t>(answer));
  Changing();
}

void frmProjectPlayer::cmdDangerHPPercent_Click() {
  std::int32_t answer =
      AskMemberNumber(findChild<QLineEdit*>("txtDangerHPPercent"), 33, 1, "위기라고 판단하는 HP의 비율");
  if (answer >= 0 && answer <= 255)
    Party().SetMemberDangerHPPercent(static_cast<std::int16_t>(SelectedMember + 1), static_cast<std::uint8_t>(answer));
  Changing();
}

void frmProjectPlayer::PickMemberFile(int field) {
  const MemberFile& file = kMemberFiles[field];
  std::optional<std::string> title = SelectResourceFileTitle(this, file.kind);
  if (!title) return;
  memberFiles_[static_cast<std::size_t>(field)]->setText(ToQ(*title));
  (Party().*file.set)(static_cast<std::int16_t>(SelectedMember + 1), *title);
  Changing();
}

void frmProjectPlayer::ClearMemberFile(int field) {
  memberFiles_[static_cast<std::size_t>(field)]->clear();
  (Party().*kMemberFiles[field].set)(static_cast<std::int16_t>(SelectedMember + 1), "");
  Changing();
}

void frmProjectPlayer::DropMemberFile(int field) {
  const MemberFile& file = kMemberFiles[field];
  if (std::optional<std::string> title = DroppedResourceTitle(ResourceExtension(file.kind))) {
    memberFiles_[static_cast<std::size_t>(field)]->setText(ToQ(*title));
    (Party().*file.set)(static_cast<std::int16_t>(SelectedMember + 1), *title);
  } else {
    QApplication::beep();
  }
  Changing();
}

// ---- the info-window picture ----

void frmProjectPlayer::cmdSourcePath_Click(int index) {
  {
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
    std::string file = urls.isEmpty() ? std::string() : FromQ(urls.front().toLocalFile());
    std::string extension = FileExtension(file);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "bmp") {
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
  std::string file;
  if (fromDrop) {
    file = TrimFixedString(droppedPath);
  } else {
    FileDialogRequest request;
    request.filter = "비트맵 파일 (*.bmp)|*.bmp";
    std::optional<std::string> chosen = Dialogs().OpenFile(request);
    if (!chosen) return;
    file = *chosen;
  }
  if (!FileExists(file)) {
    MsgBox(file + " 는 없습니다.");
    return;
  }
  std::string path = ResolveNoCase(file);
  if (FileLength(path) > maxBytes) {
    MsgBox(file + " 사용할 수 없습니다. 파일 사이즈가 너무 큽니다.");
    RefusePicture("");
    return;
  }
  QImage picture = QImageReader(ToQ(path)).read();
  if (picture.isNull()) {
    RefusePicture(RunError::DescriptionOf(err::BadFormat));
    return;
  }
  if (picture.width() != maxWidth || picture.height() != maxHeight) {
    MsgBox(file + " 사이즈가 부적절합니다.\r\n사용가 능한 그림은 ，가로 " + std::to_string(maxWidth) + "도트，세로 " +
           std::to_string(maxHeight) + "도트 에 한합니다.");
    RefusePicture("");
    return;
  }
  // The copy first: a picture that did not arrive is not shown either.
  try {
    CopyFileReplace(path, destPath);
  } catch (const RunError& e) {
    RefusePicture(e.Description());
    return;
  }
  if (index == 0) imgSource->setPixmap(QPixmap::fromImage(picture));
}

// ---- held items ----

std::string frmProjectPlayer::RefreshItemList(int team, int kind, int slot) {
  const clsProjectGorvPlayer& party = Party(team);
  auto s = static_cast<std::int16_t>(slot);
  if (!party.TakeItemUse(kind, s)) return "";
  std::string title = HeldTitle(party, kind, s);
  int count = HeldCount(party, kind, s);
  std::string name = kUnreadableItem;
  // A title from the record is a name inside the work folder, never a path.
  std::optional<std::string> path =
      SafeJoin(TrimFixedString(WorkFolder), AddFileExtension(title, ResourceExtension(kItemKinds[kind - 1].kind)));
  if (path && FileExists(*path)) name = ItemName(kind, *path);
  return "No." + ZeroPad(static_cast<std::int16_t>(slot), 3) + " " + name + " x" +
         ZeroPad(static_cast<std::int16_t>(count), 2);
}

bool frmProjectPlayer::RefreshItemListAt(int team, int kind, QListWidget* list) {
  list->clear();
  for (int slot = 1; slot <= kItemSlots; ++slot) {
    std::string line = RefreshItemList(team, kind, slot);
    if (line.empty()) return false;
    list->addItem(ToQ(line));
  }
  return true;
}

bool frmProjectPlayer::AddTakeItem(int team, int kind) {
  clsProjectGorvPlayer& party = Party(team);
  party.TakeItemClear(kind);
  std::string extension = ResourceExtension(kItemKinds[kind - 1].kind);
  int position = 1;
  for (const std::string& name : FileNamesOf(WorkFolder, extension)) {
    if (position > kItemSlots) break;
    // Only a title that was taken uses up a slot, so the list has no gaps.
    if (party.TakeItemAdd(kind, GetBaseName(name), static_cast<std::int16_t>(position))) ++position;
  }
  return true;
}

int frmProjectPlayer::SelectedLine(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? list->row(item) : -1;
}

void frmProjectPlayer::RefreshItemButtons(int team, int kind) {
  int index = (team - 1) * 4 + (kind - 1);
  // The page holds the lists of the first party only.
  if (index < 0 || index > 3) return;
  const QListWidget* list = lstItem[static_cast<std::size_t>(index)];
  auto& buttons = itemButtons_[static_cast<std::size_t>(index)];
  int p = SelectedLine(list);
  int n = list->count();
  // Insert, remove, up, down, count.
  buttons[0]->setEnabled(n < kItemSlots);
  buttons[1]->setEnabled(p >= 0);
  buttons[2]->setEnabled(p > 0 && n >= 2);
  buttons[3]->setEnabled(p >= 0 && p < n - 1 && n >= 2);
  buttons[4]->setEnabled(p >= 0);
}

void frmProjectPlayer::cmdItemInit_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  if (box->count() >= 1 &&
      MsgBox("편집중인 데이터를 파기하고 리스트를 초기화합니까？", mb::YesNo, "리스트 초기화") == mb::No)
    return;
  for (int b = 0; b < 5; ++b)
    itemButtons_[static_cast<std::size_t>(list)][static_cast<std::size_t>(b)]->setEnabled(false);
  AddTakeItem(team, kind);
  RefreshItemListAt(team, kind, box);
  if (box->count() > 0) box->setCurrentRow(0);
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemInsert_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  std::optional<std::string> title = SelectResourceFileTitle(this, kItemKinds[kind - 1].kind);
  if (!title) return;
  int p = std::max(SelectedLine(box), 0);
  // A title the list holds already is not added twice.
  Party(team).TakeItemAdd(kind, *title, static_cast<std::int16_t>(p + 1));
  RefreshItemListAt(team, kind, box);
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
  if (box->count() > 0) box->setCurrentRow(std::min(p, box->count() - 1));
  RefreshItemButtons(team, kind);
  Changing();
}

void frmProjectPlayer::cmdItemUp_Click(int list) {
  int team = list / 4 + 1, kind = list % 4 + 1;
  QListWidget* box = lstItem[static_cast<std::size_t>(list)];
  int p = SelectedLine(box);
  if (p < 1) return;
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
  std::int32_t count = AskNumber(99, 0, HeldCount(Party(team), kind, slot), "소지숫자의 입력", "");
  SetHeldCount(Party(team), kind, slot, count);
  box->item(p)->setText(ToQ(RefreshItemList(team, kind, slot)));
  Changing();
}

}  // namespace gv
