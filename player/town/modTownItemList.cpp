/*
 * Opens page 12, the party's items of the selected kind in pages of 20, to equip the selected
 * slot. Each row gets a box and a picture; only rows with stock are listed, titled and enabled.
 * Fit is judged against the slot, and rows that do not fit get the disabled colour. Back, next and
 * close follow, then DrawCommands.
 */
#include "player/town/modTownItemList.h"

#include <QString>
#include <optional>

#include "common/Functions.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "player/town/modTownItems.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

void OpenItemListPage(TownWindow& w) {
  clsResAdventureStage& stage = w.Stage();
  const clsProjectGorvPlayer& party = w.Party();
  const std::int32_t kind = stage.SelectedItemType;
  const std::int16_t slot = stage.SelectedEquipNumber;
  // Page 2 starts at 20, so row 1 shows item 21.
  const int first = (stage.SelectedPageNumber - 1) * 20;
  PictureBox& window = w.picCmdWnd();
  std::vector<bool> listed(21);
  for (std::int16_t n = 1; n <= 20; ++n) {
    const auto k = static_cast<std::int16_t>(first + n);
    // Odd rows go in the left column and even rows in the right, 24 pixels apart from top 32. Row
    // 20 sits at 9 * 24 + 32 = 248.
    const int left = n % 2 == 1 ? 16 : 192, top = ((n - 1) / 2) * 24 + 32;
    std::optional<ItemFacts> item;
    if (IsShopKind(kind) && k >= 1 && k <= clsProjectGorvPlayer::ItemEntries && party.TakeItemCount(kind, k) != 0)
      item = ReadItem(kind, ScenarioFolder, party.TakeItemFile(kind, k));
    listed[n] = item.has_value();
    if (item) {
      stage.SetCommandTitle(n, item->name);
      stage.SetCommandToolTip(n, item->about);
    }
    // Only a listed row gets a tooltip, read back after it was set.
    w.LoadCommand(n, 24, 24, left, top, item ? stage.CommandToolTip(n) : "");
    PictureBox& icon = w.LoadGraphic(n, 24, 24);
    // A row not listed can never be chosen, whatever a former page left.
    stage.SetEquipEnabled(n, false);
    if (!item) continue;
    // An unreadable picture leaves the icon black.
    icon.Image().Copy(TownWindow::ReadPicture(item->picture), 0, 0, 24, 24, 0, 0);
    // Body armour fits only the body slot, an accessory only the other one.
    const bool fits = !(kind == clsProjectGorvPlayer::ItemCloth &&
                        ((item->equipType == 1 && slot == 3) || (item->equipType == 0 && slot == 4)));
    stage.SetEquipEnabled(n, fits);
    PrintCharacters(window, item->name,
              {static_cast<double>(left + 26), top + 5, kNormalPitch, 16, fits ? w.UnitNormal() : w.UnitDisable(),
               TextStyle::Outline});
    // The stock count is drawn two digits wide, 150 pixels into the row.
    PrintCharacters(window, ZeroPad(party.TakeItemCount(kind, k), 2),
              {static_cast<double>(left + 150), top + 5, kNarrowPitch, 3, w.UnitNormal(), TextStyle::Outline});
  }
  const clsProjectGorvString& terms = w.Terms();
  const int width = window.width();
  w.LoadCommand(21, 24, 24, width - 80, 8, terms.ASOrganize2EquipCommandNameBack());
  w.LoadCommand(22, 24, 24, width - 56, 8, terms.ASOrganize2EquipCommandNameNext());
  w.LoadCommand(23, 24, 24, width - 32, 8, terms.ASOrganize1CommandNameExit());
  w.DrawCommands(12, listed, 23, 23);
}

}  // namespace gv
