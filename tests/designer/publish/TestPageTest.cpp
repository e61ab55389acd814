// The test-play page: its advice, the player started unsaved and its help
// opened through the main window, and closing that only hides the page.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <chrono>
#include <thread>

#include "PublishFixture.h"
#include "designer/publish/frmProjectTest.h"
#include "support/Screens.h"

using namespace gv;
using namespace gvtest;

namespace {

// Each test gets the Test page through the publish fixture's PageOf, as an frmProjectTest, so it
// can reach the page's own labels and buttons by member.
class TestPage : public PublishTest {
 protected:
  TestPage() : page(PageOf<frmProjectTest>(ProjectPage::Test)) {}
  frmProjectTest* page;
};

}  // namespace

TEST_F(TestPage, TellsWhatToMindWhenTesting) {
  EXPECT_EQ(page->windowTitle(), QString::fromUtf8("테스트"));
  EXPECT_EQ(page->lblAdvice->text(), QString::fromUtf8("테스트를 실행할때의 주의사항 :"));
  EXPECT_TRUE(page->txtAdvice->isReadOnly());
  // The advice text ends in a newline, so split gives a final empty entry; the other empty entries
  // are the blank lines between paragraphs.
  const QStringList lines = page->txtAdvice->toPlainText().split('\n');
  const QStringList expected = {
      QString::fromUtf8("* 프로젝트에의 변경을 바로 확인하고 싶을 때는, 프로젝트의 저장을 실행한 후, Vantorra "
                        "플레이어 상에서［테스트］를 선택해주세요."),
      QString::fromUtf8("* 지난번에 테스트를 실행시켰을 때의 저장 데이터를 불러와서 플레이를 재개했을 때, 프로젝트에의 "
                        "변경이 반영되지 않는 경우가 있습니다."),
      "",
      QString::fromUtf8("* Vantorra 플레이어상에서［플레이］를 선택했을 때는, 이미 작성되어 있는 배포 시나리오만 "
                        "실행가능합니다. "),
      "",
      QString::fromUtf8("* 테스트플레이 실행중에는 프로젝트를 변경할 수 없습니다.  무리하게 변경하려고 하면 데이터가 "
                        "파손될 위험이 있습니다."),
      "",
      QString::fromUtf8("* 테스트플레이의 순서에 대해서는 Vantorra 디자인의 도움말을 참조하세요."),
      ""};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(page->cmdPlay->text(), QString::fromUtf8("Vantorra 플레이어 시작(&R)"));
  EXPECT_EQ(page->cmdHelp->text(), QString::fromUtf8("Vantorra 플레이어 도움말(&H)"));
  // The page is shown through the main window before the screenshot, so the capture is of the page
  // as the window shows it.
  shell->SetPageShown(ProjectPage::Test, true);
  SaveScreen(page, "designer_publish_test");
}

TEST_F(TestPage, StartsThePlayerUnsavedAndOpensItsHelp) {
  // The engine is a shell script that writes its argument count ($#) into "started" beside itself,
  // so "0\n" there proves the player got no arguments.
  settings.dir().Write("app/GvEngine", "#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
  fs::permissions(App() + "/GvEngine", fs::perms::owner_all);
  shell->Changing();
  page->cmdPlay->click();
  // The player runs apart from the designer, so this polls for its mark for at most 500 × 10 ms,
  // about five seconds.
  for (int i = 0; i < 500 && TempDir::Read(App() + "/started").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(TempDir::Read(App() + "/started"), "0\n") << "started without arguments";
  // Changing() marked the project changed just before Play, so the mark still standing shows Play
  // did not save first.
  EXPECT_TRUE(shell->Changed) << "not saved first";

  // With answer 42 from the recording shell, the help opens with no message; with 2, below, the
  // designer reports that it could not open the help.
  shellService.answer = 42;
  page->cmdHelp->click();
  EXPECT_EQ(shellService.opened, std::vector<std::string>{App() + "/help/gvengine/index.html"});
  EXPECT_TRUE(dialogs.Messages().empty());
  // Without a browser the book is not shown, and that is said.
  shellService.answer = 2;
  // The message box answer is queued before the click, because the box comes up during the click.
  dialogs.AnswerMsgBox(mb::Ok);
  page->cmdHelp->click();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"도움말을 열 수 없습니다.\r\n" + App() +
                                                         "/help/gvengine/index.html\r\n도움말을 보려면 웹 브라우저가 필요합니다."});
}

// Closing through the page's own close keeps it loaded in the main window, but clears both the
// check button and the menu check that show it.
TEST_F(TestPage, ClosingOnlyHidesThePage) {
  shell->SetPageShown(ProjectPage::Test, true);
  EXPECT_TRUE(Action(shell.get(), "mnuProjectTest")->isChecked());
  page->close();
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(shell->PageLoaded(ProjectPage::Test));
  EXPECT_FALSE(Button(shell.get(), "chkProjectTest")->isChecked());
  EXPECT_FALSE(Action(shell.get(), "mnuProjectTest")->isChecked());
}
