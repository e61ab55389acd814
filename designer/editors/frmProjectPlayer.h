#pragma once
// The party page: the player's party (the first party record) with its war
// funds, description and info-window picture, its 16 members (unit, role,
// flags, level, danger HP and three strategies) and the four lists of items
// it carries at the start. Every edit goes into the main window's party
// record at once and marks the project changed; the second party keeps what
// its file holds.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "designer/shell/PageControls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace gv {

class clsProjectGorvPlayer;
class frmShell;

class frmProjectPlayer : public QWidget {
  Q_OBJECT

 public:
  explicit frmProjectPlayer(frmShell& owner);

  // The member slot shown, 0 to 15 (the member number less 1).
  std::int16_t SelectedMember = 0;

  // Tab i (0 to 5) chosen: the member tab shows member 1, an item tab reads
  // its list afresh.
  void optProperty_Click(int index);
  // Member Index + 1 shown.
  void optSubPage_Click(int index);

  // ---- held items (team 1 or 2; kind 1 weapon, 2 armour, 3 consumable, 4 key item) ----
  // The list line of one slot: "No.007 Longsword x02"; empty for a free slot.
  std::string RefreshItemList(int team, int kind, int slot);
  // Fills the list with the lines of the used slots; true when all 100 are.
  bool RefreshItemListAt(int team, int kind, QListWidget* list);
  // The kind's list becomes the kind's files of the work folder, in name
  // order, at most 100. Always true.
  bool AddTakeItem(int team, int kind);
  // Enables the list's buttons for its selection and length.
  void RefreshItemButtons(int team, int kind);
  // Takes a new info-window picture (index 0: this party's) from the file
  // dialog or from `droppedPath`: it must be `maxWidth` x `maxHeight` pixels
  // and at most `maxBytes` long, and is copied to `destPath`. A refused
  // picture is reported and changes nothing.
  void SetInfoWindowGraphic(int index, std::int32_t maxBytes, std::int32_t maxWidth, std::int32_t maxHeight,
                            const std::string& destPath, bool fromDrop, const std::string& droppedPath);

 private:
  void BuildBasicPage(QWidget* page);
  void BuildMemberPage(QWidget* page);
  void BuildItemPage(QWidget* page, int list);
  void Form_Load();
  clsProjectGorvPlayer& Party(int team = 1);
  void Changing();
  // The path of a picture index's file in the work folder.
  static std::string InfoPicturePath(int index);

  void cmdWarFunds1_Click();
  void cmdAbout1_Click();
  void cmdSourcePath_Click(int index);
  void imgSource_Drop(int index, const QMimeData& data);
  void cmbRole_Click();
  void chkNotJoin_Click();
  void chkPhoenix_Click();
  void cmdDefLevel_Click();
  void cmdDangerHPPercent_Click();
  // The unit and strategy fields: 0 unit, 1 default, 2 self-danger, 3 friend-danger strategy.
  void PickMemberFile(int field);
  void ClearMemberFile(int field);
  void DropMemberFile(int field);
  void ShowMemberFile(int field);

  void cmdItemInit_Click(int list);
  void cmdItemInsert_Click(int list);
  void cmdItemRemove_Click(int list);
  void cmdItemUp_Click(int list);
  void cmdItemDown_Click(int list);
  void cmdItemCount_Click(int list);
  // The selected line of the list, -1 for none.
  static int SelectedLine(const QListWidget* list);

  frmShell& shell_;
  PageTabs tabs_;
  std::array<QPushButton*, 16> optSubPage{};
  std::array<QLineEdit*, 4> memberFiles_{};
  QComboBox* cmbRole = nullptr;
  QCheckBox* chkNotJoin = nullptr;
  QCheckBox* chkPhoenix = nullptr;
  QPushButton* delUnit = nullptr;
  QLabel* imgSource = nullptr;
  std::array<QListWidget*, 4> lstItem{};
  // Per list: insert, remove, up, down, count, search.
  std::array<std::array<QPushButton*, 6>, 4> itemButtons_{};
};

}  // namespace gv
