#pragma once
// The sample scenario's meadow battle played on the battle screen: the play
// fixture of the player's window with the battle screen registered, a story
// that starts at the battle and ends (after a victory) with the staff roll,
// fixed random draws, and helpers that drive ticks, clicks and keys as the
// window's events would.
#include <functional>
#include <string>
#include <vector>

#include "battle/clsGorvBattleField.h"
#include "common/ui/PictureBox.h"
#include "platform/Random.h"
#include "player/battle/BattleCommandInput.h"
#include "player/battle/BattleInput.h"
#include "player/battle/BattleLoop.h"
#include "player/battle/BattleResult.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/BattleStaging.h"
#include "player/battle/FieldInfoWindow.h"
#include "player/battle/FormationWindow.h"
#include "player/battle/UnitCommandHandling.h"
#include "player/battle/UnitCommandMenu.h"
#include "player/battle/UnitDetailWindow.h"
#include "player/shell/PlayerFixture.h"

namespace gvtest {

class BattleTest : public PlayerTest {
 protected:
  BattleTest() {
    gv::FreezeRandomSeed(true);
    gv::Randomize(20240601);
    gv::SetRandomSequence(std::vector<double>(8, 0.1));  // every enemy joins
  }
  ~BattleTest() override {
    gv::SetRandomSequence({});
    gv::FreezeRandomSeed(false);
  }

  // The sample's battle scene moved to the start, an ending after it;
  // `more` changes the scene further.
  void BattleStory(const std::function<void(gv::clsProjectGorvSTORY&)>& more = {}) {
    EditStory([&](gv::clsProjectGorvSTORY& s) {
      gv::clsProjectGorvSTORY sample = s;
      for (std::int16_t y = 0; y < gv::clsProjectGorvSTORY::Rows; ++y)
        for (std::int16_t x = 0; x < gv::clsProjectGorvSTORY::Columns; ++x) s.SetSceneType(x, y, 0);
      s.SetStartUpPositionX(0);
      s.SetStartUpPositionY(0);
      s.SetSceneType(0, 0, 1);
      s.SetSceneCaption(0, 0, sample.SceneCaption(4, 0));
      s.SetBattleStageFile(0, 0, sample.BattleStageFile(4, 0));
      s.SetBattleStageEnemyTeam(0, 0, sample.BattleStageEnemyTeam(4, 0));
      s.SetBattleStageCompleteLeaderDead(0, 0, sample.BattleStageCompleteLeaderDead(4, 0));
      s.SetBattleStageLimitTime(0, 0, sample.BattleStageLimitTime(4, 0));
      s.SetBattleStageTimeOver(0, 0, sample.BattleStageTimeOver(4, 0));
      s.SetBattleStageBonusMoney(0, 0, sample.BattleStageBonusMoney(4, 0));
      s.SetBattleStageBonusExp(0, 0, sample.BattleStageBonusExp(4, 0));
      for (std::int16_t page = 1; page <= 4; ++page) {
        s.SetBSMessageUnitNumber(0, 0, page, sample.BSMessageUnitNumber(4, 0, page));
        s.SetBSMessageIsEnemy(0, 0, page, sample.BSMessageIsEnemy(4, 0, page));
        s.SetBSMessageText(0, 0, page, sample.BSMessageText(4, 0, page));
        s.SetBSMessageVoice(0, 0, page, sample.BSMessageVoice(4, 0, page));
      }
      s.SetSceneType(1, 0, 6);
      if (more) more(s);
    });
  }

  // A new play up to the formation window; `party` changes the party first.
  gv::frmEngineMain& ToFormation(const std::function<void(gv::clsProjectGorvPlayer&)>& party = {}) {
    gv::frmEngineMain& w = ToStartScreen(0, [&](gv::frmEngineMain& win) { screen = &gv::InstallBattleScreen(win); });
    if (party) party(w.cP1());
    w.picScreen_Click(9);
    return w;
  }

  // One tick a little later than the last.
  void Tick(std::uint32_t ms = 60) {
    clock.clock().Advance(ms);
    window->tmrScreen14_Timer();
  }
  std::int16_t Page() const { return window->cBattleField ? window->cBattleField->File().CurrentPage : -1; }
  gv::clsGorvBattleField& Field() const { return *window->cBattleField; }

  // Clicks command `n` of the formation window and lets the timer act.
  void FormationCommand(std::int16_t n) {
    screen->CommandInput().picBattleCommand_MouseDown(n, 1, 0, 0, 0);
    Tick();
  }
  // From the formation window (with `placed` members on slots 1, 2, ...) to
  // the running battle.
  void StartBattle() {
    FormationCommand(7);
    ASSERT_EQ(Page(), 1) << Caption();
    for (int i = 0; i < 20 && Page() != 10; ++i) {
      Tick();
      if (Page() == 2 && !window->picBattleMessage()->isHidden()) screen->CommandInput().picBattleMessage_Click();
    }
    ASSERT_EQ(Page(), 10);
  }
  // Ticks until a party unit of the player waits for commands (or the
  // battle leaves the running page); its field unit number, 0 for none.
  std::int16_t NextPlayerTurn(int ticks = 400) {
    for (int i = 0; i < ticks && Page() == 10; ++i) {
      if (Field().FullChargeUnit >= 1 && Field().FullChargeUnit <= 8 && screen->FieldInfoMenuShown)
        return Field().FullChargeUnit;
      Tick();
    }
    return Page() == 10 && Field().FullChargeUnit >= 1 && Field().FullChargeUnit <= 8 ? Field().FullChargeUnit : 0;
  }
  // Chooses menu command `n` as a click would and lets the timer act.
  void Command(std::int16_t n) {
    screen->CommandInput().picBattleCommand_MouseDown(n, 1, 0, 0, 0);
    Tick();
  }
  // A cell's pixel on the field picture: the field's own reading of it.
  bool PointAt(std::int16_t cx, std::int16_t cy, float& px, float& py) const {
    for (int y = 0; y < 256; y += 2)
      for (int x = 0; x < 480; x += 2)
        if (Field().GetCursorPositionX(static_cast<float>(x), static_cast<float>(y), 0) == cx &&
            Field().GetCursorPositionY(static_cast<float>(x), static_cast<float>(y), 0) == cy) {
          px = static_cast<float>(x);
          py = static_cast<float>(y);
          return true;
        }
    return false;
  }
  // Left-clicks a cell of the field.
  void ClickCell(std::int16_t cx, std::int16_t cy) {
    float px = 0, py = 0;
    ASSERT_TRUE(PointAt(cx, cy, px, py)) << cx << "," << cy;
    screen->Input().picField_MouseDown(1, 0, px, py);
  }
  // The cells carrying `mark` in the highlight layer.
  std::vector<std::pair<std::int16_t, std::int16_t>> Marked(std::int16_t mark) const {
    std::vector<std::pair<std::int16_t, std::int16_t>> cells;
    const gv::clsResBattleField& map = Field().File();
    for (std::int16_t y = 0; y < map.FieldCellsY(); ++y)
      for (std::int16_t x = 0; x < map.FieldCellsX(); ++x)
        if (map.FieldGraphicTopIndex(x, y) == mark) cells.emplace_back(x, y);
    return cells;
  }
  void CellOf(std::int16_t n, std::int16_t& x, std::int16_t& y) const {
    Field().GetUnitPosition(n <= 8 ? 1 : 2, static_cast<std::int16_t>(n <= 8 ? n : n - 8), x, y, false);
  }
  int ErrorSounds() const { return SoundsOf("gorveger.rs"); }
  int ClickSounds() const { return SoundsOf("gorvegck.rs"); }

  gv::BattleScreen* screen = nullptr;
};

}  // namespace gvtest
