// The party's member units: loading them for a new game, saving them into a
// slot and loading them back, tidying after a battle, refreshing equipment,
// and building an enemy party from an enemy team file. Each test lays out a
// small scenario folder with a save slot inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/clsProjectUnitNames.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SystemBeep.h"
#include "resources/clsProjectGorvPlayer.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;
namespace fs = std::filesystem;

namespace {

// A scenario folder with the slot data1, unit and class files, and the
// messages shown.
struct Scenario {
  Scenario() : folder(dir.File("scenario")), slot(folder + "/data1") {
    fs::create_directories(slot);
    SetSystemBeep([this] { beeps.push_back(dialogs.shown().size()); });
  }
  ~Scenario() { SetSystemBeep(nullptr); }

  std::string In(const std::string& name) const { return folder + "/" + name; }
  std::string InSlot(const std::string& name) const { return slot + "/" + name; }

  // A unit file named `file` (title + ".unt") with its name, sex and class titles.
  clsResUnit Unit(const std::string& file, const std::string& name, const std::vector<std::string>& classes = {},
                  std::uint8_t sex = 0) const {
    clsResUnit u;
    u.SetUnitName(name);
    u.SetUnitSex(sex);
    for (std::size_t n = 0; n < classes.size(); ++n) u.SetJobCarryJOB(static_cast<std::int16_t>(n + 1), classes[n]);
    EXPECT_TRUE(u.OutputFile(In(file)));
    return u;
  }
  void Job(const std::string& file, const std::string& name) const {
    clsResJob j;
    j.SetJobName(name);
    EXPECT_TRUE(j.OutputFile(In(file)));
  }
  // A name list whose 100 entries all hold `name`.
  void Names(const std::string& file, const std::string& name) const {
    clsProjectUnitNames list;
    for (std::int16_t i = 0; i < 100; ++i) list.SetNameData(i, name);
    EXPECT_TRUE(list.OutputFile(In(file)));
  }
  std::vector<std::string> Messages() const { return dialogs.Messages(); }

  // A missing class is told by the beep, then a plain box.
  void ExpectBeepThenPlainBox() const {
    EXPECT_EQ(beeps, std::vector<std::size_t>{0}) << "one beep, before the box";
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].style, mb::OkOnly);
  }

  TempDir dir;
  ScriptedDialogs dialogs;
  std::string folder, slot;
  std::vector<std::size_t> beeps;  // the number of boxes shown before each beep
};

std::vector<std::uint8_t> Slots(const clsProjectGorvPlayer& p) {
  std::vector<std::uint8_t> s;
  for (std::int16_t i = 1; i <= 8; ++i) s.push_back(p.TeamFormation(i));
  return s;
}

}  // namespace

TEST(PartyMembers, NewGameLoadsEachMembersUnitAndClasses) {
  Scenario s;
  s.Unit("hero.unt", "Hero", {"fighter", "mage"});
  s.Unit("Scout.UNT", "Scout", {"fighter"});
  s.Unit("away.unt", "Away");
  s.Unit("fallen.unt", "Fallen");
  s.Job("fighter.job", "Fighter");
  clsResUnit outside;
  ASSERT_TRUE(outside.OutputFile(s.dir.File("outside.unt")));

  clsProjectGorvPlayer p;
  p.SetMemberUnit(1, "hero");
  p.SetMemberUnit(2, "scout");        // found whatever the case
  p.SetMemberUnit(3, "ghost");        // no such file: skipped without a word
  p.SetMemberUnit(4, "../outside");   // never a file outside the scenario
  p.SetMemberUnit(5, "away");
  p.SetMemberNotJoin(5, 1);
  p.SetMemberUnit(6, "fallen");
  p.SetMemberLost(6, 1);
  EXPECT_TRUE(p.InitMembers(s.folder, s.slot, 1));

  EXPECT_EQ(p.ResUnit(1).UnitName(), "Hero");
  EXPECT_EQ(p.ResUnit(1).ResJob(1).JobName(), "Fighter");
  EXPECT_EQ(p.ResUnit(1).ResJob(2).JobName(), "");
  EXPECT_EQ(p.ResUnit(2).UnitName(), "Scout");
  EXPECT_EQ(p.ResUnit(2).ResJob(1).JobName(), "Fighter");
  EXPECT_EQ(p.ResUnit(3).UnitName(), "");
  EXPECT_EQ(p.ResUnit(4).UnitName(), "");
  EXPECT_EQ(p.ResUnit(5).UnitName(), "Away");
  EXPECT_EQ(p.ResUnit(6).UnitName(), "Fallen");
  // Only the class that is named and missing is reported; an empty title is not.
  EXPECT_EQ(s.Messages(), std::vector<std::string>{s.In("mage.job") + " 불러올 수 없습니다.\r\n유닛(No.1:" +
                                                   s.In("hero.unt") + ")의 설정을 수정해야 합니다."});
  s.ExpectBeepThenPlainBox();
}

TEST(PartyMembers, ASavedSlotLoadsBackWithItsClassExperience) {
  Scenario s;
  s.Unit("hero.unt", "Hero", {"fighter", "mage", "thief"});
  s.Job("fighter.job", "Fighter");
  s.Job("mage.job", "Mage");
  clsProjectGorvPlayer played;
  played.SetMemberUnit(2, "hero");
  played.InitMembers(s.folder, s.slot, 1);
  clsResUnit& hero = played.ResUnit(2);
  hero.SetUnitName("Renamed");
  hero.SetUnitExp(1234);
  hero.ResJob(1).SetJobExp(345);
  hero.ResJob(2).SetJobExp(678);
  hero.SetJobSaveExp(3, 55);  // its class file is missing: kept as it was
  s.dialogs.Clear();

  ASSERT_TRUE(played.OutputFile(s.InSlot("p1.dat")));
  ASSERT_TRUE(played.SaveMembers(s.folder, s.slot));
  EXPECT_TRUE(fs::exists(s.InSlot("P1U2.unt")));

  clsProjectGorvPlayer loaded;
  ASSERT_TRUE(loaded.InputFile(s.InSlot("p1.dat")));
  loaded.LoadMembers(s.folder, s.slot);
  const clsResUnit& back = loaded.ResUnit(2);
  EXPECT_EQ(back.UnitName(), "Renamed");
  EXPECT_EQ(back.UnitExp(), 1234);
  EXPECT_EQ(back.ResJob(1).JobName(), "Fighter");
  EXPECT_EQ(back.ResJob(1).JobExp(), 345);
  EXPECT_EQ(back.ResJob(2).JobExp(), 678);
  EXPECT_EQ(back.JobSaveExp(3), 55);
  EXPECT_EQ(back.ResJob(3).JobExp(), 0);
  // The picture is the scenario's, not one in the slot.
  EXPECT_EQ(back.TempFilePath(), s.In("hero.unt") + ".r1");
  EXPECT_TRUE(s.Messages().empty());
}

TEST(PartyMembers, AClassFileThatCannotBeReadKeepsItsExperienceThroughASave) {
  Scenario s;
  clsResUnit hero = s.Unit("hero.unt", "Hero", {"fighter", "mage"});
  s.Job("fighter.job", "Fighter");
  s.dir.Write("scenario/mage.job", "damaged");  // there, but not a class record
  hero.SetJobSaveExp(1, 345);
  hero.SetJobSaveExp(2, 678);
  ASSERT_TRUE(hero.OutputFile(s.InSlot("P1U1.unt")));

  clsProjectGorvPlayer p;
  p.SetMemberUnit(1, "hero");
  p.LoadMembers(s.folder, s.slot);
  EXPECT_EQ(p.ResUnit(1).ResJob(1).JobExp(), 345);
  EXPECT_EQ(p.ResUnit(1).ResJob(2).JobExp(), 678);
  EXPECT_EQ(s.Messages().size(), 1u);  // the class's reader told of the damaged file

  ASSERT_TRUE(p.SaveMembers(s.folder, s.slot));
  clsResUnit saved;
  ASSERT_TRUE(saved.InputFile(s.InSlot("P1U1.unt")));
  EXPECT_EQ(saved.JobSaveExp(1), 345);
  EXPECT_EQ(saved.JobSaveExp(2), 678);
}

TEST(PartyMembers, SavingKeepsTheSavedUnitsOfMembersItDoesNotWrite) {
  Scenario s;
  s.Unit("hero.unt", "Hero");
  clsResUnit ghost = s.Unit("ghost.unt", "Ghost");
  ghost.SetUnitExp(4321);
  ASSERT_TRUE(ghost.OutputFile(s.InSlot("P1U3.unt")));
  const std::string old = TempDir::Read(s.In("hero.unt"));
  for (const char* name : {"p1u7.UNT", "P1U16.unt"}) s.dir.Write("scenario/data1/" + std::string(name), old);
  clsProjectGorvPlayer p;
  p.SetMemberUnit(1, "hero");
  p.SetMemberUnit(3, "ghost");
  p.InitMembers(s.folder, s.slot, 1);
  fs::remove(s.In("ghost.unt"));  // the scenario lost the member's unit file
  ASSERT_TRUE(p.SaveMembers(s.folder, s.slot));
  EXPECT_TRUE(fs::exists(s.InSlot("P1U1.unt")));
  for (const char* kept : {"P1U3.unt", "p1u7.UNT", "P1U16.unt"}) EXPECT_TRUE(fs::exists(s.InSlot(kept))) << kept;

  // The lost member comes back from the slot as saved; a file of a member
  // that has no unit is not taken.
  s.dir.Write("scenario/data1/P1U9.unt", old);
  clsProjectGorvPlayer loaded;
  loaded.SetMemberUnit(1, "hero");
  loaded.SetMemberUnit(3, "ghost");
  loaded.LoadMembers(s.folder, s.slot);
  EXPECT_EQ(loaded.ResUnit(1).UnitName(), "Hero");
  EXPECT_EQ(loaded.ResUnit(3).UnitName(), "Ghost");
  EXPECT_EQ(loaded.ResUnit(3).UnitExp(), 4321);
  EXPECT_EQ(loaded.ResUnit(9).UnitName(), "");
  EXPECT_TRUE(s.Messages().empty());
}

TEST(PartyMembers, AFailedSaveIsReportedAndTheOtherFilesAreWritten) {
  Scenario s;
  s.Unit("hero.unt", "Hero");
  s.Unit("mage.unt", "Mage");
  clsProjectGorvPlayer p;
  p.SetMemberUnit(1, "hero");
  p.SetMemberUnit(2, "mage");
  p.InitMembers(s.folder, s.slot, 1);
  fs::create_directories(s.InSlot("P1U1.unt"));  // nothing can be written there
  EXPECT_FALSE(p.SaveMembers(s.folder, s.slot));
  EXPECT_EQ(s.Messages().size(), 1u);
  clsResUnit mage;
  ASSERT_TRUE(mage.InputFile(s.InSlot("P1U2.unt")));
  EXPECT_EQ(mage.UnitName(), "Mage");

  s.dialogs.Clear();
  EXPECT_FALSE(p.SaveMembers(s.folder, s.In("no such slot")));
  EXPECT_EQ(s.Messages().size(), 2u);
}

TEST(PartyMembers, AfterABattleLostMembersLeaveUnlessTheyMayComeBack) {
  struct Case {
    const char* name;
    bool unLost;
    std::uint8_t phoenix;
    bool staysAway;
  };
  const Case cases[] = {
      {"lost for good", false, 0, true},
      {"phoenix", false, 1, false},
      {"nobody is lost", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsProjectGorvPlayer p;
    for (std::int16_t m : {1, 2}) {
      p.SetMemberUnit(m, "u");
      p.SetMemberDead(m, 3);
      p.SetMemberStatusPoison(m, 4);
      p.SetMemberStatusSleep(m, 5);
      p.SetMemberStatusStone(m, 6);
      p.SetMemberStatusConfusion(m, 7);
      p.ResUnit(m).FullCharge = true;
    }
    p.SetMemberLost(2, 1);
    p.SetMemberPhoenix(2, c.phoenix);
    EXPECT_TRUE(p.InitMembersAfter(c.unLost));
    for (std::int16_t m : {1, 2}) {
      EXPECT_EQ(p.MemberLost(m), 0);
      EXPECT_EQ(p.MemberDead(m), 0);
      EXPECT_EQ(p.MemberStatusPoison(m) + p.MemberStatusSleep(m) + p.MemberStatusStone(m) +
                    p.MemberStatusConfusion(m),
                0);
    }
    EXPECT_TRUE(p.MemberEnabled(1));
    EXPECT_EQ(p.ResUnit(1).UnitChangeHP(), 0);
    EXPECT_FALSE(p.ResUnit(1).FullCharge);
    EXPECT_EQ(p.MemberEnabled(2), !c.staysAway);
    EXPECT_EQ(p.MemberNotJoin(2), c.staysAway ? 1 : 0);
    // A member who has left keeps its unit as the battle left it.
    EXPECT_EQ(p.ResUnit(2).FullCharge, c.staysAway);
  }
}

TEST(PartyMembers, EquipmentIsRefreshedForEnabledMembersOnly) {
  Scenario s;
  clsResWeapon sword;
  ASSERT_TRUE(sword.OutputFile(s.In("sword.wpn")));
  clsProjectGorvPlayer p;
  for (std::int16_t m : {1, 2, 3}) {
    p.SetMemberUnit(m, "u");
    p.ResUnit(m).SetEquipWeaponR("sword");
  }
  p.SetMemberNotJoin(2, 1);
  p.SetMemberLost(3, 1);
  p.TeamRefreshEquipment(1, s.folder, s.slot);
  EXPECT_TRUE(p.ResUnit(1).EnabledWeaponR);
  EXPECT_FALSE(p.ResUnit(2).EnabledWeaponR);
  EXPECT_FALSE(p.ResUnit(3).EnabledWeaponR);
}

namespace {

// An enemy team of members 1 to 6 over units e1.unt to e6.unt, each of its
// own sex, joining at 100 percent, with the class "grunt".
struct EnemyScenario : Scenario {
  EnemyScenario() {
    Job("grunt.job", "Grunt");
    for (std::int16_t c = 1; c <= 6; ++c) {
      const std::string n = std::to_string(c);
      Unit("e" + n + ".unt", "Enemy " + n, {"grunt"}, static_cast<std::uint8_t>(c % 3));
      team.SetMemberUnit(c, "e" + n);
      team.SetMemberLastMessage(c, "Argh " + n);
      team.SetMemberDangerHPPercent(c, static_cast<std::uint8_t>(30 + c));
      team.SetMemberStrategyDefault(c, "attack" + n);
      team.SetMemberStrategySelfDanger(c, "flee" + n);
      team.SetMemberStrategyFriendDanger(c, "help" + n);
    }
  }
  std::string TeamFile() const {
    EXPECT_TRUE(team.OutputFile(In("wolves.atm")));
    return In("wolves.atm");
  }
  bool Read(clsProjectGorvPlayer& p, std::vector<bool> at = std::vector<bool>(8, true)) const {
    return p.ReadEnemyTeam(TeamFile(), folder, slot, at[0], at[1], at[2], at[3], at[4], at[5], at[6], at[7]);
  }
  clsResTeam team;
};

}  // namespace

TEST(EnemyParty, AFullTeamTakesSlotsOneToSix) {
  EnemyScenario s;
  clsResWeapon sword;
  ASSERT_TRUE(sword.OutputFile(s.In("sword.wpn")));
  clsResUnit armed = s.Unit("e1.unt", "Enemy 1", {"grunt"});
  armed.SetEquipWeaponR("sword");
  ASSERT_TRUE(armed.OutputFile(s.In("e1.unt")));

  clsProjectGorvPlayer p;  // as read from the second team's file
  p.SetMemberUnit(7, "reserve");
  p.SetMemberDefaultLevel(3, 12);
  p.SetMemberLost(4, 1);
  p.SetMemberPhoenix(5, 1);
  ASSERT_TRUE(s.Read(p));

  EXPECT_EQ(Slots(p), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0}));
  for (std::int16_t c = 1; c <= 6; ++c) {
    SCOPED_TRACE(c);
    const std::string n = std::to_string(c);
    EXPECT_EQ(p.MemberUnit(c), "e" + n);
    EXPECT_EQ(p.MemberRole(c), 10);
    EXPECT_EQ(p.MemberLost(c), 0);
    EXPECT_EQ(p.MemberPhoenix(c), 0);
    EXPECT_EQ(p.MemberLastMessage(c), "Argh " + n);
    EXPECT_EQ(p.MemberDangerHPPercent(c), 30 + c);
    EXPECT_EQ(p.MemberStrategyDefault(c), "attack" + n);
    EXPECT_EQ(p.MemberStrategySelfDanger(c), "flee" + n);
    EXPECT_EQ(p.MemberStrategyFriendDanger(c), "help" + n);
    EXPECT_EQ(p.ResUnit(c).UnitName(), "Enemy " + n);
    EXPECT_EQ(p.ResUnit(c).ResJob(1).JobName(), "Grunt");
    EXPECT_TRUE(p.ResUnit(c).Joined);
  }
  EXPECT_TRUE(p.ResUnit(1).EnabledWeaponR);
  EXPECT_EQ(p.MemberDefaultLevel(3), 12);
  EXPECT_EQ(p.MemberUnit(7), "reserve");
  EXPECT_EQ(p.ResUnit(7).UnitName(), "");
  EXPECT_EQ(p.ResTeam().MemberUnit(1), "e1");
  EXPECT_TRUE(s.Messages().empty());
}

TEST(EnemyParty, MembersLeftOutByTheirFlagsLeaveNoGap) {
  struct Case {
    const char* name;
    std::vector<bool> at;           // the map's enemy positions
    std::vector<std::int16_t> notJoin;  // the team's own flags
    std::vector<std::uint8_t> slots;
  };
  const Case cases[] = {
      {"position 2 closed", {true, false, true, true, true, true, true, true}, {}, {1, 3, 4, 5, 6, 0, 0, 0}},
      {"members 3 and 6 stay home", std::vector<bool>(8, true), {3, 6}, {1, 2, 4, 5, 0, 0, 0, 0}},
      {"positions 7 and 8 mean nothing", {true, true, true, true, true, true, false, false}, {}, {1, 2, 3, 4, 5, 6, 0, 0}},
      {"only the leader's position", {true, false, false, false, false, false, true, true}, {}, {1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyScenario s;
    for (std::int16_t m : c.notJoin) s.team.SetMemberNotJoin(m, 1);
    clsProjectGorvPlayer p;
    p.SetTeamFormation(1, 9);  // a formation left in the file is not kept
    ASSERT_TRUE(s.Read(p, c.at));
    EXPECT_EQ(Slots(p), c.slots);
    for (std::int16_t m = 1; m <= 6; ++m) {
      const bool placed = std::find(c.slots.begin(), c.slots.end(), m) != c.slots.end();
      EXPECT_EQ(p.MemberUnit(m).empty(), !placed) << m;
    }
    EXPECT_TRUE(s.Messages().empty());
  }
}

TEST(EnemyParty, EachMemberButTheLeaderRollsAgainstItsJoinChance) {
  EnemyScenario s;
  s.team.SetMemberJoinPercent(1, 0);    // the leader always joins
  s.team.SetMemberJoinPercent(2, 50);   // 50.0 is not above 50: joins
  s.team.SetMemberJoinPercent(3, 50);   // 51.0 is: stays home
  s.team.SetMemberJoinPercent(4, 0);    // any draw above 0 stays home
  s.team.SetMemberJoinPercent(5, 0);    // a draw of exactly 0 joins
  s.team.SetMemberJoinPercent(6, 255);
  SetRandomSequence({0.5, 0.51, 0.001, 0.0, 0.9999});
  clsProjectGorvPlayer p;
  ASSERT_TRUE(s.Read(p));
  SetRandomSequence({});
  EXPECT_EQ(Slots(p), (std::vector<std::uint8_t>{1, 2, 5, 6, 0, 0, 0, 0}));
  EXPECT_EQ(p.MemberNotJoin(3), 1);
  EXPECT_EQ(p.MemberNotJoin(4), 1);
  EXPECT_EQ(p.ResUnit(4).UnitName(), "");  // not loaded
}

TEST(EnemyParty, ATeamThatCannotBeUsedIsToldAndGivesFalse) {
  EnemyScenario s;
  const std::string file = s.In("wolves.atm");
  const std::string alert = "cPlayer/ReadTeam:ALART= ";

  clsProjectGorvPlayer p;
  EXPECT_FALSE(p.ReadEnemyTeam(file, s.folder, s.slot, true, true, true, true, true, true, true, true));
  EXPECT_EQ(s.Messages(), std::vector<std::string>{alert + file + " 없습니다."});

  s.dialogs.Clear();
  s.dir.Write("scenario/wolves.atm", "short");
  EXPECT_FALSE(p.ReadEnemyTeam(file, s.folder, s.slot, true, true, true, true, true, true, true, true));
  ASSERT_EQ(s.Messages().size(), 2u);  // the team's reader, then the party
  EXPECT_EQ(s.Messages()[1], alert + file + " 입력할 수 없습니다.");

  s.dialogs.Clear();
  s.team.SetMemberUnit(1, "");
  EXPECT_FALSE(s.Read(p));
  EXPECT_EQ(s.Messages(),
            std::vector<std::string>{"cPlayer/ReadEnemyTeam:ALART= " + file + " 의No.1유닛이 미설정입니다."});
  EXPECT_EQ(Slots(p), std::vector<std::uint8_t>(8, 0));

  // Nobody may be placed: false, and nothing to tell.
  s.dialogs.Clear();
  s.team.SetMemberUnit(1, "e1");
  EXPECT_FALSE(s.Read(p, {false, false, false, false, false, false, true, true}));
  EXPECT_TRUE(s.Messages().empty());
}

TEST(EnemyParty, AMissingUnitStopsTheReadingAndAMissingClassDoesNot) {
  EnemyScenario s;
  s.team.SetMemberUnit(3, "ghost");
  clsProjectGorvPlayer p;
  EXPECT_FALSE(s.Read(p));
  EXPECT_EQ(s.Messages(), std::vector<std::string>{"cPlayer/ReadTeam:ALART= " + s.In("ghost.unt") + " 없습니다"});
  EXPECT_EQ(p.ResUnit(2).UnitName(), "Enemy 2");  // loaded before the failure
  EXPECT_EQ(Slots(p), std::vector<std::uint8_t>(8, 0));

  // A title that leads out of the scenario folder is a missing file.
  s.dialogs.Clear();
  clsResUnit outside;
  ASSERT_TRUE(outside.OutputFile(s.dir.File("evil.unt")));
  s.team.SetMemberUnit(3, "../evil");
  clsProjectGorvPlayer q;
  EXPECT_FALSE(s.Read(q));
  EXPECT_EQ(s.Messages(), std::vector<std::string>{"cPlayer/ReadTeam:ALART= " + s.In("../evil.unt") + " 없습니다"});

  s.dialogs.Clear();
  s.team.SetMemberUnit(3, "e3");
  s.Unit("e2.unt", "Enemy 2", {"nowhere", "grunt"});
  clsProjectGorvPlayer r;
  EXPECT_TRUE(s.Read(r));
  EXPECT_EQ(s.Messages(), std::vector<std::string>{s.In("nowhere.job") + " 불러올 수 없습니다.\r\n유닛(No.2:" +
                                                   s.In("e2.unt") + ")의 직업No.1을 바르게 설정할 필요가 있습니다."});
  s.ExpectBeepThenPlainBox();
  // Only the first class of an enemy is loaded.
  EXPECT_EQ(r.ResUnit(2).ResJob(2).JobName(), "");
  EXPECT_EQ(Slots(r), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0}));
}

TEST(EnemyParty, RandomNamesComeFromTheListOfTheUnitsSex) {
  EnemyScenario s;  // members of sex 1, 2, 0, 1, 2, 0
  s.Names("namemale.gorv", "Bran");
  s.Names("namefml.gorv", "");
  s.Names("nameetc.gorv", "Moss");
  for (std::int16_t c : {1, 2, 3, 5}) s.team.SetMemberRandomName(c, 1);
  s.team.SetMemberRandomName(6, 2);  // only 1 asks for a name
  s.Unit("e5.unt", "Enemy 5", {"grunt"}, 7);  // a sex without a list
  clsProjectGorvPlayer p;
  ASSERT_TRUE(s.Read(p));
  EXPECT_EQ(p.ResUnit(1).UnitName(), "");
  EXPECT_EQ(p.ResUnit(2).UnitName(), "Moss");
  EXPECT_EQ(p.ResUnit(3).UnitName(), "Bran");
  EXPECT_EQ(p.ResUnit(4).UnitName(), "Enemy 4");
  EXPECT_EQ(p.ResUnit(5).UnitName(), "Enemy 5");
  EXPECT_EQ(p.ResUnit(6).UnitName(), "Enemy 6");
  EXPECT_TRUE(s.Messages().empty());

  // A scenario published without a list sets up its battle silently: the
  // members of that sex draw from a new list's placeholders.
  fs::remove(s.In("nameetc.gorv"));
  s.Unit("e5.unt", "Enemy 5", {"grunt"}, 2);
  clsProjectGorvPlayer q;
  ASSERT_TRUE(s.Read(q));
  EXPECT_EQ(q.ResUnit(2).UnitName(), "？？？？？？");
  EXPECT_EQ(q.ResUnit(5).UnitName(), "？？？？？？");
  EXPECT_EQ(q.ResUnit(3).UnitName(), "Bran");
  EXPECT_TRUE(s.Messages().empty()) << s.Messages().front();
}
