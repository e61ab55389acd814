#pragma once
// The designer's main window. It owns the open project's model objects and
// hands them to every page and wizard; keeps the changed state; runs the
// File, Project, List, Tool and Help menus; shows and hides the eight
// project pages through its page buttons; lists the resource files of one
// kind in the work folder and opens them in their wizard windows; and shows
// a guide text for the button under the mouse. There is one instance; pages
// and wizards reach it through Instance().
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/shell/WindowFactories.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectGorvString.h"
#include "model/clsProjectUnitNames.h"
#include "resources/ResourceKind.h"
#include "resources/clsProjectGorvPlayer.h"

class QAbstractButton;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace gv {

class FileListBox;
class WizardWindow;
class frmOpen;
class ctlPanel;

class frmShell : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmShell(QWidget* parent = nullptr);
  ~frmShell() override;

  // The designer's main window, or nullptr while there is none.
  static frmShell* Instance();

  // The project has changes that are not saved.
  bool Changed = false;
  // Set by a wizard window whose set-up failed; OpenWizard clears it.
  bool WizardSetupFailed = false;

  // The project objects live as long as the window and every project is read
  // into them. Each is made at its first use: their empty records (the story
  // alone is over a megabyte to fill) need not hold up the window's start.
  clsProjectGORV& ProjectInfo() { return Made(info_); }
  clsProjectGorvSTORY& ProjectStory() { return Made(story_); }
  clsProjectGorvString& ProjectString() { return Made(string_); }
  clsProjectGorvPlayer& ProjectPlayer1() { return Made(player1_); }
  clsProjectGorvPlayer& ProjectPlayer2() { return Made(player2_); }
  // Index 0 male, 1 female, 2 names without gender; another index raises 9.
  clsProjectUnitNames& ProjectNames(std::int16_t index);
  // Puts every project object back to its new state, in place, so that the
  // references pages keep stay valid.
  void ResetProjectObjects();

  // ---- the resource list ----
  void FileSelected();
  void FileUnselected();
  // Points the list at the work folder and refreshes it.
  void ListReplace();
  bool InitializeResType();
  // Opens a wizard window of the selected kind for the list's current file,
  // or for a new file, and returns once that window has closed.
  void OpenWizard(bool newFile);
  void mnuResReplace_Click();
  // The kind shown in the list (1 to 16).
  ResourceKind SelectedResType() const { return selectedResType_; }
  // Kind button k (1 to 16) chosen.
  void optResType_Click(int kind);
  // The kinds' captions ("전투 스테이지") and extensions ("stb").
  static std::string ResTypeCaption(ResourceKind kind);
  static std::string ResTypeExtension(ResourceKind kind);

  // ---- files and commands ----
  void mnuFileSave_Click();
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuHelpContents_Click();
  void mnuHelpEngine_Click();
  void mnuToolEngine_Click();
  // Saves the project into another folder; the name is the path of the new
  // project file (a bare name lies in the Projects folder), else the save
  // dialog asks. A folder holding another project's files is written into
  // only after the question's yes, and that project goes whole. True only
  // when the project was written there.
  bool SaveAsProject(bool useGivenName, const std::string& name);
  void Changing();
  // Closes the project after asking about unsaved changes; false when it stays open.
  bool CloseProject();
  // Shows the project chooser modally, on `option` (0 to 2) when it is not
  // -1; quitting in the chooser closes this window.
  void ShowChooser(int option);
  // What the chooser does once a project is open: saved state, normal pointer.
  void ProjectOpened();
  // Whether `dialog` is the chooser running over this window.
  bool IsChooser(const QWidget* dialog) const;
  // True once the window has unloaded (the designer has ended).
  bool Unloaded() const { return unloaded_; }

  // ---- project pages ----
  // The page window, made (hidden) when it is not loaded; nullptr when no
  // factory is registered for it.
  QWidget* Page(ProjectPage page);
  bool PageLoaded(ProjectPage page) const;
  void LoadPage(ProjectPage page);
  // Loads the pages in turn, as the start does, leaving the project's
  // changed mark as it was.
  void LoadStartPages(const std::vector<ProjectPage>& pages);
  // Deletes the page window; its button is released.
  void UnloadPage(ProjectPage page);
  // Checks or unchecks the page's button, which shows or hides the page.
  void SetPageShown(ProjectPage page, bool shown);

  // The designer's windows now loaded: this one, the pages, the wizards and
  // the dialogs they own.
  int LoadedWindowCount() const;
  // The wizard window of slot 1 to 12 while OpenWizard waits for it.
  WizardWindow* WizardInSlot(int slot) const;

  // Starts dragging a file name out of the list; replaceable so that tests
  // need no real drag.
  static std::function<void(QWidget* source, const std::string& fileName)> StartListDrag;

 signals:
  // The window has unloaded: the designer ends.
  void UnloadedSignal();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PageSlot {
    QPushButton* button = nullptr;
    QAction* item = nullptr;
    QPointer<QWidget> window;
  };

  void BuildControls();
  // Puts the step pictures in their frames.
  void ShowStepPictures();
  void BuildMenus();
  void PlaceControls();
  void Form_Load();
  void Form_Unload();
  // Runs an event handler; whatever it throws is reported, never passed on.
  void Handle(const std::function<void()>& handler);

  void chkProject_Click(ProjectPage page);
  // Runs a step that only shows the project: its changed mark and the save
  // item stay as they were.
  void KeepChangedMark(const std::function<void()>& step);
  void mnuProject_Click(ProjectPage page);
  void mnuFileSaveAs_Click();
  // Save As into the folder under `title`, when the save there would write
  // over or remove files of another project, asks once: naming the projects
  // it replaces by their titles and project files (ProjectsSaveAsReplaces),
  // else in the save dialog's overwrite question the file it names
  // (FileSaveAsReplaces). False on the answer no.
  bool MayReplaceFiles(const std::string& folder, const std::string& title);
  void RestartWithChooser(bool newProject);
  void mnuToolGuide_Click();
  void mnuToolMode_Click(int index);
  void mnuResOpen_Click();
  void mnuResAdd_Click();
  void mnuResDelete_Click();
  void mnuResRename_Click();
  void mnuResSaveAs_Click();
  void flsResource_MouseDown();
  void flsResource_MouseMove(Qt::MouseButtons buttons);
  void flsResource_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
  void flsResource_DblClick();
  void SetFileCommands(bool selected);
  bool WizardAvailable() const;
  // The name the user types for the chosen file ("" when cancelled).
  std::string AskNewName(const std::string& title) const;
  // The list's current file in the work folder.
  std::string SelectedFilePath() const;

  template <class T>
  static T& Made(std::unique_ptr<T>& object) {
    if (!object) object = std::make_unique<T>();
    return *object;
  }

  std::unique_ptr<clsProjectGORV> info_;
  std::unique_ptr<clsProjectGorvSTORY> story_;
  std::unique_ptr<clsProjectGorvString> string_;
  std::unique_ptr<clsProjectGorvPlayer> player1_;
  std::unique_ptr<clsProjectGorvPlayer> player2_;
  std::array<std::unique_ptr<clsProjectUnitNames>, 3> names_;
  std::array<QPointer<WizardWindow>, 13> wizards_;
  // The chooser while it runs over this window.
  QPointer<frmOpen> chooser_;
  std::array<PageSlot, kProjectPageCount> pages_;
  ResourceKind selectedResType_ = ResourceKind::BattleStage;
  bool unloaded_ = false;

  QWidget* client;
  QFrame* Line1;
  QFrame* Line2;
  std::array<QLabel*, 17> Picture{};  // 1 to 16
  std::array<QPushButton*, kResourceKindCount + 1> optResType{};
  std::array<ctlPanel*, 5> pnlEmpty{};
  QLabel* lblSelectedType;
  FileListBox* flsResource;
  QPushButton* cmdOpen;
  QPushButton* cmdAdd;
  QPushButton* cmdRefresh;
  QLabel* picGuide;
  QLabel* lblGuide;

  QMenu* mnuTopFile;
  QAction* mnuFileNew;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFileQuit;
  QMenu* mnuTopProject;
  std::array<QAction*, kResourceKindCount + 1> mnuResType{};
  QMenu* mnuProjectRes;
  QAction* mnuResOpen;
  QAction* mnuResSaveAs;
  QAction* mnuResDelete;
  QAction* mnuResRename;
  QAction* mnuResAdd;
  QAction* mnuResReplace;
  QMenu* mnuTopTool;
  QAction* mnuToolEngine;
  QAction* mnuToolGuide;
  std::array<QAction*, 3> mnuToolMode{};
  QAction* mnuToolOption;
  QMenu* mnuTopHelp;
  QAction* mnuHelpContents;
  QAction* mnuHelpEngine;
  QAction* mnuHelpSupport;
  QAction* mnuHelpNorva;
  QAction* mnuHelpTalvenmoor;
  QAction* mnuHelpMail;
  QAction* mnuHelpAbout;
  QMenu* mnuTopdebug;
};

}  // namespace gv
