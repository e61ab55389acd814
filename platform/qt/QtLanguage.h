#pragma once
// The program's language for what the window toolkit says itself: the
// buttons and captions of its file dialogs and message boxes (Qt's own
// translations, from the system's translation folder) and the form of
// dates and times. Every program calls it once after the QApplication
// exists, the episode starter with Japanese, the others with Korean.
#include "platform/AppInfo.h"

namespace gv {

// Sets the program's language (SetAppLanguage) and installs the toolkit's
// translation of it; false when no translation was found, so the toolkit
// goes on speaking English.
bool InstallProgramLanguage(AppLanguage language);

}  // namespace gv
