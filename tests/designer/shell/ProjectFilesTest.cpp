// The project file set: saving, reading, a new project from the default
// file set, copying and deleting by kind, the list and the captions.
#include <QProgressBar>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <set>

#include "DesignerFixture.h"
#include "support/KilledSaves.h"
#include "support/SetBeingPutInPlace.h"
#include "support/WatchingClock.h"
#include "common/FileSet.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "designer/shell/modDesignerCommon.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectUnitNames.h"
#include "platform/AtomicFile.h"
#include "platform/qt/QtDialogs.h"

using namespace gv;
using namespace gvtest;

namespace {

class ProjectFiles : public DesignerTest {
 protected:
  ProjectFiles() { project = MakeProject("Projects/Alpha", "Alpha.gvp"); }
  std::string Folder() const { return fs::path(project).parent_path().string(); }
  // Another project, in Projects/Beta, with a file and a folder of the
  // user's beside it; its folder.
  std::string OtherProject() const {
    const std::string folder = fs::path(MakeProject("Projects/Beta", "Beta.gvp")).parent_path().string();
    settings.dir().Write("Projects/Beta/notes.txt", "mine");
    settings.dir().Write("Projects/Beta/backup/Beta.gvp", "an older copy");
    return folder;
  }
  std::string project;
};

// Makes the file impossible to write: a folder of its name stands there.
void BlockFile(const std::string& path) {
  fs::remove(path);
  fs::create_directory(path);
}

}  // namespace

TEST_F(ProjectFiles, ASaveStoppedAtAnyOfItsFilesNamesThatFileAndLeavesTheWholeEarlierProject) {
  struct Step {
    std::string file;
    const char* message;
  };
  const Step steps[] = {{"Alpha.gvp", "프로퍼티 정보의 입력에 실패했습니다."},
                        {"gorvstry.gpr", "스토리 정보의 입력에 실패했습니다. "},
                        {"gorvstrg.gpr", "용어정보의 입력에 실패했습니다."},
                        {"gorvpl1.gorv", "플레이어 정보 １의 입력에 실패했습니다."},
                        {"gorvpl2.gorv", "플레이어 정보 ２의 입력에 실패했습니다."},
                        {"namemale.gorv", "이름 리스트 [남자］의 입력에 실패했습니다."},
                        {"namefml.gorv", "이름 리스트 ［여자］의 입력에 실패했습니다."},
                        {"nameetc.gorv", "이름 리스트 ［성별없음］의 입력에 실패했습니다."}};
  // Row k: the save is cut short after the k files before the failing one.
  for (std::size_t failing = 0; failing < std::size(steps); ++failing) {
    SCOPED_TRACE(steps[failing].file);
    std::string folder = settings.dir().File("Save" + std::to_string(failing));
    std::string file = MakeProject("Save" + std::to_string(failing), "Alpha.gvp");
    frmShell w;
    OpenProject(w, file);
    w.ProjectInfo().SetScenarioTitle("새 제목");
    w.ProjectStory().SetSceneCaption(0, 0, "새 장면");
    w.ProjectString().SetASCommandNameShop("새 상점");
    w.ProjectPlayer1().SetTeamName("새 아군");
    w.ProjectPlayer2().SetTeamName("새 적군");
    for (std::int16_t i = 0; i < 3; ++i) w.ProjectNames(i).SetNameData(0, "새이름");
    auto before = Entries(*ProjectHistory);
    BlockFile(folder + "/" + steps[failing].file);
    const auto earlier = Contents(folder);
    dialogs.Clear();
    for (int box = 0; box < 3; ++box) dialogs.AnswerMsgBox(mb::Ok);

    EXPECT_FALSE(SaveProjectFiles());
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{RunError::DescriptionOf(err::PathFileAccess), steps[failing].message, kProjectNotSaved}));
    for (const auto& shown : dialogs.shown()) EXPECT_EQ(shown.title, kDesignerTitle);
    EXPECT_EQ(DifferingNames(Contents(folder), earlier), std::vector<std::string>{})
        << "none of the files before the failing one is written";
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
    EXPECT_EQ(Entries(*ProjectHistory), before) << "the list is not touched";

    // Once the file can be written, the whole new project is.
    fs::remove(folder + "/" + steps[failing].file);
    EXPECT_TRUE(SaveProjectFiles());
    clsProjectGORV info;
    ASSERT_TRUE(info.InputFile(file));
    EXPECT_EQ(info.ScenarioTitle(), "새 제목");
    clsProjectUnitNames last;
    ASSERT_TRUE(last.InputFile(folder + "/nameetc.gorv"));
    EXPECT_EQ(last.NameData(0), "새이름");
  }
}

TEST_F(ProjectFiles, ASaveFromAWorkFolderStoppedAtAnyFileLeavesTheWholeEarlierProjectFolder) {
  frmShell w;
  OpenProject(w, project);
  std::string work = CopyFolder(Folder(), "Work");
  fs::remove(work + "/goblin1.unt");
  settings.dir().Write("Work/newhero.unt", "unit");
  settings.dir().Write("Work/gorvpk.rg", "new picture");
  WorkFolder = work;
  DirectEdit = false;
  w.ProjectInfo().SetScenarioTitle("새 제목");
  // Files the copy of the work folder replaces, takes away or adds.
  for (const char* blocked : {"Alpha.gvp", "aggressive.stg", "gorvpk.rg", "newhero.unt", "win.sde.r1"}) {
    SCOPED_TRACE(blocked);
    BlockFile(Folder() + "/" + blocked);
    const auto earlier = Contents(Folder());
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    dialogs.AnswerMsgBox(mb::Ok);
    bool saved = true;
    try {
      saved = SaveProjectFiles();
    } catch (const std::exception& e) {
      saved = false;
      ADD_FAILURE() << "raised " << e.what();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(DifferingNames(Contents(Folder()), earlier), std::vector<std::string>{})
        << "not one file of the work folder's set is copied, nor one deleted";
    EXPECT_EQ(Leftovers(Folder()), std::vector<std::string>{});
    // The entry that blocked the copy, then the save's end.
    EXPECT_EQ(dialogs.Messages(),
              (std::vector<std::string>{std::string(blocked) + " : " + RunError::DescriptionOf(err::PathFileAccess),
                                        kProjectNotSaved}));
    fs::remove(Folder() + "/" + blocked);
  }
  EXPECT_TRUE(SaveProjectFiles());
  EXPECT_EQ(TempDir::Read(Folder() + "/gorvpk.rg"), "new picture");
  EXPECT_FALSE(FileExists(Folder() + "/goblin1.unt"));
  EXPECT_TRUE(FileExists(Folder() + "/goblin1.unt.r1"));
}

namespace {

// Two versions of a project told apart in every one of its files.
void MarkProject(frmShell& w, int version) {
  const std::string v = std::to_string(version);
  w.ProjectInfo().SetScenarioTitle("제목 " + v);
  w.ProjectStory().SetSceneCaption(3, 2, "장면 " + v);
  w.ProjectString().SetASCommandNameShop("상점 " + v);
  w.ProjectPlayer1().SetTeamName("아군 " + v);
  w.ProjectPlayer2().SetTeamName("적군 " + v);
  for (std::int16_t i = 0; i < 3; ++i) w.ProjectNames(i).SetNameData(0, "이름 " + v);
}

}  // namespace

namespace {

// Saves of two versions of the project in `folder` by `save`, killed at
// spread moments, each kill followed by `open`, the chooser opening what it
// left; with `asProcessOne` the killed designer and the next one are each
// process 1 of a new namespace, as runs in a container are. Every open
// finds the whole earlier project or the whole new one, and nothing left
// behind in `folder` or in the folders `also` names; `kept` checks more.
void KillProjectSaves(const std::string& folder, const std::function<void(int version)>& save,
                      const std::function<void()>& open, bool asProcessOne,
                      const std::vector<std::string>& also = {},
                      const std::function<void(int round)>& kept = nullptr) {
  FileContents versions[2];
  for (int v : {1, 0}) {
    save(v);
    versions[v] = DesignerBench::Contents(folder);
  }
  ASSERT_NE(versions[0], versions[1]);
  TempDir cuts;
  int seen[2] = {0, 0};
  int cut = 0;
  auto recover = [&](int round) {
    bool left = !DesignerBench::Leftovers(folder).empty();
    for (const std::string& other : also) left = left || !DesignerBench::Leftovers(other).empty();
    if (left) cuts.Write(std::to_string(round), "cut");
    open();
  };
  auto look = [&](int round) {
    cut += fs::exists(cuts.File(std::to_string(round)));
    std::string mix;
    const int version = WhichVersion(DesignerBench::Contents(folder), versions, mix);
    ASSERT_GE(version, 0) << "round " << round << ":" << mix;
    ++seen[version];
    EXPECT_EQ(DesignerBench::Leftovers(folder), std::vector<std::string>{}) << "round " << round << ": not recovered";
    if (kept) kept(round);
  };
  KillSaves(30, asProcessOne, save, recover, look);
  EXPECT_GT(seen[1], 0) << "no kill came after a whole save";
  EXPECT_GT(cut, 0) << "no kill came during a save";
}

}  // namespace

TEST_F(ProjectFiles, ASaveKilledAtAnyMomentLeavesTheWholeEarlierOrTheWholeNewProject) {
  frmShell w;
  const std::string work = CopyFolder(Folder(), "Work");
  // Saved into the project folder itself, then through a work folder whose
  // resource files differ between the versions.
  for (bool direct : {true, false}) {
    SCOPED_TRACE(direct ? "project folder" : "work folder");
    auto open = [&] {
      OpenProject(w, project);
      if (direct) return;
      WorkFolder = work + "/";
      DirectEdit = false;
    };
    auto save = [&](int version) {
      MarkProject(w, version);
      if (!direct) {
        if (version == 1)
          std::ofstream(work + "/extra.unt") << "unit";
        else
          fs::remove(work + "/extra.unt");
      }
      SaveProjectFiles();
    };
    open();
    KillProjectSaves(Folder(), save, open, false, {work});
  }
}

// In a container every run of the designer is process 1: the one killed in
// a save and the one that opens the project next have the same number, and
// number 1 is always alive. What the killed save left is still its own.
TEST_F(ProjectFiles, ASaveKilledAsProcessOneIsRecoveredByTheNextRunAsProcessOne) {
  if (const std::string why = NoProcessNamespace(); !why.empty()) GTEST_SKIP() << "no process namespace: " << why;
  frmShell w;
  OpenProject(w, project);
  KillProjectSaves(
      Folder(),
      [&](int version) {
        MarkProject(w, version);
        SaveProjectFiles();
      },
      [&] { OpenProject(w, project); }, true);
}

// Another designer saving the project, stopped after its commit while its
// files go in one by one: the project opened meanwhile waits for it and is
// the whole new one, never a mix of the two, wherever that designer stands.
TEST_F(ProjectFiles, AProjectOpenedWhileAnotherDesignerPutsItsSaveInPlaceIsReadWhole) {
  frmShell w;
  OpenProject(w, project);
  MarkProject(w, 1);
  ASSERT_TRUE(SaveProjectFiles());
  const auto saved = DesignerBench::Contents(Folder());
  for (const std::size_t inPlace : {0, 1, 4}) {
    SCOPED_TRACE(std::to_string(inPlace) + " files in place");
    MarkProject(w, 0);
    ASSERT_TRUE(SaveProjectFiles());
    std::map<std::string, std::string> changed;
    for (const std::string& name : DifferingNames(DesignerBench::Contents(Folder()), saved))
      changed[name] = saved.at(name);
    ASSERT_EQ(changed.size(), 8u) << "every project file differs";
    SetBeingPutInPlace other(Folder(), changed, inPlace);
    ASSERT_TRUE(other.Held());
    // That designer ends once this one has waited 300 ms for it.
    std::uint32_t waited = 0;
    WatchingClock watch(clock.clock(), [&](std::uint32_t ms) {
      waited += ms;
      if (waited >= 300) other.Release();
    });
    dialogs.Clear();
    OpenProject(w, project);
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{});
    EXPECT_EQ(w.ProjectInfo().ScenarioTitle(), "제목 1");
    EXPECT_EQ(w.ProjectNames(2).NameData(0), "이름 1");
    EXPECT_EQ(DifferingNames(DesignerBench::Contents(Folder()), saved), std::vector<std::string>{})
        << "files of the earlier project";
    EXPECT_EQ(DesignerBench::Leftovers(Folder()), std::vector<std::string>{});
  }
}

namespace {

// The globals as the chooser leaves them for a project edited in its folder.
void EditIn(const std::string& projectFile) {
  const std::string title = fs::path(projectFile).filename().string();
  ProjectFileTitle = title;
  ProjectFolder = projectFile.substr(0, projectFile.size() - title.size());
  WorkFolder = ProjectFolder;
  DirectEdit = true;
}

}  // namespace

// Save As into a folder that holds another project, once the overwrite
// question is answered yes, replaces it in one step: stopped at any file, the target keeps its whole earlier project and
// the designer the project where it was.
TEST_F(ProjectFiles, ASaveAsStoppedAtAnyFileLeavesTheTargetsProjectAsItWas) {
  frmShell w;
  OpenProject(w, project);
  const std::string target = OtherProject();
  settings.dir().Write("Projects/Beta/betaonly.unt", "a unit of the earlier project");
  w.ProjectInfo().SetScenarioTitle("새 제목");
  const std::string failed = "프로젝트의 저장에 실패했습니다.";
  const std::string access = RunError::DescriptionOf(err::PathFileAccess);
  // The question names the project, or with a folder in place of its
  // project file the first by name of the other files the save replaces.
  clsProjectGORV beta;
  ASSERT_TRUE(beta.InputFile(target + "/Beta.gvp"));
  const std::string question = ProjectsReplacedQuestion("「" + beta.ScenarioTitle() + "」(Beta.gvp)");
  const struct {
    const char* blocked;
    std::vector<std::string> messages;
  } cases[] = {
      {"Beta.gvp",
       {OverwriteQuestion("advact24.rg"), access, "프로퍼티 정보의 입력에 실패했습니다.", kProjectNotSaved}},
      {"nameetc.gorv", {question, access, "이름 리스트 ［성별없음］의 입력에 실패했습니다.", kProjectNotSaved}},
      {"gorvpk.rg", {question, failed}},
      {"goblin1.unt", {question, failed}},
      {"win.sde.r1", {question, failed}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    const std::string kept = TempDir::Read(target + "/" + c.blocked);
    BlockFile(target + "/" + c.blocked);
    const auto earlier = Contents(target);
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Yes);
    for (std::size_t box = 1; box < c.messages.size(); ++box) dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_FALSE(w.SaveAsProject(true, target + "/Beta.gvp"));
    EXPECT_EQ(dialogs.Messages(), c.messages);
    EXPECT_EQ(DifferingNames(Contents(target), earlier), std::vector<std::string>{})
        << "not one file of the target's project is replaced, added or deleted";
    EXPECT_EQ(Leftovers(target), std::vector<std::string>{});
    EXPECT_EQ(ProjectFolder, Folder() + "/");
    EXPECT_EQ(WorkFolder, Folder() + "/");
    // The target's project is whole again for the next case.
    fs::remove(target + "/" + c.blocked);
    std::ofstream(target + "/" + c.blocked, std::ios::binary) << kept;
  }
  const auto source = Contents(Folder());
  dialogs.AnswerMsgBox(mb::Yes);
  ASSERT_TRUE(w.SaveAsProject(true, target + "/Beta.gvp"));
  const auto saved = Contents(target);
  for (const auto& [name, bytes] : source) {
    if (name == "Alpha.gvp") continue;
    EXPECT_EQ(saved.count(name), 1u) << name;
  }
  EXPECT_FALSE(saved.count("Alpha.gvp"));
  EXPECT_FALSE(saved.count("betaonly.unt")) << "the earlier project's resources go with it";
  EXPECT_EQ(saved.at("notes.txt"), "mine");
  EXPECT_EQ(TempDir::Read(target + "/backup/Beta.gvp"), "an older copy");
  clsProjectGORV info;
  ASSERT_TRUE(info.InputFile(target + "/Beta.gvp"));
  EXPECT_EQ(info.ScenarioTitle(), "새 제목");
  EXPECT_EQ(Contents(Folder()), source) << "the old folder keeps the project as it was last saved";
}

// Killed at any moment, Save As over another project leaves the target the
// whole project that was there or the whole new one, and the user's other
// files and folders there stay. The two versions come from folders that
// differ in every file, so a target written file by file in place is a mix
// wherever the kill falls; saved under names of their own, each replaces
// the other's project file as well, so a kill that left both, or neither,
// would be a mix too.
TEST_F(ProjectFiles, ASaveAsKilledAtAnyMomentLeavesTheWholeEarlierOrTheWholeNewProject) {
  frmShell w;
  OpenProject(w, project);
  const std::string target = OtherProject();
  // Version 1's folder: every file a byte longer, and one resource file more.
  const std::string other = CopyFolder(Folder(), "Projects/Alpha1");
  for (const auto& e : fs::directory_iterator(other)) std::ofstream(e.path(), std::ios::app) << '1';
  std::ofstream(other + "/extra.unt") << "unit";
  const std::string sources[2] = {project, other + "/Alpha.gvp"};
  for (const bool ownNames : {false, true}) {
    SCOPED_TRACE(ownNames ? "under names of their own" : "under the other project's name");
    const std::string names[2] = {"Beta.gvp", ownNames ? "Gamma.gvp" : "Beta.gvp"};
    auto save = [&](int version) {
      EditIn(sources[version]);
      MarkProject(w, version);
      dialogs.AnswerMsgBox(mb::Yes);
      w.SaveAsProject(true, target + "/" + names[version]);
    };
    FileContents versions[2];
    for (int v : {0, 1}) {
      save(v);
      versions[v] = Contents(target);
    }
    std::vector<std::string> differing = DifferingNames(versions[0], versions[1]);
    differing.push_back("notes.txt");
    // Under their own names each version's project file is in it alone.
    EXPECT_EQ(differing.size(), versions[1].size() + (ownNames ? 1 : 0))
        << "the versions differ in every file but the user's";
    // What a kill left is recovered, then the one project file left opened.
    auto open = [&] {
      {
        const WaitTurn turn;
        RecoverFileSet(target, turn);
      }
      const std::vector<std::string> left = FileNamesOf(target, "gvp");
      if (!left.empty()) OpenProject(w, target + "/" + left.front());
    };
    KillProjectSaves(target, save, open, false, {}, [&](int round) {
      EXPECT_EQ(TempDir::Read(target + "/backup/Beta.gvp"), "an older copy") << "round " << round;
      EXPECT_EQ(TempDir::Read(target + "/notes.txt"), "mine") << "round " << round;
    });
  }
}

TEST_F(ProjectFiles, SavingEditedProjectFolderTouchesNoOtherFolderAndListsItOnce) {
  frmShell w;
  OpenProject(w, project);
  std::string other = CopyFolder(DefaultSet(), "Other");
  auto otherFiles = Files(other);
  ProjectHistory = std::make_unique<clsHistory>();
  w.ProjectInfo().SetScenarioTitle("알파");
  EXPECT_TRUE(SaveProjectFiles());
  EXPECT_TRUE(SaveProjectFiles());
  EXPECT_EQ(Entries(*ProjectHistory), std::vector<std::string>{project});
  clsProjectGORV info;
  ASSERT_TRUE(info.InputFile(project));
  EXPECT_EQ(info.ScenarioTitle(), "알파");
  EXPECT_EQ(Files(other), otherFiles);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ProjectFiles, SavingAWorkFolderReplacesTheProjectFoldersResourceFiles) {
  frmShell w;
  OpenProject(w, project);
  // The project is edited in a folder of its own and goes to its project folder.
  std::string work = CopyFolder(Folder(), "Work");
  fs::remove(work + "/goblin1.unt");
  fs::remove(work + "/goblin1.unt.r1");
  settings.dir().Write("Work/newhero.unt", "unit");
  settings.dir().Write("Projects/Alpha/stray.unt", "stray");
  WorkFolder = work;
  DirectEdit = false;
  EXPECT_TRUE(SaveProjectFiles());
  auto files = Files(Folder());
  auto has = [&](const std::string& f) { return std::find(files.begin(), files.end(), f) != files.end(); };
  EXPECT_FALSE(has("goblin1.unt")) << "a unit deleted in the work folder is gone";
  EXPECT_FALSE(has("stray.unt"));
  EXPECT_TRUE(has("goblin1.unt.r1")) << "its companion stays";
  EXPECT_TRUE(has("newhero.unt"));
  for (const std::string& f : Files(work)) EXPECT_TRUE(has(f)) << f;
  // A work folder that is the project folder by another spelling loses nothing.
  WorkFolder = Folder() + "/../Alpha";
  EXPECT_TRUE(SaveProjectFiles());
  EXPECT_TRUE(FileExists(Folder() + "/newhero.unt"));
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ProjectFiles, ReadingGoesOnPastAFileThatCannotBeRead) {
  fs::remove(Folder() + "/gorvpl2.gorv");
  clsProjectUnitNames names;
  names.SetNameData(0, "바람");
  ASSERT_TRUE(names.OutputFile(Folder() + "/nameetc.gorv"));
  clsProjectGORV info;
  info.SetScenarioTitle("읽은 제목");
  ASSERT_TRUE(info.OutputFile(project));
  frmShell w;
  // What an earlier project left in memory.
  w.ProjectPlayer2().SetTeamName("앞 프로젝트");
  clsProjectGorvPlayer* party = &w.ProjectPlayer2();
  ProjectFileTitle = "Alpha.gvp";
  ProjectFolder = Folder() + "/";
  WorkFolder = ProjectFolder;
  QProgressBar bar;
  dialogs.AnswerMsgBox(mb::Ok);
  const WaitTurn turn;
  EXPECT_TRUE(LoadProjectFiles(turn, &bar));
  EXPECT_EQ(bar.value(), 15);
  // The party's reader says a missing file without details.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{Folder() + "/gorvpl2.gorv 열 수 없습니다.\r\n상세："});
  EXPECT_EQ(w.ProjectPlayer2().TeamName(), clsProjectGorvPlayer().TeamName()) << "not the earlier project's party";
  EXPECT_EQ(&w.ProjectPlayer2(), party) << "the same object, read anew";
  EXPECT_EQ(w.ProjectNames(2).NameData(0), "바람");
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("읽은 제목 - Vantorra 만들기"));
  EXPECT_EQ(Entries(*ProjectHistory), std::vector<std::string>{project});
}

TEST_F(ProjectFiles, ANewProjectGetsTheWholeDefaultSet) {
  std::string folder = settings.dir().File("Projects/Beta");
  fs::create_directories(folder);
  WorkFolder = folder;
  DirectEdit = true;
  EXPECT_TRUE(CopyOriginalFiles("Beta.gvp", false, false));
  auto expected = Files(DefaultSet());
  std::replace(expected.begin(), expected.end(), std::string("Original.gvp"), std::string("Beta.gvp"));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(folder), expected);
  EXPECT_EQ(TempDir::Read(folder + "/Beta.gvp"), TempDir::Read(DefaultSet() + "/Original.gvp"));
  EXPECT_TRUE(dialogs.Messages().empty());

  // Without samples and symbols only the tables, the pictures and the project file.
  std::string bare = settings.dir().File("Projects/Bare");
  fs::create_directories(bare);
  WorkFolder = bare;
  EXPECT_TRUE(CopyOriginalFiles("Bare.gvp", true, true));
  EXPECT_EQ(Files(bare).size(), 7u + kSystemPictureCount + 1u);
}

// A new scenario shows nothing of the sample's name: its package and title
// picture, which carry the sample's name, are the default set's own; the
// other system pictures are the ones the sample shares.
TEST_F(ProjectFiles, ANewProjectsPicturesCarryNoneOfTheSamplesName) {
  const std::string folder = settings.dir().File("Projects/Delta");
  fs::create_directories(folder);
  WorkFolder = folder;
  DirectEdit = true;
  ASSERT_TRUE(CopyOriginalFiles("Delta.gvp", true, true));
  const std::string sample = std::string(GV_BIN_DIR) + "/Projects/DawnBlade/";
  const std::set<std::string> named = {"gorvpk.rg", "gorvtit.rg"};
  for (const char* picture : kSystemPictures) {
    const std::string ours = TempDir::Read(folder + "/" + picture);
    const std::string theirs = TempDir::Read(sample + picture);
    ASSERT_FALSE(theirs.empty()) << picture;
    if (named.count(picture))
      EXPECT_TRUE(ours != theirs) << picture << " of a new project is the sample's, with its name";
    else
      EXPECT_TRUE(ours == theirs) << picture << " differs from the sample's: is it one that names the sample?";
  }
}

TEST_F(ProjectFiles, AMissingPictureInTheDefaultSetStopsTheCopyWithTheBareDescription) {
  DefaultSetFolder = CopyFolder(DefaultSet(), "Broken");
  fs::remove(DefaultSetFolder + "/bsconf.rg");
  std::string folder = settings.dir().File("Projects/Gamma");
  fs::create_directories(folder);
  WorkFolder = folder;
  DirectEdit = true;
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(CopyOriginalFiles("Gamma.gvp", false, false));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{RunError::DescriptionOf(err::FileNotFound)});
  EXPECT_TRUE(FileExists(folder + "/bsstone.rg")) << "the pictures before it are copied";
  EXPECT_TRUE(FileExists(folder + "/goblin1.unt"));
  for (const char* after : {"bsconf.rg", "gorvlose.rg", "bsbase2.rg", "Gamma.gvp"})
    EXPECT_FALSE(FileExists(folder + "/" + after)) << after;
}

TEST_F(ProjectFiles, CopyingAndDeletingByKind) {
  TempDir dir;
  const char* const kinds[] = {"stb", "sta", "stp", "stm", "atm", "unt", "job", "stg", "wpn",
                               "clt", "ius", "iky", "mus", "efc", "sde", "r1",  "r2",  "r3"};
  for (const char* k : kinds) dir.Write(std::string("Src/x.") + k, k);
  dir.Write("Src/scene.ssb", "symbol");
  dir.Write("Src/readme.txt", "other");
  CopyKindFiles(dir.File("Src"), dir.File("Kinds"));
  EXPECT_EQ(Files(dir.File("Kinds")).size(), std::size(kinds)) << "18 extensions, no symbols";
  QProgressBar bar;
  CopySceneSymbols(dir.File("Src"), dir.File("Symbols"), &bar);
  EXPECT_EQ(Files(dir.File("Symbols")), std::vector<std::string>{"scene.ssb"});
  EXPECT_EQ(bar.value(), 20);
  CopyKindFiles(dir.File("Src"), dir.File("Symbols"), &bar);
  EXPECT_EQ(bar.value(), 95);

  EXPECT_TRUE(DeleteKindFiles(dir.File("Src")));
  EXPECT_EQ(Files(dir.File("Src")), (std::vector<std::string>{"readme.txt", "x.r1", "x.r2", "x.r3"}));
  EXPECT_TRUE(DeleteKindFiles(dir.File("Missing")));
  EXPECT_TRUE(dialogs.Messages().empty());

  WorkFolder = dir.File("Kinds");
  ClearWorkFolder();
  EXPECT_TRUE(Files(dir.File("Kinds")).empty());
  EXPECT_TRUE(fs::is_directory(dir.File("Kinds")));
}

TEST_F(ProjectFiles, CaptionsCarryTheScenarioTitle) {
  RegisterProjectPage(ProjectPage::Property, [](frmShell&) { return new QWidget; });
  frmShell w;
  w.ProjectInfo().SetScenarioTitle("");
  UpdateCaptions();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8(" - Vantorra 만들기"));
  w.ProjectInfo().SetScenarioTitle("  검의 전설  ");
  UpdateCaptions();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("검의 전설 - Vantorra 만들기"));
  EXPECT_EQ(w.Page(ProjectPage::Property)->windowTitle(), QString::fromUtf8("검의 전설 기본사양"));
  EXPECT_EQ(Action(&w, "mnuProjectProperty")->text(), QString::fromUtf8("검의 전설 기본사양(&P)"));
  auto* button = Control<QPushButton>(&w, "chkProjectProperty");
  EXPECT_EQ(button->text(), QString::fromUtf8("기본사양"));
  EXPECT_EQ(button->toolTip(), QString::fromUtf8("검의 전설 기본사양"));
}

TEST_F(ProjectFiles, WizardSlotsAreCountedAndTakenInOrder) {
  EXPECT_EQ(CountOpenWizards(), 0);
  for (int n = 1; n <= kWindowSlots; ++n) EXPECT_EQ(AllocWindowNumber(), n);
  EXPECT_EQ(CountOpenWizards(), 12);
  EXPECT_EQ(AllocWindowNumber(), 0);
  WindowSlotUsed[5] = false;
  EXPECT_EQ(AllocWindowNumber(), 5);
}
