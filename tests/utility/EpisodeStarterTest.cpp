// The episode starter's window: the published list in Japanese and the panel
// of the series' episodes.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "SeriesFixture.h"
#include "common/FileSet.h"
#include "common/RunError.h"
#include "common/WaitTurn.h"
#include "common/ui/WaitingLoad.h"
#include "common/modCommon.h"
#include "common/ui/PictureBox.h"
#include "common/ui/QuestionMailLink.h"
#include "platform/FakeClock.h"
#include "platform/qt/QtDialogs.h"
#include "support/ModalDialogs.h"
#include "support/NestedWaits.h"
#include "support/Screens.h"
#include "support/SetBeingPutInPlace.h"
#include "support/TempDir.h"
#include "support/WatchingClock.h"
#include "utility/frmAddition1Main.h"
#include "utility/frmAddition1Save.h"
#include "utility/frmRegister.h"
#include "utility/modUtility.h"

using namespace gv;
using namespace gvtest;

namespace {

const std::string kFound =
    "●第%n話にはシナリオ終了データが存在します。\n●第６話に主人公の強さを引き継ぐことが可能です。";
const std::string kNoEnd =
    "●第%n話にはシナリオ終了データが存在しません。\n●このまま続行すると、第%n話の主人公は規定の強さになります。";
const std::string kNotFound =
    "●第%n話のシナリオが登録されていません。\n●このまま続行すると、第%n話の主人公は規定の強さになります。";

std::string For(int episode, std::string text) {
  const std::string n = ToFullWidth(std::to_string(episode));
  return ReplaceAll(text, "%n", n);
}

class EpisodeStarter : public SeriesTest {
 protected:
  static QPlainTextEdit* Box(frmAddition1Main& w, int episode) {
    return Control<QPlainTextEdit>(&w, QString("txtJRXInfo_%1").arg(episode - 1));
  }
  static std::string BoxText(frmAddition1Main& w, int episode) { return Box(w, episode)->toPlainText().toStdString(); }
  static QColor BoxColor(frmAddition1Main& w, int episode) { return Box(w, episode)->palette().color(QPalette::Text); }
};

// Runs the program's event loop till it ends by itself, as the program's
// does when its last window closes. False when it had not after 20 s: its
// windows are then hidden and the loop stopped.
bool EndsByItself() {
  bool hung = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    hung = true;
    for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
    QCoreApplication::exit(1);
  });
  guard.start(20000);
  QApplication::exec();
  return !hung;
}

// The start data window, should one open while this lives: told, and closed.
class StartDataWindowShut {
 public:
  StartDataWindowShut() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* save = qobject_cast<frmAddition1Save*>(QApplication::activeModalWidget())) {
        opened_ = true;
        save->close();
      }
    });
    timer_.start();
  }
  bool Opened() const { return opened_; }
  void Stop() { timer_.stop(); }

 private:
  QTimer timer_;
  bool opened_ = false;
};

}  // namespace

TEST_F(EpisodeStarter, ShowsThePublishedListInJapaneseBesideTheSeries) {
  std::string one = Episode(1);
  Save(1, 2, "staff");
  RegisterList({one, Episode(2), Scenario("Other/Other.gvs", "別のシナリオ", "作者名", "物語", true)});
  settings.dir().Write("app/GvDesign", "program");  // the project list stays hidden all the same
  frmAddition1Main w;

  EXPECT_TRUE(w.isVisible()) << "the window shows itself as it loads";
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("JRX最終話スターター"));
  EXPECT_EQ(Control<QWidget>(&w, "client")->size(), QSize(512, 439));
  EXPECT_EQ(Control<QAction>(&w, "mnuFileQuit")->text(), QString::fromUtf8("JRX最終話スターター の終了(&Q)"));
  EXPECT_EQ(Control<QMenu>(&w, "mnuTopFile")->title(), QString::fromUtf8("ファイル(&F)"));
  EXPECT_EQ(Control<QAction>(&w, "mnuHelpVantorra")->text(),
            QString::fromUtf8("Vantorraプレイヤー サポートサイト(&T)"));
  EXPECT_FALSE(Control<QToolButton>(&w, "chkScenarioType")->isVisible());
  for (const char* name : {"mnuListScenarioType_0", "mnuListScenarioType_1", "mnuList001"})
    EXPECT_FALSE(Control<QAction>(&w, name)->isVisible()) << name;
  auto* label = Control<QLabel>(&w, "lblScenarioType");
  EXPECT_EQ(label->geometry(), QRect(264, 68, 241, 13));
  EXPECT_EQ(label->text(), QString::fromUtf8("登録されているVantorraシナリオ :"));
  EXPECT_EQ(Control<QListWidget>(&w, "lstScenario")->toolTip(), "");
  const std::pair<const char*, QRect> places[] = {
      {"picBar", {6, 6, 500, 56}},          {"lblAdditionTitle", {6, 67, 247, 13}},
      {"lblJRXTitle_4", {6, 348, 247, 13}}, {"imgJRXChara_2", {2, 216, 64, 64}},
      {"txtJRXInfo_0", {60, 98, 193, 49}},  {"cmdJRXMake", {6, 414, 248, 22}},
      {"lstScenario", {264, 84, 241, 64}},  {"cmdAdd", {264, 153, 118, 22}},
      {"cmdRemove", {388, 153, 118, 22}},   {"picPackage", {264, 180, 244, 184}},
      {"txtInfo", {264, 366, 244, 49}},     {"txtPath", {264, 417, 244, 18}}};
  for (const auto& [name, rect] : places) EXPECT_EQ(Control<QWidget>(&w, name)->geometry(), rect) << name;
  EXPECT_EQ(Control<QLabel>(&w, "lblJRXTitle_2")->text(), QString::fromUtf8("第３話"));
  EXPECT_EQ(Control<QPushButton>(&w, "cmdAdd")->text(), QString::fromUtf8("追加(&A)..."));

  auto* list = Control<QListWidget>(&w, "lstScenario");
  ASSERT_EQ(list->count(), 3);
  list->setCurrentRow(2);
  EXPECT_EQ(Control<QPlainTextEdit>(&w, "txtInfo")->toPlainText(), QString::fromUtf8("作者：作者名\n内容：物語"));

  EXPECT_EQ(BoxText(w, 1), For(1, kFound));
  EXPECT_EQ(BoxColor(w, 1), QColor(64, 64, 64));
  EXPECT_EQ(BoxText(w, 2), For(2, kNoEnd));
  EXPECT_EQ(BoxColor(w, 2), QColor(64, 64, 192));
  for (int e = 3; e <= 5; ++e) {
    EXPECT_EQ(BoxText(w, e), For(e, kNotFound));
    EXPECT_EQ(BoxColor(w, e), QColor(192, 64, 64));
  }
  // Each box shows both its sentences whole: nothing is left to scroll to.
  QApplication::processEvents();
  for (int e = 1; e <= 5; ++e) {
    auto* box = Control<QPlainTextEdit>(&w, QString("txtJRXInfo_%1").arg(e - 1));
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "episode " << e;
    EXPECT_GE(box->document()->lineCount(), 2) << "episode " << e;
  }
  SaveScreen(&w, "utility_episode_starter");
}

TEST_F(EpisodeStarter, FindsEpisodesByTheirFileNamesInAnyCase) {
  struct Case {
    const char* file;
    int episode;  // 0: none
  };
  const Case cases[] = {{"JRX01.gvs", 1}, {"jrx03.gvs", 3},  {"Jrx05.GVS", 5}, {"JRX3.gvs", 0}, {"JRX06.gvs", 6},
                        {"JRX07.gvs", 0}, {"JRX01a.gvs", 0}, {"JR.g", 0},      {"abc", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string path = Scenario(std::string("Case/") + c.file + "/" + c.file, "title");
    RegisterList({path});
    frmAddition1Main w;
    for (int e = 1; e <= 6; ++e) {
      EXPECT_EQ(w.JRXScenario(e).LoadedOnUtility, e == c.episode) << e;
      if (e == c.episode) {
        EXPECT_EQ(w.JRXScenario(e).LoadFolder, GetFolderName(path));
      }
    }
    w.close();
  }
}

TEST_F(EpisodeStarter, TheNewestSlotWithTheEndMarkCounts) {
  RegisterList({Episode(1), Episode(2), Episode(3), Episode(4), Episode(5)});
  Save(1, 1, "staff");
  Save(1, 3, "Staff");  // marks are compared with their letter case
  Save(2, 1, "ラスト");
  Save(2, 3, "staff");  // another episode's mark
  Save(3, 1, "END");
  Save(3, 2, "  END  ");  // the place is trimmed
  Save(4, 3, "ラスト");
  Save(4, 0, "ラスト");  // data1 is never looked at
  Save(5, 0, "END");
  frmAddition1Main w;
  const int expected[] = {1, 1, 2, 3, 0};
  for (int e = 1; e <= 5; ++e) {
    EXPECT_EQ(w.JRXScenario(e).LastDataNumber, expected[e - 1]) << e;
    EXPECT_EQ(BoxText(w, e), For(e, expected[e - 1] > 0 ? kFound : kNoEnd)) << e;
  }
  EXPECT_TRUE(w.JRXSaveData(2, 1).LoadedOnUtility);
  EXPECT_FALSE(w.JRXSaveData(2, 3).LoadedOnUtility);
  EXPECT_EQ(w.JRXSaveData(2, 3).LoadFolder, EpisodeFolder(2) + "/data4");
  EXPECT_EQ(w.JRXSaveData(2, 2).LoadFolder, "");
}

TEST_F(EpisodeStarter, ASaveThatCannotBeReadHoldsNoEndData) {
  RegisterList({Episode(1)});
  Save(1, 1, "staff");
  frmAddition1Main w;
  ASSERT_EQ(w.JRXScenario(1).LastDataNumber, 1);
  settings.dir().Write("JRX/ep1/data2/save.gsv", "short");
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  w.ViewJRXInfo();
  EXPECT_EQ(w.JRXScenario(1).LastDataNumber, 0) << "the place of the earlier read does not count";
  EXPECT_EQ(BoxText(w, 1), For(1, kNoEnd));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{RunError::DescriptionOf(err::InputPastEnd)});
}

TEST_F(EpisodeStarter, OfSeveralMatchesTheLowestSlotIsKept) {
  std::string first = Episode(2);
  std::string second = Scenario("JRX/copy/jrx02.gvs", "copy");
  RegisterList({first, second});  // packed: second in slot 0
  frmAddition1Main w;
  EXPECT_EQ(w.JRXScenario(2).LoadFolder, settings.dir().File("JRX/copy"));
  EXPECT_EQ(w.JRXScenario(2).ScenarioTitle(), "copy");
}

TEST_F(EpisodeStarter, TheSeriesIsSearchedAgainAfterEveryChangeOfTheList) {
  std::string three = Episode(3);
  Save(3, 2, "END");
  frmAddition1Main w;
  EXPECT_EQ(BoxText(w, 3), For(3, kNotFound));
  dialogs.AnswerFile(three);
  Control<QPushButton>(&w, "cmdAdd")->click();
  EXPECT_EQ(BoxText(w, 3), For(3, kFound));
  EXPECT_EQ(w.JRXScenario(3).LastDataNumber, 2);

  dialogs.AnswerMsgBox(mb::Yes);
  Control<QPushButton>(&w, "cmdRemove")->click();
  EXPECT_EQ(dialogs.shown().back().text, "\"ヨルデン クロニクル 第3話\" を削除しますか？");
  EXPECT_EQ(dialogs.shown().back().title, "登録シナリオの削除");
  EXPECT_FALSE(w.JRXScenario(3).LoadedOnUtility);
  EXPECT_EQ(BoxText(w, 3), For(3, kNotFound));
}

TEST_F(EpisodeStarter, WithoutEpisodeSixTheStartDataAreRefused) {
  frmAddition1Main w;
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(BoxColor(w, e), QColor(192, 64, 64));
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&w, "cmdJRXMake")->click();
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text,
            "ヨルデン・クロニクルのシナリオ第６話が登録されていません。\r\n"
            "シナリオ第６話を入手し、登録してから第６話開始データ作成を行なってください。");
  EXPECT_EQ(dialogs.shown()[0].title, "JRX最終話スターター");
  EXPECT_EQ(dialogs.shown()[0].style, mb::OkOnly);
}

TEST_F(EpisodeStarter, WithEpisodeSixTheStartDataWindowOpens) {
  RegisterList({Episode(6)});
  frmAddition1Main w;
  WithModal([&] { Control<QPushButton>(&w, "cmdJRXMake")->click(); },
            [&](QWidget* modal) {
              EXPECT_NE(qobject_cast<frmAddition1Save*>(modal), nullptr);
              EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("JRX第６話開始データの作成"));
              Control<QPushButton>(modal, "cmdClose")->click();
            });
  EXPECT_TRUE(dialogs.shown().empty());
}

// End data another program is still saving at the end of the wait: the
// panel says so once, in Japanese, and keeps what it showed (nothing, at
// the start) rather than saying the data do not exist; the start data
// window is not opened from them. Once that program has ended, the end data
// are read again and the window opens. A later read that meets another
// save leaves the boxes and the series as the last whole read left them.
TEST_F(EpisodeStarter, EndDataAnotherProgramIsStillSavingLeaveThePanelAsItWas) {
  ScopedFakeClock clock;  // the wait ends at once
  const std::string said =
      "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。";
  RegisterList({Episode(1), Episode(2), Episode(6)});
  Save(1, 1, "staff");
  Save(2, 1, "ラスト");
  // Another program saving episode 2's end data in its slot 3.
  const std::string saved = Save(2, 3, "ラスト");
  const std::string bytes = TempDir::Read(saved);
  std::filesystem::remove(saved);
  auto other = std::make_unique<SetBeingPutInPlace>(Data(2, 4), std::map<std::string, std::string>{{"save.gsv", bytes}}, 0);
  ASSERT_TRUE(other->Held());
  dialogs.AnswerMsgBox(mb::Ok);
  frmAddition1Main w;
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{said});
  EXPECT_LT(clock.clock().IdleTotal(), 20000u) << "one wait for the episodes' slots";
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(BoxText(w, e), "") << "episode " << e << " said before it was read";

  EXPECT_FALSE(Control<QPushButton>(&w, "cmdJRXMake")->isEnabled()) << "作成 offered on end data not read";

  other.reset();
  w.tmrReadAgain_Timer();
  dialogs.Clear();
  WithModal([&] { Control<QPushButton>(&w, "cmdJRXMake")->click(); },
            [&](QWidget* modal) {
              EXPECT_NE(qobject_cast<frmAddition1Save*>(modal), nullptr);
              Control<QPushButton>(modal, "cmdClose")->click();
            });
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(BoxText(w, 1), For(1, kFound));
  EXPECT_EQ(BoxText(w, 2), For(2, kFound));
  EXPECT_EQ(BoxText(w, 3), For(3, kNotFound));
  EXPECT_EQ(w.JRXScenario(2).LastDataNumber, 3) << "the other program's save, whole";

  // That program saves episode 2's slot 3 again, now with no end in it,
  // and episode 1 is taken off the list: the next read meets the save.
  gv::clsEngineStory later;
  later.SetSavePlace("途中");
  ASSERT_TRUE(later.OutputFile(Data(2, 1) + "/later.gsv"));
  const std::string laterBytes = TempDir::Read(Data(2, 1) + "/later.gsv");
  std::filesystem::remove(Data(2, 1) + "/later.gsv");
  other = std::make_unique<SetBeingPutInPlace>(Data(2, 4), std::map<std::string, std::string>{{"save.gsv", laterBytes}}, 0);
  ASSERT_TRUE(other->Held());
  RegisterList({Episode(2), Episode(6)});
  OpenRegistHistory(0);
  EXPECT_THROW(w.ViewJRXInfo(), RunError);
  EXPECT_EQ(BoxText(w, 1), For(1, kFound)) << "episode 1 as the last whole read left it";
  EXPECT_EQ(BoxColor(w, 1), QColor(64, 64, 64));
  EXPECT_EQ(BoxText(w, 2), For(2, kFound)) << "episode 2's end data said not to exist while they are saved";
  EXPECT_TRUE(w.JRXScenario(1).LoadedOnUtility);
  EXPECT_EQ(w.JRXScenario(2).LastDataNumber, 3);
  EXPECT_TRUE(w.JRXSaveData(2, 3).LoadedOnUtility);

  other.reset();
  w.ViewJRXInfo();
  EXPECT_EQ(BoxText(w, 1), For(1, kNotFound));
  EXPECT_EQ(BoxText(w, 2), For(2, kFound)) << "slot 1 still holds an end";
  EXPECT_EQ(w.JRXScenario(2).LastDataNumber, 1);
}

// A close that comes while a load waits for another program's save, in
// either utility program: the window stays over the load (its objects are
// not taken away from under it) and closes once the load has ended, as the
// player's does. The list utility's load here is one as its windows make
// them; the episode starter's is its series panel's.
TEST_F(EpisodeStarter, ACloseDuringALoadClosesTheWindowOnceTheLoadHasEnded) {
  ScopedFakeClock clock;
  RegisterList({Episode(1), Episode(6)});
  // The other program saves the same end data again.
  const std::string again = TempDir::Read(Save(1, 1, "staff"));
  struct Case {
    const char* program;
    std::function<std::unique_ptr<RegisteredListWindow>()> open;
    std::function<void(RegisteredListWindow&)> load;
    const char* leftValue;
  } const cases[] = {
      {"GvRegist", [] { return std::make_unique<frmRegister>(); },
       [&](RegisteredListWindow&) {
         const WaitingLoad load;
         ASSERT_TRUE(load.Begun());
         EXPECT_THROW(RecoverFileSet(Data(1, 2), load.Turn()), RunError);
       },
       "RegisterLeft"},
      {"GvAdd1", [] { return std::make_unique<frmAddition1Main>(); },
       [](RegisteredListWindow& w) { EXPECT_THROW(static_cast<frmAddition1Main&>(w).ViewJRXInfo(), RunError); },
       "Addition1Left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    std::unique_ptr<RegisteredListWindow> w = c.open();
    w->show();
    WriteRegString(w->Texts().Section, c.leftValue, "");
    SetBeingPutInPlace other(Data(1, 2), std::map<std::string, std::string>{{"save.gsv", again}}, 0);
    ASSERT_TRUE(other.Held());
    bool asked = false, stayed = true;
    WatchingClock watch(clock.clock(), [&](std::uint32_t) {
      if (!asked) {
        asked = true;
        w->close();
      }
      stayed = stayed && w->isVisible();
    });
    c.load(*w);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(stayed) << "closed from under the load";
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible()) << "the close was dropped";
    EXPECT_NE(ReadRegString(w->Texts().Section, c.leftValue), "") << "the window's place was not kept";
  }
}

// Closed while it waits for another program's save, as it opens or as
// 作成 reads episode 6's slots, and the wait fails: the message comes over
// the window, which closes after it, and the program ends, its event loop
// stopping by itself. The message boxes are the window system's own, each
// with its event loop, as the program shows them.
TEST_F(EpisodeStarter, ClosedDuringAWaitThatFailsItEndsAfterTheMessage) {
  ScopedFakeClock clock;  // the wait ends at once
  const char* section = "Talvenmoor\\6271538400513";
  const std::string said =
      "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。";
  RegisterList({Episode(1), Episode(6)});
  Defaults();
  const std::string bytes = TempDir::Read(Save(1, 1, "staff"));
  struct Case {
    const char* when;
    bool atStart;  // else on 作成, in the event loop
  } const cases[] = {{"as the window opens", true}, {"as 作成 reads episode 6's slots", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    WriteRegString(section, "Addition1Left", "");
    QtDialogs boxes;
    SetDialogs(&boxes);
    // The other program saves episode 1's end data, or episode 6's slot 1.
    std::unique_ptr<SetBeingPutInPlace> other;
    auto otherSaves = [&] {
      other = std::make_unique<SetBeingPutInPlace>(c.atStart ? Data(1, 2) : Data(6, 2),
                                                   std::map<std::string, std::string>{{"save.gsv", bytes}}, 0);
    };
    auto mainWindow = []() -> frmAddition1Main* {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmAddition1Main*>(top)) return main;
      return nullptr;
    };
    // The close, as the user's, at the wait's first step.
    bool armed = c.atStart, asked = false;
    WatchingClock watch(clock.clock(), [&](std::uint32_t) {
      if (!armed || asked || !mainWindow() || !mainWindow()->isVisible()) return;
      asked = true;
      mainWindow()->close();
    });
    // Each message box: what is on the screen with it; then its OK.
    std::vector<std::string> messages;
    bool windowUnderIt = true, anotherWindow = false;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      messages.push_back(box->text().toStdString());
      windowUnderIt = windowUnderIt && mainWindow() && mainWindow()->isVisible();
      for (QWidget* top : QApplication::topLevelWidgets())
        anotherWindow = anotherWindow || (qobject_cast<frmAddition1Save*>(top) && top->isVisible());
      box->buttons().front()->click();
    });
    user.start();
    if (c.atStart) otherSaves();
    auto w = std::make_unique<frmAddition1Main>();
    if (!c.atStart) {
      otherSaves();
      armed = true;
      QTimer::singleShot(0, w.get(), [&w] { Control<QPushButton>(w.get(), "cmdJRXMake")->click(); });
    }
    const bool ended = EndsByItself();
    SetDialogs(&dialogs);
    EXPECT_TRUE(ended) << "the program never ended";
    EXPECT_TRUE(asked);
    EXPECT_EQ(messages, std::vector<std::string>{said});
    EXPECT_TRUE(windowUnderIt) << "the window went from under its message";
    EXPECT_FALSE(anotherWindow) << "the start data window opened";
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(ReadRegString(section, "Addition1Left"), "") << "the window was not unloaded";
  }
}

// Closed during any wait, the program ends once that wait and its message
// are over, whatever the other program does meanwhile: a message left up
// for seconds, with the half-second re-check of the other program's save
// running under it while that save still stands, is followed by the end at
// its answer, not by the end of that save, even for a close that comes
// while the re-check holds the program's turn; and a 作成 whose wait saw
// the close, then succeeded, opens nothing more.
TEST_F(EpisodeStarter, ClosedDuringAnyWaitItEndsOnceTheWaitAndItsMessageAreOver) {
  ScopedFakeClock clock;  // a wait's own time passes at once; the window's timers keep real time
  const std::string said =
      "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。";
  Defaults();
  Save(1, 1, "staff");
  enum class Wait { AtStart, EndDataAgain, EpisodeSixSlots };
  enum class Close { AtTheWaitsFirstStep, InTheRecheckUnderTheMessage };
  struct Case {
    const char* what;
    Wait wait;
    Close close;
    int episode, folder;  // the folder data<folder> the other program saves into
    bool ends;            // its save ends in the wait, after the close; else never in the test
    bool episodeSix;      // registered; else 作成 would say it is missing
  } const cases[] = {
      {"the panel's wait as the window opens fails", Wait::AtStart, Close::AtTheWaitsFirstStep, 1, 2, false, true},
      {"the panel's wait fails, closed in the re-check", Wait::AtStart, Close::InTheRecheckUnderTheMessage, 1, 2,
       false, true},
      {"作成's wait for episode 6's slots fails", Wait::EpisodeSixSlots, Close::AtTheWaitsFirstStep, 6, 2, false, true},
      {"作成's wait for episode 6's slots succeeds", Wait::EpisodeSixSlots, Close::AtTheWaitsFirstStep, 6, 2, true,
       true},
      {"作成's wait for the end data read again succeeds", Wait::EndDataAgain, Close::AtTheWaitsFirstStep, 1, 2, true,
       true},
      {"作成's wait for the end data read again succeeds, episode 6 missing", Wait::EndDataAgain,
       Close::AtTheWaitsFirstStep, 1, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RegisterList(c.episodeSix ? std::vector<std::string>{Episode(1), Episode(6)} : std::vector<std::string>{Episode(1)});
    ModalDialogs boxes(2500);
    if (!c.ends) boxes.AnswerMsgBox(mb::Ok);
    std::unique_ptr<SetBeingPutInPlace> other;
    auto otherSaves = [&] {
      other = std::make_unique<SetBeingPutInPlace>(Data(c.episode, c.folder),
                                                   std::map<std::string, std::string>{{"notes.txt", c.what}}, 0);
      ASSERT_TRUE(other->Held());
    };
    // The window once it is up, its re-check's ticks counted while the
    // message is.
    frmAddition1Main* main = nullptr;
    int recheckedUnderTheMessage = 0;
    auto shown = [&] {
      if (!main)
        for (QWidget* top : QApplication::topLevelWidgets())
          if (auto* found = qobject_cast<frmAddition1Main*>(top)) {
            main = found;
            QObject::connect(Control<QTimer>(main, "tmrReadAgain"), &QTimer::timeout, [&] {
              if (boxes.Up()) ++recheckedUnderTheMessage;
            });
          }
      return main && main->isVisible();
    };
    // The close, as the user's, at the wait's first step, or at the
    // re-check's look under the message; the other save ends at the wait's
    // next step where it ends.
    bool armed = c.wait == Wait::AtStart, asked = false;
    WatchingClock watch(clock.clock(), [&](std::uint32_t) {
      if (!armed || !shown()) return;
      if (asked) {
        if (c.ends && other) other->Release();
      } else if (c.close == Close::AtTheWaitsFirstStep) {
        asked = true;
        main->close();
      }
    });
    watch.OnEachReading([&] {
      if (c.close != Close::InTheRecheckUnderTheMessage || asked || QThread::currentThread() != qApp->thread()) return;
      if (!boxes.Up() || !WaitTurn::Taken() || !shown()) return;
      asked = true;
      main->close();
    });
    const StartDataWindowShut shut;
    if (c.wait == Wait::AtStart) otherSaves();
    auto w = std::make_unique<frmAddition1Main>();
    WriteRegString(w->Texts().Section, "Addition1Left", "");
    if (c.wait != Wait::AtStart) {
      QPushButton* make = Control<QPushButton>(w.get(), "cmdJRXMake");
      if (c.wait == Wait::EndDataAgain) {
        // End data found changing once, and that save over: 作成 reads them again.
        w->EndDataChanging();
        w->tmrReadAgain_Timer();
      }
      ASSERT_TRUE(make->isEnabled());
      otherSaves();
      armed = true;
      QTimer::singleShot(0, make, [make] { make->click(); });
    }
    EXPECT_TRUE(EndsByItself()) << "the program never ended";
    EXPECT_TRUE(asked);
    EXPECT_FALSE(shut.Opened()) << "the start data window opened after the close";
    EXPECT_EQ(boxes.Messages(), c.ends ? std::vector<std::string>{} : std::vector<std::string>{said});
    if (c.wait == Wait::AtStart) {
      EXPECT_GT(recheckedUnderTheMessage, 0) << "no re-check ran under the message";
    }
    if (!c.ends) {
      EXPECT_TRUE(other->Held()) << "the other save ended in the test";
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(ReadRegString(w->Texts().Section, "Addition1Left"), "") << "the window was not unloaded";
  }
}

// 作成 is off while a wait for another program's save runs, whichever wait
// it is: the panel's as the window opens, or episode 6's slots' as 作成 is
// pressed. After a wait that failed it stays off, and nothing opens, for as
// long as that program saves; once it has ended 作成 comes back, and the
// press reads what it needs again and opens the start data window.
TEST_F(EpisodeStarter, MakeIsOffInAWaitAndAfterItFailsTillTheOtherSaveHasEnded) {
  ScopedFakeClock clock;  // each wait ends at once
  const std::string said =
      "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。";
  struct Case {
    const char* what;
    int episode, folder;  // the folder data<folder> another program saves into
    bool atStart;         // read as the window opens; else on 作成
  } const cases[] = {{"episode 1's end data", 1, 2, true},
                     {"episode 6's defaults", 6, 0, false},
                     {"episode 6's slot 3", 6, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(settings.dir().File("JRX"));
    RegisterList({Episode(1), Episode(6)});
    Defaults();
    Save(1, 1, "staff");
    std::unique_ptr<SetBeingPutInPlace> other;
    auto otherSaves = [&] {
      other = std::make_unique<SetBeingPutInPlace>(Data(c.episode, c.folder),
                                                   std::map<std::string, std::string>{{"notes.txt", c.what}}, 0);
      ASSERT_TRUE(other->Held());
    };
    int steps = 0;
    bool offered = false;
    WatchingClock watch(clock.clock(), [&](std::uint32_t) {
      ++steps;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmAddition1Main*>(top))
          offered = offered || Control<QPushButton>(main, "cmdJRXMake")->isEnabled();
    });
    StartDataWindowShut shut;
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    if (c.atStart) otherSaves();
    frmAddition1Main w;
    QPushButton* make = Control<QPushButton>(&w, "cmdJRXMake");
    if (!c.atStart) {
      ASSERT_TRUE(make->isEnabled());
      otherSaves();
      make->click();
    }
    EXPECT_GT(steps, 0) << "nothing was waited for";
    EXPECT_FALSE(offered) << "作成 was offered during the wait";
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{said});
    EXPECT_FALSE(shut.Opened()) << "the start data window opened after the wait failed";
    EXPECT_FALSE(make->isEnabled()) << "作成 offered after the message";
    if (c.atStart) SaveScreen(&w, "utility_episode_starter_while_end_data_are_saved");
    auto* again = Control<QTimer>(&w, "tmrReadAgain");
    EXPECT_TRUE(again->isActive()) << "nothing looks again by itself";
    w.tmrReadAgain_Timer();
    EXPECT_FALSE(make->isEnabled()) << "作成 offered while the other program still saves";

    other.reset();
    w.tmrReadAgain_Timer();
    EXPECT_TRUE(make->isEnabled()) << "作成 not offered after the other program ended";
    EXPECT_FALSE(again->isActive());
    shut.Stop();
    dialogs.Clear();
    WithModal([&] { make->click(); },
              [&](QWidget* modal) {
                ASSERT_NE(qobject_cast<frmAddition1Save*>(modal), nullptr);
                EXPECT_TRUE(Control<QPushButton>(modal, "cmdMake_0")->isEnabled());
                Control<QPushButton>(modal, "cmdClose")->click();
              });
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(w.JRXScenario(1).LastDataNumber, 1) << "the end data were not read again";
    EXPECT_TRUE(make->isEnabled());
  }
}

// Another program saving end data while a registration fills the list to
// its 32 entries: the panel's wait fails, and adding is off all the same,
// so no entry can push the first one out.
TEST_F(EpisodeStarter, AddingIsOffAtAFullListWhenThePanelsWaitFails) {
  ScopedFakeClock clock;
  const std::string first = Episode(1);
  Save(1, 1, "staff");
  std::vector<std::string> files{first};
  for (int i = 2; i <= 31; ++i)
    files.push_back(Scenario("Many/s" + std::to_string(i) + "/S.gvs", "シナリオ" + std::to_string(i)));
  RegisterList(files);
  frmAddition1Main w;
  ASSERT_EQ(Control<QListWidget>(&w, "lstScenario")->count(), 31);
  ASSERT_TRUE(Control<QPushButton>(&w, "cmdAdd")->isEnabled());
  SetBeingPutInPlace other(Data(1, 2), std::map<std::string, std::string>{{"notes.txt", "theirs"}}, 0);
  ASSERT_TRUE(other.Held());
  dialogs.AnswerFile(Scenario("Many/s32/S.gvs", "シナリオ32"));
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&w, "cmdAdd")->click();
  ASSERT_EQ(Control<QListWidget>(&w, "lstScenario")->count(), 32);
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_FALSE(Control<QPushButton>(&w, "cmdAdd")->isEnabled());
  EXPECT_FALSE(Control<QAction>(&w, "mnuFileAdd")->isEnabled());
  EXPECT_FALSE(Control<QAction>(&w, "mnuListAdd")->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(&w, "cmdRemove")->isEnabled());
  dialogs.AnswerFile(Scenario("Many/s33/S.gvs", "シナリオ33"));
  Control<QPushButton>(&w, "cmdAdd")->click();
  const std::vector<std::string> listed = ListEntriesOf();
  EXPECT_EQ(listed.size(), 32u);
  EXPECT_NE(std::find(listed.begin(), listed.end(), first), listed.end()) << "the first entry was pushed out";
}

// The panel's read asked for again from inside its wait, as from another
// handler the wait's events would run: refused at once, no wait inside the
// first, and the first ends as it would have.
TEST_F(EpisodeStarter, ASecondWaitAskedForInsideThePanelsIsRefused) {
  ScopedFakeClock clock;
  RegisterList({Episode(1), Episode(2)});
  Save(1, 1, "staff");
  frmAddition1Main w;
  SetBeingPutInPlace other(Data(1, 2), std::map<std::string, std::string>{{"notes.txt", "theirs"}}, 0);
  ASSERT_TRUE(other.Held());
  Save(2, 1, "ラスト");  // read by the first one only
  bool asked = false;
  NestedWaits waits(clock.clock(), [&](std::uint32_t waited) {
    if (!asked) {
      asked = true;
      try {
        w.ViewJRXInfo();
      } catch (const RunError&) {
        ADD_FAILURE() << "the second one waited, and failed";
      }
    }
    if (waited >= 300) other.Release();
  });
  w.ViewJRXInfo();
  EXPECT_TRUE(asked) << "nothing was waited for";
  EXPECT_EQ(waits.Deepest(), 1) << "a wait inside the wait";
  EXPECT_EQ(w.JRXScenario(2).LastDataNumber, 1);
  EXPECT_EQ(BoxText(w, 2), For(2, kFound));
  EXPECT_TRUE(Control<QPushButton>(&w, "cmdJRXMake")->isEnabled());
}

TEST_F(EpisodeStarter, TheLabelAddsNothingHere) {
  frmAddition1Main w;
  QTest::mouseDClick(Control<QLabel>(&w, "lblScenarioType"), Qt::LeftButton);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EpisodeStarter, ReadersSpeakJapanese) {
  std::string broken = settings.dir().Write("JRX/ep1/JRX01.gvs", "broken");
  RegisterList({broken});
  // Read once to list it and once more in the search for the series.
  dialogs.AnswerMsgBox(mb::Ok);
  dialogs.AnswerMsgBox(mb::Ok);
  frmAddition1Main w;
  const std::string refused = broken + " を開けません。\r\n詳細：" + ToFullWidth(RunError::DescriptionOf(err::InputPastEnd));
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{refused, refused}));
  // Found all the same: the folder is what the start data need.
  EXPECT_TRUE(w.JRXScenario(1).LoadedOnUtility);
}

// A package picture that cannot be shown is said once in the program's own
// Japanese, whatever is wrong with it, and the box stays black: no Korean
// text reaches the episode starter.
TEST_F(EpisodeStarter, SaysAnUnusablePackagePictureInJapanese) {
  auto hasHangul = [](const std::string& text) {
    for (QChar c : QString::fromStdString(text)) {
      const char16_t u = c.unicode();
      if ((u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x11FF) || (u >= 0x3130 && u <= 0x318F)) return true;
    }
    return false;
  };
  std::string huge = SheetBmp(32, 16);
  for (std::size_t at : {18u, 22u}) {  // 4000 x 4000
    huge[at] = static_cast<char>(4000 & 0xFF);
    huge[at + 1] = static_cast<char>(4000 >> 8);
  }
  const struct {
    const char* name;
    std::string bytes;
    std::string why;
  } cases[] = {
      {"damaged", "BM garbage", "ピクチャが不正です。"},
      {"cut short", SheetBmp(240, 180).substr(0, 1078), "ピクチャが不正です。"},
      {"over the size guard", huge, "ピクチャが大きすぎます: 横 4000, 縦 4000 (8000000 画素まで)"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = "JRX/pk" + std::to_string(++n);
    const std::string one = Scenario(folder + "/JRX01.gvs", "ヨルデン クロニクル 第1話");
    const std::string picture = settings.dir().Write(folder + "/gorvpk.rg", c.bytes);
    RegisterList({one});
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    frmAddition1Main w;
    ASSERT_EQ(dialogs.Messages(),
              std::vector<std::string>{"\"" + picture + "\"は、正しいビットマップファイルではありません。\n" + c.why});
    EXPECT_EQ(dialogs.shown()[0].style & mb::Critical, mb::Critical);
    EXPECT_FALSE(hasHangul(dialogs.Messages()[0]));
    EXPECT_EQ(Control<PictureBox>(&w, "picPackage")->Image().Pixel(120, 90), 0u);
  }
}

TEST_F(EpisodeStarter, SeriesObjectsAreNumberedWithinTheirRanges) {
  frmAddition1Main w;
  for (int bad : {0, 7}) EXPECT_THROW(w.JRXScenario(bad), RunError);
  EXPECT_THROW(w.JRXSaveData(1, 0), RunError);
  EXPECT_THROW(w.JRXSaveData(1, 4), RunError);
  EXPECT_THROW(w.JRXSaveData(7, 1), RunError);
  EXPECT_THROW(frmAddition1Main::EndMark(6), RunError);
  auto replaced = std::make_shared<frmAddition1Main::SaveData>();
  replaced->SetSaveLeaderLevel(33);
  w.SetJRXSaveData(4, 2, replaced);
  EXPECT_EQ(&w.JRXSaveData(4, 2), replaced.get());
  std::set<const void*> objects;
  for (int e = 1; e <= 6; ++e)
    for (int k = 1; k <= 3; ++k) objects.insert(&w.JRXSaveData(e, k));
  EXPECT_EQ(objects.size(), 18u);
}

TEST_F(EpisodeStarter, KeepsItsOwnPlaceAndProgramPath) {
  const char* section = "Talvenmoor\\6271538400513";
  WriteRegString(section, "Addition1Left", "3000");
  WriteRegString(section, "Addition1Top", "1500");
  frmAddition1Main w;
  // The place kept is the client area's, whatever frame the window gets.
  EXPECT_EQ(w.geometry().topLeft(), QPoint(200, 100));
  w.move(10, 20);
  const QPoint client = w.geometry().topLeft();
  Control<QAction>(&w, "mnuFileQuit")->trigger();
  EXPECT_EQ(ReadRegString(section, "Addition1Left"), std::to_string(client.x() * 15));
  EXPECT_EQ(ReadRegString(section, "Addition1Top"), std::to_string(client.y() * 15));
  EXPECT_EQ(ReadRegString(section, "Path"), App() + "/GvAdd1");
  EXPECT_EQ(ReadRegString("Talvenmoor\\6271538400512", "RegisterLeft"), "");
}

TEST_F(EpisodeStarter, OpensTheJapaneseOptionsAboutAndMail) {
  frmAddition1Main w;
  WithModal([&] { Control<QAction>(&w, "mnuFileOption")->trigger(); },
            [&](QWidget* modal) {
              EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("プレイヤー 実行オプション"));
              Control<QPushButton>(modal, "cmdCancel")->click();
            });
  WithModal([&] { Control<QAction>(&w, "mnuHelpAbout")->trigger(); },
            [&](QWidget* modal) {
              EXPECT_EQ(modal->windowTitle(), QString::fromUtf8("JRX最終話スターター のバージョン情報"));
              Control<QPushButton>(modal, "cmdOK")->click();
            });
  // The help book that cannot be opened is said in the program's language.
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QAction>(&w, "mnuHelpContents")->trigger();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"ヘルプを開けません。\r\n" + App() +
                                                         "/help/gvengine/index.html\r\nヘルプを読むには、ウェブブラウザが必要です。"});
  shell.opened.clear();
  Control<QAction>(&w, "mnuHelpMail")->trigger();
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QuestionMailLink("質問[", "JRX最終話スターター", 7));
}
