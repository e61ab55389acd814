#pragma once
// A load that may wait for another program's save with window events
// running (RecoverFileSets): the window keeps repainting and taking input
// meanwhile, so the program shows the busy cursor till the load ends, and a
// load that the input would start meanwhile is refused rather than run
// inside the first. Made by each handler that starts a load:
//
//   const WaitingLoad load;
//   if (!load.Begun()) return;  // another one is under way
namespace gv {

class WaitingLoad {
 public:
  WaitingLoad();
  ~WaitingLoad();
  WaitingLoad(const WaitingLoad&) = delete;
  WaitingLoad& operator=(const WaitingLoad&) = delete;

  // False when another load of the program is still under way: this one
  // must not start.
  bool Begun() const { return begun_; }
  // Whether a load is under way in the program.
  static bool Running();

 private:
  bool begun_;
};

}  // namespace gv
