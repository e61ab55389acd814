/*
 * A function-local static holds the installed beep, and SystemBeep calls it only when it is not
 * empty.
 */
#include "platform/SystemBeep.h"

#include <utility>

namespace gv {
namespace {

std::function<void()>& Installed() {
  static std::function<void()> beep;
  return beep;
}

}  // namespace

void SystemBeep() {
  if (Installed()) Installed()();
}

void SetSystemBeep(std::function<void()> beep) { Installed() = std::move(beep); }

}  // namespace gv
