#pragma once
// Battles for the action resolution: a small open map, two parties whose
// units' values are set exactly, a display that records what an action
// would draw and when, a fake clock, captured message boxes, short terms
// for the result texts, and random draws fixed per test.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActionDisplay.h"
#include "battle/BattleFieldFixture.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/MemoryCanvas.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"

namespace gvtest {

// The next draws of the random source, fixed for one test; afterwards a
// fixed seed, so a test that draws more stays repeatable.
struct FixedDraws {
  explicit FixedDraws(std::vector<double> fractions) {
    gv::FreezeRandomSeed(true);
    gv::Randomize(1);
    gv::SetRandomSequence(std::move(fractions));
  }
  ~FixedDraws() {
    gv::SetRandomSequence({});
    gv::FreezeRandomSeed(false);
  }
};

class RecordingDisplay : public gv::ActionDisplay {
 public:
  struct Played {
    gv::EffectPlay play;
    std::uint32_t start, end;
    std::int16_t centerX, centerY;  // the view's centre meanwhile
  };
  struct Printed {
    std::string text;
    std::int32_t x, y;
    double points;
    std::uint32_t color;
  };
  gv::PictureSize size{64, 96};  // what every load gives
  std::vector<std::string> loaded;
  std::vector<Played> played;
  std::vector<Printed> printed;
  int cleared = 0;
  const gv::clsGorvBattleField* field = nullptr;  // whose view centre a play notes

  gv::PictureSize LoadEffectPicture(gv::PictureCanvas&, const std::string& aPath) override {
    loaded.push_back(aPath);
    return size;
  }
  void ClearEffectPicture(gv::PictureCanvas&) override { ++cleared; }
  void DrawEffect(const gv::EffectPlay& play, gv::PictureCanvas& e, gv::PictureCanvas& b) override {
    const std::uint32_t start = gv::GetClock().Now();
    gv::ActionDisplay::DrawEffect(play, e, b);
    played.push_back({play, start, gv::GetClock().Now(), field->CenterPosX, field->CenterPosY});
  }
  // Records the print and marks its place with one pixel of its colour.
  void PrintText(gv::PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y, double points,
                 std::uint32_t color) override {
    printed.push_back({text, x, y, points, color});
    target.Image().SetPixel(x, y, color);
  }
  // The characters printed in the text colour, in order.
  std::string TextPrinted(std::uint32_t color) const {
    std::string s;
    for (const Printed& p : printed)
      if (p.color == color) s += p.text;
    return s;
  }
};

// Terms of the result texts, short and plain so the expected texts read easily.
inline void UsePlainTerms(gv::clsProjectGorvString& t) {
  t.SetGlobalWordNameHP("HP");
  t.SetGlobalWordNameMP("MP");
  t.SetGlobalWordNamePoison("Poison");
  t.SetGlobalWordNameSleep("Sleep");
  t.SetGlobalWordNameStone("Stone");
  t.SetGlobalWordNameConfusion("Confusion");
  t.SetGlobalWordNameDie("Die");
  t.SetGlobalWordNameDead("Dead");
  t.SetGlobalWordNameRecover("Recover");
  t.SetGlobalWordNameUp("Up");
  t.SetGlobalWordNameDown("Down");
  t.SetGlobalWordNameFire("Fire");
  t.SetGlobalWordNameWater("Water");
  t.SetGlobalWordNameEarth("Earth");
  t.SetGlobalWordNameWind("Wind");
  t.SetGlobalWordNameSpeed("Speed");
  t.SetGlobalWordNameWpHIT("WpHIT");
  t.SetGlobalWordNameMgHIT("MgHIT");
  t.SetGlobalWordNameWpATK("WpATK");
  t.SetGlobalWordNameMgATK("MgATK");
  t.SetGlobalWordNameWpDEF("WpDEF");
  t.SetGlobalWordNameMgDEF("MgDEF");
  t.SetGlobalWordNameWpPRT("WpPRT");
  t.SetGlobalWordNameMgPRT("MgPRT");
  t.SetGlobalWordNameMistake("Miss");
  t.SetGlobalWordNameFailure("Fail");
  t.SetGlobalWordNameGuard("Guard");
}

// Sets a computed value of the unit exactly through its base byte: the
// smallest base whose value, at the unit's present level and class, is `target`.
template <typename Get>
void Tune(gv::clsResUnit& u, void (gv::clsResUnit::*setBase)(std::uint8_t), Get get, std::int32_t target) {
  for (int b = 0; b <= 255; ++b) {
    (u.*setBase)(static_cast<std::uint8_t>(b));
    if ((u.*get)() == target) return;
  }
  ADD_FAILURE() << "no base gives " << target;
}

// Two parties on a 9 x 9 open map; members are numbered as their slot in
// the own party and slot + 8 in the enemy party, so a unit's member number
// is its field unit number.
struct ActionBattle : Battle {
  gv::ScopedFakeClock clock{1000};
  gv::ScriptedDialogs dialogs;
  std::shared_ptr<RecordingDisplay> display = std::make_shared<RecordingDisplay>();
  gv::MemoryCanvas picEffect, picBackUp{480, 256}, view{480, 256};

  explicit ActionBattle(const std::vector<std::string>& rows = std::vector<std::string>(9, ".........")) {
    DrawMap(map(), rows);
    field.SetcActionDisplay(display);
    display->field = &field;
    UsePlainTerms(host.story.STRINGS());
    gv::clsProjectGORV& settings = host.story.PROPERTY();
    settings.SetBalanceLostLimit(0);
    settings.SetBalanceExpPercent(100);
  }

  static std::int16_t MemberOf(std::int16_t number) { return number; }
  gv::clsProjectGorvPlayer& PartyOf(std::int16_t number) { return host.Party(number > 8 ? 2 : 1); }
  gv::clsResUnit& Unit(std::int16_t number) { return PartyOf(number).ResUnit(MemberOf(number)); }

  // Field unit `number` standing at (x, y) facing `facing`, with a class
  // that keeps its values as given: HP and MP as their base bytes.
  gv::clsResUnit& Place(std::int16_t number, std::int16_t x, std::int16_t y, std::int16_t facing = 0,
                        std::uint8_t hp = 100, std::uint8_t mp = 50) {
    const std::int16_t player = number > 8 ? 2 : 1, slot = number > 8 ? number - 8 : number;
    gv::clsResUnit& u = host.Enlist(player, slot, MemberOf(number));
    u.ResJob(1).SetJobHPPercent(100);
    u.ResJob(1).SetJobMPPercent(100);
    u.SetUnitBaseHP(hp);
    u.SetUnitBaseMP(mp);
    if (x >= 0) {
      field.SetUnitPosition(player, slot, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      field.SetUnitDirection(player, slot, static_cast<std::uint8_t>(facing), true);
    }
    return u;
  }

  // Ability 1 of the unit's class as the selected action, aimed at (x, y).
  gv::clsResJob& Choose(std::int16_t number, std::uint8_t force, std::int16_t x, std::int16_t y, std::uint8_t level = 1,
                        std::int16_t range = 9) {
    gv::clsResUnit& u = Unit(number);
    gv::clsResJob& job = u.ResJob(1);
    job.SetAbilityForceType(1, force);
    job.SetAbilityForceLevel(1, level);
    job.SetAbilityRange(1, range);
    job.SetAbilityHeight(1, 9);
    u.SetSelectedAbilityIsItem(false);
    u.SetSelectedAbilityNumber(1);
    u.SetSelectedAbilityPosX(static_cast<std::uint8_t>(x));
    u.SetSelectedAbilityPosY(static_cast<std::uint8_t>(y));
    return job;
  }

  void Act(std::int16_t number, bool userFx = false, bool displayFx = false, bool targetFx = false,
           const std::string& folder = "/nonexistent-scenario") {
    field.ForceExec(number, userFx, displayFx, targetFx, picEffect, picBackUp, folder);
  }
};

}  // namespace gvtest
