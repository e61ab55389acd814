#pragma once
// The running program's folders, title (what message boxes carry) and the
// language of its own texts, and paths read against those folders.
#include <string>

namespace gv {

// The program folder, without a trailing separator. Defaults to the folder of
// the executable; tests and the folder-layout tool set it.
std::string AppPath();
void SetAppPath(const std::string& folder);

// The folder the program was started from, taken before anything changes the
// current folder: a relative path given to the program is read against it.
std::string StartFolder();

// `path` as it is when it is empty or absolute; otherwise read against
// `base`, which is absolute.
std::string AbsolutePath(const std::string& path, const std::string& base);
// The path starts at the root. Files are made, written and deleted only at
// such paths: a relative one would land wherever the program happens to run.
bool IsAbsolutePath(const std::string& path);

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
