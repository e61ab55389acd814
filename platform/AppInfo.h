#pragma once
// The running program's folder, title (what message boxes carry) and the
// language of its own texts.
#include <string>

namespace gv {

// The program folder, without a trailing separator. Defaults to the folder of
// the executable; tests and the folder-layout tool set it.
std::string AppPath();
void SetAppPath(const std::string& folder);

// The program's title, shown as the caption of message boxes.
std::string AppTitle();
void SetAppTitle(const std::string& title);

// The language the program speaks: Korean, the episode starter Japanese.
// What the platform says itself (its dialogs' buttons, a help book that
// cannot be opened) follows it.
enum class AppLanguage { Korean, Japanese };
AppLanguage GetAppLanguage();
void SetAppLanguage(AppLanguage language);

}  // namespace gv
