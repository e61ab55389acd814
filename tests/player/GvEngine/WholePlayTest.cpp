// The player as its program puts it together: the start procedure, then the
// battle and town screens registered, playing the sample scenario from the
// title menu through the prologue, the opening movie, the village (saved
// into a slot and left for the title), a play continued from that slot, the
// battle on the battle screen's own commands, the epilogue and the staff
// roll; one window playing again after a battle lost; a weapon bought and
// put on in the town carried into the battle; a party continued from a slot
// in a program started afresh; a town after a battle; and the sample played
// from a copy whose file names are all in capitals.
#include <algorithm>

#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "player/GvEngine/PlayerScreens.h"
#include "player/battle/BattleFixture.h"
#include "player/town/TownFixture.h"
#include "resources/MessageLayout.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResUnit.h"

namespace gvtest {
namespace {

class WholePlayTest : public BattleTest {
 protected:
  ~WholePlayTest() override {
    window.reset();
    std::error_code ec;
    fs::current_path(cwd_, ec);
  }

  // Screens of a second play in one test are kept under names of their own.
  std::string shotPrefix;
  void Shot(QWidget* w, const std::string& name) { SaveScreen(w, shotPrefix + name); }

  // The program's start: the start procedure, then the two screens.
  gv::frmEngineMain& Start() {
    window = gv::EngineMain();
    screen = &gv::InstallStageScreens(*window);
    window->picScreen_Click(0);
    return *window;
  }
  // From the title through the scenario list to the start screen of the
  // play-data list's row (0: a new play).
  void ToStartScreenOf(int row) {
    gv::frmEngineMain& w = *window;
    w.TitleMenuCommand(0);
    w.pbtScreen2List_Click(0);
    w.ScenarioListCommand(0);
    ASSERT_EQ(w.CurrentScreen(), 6);
    w.pbtScreen6List_Click(static_cast<std::int16_t>(row));
    w.pbtScreen6Menu_Click(0);
    ASSERT_EQ(w.CurrentScreen(), 9) << Caption();
  }
  // A new play's prologue and opening movie, up to the village.
  void NewPlayToTheVillage() {
    gv::frmEngineMain& w = *window;
    ToStartScreenOf(0);
    w.picScreen_Click(9);
    ASSERT_EQ(w.CurrentScreen(), 11);
    ASSERT_NO_FATAL_FAILURE(PrologueWithAPortrait());
    ASSERT_TRUE(PlayPictureStage(w));
    ASSERT_EQ(w.CurrentScreen(), 10);
    ASSERT_NE(MoviePlayer(), nullptr);
    MoviePlayer()->ReportOpen();
    MoviePlayer()->ReportState(gv::MediaState::Stopped);
    ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
    ASSERT_EQ(TownPage(), 0);
  }
  // The prologue up to its second page, where the healer speaks: her
  // portrait shows whole in the message window.
  void PrologueWithAPortrait() {
    gv::frmEngineMain& w = *window;
    auto drawn = [&w](int page) {
      return w.cPictureStage && w.cPictureStage->CurrentPage == page && !w.cPictureStage->NextPage;
    };
    for (int i = 0; i < 400 && w.CurrentScreen() == 11 && !drawn(2); ++i) {
      clock.clock().Advance(5);
      w.tmrScreen11_Timer();
      if (drawn(1)) w.picMessage_Click();
    }
    ASSERT_TRUE(drawn(2));
    gv::clsResUnit healer;
    ASSERT_TRUE(healer.InputFile(ScenarioFile(w.cPictureStage->PageUnit(2) + ".unt")));
    gv::TrueColorImage face;
    ASSERT_TRUE(gv::PictureBox::ReadPicture(healer.TempFilePath(), face));
    auto* message = w.findChild<gv::PictureBox*>("picMessage");
    ASSERT_NE(message, nullptr);
    // Every pixel of the face but its black (transparent) ones, in the portrait's place.
    int shown = 0, missing = 0;
    for (int y = 0; y < std::min(face.Height(), gv::kPortraitHeight); ++y)
      for (int x = 0; x < std::min(face.Width(), gv::kPortraitWidth); ++x) {
        const std::uint32_t pixel = face.Pixel(x, y);
        if ((pixel & 0xFFFFFF) == 0) continue;
        ++(message->Image().Pixel(gv::kPortraitLeft + x, gv::kPortraitTop + y) == pixel ? shown : missing);
      }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(missing, 0);
    Shot(w.picScreen(11), "whole_prologue_portrait");
  }
  void TownCommands(std::initializer_list<int> commands) {
    for (int n : commands) ChooseInTown(*window, clock.clock(), n);
  }
  std::int16_t TownPage() const { return window->cAdventureStage ? window->cAdventureStage->CurrentPage : -1; }
  std::string Slot(int n, const std::string& folder = "") const {
    return (folder.empty() ? ScenarioFolder() : folder) + "/data" + std::to_string(n) + "/";
  }
  // From the village's main page east to the meadow, the members who take
  // part placed beside the hero; the battle running.
  void DepartToTheBattle() {
    gv::frmEngineMain& w = *window;
    TownCommands({4, 1});
    ASSERT_EQ(w.CurrentScreen(), 14) << Caption();
    ASSERT_TRUE(w.cBattleField);
    ASSERT_EQ(Page(), 0);
    formationValues = HeroValues();
    std::vector<std::int16_t> joined;
    for (std::int16_t m = 2; m <= 4; ++m)
      if (w.cP1().MemberNotJoin(m) == 0 && w.cP1().MemberRole(m) != gv::clsProjectGorvPlayer::RoleGuest)
        joined.push_back(m);
    for (std::size_t i = 0; i < joined.size(); ++i) {
      for (int k = 0; k < 16 && Field().File().SelectedUnitNumber != joined[i]; ++k) FormationCommand(9);
      FormationCommand(static_cast<std::int16_t>(i + 2));
    }
    Shot(&w, "whole_formation");
    StartBattle();
  }
  // The hero's values as the formation and the battle read them.
  std::vector<int> HeroValues() const {
    const gv::clsResUnit& hero = window->cP1().ResUnit(1);
    return {hero.UnitNowWpDEF(), hero.UnitNowWpPRT(), hero.UnitNowMgDEF(), hero.UnitNowMgPRT(),
            hero.UnitNowSpeed(), hero.UnitNowMove(),  hero.UnitNowJump(),  hero.UnitNowWpATK()};
  }
  std::vector<int> formationValues;  // the hero's, when the last formation window opened
  // The staff roll to its end, back at the title.
  void StaffRoll() {
    gv::frmEngineMain& w = *window;
    ASSERT_EQ(w.CurrentScreen(), 15) << Caption();
    clock.clock().Advance(120 * 600);
    w.tmrScreen15_Timer();
    Shot(w.picScreen(15), "whole_staff_roll");
    clock.clock().Advance(120 * 1600);
    w.tmrScreen15_Timer();
    w.tmrScreen15_Timer();
    ASSERT_EQ(w.CurrentScreen(), 1);
    EXPECT_FALSE(gv::PlayStarted);
  }
  // The sample played from the title: a new play through the prologue and
  // the opening movie to the village, saved into slot 2 and left; continued
  // from that slot, the battle won, the epilogue and the staff roll. The
  // scenario lies in `folder`.
  void PlayFromTheTitleToTheStaffRoll(const std::string& folder) {
    RestartRandom();
    gv::frmEngineMain& w = Start();
    ASSERT_EQ(w.CurrentScreen(), 1);
    Shot(&w, "whole_title");
    NewPlayToTheVillage();
    EXPECT_EQ(w.cScena().CurrentSceneX(), 3);
    for (int i = 0; i < 4; ++i) TownTick(w, clock.clock());
    Shot(w.picScreen(13), "whole_village");

    // Saved into slot 2; the data page's end leads back to the title.
    w.cP1().SetTeamWarFunds(777);
    TownCommands({3, 1, 2});
    ASSERT_EQ(TownPage(), 61) << Caption();
    ASSERT_TRUE(fs::exists(Slot(2, folder) + "save.gsv"));
    TownCommands({5, 3, 2});
    ASSERT_EQ(w.CurrentScreen(), 1) << Caption();
    EXPECT_FALSE(gv::PlayStarted);

    // Continued from slot 2 (the list's row 1, "1."): the village as saved.
    w.TitleMenuCommand(0);
    w.pbtScreen2List_Click(0);
    w.ScenarioListCommand(0);
    EXPECT_EQ(w.pbtScreen6List(1)->Caption().rfind("1. Lv: ", 0), 0u) << w.pbtScreen6List(1)->Caption();
    Shot(&w, "whole_play_data_saved");
    w.pbtScreen6List_Click(1);
    w.pbtScreen6Menu_Click(0);
    ASSERT_EQ(w.CurrentScreen(), 9) << Caption();
    w.picScreen_Click(9);
    ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
    EXPECT_EQ(gv::DataFolder, Slot(2, folder));
    EXPECT_EQ(w.cP1().TeamWarFunds(), 777);
    EXPECT_EQ(w.cScena().CurrentSceneX(), 3);

    // East to the meadow; won, the bonus is paid and the epilogue follows.
    ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
    Shot(&w, "whole_battle");
    const std::int32_t funds = w.cP1().TeamWarFunds();
    ASSERT_EQ(FightToTheEnd(), 11) << Caption();
    EXPECT_EQ(w.cP1().TeamWarFunds(), funds + 300);
    EXPECT_FALSE(w.cBattleField);
    EXPECT_EQ(w.cScena().CurrentSceneX(), 7);
    w.tmrScreen11_Timer();
    Shot(&w, "whole_epilogue");
    ASSERT_TRUE(PlayPictureStage(w));
    ASSERT_NO_FATAL_FAILURE(StaffRoll());
    EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
  }

  struct Asked {
    std::string file;  // the scenario's part of the path in capitals
    bool existed;
  };
  // Every file the media players were asked to open, in order, the path
  // from the scenario folder `folder` on in capitals, so that plays of
  // copies compare.
  std::vector<Asked> MediaAsked(const std::string& folder) const {
    std::vector<Asked> asked;
    for (const gv::RecordingMediaPlayer* p : media.players)
      for (std::size_t i = 0; i < p->files.size(); ++i) {
        std::string f = p->files[i];
        if (f.empty()) continue;
        if (f.rfind(folder + "/", 0) == 0) f = "<scenario>/" + gv::UpperAscii(f.substr(folder.size() + 1));
        asked.push_back({f, p->existed[i]});
      }
    return asked;
  }

 private:
  fs::path cwd_ = fs::current_path();
};

TEST_F(WholePlayTest, TheSampleIsPlayedFromTheTitleThroughASavedTownAndAWonBattleToTheStaffRoll) {
  PlayFromTheTitleToTheStaffRoll(ScenarioFolder());
}

// A scenario copied from a case-insensitive disk, every file name in
// capitals: the same play asks the media players for the same tunes and
// movies, each by a path that exists.
TEST_F(WholePlayTest, TheSampleWithItsFileNamesInCapitalsPlaysTheSameTunesAndMovies) {
  const std::string capitals = App() + "/Scenarios/DawnCaps";
  fs::create_directories(capitals);
  for (const auto& e : fs::directory_iterator(ScenarioFolder()))
    if (e.is_regular_file()) fs::copy_file(e.path(), capitals + "/" + gv::UpperAscii(e.path().filename().string()));

  ASSERT_NO_FATAL_FAILURE(PlayFromTheTitleToTheStaffRoll(ScenarioFolder()));
  const std::vector<Asked> plain = MediaAsked(ScenarioFolder());
  window.reset();
  Register({capitals + "/DAWNBLADE.GVS"});
  shotPrefix = "capitals_";
  ASSERT_NO_FATAL_FAILURE(PlayFromTheTitleToTheStaffRoll(capitals));
  const std::vector<Asked> asked = MediaAsked(capitals);

  std::size_t tunes = 0;
  for (const Asked& a : plain) {
    EXPECT_TRUE(a.existed) << a.file;
    tunes += a.file.rfind("<scenario>/", 0) == 0;
  }
  EXPECT_GE(tunes, 3u) << "the scenario's tunes and its movie";
  ASSERT_EQ(asked.size(), plain.size());
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].file, plain[i].file) << i;
    EXPECT_TRUE(asked[i].existed) << asked[i].file;
  }
}

TEST_F(WholePlayTest, AfterABattleLostTheSameWindowPlaysOnFromASlotAndWins) {
  gv::frmEngineMain& w = Start();
  NewPlayToTheVillage();
  TownCommands({3, 1, 2});
  ASSERT_TRUE(fs::exists(Slot(2) + "save.gsv"));
  TownCommands({5});
  ASSERT_EQ(TownPage(), 0) << Caption();

  // The hero alone at the first level, against the sample's goblins.
  for (std::int16_t m = 2; m <= 4; ++m) w.cP1().SetMemberNotJoin(m, 1);
  w.cP1().SetPartyLevel(1, false, false);
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  ASSERT_EQ(FightToTheEnd(), 12) << Caption();
  SaveScreen(&w, "whole_game_over");
  // Keys while the game-over picture shows reach no screen.
  for (int key : {Qt::Key_Left, Qt::Key_Return, Qt::Key_Escape}) w.Form_KeyDown(key, false, false, false);
  EXPECT_EQ(w.CurrentScreen(), 12);
  w.picScreen_Click(12);
  ASSERT_EQ(w.CurrentScreen(), 1);

  // The saved play, in the window that lost: the battle is fought afresh.
  ASSERT_NO_FATAL_FAILURE(ToStartScreenOf(1));
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  for (std::int16_t m = 1; m <= 3; ++m) EXPECT_EQ(w.cP1().MemberDead(m), 0) << m;
  ASSERT_EQ(FightToTheEnd(), 11) << Caption();
  ASSERT_TRUE(PlayPictureStage(w));
  ASSERT_NO_FATAL_FAILURE(StaffRoll());
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(WholePlayTest, AWeaponBoughtAndPutOnInTheTownIsTheOneTheHeroFightsWith) {
  gv::frmEngineMain& w = Start();
  NewPlayToTheVillage();
  gv::clsResWeapon spear;
  ASSERT_TRUE(spear.InputFile(ScenarioFile("spear.wpn")));
  const std::int32_t funds = w.cP1().TeamWarFunds();

  // The shop's weapons: the spear marked once and paid for.
  TownCommands({2, 1, 1, 2, 9});
  ASSERT_EQ(TownPage(), 2) << Caption();
  EXPECT_EQ(w.cP1().TeamWarFunds(), funds - w.cAdventureStage->Price(2));
  TownCommands({4, 3});  // out of the shop
  ASSERT_EQ(TownPage(), 0) << Caption();

  // The hero's right hand: the spear from the stock's list in place of the sword.
  TownCommands({1, 1, 2});
  ASSERT_EQ(TownPage(), 12) << Caption();
  int row = 0;
  for (std::int16_t n = 1; n <= 20 && row == 0; ++n)
    if (w.cAdventureStage->CommandTitle(n) == spear.WeaponName()) row = n;
  ASSERT_GT(row, 0) << "the spear is listed";
  TownCommands({row});
  ASSERT_EQ(TownPage(), 11) << Caption();
  EXPECT_EQ(w.cP1().ResUnit(1).EquipWeaponR(), "spear");
  TownCommands({10, 17});
  ASSERT_EQ(TownPage(), 0) << Caption();

  // In the battle the hero carries the spear, in use.
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  const gv::clsResUnit& hero = screen->UnitOf(1);
  EXPECT_EQ(hero.EquipWeaponR(), "spear");
  EXPECT_TRUE(hero.EnabledWeaponR);
  EXPECT_EQ(hero.ResEquipWeapon(1).WeaponName(), spear.WeaponName());
  EXPECT_EQ(hero.ResEquipWeapon(1).WeaponRange(), spear.WeaponRange());
  ASSERT_EQ(FightToTheEnd(), 11) << Caption();
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(WholePlayTest, APartyContinuedFromASlotFightsWithTheValuesOfANewOneInTheSameGear) {
  Start();
  NewPlayToTheVillage();
  const std::vector<int> inTheVillage = HeroValues();
  TownCommands({3, 1, 2});
  ASSERT_TRUE(fs::exists(Slot(2) + "P1U1.unt"));
  TownCommands({5});
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  const std::vector<int> newPlay = HeroValues();
  EXPECT_EQ(inTheVillage, newPlay) << "the village already counts the equipment";
  EXPECT_EQ(formationValues, newPlay);

  // The saved party in a program started afresh, straight east into the battle.
  window.reset();
  Start();
  ASSERT_NO_FATAL_FAILURE(ToStartScreenOf(1));
  window->picScreen_Click(9);
  ASSERT_EQ(window->CurrentScreen(), 13) << Caption();
  EXPECT_EQ(gv::DataFolder, Slot(2));
  EXPECT_EQ(HeroValues(), newPlay) << "in the village";
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  EXPECT_EQ(formationValues, newPlay) << "in the formation window";
  EXPECT_EQ(HeroValues(), newPlay) << "in the battle";
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(WholePlayTest, AClickOnAGoblinsHeadInAWeaponsTargetPageStrikesTheGoblin) {
  gv::frmEngineMain& w = Start();
  NewPlayToTheVillage();
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  GiveTurn(1);
  ASSERT_EQ(Field().FullChargeUnit, 1);
  std::int16_t hx = -1, hy = -1;
  CellOf(1, hx, hy);
  // A goblin steps in front of the hero: its head is drawn over the hero's
  // cell and the cells behind it.
  const std::int16_t gx = hx, gy = static_cast<std::int16_t>(hy + 1);
  ASSERT_EQ(Field().File().FieldUnitIndex(gx, gy), 0);
  Field().SetUnitPosition(2, 1, static_cast<std::uint8_t>(gx), static_cast<std::uint8_t>(gy));
  gv::clsResUnit& goblin = screen->UnitOf(9);
  const std::int16_t hpBefore = goblin.UnitNowHP();

  // The hero's first ability, done with the sword in its hand.
  Command(2);
  ASSERT_EQ(screen->MenuPage, gv::BattleScreen::DoingMenu);
  Command(1);
  ASSERT_EQ(screen->MenuPage, gv::BattleScreen::DoingTarget);
  ASSERT_NE(gv::clsGorvBattleField::WeaponHandOf(screen->UnitOf(1).UnitSelectedJobAbilityForceType(1)), 0);
  ASSERT_EQ(Field().File().FieldGraphicTopIndex(gx, gy), 2) << "the goblin is in reach";

  const QPoint head = PictureTopOf(9);
  ASSERT_GE(head.x(), 0);
  const int clicks = ClickSounds(), errors = ErrorSounds();
  ClickOnField(head);
  EXPECT_EQ(ErrorSounds(), errors);
  EXPECT_EQ(ClickSounds(), clicks + 1);
  ASSERT_EQ(std::make_pair(Field().DoX, Field().DoY), std::make_pair(gx, gy)) << "the goblin's cell is the target";
  SaveScreen(&w, "whole_battle_goblin_head_clicked");
  Command(1);
  EXPECT_TRUE(screen->UnitActed);
  EXPECT_LT(goblin.UnitNowHP(), hpBefore) << "the goblin was struck";
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

TEST_F(WholePlayTest, TheWindowClosedOnAPageOfTheTownEndsTheProgramAndLeavesNoMovieCopy) {
  gv::frmEngineMain& w = Start();
  NewPlayToTheVillage();
  const std::string copy = ScenarioFile("opening.stm.r1.avi");
  EXPECT_FALSE(fs::exists(copy)) << "the movie plays from its own file";
  TownCommands({1, 1});
  ASSERT_EQ(TownPage(), 11) << Caption();
  w.close();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_FALSE(w.tmrScreen13()->isActive());
  // A tick and a press that were already queued find nothing to act on.
  TownTick(w, clock.clock());
  static_cast<gv::TownScreen*>(w.TownScreen())->picCmd_MouseDown(1, 1);
  window.reset();
  EXPECT_EQ(ends, 1);
}

TEST_F(WholePlayTest, AWonBattleLeadsToATownThatShowsItsSpoilsAndIsSavedAndContinued) {
  // The return after the battle is the village again; east of it the forest.
  EditStory([](gv::clsProjectGorvSTORY& s) {
    s.SetSceneType(5, 0, 2);
    s.SetSceneCaption(5, 0, "돌아온 마을");
    s.SetAdventureStageFile(5, 0, "village");
    s.SetAdventureStageBranch1(5, 0, "숲으로");
    s.SetAdventureStageLinkDirectionX(5, 0, 1, 6);
    s.SetAdventureStageLinkDirectionY(5, 0, 1, 0);
    s.SetSceneType(6, 0, 3);
    s.SetSceneCaption(6, 0, "숲");
    s.SetPictureStageFile(6, 0, s.PictureStageFile(4, 1));
  });
  gv::frmEngineMain& w = Start();
  NewPlayToTheVillage();
  ASSERT_NO_FATAL_FAILURE(DepartToTheBattle());
  const std::int32_t funds = w.cP1().TeamWarFunds();
  const std::int32_t exp = w.cP1().ResUnit(1).UnitExp();
  ASSERT_EQ(FightToTheEnd(), 13) << Caption();

  // The town after the battle: its own page, the battle's windows gone.
  EXPECT_EQ(w.cScena().CurrentSceneX(), 5);
  ASSERT_EQ(TownPage(), 0);
  EXPECT_FALSE(w.cBattleField);
  EXPECT_FALSE(w.tmrScreen14()->isActive());
  EXPECT_TRUE(screen->picBattleWindow().isHidden());
  EXPECT_EQ(w.cP1().TeamWarFunds(), funds + 300);
  EXPECT_GT(w.cP1().ResUnit(1).UnitExp(), exp);
  for (int i = 0; i < 4; ++i) TownTick(w, clock.clock());
  SaveScreen(&w, "whole_town_after_battle");
  // Keys go to the town: down moves its highlight.
  const std::int16_t active = w.cAdventureStage->ActiveCommand;
  w.Form_KeyDown(Qt::Key_Down, false, false, false);
  EXPECT_NE(w.cAdventureStage->ActiveCommand, active);

  // Saved into slot 3 and continued: the town after the battle, the spoils kept.
  const std::int32_t won = w.cP1().TeamWarFunds();
  const std::int32_t wonExp = w.cP1().ResUnit(1).UnitExp();
  TownCommands({3, 1, 3, 5, 3, 2});
  ASSERT_EQ(w.CurrentScreen(), 1) << Caption();
  ASSERT_NO_FATAL_FAILURE(ToStartScreenOf(2));
  w.picScreen_Click(9);
  ASSERT_EQ(w.CurrentScreen(), 13) << Caption();
  EXPECT_EQ(w.cScena().CurrentSceneX(), 5);
  EXPECT_EQ(w.cP1().TeamWarFunds(), won);
  EXPECT_EQ(w.cP1().ResUnit(1).UnitExp(), wonExp);

  // East: the forest's pictures, the epilogue and the staff roll.
  TownCommands({4, 1});
  ASSERT_EQ(w.CurrentScreen(), 11) << Caption();
  EXPECT_EQ(w.cScena().CurrentSceneX(), 6);
  // The two picture stages follow each other on the same screen.
  ASSERT_TRUE(PlayPictureStage(w));
  EXPECT_EQ(w.cScena().CurrentSceneX(), 8);
  ASSERT_NO_FATAL_FAILURE(StaffRoll());
  EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages().front();
}

}  // namespace
}  // namespace gvtest
