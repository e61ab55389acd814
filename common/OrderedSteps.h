#pragma once
// Work made of numbered steps that one thread would run in their order, run
// on several threads at once: steps start in their order, and a step that
// must follow some earlier ones (it writes the same file, say) waits until
// they have finished. The outcome is the one-by-one run's as long as steps
// with no order between them share nothing.
#include <cstddef>
#include <functional>
#include <vector>

namespace gv {

struct OrderedSteps {
  // after[i]: the earlier steps step i must wait for. Its size is the
  // number of steps.
  std::vector<std::vector<std::size_t>> after;
  // Runs step i on any of the threads; false stops the run: no later step
  // starts.
  std::function<bool(std::size_t)> run;
  // Called on the calling thread, with n from 0 up in order, once steps
  // 0 to n-1 have all finished; false stops the run at n: no step from n
  // on starts. May be left empty.
  std::function<bool(std::size_t)> finished;
};

// Runs the steps on up to `threads` threads, the calling thread among them
// and the rest taken from the program's workers as they are free (1 runs
// them one by one on it), and gives the number of steps of the
// one-by-one run: all of them, or those up to where the run was stopped,
// the stopping step included. A later step may have run too, having started
// before the stop. An exception from a step stops the run there and is
// thrown on once every step under way has finished.
std::size_t RunOrderedSteps(const OrderedSteps& steps, unsigned threads);

// The threads that pay off for copying files side by side on this machine.
unsigned CopyThreads();

}  // namespace gv
