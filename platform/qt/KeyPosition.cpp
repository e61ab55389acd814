/*
 * Turns a native scan code into a digit of the main digit row by the key's place. The scan code
 * family is chosen once from the window system's platform name and cached, unless
 * SetKeyboardScanCodes set it first. MainRowDigit then maps the row's ten consecutive codes to
 * digits.
 */
#include "platform/qt/KeyPosition.h"

#include <QGuiApplication>
#include <optional>

namespace gv {
namespace {

std::optional<ScanCodes>& Chosen() {
  static std::optional<ScanCodes> codes;
  return codes;
}

ScanCodes FromWindowSystem() {
  const QString name = QGuiApplication::platformName();
  if (name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland"))) return ScanCodes::X11;
  if (name == QLatin1String("windows")) return ScanCodes::Windows;
  return ScanCodes::None;
}

}  // namespace

ScanCodes KeyboardScanCodes() {
  if (!Chosen()) Chosen() = FromWindowSystem();
  return *Chosen();
}

void SetKeyboardScanCodes(ScanCodes codes) { Chosen() = codes; }

int MainRowDigit(std::uint32_t nativeScanCode, ScanCodes codes) {
  // The row runs 1, 2, ... 9, 0 from the left on every keyboard.
  std::uint32_t first = 0;
  switch (codes) {
    case ScanCodes::X11: first = 10; break;
    case ScanCodes::Windows: first = 0x02; break;
    case ScanCodes::None: return -1;
  }
  if (nativeScanCode < first || nativeScanCode > first + 9) return -1;
  // X11 codes 10 to 19 give 1, 2, ... 9 and then (19-10+1)%10 = 0; Windows codes 0x02 to 0x0B give
  // the same digits.
  return static_cast<int>((nativeScanCode - first + 1) % 10);
}

int MainRowDigit(std::uint32_t nativeScanCode) { return MainRowDigit(nativeScanCode, KeyboardScanCodes()); }

}  // namespace gv
