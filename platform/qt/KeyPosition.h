#pragma once
// Where a key sits on the keyboard, whatever the layout prints on it. The
// window system reports each key with its native scan code, which names
// the key's place: X11 and Wayland give X key codes (the kernel's code plus
// 8), Windows its set-1 scan codes. Other window systems, and keys made up
// by software, give none.
#include <cstdint>

namespace gv {

enum class ScanCodes { None, X11, Windows };

// What the running window system's scan codes are; chosen from its name at
// the first call unless set.
ScanCodes KeyboardScanCodes();
void SetKeyboardScanCodes(ScanCodes codes);

// The digit 0 to 9 of the main keyboard's digit row (not the keypad) that
// the key with this scan code is; -1 for any other key, and always when the
// scan codes are unknown.
int MainRowDigit(std::uint32_t nativeScanCode, ScanCodes codes);
int MainRowDigit(std::uint32_t nativeScanCode);

}  // namespace gv
