// The template installer: the sample project copied into a new folder under
// Projects/ and registered, a folder that exists refused with nothing changed
// in it, and names the folder or the list cannot take.
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "common/modCommon.h"
#include "designer/shell/frmTemplate.h"
#include "model/clsProjectGORV.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Each test starts from the sample copied out of GV_BIN_DIR into app/Projects, with the sample's
// project file as the only entry registered in App()/regp.gorv.
class TemplateInstaller : public DesignerTest {
 protected:
  TemplateInstaller() {
    sample = CopyFolder(std::string(GV_BIN_DIR) + "/Projects/DawnBlade", "app/Projects/DawnBlade");
    // The list the installer adds to: one project registered already.
    clsHistory list;
    list.AddHistory(sample + "/DawnBlade.gvp");
    list.OutputFile(List());
  }
  std::string List() const { return App() + "/regp.gorv"; }
  std::string Projects() const { return App() + "/Projects"; }
  // Every entry under Projects/, hidden ones too, with the size and a hash
  // of each file's bytes.
  std::map<std::string, std::string> Tree() const {
    std::map<std::string, std::string> tree;
    // The iterator does no filtering, so hidden entries appear too; paths are relative to Projects
    // with '/' separators so that snapshots compare equal.
    for (const auto& e : fs::recursive_directory_iterator(Projects())) {
      const std::string name = fs::relative(e.path(), Projects()).generic_string();
      // Anything that is not a regular file, folders included, is recorded as "(folder)".
      if (!e.is_regular_file()) {
        tree[name] = "(folder)";
        continue;
      }
      const std::string bytes = TempDir::Read(e.path().string());
      // A file holding 4 bytes maps to "4 " followed by its hash, so two snapshots differ if any
      // entry is added, removed, resized or rewritten.
      tree[name] = std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return tree;
  }
  std::string sample;
};

TEST_F(TemplateInstaller, TheWindowInstallsTheSampleAsAProjectThatLoadsAndIsRegistered) {
  frmTemplate window;
  window.show();
  auto* folder = Control<QLineEdit>(&window, "txtFolder");
  EXPECT_EQ(window.windowTitle(), "템플레이트의 설치");
  EXPECT_EQ(folder->text(), "Template");
  EXPECT_EQ(Control<QLineEdit>(&window, "txtPath")->text().toStdString(), Projects() + "/Template/Template.gvp");
  SaveScreen(&window, "template_installer");
  // The surrounding spaces are trimmed before the path is built, as the expected txtPath shows.
  folder->setText("  내 첫 시나리오 ");
  const std::string file = Projects() + "/내 첫 시나리오/내 첫 시나리오.gvp";
  EXPECT_EQ(Control<QLineEdit>(&window, "txtPath")->text().toStdString(), file);
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&window, "cmdInstall")->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);

  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "템플레이트의 설치");
  EXPECT_EQ(dialogs.shown()[0].text,
            "템플레이트를 설치했습니다.\r\n\r\n" + file +
                "\r\n\r\n프로젝트 리스트에 등록했습니다. Vantorra 만들기의［최근 사용한 프로젝트］나［기존의 "
                "프로젝트］에서 선택하여 사용할 수 있습니다.");
  // The sample's files, its project file named after the folder.
  std::vector<std::string> expected = Files(sample);
  std::replace(expected.begin(), expected.end(), std::string("DawnBlade.gvp"), std::string("내 첫 시나리오.gvp"));
  // Sorted because vector equality depends on order.
  std::sort(expected.begin(), expected.end());
  const std::string installed = Projects() + "/내 첫 시나리오";
  EXPECT_EQ(Files(installed), expected);
  // The project file is the sample's but for its title, a field of 64 bytes
  // at offset 1.
  const std::string copied = TempDir::Read(file), original = TempDir::Read(sample + "/DawnBlade.gvp");
  ASSERT_EQ(copied.size(), original.size());
  // Only the 64-byte title field starting at offset 1 may differ; byte 0 and everything from
  // offset 65 on must match the sample.
  EXPECT_NE(copied.substr(1, 64), original.substr(1, 64));
  EXPECT_TRUE(copied.substr(0, 1) == original.substr(0, 1) && copied.substr(65) == original.substr(65))
      << "only the title differs";
  EXPECT_EQ(TempDir::Read(installed + "/gorvstry.gpr"), TempDir::Read(sample + "/gorvstry.gpr"));
  // No name under Projects starts with '.', so no hidden leftover of the copy remains.
  for (const auto& e : fs::directory_iterator(Projects()))
    EXPECT_NE(e.path().filename().string()[0], '.') << "nothing is left of the copy's own folder";
  // The new project file is added after the entry that was already in the list.
  EXPECT_EQ(ListEntries(List()), (std::vector<std::string>{sample + "/DawnBlade.gvp", file}));

  // The designer opens it as it opens any project, without a word.
  dialogs.Clear();
  frmShell w;
  OpenProject(w, file);
  EXPECT_TRUE(dialogs.shown().empty());
  // Under a title of its own, never listed as the sample.
  clsProjectGORV sampleProject;
  ASSERT_TRUE(sampleProject.InputFile(sample + "/DawnBlade.gvp"));
  EXPECT_EQ(sampleProject.ScenarioTitle(), "새벽의 검");
  // The installed project carries its own scenario title, not the sample's.
  EXPECT_EQ(w.ProjectInfo().ScenarioTitle(), "새 시나리오");
  EXPECT_EQ(ProjectFolder, installed + "/");
}

// A sample whose project file cannot be read installs nothing, and the one
// message says why.
TEST_F(TemplateInstaller, ASampleProjectFileThatCannotBeReadInstallsNothing) {
  // Five bytes are too short to read as a project file, so installing must fail before anything is
  // copied; the snapshots taken next prove nothing changed.
  settings.dir().Write("app/Projects/DawnBlade/DawnBlade.gvp", "short");
  const auto tree = Tree();
  const std::string list = TempDir::Read(List());
  dialogs.AnswerMsgBox(mb::Ok);
  // InstallTemplate returns an empty string on failure, and the single message starts with the
  // failure text and names the target Template.gvp.
  EXPECT_TRUE(frmTemplate::InstallTemplate("Template").empty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind("템플레이트를 설치할 수 없습니다.\r\n", 0), 0u) << dialogs.Messages()[0];
  EXPECT_NE(dialogs.Messages()[0].find("Template.gvp"), std::string::npos) << dialogs.Messages()[0];
  EXPECT_EQ(Tree(), tree);
  EXPECT_EQ(TempDir::Read(List()), list);
}

// Each name is refused with the same message: a folder with content, the same folder in another
// letter case, a differently cased match of the empty folder, a name held by a file, and the
// sample itself.
TEST_F(TemplateInstaller, AFolderThatExistsIsRefusedAndNothingChangesThere) {
  settings.dir().Write("app/Projects/Mine/keep.txt", "mine");
  settings.dir().Write("app/Projects/Mine/Mine.gvp", "not a template");
  fs::create_directories(Projects() + "/empty");
  settings.dir().Write("app/Projects/Taken", "a file of that name");
  const auto tree = Tree();
  const std::string list = TempDir::Read(List());
  // An existing folder, another letter case of one, an empty one and a file.
  for (const char* name : {"Mine", "MINE", "Empty", "Taken", "DawnBlade"}) {
    // Cleared on every pass so that the size check counts only the message for this name.
    dialogs.Clear();
    frmTemplate window;
    window.show();
    Control<QLineEdit>(&window, "txtFolder")->setText(name);
    dialogs.AnswerMsgBox(mb::Ok);
    Control<QPushButton>(&window, "cmdInstall")->click();
    EXPECT_TRUE(window.isVisible()) << name << ": the window stays for another name";
    ASSERT_EQ(dialogs.Messages().size(), 1u) << name;
    EXPECT_NE(dialogs.Messages()[0].find("는 이미 존재합니다."), std::string::npos) << dialogs.Messages()[0];
    EXPECT_EQ(Tree(), tree) << name;
    EXPECT_EQ(TempDir::Read(List()), list) << name;
  }
}

// A folder named template blocks Template regardless of case and a file blocks Template2, so
// Template3 is offered; Template1 is never proposed, since it is free yet not returned.
TEST_F(TemplateInstaller, TheDefaultNameIsOneThatIsFree) {
  EXPECT_EQ(frmTemplate::FreeFolderName(), "Template");
  fs::create_directories(Projects() + "/template");
  settings.dir().Write("app/Projects/Template2", "a file");
  EXPECT_EQ(frmTemplate::FreeFolderName(), "Template3");
  dialogs.AnswerMsgBox(mb::Ok);
  ASSERT_FALSE(frmTemplate::InstallTemplate("Template3").empty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind("템플레이트를 설치했습니다.\r\n\r\n" + Projects() + "/Template3/Template3.gvp", 0), 0u)
      << dialogs.Messages()[0];
  EXPECT_EQ(frmTemplate::FreeFolderName(), "Template4");
}

TEST_F(TemplateInstaller, ANameTheFolderOrTheListCannotHoldIsRefused) {
  const auto tree = Tree();
  const std::string list = TempDir::Read(List());
  // Each name is rejected with its own message before anything is written: empty, containing a
  // separator, "..", containing a colon, containing characters the Korean code page cannot store,
  // and a 130-character name that makes the path too long.
  const struct {
    std::string name;
    const char* says;
  } cases[] = {
      {"", "설치할 폴더의 이름을 입력해주세요."},
      {"a/b", "폴더의 이름으로 사용할 수 없습니다."},
      {"..", "폴더의 이름으로 사용할 수 없습니다."},
      {"a:b", "폴더의 이름으로 사용할 수 없습니다."},
      {"스타―トー", "한국어 코드 페이지로 저장할 수 없는 문자"},
      {std::string(130, 'x'), "설치 장소의 경로가 너무 깁니다."},
  };
  for (const auto& c : cases) {
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_EQ(frmTemplate::InstallTemplate(c.name), "") << c.name;
    ASSERT_EQ(dialogs.Messages().size(), 1u) << c.name;
    EXPECT_NE(dialogs.Messages()[0].find(c.says), std::string::npos) << dialogs.Messages()[0];
    EXPECT_EQ(Tree(), tree) << c.name;
    EXPECT_EQ(TempDir::Read(List()), list) << c.name;
  }
}

TEST_F(TemplateInstaller, WithoutTheSampleNothingIsInstalled) {
  // Without the sample's project file, the message names its full path and nothing under Projects
  // changes.
  fs::remove(sample + "/DawnBlade.gvp");
  const auto tree = Tree();
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_EQ(frmTemplate::InstallTemplate("Mine"), "");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "템플레이트의 원본인 샘플 프로젝트 " + sample +
                                       "/DawnBlade.gvp 를 찾을 수 없습니다.\r\n템플레이트를 설치할 수 없습니다.");
  EXPECT_EQ(Tree(), tree);
}

}  // namespace
