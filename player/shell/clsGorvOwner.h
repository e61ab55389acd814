#pragma once
// The run state of one play: how the play was opened and what the start
// screen still has to do. The main window keeps one for its whole life, so
// the values carry over from one play to the next within a run.
#include <cstdint>
#include <string>

namespace gv {

class clsGorvOwner {
 public:
  // Takes the computer's name.
  clsGorvOwner();

  // The computer's name, cut at a NUL and trimmed.
  std::string Name() const;
  void SetName(const std::string& value) { name_ = value; }
  // 2 while a play or test play is chosen; 0 before.
  std::int32_t PlayMode() const { return playMode_; }
  void SetPlayMode(std::int32_t value) { playMode_ = value; }
  // The chosen slot held no save.
  bool NewGame() const { return newGame_; }
  void SetNewGame(bool value) { newGame_ = value; }
  // The party and story are still to be read from the slot.
  bool MustLoad() const { return mustLoad_; }
  void SetMustLoad(bool value) { mustLoad_ = value; }
  // A jump has placed the story cursor: the next start screen keeps it.
  bool NoNext() const { return noNext_; }
  void SetNoNext(bool value) { noNext_ = value; }
  // Test play: the scenario list shows the registered projects.
  bool IsTest() const { return isTest_; }
  void SetIsTest(bool value) { isTest_ = value; }

 private:
  std::string name_;
  std::int32_t playMode_ = 0;
  bool newGame_ = false;
  bool mustLoad_ = false;
  bool noNext_ = false;
  bool isTest_ = false;
};

}  // namespace gv
