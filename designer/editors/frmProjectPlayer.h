#pragma once
// The party page: the project's two party records, team 1 (the player's
// party, gorvpl1.gorv) and team 2 (the second party, gorvpl2.gorv, the base
// every enemy party of a battle is built on). Two buttons choose the team
// the six tabs show: its name, war funds, description and info-window
// picture, its 16 members (unit, role, flags, level, danger HP, three
// strategies and the last words) and the four lists of items it carries at
// the start. Every edit of either team goes into the main window's party
// record at once and marks the project changed.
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

  // The member slot shown of team 1 and of team 2, 0 to 15 (the member
  // number less 1).
  std::int16_t SelectedMember = 0;
  std::int16_t SelectedMember2 = 0;
  // The team the tabs show, 1 or 2.
  int ShownTeam() const { return shownTeam_; }

  // Tab i (0 to 5) chosen: the member tab shows the team's member 1, an item
  // tab reads the team's list afresh.
  void optProperty_Click(int index);
  // Team 1 or 2 shown on the tab chosen last.
  void optTeam_Click(int team);
  // Member Index + 1 of team 1, of team 2 shown.
  void optSubPage_Click(int index);
  void optSubPage2_Click(int index);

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
  // Takes a new info-window picture (index 0: team 1's, 1: team 2's) from
  // the file dialog or from `droppedPath`: it must be `maxWidth` x
  // `maxHeight` pixels and at most `maxBytes` long, and is copied to
  // `destPath`. A refused picture is reported and changes nothing.
  void SetInfoWindowGraphic(int index, std::int32_t maxBytes, std::int32_t maxWidth, std::int32_t maxHeight,
                            const std::string& destPath, bool fromDrop, const std::string& droppedPath);

 private:
  // The controls of one team; team 2's names carry the suffix 2.
  struct TeamControls {
    std::array<QWidget*, 6> frames{};  // the team's part of each tab's page
    std::array<QPushButton*, 16> optSubPage{};
    std::array<QLineEdit*, 4> memberFiles{};  // unit and the three strategies
    QComboBox* cmbRole = nullptr;
    QCheckBox* chkNotJoin = nullptr;
    QCheckBox* chkPhoenix = nullptr;
    QPushButton* delUnit = nullptr;  // team 1 only
    QLineEdit* txtDefLevel = nullptr;
    QLineEdit* txtDangerHPPercent = nullptr;
    QLineEdit* txtLostMessage = nullptr;
    QLineEdit* txtTeamName = nullptr;
    QLineEdit* txtAbout = nullptr;
    QLineEdit* txtWarFunds = nullptr;
    QLabel* imgSource = nullptr;
  };

  // A value field of a team's own: its box kept as `box`, its button and a
  // double click on the box running `handler` for the team.
  struct OwnField {
    const char* stem;  // "DefLevel": lblDefLevel, txtDefLevel, cmdDefLevel, with the team's suffix
    const char* caption;
    int left, top, width;
    QLineEdit* TeamControls::*box;
    void (frmProjectPlayer::*handler)(int team);
  };
  void MakeTeamField(int team, QWidget* page, const OwnField& field, const char* suffix);
  void BuildTeamChoice();
  void BuildBasicPage(int team);
  void BuildMemberPage(int team);
  void BuildItemPage(int list);
  void Form_Load();
  void LoadTeam(int team);
  TeamControls& Controls(int team) { return teams_[static_cast<std::size_t>(team - 1)]; }
  clsProjectGorvPlayer& Party(int team);
  // The member number shown of the team.
  std::int16_t Member(int team) const;
  void ShowMember(int team, int index);
  void Changing();
  // The path of a picture index's file in the work folder.
  static std::string InfoPicturePath(int index);

  void cmdTeamName_Click(int team);
  void cmdWarFunds_Click(int team);
  void cmdAbout_Click(int team);
  void cmdSourcePath_Click(int index);
  void imgSource_Drop(int index, const QMimeData& data);
  void cmbRole_Click(int team);
  void chkNotJoin_Click(int team);
  void chkPhoenix_Click(int team);
  void cmdDefLevel_Click(int team);
  void cmdDangerHPPercent_Click(int team);
  void cmdLostMessage_Click(int team);
  // The unit and strategy fields: 0 unit, 1 default, 2 self-danger, 3 friend-danger strategy.
  void PickMemberFile(int team, int field);
  void ClearMemberFile(int field);
  void DropMemberFile(int team, int field, const QMimeData& data);
  void ShowMemberFile(int team, int field);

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
  std::array<QPushButton*, 2> optTeam_{};
  int shownTeam_ = 1;
  std::array<TeamControls, 2> teams_{};
  // Lists (team - 1) * 4 + (kind - 1).
  std::array<QListWidget*, 8> lstItem{};
  // Per list: insert, remove, up, down, count, search.
  std::array<std::array<QPushButton*, 6>, 8> itemButtons_{};
};

}  // namespace gv
