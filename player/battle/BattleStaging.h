#pragma once
// The battle screen's phases, opened one after the other by the battle
// timer: the opening slide into the formation window (page 0), the set-up
// of the battle proper (page 1: the scene caption and the victory condition
// typed on the screen, the stage music, the party's equipment, the enemy
// levels, the field, the information bar, the view's entry and tour), the
// message cursor (page 2), the pictures of the command menus (page 10), and
// after defeat or victory (pages 21, 22) the teardown of the surfaces.
#include <cstdint>
#include <string>

namespace gv {

class BattleScreen;
class PictureBox;

class BattleStaging {
 public:
  explicit BattleStaging(BattleScreen& screen) : s_(screen) {}

  bool BSOpenCommandWindow(std::int16_t aPage, std::int16_t aSubIndex);
  bool BSCloseCommandWindow(std::int16_t aPage);

  // The victory condition the set-up types (time limit, leader or all
  // enemies) and the field's marks that go with it.
  struct Condition {
    std::string text;
    bool drawCycle = false, drawEnemyLeader = false;
  };
  Condition VictoryCondition() const;
  // Takes down whatever the screen holds, whichever page it was on.
  void TearDown();

  // Source columns of the background strip while sliding: frame 0 to 40
  // from `from` to `from` + 480, slowing down.
  static std::int32_t SlideColumn(std::int32_t from, std::int32_t frame);

 private:
  void OpeningSlide();
  void Slide(std::int32_t from);
  void SetUpBattle();
  void TypeSceneCaption();
  void ShowVictoryCondition();
  void StartStageMusic();
  void SetEnemyLevels();
  void SetUpField();
  void RaiseInformationBar();
  void TourTheField();
  void MenuPictures();
  void CloseResultPage();

  BattleScreen& s_;
};

}  // namespace gv
