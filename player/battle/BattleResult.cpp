/*
 * Decides when a battle ends and plays out that end. BattleLose and BattleWin read both parties
 * and the stage's leader and time-limit settings, and the time flow calls them on every pass. A
 * result page stops the battle timer and composes the result picture on a work surface. It fades
 * that picture into the field and holds it for the project's view time, counted from when the
 * sound started. HandBack then releases the battle's objects and switches screens, so each result
 * page runs exactly once.
 */
#include "player/battle/BattleResult.h"

#include <QTimer>
#include <algorithm>

#include "battle/clsGorvBattleField.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/Clock.h"
#include "platform/FileLookup.h"
#include "player/battle/BattleScreen.h"
#include "player/battle/BattleStaging.h"
#include "player/shell/ScreenText.h"
#include "player/shell/appGorvEngine.h"
#include "player/shell/frmEngineMain.h"

namespace gv {
// ---- the tests ----

std::int16_t BattleResult::TimeOver() const {
  frmEngineMain& w = s_.Window();
  const clsEngineStory& story = w.cScena();
  const std::int16_t x = story.CurrentSceneX(), y = story.CurrentSceneY();
  const std::int64_t limit = w.cScena().STORY().BattleStageLimitTime(x, y);
  // A limit of 0 means no limit. Example with a limit of 30: a TimeCount of 309 gives 30 and is
  // not over, while 310 gives 31 and is.
  if (limit == 0 || w.cP1().TimeCount / 10 <= limit) return -1;
  // A stage setting of 0 makes the time-out a victory and 1 makes it a defeat; any other value
  // leaves the battle running.
  switch (w.cScena().STORY().BattleStageTimeOver(x, y)) {
    case 0: return 1;
    case 1: return 0;
    default: return -1;
  }
}

bool BattleResult::BattleLose() const {
  frmEngineMain& w = s_.Window();
  clsProjectGorvPlayer& p1 = w.cP1();
  if (p1.TeamActiveMembers() == 0) return true;
  const bool leaderCounts = s_.Project().BalanceLeaderDeathIsGameover() != 0;
  const std::int16_t leader = p1.GetPartyLeaderIndex();
  // When the leader has no place on the field and the leader's fall counts, the battle is lost at
  // once.
  if (s_.Field().GetUnitFormation(1, leader) >= 1) {
    if (leaderCounts && p1.MemberDead(leader) != 0) return true;
  } else if (leaderCounts) {
    return true;
  }
  return TimeOver() == 0;
}

bool BattleResult::BattleWin() const {
  frmEngineMain& w = s_.Window();
  clsProjectGorvPlayer& p2 = w.cP2();
  if (p2.TeamActiveMembers() == 0) return true;
  const clsEngineStory& story = w.cScena();
  if (w.cScena().STORY().BattleStageCompleteLeaderDead(story.CurrentSceneX(), story.CurrentSceneY()) == 1 &&
      p2.MemberDead(1) != 0)
    return true;
  return TimeOver() == 1;
}

// ---- the result pages ----

std::string BattleResult::BonusText(const std::string& label, std::int32_t amount) {
  return label + " " + std::to_string(amount);
}

PictureBox& BattleResult::WorkSurface() {
  PictureBox& work = s_.Window().picTmpGr().Create(1);
  work.SetBackColor(0);
  work.resize(kFieldWidth, kFieldHeight);
  return work;
}

std::uint32_t BattleResult::ShowResult(PictureBox& work, const std::string& picture, const std::string& sound,
                                       std::int32_t fadeWait) {
  frmEngineMain& w = s_.Window();
  // A missing result picture leaves the work surface black, which draws nothing.
  work.resize(kFieldWidth, kFieldHeight);
  if (!work.LoadPicture(ScenarioFile(picture))) work.ClearPicture();
  StopWave();
  WaitWithEvents(300);
  // The start time is taken just before the sound plays, so later waits measured from it include
  // the fade and the typing.
  const std::uint32_t t = TimeNow();
  const std::string title = TrimFixedString(sound);
  if (!title.empty()) {
    if (auto path = SafeJoin(ScenarioFolder, AddFileExtension(AddFileExtension(title, "sde"), "r1")))
      PlayWave(*path, false, false);
  }
  WaitMilliseconds(100);
  PictureBox& field = *w.picField();
  w.cPicFunctions->DrawBG(work, field, true, kFieldWidth, kFieldHeight, 0, 0, 0, 0, fadeWait, false);
  field.Refresh();
  PumpEvents();
  return t;
}

void BattleResult::Hold(std::uint32_t since) {
  // In 32 bits: every view time the designer accepts is held in full.
  const std::int32_t seconds = std::max<std::int32_t>(s_.Project().WinLoseViewTime(), 0);
  // A negative view time counts as zero, and the wait ends that many seconds after `since`, not
  // after this call.
  WaitSince(seconds * 1000, since);
}

void BattleResult::BlackOut(PictureBox& work, std::int32_t fadeWait) {
  frmEngineMain& w = s_.Window();
  work.ClearPicture();
  work.SetBackColor(0);
  work.resize(kFieldWidth, kFieldHeight);
  w.cPicFunctions->DrawBG(work, *w.picField(), true, kFieldWidth, kFieldHeight, 0, 0, 0, 0, fadeWait, true);
  PictureBox& bar = *w.picFieldInfo();
  // The bar moves 4 pixels every 20 ms over 26 steps: it ends 104 pixels below the field's bottom
  // after about half a second.
  for (int i = 1; i <= 26; ++i) {
    const std::uint32_t t = TimeNow();
    bar.move(bar.x(), kFieldHeight + 4 * i);
    w.repaint();
    WaitSince(20, t);
  }
}

void BattleResult::TypeBonuses() {
  frmEngineMain& w = s_.Window();
  const clsGorvBattleField& field = s_.Field();
  const clsProjectGORV& project = s_.Project();
  PictureBox& picField = *w.picField();
  picField.SetFontSize(9);
  const TextColors normal{project.ColorASStatusNormalForeRGB(), project.ColorASStatusNormalBackRGB()};
  const TextColors active{project.ColorASStatusActiveForeRGB(), project.ColorASStatusActiveBackRGB()};
  auto type = [&](const std::string& text, std::int32_t y) {
    const auto count = CharacterCount(text);
    TypeCharacters(picField, *w.picScreen(14), text,
                   {static_cast<double>(CentredLeft(kFieldWidth, kTextPitch, count)), y, kTextPitch, 32, normal,
                    TextStyle::Outline},
                   active, 150, 200);
    PumpEvents();
  };
  if (field.BonusMoney > 0) type(BonusText("군자금 보너스 ", field.BonusMoney), 205);
  if (field.BonusExp > 0) type(BonusText("경험치 보너스 ", field.BonusExp), 229);
}

void BattleResult::DefeatPage() {
  frmEngineMain& w = s_.Window();
  PlayBackgroundMusic("");
  w.picField()->setEnabled(false);
  // The timer stops so that no tick runs while this page waits.
  w.tmrScreen14()->stop();
  PictureBox& work = WorkSurface();
  const std::string sound = s_.Project().LoseSound();
  // With the overlay, the picture fades over the field and is blacked out after the hold. Without
  // it, the field is blacked out first and moved to y 52, and the picture stays up until the next
  // screen.
  if (s_.Project().WinLoseOverlay() != 0) {
    Hold(ShowResult(work, "gorvlose.rg", sound, 150));
    BlackOut(work, 150);
  } else {
    BlackOut(work, 150);
    w.picField()->move(0, 52);
    Hold(ShowResult(work, "gorvlose.rg", sound, 150));
  }
  HandBack(BattleScreen::Defeat, 12);
}

void BattleResult::VictoryPage() {
  frmEngineMain& w = s_.Window();
  PictureBox& screen = *w.picScreen(14);
  if (screen.BackColor() != 0) screen.SetBackColor(0);
  PictureBox& work = WorkSurface();
  PlayBackgroundMusic("");
  w.picField()->setEnabled(false);
  w.tmrScreen14()->stop();

  const clsGorvBattleField& field = s_.Field();
  clsProjectGorvPlayer& p1 = w.cP1();
  if (field.BonusExp > 0) p1.TeamFormationMembersAddExp(field.BonusExp);
  // The sum is taken in 64 bits and capped; for example, funds of 2,147,483,000 plus a bonus of
  // 1,000 give 2,147,483,647.
  if (field.BonusMoney > 0)
    p1.SetTeamWarFunds(static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{p1.TeamWarFunds()} + field.BonusMoney, INT32_MAX)));

  const std::string sound = s_.Project().WinSound();
  if (s_.Project().WinLoseOverlay() != 0) {
    const std::uint32_t t = ShowResult(work, "gorvcgls.rg", sound, 200);
    // The bonuses appear five seconds after the sound started. Hold counts from the same start, so
    // those five seconds and the typing count toward the view time.
    WaitSince(5000, t);
    TypeBonuses();
    Hold(t);
    BlackOut(work, 200);
  } else {
    BlackOut(work, 200);
    w.picField()->move(0, 52);
    const std::uint32_t t = ShowResult(work, "gorvcgls.rg", sound, 200);
    WaitSince(5000, t);
    TypeBonuses();
    Hold(t);
  }
  HandBack(BattleScreen::Victory, 9);
}

void BattleResult::HandBack(std::int16_t page, std::int16_t nextScreen) {
  frmEngineMain& w = s_.Window();
  const bool noLost = s_.Project().BalanceNoLost() != 0;
  // Once the field is released, any later Tick finds no field and stops the timer.
  w.cMusic.reset();
  w.cBattleField.reset();
  w.SetcP2(nullptr);
  w.picTmpGr().Remove(1);
  s_.Staging().BSCloseCommandWindow(page);
  w.cP1().InitMembersAfter(noLost);
  WaitMilliseconds(500);
  w.ShowScreen(nextScreen);
}

}  // namespace gv
