// The publishing page: a published folder holds the scenario file, every
// file the scenario uses with its companions and the ReadMe, and nothing
// else of the project; the runs that stop write nothing.
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>

#include "PublishFixture.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "common/modCommon.h"
#include "support/KilledSaves.h"
#include "designer/publish/frmProjectBuild.h"
#include "designer/shell/modDesignerCommon.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "platform/EarlierFiles.h"
#include "platform/StagedFiles.h"
#include "platform/FileLookup.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResUnit.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

const char* const kDone = "배포시나리오의 작성이 완성되었습니다.";
const char* const kCaption = "배포시나리오의 작성";
const char* const kNotSaved =
    "배포시나리오를 작성하지 않았습니다.\r\n"
    "배포시나리오는 저장된 프로젝트로 작성하므로, 변경된 프로젝트를 먼저 저장해야 합니다.";

class BuildPage : public PublishTest {
 protected:
  BuildPage() : page(PageOf<frmProjectBuild>(ProjectPage::Build)) {}
  // Runs the build button as the user presses it.
  void Build() { page->cmdBuild->click(); }
  // Publications of two versions killed at spread moments, then the folder
  // read as the player reads it; with `asProcessOne` the killed designer and
  // the reader are each process 1 of a new namespace, as runs in a container
  // are. Every read finds the whole earlier publication or the whole new one.
  void KillPublications(bool asProcessOne);
  frmProjectBuild* page;
  TempDir out;
};

}  // namespace

TEST_F(BuildPage, PublishesTheSampleIntoAFolderThatHoldsWhatAScenarioNeeds) {
  // A resource nothing names is left behind.
  fs::copy_file(Work() + "/ranger.unt", Work() + "/spare.unt");
  EXPECT_EQ(page->windowTitle(), QString::fromUtf8(kCaption));
  EXPECT_FALSE(page->chkReadMe->isChecked());
  EXPECT_TRUE(page->chkUnuseFiles->isChecked());
  BarValues bar(page->pgbBuild);
  dialogs.AnswerFile(out.File("DawnBlade.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();

  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
  ASSERT_EQ(dialogs.shown().size(), 2u) << "the save dialog and the message; no open dialog";
  EXPECT_EQ(dialogs.shown()[0].kind, "save");
  EXPECT_EQ(dialogs.shown()[0].request.fileName, "DawnBlade.gvs");
  EXPECT_EQ(dialogs.shown()[0].request.filter, "Vantorra 시나리오 (*.gvs)|*.gvs");
  EXPECT_EQ(dialogs.shown()[1].title, kCaption);

  // The scenario file is the project file's bytes; every other file is the
  // work folder's file, unchanged; the same names as the folder the build
  // published from the same project.
  EXPECT_EQ(TempDir::Read(out.File("DawnBlade.gvs")), TempDir::Read(Work() + "/DawnBlade.gvp"));
  std::vector<std::string> published = Files(out.path());
  for (const std::string& name : published)
    if (name != "DawnBlade.gvs") {
      EXPECT_EQ(TempDir::Read(out.File(name)), TempDir::Read(Work() + "/" + name)) << name;
    }
  EXPECT_EQ(published, Files(SampleScenario()));
  for (const char* name : {"spare.unt", "DawnBlade.gvp", "battle.ssb"})
    EXPECT_FALSE(fs::exists(out.File(name))) << name;
  for (const char* name : {"gorvpk.rg", "blk064064.rg", "gorvpc2.rg", "nameetc.gorv", "gorvstry.gpr", "meadow.stb.r3",
                           "arrow.efc.r2", "opening.stm.r1"})
    EXPECT_TRUE(fs::exists(out.File(name))) << name;

  // The collection, the space test, the existence test, the copy, the end.
  const std::vector<int> start = {10, 13, 16, 19, 22, 25, 28, 31, 34, 20, 30};
  ASSERT_GE(bar.values.size(), start.size() + 3);
  EXPECT_EQ(std::vector<int>(bar.values.begin(), bar.values.begin() + start.size()), start);
  EXPECT_EQ(bar.values.back(), 0);
  EXPECT_EQ(bar.values[bar.values.size() - 2], 100);
  EXPECT_TRUE(std::find(bar.values.begin(), bar.values.end(), 50) != bar.values.end());
  EXPECT_TRUE(page->cmdBuild->isEnabled());
  EXPECT_FALSE(shell->Changed) << "publishing saves nothing and changes nothing";
  page->show();
  SaveScreen(page, "designer_publish_build");
}

TEST_F(BuildPage, TheReadMeGoesBesideTheScenarioWhenOneIsChosen) {
  TempDir docs;
  std::string readme = docs.Write("ReadMe.txt", "읽어 주세요");
  page->chkReadMe->setChecked(true);
  dialogs.AnswerFile(readme);
  dialogs.AnswerFile(out.File("Dawn.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
  EXPECT_EQ(dialogs.shown()[0].kind, "open");
  EXPECT_EQ(dialogs.shown()[0].request.filter, "ReadMe파일 (*.txt,*.htm,*.html,*.*)|*.txt;*.htm;*.html;*.*");
  EXPECT_EQ(TempDir::Read(out.File("ReadMe.txt")), "읽어 주세요");
  EXPECT_TRUE(fs::exists(out.File("Dawn.gvs")));

  // Cancelling the ReadMe publishes without one.
  TempDir again;
  dialogs.Clear();
  dialogs.AnswerFile(std::nullopt);
  dialogs.AnswerFile(again.File("Dawn.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
  EXPECT_FALSE(fs::exists(again.File("ReadMe.txt")));
  EXPECT_TRUE(fs::exists(again.File("Dawn.gvs")));
}

TEST_F(BuildPage, TooLittleFreeSpaceNamesTheDriveAndTheBytesNeeded) {
  // A ReadMe far larger than any free space, kept sparse.
  TempDir docs;
  const std::string readme = docs.Write("ReadMe.txt", "");
  std::error_code ec;
  fs::resize_file(readme, std::uintmax_t{8} << 40, ec);
  if (ec) GTEST_SKIP() << "no sparse file of 8 TiB here: " << ec.message();
  page->chkReadMe->setChecked(true);
  dialogs.AnswerFile(readme);
  dialogs.AnswerFile(out.File("DawnBlade.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.shown().back().title, kCaption);
  // The second line joins the drive to its word without a blank.
  const std::string drive = VolumeName(GetFolderName(out.File("DawnBlade.gvs")));
  const std::string head = "드라이브 " + drive + "의 빈 용량이 부족합니다.\r\n드라이브" + drive + "에";
  const std::string tail = "바이트 이상의 빈용량을 확보해주세요.";
  const std::string text = dialogs.Messages()[0];
  ASSERT_EQ(text.rfind(head, 0), 0u) << text;
  ASSERT_GT(text.size(), head.size() + tail.size());
  ASSERT_EQ(text.substr(text.size() - tail.size()), tail) << text;
  const std::string needed = text.substr(head.size(), text.size() - head.size() - tail.size());
  ASSERT_EQ(needed.find_first_not_of("0123456789"), std::string::npos) << needed;
  EXPECT_GT(std::stoull(needed), std::uint64_t{8} << 40);
  EXPECT_TRUE(Files(out.path()).empty()) << "nothing was published";
  EXPECT_TRUE(page->cmdBuild->isEnabled());
}

TEST_F(BuildPage, PublishingAgainReplacesWhatItWroteAndLeavesTheRest) {
  out.Write("notes.txt", "mine");
  out.Write("gorvpk.rg", "old picture");
  for (int run = 0; run < 2; ++run) {
    dialogs.AnswerFile(out.File("DawnBlade.gvs"));
    dialogs.AnswerMsgBox(mb::Ok);
    Build();
  }
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{kDone, kDone}));
  EXPECT_EQ(TempDir::Read(out.File("notes.txt")), "mine");
  EXPECT_EQ(TempDir::Read(out.File("gorvpk.rg")), TempDir::Read(Work() + "/gorvpk.rg"));
}

// The save dialog opens where the last run was pointed, in this program run
// or an earlier one; before any run, or once that folder is gone, in the
// program folder's Scenarios, where the help has a user publish.
TEST_F(BuildPage, TheSaveDialogOpensInTheFolderPublishedToLast) {
  const std::string scenarios = App() + "/Scenarios";
  std::vector<std::string> opened;
  auto run = [&](std::optional<std::string> answer) {
    dialogs.Clear();
    dialogs.AnswerFile(std::move(answer));
    dialogs.AnswerEveryMsgBoxWithItsDefault();
    Build();
    ASSERT_FALSE(dialogs.shown().empty());
    ASSERT_EQ(dialogs.shown()[0].kind, "save");
    opened.push_back(dialogs.shown()[0].request.folder);
  };
  TempDir other;
  run(std::nullopt);  // no Scenarios folder: the program folder
  fs::create_directories(scenarios);
  run(std::nullopt);  // a first run
  run(out.File("DawnBlade.gvs"));
  run(std::nullopt);  // a cancelled dialog forgets nothing
  run(other.File("Dawn.gvs"));
  run("\\\\server\\share\\Dawn.gvs");  // a refused path is not kept
  // A run that stops after the dialog still leaves its folder to the next.
  fs::remove(Work() + "/gorvpk.rg");
  run(out.File("DawnBlade.gvs"));
  EXPECT_EQ(opened, (std::vector<std::string>{App(), scenarios, scenarios, out.path(), out.path(), other.path(),
                                              other.path()}));

  // Another start of the designer opens where this one published last.
  frmProjectBuild again(*shell);
  dialogs.Clear();
  dialogs.AnswerFile(std::nullopt);
  again.cmdBuild->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].request.folder, out.path());
  // A folder gone since: Scenarios again.
  fs::remove_all(out.path());
  dialogs.Clear();
  dialogs.AnswerFile(std::nullopt);
  again.cmdBuild->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].request.folder, scenarios);
}

TEST_F(BuildPage, TheOfferedNameIsTheProjectFileNameUpToItsFirstDot) {
  const std::pair<const char*, const char*> names[] = {
      {"DawnBlade.gvp", "DawnBlade.gvs"}, {"my.project.gvp", "my.gvs"}, {"plain", "plain.gvs"}};
  for (const auto& [project, offered] : names) {
    SCOPED_TRACE(project);
    ProjectFileTitle = project;
    dialogs.Clear();
    dialogs.AnswerFile(std::nullopt);
    Build();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].request.fileName, offered);
  }
  // A name typed without an extension gets the scenario's.
  ProjectFileTitle = "DawnBlade.gvp";
  dialogs.Clear();
  dialogs.AnswerFile(out.File("Typed"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
  EXPECT_TRUE(fs::exists(out.File("Typed.gvs")));
}

TEST_F(BuildPage, RunsThatStopWriteNothingAndGiveTheButtonBack) {
  const std::string network =
      "\r\n네트워크상의 폴더를 지정할 때는, 미리 네트워크 드라이브를 할당해 둘 필요가 있습니다.";
  struct Case {
    const char* name;
    // The save dialog's answer for a target folder; nothing: cancelled.
    std::function<std::optional<std::string>(const std::string& target)> answer;
    std::vector<std::string> messages;
    const char* missing = nullptr;  // a file taken out of the work folder first
  };
  const Case cases[] = {
      {"cancelled", [](const std::string&) { return std::nullopt; }, {}},
      {"network share",
       [](const std::string&) { return "\\\\server\\share\\DawnBlade.gvs"; },
       {"폴더의 지정이 부정확합니다. (\\\\server\\share\\DawnBlade.gvs)" + network}},
      {"network share, forward slashes",
       [](const std::string&) { return "//server/share/DawnBlade.gvs"; },
       {"폴더의 지정이 부정확합니다. (//server/share/DawnBlade.gvs)" + network}},
      // A system picture is not opened: the existence test finds it.
      {"missing system picture",
       [](const std::string& target) { return target + "/DawnBlade.gvs"; },
       {"배포시나리오를 작성할 수 없습니다.필요한 파일이 없습니다.\r\nbsstop.rg"},
       "bsstop.rg"},
      // A scenario file named like a file it carries would overwrite it.
      {"scenario named like a table",
       [](const std::string& target) { return target + "/gorvstry.gpr"; },
       {"배포시나리오의 작성에 실패했습니다.\r\ngorvstry.gpr 은 시나리오가 사용하는 파일과 같은 이름입니다."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir target;
    if (c.missing) fs::remove(Work() + "/" + c.missing);
    dialogs.Clear();
    dialogs.AnswerFile(c.answer(target.path()));
    for (std::size_t box = 0; box < c.messages.size(); ++box) dialogs.AnswerMsgBox(mb::Ok);
    Build();
    EXPECT_EQ(dialogs.Messages(), c.messages);
    for (const auto& shown : dialogs.shown())
      if (shown.kind == "msgbox") {
        EXPECT_EQ(shown.title, kCaption);
      }
    EXPECT_TRUE(Files(target.path()).empty());
    EXPECT_EQ(page->pgbBuild->value(), 0);
    EXPECT_TRUE(page->cmdBuild->isEnabled());
  }
}

// A folder renamed or removed since it was chosen is said to be missing, not
// short of free space.
TEST_F(BuildPage, AFolderGoneSinceItWasChosenIsReportedMissing) {
  const std::string gone = out.File("Renamed");
  dialogs.AnswerFile(gone + "/DawnBlade.gvs");
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{"배포시나리오의 작성에 실패했습니다.\r\n" + gone + " : 경로를 찾을 수 없습니다."});
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(Files(out.path()).empty());
  EXPECT_TRUE(page->cmdBuild->isEnabled());
}

TEST_F(BuildPage, AMissingLinkedFileIsReportedByTheCollectionBeforeAnyDialog) {
  fs::remove(Work() + "/ranger.unt");
  fs::remove(Work() + "/village.sta");
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, kCaption);
  EXPECT_EQ(dialogs.shown()[0].text, "배포시나리오의 작성에 실패했습니다.\r\n●거리 스테이지(" + Work() +
                                         "/village.sta) 없습니다.\r\n●유닛(" + Work() + "/ranger.unt) 없습니다.\r\n");
  EXPECT_EQ(page->pgbBuild->value(), 0);
  EXPECT_TRUE(page->cmdBuild->isEnabled());
}

TEST_F(BuildPage, AReadMeNamedLikeAPublishedFileIsRefused) {
  TempDir docs;
  page->chkReadMe->setChecked(true);
  for (const char* name : {"gorvpk.rg", "Dawn.gvs", "dawn.GVS.r1"}) {
    SCOPED_TRACE(name);
    dialogs.Clear();
    dialogs.AnswerFile(docs.Write(name, "text"));
    dialogs.AnswerFile(out.File("Dawn.gvs"));
    dialogs.AnswerMsgBox(mb::Ok);
    Build();
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{std::string("배포시나리오의 작성에 실패했습니다.\r\n") +
                                                           name + " 은 시나리오가 사용하는 파일과 같은 이름입니다."});
    EXPECT_TRUE(Files(out.path()).empty());
  }
}

TEST_F(BuildPage, AReadMeThatIsGoneBeforeItIsChosenIsReported) {
  page->chkReadMe->setChecked(true);
  dialogs.AnswerFile(out.File("gone.txt"));
  dialogs.AnswerFile(std::nullopt);
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{out.File("gone.txt") + " 없습니다."});
  EXPECT_EQ(dialogs.shown()[1].title, kDesignerTitle);
}

TEST_F(BuildPage, ClosingThePageHidesItAndClearsItsToggle) {
  shell->SetPageShown(ProjectPage::Build, true);
  EXPECT_TRUE(page->isVisible());
  page->close();
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(shell->PageLoaded(ProjectPage::Build));
  EXPECT_FALSE(Button(shell.get(), "chkProjectBuild")->isChecked());
  EXPECT_FALSE(Action(shell.get(), "mnuProjectBuild")->isChecked());
}

namespace {

// A second version of the work folder, as the project saved again: its
// project file, a table, a system picture and a companion file differ.
std::string SecondVersion(BuildPage& t, const std::string& work, const std::string& relative) {
  const std::string other = t.settings.dir().File(relative);
  fs::create_directories(other);
  for (const auto& e : fs::directory_iterator(work))
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path(other) / e.path().filename());
  clsProjectGORV info;
  EXPECT_TRUE(info.InputFile(other + "/DawnBlade.gvp"));
  info.SetScenarioTitle("두번째 판");
  EXPECT_TRUE(info.OutputFile(other + "/DawnBlade.gvp"));
  for (const char* name : {"gorvstrg.gpr", "gorvpk.rg", "meadow.stb.r3"}) {
    std::string bytes = TempDir::Read(other + "/" + name);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
    fs::remove(other + "/" + name);
    std::ofstream(other + "/" + name, std::ios::binary) << bytes;
  }
  return other;
}

}  // namespace

TEST_F(BuildPage, APublicationStoppedAtAnyFileLeavesTheFolderAsItWas) {
  const std::string second = SecondVersion(*this, Work(), "Second");
  // Names the run writes: early and late in its order, a companion, the scenario file.
  for (const char* blocked : {"gorvpk.rg", "meadow.stb.r3", "win.sde", "nameetc.gorv", "DawnBlade.gvs"}) {
    for (bool first : {true, false}) {
      SCOPED_TRACE(std::string(blocked) + (first ? ", first publication" : ", published again"));
      TempDir target;
      target.Write("notes.txt", "mine");
      WorkFolder = Work();
      dialogs.Clear();
      if (!first) {
        dialogs.AnswerFile(target.File("DawnBlade.gvs"));
        dialogs.AnswerMsgBox(mb::Ok);
        Build();
        ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
      }
      fs::remove(target.File(blocked));
      fs::create_directory(target.File(blocked));  // nothing can be written there
      const auto earlier = Contents(target.path());
      WorkFolder = second;
      dialogs.Clear();
      dialogs.AnswerFile(target.File("DawnBlade.gvs"));
      dialogs.AnswerMsgBox(mb::Ok);
      Build();
      // One box: the run failed, and the file that could not be written.
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"배포시나리오의 작성에 실패했습니다.\r\n" + std::string(blocked) +
                                                             " : " + RunError::DescriptionOf(err::PathFileAccess)});
      EXPECT_EQ(DifferingNames(Contents(target.path()), earlier), std::vector<std::string>{})
          << "not one file of the run is written";
      EXPECT_EQ(Leftovers(target.path()), std::vector<std::string>{});
      EXPECT_TRUE(page->cmdBuild->isEnabled());
    }
  }
}

namespace {

void BuildPage::KillPublications(bool asProcessOne) {
  const std::string works[2] = {Work(), SecondVersion(*this, Work(), "Second")};
  // The published folder stands in one of its own, where a fresh folder
  // made beside it to take its place is seen.
  TempDir holder, cuts;
  const std::string target = holder.File("scenario");
  fs::create_directories(target);
  holder.Write("scenario/notes.txt", "mine");
  auto publish = [&](int version) {
    WorkFolder = works[version];
    dialogs.AnswerFile(target + "/DawnBlade.gvs");
    dialogs.AnswerMsgBox(mb::Ok);
    Build();
  };
  FileContents versions[2];
  for (int v : {1, 0}) {
    publish(v);
    versions[v] = Contents(target);
  }
  ASSERT_EQ(dialogs.Messages(), (std::vector<std::string>{kDone, kDone}));
  ASSERT_NE(versions[0], versions[1]);
  WaitForEarlierFilesFreed();
  ASSERT_EQ(Leftovers(holder.path()), std::vector<std::string>{});
  int seen[2] = {0, 0};
  int cut = 0;
  auto recover = [&](int round) {
    if (!Leftovers(target).empty() || !Leftovers(holder.path()).empty()) cuts.Write(std::to_string(round), "cut");
    RecoverStagedFiles(target);  // as the player reads a scenario folder
  };
  auto look = [&](int round) {
    cut += fs::exists(cuts.File(std::to_string(round)));
    std::string mix;
    const int version = WhichVersion(Contents(target), versions, mix);
    ASSERT_GE(version, 0) << "round " << round << ":" << mix;
    ++seen[version];
    EXPECT_EQ(Leftovers(target), std::vector<std::string>{}) << "round " << round << ": not recovered";
  };
  KillSaves(30, asProcessOne, publish, recover, look);
  EXPECT_GT(seen[1], 0) << "no kill came after a whole publication";
  EXPECT_GT(cut, 0) << "no kill came during a publication";
  // What the kills left beside the folder goes with the next publication.
  dialogs.Clear();
  publish(0);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
  WaitForEarlierFilesFreed();
  EXPECT_EQ(Contents(target), versions[0]);
  EXPECT_EQ(Leftovers(holder.path()), std::vector<std::string>{});
}

}  // namespace

TEST_F(BuildPage, APublicationKilledAtAnyMomentLeavesTheWholeEarlierOrTheWholeNewScenario) {
  KillPublications(false);
}

// The designer killed while publishing and the player reading the folder
// next, each process 1 of its container: the publication is still whole.
TEST_F(BuildPage, APublicationKilledAsProcessOneIsRecoveredByAReaderAsProcessOne) {
  if (const std::string why = NoProcessNamespace(); !why.empty()) GTEST_SKIP() << "no process namespace: " << why;
  KillPublications(true);
}

TEST_F(BuildPage, AChangedProjectIsSavedBeforeItIsPublishedOrNotPublishedAtAll) {
  // An edit not yet saved: member 2 of the party gets another unit.
  shell->ProjectPlayer1().SetMemberUnit(2, "sage");
  shell->Changing();
  const std::string savedParty = TempDir::Read(Work() + "/gorvpl1.gorv");

  // No: nothing is published, nothing is saved, no file dialog comes, and
  // the user is told so and why.
  dialogs.AnswerMsgBox(mb::No);
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[0].kind, "msgbox");
  EXPECT_EQ(dialogs.shown()[0].title, kCaption);
  EXPECT_EQ(dialogs.shown()[0].style & 7, mb::YesNo);
  EXPECT_EQ(dialogs.shown()[0].text, "프로젝트가 변경되어 있습니다.\r\n배포시나리오를 작성하기 전에 프로젝트를 저장합니까？");
  EXPECT_EQ(dialogs.shown()[1].kind, "msgbox");
  EXPECT_EQ(dialogs.shown()[1].title, kCaption);
  EXPECT_EQ(dialogs.shown()[1].style & 7, mb::OkOnly);
  EXPECT_EQ(dialogs.shown()[1].text, kNotSaved);
  EXPECT_TRUE(Files(out.path()).empty());
  EXPECT_TRUE(shell->Changed);
  EXPECT_EQ(TempDir::Read(Work() + "/gorvpl1.gorv"), savedParty);
  EXPECT_EQ(page->pgbBuild->value(), 0);
  EXPECT_TRUE(page->cmdBuild->isEnabled());

  // Yes: saved first, then published from what was saved.
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Yes);
  dialogs.AnswerFile(out.File("DawnBlade.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages().back(), kDone);
  EXPECT_FALSE(shell->Changed);
  EXPECT_EQ(TempDir::Read(out.File("gorvpl1.gorv")), TempDir::Read(Work() + "/gorvpl1.gorv"));
  EXPECT_NE(TempDir::Read(out.File("gorvpl1.gorv")), savedParty) << "the edit was published";

  // An unchanged project is published without a question.
  dialogs.Clear();
  dialogs.AnswerFile(out.File("DawnBlade.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});

  // Yes, but the save is cancelled (a project never named asks for a name):
  // the same word, and nothing more is written.
  const std::string title = ProjectFileTitle;
  ProjectFileTitle.clear();
  shell->Changing();
  const auto published = fs::last_write_time(out.File("DawnBlade.gvs"));
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Yes);
  dialogs.AnswerFile(std::nullopt);
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  ASSERT_EQ(dialogs.Messages().size(), 2u) << "the question, then the word";
  EXPECT_EQ(dialogs.Messages().back(), kNotSaved);
  EXPECT_EQ(fs::last_write_time(out.File("DawnBlade.gvs")), published);
  EXPECT_TRUE(shell->Changed);
  ProjectFileTitle = title;
}

namespace {

std::string InCase(std::string text, int (*change)(int)) {
  for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// A project of some thousands of files, named on disk in other letter cases
// than in its records, with companions of the same file some there and some
// missing, in other cases too, is measured and published as looking up each
// name on its own finds the files: the same names with the same bytes.
TEST_F(BuildPage, AProjectOfThousandsOfFilesIsMeasuredAndPublishedAsEachNameIsFound) {
  const std::string work = Work();
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(work + "/" + name, std::ios::binary) << bytes;
  };
  clsResUnit unit;
  ASSERT_TRUE(unit.OutputFile(work + "/plain.unt"));
  const std::string unitBytes = TempDir::Read(work + "/plain.unt");
  fs::remove(work + "/plain.unt");
  clsProjectGorvSTORY& story = shell->ProjectStory();
  for (int stage = 0; stage < 15; ++stage) {
    clsResPictureStage pages;
    for (int page = 1; page <= 64; ++page) {
      const int k = stage * 64 + page;
      const std::string unitTitle = "Unit" + std::to_string(stage) + "_" + std::to_string(page);
      const std::string voiceTitle = "Voice" + std::to_string(stage) + "_" + std::to_string(page);
      pages.SetPageUnit(static_cast<std::int16_t>(page), unitTitle);
      pages.SetPageVoice(static_cast<std::int16_t>(page), voiceTitle);
      const std::string unitFile = k % 3 == 0 ? InCase(unitTitle, std::toupper) + ".UNT" : unitTitle + ".unt";
      write(unitFile, unitBytes);
      if (k % 2 == 0) write(unitFile + (k % 4 == 0 ? ".R1" : ".r1"), std::string(k % 97 + 1, 'a'));
      if (k % 3 == 1) write(InCase(unitTitle, std::tolower) + ".unt.r2", std::string(k % 53, 'b'));
      if (k % 5 == 0) write(unitTitle + ".UNT.r3", std::string(k % 31 + 7, 'c'));
      const std::string voiceFile = k % 4 == 1 ? InCase(voiceTitle, std::toupper) + ".SDE" : voiceTitle + ".sde";
      write(voiceFile, std::string(k % 200 + 10, 'v'));
      if (k % 2 == 1) write(InCase(voiceTitle, std::tolower) + ".sde.R" + std::to_string(k % 3 + 1), "w");
    }
    const std::string stageTitle = "Pages" + std::to_string(stage);
    ASSERT_TRUE(pages.OutputFile(work + "/" + InCase(stageTitle, std::tolower) + ".stp"));
    story.SetSceneType(static_cast<std::int16_t>(stage), 8, 3);
    story.SetPictureStageFile(static_cast<std::int16_t>(stage), 8, stageTitle);
  }
  ASSERT_TRUE(story.OutputFile(work + "/gorvstry.gpr"));
  ASSERT_GT(std::distance(fs::directory_iterator(work), {}), 3000);

  dialogs.AnswerFile(out.File("DawnBlade.gvs"));
  dialogs.AnswerMsgBox(mb::Ok);
  Build();
  ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});

  // Each listed name and each of its companions, found by the rule: the
  // file of that name, else the one whose name differs only in letter case.
  std::map<std::string, std::string> byKey;
  for (const auto& e : fs::directory_iterator(work))
    byKey.emplace(InCase(e.path().filename().string(), std::tolower), e.path().filename().string());
  auto find = [&](const std::string& name) -> std::optional<std::string> {
    if (fs::exists(work + "/" + name)) return work + "/" + name;
    const auto other = byKey.find(InCase(name, std::tolower));
    return other == byKey.end() ? std::nullopt : std::optional<std::string>(work + "/" + other->second);
  };
  FileContents expected{{"DawnBlade.gvs", TempDir::Read(work + "/DawnBlade.gvp")}};
  std::int64_t needed = 0;
  std::size_t listed = 0;
  const clsProjectGORV& project = shell->ProjectInfo();
  for (int kind = 0; kind < clsUseFileLists::KindCount; ++kind)
    for (std::int16_t i = 1; i <= clsUseFileLists::SlotCount; ++i) {
      const std::string name = project.UseFiles().File(static_cast<UseFileKind>(kind), i);
      if (name.empty()) break;
      ++listed;
      const std::optional<std::string> header = find(name);
      ASSERT_TRUE(header) << name;
      for (const char* companion : {"", ".r1", ".r2", ".r3"})
        if (const std::optional<std::string> file = find(fs::path(*header).filename().string() + companion)) {
          expected[name + companion] = TempDir::Read(*file);
          needed += static_cast<std::int64_t>(expected[name + companion].size());
        }
    }
  EXPECT_GT(listed, 2000u);
  EXPECT_EQ(project.UseFilesSize(work), needed);
  const FileContents published = Contents(out.path());
  EXPECT_EQ(published.size(), expected.size());
  EXPECT_EQ(DifferingNames(published, expected), std::vector<std::string>{});

  // Published again: the same set as a first publication gives.
  auto publishAgain = [&] {
    dialogs.Clear();
    dialogs.AnswerFile(out.File("DawnBlade.gvs"));
    dialogs.AnswerMsgBox(mb::Ok);
    Build();
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kDone});
    const FileContents again = Contents(out.path());
    EXPECT_EQ(again.size(), expected.size());
    EXPECT_EQ(DifferingNames(again, expected), std::vector<std::string>{});
  };
  // With a few files changed, each unchanged file left where it was.
  std::map<std::string, fs::file_time_type> written;
  for (const auto& e : fs::directory_iterator(out.path())) written[e.path().filename().string()] = e.last_write_time();
  for (const std::string name : {"Unit3_7.unt", "Voice5_9.sde"}) {
    const std::string file = *find(name);
    std::ofstream(file, std::ios::binary | std::ios::app) << "changed";
    expected[name] = TempDir::Read(file);
  }
  publishAgain();
  std::vector<std::string> rewritten;
  for (const auto& e : fs::directory_iterator(out.path()))
    if (e.last_write_time() != written[e.path().filename().string()]) rewritten.push_back(e.path().filename().string());
  std::sort(rewritten.begin(), rewritten.end());
  EXPECT_EQ(rewritten, (std::vector<std::string>{"Unit3_7.unt", "Voice5_9.sde"}));

  // Over a folder whose every file differs: the whole set is there when
  // the user is told, and the earlier files go after it.
  for (const auto& e : fs::directory_iterator(out.path()))
    std::ofstream(e.path(), std::ios::binary | std::ios::app) << '~';
  publishAgain();
  WaitForEarlierFilesFreed();
  EXPECT_EQ(Leftovers(out.path()), std::vector<std::string>{});
}

TEST_F(BuildPage, EveryCaptionShowsWholeInsideItsFrame) {
  shell->SetPageShown(ProjectPage::Build, true);
  EXPECT_EQ(CutCaptions(page), std::vector<std::string>{});
  // The build button and the bar stand below the frame, not over it.
  EXPECT_GE(page->cmdBuild->y(), page->fraCheck->geometry().bottom());
  EXPECT_GE(page->pgbBuild->y(), page->cmdBuild->geometry().bottom());
  EXPECT_LE(page->pgbBuild->geometry().bottom(), page->height());
  SaveScreen(page, "build_page");
}
