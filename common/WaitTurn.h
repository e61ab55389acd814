#pragma once
// The program's one turn at waiting for another program's save with window
// events running (RecoverFileSets). The window repaints and takes input
// during such a wait, so a handler that input starts could begin a second
// wait inside the first, or a save beside the load in hand; the turn is
// taken by whatever would wait, and is not given twice at once. Every wait
// of that kind asks for the turn as an argument, so no caller can wait
// without having taken it. Windows take it through WaitingLoad
// (common/ui/WaitingLoad.h), which also shows the busy cursor.
namespace gv {

class WaitTurn {
 public:
  // Takes the turn, unless something else holds it: Held() tells.
  WaitTurn();
  ~WaitTurn();
  WaitTurn(const WaitTurn&) = delete;
  WaitTurn& operator=(const WaitTurn&) = delete;

  // False when another load or save of the program held the turn: this one
  // must not start.
  bool Held() const { return held_; }
  // Whether a load or save holds the turn now.
  static bool Taken();

 private:
  bool held_;
};

}  // namespace gv
