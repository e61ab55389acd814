#pragma once
// Installs the window-system implementations of the platform services:
// dialogs, wave sounds, the system beep, the desktop shell and the event
// pump of waits; and has a write past the file-size limit fail rather than
// end the program. Call once after the QApplication exists.

namespace gv {

void InstallQtPlatform();

}  // namespace gv
