// Start-up options, the caption, the title menu, the scenario list's pages
// and the play-data slots.
#include <QCursor>
#include <QTimer>
#include <fstream>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayerFixture.h"
#include "common/Functions.h"
#include "model/clsEngineStory.h"
#include "model/clsProjectGORV.h"
#include "support/Sandbox.h"
#include "support/SetBeingPutInPlace.h"

namespace gvtest {
namespace {

// Each case writes its value to all four run options, and nullptr writes none. Only the exact text
// "1" maximises the window, keeps the caption empty and turns fast drawing on.
TEST_F(PlayerTest, RunOptionsAreOnOnlyForTheExactTextOne) {
  struct Case {
    const char* value;
    bool on;
  } const cases[] = {{nullptr, false}, {"", false}, {"1", true}, {"1 ", false}, {"0", false}, {"yes", false}};
  for (const Case& c : cases) {
    if (c.value) {
      for (const char* name : {"screen", "fastdraw", "noaround", "cd"}) gv::WriteRegString(gv::kPlayerKey, name, c.value);
    }
    // InitProgramValues rereads the options before each Open, so each case sees only what it
    // wrote.
    gv::InitProgramValues();
    Open();
    SCOPED_TRACE(c.value ? c.value : "(none)");
    EXPECT_EQ(window->isMaximized(), c.on);
    EXPECT_EQ(Caption(), c.on ? "" : "Vantorra 플레이어 ");
    window->AlartMessage("x");
    EXPECT_EQ(Caption(), c.on ? "" : "Vantorra 플레이어 - x") << "a maximised window keeps an empty caption";
    EXPECT_EQ(gv::OptionFastDraw == "1", c.on);
    // The step interval, the view-walk interval and the system folder are the same under every
    // option value.
    EXPECT_EQ(gv::StepInterval, 150);
    EXPECT_EQ(gv::ViewWalkInterval, 50);
    EXPECT_EQ(gv::SystemFolder, App() + "/System/");
  }
}

TEST_F(PlayerTest, CaptionMessagesTable) {
  Open();
  const std::pair<std::string, std::string> cases[] = {
      {"", "Vantorra 플레이어 "},
      {"   ", "Vantorra 플레이어 "},
      {"메시지", "Vantorra 플레이어 - 메시지"},
      {" 앞뒤 ", "Vantorra 플레이어 -  앞뒤 "},
  };
  for (const auto& [message, caption] : cases) {
    // AlartMessage returns true for every text. An empty or all-space text gives the bare caption
    // with its trailing space; any other text follows " - " unchanged, its spaces included.
    EXPECT_TRUE(window->AlartMessage(message));
    EXPECT_EQ(Caption(), caption);
  }
}

TEST_F(PlayerTest, LoadingStartsTheTitleMusicAndShowsTheLogoCentred) {
  gv::frmEngineMain& w = Open();
  EXPECT_EQ(w.CurrentScreen(), 0);
  // Screen 0, the logo, waits on a 10000 ms timer while the title music is loaded.
  EXPECT_TRUE(w.tmrScreen(0)->isActive());
  EXPECT_EQ(w.tmrScreen(0)->interval(), 10000);
  EXPECT_EQ(MusicPlayer()->FileName(), App() + "/System/gorvegop.rs");
  // Once the player reports the file open, the music has been run exactly once.
  MusicPlayer()->ReportOpen();
  EXPECT_EQ(MusicPlayer()->runs, 1);
  w.resize(800, 600);
  // At 800 x 600 the 480 x 360 logo sits at ((800 - 480) / 2, (600 - 360) / 2) = (160, 120), and
  // screens 1 to 15 stay hidden.
  EXPECT_EQ(w.picScreen(0)->geometry(), QRect(160, 120, 480, 360));
  for (int i = 1; i < 16; ++i) EXPECT_TRUE(w.picScreen(i)->isHidden()) << i;
}

TEST_F(PlayerTest, TheLogoLeadsToTheTitleOnceByTimerOrClick) {
  gv::frmEngineMain& w = Open();
  // The timer's tick moves to screen 1 and stops the timer. Once on screen 2, a late tick or a
  // click on the logo changes nothing.
  w.tmrScreen_Timer(0);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(w.tmrScreen(0)->isActive());
  w.TitleMenuCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 2);
  w.tmrScreen_Timer(0);
  w.picScreen_Click(0);
  EXPECT_EQ(w.CurrentScreen(), 2) << "a late tick or click on the logo changes nothing";
}

TEST_F(PlayerTest, TitleButtonsStandCentredWithTheirCaptions) {
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  const char* captions[] = {"플레이", "서포트 사이트로 ", "시나리오 등록", "도움말", "종료"};
  for (int k = 0; k < 5; ++k) {
    // Button k is 160 x 24 with its top at 132 + 30k, so the fifth starts at 132 + 120 = 252.
    EXPECT_EQ(w.pbtScreen1Menu(k)->geometry(), QRect(160, 132 + 30 * k, 160, 24)) << k;
    EXPECT_EQ(w.pbtScreen1Menu(k)->Caption(), captions[k]);
    EXPECT_FALSE(w.pbtScreen1Menu(k)->isHidden());
  }
}

TEST_F(PlayerTest, WithoutTheDesignerTheSecondCommandOpensTheSupportPage) {
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  // Without the designer, command 1 opens support.html and stays on screen 1, and command 3 opens
  // the help index; both are recorded in the fixture's opens.
  w.TitleMenuCommand(1);
  EXPECT_EQ(w.CurrentScreen(), 1);
  ASSERT_EQ(opens.opened.size(), 1u);
  EXPECT_EQ(opens.opened[0], App() + "/help/gvengine/support.html");
  w.TitleMenuCommand(3);
  ASSERT_EQ(opens.opened.size(), 2u);
  EXPECT_EQ(opens.opened[1], App() + "/help/gvengine/index.html");
}

TEST_F(PlayerTest, BesideTheDesignerTestPlayListsTheRegisteredProjects) {
  // An empty file named GvDesign in the program folder is enough. Command 1 then reads 테스트 and
  // opens the registered projects in test mode, play mode 2, titled from their records.
  settings.dir().Write("app/GvDesign", "");
  const std::string project = App() + "/Projects/Mine/Mine.gvp";
  fs::create_directories(fs::path(project).parent_path());
  gv::clsProjectGORV record;
  record.SetScenarioTitle("내 프로젝트");
  ASSERT_TRUE(record.OutputFile(project));
  Register({project}, "regp.gorv");
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  EXPECT_EQ(w.pbtScreen1Menu(1)->Caption(), "테스트");
  w.TitleMenuCommand(1);
  ASSERT_EQ(w.CurrentScreen(), 2);
  EXPECT_TRUE(w.cOwner->IsTest());
  EXPECT_EQ(w.cOwner->PlayMode(), 2);
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "내 프로젝트");
}

TEST_F(PlayerTest, TheListUtilityStartsWhenItIsThereAndIsReportedWhenNot) {
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  // Without GvRegist the command starts nothing and says so in the caption with the error sound.
  // Once the file exists, the same command starts it.
  w.TitleMenuCommand(2);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - Vantorra 유틸리티 찾을 수 없습니다.");
  EXPECT_EQ(SoundsOf("gorveger.rs"), 1);
  settings.dir().Write("app/GvRegist", "");
  w.TitleMenuCommand(2);
  EXPECT_EQ(started, std::vector<std::string>{App() + "/GvRegist"});
}

TEST_F(PlayerTest, TheExitCommandEndsTheProgramWithoutTheWindowsUnload) {
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  // Command 4 ends the program once and starts the shutdown. Closing the window afterwards neither
  // unloads it (cOwner stays) nor ends the program again.
  w.TitleMenuCommand(4);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(gv::ShutdownStarted());
  w.close();
  EXPECT_NE(w.cOwner, nullptr) << "the unload did not run";
  EXPECT_EQ(ends, 1);
}

TEST_F(PlayerTest, ClosingTheWindowUnloadsOnceAndEndsTheProgram) {
  gv::frmEngineMain& w = Open();
  // A plain close unloads: cOwner is cleared, the program ends once, and the music player's file
  // is emptied.
  w.close();
  EXPECT_EQ(w.cOwner, nullptr);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(MusicPlayer()->FileName(), "");
}

// Scenario files titled by their number, registered in list order.
std::vector<std::string> ManyScenarios(const PlayerTest* t, const std::string& app, int count) {
  std::vector<std::string> paths;
  for (int n = 1; n <= count; ++n) {
    // Scenario n gets its own folder Sn and a record titled 시나리오 n, so a row's caption shows its
    // place in the list.
    const std::string path = app + "/Scenarios/S" + std::to_string(n) + "/s.gvs";
    fs::create_directories(fs::path(path).parent_path());
    gv::clsProjectGORV record;
    record.SetScenarioTitle("시나리오 " + std::to_string(n));
    EXPECT_TRUE(record.OutputFile(path));
    paths.push_back(path);
  }
  (void)t;
  return paths;
}

TEST_F(PlayerTest, ScenarioListPagesWrapAroundAndShowEmptyRows) {
  // 30 scenarios at four rows a page make 8 pages, and page 8 holds 29 and 30 followed by two
  // empty rows.
  Register(ManyScenarios(this, App(), 30));
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  w.TitleMenuCommand(0);
  // Row k is 320 x 20 with its top at 92 + 24k.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w.pbtScreen2List(k)->geometry(), QRect(80, 92 + 24 * k, 320, 20));
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "시나리오 1");
  EXPECT_EQ(w.picScreen(2)->toolTip().toStdString(), "현재의 페이지:1");
  w.ScenarioListCommand(2);  // previous from page 1
  EXPECT_EQ(gv::ScenarioListPage, 8);
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "시나리오 29");
  EXPECT_EQ(w.pbtScreen2List(1)->Caption(), "시나리오 30");
  EXPECT_EQ(w.pbtScreen2List(2)->Caption(), "(EMPTY)");
  EXPECT_FALSE(w.pbtScreen2List(2)->Enabled());
  EXPECT_EQ(w.picScreen(2)->toolTip().toStdString(), "현재 페이지 :8");
  // A click on a disabled empty row leaves the selection at -1 and sounds the error once.
  w.pbtScreen2List_Click(2);
  EXPECT_EQ(gv::SelectedScenarioRow, -1) << "an empty row is refused";
  EXPECT_EQ(SoundsOf("gorveger.rs"), 1);
  w.pbtScreen2List_Click(1);
  EXPECT_EQ(gv::SelectedScenarioRow, 1);
  EXPECT_TRUE(w.pbtScreen2List(1)->IsSelected());
  // Next from page 8 wraps to page 1. The page change drops the chosen row, so command 0 stays on
  // screen 2 and asks for a scenario.
  w.ScenarioListCommand(1);  // next from page 8
  EXPECT_EQ(gv::ScenarioListPage, 1);
  w.ScenarioListCommand(0);
  EXPECT_EQ(w.CurrentScreen(), 2) << "a page change forgets the chosen row";
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 시나리오를 선택해주세요.");
  w.ScenarioListCommand(1);
  w.ScenarioListCommand(1);
  // After two pages forward, command 3 returns to the title. Opening the list again starts on page
  // 1 with no row chosen.
  w.ScenarioListCommand(3);
  EXPECT_EQ(w.CurrentScreen(), 1);
  w.TitleMenuCommand(0);
  EXPECT_EQ(gv::ScenarioListPage, 1) << "the list opens on page 1 again";
  EXPECT_EQ(gv::SelectedScenarioRow, -1);
}

TEST_F(PlayerTest, TheListDropsScenariosWhoseFilesAreGone) {
  // A registered path whose file is gone is left out of the list. The sample takes row 0, and row
  // 1 is empty.
  Register({App() + "/Scenarios/Gone/gone.gvs", Scenario()});
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  w.TitleMenuCommand(0);
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "새벽의 검");
  EXPECT_EQ(w.pbtScreen2List(1)->Caption(), "(EMPTY)");
}

TEST_F(PlayerTest, APublicationCutShortByAKillIsFinishedOrUndoneWhenItsScenarioIsChosen) {
  // The child exits at once and is reaped, so the staging folders below carry the number of a
  // process that has ended, as after a kill.
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string publication = ScenarioFolder() + "/.~files." + std::to_string(ended);
  // One marked whole before the kill, one still being written.
  fs::create_directories(publication + ".c1a2b3c");
  { std::ofstream(publication + ".c1a2b3c/ReadMe.txt") << "새 판"; }
  fs::create_directories(publication + ".n4d5e6f");
  { std::ofstream(publication + ".n4d5e6f/gorvstry.gpr") << "half written"; }
  // The story's bytes are read first, to show that the half-written copy did not replace them.
  const std::string story = TempDir::Read(ScenarioFile("gorvstry.gpr"));
  gv::frmEngineMain& w = ToPlayDataList();
  EXPECT_EQ(w.CurrentScreen(), 6);
  // The set marked whole is put in place, the other is dropped, and no name starting with .~ is
  // left in the folder; rfind at 0 tests that prefix.
  EXPECT_EQ(TempDir::Read(ScenarioFile("ReadMe.txt")), "새 판");
  EXPECT_EQ(TempDir::Read(ScenarioFile("gorvstry.gpr")), story);
  for (const auto& e : fs::directory_iterator(ScenarioFolder()))
    EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << e.path();
}

// The designer publishing the scenario again, stopped after its commit
// while its files go in one by one: the scenario chosen meanwhile waits for
// it and is read as the whole new publication.
TEST_F(PlayerTest, AScenarioChosenWhileItsPublicationGoesInIsReadWhole) {
  const std::map<std::string, std::string> publication = {{"ReadMe.txt", "새 판"}, {"notes.txt", "새 판의 메모"}};
  SetBeingPutInPlace designer(ScenarioFolder(), publication, 1);
  // The hold must be in place before the scenario is chosen, or the load would not wait at all.
  ASSERT_TRUE(designer.Held());
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  w.TitleMenuCommand(0);
  w.pbtScreen2List_Click(0);
  // The designer ends once the player has waited 300 ms for it.
  std::uint32_t waited = 0;
  // Each wait taken on the fake clock is passed to the lambda. The designer is released once the
  // waits add up to 300 ms, so a load that reads the new files must have waited first.
  WatchingClock watch(clock.clock(), [&](std::uint32_t ms) {
    waited += ms;
    if (waited >= 300) designer.Release();
  });
  w.ScenarioListCommand(0);
  EXPECT_EQ(w.CurrentScreen(), 6);
  EXPECT_GE(waited, 300u);
  for (const auto& [name, bytes] : publication) EXPECT_EQ(TempDir::Read(ScenarioFile(name)), bytes) << name;
  for (const auto& e : fs::directory_iterator(ScenarioFolder()))
    EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << e.path();
}

// The same wait with the real clock, the writer another program: the
// window is never held. Its timers run and it repaints, under the busy
// cursor, and a second choice made meanwhile is refused with the error
// sound; once the writer ends, the set is read whole.
TEST_F(PlayerTest, TheWaitForAWriterStoppedMidSetKeepsTheWindowLive) {
  const std::map<std::string, std::string> publication = {{"ReadMe.txt", "새 판"}, {"notes.txt", "새 판의 메모"}};
  gv::frmEngineMain& w = Open();
  w.picScreen_Click(0);
  w.TitleMenuCommand(0);
  w.pbtScreen2List_Click(0);
  // The fake clock is taken away so the wait runs on real time. FakeAgain restores it when the
  // test leaves, even through a failed ASSERT.
  gv::SetClock(nullptr);
  struct FakeAgain {
    gv::FakeClock& fake;
    ~FakeAgain() { gv::SetClock(&fake); }
  } again{clock.clock()};
  SetBeingPutInPlace designer(ScenarioFolder(), publication, 1);
  ASSERT_TRUE(designer.Held());
  // The hold ends by itself after 800 ms of real time.
  designer.ReleaseAfter(std::chrono::milliseconds(800));

  // Counts paint events on screen 2's picture and passes every event on.
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } painted;
  gv::PictureBox& shown = *w.picScreen(2);
  shown.installEventFilter(&painted);
  const int errors = SoundsOf("gorveger.rs");
  int ticks = 0;
  bool busy = false;
  QTimer other;
  other.setInterval(20);
  // Every 20 ms the timer counts a tick, records whether the wait cursor is up and asks for a
  // repaint. On the third tick it makes the second choice.
  QObject::connect(&other, &QTimer::timeout, [&] {
    ++ticks;
    busy = busy || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    shown.update();  // as when another window has passed over it
    if (ticks == 3) w.ScenarioListCommand(0);  // chosen again while the first waits
  });
  other.start();
  // This call returns only when the wait ends. Ten ticks or more at 20 ms show that the event loop
  // ran for at least 200 ms inside it.
  w.ScenarioListCommand(0);
  other.stop();
  shown.removeEventFilter(&painted);

  EXPECT_GE(ticks, 10) << "the timer ran while the player waited";
  EXPECT_GE(painted.paints, 1) << "the window repainted";
  EXPECT_TRUE(busy) << "under the busy cursor";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor goes with the wait";
  EXPECT_EQ(SoundsOf("gorveger.rs"), errors + 1) << "the second choice is refused";
  EXPECT_EQ(w.CurrentScreen(), 6);
  for (const auto& [name, bytes] : publication) EXPECT_EQ(TempDir::Read(ScenarioFile(name)), bytes) << name;
}

// Another program's set still going in at the end of the wait: the player
// says so as it says any scenario it cannot read, in its caption with the
// error sound, never a message box, and stays where it was; the folder is
// left to that program. The play-data list waits once for its four slots.
// The next load that reads the folders whole takes the message off.
TEST_F(PlayerTest, ASetStillGoingInAtTheEndOfTheWaitIsSaidInTheCaption) {
  const std::string said =
      "Vantorra 플레이어 - 다른 프로그램이 이 폴더의 파일을 저장하는 중입니다. 잠시 후 다시 시도해주세요.";
  // Slot folders are data1 to data4 under the scenario folder.
  const std::string data = ScenarioFolder() + "/data";
  struct Case {
    const char* where;
    std::vector<std::string> folders;
    bool fromPlayData;  // chosen on the play-data list, else on the scenario list
    std::int16_t stays;
  } const cases[] = {
      {"the scenario's folder", {ScenarioFolder()}, false, 2},
      {"the four slots", {data + "1", data + "2", data + "3", data + "4"}, false, 2},
      {"the chosen slot", {data + "2"}, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const std::string file = "new " + std::string(c.where);
    gv::frmEngineMain& w = c.fromPlayData ? ToPlayDataList() : Open();
    if (!c.fromPlayData) {
      w.picScreen_Click(0);
      w.TitleMenuCommand(0);
      w.pbtScreen2List_Click(0);
    }
    std::vector<std::unique_ptr<SetBeingPutInPlace>> writers;
    for (const std::string& folder : c.folders) {
      // Each held folder gets one writer whose file is named after the case and holds the text
      // new.
      writers.push_back(std::make_unique<SetBeingPutInPlace>(folder, std::map<std::string, std::string>{{file, "new"}}, 0));
      ASSERT_TRUE(writers.back()->Held());
    }
    const int errors = SoundsOf("gorveger.rs");
    // The fake clock's idle total measures the wait: at least 10000 ms and under 20000, so the
    // four slots are waited on once together.
    const std::uint64_t idle = clock.clock().IdleTotal();
    if (c.fromPlayData) {
      w.pbtScreen6List_Click(1);
      w.pbtScreen6Menu_Click(0);
    } else {
      w.ScenarioListCommand(0);
    }
    EXPECT_EQ(w.CurrentScreen(), c.stays);
    EXPECT_EQ(Caption(), said);
    EXPECT_EQ(SoundsOf("gorveger.rs"), errors + 1);
    EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{});
    EXPECT_GE(clock.clock().IdleTotal() - idle, 10000u);
    EXPECT_LT(clock.clock().IdleTotal() - idle, 20000u) << "one wait";
    for (const std::string& folder : c.folders) {
      // The player does not put the held file in place, and the writer's staging is still there.
      EXPECT_FALSE(fs::exists(folder + "/" + file)) << folder;
      EXPECT_TRUE(fs::exists(folder + "/" + SetBeingPutInPlace::kStaging)) << folder;
    }
    // Once that program has ended, the same choice goes on.
    writers.clear();
    if (c.fromPlayData)
      w.pbtScreen6Menu_Click(0);
    else
      w.ScenarioListCommand(0);
    EXPECT_EQ(w.CurrentScreen(), c.fromPlayData ? 9 : 6);
    EXPECT_EQ(Caption(), "Vantorra 플레이어 ") << "the wait's message on the screen the load opened whole";
    for (const std::string& folder : c.folders) EXPECT_EQ(TempDir::Read(folder + "/" + file), "new") << folder;
  }
}

// A save of the sample's story at the town, with its header, in slot `slot`.
void WriteSave(const std::string& folder, int slot, std::int16_t month, std::int16_t day, std::int16_t hour,
               std::int16_t minute, std::int16_t year = 2024) {
  // Slot n is the folder data n beside the scenario. It gets the save header, with scene 3, 0 and
  // level 12, and the party's files.
  const std::string data = folder + "/data" + std::to_string(slot);
  fs::create_directories(data);
  gv::clsEngineStory save;
  save.SetCurrentSceneX(3);
  save.SetCurrentSceneY(0);
  save.SetSaveYear(year);
  save.SetSaveMonth(month);
  save.SetSaveDay(day);
  save.SetSaveHour(hour);
  save.SetSaveMinute(minute);
  save.SetSaveLeaderLevel(12);
  save.SetSavePlace("리벨 마을");
  ASSERT_TRUE(save.OutputFile(data + "/save.gsv"));
  gv::clsProjectGorvPlayer party;
  // The party is read from the scenario's gorvpl1.gorv and written into the slot with war funds of
  // 777, which the continue test checks.
  ASSERT_TRUE(party.InputFile(folder + "/gorvpl1.gorv"));
  party.InitMembers(folder, data, 1);
  party.SetPartyLevel(-1, false, true);
  party.SetTeamWarFunds(777);
  ASSERT_TRUE(party.OutputFile(data + "/p1.dat"));
  ASSERT_TRUE(party.SaveMembers(folder, data));
}

TEST_F(PlayerTest, PlayDataRowsShowTheirSavesByMonthDayHourAndMinute) {
  // Captions number slots 1 to 4 as 0 to 3. A slot folder without save.gsv reads (EMPTY), and the
  // save from 1999 reads like the other, since only MM/DD HH:MM is shown, zero-padded.
  WriteSave(ScenarioFolder(), 1, 7, 3, 9, 5);
  WriteSave(ScenarioFolder(), 3, 7, 3, 9, 5, 1999);
  fs::create_directories(ScenarioFolder() + "/data2");
  gv::frmEngineMain& w = ToPlayDataList();
  ASSERT_EQ(w.CurrentScreen(), 6);
  EXPECT_EQ(w.pbtScreen6List(0)->Caption(), "0. Lv: 12 현재위치: 리벨 마을 [07/03 09:05]");
  EXPECT_EQ(w.pbtScreen6List(1)->Caption(), "1. (EMPTY)") << "a slot folder without a save";
  EXPECT_EQ(w.pbtScreen6List(2)->Caption(), "2. Lv: 12 현재위치: 리벨 마을 [07/03 09:05]") << "the year is not shown";
  EXPECT_EQ(w.pbtScreen6List(3)->Caption(), "3. (EMPTY)");
  // Menu 0 with no row chosen stays on screen 6 and asks for a slot; menu 1 goes back to screen 1.
  w.pbtScreen6Menu_Click(0);
  EXPECT_EQ(w.CurrentScreen(), 6);
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 플레이 데이터를 선택해주세요.");
  w.pbtScreen6Menu_Click(1);
  EXPECT_EQ(w.CurrentScreen(), 1);
}

TEST_F(PlayerTest, ASlotWithASaveContinuesInItsTownWithTheSavedParty) {
  // Row 1 on the list is slot 2, the one given a save here.
  WriteSave(ScenarioFolder(), 2, 1, 1, 0, 0);
  int opened = 0, ticks = 0;
  gv::frmEngineMain& w = ToStartScreen(1, [&](gv::frmEngineMain& m) {
    // The town screen is replaced by one that counts its opens and ticks.
    m.RegisterTownScreen(std::make_unique<CountingScreen>(&opened, &ticks));
  });
  ASSERT_EQ(w.CurrentScreen(), 9);
  EXPECT_FALSE(w.cOwner->NewGame());
  EXPECT_TRUE(w.cOwner->MustLoad());
  EXPECT_TRUE(gv::PlayStarted) << "a continued play has started once its party is read";
  EXPECT_TRUE(w.tmrScreen(9)->isActive()) << "the title picture still waits";
  EXPECT_EQ(w.cP1().TeamWarFunds(), 777);
  EXPECT_FALSE(fs::exists(ScenarioFolder() + "/data1")) << "continuing makes no slot folders";

  // The title picture's tick dispatches the saved scene, opens the town as screen 13 once and
  // clears MustLoad.
  w.tmrScreen_Timer(9);
  ASSERT_EQ(w.CurrentScreen(), 13);
  EXPECT_EQ(w.cScena().CurrentSceneX(), 3) << "the saved scene is dispatched again";
  EXPECT_FALSE(w.cOwner->MustLoad());
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(w.tmrScreen13()->isActive());
  // The town has picture holders 1, 2 and 4 to 7 but not 3, and no background strip.
  for (int holder : {1, 2, 4, 5, 6, 7}) EXPECT_TRUE(w.picCmdGr().Exists(holder)) << holder;
  EXPECT_FALSE(w.picCmdGr().Exists(3));
  EXPECT_FALSE(w.picBG().Exists(1));
  ASSERT_TRUE(w.cAdventureStage);
  EXPECT_EQ(w.cAdventureStage->SelectedCommand, -1);
  w.tmrScreen13_Timer();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(MusicPlayer()->FileName(), ScenarioFile("village.mus.r1"));
}

TEST_F(PlayerTest, ANewPlayWhoseSlotFolderCannotBeMadeIsRefusedWithAMessage) {
  // A file sitting at data3 stops that slot folder from being made, so the new play is refused and
  // DataFolder stays empty.
  settings.dir().Write("app/Scenarios/DawnBlade/data3", "a file where a folder must go");
  gv::frmEngineMain& w = ToStartScreen();
  EXPECT_EQ(w.CurrentScreen(), 6);
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 플레이 데이터 폴더를 만들 수 없습니다.");
  EXPECT_TRUE(gv::DataFolder.empty());
}

// The list the build ships, copied with the scenario into another program
// folder, names the copy's scenario: a new play starts there.
TEST_F(PlayerTest, TheShippedListPlaysTheSampleOfACopiedProgramFolder) {
  // The list built into GV_BIN_DIR replaces the program folder's own list.
  fs::copy_file(std::string(GV_BIN_DIR) + "/regs.gorv", App() + "/regs.gorv", fs::copy_options::overwrite_existing);
  gv::frmEngineMain& w = ToStartScreen();
  ASSERT_EQ(w.CurrentScreen(), 9) << Caption();
  EXPECT_EQ(w.pbtScreen2List(0)->Caption(), "새벽의 검");
  EXPECT_EQ(gv::ScenarioPath, Scenario());
  EXPECT_TRUE(fs::is_directory(ScenarioFolder() + "/data1"));
}

// A scenario registered by its bare file name lies in the program folder,
// and its slot folders are made beside it; the current folder, where the
// bare name would otherwise have been looked for, gets nothing.
TEST_F(PlayerTest, ANewPlayOfAScenarioRegisteredByABareNameMakesTheSlotsBesideIt) {
  Sandbox sandbox;
  // The scenario's files are copied flat into the program folder, where the bare name must be
  // found. The sandbox, the current folder, is checked to stay empty.
  for (const auto& e : fs::directory_iterator(ScenarioFolder())) fs::copy_file(e.path(), App() + "/" + e.path().filename().string());
  Register({"DawnBlade.gvs"});
  gv::frmEngineMain& w = ToStartScreen();
  ASSERT_EQ(w.CurrentScreen(), 9) << Caption();
  EXPECT_EQ(gv::ScenarioPath, App() + "/DawnBlade.gvs");
  EXPECT_EQ(gv::DataFolder, App() + "/data1/");
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(fs::is_directory(App() + "/data" + std::to_string(n))) << n;
  EXPECT_TRUE(sandbox.Contents().empty());
}

// A scenario whose folder is empty or relative has nowhere for its slots:
// the start is refused with a message and nothing is made or read in the
// current folder, not even where a save waits under the same names.
TEST_F(PlayerTest, ANewPlayOfAScenarioWithoutAFolderIsRefusedAndMakesNothing) {
  Sandbox sandbox;
  // Bait saves sit where an empty or relative folder would lead. before records the sandbox so
  // every case can be compared against it.
  sandbox.dir().Write("rel/data1/save.gsv", "bait");
  sandbox.dir().Write("data1/save.gsv", "bait");
  const auto before = sandbox.Contents();
  for (const std::string folder : {"", "   ", "rel"}) {
    SCOPED_TRACE("'" + folder + "'");
    gv::frmEngineMain& w = ToPlayDataList();
    ASSERT_EQ(w.CurrentScreen(), 6);
    // The folder is changed after the list has opened, so only the new-play step sees the empty,
    // blank or relative value.
    gv::ScenarioFolder = folder;
    w.pbtScreen6List_Click(0);
    const int errors = SoundsOf("gorveger.rs");
    w.pbtScreen6Menu_Click(0);
    EXPECT_EQ(w.CurrentScreen(), 6);
    EXPECT_EQ(Caption(), "Vantorra 플레이어 - 플레이 데이터 폴더를 만들 수 없습니다.");
    EXPECT_EQ(SoundsOf("gorveger.rs"), errors + 1);
    EXPECT_TRUE(gv::DataFolder.empty());
    EXPECT_EQ(sandbox.Contents(), before);
  }
  // Across all three cases, the refusal is only ever shown in the caption and never in a message
  // box.
  EXPECT_TRUE(dialogs->Messages().empty());
}

}  // namespace
}  // namespace gvtest
