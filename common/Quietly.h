#pragma once
// A step whose failure the caller passes over unsaid: a teardown that may
// find its element gone, a menu row whose unit cannot be read, a progress
// control that fails. Errors (anything derived from std::exception, the
// run-time errors among them) end the step and go no further; exceptions of
// other types are control flow, not errors, and pass on to their catcher.
#include <exception>
#include <type_traits>

namespace gv {

// Runs `step` and swallows an error it raises. True when the step ran to
// its end; a step that gives a truth value passes it on, so an error reads
// as false.
template <typename Step>
bool Quietly(Step&& step) {
  try {
    if constexpr (std::is_void_v<std::invoke_result_t<Step&>>) {
      step();
      return true;
    } else {
      return static_cast<bool>(step());
    }
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace gv
