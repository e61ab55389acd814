#pragma once
// The window over the registered lists that the list utility shows and the
// episode starter extends: the titles of one list, the selected entry's
// author, description, path and package picture, adding entries through a
// file dialog, removing them, the player options, the about box and the help
// menu. Both programs speak through ListWindowTexts; each lays the controls
// out and runs its own load.
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/clsProjectGORV.h"
#include "utility/frmOption.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace gv {

class PictureBox;

// Everything the two programs word or name differently.
struct ListWindowTexts {
  UtilityLanguage Language = UtilityLanguage::Korean;
  std::string ProgramTitle;
  std::string ProgramName;  // the program's file in the program folder
  int Revision = 0;
  std::string Section, LeftValue, TopValue;  // where the window's place is kept
  std::string QuitSuffix;                    // follows the title in the quit item
  std::string TopFile, ListScenario, ListProject, FileAdd, FileRemove, FileOption, FileQuit;
  std::string TopList, ListAdd, ListRemove;
  std::string TopHelp, HelpContents, HelpVantorra, HelpNorva, HelpSupport, HelpMail, HelpAbout;
  std::string ScenarioTypeTip, PackageTip, InfoTip, PathTip, AddButton, RemoveButton;
  std::string PublishedLabel, PublishedListTip, ProjectLabel, ProjectListTip;
  std::string AuthorLabel, AboutLabel;
  std::string ScenarioFilter, ProjectFilter;
  std::string RemoveQuestion, RemoveCaption;
  std::string MailSubjectHead;
};

class RegisteredListWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kSlots = 32;

  // One row of the list box: the title listed, the entry's file and the
  // list slot 0 to 31 it shows.
  struct ListEntry {
    std::string Title;
    std::string Path;
    std::int16_t HistoryIndex = 0;
  };

  // Refills the list box from the open list and selects its first row.
  void ReplaceHistory();
  // Enables removing while a row is selected, adding while a slot is free.
  void MenuEnableCheck();
  // Adds the path to the open list (memory only).
  bool AddHistory(const std::string& aPath);

  const ListWindowTexts& Texts() const { return texts_; }

 protected:
  RegisteredListWindow(ListWindowTexts texts, QWidget* parent);

  // Steps of the programs' loads.
  void SetUpCaptions();
  void CreateRecords();
  void RestorePosition();
  // Hides the switch between the two lists with its menu items.
  void HideListSwitch();
  void PlaceSeparator();
  void chkScenarioType_Click();

  // Runs after the first row was selected and before the commands are checked.
  virtual void ListFilled() {}
  virtual void lblScenarioType_DblClick();
  virtual void mnuHelpAbout_Click() = 0;
  // Releases what the window holds and keeps its place.
  virtual void Form_Unload();
  void SaveWindowSettings();

  // Runs an event handler, unless a load is under way; whatever it throws
  // is reported, never passed on. A close asked for inside it waits for the
  // outermost one.
  void Handle(const std::function<void()>& handler);
  // Whether a close came while a load or a handler ran and waits for them:
  // a handler that sees it after a wait starts nothing more.
  bool CloseAsked() const { return closePending_; }

  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* client;  // the client area below the menu bar
  QToolButton* chkScenarioType;
  QLabel* lblScenarioType;
  QListWidget* lstScenario;
  PictureBox* picPackage;
  QPlainTextEdit* txtInfo;
  QLineEdit* txtPath;
  QPushButton* cmdAdd;
  QPushButton* cmdRemove;
  QFrame* linSep_0;
  QFrame* linSep_1;
  QMenu* mnuTopFile;
  QMenu* mnuTopList;
  QMenu* mnuTopHelp;
  QAction* mnuListScenarioType_0;
  QAction* mnuListScenarioType_1;
  QAction* mnuList001;
  QAction* mnuFileAdd;
  QAction* mnuFileRemove;
  QAction* mnuFileOption;
  QAction* mnuFileQuit;
  QAction* mnuListAdd;
  QAction* mnuListRemove;
  QAction* mnuHelpContents;
  QAction* mnuHelpVantorra;
  QAction* mnuHelpNorva;
  QAction* mnuHelpSupport;
  QAction* mnuHelpMail;
  QAction* mnuHelpAbout;

  std::array<std::unique_ptr<clsProjectGORV>, kSlots> cProject;
  std::vector<ListEntry> ListEntries;

 private:
  void BuildMenus();
  void mnuListScenarioType_Click(int index);
  void lstScenario_Click();
  void mnuListAdd_Click();
  void mnuListRemove_Click();
  void mnuFileOption_Click();
  void ShowPackage(const std::string& entryPath);
  void ShellOpenQuietly(const std::string& document);
  // Handle without the refusal: reports, and carries out a close asked for
  // meanwhile once the outermost handler has returned.
  void Run(const std::function<void()>& handler);

  ListWindowTexts texts_;
  bool unloaded_ = false;
  int handlerDepth_ = 0;
  bool closePending_ = false;  // asked for while a load or a handler ran
};

}  // namespace gv
