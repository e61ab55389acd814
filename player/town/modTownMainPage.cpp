/*
 * Opens the main town page and the organise branch. ADVOpenCommandWindow looks the page up in a
 * table of frame and command count, begins the page, places the window and calls the page's
 * builder, then always shows the window. The main page offers organise, shop, data and depart as
 * stacked rows, with the party's war funds below.
 */
#include "player/town/modTownMainPage.h"

#include <vector>

#include "common/Functions.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "player/town/modTownItemList.h"
#include "player/town/modTownJobs.h"
#include "player/town/modTownOrganize.h"
#include "resources/clsProjectGorvPlayer.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

void OpenMainPage(TownWindow& w) {
  clsResAdventureStage& stage = w.Stage();
  const std::uint8_t switches[] = {stage.Organize1Enabled(), stage.Shop1Enabled(), stage.Data1Enabled(), 1};
  // Organise, shop, data, depart.
  const std::pair<int, int> symbols[] = {{120, 24}, {168, 96}, {96, 48}, {120, 96}};
  int row = 0;
  std::vector<bool> shown(5);
  for (int n = 1; n <= 4; ++n) {
    // Any non-zero switch offers the command; the shown ones stack without gaps.
    shown[static_cast<std::size_t>(n)] = switches[n - 1] != 0;
    if (shown[static_cast<std::size_t>(n)]) ++row;
    // A hidden command takes the row of the last shown one above it, or the first row: switches 1,
    // 0, 1, 1 put commands 1 and 2 at y 16, 3 at y 40 and 4 at y 64.
    w.LoadCommand(n, 200, 24, 16, (std::max(row, 1) - 1) * 24 + 16);
    PictureBox& icon = w.LoadGraphic(n, 24, 24);
    w.CopySymbol(icon, 0, 0, symbols[n - 1].first, symbols[n - 1].second, false);
  }
  w.DrawCommands(0, shown, 4, 4);
  PictureBox& window = w.picCmdWnd();
  const std::int32_t y = window.height() - 22;
  PrintCharacters(window, w.Terms().ASGlobalWordNameWarFunds(), {72, y, kNormalPitch, 16, w.StatusActive()});
  PrintCharacters(window, FundsText(w.Party().TeamWarFunds()), {110, y, kNormalPitch, 6, w.StatusNormal()});
}

}  // namespace

std::string FundsText(std::int64_t amount) {
  std::string digits = std::to_string(amount);
  // Short amounts are padded to six places, so 1234 gives "..1234"; six or more digits come back
  // as they are.
  if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '.');
  return digits;
}

bool ADVOpenCommandWindow(TownWindow& w, std::int16_t aPage, std::int16_t aSubIndex, bool) {
  struct Page {
    std::int16_t page;
    const char* frame;
    std::int16_t commands;
  };
  static constexpr Page pages[] = {{0, "advwdw00.rg", 4},   {10, "advwdw10.rg", 17}, {11, "advwdw10.rg", 10},
                                   {12, "advwdw10.rg", 23}, {13, "advwdw10.rg", 9},  {16, "advwdw10.rg", 9}};
  const Page* page = nullptr;
  // The loop does not stop at a match; the table's pages are distinct, so at most one matches.
  for (const Page& p : pages)
    if (p.page == aPage) page = &p;
  // A page not in the table passes no frame, and no builder runs for it.
  w.BeginPage(aPage, page ? page->frame : nullptr, "거리 스테이지：미정의 페이지");
  if (page) {
    w.MenuLastCommand = page->commands;
    if (aPage == 0)
      w.PlaceLowerWindow(256, 144);
    else
      w.PlaceWideWindow();
    switch (aPage) {
      case 0: OpenMainPage(w); break;
      case 10: OpenOrganizePage(w); break;
      case 11: OpenUnitStatusPage(w, aSubIndex); break;
      case 12: OpenItemListPage(w); break;
      case 13: OpenJobListPage(w, aSubIndex); break;
      default: OpenJobStatusPage(w, aSubIndex); break;
    }
  }
  w.ShowWindow();
  return true;
}

}  // namespace gv
