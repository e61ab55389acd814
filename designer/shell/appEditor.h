#pragma once
// The designer's start-up module: the start procedure, the end that writes
// the registered-project list, the temporary work folders, and the state the
// whole designer shares from start to end.
#include <memory>
#include <string>

#include "common/clsHistory.h"
#include "resources/clsResForce.h"

namespace gv {

class frmShell;

inline constexpr const char* kDesignerTitle = "Vantorra 만들기";
inline constexpr int kDesignerMajor = 1;
inline constexpr int kDesignerMinor = 0;
inline constexpr int kDesignerRevision = 118;
// The designer's own settings (drag and drop, the new-project caution).
inline constexpr const char* kEditorSection = "Talvenmoor\\6271538400510";
// Where the paths of the registered lists are kept.
inline constexpr const char* kListSection = "Talvenmoor\\6271538400512";
// The player and the template installer, beside the designer.
inline constexpr const char* kEngineProgram = "GvEngine";
inline constexpr const char* kTemplateProgram = "template";
inline constexpr const char* kDesignerHelpFile = "gvdesign.chm";
inline constexpr const char* kEngineHelpFile = "gvengine.chm";
inline constexpr const char* kDesignerSupportAddress = "https://vantorra.talvenmoor.example/designer/support/";

// The registered-project list file: the settings' value, or regp.gorv in
// the program folder.
extern std::string ProjectListFile;
// The path the list is read from and written to.
extern std::string ProjectListPath;
// The texts of the options "ddlist" and "ddscene"; "1" is on.
extern std::string DragDropList;
extern std::string DragDropScene;
// The force-type table and the registered-project list, which doubles as
// the list of recent projects; both live from start-up to SaveHistory.
extern std::unique_ptr<clsResForce> ForceTable;
extern std::unique_ptr<clsHistory> ProjectHistory;

// Starts the designer: settings and folders, the two global objects, the
// main window and its pages, then the project chooser, modally. Returns the
// main window, or nullptr when the designer has already ended (the user quit
// in the chooser, or start-up failed).
frmShell* Main();

// The folders under the program folder, the list path and the two drag and
// drop options, as start-up and File, New and Open set them.
void ReadDesignerSettings();

// Reads the registered-project list file, when there is one, into
// ProjectHistory (not cleaned: the chooser drops the entries whose files
// are gone).
void ReadProjectHistory();

// Writes the registered-project list and releases the global objects.
void SaveHistory();

// Makes the first free folder pattern + 0, 1, 2 ... 20000 in the temporary
// folder and returns it (without a trailing separator); empty text when all
// are taken or the folder cannot be made.
std::string CreateWorkFolder(const std::string& pattern);

}  // namespace gv
