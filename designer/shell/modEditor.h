#pragma once
// The project file set: which files make up a project, the folders of the
// open project, and the procedures that write, read and make a project,
// keep the registered-project list in memory and show the scenario title in
// the captions. The model objects live in the main window; this module reads
// and writes them through their classes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/WaitTurn.h"

class QProgressBar;

namespace gv {

// The file name of the project file (with its extension, no folder).
extern std::string ProjectFileTitle;
// The folder of the project file, ending in a separator.
extern std::string ProjectFolder;
// The folder in which every page, wizard and picker reads and writes.
extern std::string WorkFolder;
// The work folder set aside while the project folder is edited directly.
extern std::string PreviousWorkFolder;
// "Projects" and "ProjectOriginal" under the program folder.
extern std::string ProjectsFolder;
extern std::string DefaultSetFolder;
// True while the project folder itself is the work folder.
extern bool DirectEdit;
// Slots 1 to 12 (element 0 unused): a wizard window holds the slot.
inline constexpr int kWindowSlots = 12;
extern std::array<bool, kWindowSlots + 1> WindowSlotUsed;
// The file name (with extension, no folder) last dragged out of the resource list.
extern std::string DraggedFileName;

// The project's tables in the order they are always written and read.
inline constexpr const char* kStoryFile = "gorvstry.gpr";
inline constexpr const char* kStringFile = "gorvstrg.gpr";
inline constexpr const char* kPlayer1File = "gorvpl1.gorv";
inline constexpr const char* kPlayer2File = "gorvpl2.gorv";
inline constexpr const char* kNameFiles[3] = {"namemale.gorv", "namefml.gorv", "nameetc.gorv"};
inline constexpr const char* kProjectExtension = "gvp";
inline constexpr const char* kOriginalProjectFile = "Original.gvp";
inline constexpr const char* kNewProjectName = "NewProject";
inline constexpr int kSystemPictureCount = 50;
// The system pictures, in the order a new project receives them.
extern const std::array<const char*, kSystemPictureCount> kSystemPictures;

// Writes the project files into the work folder, stopping at the first that
// fails; when the work folder is not the project folder, replaces the
// project folder's resource files by the work folder's files. Each folder's
// files are replaced in one step: a save that fails, or is cut short even by
// a kill, leaves the folder its whole earlier project. Adds the project to
// the list. False after a failure, which it has reported.
bool SaveProjectFiles();
// Save As of a project edited in its folder `from` (empty: a project with
// no folder yet, which brings no files along): the project as it stands,
// the files of `from` with the project files from memory, goes into the
// project folder (made when missing) under ProjectFileTitle, in one step
// over whatever project is there. The target's resource files that the
// project lacks go, and so do its other project files (their tables are
// replaced: each would open as a mix) and its file named `oldTitle`; its
// other files stay. Adds the project to the list. False after a failure
// that it has reported, the target then as it was; a folder that cannot be
// reached or made raises RunError.
bool SaveProjectFilesFrom(const std::string& from, const std::string& oldTitle);
// A project file of `folder` that a Save As there under `title` replaces:
// the chosen file, or another project file (any file of the project
// extension), with the scenario title it holds ("" when it cannot be read).
struct ReplacedProject {
  std::string file;
  std::string title;
};
// Those of `folder`, by name; none when it holds no project.
std::vector<ReplacedProject> ProjectsSaveAsReplaces(const std::string& folder, const std::string& title);
// The file of `folder` that a Save As there under `title` would write over
// or remove, bringing the files of `source` (empty: none) with the
// project's own: the chosen file itself when it exists, else another
// project file, else the first by name of the other files a project is
// made of (its tables, the 16 kinds' resource files) or that the save
// brings a file of the same name for. Empty when the save touches none of
// the folder's files: those are the user's own and stay.
std::string FileSaveAsReplaces(const std::string& folder, const std::string& source, const std::string& title);
// Reads the project files of the work folder into the main window's objects
// (a file that cannot be read is reported by its reader and leaves its
// object new) and loads the project pages afresh; a save cut short by a kill
// is finished or undone first, and one another designer is putting in place
// is waited for, in the caller's `turn`. False, with nothing read and the
// project pages as they were, when that designer is still at it after the
// wait (it says so).
bool LoadProjectFiles(const WaitTurn& turn, QProgressBar* progress = nullptr);
// Fills the work folder of a new project from the default file set; the
// default project file becomes `title`. False, reported, at the first file
// that cannot be copied.
bool CopyOriginalFiles(const std::string& title, bool noResources, bool noSymbols);
void CopySceneSymbols(const std::string& source, const std::string& target, QProgressBar* progress = nullptr);
// The resource files of 15 kinds (not the scene symbols) and the companions.
void CopyKindFiles(const std::string& source, const std::string& target, QProgressBar* progress = nullptr);
// Deletes the header files of the 16 kinds in the folder; companions stay.
bool DeleteKindFiles(const std::string& folder);
// Deletes every file of the work folder; the folder stays.
void ClearWorkFolder();
// Adds the open project's file to the registered-project list.
void AddToHistory();
// The scenario title in the main window's caption and the property sheet's.
void UpdateCaptions();
// How many wizard windows hold a slot.
std::int16_t CountOpenWizards();
// Takes the first free slot and returns it; 0 when none is free.
std::int16_t AllocWindowNumber();

}  // namespace gv
