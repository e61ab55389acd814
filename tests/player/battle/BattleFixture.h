#pragma once
// The sample scenario's meadow battle played on the battle screen: the play
// fixture of the player's window with the battle screen registered, a story
// that starts at the battle and ends (after a victory) with the staff roll,
// fixed random draws, and helpers that drive ticks, clicks and keys as the
// window's events would.
#include <QPoint>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/FieldPictures.h"
#include "battle/clsGorvBattleField.h"
#include "platform/Clock.h"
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
    RestartRandom();
  }
  // The same random numbers as at the start, so a second play in one test
  // fights the same battle.
  static void RestartRandom() {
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

  // A running battle of the sample with `members` of the party on slots 1,
  // 2, ... (the hero, member 1, always stands on slot 1).
  gv::frmEngineMain& Running(const std::vector<std::int16_t>& members = {1},
                             const std::function<void(gv::clsProjectGorvSTORY&)>& more = {}) {
    BattleStory(more);
    gv::frmEngineMain& w = ToFormation([&](gv::clsProjectGorvPlayer& p) {
      for (std::int16_t m : members) p.SetMemberNotJoin(m, 0);
    });
    for (std::size_t i = 1; i < members.size(); ++i) {
      for (int k = 0; k < 16 && Field().File().SelectedUnitNumber != members[i]; ++k) FormationCommand(9);
      FormationCommand(static_cast<std::int16_t>(i + 1));
    }
    StartBattle();
    return w;
  }
  gv::clsResUnit& UnitOf(std::int16_t n) const { return screen->UnitOf(n); }
  // The next tick gives field unit `n` its turn.
  void GiveTurn(std::int16_t n) {
    UnitOf(n).FullCharge = true;
    Tick();
  }

  // One tick a little later than the last.
  void Tick(std::uint32_t ms = 60) {
    clock.clock().Advance(ms);
    window->tmrScreen14_Timer();
  }
  std::int16_t Page() const { return window->cBattleField ? window->cBattleField->File().CurrentPage : -1; }
  gv::clsGorvBattleField& Field() const {
    if (!window || !window->cBattleField) throw std::runtime_error("the battle field is gone");
    return *window->cBattleField;
  }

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
  // A point of field unit n's picture as the frame draws it, near its top:
  // the middle of the third row it shows. The picture is the one the frame
  // itself drew for the unit; (-1, -1) when it drew none.
  QPoint PictureTopOf(std::int16_t n) const {
    gv::FieldPictures& pictures = *Field().Pictures();
    std::vector<gv::FieldDraw> draws;
    pictures.ListDraws(&draws);
    Field().ReDrawField(false, false, 0, 0, 0, 0);
    pictures.ListDraws(nullptr);
    const gv::CWinG2Multi& sprites = pictures.Set(n <= 8 ? gv::FieldSet::OwnSprites : gv::FieldSet::EnemySprites);
    const int first = (n <= 8 ? n - 1 : n - 9) * gv::kSpriteFrames;
    for (const gv::FieldDraw& d : draws)
      for (int k = first; k < first + gv::kSpriteFrames; ++k) {
        const auto frame = static_cast<std::int16_t>(k);
        if (!sprites.HasFrame(frame) || &sprites.Frame(frame) != d.picture) continue;
        int rows = 0;
        for (int j = 0; j < d.picture->Height(); ++j) {
          int from = -1, to = -1;
          for (int i = 0; i < d.picture->Width(); ++i)
            if (d.picture->Pixel(i, j) != 0) {
              if (from < 0) from = i;
              to = i;
            }
          if (from < 0 || ++rows < 3) continue;
          int i = (from + to) / 2;
          while (d.picture->Pixel(i, j) == 0) ++i;
          return {d.x + i, d.y + j};
        }
      }
    return {-1, -1};
  }
  // Presses and releases the left button at a point of the field picture,
  // as the window system delivers them to the shown window.
  void ClickOnField(QPoint at) {
    window->show();
    const QPoint inWindow = window->picField()->mapTo(window.get(), at);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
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
  // Presses a key as the window passes it on.
  void Key(int qtKey, bool shift = false, bool ctrl = false) { window->Form_KeyDown(qtKey, shift, ctrl, false); }
  // Walks the view's centre to a cell with the arrow keys and presses Enter.
  void ChooseCellByKeys(std::int16_t x, std::int16_t y) {
    for (int i = 0; i < 100 && Field().CenterPosX != x; ++i) Key(Field().CenterPosX < x ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < 100 && Field().CenterPosY != y; ++i) Key(Field().CenterPosY < y ? Qt::Key_Down : Qt::Key_Up);
    Key(Qt::Key_Return);
  }
  bool LivingEnemyOn(std::int16_t x, std::int16_t y) const {
    const std::int16_t u = Field().File().FieldUnitIndex(x, y);
    if (u < 9 || u > 16) return false;
    const std::int16_t m = window->cP2().TeamFormation(static_cast<std::int16_t>(u - 8));
    return m > 0 && window->cP2().MemberDead(m) == 0;
  }
  // The acting unit strikes a living enemy within its first ability's
  // reach; false, with the menu back on the unit commands, when none is.
  bool TryStrike() {
    if (screen->UnitActed) return false;
    Command(2);
    if (screen->MenuPage != gv::BattleScreen::DoingMenu) return false;
    const std::int16_t ability = screen->MenuActiveCommand;
    if (ability < 1 || ability > 8) {
      Command(9);
      return false;
    }
    Command(ability);
    for (std::int16_t mark : {2, 4})
      for (auto [x, y] : Marked(mark))
        if (LivingEnemyOn(x, y)) {
          ChooseCellByKeys(x, y);
          Command(1);
          return true;
        }
    Command(2);
    Command(9);
    return false;
  }
  // The acting unit walks to the reachable cell nearest to a living enemy.
  void WalkTowardEnemies() {
    if (screen->UnitMoved) return;
    Command(1);
    if (screen->MenuPage != gv::BattleScreen::MoveMenu) return;
    std::vector<std::pair<std::int16_t, std::int16_t>> enemies;
    const gv::clsResBattleField& map = Field().File();
    for (std::int16_t y = 0; y < map.FieldCellsY(); ++y)
      for (std::int16_t x = 0; x < map.FieldCellsX(); ++x)
        if (LivingEnemyOn(x, y)) enemies.emplace_back(x, y);
    int best = 1 << 30;
    std::pair<std::int16_t, std::int16_t> to{-1, -1};
    for (auto [x, y] : Marked(1)) {
      if (Field().File().FieldUnitIndex(x, y) != 0 && Field().File().FieldUnitIndex(x, y) != Field().FullChargeUnit)
        continue;
      for (auto [ex, ey] : enemies) {
        const int d = std::abs(ex - x) + std::abs(ey - y);
        if (d < best) {
          best = d;
          to = {x, y};
        }
      }
    }
    if (to.first < 0) {
      Command(9);
      return;
    }
    ChooseCellByKeys(to.first, to.second);
    Command(1);
  }
  // One turn of the player's unit: strike, or walk and strike; then wait.
  void PlayTurn() {
    const std::int16_t n = Field().FullChargeUnit;
    if (!TryStrike() && Page() == 10 && Field().FullChargeUnit == n) {
      WalkTowardEnemies();
      if (Page() == 10 && Field().FullChargeUnit == n) TryStrike();
    }
    if (Page() == 10 && window->cBattleField && Field().FullChargeUnit == n) Command(3);
  }
  // Plays the battle to its end; the screen shown afterwards.
  std::int16_t FightToTheEnd(int turns = 200) {
    for (int t = 0; t < turns && Page() == 10; ++t) {
      if (NextPlayerTurn() == 0) break;
      PlayTurn();
    }
    for (int i = 0; i < 5 && window->CurrentScreen() == 14 && window->cBattleField; ++i) Tick();
    return window->CurrentScreen();
  }

  int ErrorSounds() const { return SoundsOf("gorveger.rs"); }
  int ClickSounds() const { return SoundsOf("gorvegck.rs"); }

  gv::BattleScreen* screen = nullptr;
};

}  // namespace gvtest
