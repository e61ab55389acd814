#pragma once
// What the town screen's tests share: the player's window over a copy of
// the program folder (the shell's fixture) with the town screen registered,
// and a story of one town, the sample's village, at its start. Its first
// branch leads to a game-over scene, its second to the forest's picture
// stage. Ticks are driven by hand on the fake clock.
#include <QWidget>
#include <string>
#include <vector>

#include "player/shell/PlayerFixture.h"
#include "player/town/TownScreen.h"
#include "resources/clsResAdventureStage.h"

namespace gvtest {

// The kinds of items a shop sells and a party carries.
constexpr std::int32_t kWeapon = gv::clsProjectGorvPlayer::ItemWeapon;
constexpr std::int32_t kCloth = gv::clsProjectGorvPlayer::ItemCloth;
constexpr std::int32_t kUsable = gv::clsProjectGorvPlayer::ItemUsable;

// One tick of the town's timer, 50 ms on.
inline void TownTick(gv::frmEngineMain& w, gv::FakeClock& clock) {
  clock.Advance(50);
  w.tmrScreen13_Timer();
}
// A press on command n of the town's window and the tick that carries it out.
inline void ChooseInTown(gv::frmEngineMain& w, gv::FakeClock& clock, int n, int button = 1) {
  static_cast<gv::TownScreen*>(w.TownScreen())
      ->picCmd_MouseDown(static_cast<std::int16_t>(n), static_cast<std::int16_t>(button));
  TownTick(w, clock);
}

class TownTest : public PlayerTest {
 protected:
  TownTest() {
    OneScene([](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, 2);
      s.SetSceneCaption(0, 0, "리벨 마을");
      s.SetAdventureStageFile(0, 0, "village");
      s.SetAdventureStageBranch1(0, 0, "동쪽 초원");
      s.SetAdventureStageLinkDirectionX(0, 0, 1, 1);
      s.SetAdventureStageLinkDirectionY(0, 0, 1, 0);
      s.SetAdventureStageBranch2(0, 0, "북쪽 숲길");
      s.SetAdventureStageLinkDirectionX(0, 0, 2, 1);
      s.SetAdventureStageLinkDirectionY(0, 0, 2, 1);
      s.SetSceneType(1, 0, 5);
      s.SetSceneType(1, 1, 3);
      s.SetPictureStageFile(1, 1, "forest");
    });
  }

  // Changes the village's stage file before the town reads it.
  template <typename F>
  void EditTown(F&& edit) const {
    gv::clsResAdventureStage stage;
    ASSERT_TRUE(stage.InputFile(ScenarioFile("village.sta")));
    edit(stage);
    ASSERT_TRUE(stage.OutputFile(ScenarioFile("village.sta")));
  }

  // A new play in the slot (0 to 3) up to the town's main page.
  gv::frmEngineMain& ToTown(int slot = 0) {
    gv::frmEngineMain& w = ToStartScreen(slot, [](gv::frmEngineMain& m) { gv::InstallTownScreen(m); });
    w.picScreen_Click(9);
    return w;
  }

  gv::TownScreen& Town() const { return *static_cast<gv::TownScreen*>(window->TownScreen()); }
  gv::clsResAdventureStage& Stage() const { return *window->cAdventureStage; }
  std::int16_t Page() const { return window->cAdventureStage ? Stage().CurrentPage : -1; }

  // One tick of the town's timer, 50 ms on.
  void Tick() { TownTick(*window, clock.clock()); }
  // Ticks enough for the highlight to be drawn, before a screenshot.
  void Settle() {
    for (int i = 0; i < 4; ++i) Tick();
  }
  // A press on command n and the tick that carries it out.
  void Choose(int n, int button = 1) { ChooseInTown(*window, clock.clock(), n, button); }
  // Presses along a road of commands, each carried out.
  void Road(std::initializer_list<int> commands) {
    for (int n : commands) Choose(n);
  }

  // A command box of the open window, found as the window names it.
  QWidget* Cmd(int n) const { return window->findChild<QWidget*>(QString("picCmd_%1").arg(n)); }
  QWidget* CmdWnd() const { return window->findChild<QWidget*>("picCmdWnd"); }
  bool Shown(int n) const { return Cmd(n) && !Cmd(n)->isHidden(); }
  // The commands first to last that are shown.
  std::vector<int> ShownOf(int first, int last) const {
    std::vector<int> shown;
    for (int n = first; n <= last; ++n)
      if (Shown(n)) shown.push_back(n);
    return shown;
  }

  int Clicks() const { return SoundsOf("gorvegck.rs"); }
  int Refusals() const { return SoundsOf("gorveger.rs"); }

  std::int16_t Held(std::int32_t kind, const std::string& title) const {
    const std::int16_t at = window->cP1().TakeItemIndex(kind, title);
    if (at < 1) return -1;
    switch (kind) {
      case gv::clsProjectGorvPlayer::ItemWeapon: return window->cP1().TeamTakeWeaponCount(at);
      case gv::clsProjectGorvPlayer::ItemCloth: return window->cP1().TeamTakeClothCount(at);
      default: return window->cP1().TeamTakeUsableItemCount(at);
    }
  }
};

}  // namespace gvtest
