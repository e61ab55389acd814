// Every procedure of the four programs and the build tool that makes
// folders, writes, copies or deletes files, given an empty folder and a
// relative one where its folder goes. Whatever such a folder would make of a
// name lands in the current folder, which is a sandbox of the test's own
// holding bait under the names the procedures use: each procedure refuses,
// with its own message where it has one, and the sandbox ends as it began.
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/GvDesign/DesignerParts.h"
#include "designer/PageTesting.h"
#include "designer/editors/frmProjectPlayer.h"
#include "designer/publish/frmProjectBuild.h"
#include "designer/publish/frmProjectResource.h"
#include "designer/publish/frmViewMovie.h"
#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/WizardFrame.h"
#include "model/clsEngineStory.h"
#include "player/shell/PlayerFixture.h"
#include "player/town/modTownSaveSlots.h"
#include "resources/UsedFileCollection.h"
#include "resources/clsProjectGorvPlayer.h"
#include "support/BmpFiles.h"
#include "support/Sandbox.h"
#include "tools/ContactSheet.h"
#include "tools/ProgramFolder.h"
#include "tools/PublishScenario.h"
#include "utility/frmAddition1Main.h"
#include "utility/frmAddition1Save.h"
#include "utility/frmRegister.h"

namespace gvtest {
namespace {

// The media backend the designer uses, chosen before any player is made.
const bool kBackendChosen = [] { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }();

// Joins a name onto the build's binary folder; with no name the folder itself comes back, with no
// trailing slash. For example, Bin("Projects/DawnBlade") gives GV_BIN_DIR + "/Projects/DawnBlade",
// and Bin() gives GV_BIN_DIR.
std::string Bin(const std::string& name = "") { return std::string(GV_BIN_DIR) + (name.empty() ? "" : "/" + name); }

// The names the procedures below would use, at the current folder and
// below "rel".
void Bait(const Sandbox& sandbox) {
  // Both prefixes are written. An empty folder turns a procedure's name straight into a name in
  // the current folder, while "rel" puts it under rel/. Each of the eleven names is therefore
  // written twice, 22 files holding "bait", so any overwrite or deletion shows in the sandbox's
  // contents.
  for (const char* prefix : {"", "rel/"})
    for (const char* name : {"data1/save.gsv", "data1/tmpvoice.tmp1", "data1/clip.avi", "data2/p1.dat", "club.wpn",
                             "club.wpn.r1", "gorvstry.gpr", "bspois.rg", "gorvpc1.rg", "clip.stm.r1", "clip.stm.r1.avi"})
      sandbox.dir().Write(prefix + std::string(name), "bait");
}

// Error 76's description, in the program's language.
std::string PathNotFound() { return gv::RunError::DescriptionOf(gv::err::PathNotFound); }

// A prefix match, since rfind(start, 0) == 0 only holds at position 0. Messages may carry a path
// or details after their fixed text. An empty list gives false.
bool Has(const std::vector<std::string>& said, const std::string& start) {
  for (const auto& s : said)
    if (s.rfind(start, 0) == 0) return true;
  return false;
}

// The sample project opened in the designer, edited in its own folder.
struct ProjectBench : DesignerBench {
  // Parts are registered before the shell is made, so its pages and wizards exist. The sample is
  // copied so edits never reach the binary folder's copy. The dialogs are cleared last, so
  // messages from opening never count as a refusal.
  ProjectBench() {
    gv::RegisterDesignerParts();
    project = CopyFolder(Bin("Projects/DawnBlade"), "Projects/DawnBlade");
    shell = std::make_unique<gv::frmShell>();
    OpenProject(*shell, project + "/DawnBlade.gvp");
    dialogs.Clear();
  }
  // The shell goes in the destructor body, before the other members and the base bench it was
  // built beside.
  ~ProjectBench() override { shell.reset(); }
  // The weapon file `name` chosen in the resource list.
  void ChooseWeapon(const std::string& name) {
    // Switches the resource list to weapons and refreshes it, so the file list shows weapon files
    // before the name is searched.
    shell->optResType_Click(static_cast<int>(gv::ResourceKind::Weapon));
    shell->ListReplace();
    auto* list = Control<QListWidget>(shell.get(), "flsResource");
    auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    // Anything but exactly one match throws, which ends the procedure and fails the sweep rather
    // than clicking a wrong row.
    if (found.size() != 1) throw std::runtime_error("no " + name + " in the list");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
  }
  std::string project;
  std::unique_ptr<gv::frmShell> shell;
};

// The list utility's and the episode starter's surroundings.
struct UtilityBench {
  // Members are built in this order and destroyed in reverse, so the settings outlive the dialogs
  // and the shell.
  ScopedSettings settings;
  gv::ScriptedDialogs dialogs;
  RecordingShell shell;
};

// True when the tool's procedure raised instead of laying anything out.
bool ToolRefuses(const std::function<void()>& run) {
  // Any std::exception counts as a refusal. A normal return means the tool went ahead, so it gives
  // false. Exceptions of other types pass on.
  try {
    run();
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

// The sample's party as a new play starts it.
void ReadSampleParty(const PlayerBench& p, gv::clsProjectGorvPlayer& party) {
  // The party is read from the sample's published scenario as a new play does. Only the write that
  // follows gets the folder under test.
  party.InputFile(p.ScenarioFile("gorvpl1.gorv"));
  party.InitMembers(p.ScenarioFolder(), "", 1);
}

// Saving the sample project with its folder gone: the folder it is edited in
// (`direct`), or the project folder a work folder is copied into.
bool ProjectSaveRefused(const std::string& folder, bool direct) {
  // The bench opens the sample first; the globals are swapped only afterwards, so the opening
  // itself used real folders.
  ProjectBench d;
  gv::DirectEdit = direct;
  gv::ProjectFolder = folder;
  // In direct editing the work folder is the project folder, so both point at `folder`. Otherwise
  // the work folder stays the sample's and only the copy target is gone.
  if (direct) gv::WorkFolder = folder;
  // The save must fail and report exactly one message, the project-not-saved text; an extra
  // message also fails the check.
  return !gv::SaveProjectFiles() && d.dialogs.Messages() == std::vector<std::string>{kProjectNotSaved};
}

// The resource list's command `action` on the sample's club, chosen while
// the work folder was there; `answer` readies the dialog the command opens.
bool ResourceCommandRefused(const std::string& folder, const char* action,
                            const std::function<void(gv::ScriptedDialogs&)>& answer) {
  ProjectBench d;
  // The club is chosen while the work folder still exists, so the command acts on a real selection
  // and only its file step meets the missing folder.
  d.ChooseWeapon("club.wpn");
  gv::WorkFolder = folder;
  answer(d.dialogs);
  DesignerBench::Action(d.shell.get(), action)->trigger();
  // Refused when any message starts with error 76's description, whatever path follows it.
  return Has(d.dialogs.Messages(), PathNotFound());
}

// The list utility's add or remove command, its list file's folder gone.
bool ListCommandRefused(const std::string& folder, bool remove) {
  UtilityBench u;
  const std::string sample = Bin("Scenarios/DawnBlade/DawnBlade.gvs");
  // For removal, a real list holding the sample is written first, so the window loads an entry to
  // remove and a Yes answers its confirmation. For adding, the file dialog is answered with the
  // sample.
  if (remove) {
    gv::clsHistory list;
    list.AddHistory(sample);
    list.OutputFile(u.settings.App() + "/regs.gorv");
    u.dialogs.AnswerMsgBox(gv::mb::Yes);
  } else {
    u.dialogs.AnswerFile(sample);
  }
  // The window is built before the list path changes, so it loads the real list; only the
  // command's write meets the missing folder.
  gv::frmRegister w;
  gv::HistoryPath = gv::FolderWithSeparator(folder) + "regs.gorv";
  Control<QPushButton>(&w, remove ? "cmdRemove" : "cmdAdd")->click();
  return Has(u.dialogs.Messages(), PathNotFound());
}

// One entry of the sweep. `refuses` is true only when the procedure declined the given folder in
// the way its lambda checks.
struct Procedure {
  const char* name;
  std::function<bool(const std::string& folder)> refuses;
};

std::vector<Procedure> Procedures() {
  using gv::FolderWithSeparator;
  // Each lambda builds its own bench, so every run starts from a fresh program state inside that
  // run's sandbox.
  return {
      // ---- the player ----
      {"player: a new play from the play-data menu",
       [](const std::string& f) {
         PlayerBench p;
         // The bench first reaches the play-data list with real folders; the scenario folder is
         // swapped just before the new play is asked for.
         gv::frmEngineMain& w = p.ToPlayDataList();
         gv::ScenarioFolder = f;
         w.pbtScreen6List_Click(0);
         w.pbtScreen6Menu_Click(0);
         // A refusal keeps the player on screen 6 and names the failure in the window caption.
         return w.CurrentScreen() == 6 && p.Caption() == "Vantorra 플레이어 - 플레이 데이터 폴더를 만들 수 없습니다.";
       }},
      {"player: the town's save into a slot",
       [](const std::string& f) {
         PlayerBench p;
         gv::clsProjectGorvPlayer party;
         ReadSampleParty(p, party);
         gv::clsEngineStory story;
         // The slot folder is derived from `f` for slot 2. The write must report failure rather
         // than make the slot.
         return !gv::WritePlayData(gv::SlotFolder(f, 2, gv::WaitTurn()), f, party, story);
       }},
      {"player: the party's unit files in a slot",
       [](const std::string& f) {
         PlayerBench p;
         gv::clsProjectGorvPlayer party;
         ReadSampleParty(p, party);
         // The unit files would go to data2 under `f`, where the bait p1.dat lies; failure must
         // come with at least one message.
         return !party.SaveMembers(p.ScenarioFolder(), FolderWithSeparator(f) + "data2") &&
                !p.dialogs->Messages().empty();
       }},
      {"player: the end deletes the slot's voices and movie copies",
       [](const std::string& f) {
         PlayerBench p;
         gv::frmEngineMain& w = p.Open();
         // Points the data folder at data1 under `f`, where the bait voice and movie copies lie,
         // before the close runs the end.
         gv::DataFolder = FolderWithSeparator(f) + "data1/";
         w.close();
         // The end must run exactly once. That the bait survives is left to the sweep's contents
         // check.
         return p.ends == 1;
       }},

      // ---- the designer's project and work folders ----
      {"designer: saving the project in the folder it is edited in",
       [](const std::string& f) { return ProjectSaveRefused(f, true); }},
      {"designer: saving the work folder into the project folder",
       [](const std::string& f) { return ProjectSaveRefused(f, false); }},
      {"designer: saving the project under a new name",
       [](const std::string& f) {
         ProjectBench d;
         gv::ProjectsFolder = f;
         // Only the folder that new projects go into is gone; the save under the new name must
         // fail with its own message.
         return !d.shell->SaveAsProject(true, "Beta.gvp") && Has(d.dialogs.Messages(), "프로젝트의 저장에 실패했습니다.");
       }},
      {"designer: a new project from the default file set",
       [](const std::string& f) {
         ProjectBench d;
         // Without direct editing, new projects are laid out in the work folder, here `f`.
         gv::DirectEdit = false;
         gv::WorkFolder = f;
         return !gv::CopyOriginalFiles("Beta.gvp", false, false) && !d.dialogs.Messages().empty();
       }},
      {"designer: clearing the work folder",
       [](const std::string& f) {
         ProjectBench d;
         gv::WorkFolder = f;
         gv::ClearWorkFolder();
         // Clearing reports nothing, so a quiet refusal is expected; the sandbox check shows
         // nothing was deleted.
         return d.dialogs.Messages().empty();
       }},
      {"designer: deleting a project folder's resource files",
       [](const std::string& f) {
         ProjectBench d;
         // Expects a true result with no message; the sandbox check then shows the bait club.wpn
         // is still there.
         return gv::DeleteKindFiles(f) && d.dialogs.Messages().empty();
       }},
      {"designer: copying files of a kind",
       [](const std::string& f) {
         ProjectBench d;
         try {
           // Either a false result or a RunError for error 76 counts as a refusal; any other error
           // number gives false.
           return !gv::CopyFilesChecked(DesignerBench::DefaultSet(), f, "wpn");
         } catch (const gv::RunError& e) {
           return e.Number() == gv::err::PathNotFound;
         }
       }},
      {"designer: copying a folder's files",
       [](const std::string& f) {
         ProjectBench d;
         try {
           // Copies from the sample's project folder into `f`, under the same rule as the copy
           // above.
           return !gv::CopyFolderFiles(d.project, f);
         } catch (const gv::RunError& e) {
           return e.Number() == gv::err::PathNotFound;
         }
       }},
      {"designer: renaming a resource",
       [](const std::string& f) {
         return ResourceCommandRefused(f, "mnuResRename", [](gv::ScriptedDialogs& d) { d.AnswerText("axe"); });
       }},
      {"designer: saving a resource under a new name",
       [](const std::string& f) {
         return ResourceCommandRefused(f, "mnuResSaveAs", [](gv::ScriptedDialogs& d) { d.AnswerText("axe"); });
       }},
      {"designer: deleting a resource",
       [](const std::string& f) {
         return ResourceCommandRefused(f, "mnuResDelete", [](gv::ScriptedDialogs& d) { d.AnswerMsgBox(gv::mb::Yes); });
       }},
      {"designer: a wizard saving its file",
       [](const std::string& f) {
         // The singleShot is queued before the wizard opens, so it runs once the wizard is up. If
         // slot 1 holds no wizard, `refused` stays false and the sweep fails.
         ProjectBench d;
         d.ChooseWeapon("club.wpn");
         bool refused = false;
         QTimer::singleShot(0, d.shell.get(), [&] {
           gv::WizardWindow* w = d.shell->WizardInSlot(1);
           if (!w) return;
           // The work folder is swapped only around the save and restored before the close, so
           // whatever the close does uses the sample's folder again.
           gv::WorkFolder = f;
           auto* frame = dynamic_cast<gv::WizardFrame*>(w);
           refused = frame && !frame->cmdSave_Click() && !d.dialogs.Messages().empty();
           gv::WorkFolder = d.project + "/";
           w->close();
         });
         d.shell->OpenWizard(false);
         return refused;
       }},
      {"designer: the party page's information picture",
       [](const std::string& f) {
         ProjectBench d;
         QWidget* party = d.shell->Page(gv::ProjectPage::Player);
         gv::WorkFolder = f;
         // A 360 by 104 picture is written under the settings folder and given to the file dialog
         // as the source to copy in.
         d.dialogs.AnswerFile(d.settings.dir().Write("outside/pc1.bmp", SheetBmp(360, 104)));
         Control<QPushButton>(party, "cmdSourcePath_0")->click();
         return Has(d.dialogs.Messages(), PathNotFound());
       }},
      {"designer: the recent-project list at the end",
       [](const std::string& f) {
         ProjectBench d;
         // Only the recent-project list's path is moved into `f`; the save at the end must report
         // error 76.
         gv::ProjectListPath = FolderWithSeparator(f) + "regp.gorv";
         gv::SaveHistory();
         return Has(d.dialogs.Messages(), PathNotFound());
       }},

      // ---- publishing ----
      {"publishing: the scenario file chosen without its folder",
       [](const std::string& f) {
         ProjectBench d;
         auto* build = dynamic_cast<gv::frmProjectBuild*>(d.shell->Page(gv::ProjectPage::Build));
         d.dialogs.AnswerFile(FolderWithSeparator(f) + "DawnBlade.gvs");
         build->cmdBuild->click();
         // Exactly one message, naming the chosen path as given.
         return d.dialogs.Messages() ==
                std::vector<std::string>{"폴더의 지정이 부정확합니다. (" + FolderWithSeparator(f) + "DawnBlade.gvs)"};
       }},
      {"publishing: a project without its work folder",
       [](const std::string& f) {
         ProjectBench d;
         auto* build = dynamic_cast<gv::frmProjectBuild*>(d.shell->Page(gv::ProjectPage::Build));
         gv::WorkFolder = f;
         build->cmdBuild->click();
         return Has(d.dialogs.Messages(), "배포시나리오의 작성에 실패했습니다.");
       }},
      {"publishing: the used files copied into the scenario's folder",
       [](const std::string& f) {
         ProjectBench d;
         gv::frmShell& s = *d.shell;
         // The used files are collected first, so the copy has files to place. The progress
         // callback ignores its value.
         gv::CollectUsedFiles(s.ProjectInfo(), s.ProjectStory(), s.ProjectPlayer1(), d.project);
         return !s.ProjectInfo().UseFilesCopy(d.project, f, [](std::int16_t) {}, 50) &&
                Has(d.dialogs.Messages(), "다음 파일을 복사할 수 없습니다.");
       }},
      {"publishing: a system picture replaced",
       [](const std::string& f) {
         ProjectBench d;
         auto* page = dynamic_cast<gv::frmProjectResource*>(d.shell->Page(gv::ProjectPage::Resource));
         // The type is chosen by the item's data, not its row.
         page->cmbType->setCurrentIndex(page->cmbType->findData(39));
         gv::WorkFolder = f;
         d.dialogs.AnswerFile(d.settings.dir().Write("outside/pois.bmp", SheetBmp(24, 24)));
         page->cmdSource_0->click();
         return Has(d.dialogs.Messages(), "소스를 설정할 수 없습니다.");
       }},
      {"publishing: the movie preview's removal of an earlier copy",
       [](const std::string& f) {
         EXPECT_TRUE(kBackendChosen);
         gv::ScriptedDialogs dialogs;
         QPointer<gv::frmViewMovie> preview = new gv::frmViewMovie();
         // The preview is pointed at the bait clip.stm.r1 under `f`. Its bait .avi copy is what an
         // earlier-copy removal would delete.
         preview->OpenMovie(FolderWithSeparator(f) + "clip.stm.r1", "avi");
         QCoreApplication::processEvents();
         // QPointer goes null if the close already deleted the preview. The deferred delete is
         // then flushed, and only a preview still alive is deleted here.
         if (preview) preview->close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         if (preview) delete preview.data();
         // The copy's bait stays: a relative name is no place to remove it from.
         return true;
       }},

      // ---- the list utility ----
      {"list utility: an entry added to the list", [](const std::string& f) { return ListCommandRefused(f, false); }},
      {"list utility: an entry removed from the list", [](const std::string& f) { return ListCommandRefused(f, true); }},

      // ---- the episode starter ----
      {"episode starter: episode 6's slot folders and its start data",
       [](const std::string& f) {
         UtilityBench u;
         gv::frmAddition1Main main;
         // Only episode 6's load folder is moved into `f`.
         main.JRXScenario(6).LoadFolder = f;
         gv::frmAddition1Save save(main);  // makes the slot folders
         const bool madeQuietly = u.dialogs.Messages().empty();
         // Making the slot folders must stay silent. The first save must then fail with the
         // message that starts with the text given.
         return madeQuietly && !save.Saving(1) && Has(u.dialogs.Messages(), "次のファイルが見つからないため");
       }},

      // ---- the build tool ----
      {"build tool: the program folder",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::MakeProgramFolder(f); }); }},
      {"build tool: the player's own files",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::WriteSystemFiles(f); }); }},
      {"build tool: the default set's pictures",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::WriteDefaultPictures(f); }); }},
      {"build tool: the default set's sample art",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::WriteSampleArt(f); }); }},
      {"build tool: the default set's records",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::WriteDefaultRecords(f); }); }},
      {"build tool: the sample project",
       [](const std::string& f) {
         // The tools read their sources from the binary folder and get `f` only as the place to
         // write.
         return ToolRefuses([&] { gv::tools::WriteSampleProject(Bin("ProjectOriginal"), f); });
       }},
      {"build tool: the sample published",
       [](const std::string& f) {
         return ToolRefuses([&] { gv::tools::PublishSampleScenario(Bin("Projects/DawnBlade"), f); });
       }},
      {"build tool: a scenario published",
       [](const std::string& f) {
         return ToolRefuses([&] {
           gv::tools::PublishScenario(Bin("Projects/DawnBlade"), "DawnBlade.gvp",
                                      FolderWithSeparator(f) + "DawnBlade.gvs");
         });
       }},
      {"build tool: the registered lists",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::RegisterSample(f); }); }},
      {"build tool: the contact sheets",
       [](const std::string& f) { return ToolRefuses([&] { gv::tools::WriteContactSheets(Bin(), f); }); }},
  };
}

TEST(FolderSweep, NothingIsMadeWrittenOrDeletedForAnEmptyOrRelativeFolder) {
  // Every procedure runs twice, once per folder, each time in a fresh sandbox baited the same way.
  for (const Procedure& p : Procedures()) {
    for (const std::string folder : {"", "rel"}) {
      SCOPED_TRACE(std::string(p.name) + " with the folder '" + folder + "'");
      Sandbox sandbox;
      Bait(sandbox);
      // The snapshot is taken after the bait, so any file a procedure makes, changes or deletes
      // makes the contents differ.
      const auto before = sandbox.Contents();
      // The sweep looks at what reaches the disk and at the refusal each
      // step reports; every other box of a step takes its default button.
      gv::SetDialogs(nullptr);
      // Refusal and the untouched sandbox are checked separately: a procedure can report a refusal
      // yet still have written something.
      EXPECT_TRUE(p.refuses(folder));
      EXPECT_EQ(sandbox.Contents(), before);
    }
  }
}

}  // namespace
}  // namespace gvtest
