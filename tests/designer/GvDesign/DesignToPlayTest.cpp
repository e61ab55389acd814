// The designer as its program puts it together, every page and wizard
// registered, then the list utility and the player: a copy of the sample
// project is opened through the chooser, a unit and a weapon changed in
// their wizards, the title in the property sheet, the funds in the party
// page and a scene in the story page, the project saved and published
// through the publishing page, registered in the list utility's window,
// and played until the changes show.
#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "designer/GvDesign/DesignerParts.h"
#include "designer/PageTesting.h"
#include "designer/editors/story/frmProjectStory.h"
#include "designer/publish/frmProjectBuild.h"
#include "designer/publish/frmProjectCheck.h"
#include "designer/shell/frmTemplate.h"
#include "player/GvEngine/PlayerScreens.h"
#include "player/shell/PlayerFixture.h"
#include "player/town/TownFixture.h"
#include "resources/clsResUnit.h"
#include "resources/clsResWeapon.h"
#include "support/BmpFiles.h"
#include "utility/frmRegister.h"

namespace gvtest {
namespace {

class DesignToPlayTest : public DesignerStartTest {
 protected:
  DesignToPlayTest() {
    CopyFolder(std::string(GV_BIN_DIR) + "/Projects/DawnBlade", "app/Projects/DawnBlade");
    gv::RegisterDesignerParts();
  }
  std::string Project() const { return App() + "/Projects/DawnBlade"; }

  // The designer's start with the project opened from the chooser's
  // "existing project" option.
  gv::frmShell& StartWith(const std::string& projectFile) {
    WithModal([] { gv::Main(); },
              [&](QWidget* chooser) {
                Control<QRadioButton>(chooser, "optOpen_1")->click();
                dialogs.AnswerFile(projectFile);
                Control<QPushButton>(chooser, "cmdOK")->click();
              });
    gv::frmShell* shell = gv::frmShell::Instance();
    if (!shell) throw std::runtime_error("the designer did not start");
    return *shell;
  }

  // Opens the list's file `file` of kind `kind` in its wizard, or a new
  // file titled by the next scripted answer when `file` is empty; `edit`
  // acts on the wizard, which is closed afterwards.
  void EditInWizard(gv::frmShell& shell, gv::ResourceKind kind, const std::string& file,
                    const std::function<void(gv::WizardWindow&)>& edit) {
    shell.optResType_Click(static_cast<int>(kind));
    shell.ListReplace();
    if (!file.empty()) {
      auto* list = Control<QListWidget>(&shell, "flsResource");
      auto found = list->findItems(QString::fromStdString(file), Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << file;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    }
    bool edited = false;
    QTimer::singleShot(0, &shell, [&] {
      gv::WizardWindow* w = shell.WizardInSlot(1);
      if (!w) return;
      edit(*w);
      edited = true;
      w->close();
    });
    shell.OpenWizard(file.empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(edited) << "the wizard of " << file << " did not open";
  }

  // Saves the project, publishes it through the publishing page into a
  // folder of its own and ends the designer; the scenario file's path.
  std::string SavePublishAndQuit(gv::frmShell& shell, const std::string& name = "DawnBlade") {
    shell.mnuFileSave_Click();
    EXPECT_FALSE(shell.Changed);
    auto* build = dynamic_cast<gv::frmProjectBuild*>(shell.Page(gv::ProjectPage::Build));
    if (!build) throw std::runtime_error("no publishing page");
    const std::string published = settings.dir().File("Published/" + name + "/" + name + ".gvs");
    fs::create_directories(fs::path(published).parent_path());
    dialogs.Clear();
    dialogs.AnswerFile(published);
    dialogs.AnswerMsgBox(gv::mb::Ok);
    build->cmdBuild->click();
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"배포시나리오의 작성이 완성되었습니다."});
    shell.Changed = false;
    shell.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gv::frmShell::Instance(), nullptr);
    return published;
  }

  // The player, on a program folder of its own, with the published scenario
  // alone in its list, added there by the list utility's window: a new play
  // up to the start screen.
  static gv::frmEngineMain& NewPlay(PlayerBench& player, const std::string& published) {
    fs::remove(player.App() + "/regs.gorv");
    {
      gv::frmRegister list;
      player.dialogs->AnswerFile(published);
      Control<QPushButton>(&list, "cmdAdd")->click();
    }
    // The player's start as its program makes it.
    player.window = gv::EngineMain();
    gv::frmEngineMain& w = *player.window;
    gv::InstallStageScreens(w);
    w.picScreen_Click(0);
    w.TitleMenuCommand(0);
    w.pbtScreen2List_Click(0);
    w.ScenarioListCommand(0);
    w.pbtScreen6List_Click(0);
    w.pbtScreen6Menu_Click(0);
    EXPECT_EQ(gv::ScenarioPath, published);
    return w;
  }
  // On from the start screen through the prologue and the movie to the village.
  static void ToTheVillage(PlayerBench& player, gv::frmEngineMain& w) {
    ASSERT_EQ(w.CurrentScreen(), 9) << player.Caption();
    w.picScreen_Click(9);
    ASSERT_TRUE(player.PlayPictureStage(w));
    ASSERT_EQ(w.CurrentScreen(), 10);
    player.MoviePlayer()->ReportOpen();
    player.MoviePlayer()->ReportState(gv::MediaState::Stopped);
    ASSERT_EQ(w.CurrentScreen(), 13) << player.Caption();
  }
};

TEST_F(DesignToPlayTest, ChangesMadeInTheDesignersPagesAndWizardsArePublishedAndPlayed) {
  gv::frmShell& shell = StartWith(Project() + "/DawnBlade.gvp");
  ASSERT_EQ(gv::WorkFolder, Project() + "/") << shell.windowTitle().toStdString();
  EXPECT_TRUE(dialogs.Messages().empty()) << dialogs.Messages().front();

  // The hero's HP, 42 in the sample, through the unit wizard's number dialog.
  EditInWizard(shell, gv::ResourceKind::Unit, "hero.unt", [](gv::WizardWindow& w) {
    EXPECT_EQ(Control<QLineEdit>(&w, "txtHP")->text(), "42");
    AnswerNumber([&] { Control<QAbstractButton>(&w, "cmdHP")->click(); }, "99");
    SaveScreen(&w, "design_to_play_unit");
    Control<QAbstractButton>(&w, "cmdSave")->click();
  });
  gv::clsResUnit hero;
  ASSERT_TRUE(hero.InputFile(Project() + "/hero.unt"));
  EXPECT_EQ(hero.UnitBaseHP(), 99);

  // The hero's sword strikes harder, through the weapon wizard.
  std::string swordAttack;
  EditInWizard(shell, gv::ResourceKind::Weapon, "sword.wpn", [&](gv::WizardWindow& w) {
    swordAttack = Control<QLineEdit>(&w, "txtWpATK")->text().toStdString();
    AnswerNumber([&] { Control<QAbstractButton>(&w, "cmdWpATK")->click(); }, "25");
    Control<QAbstractButton>(&w, "cmdSave")->click();
  });
  EXPECT_NE(swordAttack, "25") << "the sample's sword had another value";
  gv::clsResWeapon sword;
  ASSERT_TRUE(sword.InputFile(Project() + "/sword.wpn"));
  EXPECT_EQ(sword.WeaponWpATK(), 25) << swordAttack;

  // The scenario's title, through the property sheet.
  QWidget* sheet = shell.Page(gv::ProjectPage::Property);
  ASSERT_NE(sheet, nullptr);
  dialogs.AnswerText("새벽의 검 둘");
  Control<QAbstractButton>(sheet, "cmdTitle")->click();
  EXPECT_EQ(shell.ProjectInfo().ScenarioTitle(), "새벽의 검 둘");

  // The party's starting funds, through the party page.
  QWidget* party = shell.Page(gv::ProjectPage::Player);
  ASSERT_NE(party, nullptr);
  AnswerNumber([&] { Control<QPushButton>(party, "cmdWarFunds1")->click(); }, "4321");
  EXPECT_EQ(shell.ProjectPlayer1().TeamWarFunds(), 4321);

  // The village's title, through the story page's title button.
  Control<QAbstractButton>(&shell, "chkProjectStory")->click();
  auto* story = qobject_cast<gv::frmProjectStory*>(shell.Page(gv::ProjectPage::Story));
  ASSERT_NE(story, nullptr);
  const QPoint village = Control<QWidget>(story, "imgScene_3")->mapTo(story, QPoint(10, 10));
  QTest::mousePress(story->windowHandle(), Qt::LeftButton, {}, village);
  QTest::mouseRelease(story->windowHandle(), Qt::LeftButton, {}, village);
  dialogs.AnswerText("항구 마을");
  Control<QAbstractButton>(story, "cmdTitle")->click();
  EXPECT_EQ(shell.ProjectStory().SceneCaption(3, 0), "항구 마을");
  SaveScreen(story, "design_to_play_story");

  const std::string published = SavePublishAndQuit(shell);

  // The player lists the scenario by its new title; a new play carries the
  // hero's new HP into the village.
  PlayerBench player;
  gv::frmEngineMain& w = NewPlay(player, published);
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "새벽의 검 둘");
  EXPECT_EQ(w.cP1().ResUnit(1).UnitBaseHP(), 99);
  ASSERT_NO_FATAL_FAILURE(ToTheVillage(player, w));
  EXPECT_EQ(w.cP1().TeamWarFunds(), 4321);
  const gv::clsResUnit& playedHero = w.cP1().ResUnit(1);
  EXPECT_GE(playedHero.UnitMaxHP(), 99);
  EXPECT_EQ(playedHero.UnitNowHP(), playedHero.UnitMaxHP());
  // The hero's page in the organizing list reads the equipment afresh.
  for (int n : {1, 1}) ChooseInTown(w, player.clock.clock(), n);
  ASSERT_EQ(playedHero.EquipWeaponR(), "sword");
  EXPECT_TRUE(playedHero.EnabledWeaponR);
  EXPECT_EQ(playedHero.ResEquipWeapon(1).WeaponWpATK(), 25);
  for (int i = 0; i < 4; ++i) TownTick(w, player.clock.clock());
  SaveScreen(&w, "design_to_play_hero");

  // Saved there, the play is listed under the village's new title.
  for (int n : {10, 17, 3, 1, 2, 5, 3, 2}) ChooseInTown(w, player.clock.clock(), n);
  ASSERT_EQ(w.CurrentScreen(), 1) << player.Caption();
  w.TitleMenuCommand(0);
  w.pbtScreen2List_Click(0);
  w.ScenarioListCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 6);
  EXPECT_NE(w.pbtScreen6List(1)->Caption().find("현재위치: 항구 마을"), std::string::npos)
      << w.pbtScreen6List(1)->Caption();
  EXPECT_TRUE(player.dialogs->Messages().empty()) << player.dialogs->Messages().front();
}

// A project made from the template, published and registered beside the
// sample, is listed by the list utility and by the player under a title of
// its own.
TEST_F(DesignToPlayTest, ATemplatePublishedBesideTheSampleIsListedUnderItsOwnTitle) {
  dialogs.AnswerMsgBox(gv::mb::Ok);
  const std::string project = gv::frmTemplate::InstallTemplate("Template");
  ASSERT_FALSE(project.empty()) << dialogs.Messages().front();
  gv::frmShell& shell = StartWith(project);
  EXPECT_EQ(shell.ProjectInfo().ScenarioTitle(), "새 시나리오");
  const std::string published = SavePublishAndQuit(shell, "Template");

  // The player's folder lists its sample; the list utility adds the template.
  PlayerBench player;
  {
    gv::frmRegister list;
    player.dialogs->AnswerFile(published);
    Control<QPushButton>(&list, "cmdAdd")->click();
    auto* rows = Control<QListWidget>(&list, "lstScenario");
    std::vector<std::string> listed;
    for (int i = 0; i < rows->count(); ++i) listed.push_back(rows->item(i)->text().toStdString());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"새 시나리오", "새벽의 검"}));
  }
  player.window = gv::EngineMain();
  gv::frmEngineMain& w = *player.window;
  gv::InstallStageScreens(w);
  w.picScreen_Click(0);
  w.TitleMenuCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 2) << player.Caption();
  std::vector<std::string> titles;
  for (int i = 0; i < 2; ++i) titles.push_back(w.pbtScreen2List(i)->Caption());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"새 시나리오", "새벽의 검"}));
  SaveScreen(&w, "design_to_play_template_listed");
  EXPECT_TRUE(player.dialogs->Messages().empty()) << player.dialogs->Messages().front();
}

TEST_F(DesignToPlayTest, AWeaponMadeNewAndGivenToTheHeroIsPublishedAndCarriedInPlay) {
  gv::frmShell& shell = StartWith(Project() + "/DawnBlade.gvp");
  const std::string icon = settings.dir().Write("outside/axe.bmp", SheetBmp(24, 24));
  dialogs.AnswerText("axe");
  EditInWizard(shell, gv::ResourceKind::Weapon, "", [&](gv::WizardWindow& w) {
    dialogs.AnswerText("도끼");
    Control<QAbstractButton>(&w, "cmdName")->click();
    dialogs.AnswerFile(icon);
    Control<QAbstractButton>(&w, "cmdSourcePath")->click();
    ASSERT_TRUE(Control<QAbstractButton>(&w, "cmdSave")->isEnabled());
    Control<QAbstractButton>(&w, "cmdSave")->click();
  });
  ASSERT_TRUE(fs::exists(Project() + "/axe.wpn"));
  EditInWizard(shell, gv::ResourceKind::Unit, "hero.unt", [](gv::WizardWindow& w) {
    DropListEntry(Control<QWidget>(&w, "txtWeaponL"), "axe.wpn");
    EXPECT_EQ(Control<QLineEdit>(&w, "txtWeaponL")->text(), "axe");
    Control<QAbstractButton>(&w, "cmdSave")->click();
  });
  // The check page finds nothing unset or missing before publishing.
  auto* check = dynamic_cast<gv::frmProjectCheck*>(shell.Page(gv::ProjectPage::Check));
  ASSERT_NE(check, nullptr);
  dialogs.Clear();
  dialogs.AnswerMsgBox(gv::mb::Ok);
  dialogs.AnswerMsgBox(gv::mb::Ok);
  check->cmdCheck->click();
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"미설정요소의 검사 ：문제없음", "참조파일의 존재검사 ：문제없음"}));
  const std::string published = SavePublishAndQuit(shell);
  const std::string folder = fs::path(published).parent_path().string();
  EXPECT_TRUE(fs::exists(folder + "/axe.wpn")) << "the hero's new weapon is published";

  PlayerBench player;
  gv::frmEngineMain& w = NewPlay(player, published);
  ASSERT_NO_FATAL_FAILURE(ToTheVillage(player, w));
  for (int n : {1, 1}) ChooseInTown(w, player.clock.clock(), n);
  const gv::clsResUnit& hero = w.cP1().ResUnit(1);
  EXPECT_EQ(hero.EquipWeaponL(), "axe");
  EXPECT_TRUE(hero.EnabledWeaponL);
  EXPECT_EQ(hero.ResEquipWeapon(2).WeaponName(), "도끼");
  for (int i = 0; i < 4; ++i) TownTick(w, player.clock.clock());
  SaveScreen(&w, "design_to_play_new_weapon");
  EXPECT_TRUE(player.dialogs->Messages().empty()) << player.dialogs->Messages().front();
}

}  // namespace
}  // namespace gvtest
