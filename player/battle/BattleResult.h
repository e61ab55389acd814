#pragma once
// The end of a battle. BattleLose and BattleWin test the stage's conditions
// (no active members, the leader's fall, the time limit in cycles of ten
// phases); the time flow asks them on every pass, defeat first. The two
// result pages then run in one tick each: the music stops, the result
// picture and sound come over the field (or after a black-out), victory
// pays its bonuses and types them, the field is blacked out and the
// information bar slides away, the battle's objects are let go, the party
// is reset for the next scene, and the game-over or the loading screen
// follows.
#include <cstdint>
#include <string>

namespace gv {

class BattleScreen;
class PictureBox;

class BattleResult {
 public:
  explicit BattleResult(BattleScreen& screen) : s_(screen) {}

  bool BattleLose() const;
  bool BattleWin() const;

  // The ticks of pages 21 and 22.
  void DefeatPage();
  void VictoryPage();

  // A bonus line as typed: the label, two blanks, the amount.
  static std::string BonusText(const std::string& label, std::int32_t amount);

 private:
  // 1 victory, 0 defeat, -1 neither: what the time limit says, once over.
  std::int16_t TimeOver() const;
  // Result picture and sound over the field; the time the sound started.
  std::uint32_t ShowResult(PictureBox& work, const std::string& picture, const std::string& sound,
                           std::int32_t fadeWait);
  void Hold(std::uint32_t since);
  void BlackOut(PictureBox& work, std::int32_t fadeWait);
  void TypeBonuses();
  void HandBack(std::int16_t page, std::int16_t nextScreen);
  PictureBox& WorkSurface();

  BattleScreen& s_;
};

}  // namespace gv
