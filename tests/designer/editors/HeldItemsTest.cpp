// The party page's four lists of the items the party carries at the start:
// their lines, their buttons, and the search of the work folder.
#include <fstream>

#include "EditorsFixture.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResWeapon.h"

using namespace gv;
using namespace gvtest;

namespace {

class HeldItems : public EditorsTest {
 protected:
  HeldItems() {
    page = Party();
    party().TakeItemClear(1);
  }
  clsProjectGorvPlayer& party() { return w.ProjectPlayer1(); }
  QListWidget* Weapons() { return Control<QListWidget>(page, "lstItem_0"); }
  QPushButton* Cmd(const char* name) { return Control<QPushButton>(page, QString("%1_0").arg(name)); }
  // Insert, remove, up, down, count enabled.
  std::vector<bool> Buttons() {
    std::vector<bool> out;
    for (const char* name : {"cmdItemInsert", "cmdItemRemove", "cmdItemUp", "cmdItemDown", "cmdItemCount"})
      out.push_back(Cmd(name)->isEnabled());
    return out;
  }
  // Shows the weapons page, which reads the list afresh.
  void ShowWeapons() { Control<QPushButton>(page, "optProperty_2")->click(); }
  std::vector<std::string> Titles() {
    std::vector<std::string> out;
    for (std::int16_t s = 1; s <= 100 && party().TakeItemUse(1, s); ++s) out.push_back(party().TeamTakeWeaponFile(s));
    return out;
  }
  std::string WeaponName(const std::string& title) {
    clsResWeapon weapon;
    EXPECT_TRUE(weapon.InputFile(project + "/" + title + ".wpn"));
    return weapon.WeaponName();
  }

  frmProjectPlayer* page = nullptr;
};

}  // namespace

TEST_F(HeldItems, LinesShowSlotNameAndCount) {
  party().TakeItemAdd(1, "sword", 1);
  party().SetTeamTakeWeaponCount(1, 2);
  party().TakeItemAdd(1, "mace", 2);
  party().TakeItemAdd(1, "gone", 3);
  party().SetTeamTakeWeaponCount(3, 1);
  party().TakeItemAdd(1, "../sword", 4);
  party().SetTeamTakeWeaponCount(4, 150);
  EXPECT_EQ(page->RefreshItemList(1, 1, 1), "No.001 " + WeaponName("sword") + " x02");
  EXPECT_EQ(page->RefreshItemList(1, 1, 2), "No.002 " + WeaponName("mace") + " x00");
  EXPECT_EQ(page->RefreshItemList(1, 1, 3), "No.003 *불러올 수 없습니다.* x01");
  // A title is a name in the work folder, never a way out of it.
  EXPECT_EQ(page->RefreshItemList(1, 1, 4), "No.004 *불러올 수 없습니다.* x99");
  EXPECT_EQ(page->RefreshItemList(1, 1, 5), "");
  EXPECT_FALSE(page->RefreshItemListAt(1, 1, Weapons()));
  EXPECT_EQ(Weapons()->count(), 4);
  EXPECT_TRUE(dialogs.Messages().empty());
  // A file its class refuses (too long, too short) cannot be read either:
  // its line says so, and no box comes up at each rebuild of the list.
  std::ofstream(project + "/huge.wpn") << std::string(3000, 'h');
  std::ofstream(project + "/stub.wpn") << "GORV";
  party().TakeItemAdd(1, "huge", 5);
  party().TakeItemAdd(1, "stub", 6);
  EXPECT_EQ(page->RefreshItemList(1, 1, 5), "No.005 *불러올 수 없습니다.* x00");
  EXPECT_EQ(page->RefreshItemList(1, 1, 6), "No.006 *불러올 수 없습니다.* x00");
  EXPECT_TRUE(page->RefreshItemListAt(1, 1, Weapons()) == false);
  EXPECT_EQ(Weapons()->count(), 6);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(Control<QLabel>(page, "lblItem_0")->text(), QString::fromUtf8("소지 무기 :"));
}

TEST_F(HeldItems, ButtonsFollowTheSelectionAndTheLength) {
  ShowWeapons();
  EXPECT_EQ(Weapons()->count(), 0);
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false, false}));
  for (const char* title : {"sword", "mace", "spear"})
    party().TakeItemAdd(1, title, static_cast<std::int16_t>(Titles().size() + 1));
  ShowWeapons();
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false, false}));
  const std::pair<int, std::vector<bool>> states[] = {
      {0, {true, true, false, true, true}}, {1, {true, true, true, true, true}}, {2, {true, true, true, false, true}}};
  for (const auto& [row, expected] : states) {
    Weapons()->setCurrentRow(row);
    EXPECT_EQ(Buttons(), expected) << row;
  }
  party().TakeItemClear(1);
  party().TakeItemAdd(1, "sword", 1);
  ShowWeapons();
  Weapons()->setCurrentRow(0);
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false, true}));

  // A full list takes no further entry, selected or not.
  for (int n = 2; n <= 100; ++n) party().TakeItemAdd(1, "w" + std::to_string(n), static_cast<std::int16_t>(n));
  EXPECT_TRUE(page->RefreshItemListAt(1, 1, Weapons()));
  page->RefreshItemButtons(1, 1);
  EXPECT_FALSE(Cmd("cmdItemInsert")->isEnabled());
  Weapons()->setCurrentRow(50);
  EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true, true, true}));
}

TEST_F(HeldItems, InsertRemoveAndMoveKeepTheListInOrder) {
  for (const char* title : {"sword", "mace", "spear", "club", "longbow"})
    party().TakeItemAdd(1, title, static_cast<std::int16_t>(Titles().size() + 1));
  ShowWeapons();
  // Nothing selected: the new entry comes first.
  w.ProjectOpened();
  EXPECT_EQ(AnswerPicker([&] { Cmd("cmdItemInsert")->click(); }, "oakstaff.wpn"), "무기 (*.wpn)의 선택");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"oakstaff", "sword", "mace", "spear", "club", "longbow"}));
  EXPECT_EQ(Weapons()->currentRow(), 0);
  EXPECT_EQ(party().TeamTakeWeaponCount(1), 0);
  EXPECT_TRUE(w.Changed);
  // Before the selected line; a title held already is not added again.
  party().SetTeamTakeWeaponCount(5, 3);
  Weapons()->setCurrentRow(4);
  AnswerPicker([&] { Cmd("cmdItemInsert")->click(); }, "sword.wpn");
  EXPECT_EQ(Titles().size(), 6u);
  EXPECT_EQ(Weapons()->currentRow(), 4);
  // A cancelled pick changes nothing.
  w.ProjectOpened();
  AnswerPicker([&] { Cmd("cmdItemInsert")->click(); }, std::nullopt);
  EXPECT_FALSE(w.Changed);

  Weapons()->setCurrentRow(1);
  Cmd("cmdItemUp")->click();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"sword", "oakstaff", "mace", "spear", "club", "longbow"}));
  EXPECT_EQ(Weapons()->currentRow(), 0);
  EXPECT_FALSE(Cmd("cmdItemUp")->isEnabled());
  EXPECT_EQ(Weapons()->item(0)->text().toStdString(), "No.001 " + WeaponName("sword") + " x00");
  Weapons()->setCurrentRow(4);
  Cmd("cmdItemDown")->click();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"sword", "oakstaff", "mace", "spear", "longbow", "club"}));
  EXPECT_EQ(Weapons()->currentRow(), 5);
  EXPECT_EQ(Weapons()->item(5)->text().toStdString(), "No.006 " + WeaponName("club") + " x03");

  // Removing the last line selects the new last one.
  Cmd("cmdItemRemove")->click();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"sword", "oakstaff", "mace", "spear", "longbow"}));
  EXPECT_EQ(Weapons()->currentRow(), 4);
  Weapons()->setCurrentRow(1);
  Cmd("cmdItemRemove")->click();
  EXPECT_EQ(Weapons()->currentRow(), 1);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"sword", "mace", "spear", "longbow"}));

  // The count: by its button or a double click on the line.
  Button(&w, "chkProjectPlayer")->click();
  NumberAsked asked = AnswerNumber([&] { Cmd("cmdItemCount")->click(); }, "7");
  EXPECT_EQ(asked.title, "소지숫자의 입력");
  EXPECT_EQ(asked.start, "0");
  EXPECT_EQ(party().TeamTakeWeaponCount(2), 7);
  EXPECT_EQ(Weapons()->item(1)->text().toStdString(), "No.002 " + WeaponName("mace") + " x07");
  QPoint line = Weapons()->visualItemRect(Weapons()->item(1)).center();
  AnswerNumber(
      [&] {
        QTest::mouseClick(Weapons()->viewport(), Qt::LeftButton, {}, line);
        QTest::mouseDClick(Weapons()->viewport(), Qt::LeftButton, {}, line);
      },
      "100");
  EXPECT_EQ(party().TeamTakeWeaponCount(2), 7);

  while (Weapons()->count() > 0) {
    Weapons()->setCurrentRow(0);
    Cmd("cmdItemRemove")->click();
  }
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(HeldItems, TheSearchFillsTheListFromTheWorkFolder) {
  // An empty list is filled without a question.
  ShowWeapons();
  dialogs.Clear();
  w.ProjectOpened();
  Cmd("cmdItemInit")->click();
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"club", "longbow", "mace", "oakstaff", "spear", "sword"}));
  EXPECT_EQ(Weapons()->currentRow(), 0);
  EXPECT_TRUE(w.Changed);

  // Asked first when the list holds lines; No keeps them.
  party().SetTeamTakeWeaponCount(1, 5);
  dialogs.AnswerMsgBox(mb::No);
  Cmd("cmdItemInit")->click();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "편집중인 데이터를 파기하고 리스트를 초기화합니까？");
  EXPECT_EQ(dialogs.shown()[0].title, "리스트 초기화");
  EXPECT_EQ(dialogs.shown()[0].style, mb::YesNo);
  EXPECT_EQ(party().TeamTakeWeaponCount(1), 5);

  // Two files whose names share the part before the first dot make one
  // title; the list has no gap behind it.
  for (std::string name : {"a.x.wpn", "a.y.wpn"}) fs::copy_file(project + "/club.wpn", project + "/" + name);
  for (int n = 0; n < 120; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "z%03d.wpn", n);
    fs::copy_file(project + "/club.wpn", project + "/" + name);
  }
  party().TakeItemAdd(2, "cloak", 1);
  const std::vector<std::uint8_t> before = party().Record().Bytes();
  dialogs.AnswerMsgBox(mb::Yes);
  Cmd("cmdItemInit")->click();
  std::vector<std::string> titles = Titles();
  ASSERT_EQ(titles.size(), 100u);
  EXPECT_EQ(titles[0], "a");
  EXPECT_EQ(titles[1], "club");
  EXPECT_EQ(titles[6], "sword");
  EXPECT_EQ(titles[99], "z092");
  for (std::int16_t s = 1; s <= 100; ++s) EXPECT_EQ(party().TeamTakeWeaponCount(s), 0);
  EXPECT_EQ(Weapons()->count(), 100);
  EXPECT_FALSE(Cmd("cmdItemInsert")->isEnabled());
  // The other kinds are left as they were.
  EXPECT_EQ(party().TeamTakeClothFile(1), "cloak");
  EXPECT_NE(party().Record().Bytes(), before);
}
