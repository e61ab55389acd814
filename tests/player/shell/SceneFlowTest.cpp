// The scene flow over edited copies of the sample's story: failures and
// their messages, jumps, game over, movies that fail, the hand-over to the
// town and battle screens, and the staff roll's timing.
#include "PlayerFixture.h"
#include "platform/Random.h"
#include "common/Functions.h"
#include "model/clsProjectGORV.h"

namespace gvtest {
namespace {

// Each case gives scene (0,0) one stage type and a file name that is empty or cannot be used;
// battle and town failures go on to the game-over scene at column 1 (screen 12), while picture and
// movie failures leave start screen 9 stopped with the reason after the player prefix in the
// caption.
TEST_F(PlayerTest, StagesThatCannotBePreparedSayWhyAndStopOrGoOn) {
  // type is the scene type at (0,0), file goes into all four stage-file fields so whichever one
  // the type reads gets it, caption is the expected reason, and goesOn picks which outcome is
  // checked.
  struct Case {
    std::uint8_t type;
    const char* file;
    const char* caption;
    bool goesOn;
  } const cases[] = {
      {1, "", "전투 스테이지 설정되어 있지 않습니다.", true},
      {1, "nomap", "전투 스테이지의 설정이 잘못되어 있습니다.", true},
      // A town is left by its first branch, here to the game over.
      {2, "", "거리 스테이지 지정되어 있지 않습니다.", true},
      {2, "notown", "거리 스테이지의 설정이 잘못되어있습니다.", true},
      {3, "", "대사 스테이지 지정되어 있지 않습니다.", false},
      {3, "../DawnBlade/prologue", "대사 스테이지의 설정에 오류가 있습니다.", false},
      {4, "", "동화 스테이지 설정되어 있지 않습니다.", false},
      {4, "nomovie", "동화 스테이지의 설정에 오류가 있습니다.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    OneScene([&](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, c.type);
      s.SetBattleStageFile(0, 0, c.file);
      s.SetAdventureStageFile(0, 0, c.file);
      s.SetPictureStageFile(0, 0, c.file);
      s.SetMovieStageFile(0, 0, c.file);
      // Town branch 1 points to column 1, row 0, the game-over scene set next, which is where the
      // town case leaves.
      s.SetAdventureStageLinkDirectionX(0, 0, 1, 1);
      s.SetAdventureStageLinkDirectionY(0, 0, 1, 0);
      s.SetSceneType(1, 0, 5);  // game over after it
    });
    gv::frmEngineMain& w = ToStartScreen();
    // Both outcomes are expected to spend at least 5000 ms of the test clock before the click
    // handler returns.
    const std::uint32_t before = clock.clock().Now();
    w.picScreen_Click(9);
    EXPECT_GE(clock.clock().Now() - before, 5000u);
    if (c.goesOn) {
      EXPECT_EQ(w.CurrentScreen(), 12) << "the story went on past the scene";
    } else {
      EXPECT_EQ(w.CurrentScreen(), 9);
      EXPECT_EQ(Caption(), std::string("Vantorra 플레이어 - ") + c.caption);
      EXPECT_FALSE(w.picScreen(9)->isEnabled()) << "the stopped start screen takes no click";
    }
    // Whatever the type, no stage object may be left behind once its preparation failed.
    EXPECT_FALSE(w.cBattleField);
    EXPECT_FALSE(w.cAdventureStage);
    EXPECT_FALSE(w.cPictureStage);
    EXPECT_FALSE(w.cMovie);
    window.reset();
  }
}

// An empty enemy team name and an enemy party file cut down to five bytes both stop the battle at
// start screen 9 with a reason in the caption, with no battle field and no second player kept.
TEST_F(PlayerTest, EnemyPartyFailuresStopTheBattle) {
  struct Case {
    const char* team;
    bool breakParty;
    const char* caption;
  } const cases[] = {
      {"", false, "팀２가 설정되어 있지 않습니다."},
      {"goblins", true, "플레이어２를 불러올 수 없습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    dialogs->Clear();
    OneScene([&](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, 1);
      s.SetBattleStageFile(0, 0, "meadow");
      s.SetBattleStageEnemyTeam(0, 0, c.team);
    });
    // The original party file is read first so it can be written back after the case for the next
    // one.
    std::string party = TempDir::Read(ScenarioFile("gorvpl2.gorv"));
    if (c.breakParty) settings.dir().Write("app/Scenarios/DawnBlade/gorvpl2.gorv", "short");
    gv::frmEngineMain& w = ToStartScreen();
    // The reader names the file it could not read before the caption says why the battle stopped.
    std::vector<std::string> boxes;
    // Only the broken file brings a message box, answered with Ok ahead of time; its text is the
    // file path followed by the reader's failure and detail.
    if (c.breakParty) {
      dialogs->AnswerMsgBox(gv::mb::Ok);
      boxes.push_back(ScenarioFile("gorvpl2.gorv") + " 열 수 없습니다.\r\n상세：파일에　더　이상　데이터가　없습니다．");
    }
    w.picScreen_Click(9);
    // The whole list is compared, so the empty-team case must show no box at all.
    EXPECT_EQ(dialogs->Messages(), boxes);
    EXPECT_EQ(w.CurrentScreen(), 9);
    EXPECT_EQ(Caption(), std::string("Vantorra 플레이어 - ") + c.caption);
    EXPECT_FALSE(w.cBattleField);
    EXPECT_FALSE(w.HasP2());
    settings.dir().Write("app/Scenarios/DawnBlade/gorvpl2.gorv", party);
    window.reset();
  }
}

// Clicks posted on the start picture while a battle or town is being set up must neither pass the
// stage over nor set it up twice.
TEST_F(PlayerTest, ClicksOnTheLoadingPictureWhileAStageIsSetUpChangeNothing) {
  // The clicks arrive in the set-up's first wait with events (the music's).
  struct Case {
    const char* name;
    std::uint8_t type;
    const char* file;
    std::int16_t screen;
  } const cases[] = {
      {"battle", 1, "meadow", 14},
      {"town", 2, "village", 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Battle and town fields get the same file and the battle gets an enemy team, so one edit
    // serves both cases; the ending at column 1 is what the walk would reach if the stage were
    // passed over.
    OneScene([&](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, c.type);
      s.SetBattleStageFile(0, 0, c.file);
      s.SetBattleStageEnemyTeam(0, 0, "goblins");
      s.SetAdventureStageFile(0, 0, c.file);
      s.SetSceneType(1, 0, 6);  // the ending after it
    });
    int opened = 0;
    // The callback registers a CountingScreen that raises opened on each opening, as the battle or
    // the town screen depending on the type.
    gv::frmEngineMain& w = ToStartScreen(0, [&](gv::frmEngineMain& m) {
      auto screen = std::make_unique<CountingScreen>(&opened);
      if (c.type == 1)
        m.RegisterBattleScreen(std::move(screen));
      else
        m.RegisterTownScreen(std::move(screen));
    });
    int posted = 0;
    {
      // The callback gets a time in milliseconds; from 500 on, and only while screen 9 still
      // shows, it posts up to three clicks on the start picture.
      WatchingClock watch(clock.clock(), [&](std::uint32_t ms) {
        if (ms >= 500 && posted < 3 && w.CurrentScreen() == 9) {
          PostClick(w.picScreen(9));
          ++posted;
        }
      });
      // The click runs inside the watcher's scope, so the posted clicks arrive during the set-up
      // it starts.
      w.picScreen_Click(9);
    }
    ASSERT_GT(posted, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CurrentScreen(), c.screen) << "the stage is played, not passed over";
    EXPECT_EQ(opened, 1) << "the stage is set up once";
    EXPECT_EQ(w.cScena().CurrentSceneX(), 0);
    window.reset();
  }
}

// Once a failed stage has stopped start screen 9, a click delivered through the event loop changes
// neither the screen, the caption, the sounds played nor the story's column.
TEST_F(PlayerTest, AStoppedStartScreenStaysStoppedWhenClicked) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 1);
    s.SetBattleStageFile(0, 0, "meadow");
    s.SetBattleStageEnemyTeam(0, 0, "");
    s.SetSceneType(1, 0, 5);
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 9);
  const std::string caption = Caption();
  const std::size_t sounds = waves.calls().size();
  PostClick(w.picScreen(9));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.CurrentScreen(), 9);
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(waves.calls().size(), sounds) << "not even a click sound";
  EXPECT_EQ(w.cScena().CurrentSceneX(), 0);
}

// The team named here has no file; the battle still starts on screen 14 against a formation count
// of 0, with the battle field wired to the window.
TEST_F(PlayerTest, ABattleWithoutItsTeamFileStartsAgainstAnEmptyPartyOnTheBattleScreen) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 1);
    s.SetBattleStageFile(0, 0, "meadow");
    s.SetBattleStageEnemyTeam(0, 0, "nobody");
  });
  // Fast drawing is written to the player's settings and then read again by InitProgramValues, so
  // the new battle field is expected to carry FastDraw.
  gv::WriteRegString(gv::kPlayerKey, "fastdraw", "1");
  gv::InitProgramValues();
  int opened = 0, ticks = 0;
  gv::frmEngineMain& w = ToStartScreen(0, [&](gv::frmEngineMain& m) {
    m.RegisterBattleScreen(std::make_unique<CountingScreen>(&opened, &ticks));
    // The message picture is shrunk to 100 by 40 so the 288 by 96 checked later can only come from
    // the battle set-up.
    m.picBattleMessage()->resize(100, 40);
  });
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 14);
  EXPECT_EQ(w.cP2().TeamFormationCount(), 0);
  ASSERT_TRUE(w.cBattleField);
  EXPECT_TRUE(w.cBattleField->FastDraw);
  EXPECT_EQ(w.cBattleField->vPicControl, w.picField());
  EXPECT_EQ(w.cBattleField->vForm, &w);
  EXPECT_EQ(w.cBattleField->File().SelectedCommand, -1);
  EXPECT_EQ(w.picBattleMessage()->size(), QSize(288, 96));
  EXPECT_FALSE(w.picField()->isEnabled());
  EXPECT_TRUE(w.picBG().Exists(1)) << "the battle background stays for the battle's set-up page";
  EXPECT_EQ(opened, 1);
  // The battle timer runs, and one timer call is expected to reach the screen's Tick once.
  EXPECT_TRUE(w.tmrScreen14()->isActive());
  w.tmrScreen14_Timer();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(MusicPlayer()->FileName(), ScenarioFile("march.mus.r1"));
  // A won battle hands back to the start screen, and the story moves on.
  w.ShowScreen(9);
  // Showing start screen 9 again moves the walk on; here it ends on game-over screen 12.
  EXPECT_EQ(w.CurrentScreen(), 12);
}

// The jump at (0,0) targets (5,2), a game-over scene shown as screen 12; when its condition fails
// the walk goes on to column 1, a picture stage on screen 11.
TEST_F(PlayerTest, JumpsFollowTheirConditions) {
  struct Case {
    // valueType picks the value compared with min and max (0 none, 5 the party's funds, 6 members
    // taking part), key names a key item the party must hold, and funds is set on the party just
    // before the click.
    std::uint8_t valueType;
    std::int16_t min, max;
    const char* key;
    std::int32_t funds;
    bool jumps;
  } const cases[] = {
      {0, 0, 0, "", 0, true},              // no condition
      {0, 0, 0, "letter", 0, false},       // a key item the party lacks
      {0, 0, 0, "nosuchitem", 0, false},   // a key item no list holds
      {5, 0, 32767, "", 32767, true},      // funds inside the bounds
      {5, 0, 32767, "", 40000, false},     // funds above them
      {6, 1, 16, "", 0, true},             // members taking part
      {6, 10, 16, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.valueType) + " " + c.key + " " + std::to_string(c.funds));
    OneScene([&](gv::clsProjectGorvSTORY& s) {
      s.SetSceneType(0, 0, 7);
      s.SetGotoValueType(0, 0, c.valueType);
      s.SetGotoMin(0, 0, c.min);
      s.SetGotoMax(0, 0, c.max);
      s.SetGotoKeyItem(0, 0, c.key);
      s.SetGotoPositionX(0, 0, 5);
      s.SetGotoPositionY(0, 0, 2);
      s.SetSceneType(5, 2, 5);  // the target: game over
      s.SetSceneType(1, 0, 3);  // past the jump: a picture stage
      s.SetPictureStageFile(1, 0, "forest");
    });
    gv::frmEngineMain& w = ToStartScreen();
    w.cP1().SetTeamWarFunds(c.funds);
    w.picScreen_Click(9);
    EXPECT_EQ(w.CurrentScreen(), c.jumps ? 12 : 11);
    EXPECT_FALSE(w.cOwner->NoNext()) << "the jump's target was consumed";
    window.reset();
  }
}

// Stopped the first time the walk comes back to it, and the play left for the title.
TEST_F(PlayerTest, AJumpThatLeadsToItselfIsStoppedWithAMessage) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 7);
    s.SetGotoPositionX(0, 0, 0);
    s.SetGotoPositionY(0, 0, 0);
  });
  gv::frmEngineMain& w = ToStartScreen();
  const std::uint32_t before = clock.clock().Now();
  w.picScreen_Click(9);
  // Unlike the stage failures, which wait at least 5000 ms, the endless loop is left in under 5000
  // ms of the test clock, back on title screen 1.
  EXPECT_LT(clock.clock().Now() - before, 5000u);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(gv::PlayStarted);
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 장면이 끝없이 되풀이되어 더 진행할 수 없습니다.");
}

// A random jump that retries until its draw holds, through a party setting
// that gives member 1 a level on each round, and a jump back.
void RandomRetry(gv::clsProjectGorvSTORY& s, std::int16_t min, std::int16_t max) {
  // Type 8 draws a value from 0 to 99; a draw inside min and max jumps to (5,0), one outside goes
  // on to column 1.
  s.SetSceneType(0, 0, 7);
  s.SetGotoValueType(0, 0, 8);
  s.SetGotoMin(0, 0, min);
  s.SetGotoMax(0, 0, max);
  s.SetGotoPositionX(0, 0, 5);
  s.SetGotoPositionY(0, 0, 0);
  s.SetSceneType(1, 0, 8);
  // Member 1 gains one level on each pass, so the passes can be counted from the unit's
  // experience.
  s.SetMemberLevelUp(1, 0, 1, 1);
  s.SetSceneType(2, 0, 7);  // back to the draw
  s.SetSceneType(5, 0, 3);  // the draw's target
  s.SetPictureStageFile(5, 0, "forest");
}

// With bounds 90 to 99 the draws 10, 50 and 20 fail and 94 holds: going by
// RandomJumpsDrawZeroToNinetyNine, a draw r gives r times 99 rounded half to even, so 0.95 gives
// 94.05, that is 94.
TEST_F(PlayerTest, ARandomJumpRetriesUntilItsDrawHolds) {
  OneScene([](gv::clsProjectGorvSTORY& s) { RandomRetry(s, 90, 99); });
  gv::frmEngineMain& w = ToStartScreen();
  const std::int16_t exp = w.cP1().ResUnit(1).UnitExp();
  gv::SetRandomSequence({0.1, 0.5, 0.2, 0.95});  // three draws fail, the fourth gives 94
  w.picScreen_Click(9);
  gv::SetRandomSequence({});
  EXPECT_EQ(w.CurrentScreen(), 11) << Caption();
  EXPECT_EQ(w.cScena().CurrentSceneX(), 5);
  // Each level from the party setting adds 100 experience, so three rounds add 300.
  EXPECT_EQ(w.cP1().ResUnit(1).UnitExp(), exp + 300) << "three rounds through the party setting";
}

TEST_F(PlayerTest, ARandomJumpThatNeverHoldsEndsAfterABoundOfHopsWithoutAWaitPerHop) {
  // Draws run from 0 to 99, so bounds of 100 to 200 do not hold and the walk keeps going round
  // until it is stopped.
  OneScene([](gv::clsProjectGorvSTORY& s) { RandomRetry(s, 100, 200); });
  gv::frmEngineMain& w = ToStartScreen();
  const std::uint32_t before = clock.clock().Now();
  w.picScreen_Click(9);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 장면이 끝없이 되풀이되어 더 진행할 수 없습니다.");
  EXPECT_EQ(w.cP1().ResUnit(1).UnitExp(), 9999) << "the walk went round thousands of times";
  EXPECT_LT(clock.clock().Now() - before, 10000u) << "no wait per round";
}

// A cycle after a random jump, without one on its way, ends at its first return.
TEST_F(PlayerTest, ACycleBeyondARandomJumpIsStillStoppedAtItsFirstReturn) {
  // The draw holds at once and goes to (5,0), made a party setting here; (6,0) then jumps back to
  // column 5, a loop with no random jump in it, so exactly one level is given before the return is
  // caught.
  OneScene([](gv::clsProjectGorvSTORY& s) {
    RandomRetry(s, 0, 99);  // holds at once: on to (5, 0)
    s.SetSceneType(5, 0, 8);
    s.SetMemberLevelUp(5, 0, 1, 1);
    s.SetSceneType(6, 0, 7);
    s.SetGotoPositionX(6, 0, 5);
  });
  gv::frmEngineMain& w = ToStartScreen();
  const std::int16_t exp = w.cP1().ResUnit(1).UnitExp();
  w.picScreen_Click(9);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_EQ(Caption(), "Vantorra 플레이어 - 장면이 끝없이 되풀이되어 더 진행할 수 없습니다.");
  EXPECT_EQ(w.cP1().ResUnit(1).UnitExp(), exp + 100);
}

// Column 40 lies outside the story, so the walk goes on past the jump to the game-over scene at
// column 3.
TEST_F(PlayerTest, AJumpOutsideTheStoryIsNotTaken) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 7);
    s.SetGotoPositionX(0, 0, 40);
    s.SetSceneType(3, 0, 5);
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_EQ(w.cScena().CurrentSceneX(), 3);
}

// The walk starts at column 2, so it runs past the end to column 32, one past the last column 31,
// shows game-over screen 12, and one timer call there returns to the title and stops that timer.
TEST_F(PlayerTest, EmptyStoriesAndStoriesRunningPastTheirEndGoToGameOver) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetStartUpPositionX(2);
    s.SetSceneType(0, 0, 3);  // left of the start: never reached
    s.SetPictureStageFile(0, 0, "forest");
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 12);
  EXPECT_EQ(w.cScena().CurrentSceneX(), 32);
  EXPECT_TRUE(w.tmrScreen(12)->isActive());
  w.tmrScreen_Timer(12);
  EXPECT_EQ(w.CurrentScreen(), 1);
  EXPECT_FALSE(gv::PlayStarted);
  EXPECT_FALSE(w.tmrScreen(12)->isActive());
}

TEST_F(PlayerTest, AStageAtTheLastColumnIsFollowedByGameOver) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetStartUpPositionX(31);
    s.SetSceneType(31, 0, 3);
    s.SetPictureStageFile(31, 0, "forest");
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 11);
  ASSERT_TRUE(PlayPictureStage(w));
  EXPECT_EQ(w.CurrentScreen(), 12);
}

// The party setting joins members 3 and 4, gives member 1 255 levels, makes member 2 normal then
// guest and gives the letter, against a party where member 3 is lost and out and the letter count
// is already 99.
TEST_F(PlayerTest, PartySettingsKeepLostMembersOutAndKeyItemsAt99) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 8);
    s.SetMemberBeJoin(0, 0, 3, 1);
    s.SetMemberBeJoin(0, 0, 4, 1);
    s.SetMemberLevelUp(0, 0, 1, 255);
    s.SetMemberBeNormal(0, 0, 2, 1);
    s.SetMemberBeGuest(0, 0, 2, 1);
    s.SetTakeKeyItem(0, 0, "letter");
    s.SetSceneType(1, 0, 5);
  });
  gv::frmEngineMain& w = ToStartScreen();
  gv::clsProjectGorvPlayer& party = w.cP1();
  party.SetMemberLost(3, 1);
  party.SetMemberNotJoin(3, 1);
  const std::int16_t letter = party.TakeItemIndex(gv::clsProjectGorvPlayer::ItemKey, "letter");
  ASSERT_GE(letter, 1);
  party.SetTeamTakeKeyItemCount(letter, 99);
  w.picScreen_Click(9);
  EXPECT_EQ(w.CurrentScreen(), 12);
  EXPECT_EQ(party.MemberNotJoin(3), 1) << "a lost member stays out";
  EXPECT_EQ(party.MemberNotJoin(4), 0);
  // 255 levels at 100 experience each go past 9999, so the experience stops there.
  EXPECT_EQ(party.ResUnit(1).UnitExp(), 9999) << "a level-up beyond 16 bits is held at the cap";
  EXPECT_EQ(party.MemberRole(2), gv::clsProjectGorvPlayer::RoleGuest) << "the last role set wins";
  EXPECT_EQ(party.TeamTakeKeyItemCount(letter), 99);
}

// A movie error with the unknown-format code or with code 5 shows its own message in one
// exclamation box, closes the movie and goes on to screen 12; a stop reported afterwards does not
// move the walk again.
TEST_F(PlayerTest, AMovieThatCannotPlayIsReportedAndTheStoryGoesOn) {
  struct Case {
    std::int16_t code;
    const char* message;
  } const cases[] = {{gv::kMediaUnknownFormat, "파일 읽어오기에 실패했습니다. 형식을 인식할 수 없습니다."},
                     {5, "MOVIE 실행에 실패했습니다."}};
  for (const Case& c : cases) {
    dialogs->Clear();
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    EXPECT_EQ(w.amvScreen10Area()->pos(), QPoint(480, 360)) << "parked outside the screen";
    dialogs->AnswerMsgBox(gv::mb::Ok);
    MoviePlayer()->ReportError(c.code, "broken");
    EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(dialogs->shown().back().style, gv::mb::Exclamation);
    EXPECT_EQ(MoviePlayer()->files.back(), "") << "the movie is closed";
    EXPECT_EQ(w.CurrentScreen(), 12);
    MoviePlayer()->ReportState(gv::MediaState::Stopped);
    EXPECT_EQ(w.CurrentScreen(), 12) << "a late stop does not leave twice";
    window.reset();
  }
}

// An opened movie is centred on the 480 by 360 screen: a 160 by 120 area goes to ((480-160)/2,
// (360-120)/2) = (160, 120), and a pause keeps screen 10.
TEST_F(PlayerTest, APausedMovieStaysAndAnOpenMovieIsCentred) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 4);
    s.SetMovieStageFile(0, 0, "opening");
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 10);
  w.amvScreen10Area()->resize(160, 120);
  MoviePlayer()->ReportOpen();
  EXPECT_EQ(w.amvScreen10Area()->pos(), QPoint(160, 120));
  MoviePlayer()->ReportState(gv::MediaState::Paused);
  EXPECT_EQ(w.CurrentScreen(), 10);
  w.close();
  EXPECT_TRUE(fs::exists(ScenarioFile("opening.stm.r1"))) << "the movie's own file plays and stays";
}

// A movie that reports nothing (no device to end it, an open that never
// completes) still leaves its stage on a click, on the stage or on the
// movie; the movie is closed, and a late stop does not leave twice.
TEST_F(PlayerTest, AClickLeavesTheMovieStage) {
  // Runs once with a movie that never reported opening, clicked on the stage picture, and once
  // with one opened and running, clicked on the movie area.
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "running" : "never opened");
    gv::frmEngineMain& w = ToMovieStage();
    ASSERT_EQ(w.CurrentScreen(), 10);
    if (opened) {
      MoviePlayer()->ReportOpen();
      MoviePlayer()->ReportState(gv::MediaState::Running);
    }
    // The cast gives both arms of the conditional the same QWidget pointer type.
    PostClick(opened ? static_cast<QWidget*>(w.amvScreen10Area()) : w.picScreen(10));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CurrentScreen(), 12);
    EXPECT_EQ(MoviePlayer()->files.back(), "") << "the movie is closed";
    EXPECT_TRUE(w.amvScreen10Area()->isHidden());
    MoviePlayer()->ReportState(gv::MediaState::Stopped);
    EXPECT_EQ(w.CurrentScreen(), 12);
    EXPECT_TRUE(dialogs->Messages().empty());
    window.reset();
  }
}

// The step is worked out from the clock at 120 ms a step, not counted from timer calls: 119 ms
// give step 0, 120 give step 1, and 120 times 999 more give 1000, though the timer fires every 20
// ms.
TEST_F(PlayerTest, StaffRollStepsFollowTheClock) {
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 6);
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 15);
  EXPECT_TRUE(w.tmrScreen15()->isActive());
  EXPECT_EQ(w.tmrScreen15()->interval(), 20);
  ASSERT_TRUE(w.picBG().Exists(4));
  EXPECT_EQ(w.picBG().At(4)->height(), 5760);
  clock.clock().Advance(119);
  w.tmrScreen15_Timer();
  EXPECT_EQ(w.StaffRollStep, 0) << "within the first step nothing moves";
  clock.clock().Advance(1);
  w.tmrScreen15_Timer();
  EXPECT_EQ(w.StaffRollStep, 1);
  // The first 20 steps show the bottom screen of the end picture.
  gv::TrueColorImage end = w.picBG().At(5)->Image();
  EXPECT_EQ(w.picScreen(15)->Image().Pixel(5, 5), end.Pixel(5, 5400 + 5));
  clock.clock().Advance(120 * 999);  // a late timer jumps
  w.tmrScreen15_Timer();
  EXPECT_EQ(w.StaffRollStep, 1000);
  // A click ends the roll early: title screen 1, slots 4 and 5 released, the timer stopped and the
  // music off.
  w.picScreen_Click(15);
  EXPECT_EQ(w.CurrentScreen(), 1) << "a click ends the roll";
  EXPECT_FALSE(w.picBG().Exists(4));
  EXPECT_FALSE(w.picBG().Exists(5));
  EXPECT_FALSE(w.tmrScreen15()->isActive());
  EXPECT_EQ(MusicPlayer()->PlayCount(), 0);
}

// Credit scroll kind 3 is written into the scenario project before the story is edited; with it
// the credits picture in slot 4 stays all black and the end picture is shown from its top row.
TEST_F(PlayerTest, AnOddCreditScrollLeavesTheRollBlackOverTheEndPicturesTop) {
  gv::clsProjectGORV project;
  ASSERT_TRUE(project.InputFile(Scenario()));
  project.SetCreditScroll(3);
  ASSERT_TRUE(project.OutputFile(Scenario()));
  OneScene([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(0, 0, 6);
  });
  gv::frmEngineMain& w = ToStartScreen();
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 15);
  const gv::TrueColorImage& credits = w.picBG().At(4)->Image();
  bool black = true;
  // Samples every seventh row and every third column of the 480 by 5760 picture, stopping at the
  // first pixel that is not 0.
  for (int y = 0; y < 5760 && black; y += 7)
    for (int x = 0; x < 480 && black; x += 3) black = credits.Pixel(x, y) == 0;
  EXPECT_TRUE(black);
  clock.clock().Advance(120 * 500);
  w.tmrScreen15_Timer();
  const gv::TrueColorImage& end = w.picBG().At(5)->Image();
  EXPECT_EQ(w.picScreen(15)->Image().Pixel(100, 100), end.Pixel(100, 100));
}

}  // namespace
}  // namespace gvtest
