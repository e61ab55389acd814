// The town's main page: which commands it offers and where, the funds line,
// the highlight and the keys and pointer that move it.
#include <filesystem>

#include "TownFixture.h"
#include "player/town/modTownMainPage.h"

namespace gvtest {
namespace {

// With the village's switches as the sample sets them, all four commands show, one row of 24
// pixels each, so command n's top is 16 + 24(n − 1) and command 4 sits at 88.
TEST_F(TownTest, TheVillageOpensOnItsMainPageWithFourCommandsAndTheFunds) {
  gv::frmEngineMain& w = ToTown();
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(w.tmrScreen13()->isActive());
  ASSERT_NE(CmdWnd(), nullptr);
  EXPECT_FALSE(CmdWnd()->isHidden());
  EXPECT_EQ(CmdWnd()->geometry(), QRect(112, 198, 256, 144));
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(Shown(n)) << n;
    EXPECT_EQ(Cmd(n)->geometry(), QRect(16, 16 + 24 * (n - 1), 200, 24)) << n;
  }
  EXPECT_EQ(Stage().ActiveCommand, 1);
  EXPECT_EQ(Town().Window().MenuLastCommand, 4);
  Settle();
  SaveScreen(w.picScreen(13), "town_main");
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(TownTest, TheStageSwitchesDecideWhichCommandsStackOnTheMainPage) {
  // Each row sets the three stage switches, then gives the commands expected on the page, their
  // tops and the command first highlighted.
  struct Case {
    std::uint8_t organise, shop, data;
    std::vector<int> shown;
    std::vector<int> tops;
    int active;
  } const cases[] = {
      {0, 0, 0, {4}, {16}, 4},
      {1, 0, 1, {1, 3, 4}, {16, 40, 64}, 1},
      {0, 1, 0, {2, 4}, {16, 40}, 2},
      // Any non-zero switch offers its command, in the next row.
      {2, 0, 0, {1, 4}, {16, 40}, 1},
  };
  // The town is opened again after each edit, so the page is laid out from the switches just set.
  for (const Case& c : cases) {
    EditTown([&](gv::clsResAdventureStage& s) {
      s.SetOrganize1Enabled(c.organise);
      s.SetShop1Enabled(c.shop);
      s.SetData1Enabled(c.data);
    });
    ToTown();
    ASSERT_EQ(Page(), 0);
    std::vector<int> shown, tops;
    for (int n = 1; n <= 4; ++n)
      if (Shown(n)) {
        shown.push_back(n);
        tops.push_back(Cmd(n)->y());
      }
    // Shown commands stack with no gaps: with the organise and data switches on and the shop's
    // off, commands 1, 3 and 4 take tops 16, 40 and 64.
    EXPECT_EQ(shown, c.shown) << int(c.organise) << int(c.shop) << int(c.data);
    EXPECT_EQ(tops, c.tops);
    EXPECT_EQ(Stage().ActiveCommand, c.active);
  }
}

// The amount is right-aligned in six places with dots for padding, and a minus sign takes one
// place (-5 gives "....-5"). An amount wider than six places, as 1234567, is shown whole and not
// cut.
TEST_F(TownTest, TheFundsShowInSixPlacesFilledWithDots) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, ".....0"}, {500, "...500"}, {999999, "999999"}, {-5, "....-5"}, {1234567, "1234567"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(gv::FundsText(amount), text) << amount;
}

TEST_F(TownTest, ArrowKeysStepOverHiddenCommandsAndWrapRound) {
  // With the shop off, the shown commands are 1, 3 and 4, so the arrows step among these three.
  EditTown([](gv::clsResAdventureStage& s) { s.SetShop1Enabled(0); });
  gv::frmEngineMain& w = ToTown();
  ASSERT_EQ(Stage().ActiveCommand, 1);
  const int clicks = Clicks();
  w.Form_KeyDown(Qt::Key_Right, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 3) << "the shop is passed over";
  w.Form_KeyDown(Qt::Key_Down, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 4);
  w.Form_KeyDown(Qt::Key_Down, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 1) << "on from the last wraps to the first";
  w.Form_KeyDown(Qt::Key_Up, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 4) << "back from the first wraps to the last";
  // With any modifier held an arrow only sounds.
  const struct {
    bool shift, ctrl, alt;
  } held[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}};
  for (const auto& m : held)
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
      w.Form_KeyDown(key, m.shift, m.ctrl, m.alt);
      EXPECT_EQ(Stage().ActiveCommand, 4) << key << " shift " << m.shift << " ctrl " << m.ctrl << " alt " << m.alt;
    }
  // Every arrow press clicks once, whether or not it moves the highlight. That is the four plain
  // presses plus four modifier sets times four keys, 4 + 16 = 20.
  EXPECT_EQ(Clicks(), clicks + 4 + 16);

  // The pointer over the place of the hidden shop changes nothing.
  Town().picCmd_MouseMove(2);
  EXPECT_EQ(Stage().ActiveCommand, 4);
  // SelectedCommand stays -1, the value for nothing chosen, since the pressed command is hidden.
  Town().picCmd_MouseDown(2, 1);
  EXPECT_EQ(Stage().SelectedCommand, -1);

  // Enter chooses the highlighted command; the tick carries it out.
  w.Form_KeyDown(Qt::Key_Return, false, false, false);
  EXPECT_EQ(Stage().SelectedCommand, 4);
  EXPECT_EQ(Page(), 0) << "nothing happens before the tick";
  // The timer's tick acts on SelectedCommand, and command 4 opens page 7, the departure page.
  Tick();
  EXPECT_EQ(Page(), 7);
}

TEST_F(TownTest, WithOneCommandTheKeysKeepTheHighlightAndEnterWithoutOneDoesNothing) {
  EditTown([](gv::clsResAdventureStage& s) {
    s.SetOrganize1Enabled(0);
    s.SetShop1Enabled(0);
    s.SetData1Enabled(0);
  });
  gv::frmEngineMain& w = ToTown();
  ASSERT_EQ(Stage().ActiveCommand, 4);
  w.Form_KeyDown(Qt::Key_Right, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 4);
  w.Form_KeyDown(Qt::Key_Left, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 4);

  // A highlight of -1 makes Return select nothing, and the tick then leaves the page as it was.
  Stage().ActiveCommand = -1;
  w.Form_KeyDown(Qt::Key_Return, false, false, false);
  EXPECT_EQ(Stage().SelectedCommand, -1);
  Tick();
  EXPECT_EQ(Page(), 0);
  // Back with no highlight finds the last shown command.
  w.Form_KeyDown(Qt::Key_Up, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 4);
}

TEST_F(TownTest, HoveringMovesTheHighlightAndRestartsItsAnimationOnlyOnAChange) {
  gv::frmEngineMain& w = ToTown();
  // AnimPhase4 starts at 3 so that a redraw, which sets it back to 0, can be told apart from no
  // redraw.
  w.AnimPhase4 = 3;
  Town().picCmd_MouseMove(1);
  EXPECT_EQ(w.AnimPhase4, 3) << "the highlighted command is not drawn again";
  Town().picCmd_MouseMove(2);
  EXPECT_EQ(Stage().ActiveCommand, 2);
  EXPECT_EQ(w.AnimPhase4, 0);

  // A right press records its button and the command.
  Town().picCmd_MouseDown(3, 2);
  EXPECT_EQ(Town().Window().CommandMouseButton, 2);
  EXPECT_EQ(Stage().SelectedCommand, 3);
}

TEST_F(TownTest, TheHighlightIsRedrawnOnlyWhenAnAnimationPhaseMoves) {
  gv::frmEngineMain& w = ToTown();
  // The command box is read as a PictureBox to compare the image drawn into it.
  auto* box = static_cast<gv::PictureBox*>(Cmd(1));
  Tick();
  const QImage first = box->QtImage().copy();
  window->tmrScreen13_Timer();  // no time passed: no phase moved
  EXPECT_EQ(box->QtImage(), first);
  // The cursor's frame moves every 100 ms.
  for (int i = 0; i < 3 && box->QtImage() == first; ++i) Tick();
  EXPECT_NE(box->QtImage(), first);
  EXPECT_EQ(Stage().ActiveCommand, 1);
  (void)w;
}

TEST_F(TownTest, AnUnknownPageIsReportedAndLeavesAnEmptyWindow) {
  ToTown();
  gv::TownWindow& tw = Town().Window();
  // The window is closed first, then opened again on page 4, which the town does not define. The
  // queued Ok answers the message box that reports it.
  tw.ADVCloseCommandWindow(0);
  dialogs->AnswerMsgBox(gv::mb::Ok);
  // Opening still returns true: it records the page and sets MenuLastCommand to 0, makes no
  // command boxes and leaves the window shown.
  EXPECT_TRUE(gv::ADVOpenCommandWindow(tw, 4, 0, true));
  EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"거리 스테이지：미정의 페이지"});
  EXPECT_EQ(tw.OpenCommandPage, 4);
  EXPECT_EQ(tw.MenuLastCommand, 0);
  EXPECT_EQ(Cmd(1), nullptr);
  EXPECT_FALSE(CmdWnd()->isHidden());
}

TEST_F(TownTest, AFailingCommandIsReportedOnceAndTheTownGoesOnFromItsMainPage) {
  ToTown();
  Road({1, 1});
  ASSERT_EQ(Page(), 11);
  Stage().SelectedUnitNumber = 0;  // no such member: the class list cannot open
  dialogs->AnswerMsgBox(gv::mb::Ok);
  // Command 1 on the member's status page opens the class list, which fails for member 0.
  Town().picCmd_MouseDown(1, 1);
  Tick();
  ASSERT_EQ(dialogs->Messages(), std::vector<std::string>{"9 : 인덱스가 유효 범위에 있지 않습니다."});
  EXPECT_EQ(Stage().SelectedCommand, -1);
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(Shown(4));
  // Five further ticks show that the cleared selection is not carried out again.
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(dialogs->Messages().size(), 1u) << "the command is not tried again";
  Choose(2);
  EXPECT_EQ(Page(), 1);
}

TEST_F(TownTest, AMissingWindowPictureIsNamedInTheCaptionAndTheWindowStillWorks) {
  ToTown();
  // The picture is removed before command 2's page opens. Its absence is named in the caption
  // only, with no message box, as the last check shows.
  std::filesystem::remove(ScenarioFile("gorvdt.rg"));
  Choose(2);
  ASSERT_EQ(Page(), 1);
  EXPECT_NE(Caption().find("필요한 gorvdt.rg파일이 없습니다."), std::string::npos) << Caption();
  EXPECT_TRUE(Shown(1) && Shown(2) && Shown(3));
  Choose(3);
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(dialogs->Messages().empty());
}

}  // namespace
}  // namespace gvtest
