#pragma once
// A load or save that may wait for another program's save with window
// events running (RecoverFileSets): it holds the program's one turn for such
// waits (common/WaitTurn.h) and hands it to them. The window keeps
// repainting and taking input meanwhile, so the program shows the busy
// cursor till the load ends, and a load or save that the input would start
// meanwhile is refused rather than run inside the first. Made by each
// handler that starts a load or save:
//
//   const WaitingLoad load;
//   if (!load.Begun()) return;  // another one is under way
//   ... SlotFolders(folders, numbers, load.Turn()) ...
#include "common/WaitTurn.h"

class QCloseEvent;
class QWidget;

namespace gv {

class WaitingLoad {
 public:
  WaitingLoad();
  ~WaitingLoad();
  WaitingLoad(const WaitingLoad&) = delete;
  WaitingLoad& operator=(const WaitingLoad&) = delete;

  // False when another load of the program is still under way: this one
  // must not start.
  bool Begun() const { return turn_.Held(); }
  // The turn the load's waits are made in.
  const WaitTurn& Turn() const { return turn_; }
  // Whether a load is under way in the program.
  static bool Running();

  // Every program's window calls this first when it is asked to close. A
  // close that comes while a load is under way would take the window and
  // its objects away from under the load: it is put off (the event
  // ignored, and true given), and `window` is asked to close again once the
  // load has ended and its handler has returned to the event loop.
  static bool PutOffClose(QWidget* window, QCloseEvent* event);

 private:
  WaitTurn turn_;
};

}  // namespace gv
