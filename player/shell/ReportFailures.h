#pragma once
// The player's guard around a window event: a failure is shown in a message
// box instead of leaving the event loop.
#include <exception>

#include "common/RunError.h"
#include "platform/DialogService.h"

namespace gv {

template <typename F>
void ReportFailures(F&& f) {
  try {
    f();
  } catch (const RunError& e) {
    MsgBox(e.NumberAndDescription(), mb::Critical);
  } catch (const std::exception& e) {
    MsgBox(e.what(), mb::Critical);
  }
}

}  // namespace gv
