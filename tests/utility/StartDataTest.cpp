// Start data of the series' final episode, written from the end data of the
// earlier episodes or from episode 6's defaults.
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "SeriesFixture.h"
#include "common/RunError.h"
#include "platform/FakeClock.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/Sandbox.h"
#include "support/Screens.h"
#include "support/SetBeingPutInPlace.h"
#include "support/NestedWaits.h"
#include "support/WatchingClock.h"
#include "utility/frmAddition1Main.h"
#include "utility/frmAddition1Save.h"

using namespace gv;
using namespace gvtest;

namespace {

class StartData : public SeriesTest {
 protected:
  // Registers episode 6 with its defaults and the given earlier episodes.
  void Series(const std::vector<int>& earlier = {}) {
    std::vector<std::string> files{Episode(6)};
    for (int e : earlier) files.push_back(Episode(e));
    Defaults();
    RegisterList(files);
  }
  std::string Slot(int k) const { return EpisodeFolder(6) + "/data" + std::to_string(k + 1); }
  std::string DefaultsFolder() const { return EpisodeFolder(6) + "/data0"; }
  static std::string SlotText(frmAddition1Save& save, int k) {
    return Control<QPlainTextEdit>(&save, QString("txtJRXInfo_%1").arg(k - 1))->toPlainText().toStdString();
  }
  static QColor SlotColor(frmAddition1Save& save, int k) {
    return Control<QPlainTextEdit>(&save, QString("txtJRXInfo_%1").arg(k - 1))->palette().color(QPalette::Text);
  }
};

const std::string kExists = "●すでにセーブデータが存在します。";
const std::string kNone = "●セーブデータは存在しません。";

}  // namespace

TEST_F(StartData, TheWindowMakesTheSlotFoldersAndShowsTheirState) {
  Series();
  Save(6, 3, "どこか");
  frmAddition1Main main;
  frmAddition1Save save(main);
  EXPECT_EQ(save.windowTitle(), QString::fromUtf8("JRX第６話開始データの作成"));
  EXPECT_EQ(save.size(), QSize(260, 291));
  EXPECT_EQ(
      Control<QPlainTextEdit>(&save, "txtHelp")->toPlainText(),
      QString::fromUtf8(
          "●ヨルデン・クロニクル第６話の開始データを作成したいデータ番号の［作成］ボタンをクリックしてください。"));
  const std::pair<const char*, QRect> places[] = {{"txtHelp", {6, 6, 247, 49}},
                                                  {"lblJRXTitle_1", {6, 126, 247, 13}},
                                                  {"txtJRXInfo_2", {6, 206, 190, 49}},
                                                  {"cmdMake_0", {197, 75, 56, 22}},
                                                  {"cmdClose", {6, 264, 247, 22}}};
  for (const auto& [name, rect] : places) EXPECT_EQ(Control<QWidget>(&save, name)->geometry(), rect) << name;
  EXPECT_EQ(Control<QLabel>(&save, "lblJRXTitle_2")->text(), "DATA 3");
  for (int n = 2; n <= 4; ++n)
    EXPECT_TRUE(std::filesystem::is_directory(EpisodeFolder(6) + "/data" + std::to_string(n)));
  EXPECT_FALSE(std::filesystem::exists(EpisodeFolder(6) + "/data1"));
  EXPECT_EQ(save.SlotFolder(0), EpisodeFolder(6) + "/data0/");
  EXPECT_EQ(save.SlotFolder(2), Slot(2) + "/");
  EXPECT_EQ(SlotText(save, 1), kNone);
  EXPECT_EQ(SlotColor(save, 1), QColor(64, 64, 64));
  EXPECT_EQ(SlotText(save, 3), kExists);
  EXPECT_EQ(SlotColor(save, 3), QColor(128, 128, 128));
  save.show();
  SaveScreen(&save, "utility_start_data");
}

// Episode 6's slots while another program is still saving into one at the
// end of the wait: said once, in Japanese, and no slot is offered, so no
// start is made into a path not known; once that program has ended, the
// slots are read and offered again.
TEST_F(StartData, SlotsAnotherProgramIsStillSavingAreSaidOnceAndNotOffered) {
  ScopedFakeClock clock;  // the wait ends at once
  Series();
  frmAddition1Main main;
  SetBeingPutInPlace other(Slot(2), {{"save.gsv", "another program's"}}, 0);
  ASSERT_TRUE(other.Held());
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  frmAddition1Save save(main);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"他のプログラムがこのフォルダのファイルを保存しています。しばら"
                                                         "くしてからもう一度お試しください。"});
  EXPECT_EQ(dialogs.shown().back().title, "JRX最終話スターター");
  EXPECT_LT(clock.clock().IdleTotal(), 20000u) << "one wait for the slots";
  for (int k = 1; k <= 3; ++k)
    EXPECT_FALSE(Control<QPushButton>(&save, QString("cmdMake_%1").arg(k - 1))->isEnabled()) << k;
  EXPECT_FALSE(save.Saving(1));
  EXPECT_EQ(dialogs.Messages().size(), 1u) << "said once";
  EXPECT_FALSE(std::filesystem::exists(Slot(1) + "/save.gsv"));

  other.Release();
  save.LoadSaveData();
  for (int k = 1; k <= 3; ++k)
    EXPECT_TRUE(Control<QPushButton>(&save, QString("cmdMake_%1").arg(k - 1))->isEnabled()) << k;
  EXPECT_EQ(SlotText(save, 2), kExists) << "the other program's save, whole";
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_TRUE(save.Saving(1));
  EXPECT_TRUE(std::filesystem::exists(Slot(1) + "/save.gsv"));
}

// 作成 reads a hero's end data another program is saving again: the wait
// lets the window take input, so no slot is offered meanwhile and no start
// is made inside it, whatever is pressed. A wait that ends with the end data
// whole makes the one start asked for; one that ends with the other program
// still at it says so once and offers no slot till the series is read again
// (the main window's 作成 does that before it opens this window).
TEST_F(StartData, MakingWaitsForEndDataWithNoSlotOfferedAndNoneMadeInsideIt) {
  const std::string said =
      "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。";
  struct Case {
    const char* what;
    bool endsInTheWait;
  } const cases[] = {{"the other program ends during the wait", true},
                     {"the other program is still at it after the wait", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedFakeClock clock;
    std::filesystem::remove_all(EpisodeFolder(6));
    Series({1});
    Save(1, 1, "staff");
    EndUnits(1, 1);
    frmAddition1Main main;
    frmAddition1Save save(main);
    ASSERT_EQ(main.JRXScenario(1).LastDataNumber, 1);
    // Episode 1's end data saved again by another program, still going in.
    SetBeingPutInPlace other(Data(1, 2), std::map<std::string, std::string>{{"P1U1.unt", TempDir::Read(Data(1, 2) + "/P1U1.unt")}}, 0);
    ASSERT_TRUE(other.Held());
    auto button = [&](int k) { return Control<QPushButton>(&save, QString("cmdMake_%1").arg(k - 1)); };

    bool offered = false;
    NestedWaits waits(clock.clock(), [&](std::uint32_t waited) {
      for (int k = 1; k <= 3; ++k) offered = offered || button(k)->isEnabled();
      button(2)->click();  // a second 作成 while the first waits
      EXPECT_FALSE(save.Saving(3));
      if (c.endsInTheWait && waited >= 300) other.Release();
    });
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    button(1)->click();
    EXPECT_EQ(waits.Deepest(), 1) << "a wait inside the wait";
    EXPECT_FALSE(offered) << "a slot was offered during the wait";
    EXPECT_FALSE(std::filesystem::exists(Slot(2) + "/save.gsv")) << "a start was made inside the first";
    EXPECT_FALSE(std::filesystem::exists(Slot(3) + "/save.gsv")) << "a start was made inside the first";
    if (c.endsInTheWait) {
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"第６話開始データを1番に保存しました。"});
      EXPECT_TRUE(std::filesystem::exists(Slot(1) + "/save.gsv"));
      for (int k = 1; k <= 3; ++k) EXPECT_TRUE(button(k)->isEnabled()) << k;
    } else {
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{said});
      EXPECT_FALSE(std::filesystem::exists(Slot(1) + "/save.gsv"));
      for (int k = 1; k <= 3; ++k) EXPECT_FALSE(button(k)->isEnabled()) << k << " offered after the message";
      EXPECT_FALSE(Control<QPushButton>(&main, "cmdJRXMake")->isEnabled()) << "the main window's 作成 left on";
      EXPECT_TRUE(Control<QTimer>(&save, "tmrReadAgain")->isActive()) << "nothing looks again by itself";
      EXPECT_FALSE(save.Saving(1));
      // Once the other program has ended, the series and the slots are
      // read again and offered, here and in the main window.
      save.tmrReadAgain_Timer();
      for (int k = 1; k <= 3; ++k) EXPECT_FALSE(button(k)->isEnabled()) << k << " offered while it still saves";
      other.Release();
      save.tmrReadAgain_Timer();
      for (int k = 1; k <= 3; ++k) EXPECT_TRUE(button(k)->isEnabled()) << k << " not offered after it ended";
      EXPECT_FALSE(Control<QTimer>(&save, "tmrReadAgain")->isActive());
      main.tmrReadAgain_Timer();
      WithModal([&] { Control<QPushButton>(&main, "cmdJRXMake")->click(); },
                [&](QWidget* modal) {
                  EXPECT_TRUE(Control<QPushButton>(modal, "cmdMake_0")->isEnabled());
                  Control<QPushButton>(modal, "cmdClose")->click();
                });
    }
  }
}

// Other programs saving the end data of heroes 1 to 3 again, each ending
// a few seconds after the one before: 作成 waits for all the heroes in one
// wait of the usual length. Ended within it, the start takes each hero
// from the end data as that program left them; one still going in at its
// end fails the press, said once, and nothing is made.
TEST_F(StartData, MakingWaitsOnceForTheEndDataOfAllTheHeroes) {
  const std::string said =
      "他のプログラムがこのフォルダのファイルを保存しています。しばらくしてからもう一度お試しください。";
  struct Case {
    const char* what;
    std::uint32_t apart;  // ms between the ends of the other programs' saves
    bool made;
  } const cases[] = {{"all end within the wait", 3000, true}, {"the last ends past it", 6000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedFakeClock clock;
    std::filesystem::remove_all(settings.dir().File("JRX"));
    Series({1, 2, 3, 4, 5});
    for (int e = 1; e <= 5; ++e) {
      Save(e, 1, frmAddition1Main::EndMark(e));
      EndUnits(e, 1);
    }
    frmAddition1Main main;
    frmAddition1Save save(main);
    std::vector<std::unique_ptr<SetBeingPutInPlace>> others;
    for (int e = 1; e <= 3; ++e) {
      const std::string theirs = Unit(Data(e, 0), "theirs.unt", "theirs-ep" + std::to_string(e));
      others.push_back(std::make_unique<SetBeingPutInPlace>(
          Data(e, 2), std::map<std::string, std::string>{{"P1U1.unt", TempDir::Read(theirs)}}, 0));
      ASSERT_TRUE(others.back()->Held());
    }
    const std::uint32_t start = clock.clock().Now();
    WatchingClock watch(clock.clock(), [&](std::uint32_t) {
      for (std::size_t i = 0; i < others.size(); ++i)
        if (clock.clock().Now() - start >= c.apart * (i + 1)) others[i]->Release();
    });
    dialogs.Clear();
    dialogs.AnswerMsgBox(mb::Ok);
    Control<QPushButton>(&save, "cmdMake_0")->click();
    EXPECT_LE(clock.clock().Now() - start, 10000u) << "a wait for each hero apart";
    if (c.made) {
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"第６話開始データを1番に保存しました。"});
      for (int u = 1; u <= 3; ++u)
        EXPECT_EQ(UnitIn(Slot(1) + "/P1U" + std::to_string(u) + ".unt"), "theirs-ep" + std::to_string(u)) << u;
      EXPECT_EQ(UnitIn(Slot(1) + "/P1U5.unt"), "ep5-slot1-u2");
    } else {
      EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{said});
      EXPECT_FALSE(std::filesystem::exists(Slot(1) + "/save.gsv"));
    }
  }
}

TEST_F(StartData, WithoutEndDataEveryHeroComesFromTheDefaults) {
  Series({1, 2, 3, 4, 5});
  Save(1, 1, "not the end", 55);
  frmAddition1Main main;
  frmAddition1Save save(main);
  QDateTime before = QDateTime::currentDateTime();
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&save, "cmdMake_0")->click();
  QDateTime after = QDateTime::currentDateTime();

  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"第６話開始データを1番に保存しました。"});
  EXPECT_EQ(dialogs.shown().back().title, "JRX最終話スターター");
  EXPECT_EQ(TempDir::Read(Slot(1) + "/p1.dat"), TempDir::Read(DefaultsFolder() + "/p1.dat"));
  for (int u = 1; u <= 5; ++u)
    EXPECT_EQ(UnitIn(Slot(1) + "/P1U" + std::to_string(u) + ".unt"), "default-u" + std::to_string(u)) << u;

  clsEngineStory written;
  ASSERT_TRUE(written.InputFile(Slot(1) + "/save.gsv"));
  EXPECT_EQ(written.CurrentSceneX(), 0);
  EXPECT_EQ(written.CurrentSceneY(), 1);
  EXPECT_EQ(written.SelectedBranch(), 0);
  EXPECT_EQ(written.SavePlace(), "スタ―ト");
  EXPECT_EQ(written.SaveLeaderLevel(), 10);
  QDateTime stamp(QDate(written.SaveYear(), written.SaveMonth(), written.SaveDay()),
                  QTime(written.SaveHour(), written.SaveMinute()));
  EXPECT_GE(stamp.secsTo(before), -60);
  EXPECT_LE(stamp.secsTo(after), 60);
  EXPECT_GE(stamp.secsTo(after), 0);
  EXPECT_EQ(SlotText(save, 1), kExists);
  EXPECT_EQ(SlotColor(save, 1), QColor(128, 128, 128));
  EXPECT_EQ(SlotText(save, 2), kNone);
}

TEST_F(StartData, HeroesComeFromTheNewestEndDataOfTheirEpisodes) {
  Series({1, 2, 3, 4, 5});
  Save(1, 3, "staff", 37);
  EndUnits(1, 3);
  Save(3, 1, "END");
  Save(3, 2, "END");
  EndUnits(3, 1);
  EndUnits(3, 2);
  Save(5, 1, "END");
  EndUnits(5, 1);
  Save(2, 2, "ラスト");  // its units are missing: the save does not stop it
  Unit(Data(2, 3), "P1U1.unt", "ep2-slot2-u1");
  frmAddition1Main main;
  ASSERT_EQ(main.JRXScenario(3).LastDataNumber, 2);
  frmAddition1Save save(main);
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&save, "cmdMake_1")->click();

  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"第６話開始データを2番に保存しました。"});
  const std::string expected[] = {"ep1-slot3-u1", "ep2-slot2-u1", "ep3-slot2-u1", "default-u4", "ep5-slot1-u2"};
  for (int u = 1; u <= 5; ++u) EXPECT_EQ(UnitIn(Slot(2) + "/P1U" + std::to_string(u) + ".unt"), expected[u - 1]) << u;
  clsEngineStory written;
  ASSERT_TRUE(written.InputFile(Slot(2) + "/save.gsv"));
  EXPECT_EQ(written.SaveLeaderLevel(), 37);
  EXPECT_FALSE(std::filesystem::exists(Slot(1) + "/save.gsv"));
  EXPECT_FALSE(std::filesystem::exists(Slot(3) + "/save.gsv"));
  EXPECT_EQ(SlotText(save, 2), kExists);
}

// Only the files of its names: what else the user keeps in the slot stays.
TEST_F(StartData, AnEarlierSaveInTheSlotIsReplaced) {
  Series();
  Save(6, 3, "古い", 99);
  Unit(Slot(3), "P1U2.unt", "old");
  Unit(Slot(3), "P1U6.unt", "a sixth hero");
  std::filesystem::create_directories(Slot(3) + "/backup");
  { std::ofstream(Slot(3) + "/backup/old.gsv") << "an older play"; }
  { std::ofstream(Slot(3) + "/memo.txt") << "mine"; }
  frmAddition1Main main;
  frmAddition1Save save(main);
  EXPECT_EQ(SlotText(save, 3), kExists);
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_TRUE(save.Saving(3));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"第６話開始データを3番に保存しました。"});
  clsEngineStory written;
  ASSERT_TRUE(written.InputFile(Slot(3) + "/save.gsv"));
  EXPECT_EQ(written.SavePlace(), "スタ―ト");
  EXPECT_EQ(UnitIn(Slot(3) + "/P1U2.unt"), "default-u2");
  EXPECT_EQ(UnitIn(Slot(3) + "/P1U6.unt"), "a sixth hero");
  EXPECT_EQ(TempDir::Read(Slot(3) + "/backup/old.gsv"), "an older play");
  EXPECT_EQ(TempDir::Read(Slot(3) + "/memo.txt"), "mine");
}

// Nothing is written when a source file is missing: the slot never holds a
// mix of new and old files, and the message names what is missing.
TEST_F(StartData, AMissingSourceLeavesTheSlotAsItWas) {
  Series({4});
  Save(4, 1, "ラスト");  // end data without its unit file
  std::filesystem::remove(DefaultsFolder() + "/P1U2.unt");
  frmAddition1Main main;
  frmAddition1Save save(main);
  dialogs.AnswerMsgBox(mb::Ok);
  Control<QPushButton>(&save, "cmdMake_2")->click();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0], "次のファイルが見つからないため、第６話開始データを作成できません。\r\n" +
                                       DefaultsFolder() + "/P1U2.unt\r\n" + EpisodeFolder(4) + "/data2/P1U1.unt");
  EXPECT_TRUE(std::filesystem::is_empty(Slot(3)));
  EXPECT_EQ(SlotText(save, 3), kNone);
}

// A save file that cannot be written is reported once and the success
// message does not follow.
TEST_F(StartData, AFailedWriteIsNotReportedAsSavedAndKeepsTheSlotsEarlierSave) {
  Series();
  frmAddition1Main main;
  frmAddition1Save save(main);
  // A file where the slot's folder belongs.
  std::filesystem::remove_all(Slot(1));
  { std::ofstream(Slot(1)) << "not a folder"; }
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(save.Saving(1));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind(Slot(1) + "/ に書き込めません。\r\n詳細：", 0), 0u) << dialogs.Messages()[0];
  EXPECT_EQ(TempDir::Read(Slot(1)), "not a folder");

  // A slot holding a start: a new one that cannot be written leaves it whole.
  dialogs.Clear();
  dialogs.AnswerMsgBox(mb::Ok);
  ASSERT_TRUE(save.Saving(2));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"第６話開始データを2番に保存しました。"});
  // An earlier party file of other bytes, which the new save must write
  // anew: one of the same bytes would be left where it is.
  { std::ofstream(Slot(2) + "/p1.dat", std::ios::binary | std::ios::app) << "earlier"; }
  std::map<std::string, std::string> earlier;
  for (const auto& e : std::filesystem::directory_iterator(Slot(2)))
    earlier[e.path().filename().string()] = TempDir::Read(e.path().string());
  ASSERT_EQ(earlier.size(), 7u);
  dialogs.Clear();
  {
    FileSizeLimit limit(4096);  // the party file is larger
    dialogs.AnswerMsgBox(mb::Ok);
    EXPECT_FALSE(save.Saving(2));
  }
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0],
            Slot(2) + "/p1.dat に書き込めません。\r\n詳細：" + ToFullWidth("ファイルのサイズが大きすぎます。"));
  std::map<std::string, std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(Slot(2)))
    after[e.path().filename().string()] = TempDir::Read(e.path().string());
  EXPECT_EQ(after, earlier);
  for (const auto& e : std::filesystem::directory_iterator(EpisodeFolder(6)))
    EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << "left beside the slots: " << e.path();
}

TEST_F(StartData, CloseLeavesTheWindow) {
  Series();
  frmAddition1Main main;
  frmAddition1Save save(main);
  save.show();
  Control<QPushButton>(&save, "cmdClose")->click();
  EXPECT_FALSE(save.isVisible());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_THROW(save.Saving(4), RunError);
}

// Without episode 6 its folder is empty: the slots' paths are bare names,
// which would land in the current folder; the sandbox is that folder, and
// bait there under the defaults' names is not taken for episode 6's.
TEST_F(StartData, WithoutEpisodeSixNothingIsMadeAnywhere) {
  Sandbox sandbox;
  for (const char* bait : {"data0/p1.dat", "data0/P1U1.unt", "data0/P1U2.unt", "data0/P1U3.unt", "data0/P1U4.unt",
                           "data0/P1U5.unt"})
    sandbox.dir().Write(bait, "bait");
  const auto before = sandbox.Contents();
  frmAddition1Main main;
  frmAddition1Save save(main);
  dialogs.AnswerMsgBox(mb::Ok);
  EXPECT_FALSE(save.Saving(1));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].rfind("次のファイルが見つからないため", 0), 0u);
  EXPECT_EQ(sandbox.Contents(), before);
}
