/*
 * Builds the town's small menus and routes pages 41, 42 and 61 to the shop list and save window
 * builders. SmallWindowRows gives each small page its rows of symbol and title and a row width.
 * OpenSmallWindow loads one command per row, stores each title on the stage, adds a close command
 * last and draws them.
 */
#include "player/town/modTownMenus.h"

#include <string>
#include <vector>

#include "common/Functions.h"
#include "model/clsEngineStory.h"
#include "model/clsProjectGorvString.h"
#include "player/shell/frmEngineMain.h"
#include "player/town/TownWindow.h"
#include "player/town/modTownCommandDrawing.h"
#include "player/town/modTownSaveSlots.h"
#include "player/town/modTownShopLists.h"
#include "resources/clsResAdventureStage.h"

namespace gv {

namespace {

struct Row {
  std::pair<int, int> symbol;
  std::string title;
};

// The rows of a small window before its close command, and its row width.
std::vector<Row> SmallWindowRows(TownWindow& w, std::int16_t page, int& rowWidth) {
  const clsProjectGorvString& t = w.Terms();
  // Any page other than 1, 2, 3 or 5 falls to the default, which takes the four branch names of
  // the story's current scene.
  switch (page) {
    case 1: rowWidth = 128; return {{{120, 72}, t.ASShop1CommandNameBuy()}, {{120, 72}, t.ASShop1CommandNameSell()}};
    case 2:
    case 3:
      rowWidth = 128;
      return {{{144, 72}, t.ASShop2CommandNameWeapon()},
              {{168, 72}, t.ASShop2CommandNameCloth()},
              {{144, 96}, t.ASShop2CommandNameUsableItem()}};
    case 5: rowWidth = 192; return {{{120, 48}, t.ASData1CommandNameSave()}, {{168, 48}, t.ASData1CommandNameEnd()}};
    default: {
      rowWidth = 208;
      clsEngineStory& story = w.Main().cScena();
      const clsProjectGorvSTORY& s = story.STORY();
      const std::int16_t x = story.CurrentSceneX(), y = story.CurrentSceneY();
      return {{{96, 72}, s.AdventureStageBranch1(x, y)},
              {{96, 72}, s.AdventureStageBranch2(x, y)},
              {{96, 72}, s.AdventureStageBranch3(x, y)},
              {{96, 72}, s.AdventureStageBranch4(x, y)}};
    }
  }
}

void OpenSmallWindow(TownWindow& w, std::int16_t page) {
  clsResAdventureStage& stage = w.Stage();
  int rowWidth = 0;
  const std::vector<Row> rows = SmallWindowRows(w, page, rowWidth);
  // The close command follows the rows: page 1 has two rows, so k is 3 and close is command 3.
  const auto k = static_cast<std::int16_t>(rows.size() + 1);
  w.MenuLastCommand = k;
  constexpr int width = 256, height = 120;
  w.PlaceLowerWindow(width, height);
  for (std::int16_t i = 1; i < k; ++i) {
    const Row& row = rows[static_cast<std::size_t>(i - 1)];
    w.LoadCommand(i, rowWidth, 24, 16, 16 + 24 * (i - 1));
    w.CopySymbol(w.LoadGraphic(i, 24, 24), 0, 0, row.symbol.first, row.symbol.second, false);
    stage.SetCommandTitle(i, row.title);
  }
  // Close sits 8 pixels from the top and right edges: x = 256 - 24 - 8 = 224.
  w.LoadCommand(k, 24, 24, width - 24 - 8, 8, w.Terms().ASOrganize1CommandNameExit());
  // The departure shows only the branches that have a name.
  std::vector<bool> shown(1);
  // Entry 0 lets the flags be indexed by command number, 1 to k - 1.
  for (const Row& row : rows) shown.push_back(page != 7 || !TrimFixedString(row.title).empty());
  w.DrawCommands(page, shown, k, k);
}

}  // namespace

bool ADVOpenCommandWindow2(TownWindow& w, std::int16_t aPage, std::int16_t, bool) {
  // A page without a frame here stays null, and BeginPage receives no frame for it; no builder
  // runs.
  const char* frame = nullptr;
  switch (aPage) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 7: frame = "gorvdt.rg"; break;
    case 41:
    case 42:
    case 61: frame = "advwdw10.rg"; break;
    default: break;
  }
  w.BeginPage(aPage, frame, "거리 스테이지: 미정의 페이지");
  switch (aPage) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 7: OpenSmallWindow(w, aPage); break;
    case 41:
    case 42: OpenShopList(w, aPage); break;
    case 61: OpenSaveWindow(w); break;
    default: break;
  }
  w.ShowWindow();
  return true;
}

}  // namespace gv
