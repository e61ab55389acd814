/*
 * Builds the organisation grid and one member's status page. The grid loads one 80-pixel command
 * per member slot, 16 in a centred four-by-four layout, each listed member with a class pose
 * strip. The status page refreshes the unit's equipment first. It then lays out the class-change
 * command, the eight slots from EquipmentSlots as commands 2 to 9 and close as 10. Last it draws
 * the portrait, sex symbol, name, levels, HP, MP and value figures.
 */
#include "player/town/modTownOrganize.h"

#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "common/Functions.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/PictureHolders.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

// One equipment slot as the status page draws it; item points at the unit's own resource, so a
// Slot must not outlive the unit it was built from.
struct Slot {
  bool filled;
  const clsResBase* item;
  std::string name;
  std::string about;
  std::pair<int, int> emptySymbol;
  std::string emptyText;
};

std::vector<Slot> EquipmentSlots(const clsResUnit& u, const clsProjectGorvString& t) {
  const std::string weapon = t.GlobalWordNameWeapon(), cloth = t.GlobalWordNameCloth(),
                    item = t.GlobalWordNameUsableItem();
  const clsResWeapon& right = u.ResEquipWeapon(1);
  const clsResWeapon& left = u.ResEquipWeapon(2);
  const clsResCloth& body = u.ResEquipCloth(1);
  const clsResCloth& other = u.ResEquipCloth(2);
  // The order fixes which command shows which slot; name and about are read even for an empty slot
  // but are shown only when it is filled.
  std::vector<Slot> equipment = {
      {u.EnabledWeaponR,
       &right,
       right.WeaponName(),
       right.WeaponAbout(),
       {0, 96},
       "(" + weapon + "·" + t.GlobalWordNameRightHand() + ")"},
      {u.EnabledWeaponL,
       &left,
       left.WeaponName(),
       left.WeaponAbout(),
       {24, 96},
       "(" + weapon + "·" + t.GlobalWordNameLeftHand() + ")"},
      {u.EnabledClothBody,
       &body,
       body.ClothName(),
       body.ClothAbout(),
       {48, 96},
       "(" + cloth + "·" + t.GlobalWordNameBody() + ")"},
      {u.EnabledClothETC,
       &other,
       other.ClothName(),
       other.ClothAbout(),
       {72, 96},
       "(" + cloth + "·" + t.GlobalWordNameAccessories() + ")"},
  };
  const bool items[] = {u.EnabledItem1, u.EnabledItem2, u.EnabledItem3, u.EnabledItem4};
  // Full-width digits end the empty text, so item 2's reads "(" + the item word + "２)".
  const char* digits[] = {"１)", "２)", "３)", "４)"};
  for (std::int16_t i = 1; i <= 4; ++i) {
    const clsResUsableItem& it = u.ResEquipItem(i);
    equipment.push_back({items[i - 1], &it, it.ItemName(), it.ItemAbout(), {96, 96}, "(" + item + digits[i - 1]});
  }
  return equipment;
}

}  // namespace

bool MemberListed(const clsProjectGorvPlayer& party, std::int16_t member) {
  // A member marked 1 in MemberNotJoin, or with an empty unit title, is not listed.
  return party.MemberNotJoin(member) != 1 && !party.MemberUnit(member).empty();
}

void OpenOrganizePage(TownWindow& w) {
  clsProjectGorvPlayer& party = w.Party();
  const int width = w.picCmdWnd().width();
  // Indexed 1 to 16 by member; entry 0 is unused.
  std::vector<bool> listed(17);
  for (std::int16_t n = 1; n <= 16; ++n) {
    listed[n] = MemberListed(party, n);
    const clsResUnit& unit = party.ResUnit(n);
    // Cells are 80 pixels wide and the grid is centred: in a window 400 wide the first column is
    // at x 40, and member 6 (column 1, row 1) is at (120, 96).
    w.LoadCommand(n, 80, 80, (width - 4 * 80) / 2 + ((n - 1) % 4) * 80, ((n - 1) / 4) * 80 + 16,
                  listed[n] ? unit.UnitAbout() : "");
    PictureBox& strip = w.LoadGraphic(n, 384, 64);
    if (listed[n]) {
      // The strip is drawn from the class slot that JobGraphicNumber gives.
      const TrueColorImage poses = TownWindow::ReadPicture(unit.ResJob(unit.JobGraphicNumber()).TempFilePath());
      strip.Image().CopyMasked(poses, 0, 0, 384, 64, 0, 0, 0);
    }
  }
  w.LoadCommand(17, 24, 24, width - 32, 8, w.Terms().ASOrganize1CommandNameExit());
  w.DrawCommands(10, listed, 17, 17);
}

void OpenUnitStatusPage(TownWindow& w, std::int16_t m) {
  clsProjectGorvPlayer& party = w.Party();
  const clsProjectGorvString& terms = w.Terms();
  clsResUnit& u = party.ResUnit(m);
  // Refreshes the equipment before EquipmentSlots and the value getters below read the unit.
  u.RefreshEquipment(1, m, ScenarioFolder, DataFolder);
  PictureBox& window = w.picCmdWnd();
  window.SetFontSize(9);
  window.SetFontBold(false);

  w.LoadCommand(1, 24, 24, 100, 72);
  ShowPictureFile(w.LoadGraphic(1, 96, 24), ScenarioFile("advcmdjb.rg"), true);
  const std::vector<Slot> equipment = EquipmentSlots(u, terms);
  for (int n = 2; n <= 9; ++n) {
    const Slot& slot = equipment[static_cast<std::size_t>(n - 2)];
    // Two columns of four: command 6 is column 1, row 0, with its box at (208, 228) and its text
    // at (234, 233).
    const int column = (n - 2) / 4, row = (n - 2) % 4;
    TownCommandBox& box = w.LoadCommand(n, 24, 24, column * 168 + 40, row * 24 + 228);
    PictureBox& icon = w.LoadGraphic(n, 24, 24);
    // An empty slot gets its kind's empty symbol and bracketed text in the disabled colours, and
    // no tooltip.
    if (slot.filled) {
      icon.Image().Copy(TownWindow::ReadPicture(slot.item->TempFilePath()), 0, 0, 24, 24, 0, 0);
      box.setToolTip(QString::fromStdString(slot.about));
    } else {
      w.CopySymbol(icon, 0, 0, slot.emptySymbol.first, slot.emptySymbol.second, false);
    }
    PrintCharacters(window, slot.filled ? slot.name : slot.emptyText,
              {static_cast<double>(column * 168 + 66), row * 24 + 233, kNormalPitch, 16,
               slot.filled ? w.UnitNormal() : w.UnitDisable(), TextStyle::Outline});
  }
  w.LoadCommand(10, 24, 24, window.width() - 32, 8, terms.ASOrganize1CommandNameExit());

  window.Image().CopyMasked(TownWindow::ReadPicture(u.TempFilePath()), 0, 0, 56, 64, 40, 36, 0);
  const std::uint8_t sex = u.UnitSex();
  // Sex 0, 1 and 2 pick symbol cells 24, 0 and 48; any other value draws no symbol.
  if (sex <= 2) {
    const int cells[] = {24, 0, 48};
    w.CopySymbol(window, 100, 36, cells[sex], 0, true);
  }
  auto text = [&](const std::string& s, double x0, std::int32_t y, int limit) {
    PrintCharacters(window, s, {x0, y, kNormalPitch, limit, w.StatusNormal()});
  };
  const clsResJob& job = u.ResJob(u.UnitSelectedJOB());
  text(u.UnitName(), 126, 41, 6);
  w.DrawStatusValue(window, {96, 0}, 256, 36, TownWindow::LevelText(u.UnitLevel(), u.UnitExp()), 8);
  text(job.JobName(), 126, 77, 6);
  // The class-change command's tooltip is set here, because command 1 was loaded without one.
  w.picCmd(1)->setToolTip(QString::fromStdString(terms.ASOrganize1CommandNameJob()));
  w.DrawStatusValue(window, {96, 0}, 256, 72, TownWindow::LevelText(job.JobLevel(), job.JobExp()), 8);
  const std::pair<std::pair<int, int>, std::int32_t> points[] = {{{120, 0}, u.UnitMaxHP()}, {{144, 0}, u.UnitMaxMP()}};
  std::int32_t y = 108;
  // HP and then MP, their rows 24 pixels apart starting at y 108.
  for (const auto& [cell, most] : points) {
    w.CopySymbol(window, 40, y, cell.first, cell.second, true);
    text(PaddedValue(most, 3) + "/" + PaddedValue(most, 3), 83, y + 5, 7);
    y += 24;
  }
  w.DrawStatusFigures(window, {
                                  {{24, 72}, 208, 108, u.UnitStartCT()},
                                  {{0, 72}, 208, 132, u.UnitNowSpeed()},
                                  {{48, 72}, 292, 108, u.UnitNowMove()},
                                  {{72, 72}, 292, 132, u.UnitNowJump()},
                                  {{0, 24}, 40, 168, u.UnitWpHIT()},
                                  {{24, 24}, 124, 168, u.UnitWpATK()},
                                  {{48, 24}, 40, 192, u.UnitWpDEF()},
                                  {{72, 24}, 124, 192, u.UnitWpPRT()},
                                  {{0, 48}, 208, 168, u.UnitMgHIT()},
                                  {{24, 48}, 292, 168, u.UnitMgATK()},
                                  {{48, 48}, 208, 192, u.UnitMgDEF()},
                                  {{72, 48}, 292, 192, u.UnitMgPRT()},
                              });

  w.DrawCommands(11, {}, 10, 1);
}

}  // namespace gv
