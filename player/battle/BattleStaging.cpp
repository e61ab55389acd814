/*
 * Runs the battle screen's pages as the battle timer opens and closes them. BSOpenCommandWindow
 * dispatches on the page number, and each page does its work at once, blocking with waits while
 * pumping events so the window keeps repainting. Page 1 chains the whole set-up in a fixed order,
 * from the second half of the slide to the field tour. The picture slots filled on page 10
 * (background 3, 11 and 12, command slot 3, the nine rows) are the ones CloseResultPage removes,
 * and TearDown runs that and removes the rest.
 */
#include "player/battle/BattleStaging.h"

#include <QApplication>

#include "battle/clsGorvBattleField.h"
#include "battle/ui/QtActionDisplay.h"
#include "common/Arith.h"
#include "common/Functions.h"
#include "common/Quietly.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
#include "player/battle/BattleScreen.h"
#include "player/shell/ScreenText.h"
#include "player/battle/FormationWindow.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"
#include "player/shell/modSceneFlow.h"

namespace gv {
namespace {

// Each slide runs 41 frames, 0 to 40 inclusive, of at least 150 ms each: a little over six
// seconds.
constexpr std::int32_t kScreenWidth = 480, kScreenHeight = 360, kSlideFrames = 40, kSlideFrameMs = 150;

}  // namespace

// Eases out: with rest = 40 - frame the column is from + 480 - 0.3·rest². From 0, frame 0 gives 0
// (0.3·1600 = 480), frame 20 gives 360, and frame 39 gives 479.7, which rounds to 480.
std::int32_t BattleStaging::SlideColumn(std::int32_t from, std::int32_t frame) {
  const double rest = kSlideFrames - frame;
  return static_cast<std::int32_t>(RoundHalfEven(from + kScreenWidth - 0.3 * rest * rest));
}

bool BattleStaging::BSOpenCommandWindow(std::int16_t aPage, std::int16_t /*aSubIndex*/) {
  PictureBox& screen = *s_.Window().picScreen(14);
  // A new back colour would clear what the screen shows.
  if (screen.BackColor() != 0) screen.SetBackColor(0);
  switch (aPage) {
    case BattleScreen::FormationSetting:
      OpeningSlide();
      s_.Formation().Open();
      break;
    case BattleScreen::BattleSetUp: SetUpBattle(); break;
    // Only resets the field's message counter and raises NextMessage; nothing is drawn here.
    case BattleScreen::Messages: {
      clsGorvBattleField& field = s_.Field();
      field.CurrentMessage = 0;
      field.NextMessage = true;
      break;
    }
    case BattleScreen::Running: MenuPictures(); break;
    default: break;
  }
  return true;
}

bool BattleStaging::BSCloseCommandWindow(std::int16_t aPage) {
  // Closing the formation page returns the formation window's own answer and leaves the battle
  // window as it is; every other page closes successfully.
  if (aPage == BattleScreen::FormationSetting) return s_.Formation().Close();
  s_.picBattleWindow().hide();
  if (aPage == BattleScreen::Defeat || aPage == BattleScreen::Victory) CloseResultPage();
  return true;
}

// ---- page 0: the opening slide ----

void BattleStaging::Slide(std::int32_t from) {
  frmEngineMain& w = s_.Window();
  PictureBox& screen = *w.picScreen(14);
  for (std::int32_t frame = 0; frame <= kSlideFrames; ++frame) {
    const std::uint32_t t0 = TimeNow();
    // The strip is background picture 1; without it a frame only refreshes the screen, and the
    // wait still paces the slide.
    if (PictureBox* strip = w.picBG().At(1))
      screen.Image().Copy(strip->Image(), SlideColumn(from, frame), 0, kScreenWidth, kScreenHeight, 0, 0);
    screen.Refresh();
    PumpEvents();
    // The wait counts from the frame's start, so drawing time is part of the 150 ms rather than
    // added to it.
    WaitSince(kSlideFrameMs, t0);
  }
}

void BattleStaging::OpeningSlide() {
  WaitMilliseconds(1000);
  // Reads strip columns 0 to 960; SetUpBattle's Slide(480) carries on from there up to column
  // 1440.
  Slide(0);
}

// ---- page 1: the battle proper ----

BattleStaging::Condition BattleStaging::VictoryCondition() const {
  // With no time limit the text is the leader text or the all-dead text. With a limit that loses
  // at time over, it is the digits, the time-over term, then the leader or all-dead text. With a
  // limit that does not lose, it is the leader text alone, or the digits and the limit-time term:
  // limit 30 with no leader gives "30" followed by that term. drawCycle is set only when there is
  // a limit.
  frmEngineMain& w = s_.Window();
  const clsEngineStory& story = w.cScena();
  const std::int16_t x = story.CurrentSceneX(), y = story.CurrentSceneY();
  const clsProjectGorvSTORY& grid = w.cScena().STORY();
  const clsProjectGorvString& terms = s_.Terms();
  const std::uint8_t limit = grid.BattleStageLimitTime(x, y);
  const bool loseAtLimit = grid.BattleStageTimeOver(x, y) == 1;
  const bool leader = grid.BattleStageCompleteLeaderDead(x, y) == 1;
  // The byte is promoted to int, so a limit of 30 becomes the digits "30", not a character.
  const std::string digits = std::to_string(limit);
  auto leaderText = [&] {
    // %EL is replaced by the name of unit 1 of the enemy party; the lambda runs only in the cases
    // that use it.
    return ReplaceAll(TrimFixedString(terms.BSGlobalWordNameCompleteLeaderDead()), "%EL",
                      TrimFixedString(w.cP2().ResUnit(1).UnitName()));
  };
  const std::string allDead = TrimFixedString(terms.BSGlobalWordNameCompleteAllDead());
  Condition c;
  if (limit != 0) {
    c.drawCycle = true;
    c.drawEnemyLeader = leader;
    if (loseAtLimit)
      c.text = digits + TrimFixedString(terms.BSGlobalWordNameCompleteTimeOver()) + (leader ? leaderText() : allDead);
    else
      c.text = leader ? leaderText() : digits + TrimFixedString(terms.BSGlobalWordNameCompleteLimitTime());
  } else {
    c.drawEnemyLeader = leader;
    c.text = leader ? leaderText() : allDead;
  }
  return c;
}

void BattleStaging::TypeSceneCaption() {
  frmEngineMain& w = s_.Window();
  PictureBox& screen = *w.picScreen(14);
  const clsEngineStory& story = w.cScena();
  const std::string caption = w.cScena().STORY().SceneCaption(story.CurrentSceneX(), story.CurrentSceneY());
  const clsProjectGORV& project = s_.Project();
  screen.SetFontSize(18);
  const auto count = CharacterCount(caption);
  const std::uint32_t last =
      TypeCharacters(screen, screen, caption,
                     {static_cast<double>(CentredLeft(kScreenWidth, 2 * kTextPitch, count)), 154, 2 * kTextPitch, 16,
                      {project.ColorASStatusNormalForeRGB(), project.ColorASStatusNormalBackRGB()}, TextStyle::Outline},
                     {project.ColorASStatusActiveForeRGB(), project.ColorASStatusActiveBackRGB()}, 150, 150);
  // Holds the 18-point caption 500 ms after the start of the typing's last pass.
  WaitSince(500, last);
}

void BattleStaging::ShowVictoryCondition() {
  frmEngineMain& w = s_.Window();
  PictureBox& screen = *w.picScreen(14);
  clsGorvBattleField& field = s_.Field();
  field.DrawEnemyLeader = field.DrawCycle = false;
  const Condition c = VictoryCondition();
  field.DrawCycle = c.drawCycle;
  field.DrawEnemyLeader = c.drawEnemyLeader;
  const clsProjectGORV& project = s_.Project();
  screen.SetFontSize(9);
  const auto count = CharacterCount(c.text);
  const std::uint32_t last =
      TypeCharacters(screen, screen, c.text,
                     {static_cast<double>(CentredLeft(kScreenWidth, kTextPitch, count)), 193, kTextPitch, 24,
                      {project.ColorASStatusNormalForeRGB(), project.ColorASStatusNormalBackRGB()}, TextStyle::Outline},
                     {project.ColorASStatusActiveForeRGB(), project.ColorASStatusActiveBackRGB()}, 150, 200);
  PumpEvents();
  // Holds the condition 1200 ms after the typing's last pass; SetUpBattle then blacks out the
  // screen.
  WaitSince(1200, last);
}

void BattleStaging::StartStageMusic() {
  frmEngineMain& w = s_.Window();
  // Stops whatever plays and replaces cMusic even when the stage names no music, so such a stage
  // plays in silence.
  PlayBackgroundMusic("");
  w.cMusic = std::make_shared<clsResMusic>();
  const std::string title = TrimFixedString(s_.Stage().StageBGM());
  if (title.empty()) return;
  // A missing file sounds the error tone; a file that fails to load stays silent without it. Only
  // a track that starts gets the 500 ms wait.
  if (auto path = ExistingResource(ScenarioFolder, title, "mus")) {
    if (w.cMusic->InputFile(*path)) {
      PlayBackgroundMusic(w.cMusic->TempFilePath());
      WaitWithEvents(500);
    }
  } else {
    PlayErrorSound();
  }
}

void BattleStaging::SetEnemyLevels() {
  frmEngineMain& w = s_.Window();
  const clsEngineStory& story = w.cScena();
  const std::int16_t x = story.CurrentSceneX(), y = story.CurrentSceneY();
  const clsProjectGorvSTORY& grid = w.cScena().STORY();
  clsProjectGorvPlayer& enemies = w.cP2();
  // A fixed level of 0 leaves the enemy levels as they are. Without a fixed level, a nonzero
  // balance type uses the party's average level and zero uses its highest.
  if (grid.BattleStageEnemyLevelFixed(x, y) == 1) {
    const std::uint8_t level = grid.BattleStageEnemyTeamDesignateLevel(x, y);
    if (level >= 1) enemies.SetTeamLevel(level, true);
  } else if (s_.Project().BalanceEnemyLevelType() != 0) {
    enemies.SetTeamLevel(w.cP1().GetTeamLevelAverage(), true);
  } else {
    enemies.SetTeamLevel(w.cP1().GetTeamLevelHighest(), true);
  }
}

void BattleStaging::SetUpField() {
  clsGorvBattleField& field = s_.Field();
  field.SetcActionDisplay(std::make_shared<QtActionDisplay>(field));
  field.DeleteFieldUnitAll();
  const clsResBattleField& stage = s_.Stage();
  auto file = [](const char* name) { return ScenarioFile(name); };
  FieldPicturePaths paths;
  paths.aPathBG = stage.TempFilePath1();
  paths.aPathSelBrick = file("bsselect.rg");
  paths.aPathSelPos = file("bsselpos.rg");
  paths.aPathLightBrick = file("bslight.rg");
  paths.aPathMovableBrick = file("bsmove.rg");
  paths.aPathRangeBrick = file("bsattack.rg");
  paths.aPathExtentBrick = file("bsenable.rg");
  paths.aPathShadow = file("bsshadow.rg");
  paths.aPathSubPointer = file("bssubptr.rg");
  paths.aPathStop = file("bsstop.rg");
  paths.aPathNumber = file("bsnum.rg");
  paths.aPathCellSide = stage.TempFilePath3();
  paths.aPathStatusPoison = file("bspois.rg");
  paths.aPathStatusSleep = file("bsslp.rg");
  paths.aPathStatusStone = file("bsstone.rg");
  paths.aPathStatusConfusion = file("bsconf.rg");
  paths.aPathBase1 = file("bsbase1.rg");
  paths.aPathBase2 = file("bsbase2.rg");
  field.InitRunBattleField(false, paths, -12, -12);
}

void BattleStaging::RaiseInformationBar() {
  frmEngineMain& w = s_.Window();
  PictureBox& bar = *w.picFieldInfo();
  // The 104-pixel bar starts just below the 360-pixel screen and rises 4 pixels per step for 26
  // steps, 104 in all. It ends at y 256 with its bottom on the screen's bottom edge, each step
  // taking at least 20 ms.
  bar.setGeometry(0, kScreenHeight, kScreenWidth, 104);
  ShowPictureFile(bar, ScenarioFile("bsinfowd.rg"), false);
  bar.show();
  for (int c = 1; c <= 26; ++c) {
    const std::uint32_t t0 = TimeNow();
    bar.move(0, kScreenHeight - 4 * c);
    w.repaint();
    PumpEvents();
    WaitSince(20, t0);
  }
}

void BattleStaging::TourTheField() {
  clsGorvBattleField& field = s_.Field();
  // Twelve steps centre the view on (i, i), from (-11, -11) to (0, 0), each at least
  // ViewWalkInterval apart.
  for (std::int16_t i = -11; i <= 0; ++i) {
    const std::uint32_t t0 = TimeNow();
    std::int16_t x = i, y = i;
    field.FieldCenter(x, y, false, true);
    WaitSince(ViewWalkInterval, t0);
  }
  // With the option set to "1" the tour stops after these entry steps.
  if (OptionNoAround == "1") return;
  const std::int16_t cx = s_.Stage().FieldCellsX(), cy = s_.Stage().FieldCellsY();
  // Walks the corners clockwise back to (0, 0), then to the centre at 1.5 times the interval. A 20
  // by 15 field visits (19, 0), (19, 14) and (0, 14), and ends at (10, 7).
  const std::int16_t corners[5][2] = {
      {0, 0}, {static_cast<std::int16_t>(cx - 1), 0}, {static_cast<std::int16_t>(cx - 1), static_cast<std::int16_t>(cy - 1)},
      {0, static_cast<std::int16_t>(cy - 1)}, {0, 0}};
  for (const auto& c : corners) field.FieldCenterWalk(c[0], c[1], ViewWalkInterval, false);
  WaitMilliseconds(100);
  field.FieldCenterWalk(static_cast<std::int16_t>(cx / 2), static_cast<std::int16_t>(cy / 2),
                        static_cast<std::int32_t>(RoundHalfEven(ViewWalkInterval * 1.5)), false);
}

void BattleStaging::SetUpBattle() {
  frmEngineMain& w = s_.Window();
  w.setCursor(Qt::WaitCursor);
  Slide(kScreenWidth);
  w.picBG().Remove(1);
  TypeSceneCaption();
  ShowVictoryCondition();
  PictureBox& screen = *w.picScreen(14);
  w.cPicFunctions->DrawBG(*w.picBlack(), screen, true, kScreenWidth, kScreenHeight, 0, 0, 0, 0, 0, true);
  screen.ClearPicture();
  StartStageMusic();
  w.cP1().TeamRefreshEquipment(1, ScenarioFolder, DataFolder);
  SetEnemyLevels();
  SetUpField();
  // Both teams' TimeCount starts from 0 in every battle.
  w.cP1().TimeCount = 0;
  w.cP2().TimeCount = 0;
  RaiseInformationBar();
  WaitMilliseconds(1000);
  w.picField()->setEnabled(true);
  w.picField()->show();
  w.repaint();
  TourTheField();
  WaitMilliseconds(100);
  // The field draws its sub-pointer only from here on, after the tour.
  s_.Field().DrawSubPointer = true;
  w.unsetCursor();
}

// ---- page 10: the pictures of the command menus ----

void BattleStaging::MenuPictures() {
  frmEngineMain& w = s_.Window();
  for (int v = 1; v <= 9; ++v) {
    s_.CreateCommandRow(v);
    PictureBox& icons = s_.picCmdGraphic().Create(v);
    icons.resize(80, 20);
    icons.SetBackColor(0);
    ShowPictureFile(icons, ScenarioFile("bscmd20.rg"), false);
  }
  // Slots 11 and 12 are reused when present, so reopening this page does not create them twice;
  // background 3 and command slot 3 are created without that check.
  PictureBox& party = w.picBG().Exists(11) ? *w.picBG().At(11) : w.picBG().Create(11);
  ShowPictureFile(party, ScenarioFile("gorvpc1.rg"), true);
  PictureBox& enemy = w.picBG().Exists(12) ? *w.picBG().At(12) : w.picBG().Create(12);
  ShowPictureFile(enemy, w.cP2().ResTeam().TempFilePath(), true);
  ShowPictureFile(w.picCmdGr().Create(3), ScenarioFile("bsacmd20.rg"), true);
  // Without the message window picture only a beep sounds, and background slot 3 is not created.
  if (FileExists(ScenarioFile("bsmesgwd.rg")))
    ShowPictureFile(w.picBG().Create(3), ScenarioFile("bsmesgwd.rg"), true);
  else
    QApplication::beep();
}

// ---- pages 21 and 22: the teardown ----

void BattleStaging::CloseResultPage() {
  frmEngineMain& w = s_.Window();
  // Steps of a teardown that may find their element gone already.
  Quietly([&] {
    w.picField()->hide();
    w.picFieldInfo()->hide();
    w.picField()->ClearPicture();
    w.picFieldInfo()->ClearPicture();
    s_.picBattleWindow().ClearPicture();
  });
  for (int n : {3, 11, 12}) w.picBG().Remove(n);
  Quietly([&] { w.picBattleMessage()->ClearPicture(); });
  for (int n = 1; n <= 9; ++n) {
    s_.picBattleCommand().Remove(n);
    s_.picCmdGraphic().Remove(n);
  }
  w.picCmdGr().Remove(3);
}

void BattleStaging::TearDown() {
  frmEngineMain& w = s_.Window();
  s_.picBattleWindow().hide();
  s_.picUnitInfo().hide();
  CloseResultPage();
  w.picBattleMessage()->hide();
  // Beyond CloseResultPage, removes the unit and face pictures 1 to 16, the command slots other
  // than 3, and background slots 1 and 2.
  for (int n = 1; n <= 16; ++n) {
    s_.picUnitGraphic().Remove(n);
    s_.picFaceGraphic().Remove(n);
  }
  for (int n : {1, 2, 4, 5, 6}) w.picCmdGr().Remove(n);
  for (int n : {1, 2}) w.picBG().Remove(n);
  w.picTmpGr().Remove(1);
  w.unsetCursor();
}

}  // namespace gv
