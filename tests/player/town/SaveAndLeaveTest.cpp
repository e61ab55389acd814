// The town's data page and departure: saving into a slot and playing on from
// it, a save that cannot be written, ending the game, and leaving by a branch.
#include <QDateTime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TownFixture.h"
#include "common/ui/PictureBox.h"
#include "model/clsEngineStory.h"
#include "player/town/modTownCommandDrawing.h"
#include "player/town/modTownSaveSlots.h"
#include "support/FileSizeLimit.h"
#include "support/KilledSaves.h"
#include "support/SetBeingPutInPlace.h"
#include "support/TempDir.h"
#include "support/NestedWaits.h"

namespace gvtest {
namespace {

namespace fs = std::filesystem;
using gv::clsProjectGorvPlayer;

using Files = std::map<std::string, std::string>;

class SaveTest : public TownTest {
 protected:
  std::string Slot(int n) const { return ScenarioFolder() + "/data" + std::to_string(n) + "/"; }
  // Every file of slot n with its content.
  Files SlotFiles(int n) const {
    Files files;
    for (const auto& e : fs::directory_iterator(Slot(n)))
      files[e.path().filename().string()] = TempDir::Read(e.path().string());
    return files;
  }
  // Main page, data, save.
  void ToSavePage() { Road({3, 1}); }
};

TEST_F(SaveTest, TheSavePageOffersSlotsTwoToFourAndHighlightsTheFirst) {
  ToTown();
  ToSavePage();
  ASSERT_EQ(Page(), 61);
  EXPECT_EQ(CmdWnd()->geometry(), QRect(48, 0, 384, 360));
  ASSERT_NE(Cmd(1), nullptr);
  EXPECT_TRUE(Cmd(1)->isHidden()) << "slot 1 belongs to the play from the start";
  for (int n = 2; n <= 4; ++n) {
    ASSERT_TRUE(Shown(n));
    EXPECT_EQ(Cmd(n)->geometry(), QRect(52, (n - 2) * 80 + 64, 280, 80));
  }
  EXPECT_EQ(Cmd(5)->geometry(), QRect(352, 8, 24, 24)) << "where the buy list's cancel is";
  EXPECT_EQ(Stage().ActiveCommand, 2);
  EXPECT_EQ(Town().Window().MenuLastCommand, 5);
  window->Form_KeyDown(Qt::Key_Up, false, false, false);
  EXPECT_EQ(Stage().ActiveCommand, 5) << "back from the first slot wraps past the hidden one";
  Choose(5);
  EXPECT_EQ(Page(), 0);
}

TEST_F(SaveTest, AnActiveSlotsSaveSymbolStaysInPlaceWhileItsWindowOnTheSheetBobs) {
  gv::frmEngineMain& w = ToTown();
  ToSavePage();
  ASSERT_EQ(Page(), 61);
  auto* box = w.findChild<gv::PictureBox*>("picCmd_2");
  ASSERT_NE(box, nullptr);
  const gv::TrueColorImage& sheet = w.picSymbols()->Image();
  const int bobs[] = {0, 1, 0, -1};
  for (int phase = 0; phase < 4; ++phase) {
    w.AnimPhase4 = static_cast<std::int16_t>(phase);
    gv::ADVDrawCommand(Town().Window(), 61, 2, true, 0);
    // The symbol's own pixels (black is transparent) at (0, 2) of the slot.
    int shown = 0, other = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const std::uint32_t pixel = sheet.Pixel(120 + x, 48 + bobs[phase] + y);
        if ((pixel & 0xFFFFFF) == 0) continue;
        ++(box->Image().Pixel(x, 2 + y) == pixel ? shown : other);
      }
    EXPECT_GT(shown, 0) << phase;
    EXPECT_EQ(other, 0) << phase;
  }
}

TEST_F(SaveTest, SavingWritesThePartyItsMembersAndLastThePlayStateIntoTheSlot) {
  ToTown();
  ToSavePage();
  const QDateTime before = QDateTime::currentDateTime();
  Choose(2);
  const QDateTime after = QDateTime::currentDateTime();
  EXPECT_EQ(Page(), 61) << "the save page stays open";
  EXPECT_EQ(Stage().SelectedCommand, -1);
  for (const char* file : {"p1.dat", "P1U1.unt", "P1U2.unt", "save.gsv"})
    EXPECT_TRUE(fs::exists(Slot(2) + file)) << file;
  EXPECT_EQ(gv::DataFolder, Slot(2)) << "the play goes on in the slot saved to";
  gv::clsEngineStory saved;
  ASSERT_TRUE(saved.InputFile(Slot(2) + "save.gsv"));
  EXPECT_EQ(saved.SavePlace(), "리벨 마을");
  EXPECT_EQ(saved.SaveLeaderLevel(), 2);
  const QDateTime stamp(QDate(saved.SaveYear(), saved.SaveMonth(), saved.SaveDay()),
                        QTime(saved.SaveHour(), saved.SaveMinute()));
  EXPECT_LE(stamp, after);
  EXPECT_GE(stamp, before.addSecs(-60));
  EXPECT_EQ(saved.CurrentSceneX(), 0);

  // Saving again replaces what the slot held.
  window->cP1().SetTeamWarFunds(42);
  Choose(2);
  clsProjectGorvPlayer party;
  ASSERT_TRUE(party.InputFile(Slot(2) + "p1.dat"));
  EXPECT_EQ(party.TeamWarFunds(), 42);
  Settle();
  SaveScreen(window->picScreen(13), "town_save_slots");
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(SaveTest, APlaySavedInTheTownGoesOnFromThereThroughThePlayDataList) {
  gv::frmEngineMain& w = ToTown();
  w.cP1().SetTeamWarFunds(123);
  Road({1, 1, 2, 23, 10, 17});  // the hero's sword back into the stock
  ASSERT_EQ(Page(), 0);
  ToSavePage();
  Choose(3);
  Road({5, 3, 2});  // close, data, end
  ASSERT_EQ(w.CurrentScreen(), 1);

  w.TitleMenuCommand(0);
  w.pbtScreen2List_Click(0);
  w.ScenarioListCommand(0);
  ASSERT_EQ(w.CurrentScreen(), 6);
  EXPECT_EQ(w.pbtScreen6List(2)->Caption().rfind("2. Lv: 2 현재위치: 리벨 마을", 0), 0u)
      << w.pbtScreen6List(2)->Caption();
  w.pbtScreen6List_Click(2);
  w.pbtScreen6Menu_Click(0);
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(w.cP1().TeamWarFunds(), 123);
  EXPECT_EQ(w.cP1().ResUnit(1).EquipWeaponR(), "");
  EXPECT_EQ(Held(clsProjectGorvPlayer::ItemWeapon, "sword"), 1);
  EXPECT_EQ(gv::DataFolder, Slot(3));
}

TEST_F(SaveTest, ASaveThatCannotBeWrittenKeepsTheSlotsEarlierSaveWholeAndSaysSo) {
  ToTown();
  ToSavePage();
  // Slot 4 holds a good save; then a new one cannot be written.
  Choose(4);
  const Files good = SlotFiles(4);
  ASSERT_GE(good.size(), 4u);
  // Slot 3 cannot be a folder at all.
  fs::remove_all(Slot(3));
  { std::ofstream(Slot(3).substr(0, Slot(3).size() - 1)) << "not a folder"; }
  window->cP1().SetTeamWarFunds(7);
  const std::string folder = gv::DataFolder;
  // The writer says what failed: no folder for slot 3, a file too large in slot 4.
  const std::map<int, std::string> failures = {{3, "경로를 찾을 수 없습니다."}, {4, "파일 사이즈가 너무 큽니다."}};
  for (const auto& [slot, failure] : failures) {
    const int refusals = Refusals();
    dialogs->Clear();
    dialogs->AnswerMsgBox(gv::mb::Ok);
    {
      FileSizeLimit limit(4096);  // the party file is larger
      Choose(slot);
    }
    EXPECT_EQ(Refusals(), refusals + 1) << slot;
    EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{failure}) << slot;
    EXPECT_NE(Caption().find("플레이 데이터를 저장하지 못했습니다."), std::string::npos) << Caption();
    EXPECT_EQ(gv::DataFolder, folder) << "the play stays in the slot it was in";
    EXPECT_EQ(Page(), 61);
  }
  EXPECT_EQ(SlotFiles(4), good) << "the former save is kept whole";
  for (const auto& e : fs::directory_iterator(ScenarioFolder()))
    EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << "left beside the slots: " << e.path();
}

// Another program saving into slot 3 while the town reads or saves the
// slots. The waits let window events run; what the user does meanwhile
// (moving over the slots, pressing one, the town's timer ticking) never
// starts a wait or a save inside the one under way. The save page opens
// with its slots read whole, or not at all: a slot still going in at the
// end of the wait is said in the caption with the error sound, as the
// play-data list says it, and the data page stays.
TEST_F(SaveTest, SlotsAnotherProgramIsSavingAreReadInOneWaitThatNothingNests) {
  const std::string said = "다른 프로그램이 이 폴더의 파일을 저장하는 중입니다. 잠시 후 다시 시도해주세요.";
  struct Case {
    const char* what;
    bool endsInTheWait;  // else it is still at it when the wait ends
  } const cases[] = {{"the other program ends during the wait", true},
                     {"the other program is still at it after the wait", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gv::frmEngineMain& w = ToTown();
    Choose(3);  // the data page
    ASSERT_EQ(Page(), 5);
    const std::string made = ScenarioFolder() + "/theirs.gsv";
    gv::clsEngineStory theirs;
    theirs.SetSavePlace("다른 프로그램의 세이브");
    ASSERT_TRUE(theirs.OutputFile(made));
    const std::string bytes = TempDir::Read(made);
    fs::remove(made);
    const std::string slot3 = Slot(3).substr(0, Slot(3).size() - 1);
    auto other = std::make_unique<SetBeingPutInPlace>(slot3, Files{{"save.gsv", bytes}}, 0);
    ASSERT_TRUE(other->Held());

    NestedWaits waits(clock.clock(), [&](std::uint32_t waited) {
      // The user, while the window waits: over every slot, a press on
      // slot 3, and the town's timer ticks.
      for (std::int16_t n : {2, 3, 4}) Town().picCmd_MouseMove(n);
      Town().picCmd_MouseDown(3, 1);
      w.tmrScreen13_Timer();
      if (c.endsInTheWait && waited >= 300) other->Release();
    });
    dialogs->Clear();
    const int refusals = Refusals();
    Choose(1);  // the save page
    EXPECT_EQ(waits.Deepest(), 1) << "a wait inside the wait";
    EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
    if (c.endsInTheWait) {
      ASSERT_EQ(Page(), 61);
      ASSERT_NE(Town().Window().SlotSaves[3], nullptr);
      EXPECT_EQ(Town().Window().SlotSaves[3]->SavePlace(), "다른 프로그램의 세이브") << "their save, whole";
      EXPECT_EQ(Refusals(), refusals);
    } else {
      EXPECT_EQ(Page(), 5) << "the save page opened with a slot not read";
      EXPECT_NE(Caption().find(said), std::string::npos) << Caption();
      EXPECT_EQ(Refusals(), refusals + 1);
      other.reset();
      Choose(1);
      ASSERT_EQ(Page(), 61);
      EXPECT_EQ(Caption().find(said), std::string::npos) << "said after the slots were read: " << Caption();
    }
    EXPECT_FALSE(fs::exists(Slot(4) + "save.gsv")) << "a press made during the wait was carried out";

    // The page open, its slots redraw without a wait, however often.
    waits.Restart();
    for (std::int16_t n : {3, 2, 4, 3}) Town().picCmd_MouseMove(n);
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(waits.Deepest(), 0) << "a redraw waited";

    // A save into slot 3 while another program is saving there again.
    other = std::make_unique<SetBeingPutInPlace>(slot3, Files{{"notes.txt", "x"}}, 0);
    ASSERT_TRUE(other->Held());
    waits.Restart();
    const std::string folder = gv::DataFolder;
    Choose(3);
    EXPECT_EQ(waits.Deepest(), 1) << "a wait inside the save's";
    EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
    EXPECT_EQ(Page(), 61);
    EXPECT_FALSE(fs::exists(Slot(4) + "save.gsv")) << "a press made during the wait was carried out";
    if (!c.endsInTheWait) {
      EXPECT_NE(Caption().find(said), std::string::npos) << Caption();
      EXPECT_EQ(gv::DataFolder, folder) << "the play stays in the slot it was in";
      other.reset();
      Choose(3);
    }
    EXPECT_EQ(gv::DataFolder, Slot(3));
    EXPECT_EQ(Caption().find(said), std::string::npos) << Caption();
    EXPECT_TRUE(fs::exists(Slot(3) + "notes.txt")) << "the other program's set, whole";
    window.reset();
  }
}

// The town's command carried out again from inside the wait of one under
// way, as a second tick that did not come through the timer's own guard
// would: the save page asked for while its slots are read, a save into
// slot 4 while slot 3's waits. Each is refused, with the refusal sound, and
// nothing runs inside the first: no second wait, no slot written; the first
// one ends as it would have.
TEST_F(SaveTest, ASecondWaitAskedForInsideTheTownsWaitIsRefused) {
  ToTown();
  Choose(3);  // the data page
  ASSERT_EQ(Page(), 5);
  const std::string slot3 = Slot(3).substr(0, Slot(3).size() - 1);
  struct Step {
    const char* what;
    int press;   // the command pressed to start the first wait
    int again;   // the one asked for inside it
  } const steps[] = {{"the save page asked for again", 1, 1}, {"a save into slot 4 inside slot 3's", 3, 4}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    SetBeingPutInPlace other(slot3, Files{{"notes.txt", step.what}}, 0);
    ASSERT_TRUE(other.Held());
    bool asked = false;
    int refusedInside = 0;
    NestedWaits waits(clock.clock(), [&](std::uint32_t waited) {
      if (!asked) {
        asked = true;
        const int before = Refusals();
        Town().picCmd_MouseDown(static_cast<std::int16_t>(step.again), 1);
        Town().Tick();
        refusedInside = Refusals() - before;
      }
      if (waited >= 300) other.Release();
    });
    Choose(step.press);
    EXPECT_TRUE(asked) << "nothing was waited for";
    EXPECT_EQ(waits.Deepest(), 1) << "a wait inside the wait";
    EXPECT_EQ(refusedInside, 1) << "the second one was not refused";
    EXPECT_FALSE(fs::exists(Slot(4) + "save.gsv")) << "slot 4 was saved inside slot 3's save";
    EXPECT_EQ(Page(), 61);
    EXPECT_TRUE(fs::exists(Slot(3) + "notes.txt")) << "the other program's set, whole";
  }
  EXPECT_EQ(gv::DataFolder, Slot(3)) << "the first save was not carried out";
}

// Two plays told apart in every file of a save: the party's funds, each
// member's experience and the save's year.
void MarkPlay(gv::frmEngineMain& w, int mark) {
  w.cP1().SetTeamWarFunds(mark);
  for (std::int16_t m = 1; m <= 2; ++m) w.cP1().ResUnit(m).SetUnitExp(static_cast<std::int16_t>(mark));
  w.cScena().SetSaveYear(static_cast<std::int16_t>(mark));
}

// The marks of the save in `folder`, loaded the way the player loads a slot
// once it has found it.
std::vector<int> MarksIn(const std::string& folder, const std::string& scenario) {
  clsProjectGorvPlayer party;
  gv::clsEngineStory story;
  if (!party.InputFile(folder + "p1.dat") || !story.InputFile(folder + "save.gsv")) return {};
  party.LoadMembers(scenario, folder);
  return {party.TeamWarFunds(), party.ResUnit(1).UnitExp(), party.ResUnit(2).UnitExp(), story.SaveYear()};
}

// What the user keeps in a slot beside the save: a file, and an older play
// in a folder of its own.
const Files kKept = {{"notes.txt", "mine"}, {"backup/old.gsv", "an older play"}};

void KeepInSlot(const std::string& slot) {
  for (const auto& [name, bytes] : kKept) {
    fs::create_directories(fs::path(slot + name).parent_path());
    std::ofstream(slot + name, std::ios::binary) << bytes;
  }
}

// What of kKept the slot no longer holds as it was.
std::vector<std::string> LostFrom(const std::string& slot) {
  std::vector<std::string> lost;
  for (const auto& [name, bytes] : kKept)
    if (!fs::is_regular_file(slot + name) || TempDir::Read(slot + name) != bytes) lost.push_back(name);
  return lost;
}

// Saves of two plays into slot 2, killed at spread moments, each kill
// followed by a look at the slot as the slot list takes it; with
// `asProcessOne` the killed player and the next one are each process 1 of
// a new namespace, as runs in a container are. Every load finds one whole
// save, nothing left behind, and what the user keeps in the slot.
void KillSlotSaves(const std::string& scenario, gv::frmEngineMain& w, int rounds, bool asProcessOne) {
  const std::string slot = gv::SlotFolder(scenario, 2, gv::WaitTurn());
  KeepInSlot(slot);
  const int marks[2] = {1111, 2222};
  int seen[2] = {0, 0};
  auto save = [&](int version) {
    MarkPlay(w, marks[version]);
    gv::WritePlayData(slot, scenario, w.cP1(), w.cScena());
  };
  auto recover = [&](int) { gv::SlotFolder(scenario, 2, gv::WaitTurn()); };
  auto look = [&](int round) {
    EXPECT_EQ(LostFrom(slot), std::vector<std::string>{}) << "round " << round;
    const std::vector<int> loaded = MarksIn(slot, scenario);
    ASSERT_EQ(loaded.size(), 4u) << "round " << round << ": the slot does not load";
    for (int g = 0; g < 2; ++g) seen[g] += loaded == std::vector<int>(4, marks[g]);
    ASSERT_TRUE(loaded == std::vector<int>(4, marks[0]) || loaded == std::vector<int>(4, marks[1]))
        << "round " << round << ": funds " << loaded[0] << ", units " << loaded[1] << " and " << loaded[2]
        << ", save of " << loaded[3];
    for (const std::string& folder : {scenario, slot})
      for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << "round " << round << ": left " << e.path();
  };
  KillSaves(rounds, asProcessOne, save, recover, look);
  EXPECT_GT(seen[1], 0) << "no kill came after a whole save";
}

TEST_F(SaveTest, ASaveKilledAtAnyMomentLeavesTheSlotWithOneWholeSave) {
  gv::frmEngineMain& w = ToTown();
  ASSERT_FALSE(w.cP1().ResUnit(2).UnitName().empty()) << "two members to save";
  KillSlotSaves(ScenarioFolder(), w, 50, false);
}

// The player killed while saving and started again, each process 1 of its
// container: the next run finds one whole save in the slot, and what the
// user keeps there beside it.
TEST_F(SaveTest, ASaveKilledAsProcessOneIsRecoveredByTheNextRunAsProcessOne) {
  if (const std::string why = NoProcessNamespace(); !why.empty()) GTEST_SKIP() << "no process namespace: " << why;
  KillSlotSaves(ScenarioFolder(), ToTown(), 30, true);
}

// The player ignores the file-size signal from its start, as every program
// does: a save past the limit is reported as too large, and the play goes
// on rather than ending with the signal.
TEST_F(SaveTest, ASavePastTheFileSizeLimitIsReportedAndThePlayGoesOn) {
  ToTown();
  ToSavePage();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No FileSizeLimit here: it would ignore the signal itself.
    struct rlimit small {};
    ::getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = 4096;  // the party file is larger
    ::setrlimit(RLIMIT_FSIZE, &small);
    dialogs->Clear();
    dialogs->AnswerMsgBox(gv::mb::Ok);
    Choose(4);
    _exit(dialogs->Messages() == std::vector<std::string>{"파일 사이즈가 너무 큽니다."} && Page() == 61 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "not told the file is too large";
}

TEST_F(SaveTest, AMissingSlotFolderIsMadeBySaving) {
  ToTown();
  fs::remove_all(Slot(4));
  ToSavePage();
  Choose(4);
  EXPECT_TRUE(fs::exists(Slot(4) + "save.gsv"));
}

TEST_F(SaveTest, AnUnreadableSlotIsReportedOnceHoweverOftenItIsDrawn) {
  ToTown();
  { std::ofstream(Slot(2) + "save.gsv") << "bad"; }
  const std::string unreadable = "파일에 더 이상 데이터가 없습니다.";
  dialogs->AnswerMsgBox(gv::mb::Ok);
  ToSavePage();
  ASSERT_EQ(dialogs->Messages(), std::vector<std::string>{unreadable});
  for (int i = 0; i < 20; ++i) Tick();
  Town().picCmd_MouseMove(3);
  Town().picCmd_MouseMove(2);
  EXPECT_EQ(dialogs->Messages().size(), 1u);
  dialogs->AnswerMsgBox(gv::mb::Ok);
  Road({5, 3, 1});  // a new opening reads the slots again
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{unreadable, unreadable}));
}

TEST_F(SaveTest, TheSaveHeaderTakesTheClockThePlaceAndMemberOnesLevel) {
  gv::clsEngineStory story;
  story.STORY().SetSceneType(0, 0, 2);
  story.STORY().SetSceneCaption(0, 0, "항구");
  clsProjectGorvPlayer party;
  party.SetMemberUnit(1, "hero");
  party.ResUnit(1).SetUnitExp(610);
  party.SetMemberUnit(2, "healer");
  party.ResUnit(2).SetUnitExp(410);
  const QDateTime at(QDate(2001, 7, 24), QTime(9, 5));
  gv::SetSaveInfo(story, party, at);
  EXPECT_EQ(story.SaveYear(), 2001);
  EXPECT_EQ(story.SaveMonth(), 7);
  EXPECT_EQ(story.SaveDay(), 24);
  EXPECT_EQ(story.SaveHour(), 9);
  EXPECT_EQ(story.SaveMinute(), 5);
  EXPECT_EQ(story.SavePlace(), "항구");
  EXPECT_EQ(story.SaveLeaderLevel(), 7);
  // Member 1's level, also while member 2 leads the party.
  party.SetMemberNotJoin(1, 1);
  ASSERT_EQ(party.GetPartyLeaderIndex(), 2);
  story.STORY().SetSceneCaption(0, 0, "");
  gv::SetSaveInfo(story, party, at);
  EXPECT_EQ(story.SaveLeaderLevel(), 7);
  EXPECT_EQ(story.SavePlace(), "");
}

TEST_F(SaveTest, TheEndCommandReturnsToTheTitleAndTheNextGameReadsItsPartyAgain) {
  gv::frmEngineMain& w = ToTown();
  ASSERT_TRUE(gv::PlayStarted);
  Choose(3);
  ASSERT_EQ(Page(), 5);
  EXPECT_EQ(ShownOf(1, 3), (std::vector<int>{1, 2, 3}));
  Settle();
  SaveScreen(w.picScreen(13), "town_data");
  Choose(2);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(gv::PlayStarted);
  EXPECT_FALSE(w.tmrScreen13()->isActive());
  EXPECT_EQ(fs::path(MusicPlayer()->FileName()).filename(), "gorvegop.rs");
  for (int holder : {1, 2, 4, 5, 6, 7}) EXPECT_FALSE(w.picCmdGr().Exists(holder)) << holder;
  EXPECT_TRUE(CmdWnd()->isHidden());
  // Nothing was saved.
  EXPECT_FALSE(fs::exists(Slot(1) + "save.gsv"));
}

class DepartTest : public TownTest {};

TEST_F(DepartTest, TheDeparturePageShowsTheNamedBranches) {
  ToTown();
  Choose(4);
  ASSERT_EQ(Page(), 7);
  EXPECT_EQ(Stage().CommandTitle(1), "동쪽 초원");
  EXPECT_EQ(Stage().CommandTitle(2), "북쪽 숲길");
  EXPECT_TRUE(Shown(1) && Shown(2) && Shown(5));
  EXPECT_FALSE(Shown(3) || Shown(4));
  EXPECT_EQ(Cmd(2)->geometry(), QRect(16, 40, 208, 24));
  EXPECT_EQ(Stage().ActiveCommand, 1);
  Settle();
  SaveScreen(window->picScreen(13), "town_goto");
  Choose(5);
  EXPECT_EQ(Page(), 0);
}

TEST_F(DepartTest, ABranchLeavesTheTownForTheSceneItLinks) {
  const struct {
    int branch;
    std::int16_t screen, x, y;
  } cases[] = {{1, 12, 1, 0}, {2, 11, 1, 1}};
  for (const auto& c : cases) {
    gv::frmEngineMain& w = ToTown();
    Road({4, c.branch});
    EXPECT_EQ(w.CurrentScreen(), c.screen) << c.branch << " " << Caption();
    EXPECT_EQ(w.cScena().CurrentSceneX(), c.x);
    EXPECT_EQ(w.cScena().CurrentSceneY(), c.y);
    EXPECT_EQ(w.cScena().SelectedBranch(), 0) << "the move used the branch";
    EXPECT_FALSE(w.tmrScreen13()->isActive());
    EXPECT_FALSE(w.cAdventureStage);
    for (int holder : {1, 2, 4, 5, 6, 7}) EXPECT_FALSE(w.picCmdGr().Exists(holder)) << holder;
    EXPECT_TRUE(CmdWnd()->isHidden());
    // Presses and a late tick find no town to act on.
    Town().picCmd_MouseDown(1, 1);
    Town().picCmd_MouseMove(2);
    w.tmrScreen13_Timer();
    EXPECT_EQ(w.CurrentScreen(), c.screen);
  }
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(DepartTest, AnUnnamedFirstBranchLeavesItsPlaceEmptyAndEnterTakesTheFirstNamedOne) {
  EditStory([](gv::clsProjectGorvSTORY& s) { s.SetAdventureStageBranch1(0, 0, ""); });
  gv::frmEngineMain& w = ToTown();
  Choose(4);
  ASSERT_EQ(Page(), 7);
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(Cmd(2)->y(), 40) << "the second branch keeps its row";
  EXPECT_EQ(Stage().ActiveCommand, 2);
  w.Form_KeyDown(Qt::Key_Return, false, false, false);
  Tick();
  EXPECT_EQ(w.CurrentScreen(), 11);
  EXPECT_EQ(w.cScena().CurrentSceneY(), 1);
}

}  // namespace
}  // namespace gvtest
