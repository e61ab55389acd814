#pragma once
// The system beep (MessageBeep), sounded before some messages. Silent until a
// program installs the window system's; tests install one that counts.
#include <functional>

namespace gv {

void SystemBeep();
// Installs what sounds the beep; an empty function silences it.
void SetSystemBeep(std::function<void()> beep);

}  // namespace gv
