#pragma once
// Mouse and the keyboard's next and back keys on the command rows: in the
// formation window and in the acting unit's menu a press records the
// command for the next tick, and the pointer (or next and back) moves the
// highlight at once. A click on the message window asks for the next
// message before the battle.
#include <cstdint>

namespace gv {

class BattleScreen;

class BattleCommandInput {
 public:
  explicit BattleCommandInput(BattleScreen& screen) : s_(screen) {}

  void picBattleCommand_MouseDown(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X, float Y);
  void picBattleCommand_MouseMove(std::int16_t Index, std::int16_t Button, std::int16_t Shift, float X, float Y);
  bool BSCommandNext();
  bool BSCommandBack();
  void picBattleMessage_Click();

 private:
  // The running battle's menu takes a command.
  bool MenuAcceptsInput() const;

  BattleScreen& s_;
};

}  // namespace gv
