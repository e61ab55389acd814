#include "tools/ProjectTables.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectGorvString.h"
#include "model/clsProjectUnitNames.h"
#include "resources/clsProjectGorvPlayer.h"
#include "tools/KoreanNames.h"
#include "tools/SampleArt.h"
#include "tools/SampleResources.h"

namespace gv::tools {
namespace {

using namespace title;

template <typename Table>
void WriteTable(const Table& table, const std::string& folder, const std::string& file) {
  if (!table.OutputFile(folder + "/" + file)) throw std::runtime_error("cannot write " + folder + "/" + file);
}

// The settings every project of the default set starts with: colours a
// player can read (a new record's are all black), the sample effects for
// the twenty attacks, the sample sounds, music and default strategy.
clsProjectGORV NewProjectRecord() {
  clsProjectGORV p;
  struct {
    int group;
    std::uint8_t r, g, b;
  } const colours[] = {
      {0, 255, 255, 255},  {1, 24, 24, 64},    // picture stage text, edge
      {2, 255, 255, 255},  {3, 40, 16, 16},    // battle message text, edge
      {4, 230, 230, 240},  {5, 20, 24, 60},    // command, normal
      {6, 255, 220, 90},   {7, 60, 40, 10},    // command, selected
      {8, 150, 150, 160},  {9, 30, 30, 36},    // command, disabled
      {10, 240, 240, 255}, {11, 16, 20, 50},   // status, normal
      {12, 255, 214, 80},  {13, 70, 30, 10},   // status, emphasised
      {14, 255, 255, 255}, {15, 180, 20, 20},  // damage text over the field
      {16, 140, 230, 255}, {17, 10, 40, 90},   // second battle text
      {18, 255, 220, 120}, {19, 40, 20, 10},   // staff roll titles
      {20, 240, 240, 250}, {21, 20, 20, 40},   // staff roll lines
  };
  for (const auto& c : colours) {
    p.SetColorRed(c.group, c.r);
    p.SetColorGreen(c.group, c.g);
    p.SetColorBlue(c.group, c.b);
  }
  // Entries 4k to 4k + 3 are one weapon class in its four facings.
  const char* byClass[] = {kSlash, kStrike, kThrust, kPunch, kArrow};
  for (int k = 0; k < clsProjectGORV::EffectCount; ++k) p.SetEffect(k, byClass[k / 4]);
  p.SetTeamBGM(kMarch);
  p.SetWinSound(kWin);
  p.SetLoseSound(kLose);
  p.SetCreditBGM(kEndingTune);
  p.SetBalanceDefaultStrategy(kAggressive);
  return p;
}

void WriteNameLists(const std::string& folder) {
  const NameSet sets[3] = {NameSet::Male, NameSet::Female, NameSet::Other};
  for (int i = 0; i < 3; ++i) {
    clsProjectUnitNames list;
    std::vector<std::string> names = GeneratedNames(sets[i]);
    for (std::int16_t n = 0; n < clsProjectUnitNames::NameCount; ++n) list.SetNameData(n, names[n]);
    WriteTable(list, folder, kNameListFiles[i]);
  }
}

clsProjectGorvPlayer NamedParty(const char* name, const char* about) {
  clsProjectGorvPlayer party;
  party.SetTeamName(name);
  party.SetTeamAbout(about);
  return party;
}

// ---- the sample project ----

void Credits(clsProjectGORV& p) {
  struct {
    const char* title;
    const char* staff[4];
  } const pages[] = {
      {"새벽의 검", {"제작  한빛 공방", "", "", ""}},
      {"기획 · 시나리오", {"김하늘", "이도윤", "", ""}},
      {"그래픽", {"박서연", "최민준", "윤채원", ""}},
      {"음악 · 효과음", {"정유나", "강태오", "", ""}},
      {"테스트 플레이", {"한지우", "오세린", "임도하", "서준영"}},
      {"Special Thanks", {"플레이해 주신", "모든 분께", "감사드립니다", ""}},
  };
  std::int16_t page = 1;
  for (const auto& c : pages) {
    p.SetCreditTitle(page, c.title);
    p.SetCreditStaff1(page, c.staff[0]);
    p.SetCreditStaff2(page, c.staff[1]);
    p.SetCreditStaff3(page, c.staff[2]);
    p.SetCreditStaff4(page, c.staff[3]);
    ++page;
  }
  p.SetCreditScroll(0);
}

// Row 0: prologue, opening movie, the party gathers, the village (branch 1
// east to the battle, branch 2 north into the forest), the battle, a jump
// that needs survivors and the letter, game over when it fails, the
// epilogue and the staff roll. Row 1: the forest talk and a jump back to the
// battle.
void SampleStory(clsProjectGorvSTORY& s) {
  auto scene = [&s](std::int16_t x, std::int16_t y, std::uint8_t type, const char* caption, const char* symbol) {
    s.SetSceneType(x, y, type);
    s.SetSceneCaption(x, y, caption);
    s.SetSceneSymbol(x, y, symbol);
    s.SetSceneFixed(x, y, 1);
  };
  s.SetStartUpPositionX(0);
  s.SetStartUpPositionY(0);

  scene(0, 0, 3, "프롤로그", "picture");
  s.SetPictureStageFile(0, 0, kPrologue);

  scene(1, 0, 4, "새벽", "movie");
  s.SetMovieStageFile(1, 0, kOpening);

  // The ranger joins, the sage comes along as a guest, the hero grows a
  // level and the party is handed the letter.
  scene(2, 0, 8, "동료", "party");
  s.SetMemberBeJoin(2, 0, 3, 1);
  s.SetMemberBeJoin(2, 0, 4, 1);
  s.SetMemberBeGuest(2, 0, 4, 1);
  s.SetMemberLevelUp(2, 0, 1, 1);
  s.SetTakeKeyItem(2, 0, kLetter);

  scene(3, 0, 2, "리벨 마을", "town");
  s.SetAdventureStageFile(3, 0, kVillage);
  s.SetAdventureStageBranch1(3, 0, "동쪽 초원");
  s.SetAdventureStageLinkDirectionX(3, 0, 1, 4);
  s.SetAdventureStageLinkDirectionY(3, 0, 1, 0);
  s.SetAdventureStageBranch2(3, 0, "북쪽 숲길");
  s.SetAdventureStageLinkDirectionX(3, 0, 2, 4);
  s.SetAdventureStageLinkDirectionY(3, 0, 2, 1);

  scene(4, 0, 1, "초원의 전투", "battle");
  s.SetBattleStageFile(4, 0, kMeadow);
  s.SetBattleStageEnemyTeam(4, 0, kGoblins);
  s.SetBattleStageCompleteLeaderDead(4, 0, 1);
  s.SetBattleStageLimitTime(4, 0, 30);
  s.SetBattleStageTimeOver(4, 0, 1);
  s.SetBattleStageBonusMoney(4, 0, 300);
  s.SetBattleStageBonusExp(4, 0, 50);
  struct {
    std::uint8_t unit;
    bool enemy;
    const char* text;
    const char* voice;
  } const messages[] = {
      {1, true, "크하하! 이 초원은 우리 고블린의 땅이다!", kHorn},
      {1, false, "마을을 괴롭히는 것도 여기까지다!", ""},
      {2, false, "조심해요. 해골 병사도 섞여 있어요.", ""},
  };
  std::int16_t page = 1;
  for (const auto& m : messages) {
    s.SetBSMessageUnitNumber(4, 0, page, m.unit);
    s.SetBSMessageIsEnemy(4, 0, page, m.enemy ? 1 : 0);
    s.SetBSMessageText(4, 0, page, m.text);
    s.SetBSMessageVoice(4, 0, page, m.voice);
    ++page;
  }

  // Survivors (value type 6) and the letter lead on to the epilogue.
  scene(5, 0, 7, "귀환", "jump");
  s.SetGotoValueType(5, 0, 6);
  s.SetGotoMin(5, 0, 1);
  s.SetGotoMax(5, 0, 16);
  s.SetGotoKeyItem(5, 0, kLetter);
  s.SetGotoPositionX(5, 0, 7);
  s.SetGotoPositionY(5, 0, 0);

  scene(6, 0, 5, "게임 오버", "gameover");
  scene(7, 0, 3, "에필로그", "picture");
  s.SetPictureStageFile(7, 0, kEpilogue);
  scene(8, 0, 6, "엔딩", "ending");

  scene(4, 1, 3, "숲길", "picture");
  s.SetPictureStageFile(4, 1, kForest);
  scene(5, 1, 7, "초원으로", "jump");  // no condition: always back to the battle
  s.SetGotoPositionX(5, 1, 4);
  s.SetGotoPositionY(5, 1, 0);
}

clsProjectGorvPlayer SampleParty() {
  clsProjectGorvPlayer party = NamedParty("새벽의 기사단", "새벽의 검을 찾아 나선 일행.");
  struct {
    const char* unit;
    std::int32_t role;
    bool waiting;  // joins at the party scene
    std::uint8_t level;
    const char* lastWords;
    const char* strategy;
  } const members[] = {
      {kHero, clsProjectGorvPlayer::RoleAbsolute, false, 2, "빛을... 지켜...", kAggressive},
      {kHealer, clsProjectGorvPlayer::RoleNormal, false, 2, "아린, 미안해요...", kSupport},
      {kRanger, clsProjectGorvPlayer::RoleNormal, true, 2, "여기까지인가...", kAggressive},
      {kSage, clsProjectGorvPlayer::RoleNormal, true, 3, "젊은이들이여, 나아가라.", kSupport},
  };
  std::int16_t n = 1;
  for (const auto& m : members) {
    party.SetMemberUnit(n, m.unit);
    party.SetMemberRole(n, m.role);
    party.SetMemberNotJoin(n, m.waiting ? 1 : 0);
    party.SetMemberDefaultLevel(n, m.level);
    party.SetMemberLastMessage(n, m.lastWords);
    party.SetMemberStrategyDefault(n, m.strategy);
    party.SetMemberStrategySelfDanger(n, kGuard);
    party.SetMemberStrategyFriendDanger(n, kSupport);
    ++n;
  }
  party.SetTeamWarFunds(500);
  struct {
    std::int32_t kind;
    const char* file;
    int count;
  } const carried[] = {
      {clsProjectGorvPlayer::ItemWeapon, kSpear, 1},
      {clsProjectGorvPlayer::ItemCloth, kBuckler, 1},
      {clsProjectGorvPlayer::ItemUsable, kHerb, 5},
      {clsProjectGorvPlayer::ItemUsable, kEther, 2},
      {clsProjectGorvPlayer::ItemUsable, kFireArrow, 10},
      {clsProjectGorvPlayer::ItemKey, kOldKey, 1},
      // Listed with none held, so that the party scene can hand one over.
      {clsProjectGorvPlayer::ItemKey, kLetter, 0},
  };
  for (const auto& c : carried) {
    const std::int16_t at = party.TakeItemIndex(c.kind, "");
    party.TakeItemAdd(c.kind, c.file, at);
    switch (c.kind) {
      case clsProjectGorvPlayer::ItemWeapon:
        party.SetTeamTakeWeaponCount(at, c.count);
        break;
      case clsProjectGorvPlayer::ItemCloth:
        party.SetTeamTakeClothCount(at, c.count);
        break;
      case clsProjectGorvPlayer::ItemUsable:
        party.SetTeamTakeUsableItemCount(at, c.count);
        break;
      default:
        party.SetTeamTakeKeyItemCount(at, c.count);
        break;
    }
  }
  // The shop offers only what the stock names, so the stock names every ware
  // the party holds none of, at count 0, as the designer's item search does.
  const std::pair<std::int32_t, std::span<const char* const>> wares[] = {
      {clsProjectGorvPlayer::ItemWeapon, kVillageWeapons},
      {clsProjectGorvPlayer::ItemCloth, kVillageCloths},
      {clsProjectGorvPlayer::ItemUsable, kVillageItems},
  };
  for (const auto& [kind, titles] : wares)
    for (const char* file : titles) party.TakeItemAdd(kind, file, party.TakeItemIndex(kind, ""));
  return party;
}

}  // namespace

void WriteDefaultTables(const std::string& folder) {
  WriteTable(NewProjectRecord(), folder, kDefaultProjectFile);
  WriteTable(clsProjectGorvSTORY(), folder, kStoryFile);
  WriteTable(clsProjectGorvString(), folder, kTermFile);
  WriteTable(NamedParty("주인공 파티", ""), folder, kFirstPartyFile);
  WriteTable(NamedParty("적 파티", ""), folder, kSecondPartyFile);
  WriteNameLists(folder);
}

void WriteSampleProjectTables(const std::string& folder, const std::string& projectFile) {
  clsProjectGORV p = NewProjectRecord();
  p.SetScenarioTitle(SampleScenarioTitle().toStdString());
  p.SetScenarioAuthor("한빛 공방");
  p.SetScenarioAbout("잃어버린 빛을 찾아 떠나는 짧은 모험");
  p.SetBalanceViewEnemyInfo(1);
  Credits(p);
  WriteTable(p, folder, projectFile);
  clsProjectGorvSTORY story;
  SampleStory(story);
  WriteTable(story, folder, kStoryFile);
  WriteTable(clsProjectGorvString(), folder, kTermFile);
  WriteTable(SampleParty(), folder, kFirstPartyFile);
  WriteTable(NamedParty("고블린 무리", "초원의 적"), folder, kSecondPartyFile);
  WriteNameLists(folder);
}

}  // namespace gv::tools
