#include "tools/SampleResources.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/FileIO.h"
#include "resources/ResourceKind.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResCloth.h"
#include "resources/clsResEffect.h"
#include "resources/clsResJob.h"
#include "resources/clsResKeyItem.h"
#include "resources/clsResMovie.h"
#include "resources/clsResMusic.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResStrategy.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"
#include "tools/FieldArt.h"
#include "tools/ItemArt.h"
#include "tools/MovieFile.h"
#include "tools/SampleArt.h"
#include "tools/ScreenArt.h"
#include "tools/SharedPalette.h"
#include "tools/SoundFiles.h"
#include "tools/SystemPictures.h"
#include "tools/WindowArt.h"

namespace gv::tools {
namespace {

using namespace title;

// The kind supplies the extension, so a record's path follows from its file title and kind alone;
// the same path is the header that CompanionPath numbers the companions from.
std::string HeaderPath(const std::string& folder, const std::string& name, ResourceKind kind) {
  return folder + "/" + name + "." + ResourceExtension(kind);
}

// Writes a record as the designer's wizards do: head word "GORV", not fixed.
void Save(clsResBase& record, const std::string& path) {
  record.SetHeadWord("GORV");
  record.SetFixed(false);
  if (!record.OutputFile(path)) throw std::runtime_error("cannot write " + path);
}

// The size is checked before anything is written, so an oversized companion never reaches the
// disk; the message names the companion path and its limit.
void SaveCompanion(const std::string& header, int number, const std::vector<std::uint8_t>& bytes, std::int32_t limit) {
  if (bytes.size() > static_cast<std::size_t>(limit))
    throw std::runtime_error(CompanionPath(header, number) + " is over its limit of " + std::to_string(limit));
  WriteFileAtomic(CompanionPath(header, number), bytes);
}

// Unlike SaveCompanion, the limit is handed on to WritePicture together with the quantized image;
// the dither defaults to none.
void SavePicture(const std::string& header, int number, const QImage& image, std::int32_t limit,
                 Dither dither = Dither::None) {
  WritePicture(CompanionPath(header, number), Quantize(image, dither), limit);
}

// ---- items ----

// An item record with its 24 x 24 icon as the companion.
void SaveWithIcon(clsResBase& record, const std::string& folder, const char* file, ResourceKind kind, ItemIcon icon,
                  std::int32_t limit) {
  std::string path = HeaderPath(folder, file, kind);
  // The record is saved first and its icon then goes into companion 1 of the same header path.
  Save(record, path);
  SavePicture(path, 1, DrawItemIcon(icon), limit);
}

struct WeaponSpec {
  const char* file;
  const char* name;
  const char* about;
  ItemIcon icon;
  std::uint8_t effectType;  // 0 slash, 1 strike, 2 thrust, 3 blow, 4 shot
  bool twoHands;
  std::int16_t range, hit, power, magicPower, evasion, weight;
  std::int32_t price;
  // The file title of the ammunition the weapon uses; among these weapons only the longbow names
  // one, the fire arrows.
  const char* bullet;
};

void WriteWeapons(const std::string& folder) {
  const WeaponSpec weapons[] = {
      {kSword, "청동검", "가볍고 다루기 쉬운 한손검.", ItemIcon::Sword, 0, false, 0, 60, 10, 0, 3, 20, 150, ""},
      {kLongbow, "장궁", "멀리 있는 적을 노리는 양손 활.", ItemIcon::Bow, 4, true, 2, 55, 9, 0, 0, 25, 220, kFireArrow},
      {kOakStaff, "떡갈나무 지팡이", "마력을 모아 주는 지팡이.", ItemIcon::Staff, 3, false, 0, 40, 4, 4, 2, 15, 120,
       ""},
      {kMace, "철퇴", "성직자가 즐겨 쓰는 둔기.", ItemIcon::Mace, 1, false, 0, 55, 9, 1, 0, 22, 180, ""},
      {kClub, "몽둥이", "거칠게 깎은 나무 몽둥이.", ItemIcon::Club, 3, false, 0, 50, 7, 0, 0, 18, 40, ""},
      {kSpear, "창", "길어서 조금 떨어진 적도 찌른다.", ItemIcon::Spear, 2, true, 1, 58, 11, 0, 0, 24, 160, ""},
  };
  for (const WeaponSpec& w : weapons) {
    clsResWeapon r;
    r.SetWeaponName(w.name);
    r.SetWeaponAbout(w.about);
    // Two hands map to equip type 1, one hand to 0.
    r.SetWeaponEquipType(w.twoHands ? 1 : 0);
    r.SetWeaponRange(w.range);
    // A weapon with any range gets height 2 and a melee weapon height 1: the longbow (range 2) and
    // the spear (range 1) get 2, the sword gets 1.
    r.SetWeaponHeight(w.range > 0 ? 2 : 1);
    r.SetWeaponEffectType(w.effectType);
    r.SetWeaponWeight(w.weight);
    r.SetWeaponWpHIT(w.hit);
    r.SetWeaponWpATK(w.power);
    r.SetWeaponMgATK(w.magicPower);
    r.SetWeaponWpDEF(w.evasion);
    r.SetWeaponPrice(w.price);
    r.SetWeaponBullet(w.bullet);
    // Every weapon icon is bounded by the weapon record's resource size.
    SaveWithIcon(r, folder, w.file, ResourceKind::Weapon, w.icon, clsResWeapon::MaxResourceSize());
  }
}

struct ClothSpec {
  const char* file;
  const char* name;
  const char* about;
  ItemIcon icon;
  std::uint8_t place;  // 0 body, 1 other
  std::int16_t weight, wpDef, mgDef, wpPrt, mgPrt, resistPoison;
  std::int32_t price;
};

void WriteArmour(const std::string& folder) {
  // Fields after the icon are place, weight, wpDef, mgDef, wpPrt, mgPrt, resistPoison and price;
  // the amulet, for one, is worn in the other place, weighs 0, has magic defence 2, magic
  // protection 2, poison resistance 10 and costs 200.
  const ClothSpec cloths[] = {
      {kLeather, "가죽 갑옷", "질긴 가죽으로 만든 갑옷.", ItemIcon::LeatherArmour, 0, 1, 5, 0, 5, 0, 0, 120},
      {kRobe, "마법사의 로브", "마법을 막아 주는 천 옷.", ItemIcon::Robe, 0, 0, 0, 5, 1, 6, 0, 140},
      {kBuckler, "버클러", "팔에 차는 작은 방패.", ItemIcon::Shield, 1, 1, 4, 0, 2, 0, 0, 90},
      {kAmulet, "수호의 부적", "독을 막아 준다는 부적.", ItemIcon::Amulet, 1, 0, 0, 2, 0, 2, 10, 200},
  };
  for (const ClothSpec& c : cloths) {
    clsResCloth r;
    r.SetClothName(c.name);
    r.SetClothAbout(c.about);
    r.SetClothPrice(c.price);
    r.SetClothEquipType(c.place);
    r.SetClothWeight(c.weight);
    r.SetClothWpDEF(c.wpDef);
    r.SetClothMgDEF(c.mgDef);
    r.SetClothWpPRT(c.wpPrt);
    r.SetClothMgPRT(c.mgPrt);
    r.SetClothResistPoison(c.resistPoison);
    SaveWithIcon(r, folder, c.file, ResourceKind::Cloth, c.icon, clsResCloth::MaxResourceSize());
  }
}

struct ItemSpec {
  const char* file;
  const char* name;
  const char* about;
  ItemIcon icon;
  // notUs and notEnemy go to the record as they stand; they are the same flags WriteClasses fills
  // from foesOnly and friendsOnly, so the herbs, ether and antidote are friends-only and the fire
  // arrow foes-only.
  std::int16_t force, level, range, notUs, notEnemy;
  std::uint8_t defense;
  const char* effectUser;
  const char* effectTarget;
  std::int32_t price;
};

void WriteConsumables(const std::string& folder) {
  // Force types: 121 recovery, 131 MP recovery, 141 poison cured, 22 fire damage.
  const ItemSpec items[] = {
      {kHerb, "약초", "HP를 조금 회복한다.", ItemIcon::Herb, 121, 3, 1, 0, 1, 0, "", kHeal, 20},
      {kEther, "에테르", "MP를 조금 회복한다.", ItemIcon::Ether, 131, 2, 1, 0, 1, 0, "", kHeal, 60},
      {kAntidote, "해독제", "독을 치료한다.", ItemIcon::Antidote, 141, 1, 1, 0, 1, 0, "", kHeal, 15},
      {kFireArrow, "불화살", "맞은 적을 불태우는 화살.", ItemIcon::FireArrow, 22, 2, 4, 1, 0, 1, kArrow, kFire, 10},
  };
  for (const ItemSpec& i : items) {
    clsResUsableItem r;
    r.SetItemName(i.name);
    r.SetItemAbout(i.about);
    r.SetItemPrice(i.price);
    r.SetItemForceType(i.force);
    r.SetItemForceLevel(i.level);
    r.SetItemRange(i.range);
    // Every usable item gets height 2 whatever its range.
    r.SetItemHeight(2);
    r.SetItemNotUs(i.notUs);
    r.SetItemNotEnemy(i.notEnemy);
    r.SetItemDefenseType(i.defense);
    r.SetItemEffectUser(i.effectUser);
    r.SetItemEffectTarget(i.effectTarget);
    SaveWithIcon(r, folder, i.file, ResourceKind::UsableItem, i.icon, clsResUsableItem::MaxResourceSize());
  }
}

// Key items keep no picture.
void WriteKeyItems(const std::string& folder) {
  struct {
    const char* file;
    const char* name;
    const char* about;
    std::int32_t price;
  } const keys[] = {{kLetter, "봉인된 편지", "왕녀가 맡긴 편지. 봉인이 되어 있다.", 0},
                    {kOldKey, "낡은 열쇠", "어딘가의 문을 여는 녹슨 열쇠.", 50}};
  for (const auto& k : keys) {
    clsResKeyItem r;
    r.SetKeyName(k.name);
    r.SetKeyAbout(k.about);
    r.SetKeyPrice(k.price);
    // Only the header is written, with no companion.
    Save(r, HeaderPath(folder, k.file, ResourceKind::KeyItem));
  }
}

// Strategies keep no picture.
void WriteStrategies(const std::string& folder) {
  struct {
    const char* file;
    const char* name;
    const char* about;
    // Three priority slots each for moving, acting and choosing a target, read through the legends
    // above.
    std::uint8_t move[3], act[3], target[3];
    std::uint8_t amount, maxMove, moveFirst;
  } const strategies[] = {
      // Move: 2 approach the enemy, 5 its base, 4 the own base, 6 the own leader, 1 a unit in danger.
      // Act: 1 close weapon, 2 ranged weapon, 3 attacking ability, 4 supporting ability.
      // Target: 0 nearest, 1 much damage, 2 little damage, 3 random.
      {kAggressive, "돌격", "가장 가까운 적에게 다가가 공격한다.", {2, 5, 0}, {1, 3, 2}, {0, 2, 3}, 0, 50, 1},
      {kGuard, "수비", "자기 편 거점을 지키며 다가온 적만 친다.", {4, 6, 0}, {1, 2, 0}, {0, 1, 0}, 1, 3, 0},
      {kSupport, "원호", "위기의 동료에게 다가가 돕는다.", {1, 6, 0}, {4, 2, 0}, {1, 0, 0}, 1, 50, 1},
  };
  for (const auto& s : strategies) {
    clsResStrategy r;
    r.SetStrategyName(s.name);
    r.SetStrategyAbout(s.about);
    // The record's slots are 1-based and the spec arrays 0-based, hence i - 1.
    for (std::int16_t i = 1; i <= 3; ++i) {
      r.SetStrategyMoveType(i, s.move[i - 1]);
      r.SetStrategyDoType(i, s.act[i - 1]);
      r.SetStrategyTargetType(i, s.target[i - 1]);
    }
    r.SetStrategyMove(s.amount);
    r.SetStrategyMaxMove(s.maxMove);
    r.SetStrategyMoveFirst(s.moveFirst);
    Save(r, HeaderPath(folder, s.file, ResourceKind::Strategy));
  }
}

// Effects: the sound as the first companion, the frame strip as the second.
void WriteEffects(const std::string& folder) {
  // The frame count is stored in the record and also tells DrawEffectStrip how many frames to
  // paint, so the two stay in step.
  constexpr int kFrames = 6;
  struct {
    const char* file;
    EffectLook look;
    EffectSound sound;
  } const effects[] = {
      {kSlash, EffectLook::Slash, EffectSound::Swish},  {kStrike, EffectLook::Strike, EffectSound::Thud},
      {kThrust, EffectLook::Thrust, EffectSound::Stab}, {kPunch, EffectLook::Punch, EffectSound::Smack},
      {kArrow, EffectLook::Arrow, EffectSound::Twang},  {kFire, EffectLook::Fire, EffectSound::Roar},
      {kHeal, EffectLook::Heal, EffectSound::Chime},
  };
  for (const auto& e : effects) {
    clsResEffect r;
    r.SetEffectFrames(kFrames);
    // Every effect shares the same timing and size settings: interval 60, played once, at size
    // 100.
    r.SetEffectInterval(60);
    r.SetEffectTimes(1);
    r.SetEffectSizePer(100);
    std::string path = HeaderPath(folder, e.file, ResourceKind::Effect);
    Save(r, path);
    SaveCompanion(path, 1, EffectSoundWave(e.sound), clsResEffect::MaxResourceSize());
    // The sound companion is bounded by MaxResourceSize and the strip by MaxResourceSize2.
    SavePicture(path, 2, DrawEffectStrip(e.look, kFrames), clsResEffect::MaxResourceSize2());
  }
}

void WriteMedia(const std::string& folder) {
  // Tunes and sounds are both clsResMusic records; only the ResourceKind, and so the file
  // extension, tells them apart.
  const std::pair<const char*, SampleTune> tunes[] = {{kMarch, SampleTune::March},
                                                      {kBattle, SampleTune::Battle},
                                                      {kVillageTune, SampleTune::Village},
                                                      {kStoryTune, SampleTune::Story},
                                                      {kEndingTune, SampleTune::Ending}};
  for (const auto& [file, tune] : tunes) {
    clsResMusic r;
    std::string path = HeaderPath(folder, file, ResourceKind::Music);
    Save(r, path);
    SaveCompanion(path, 1, SampleMusic(tune), clsResMusic::MaxResourceSize());
  }
  const std::pair<const char*, SampleSound> sounds[] = {{kWin, SampleSound::Victory},
                                                        {kLose, SampleSound::Defeat},
                                                        {kBell, SampleSound::Bell},
                                                        {kHorn, SampleSound::Horn}};
  for (const auto& [file, sound] : sounds) {
    // Each sound companion is bounded by the music record's resource size, as each tune's is.
    clsResMusic r;
    std::string path = HeaderPath(folder, file, ResourceKind::Sound);
    Save(r, path);
    SaveCompanion(path, 1, SampleSoundWave(sound), clsResMusic::MaxResourceSize());
  }
  // The opening movie: three seconds of sunrise at twelve frames a second.
  constexpr int kMovieFrames = 36;
  std::vector<QImage> frames;
  // Each frame is drawn from its index, the total count and the scenario's title.
  for (int i = 0; i < kMovieFrames; ++i) frames.push_back(DrawMovieFrame(i, kMovieFrames, SampleScenarioTitle()));
  clsResMovie movie;
  // The companion written below is an AVI file, so the record names avi as the movie's original
  // extension.
  movie.SetOriginalExt("avi");
  std::string path = HeaderPath(folder, kOpening, ResourceKind::Movie);
  Save(movie, path);
  // AviFile packs the 36 frames at 12 a second, the three seconds named above.
  SaveCompanion(path, 1, AviFile(frames, 12), clsResMovie::MaxResourceSize());
}

// ---- classes and units ----

struct AbilitySpec {
  const char* name;
  const char* about;
  std::uint8_t needLevel, costMP, force, power;
  std::int16_t range, extent;
  bool foesOnly, friendsOnly;
  std::uint8_t defense;  // 0 cannot be evaded, 1 as a weapon, 2 as magic
  const char* effectUser;
  const char* effectTarget;
  // The file title of a key item the ability needs; among these abilities only the fighter's
  // fourth names one, the old key.
  const char* key;
};

struct JobSpec {
  const char* file;  // the class sheet is the companion the sample art draws
  const char* name;
  const char* about;
  std::uint8_t hp, mp;
  std::int16_t speed, move, jump, wpHit, wpAtk, mgHit, mgAtk, wpDef, mgDef;
  std::vector<AbilitySpec> abilities;
  bool everyWeapon = false;  // a class of the party: a blow with each kind of weapon
};

// A plain blow with the right hand's weapon of each kind (force 11 plus the
// kind), for classes whose units may take up any weapon the shop sells.
const AbilitySpec kWeaponBlows[] = {
    {"베기", "손에 든 무기로 벤다.", 1, 0, 11, 1, 1, 0, true, false, 1, "", kSlash, ""},
    {"치기", "손에 든 무기로 내려친다.", 1, 0, 12, 1, 1, 0, true, false, 1, "", kStrike, ""},
    {"찌르기", "손에 든 무기로 찌른다.", 1, 0, 13, 1, 1, 0, true, false, 1, "", kThrust, ""},
    {"때리기", "손에 든 무기로 때린다.", 1, 0, 14, 1, 1, 0, true, false, 1, "", kPunch, ""},
    {"쏘기", "손에 든 활을 쏜다.", 1, 0, 15, 1, 3, 0, true, false, 1, "", kArrow, ""},
};

// Job specs are positional: after the description come the HP and MP percentages, speed, move,
// jump, wpHit, wpAtk, mgHit, mgAtk, wpDef, mgDef, then the abilities and the everyWeapon flag. The
// mage, for one, has 80 % HP, 140 % MP, move -1, magic hit 12 and magic attack 10.
void WriteClasses(const std::string& folder) {
  // A weapon blow with the right hand is force type 11 plus the weapon's
  // kind (0 slash, 1 strike, 2 thrust, 3 blow, 4 shot).
  const std::vector<JobSpec> jobs = {
      {"fighter",
       "전사",
       "검과 방패로 앞에 서는 전사.",
       120,
       60,
       0,
       0,
       0,
       10,
       6,
       0,
       0,
       4,
       0,
       {{"베기", "오른손의 검으로 벤다.", 1, 0, 11, 1, 1, 0, true, false, 1, "", kSlash, ""},
        {"강타", "힘을 모아 내려친다.", 2, 3, 11, 2, 1, 0, true, false, 1, "", kStrike, ""},
        {"응급처치", "곁의 동료를 치료한다.", 3, 4, 121, 2, 1, 0, false, true, 0, "", kHeal, ""},
        {"새벽의 일격", "열쇠의 힘으로 빛을 벤다.", 4, 10, 21, 5, 1, 1, true, false, 0, kFire, kSlash, kOldKey}},
       true},
      {"archer",
       "궁수",
       "활로 먼 곳의 적을 노린다.",
       100,
       80,
       1,
       0,
       1,
       14,
       4,
       0,
       0,
       6,
       0,
       {{"사격", "활을 쏜다.", 1, 0, 15, 1, 4, 0, true, false, 1, "", kArrow, ""},
        {"화염화살", "불붙은 화살을 쏜다.", 2, 4, 22, 2, 4, 0, true, false, 2, kArrow, kFire, ""}},
       true},
      {"mage",
       "마법사",
       "불과 잠의 마법을 다룬다.",
       80,
       140,
       0,
       -1,
       0,
       0,
       0,
       12,
       10,
       0,
       8,
       {{"지팡이", "지팡이로 때린다.", 1, 0, 14, 1, 1, 0, true, false, 1, "", kPunch, ""},
        {"파이어", "불꽃으로 주변을 태운다.", 1, 5, 22, 3, 3, 1, true, false, 2, "", kFire, ""},
        {"슬립", "적을 잠재운다.", 3, 6, 42, 1, 3, 0, true, false, 2, "", kPunch, ""}},
       true},
      {"priest",
       "성직자",
       "치유의 기도를 올리는 성직자.",
       100,
       120,
       0,
       0,
       0,
       4,
       2,
       10,
       4,
       2,
       6,
       {{"철퇴", "철퇴로 내려친다.", 1, 0, 12, 1, 1, 0, true, false, 1, "", kStrike, ""},
        {"힐", "동료의 상처를 치료한다.", 1, 4, 121, 3, 3, 0, false, true, 0, "", kHeal, ""},
        {"해독", "동료의 독을 없앤다.", 2, 2, 141, 1, 3, 0, false, true, 0, "", kHeal, ""}},
       true},
      {"goblin",
       "고블린",
       "떼를 지어 다니는 작은 도적.",
       90,
       40,
       1,
       0,
       1,
       4,
       4,
       0,
       0,
       4,
       0,
       {{"몽둥이질", "몽둥이로 때린다.", 1, 0, 14, 1, 1, 0, true, false, 1, "", kPunch, ""},
        {"돌던지기", "돌을 던진다.", 1, 0, 21, 1, 3, 0, true, false, 1, "", kStrike, ""}}},
      {"skeleton",
       "해골병",
       "창을 든 되살아난 병사.",
       110,
       40,
       -1,
       -1,
       0,
       6,
       6,
       0,
       0,
       0,
       4,
       {{"찌르기", "창으로 찌른다.", 1, 0, 13, 1, 1, 0, true, false, 1, "", kThrust, ""},
        {"저주", "적의 명중률을 떨어뜨린다.", 1, 3, 71, 2, 3, 0, true, false, 2, "", kPunch, ""}}},
  };
  // Taken by value so the weapon blows are appended to a copy, leaving the table as written.
  for (JobSpec j : jobs) {
    if (j.everyWeapon)
      for (const AbilitySpec& blow : kWeaponBlows) {
        // A blow is added only when no ability already has its force type. The fighter (forces 11,
        // 11, 121, 21) gains 12, 13, 14 and 15 and reaches eight abilities; the archer (15, 22)
        // gains 11 to 14; the goblin and skeleton, not flagged, gain none.
        const bool has = std::any_of(j.abilities.begin(), j.abilities.end(),
                                     [&blow](const AbilitySpec& a) { return a.force == blow.force; });
        if (!has) j.abilities.push_back(blow);
      }
    // The count is checked before the record is made, so a class with more than eight abilities
    // writes no file.
    if (j.abilities.size() > 8) throw std::runtime_error(std::string("too many abilities for ") + j.file);
    clsResJob r;
    r.SetJobName(j.name);
    r.SetJobAbout(j.about);
    r.SetJobHPPercent(j.hp);
    r.SetJobMPPercent(j.mp);
    // Every class gets a CT percentage of 100.
    r.SetJobCTPercent(100);
    r.SetJobSpeed(j.speed);
    r.SetJobMove(j.move);
    r.SetJobJump(j.jump);
    r.SetJobWpHIT(j.wpHit);
    r.SetJobWpATK(j.wpAtk);
    r.SetJobMgHIT(j.mgHit);
    r.SetJobMgATK(j.mgAtk);
    r.SetJobWpDEF(j.wpDef);
    r.SetJobMgDEF(j.mgDef);
    std::int16_t n = 1;
    for (const AbilitySpec& a : j.abilities) {
      r.SetAbilityName(n, a.name);
      r.SetAbilityAbout(n, a.about);
      r.SetAbilityNeedLevel(n, a.needLevel);
      r.SetAbilityCostMP(n, a.costMP);
      r.SetAbilityForceType(n, a.force);
      r.SetAbilityForceLevel(n, a.power);
      r.SetAbilityRange(n, a.range);
      // Every ability gets height 3.
      r.SetAbilityHeight(n, 3);
      r.SetAbilityExtent(n, a.extent);
      // foesOnly becomes NotUs and friendsOnly becomes NotEnemy.
      r.SetAbilityNotUs(n, a.foesOnly ? 1 : 0);
      r.SetAbilityNotEnemy(n, a.friendsOnly ? 1 : 0);
      r.SetAbilityDefenseType(n, a.defense);
      r.SetAbilityEffectUser(n, a.effectUser);
      r.SetAbilityEffectTarget(n, a.effectTarget);
      r.SetAbilityKey(n, a.key);
      ++n;
    }
    Save(r, HeaderPath(folder, j.file, ResourceKind::Job));
  }
}

struct UnitSpec {
  const char* file;  // the portrait is the companion the sample art draws
  const char* name;
  const char* about;
  std::uint8_t sex;                                        // 0 male, 1 female, 2 neither
  std::vector<std::pair<const char*, std::uint8_t>> jobs;  // class and the level it is offered from
  std::uint8_t hp, mp, ct;
  std::int16_t speed, move, jump;
  std::uint8_t wpHit, wpAtk, mgHit, mgAtk, wpDef, mgDef, wpPrt, mgPrt;
  const char* ai;
  const char* weaponR;
  const char* clothBody;
  const char* clothEtc;
  const char* items[2];
};

void WriteUnits(const std::string& folder) {
  // Unit specs are positional: after the sex and classes come hp, mp, ct, speed, move, jump,
  // wpHit, wpAtk, mgHit, mgAtk, wpDef, mgDef, wpPrt, mgPrt, the default strategy, the right-hand
  // weapon, the body and other cloth and two usable items. The hero, for one, starts with 42 HP,
  // 12 MP, CT 20 and weapon hit 50.
  const std::vector<UnitSpec> units = {
      {kHero,
       "아린",
       "새벽의 검을 찾아 나선 젊은 기사.",
       0,
       {{"fighter", 1}, {"priest", 5}},
       42,
       12,
       20,
       6,
       4,
       2,
       50,
       8,
       30,
       4,
       10,
       8,
       6,
       4,
       kAggressive,
       kSword,
       kLeather,
       kBuckler,
       {kHerb, kAntidote}},
      {kRanger,
       "다온",
       "숲에서 자란 말수 적은 사냥꾼.",
       0,
       {{"archer", 1}, {"fighter", 4}},
       36,
       14,
       24,
       7,
       4,
       3,
       56,
       7,
       30,
       4,
       14,
       8,
       4,
       4,
       kAggressive,
       kLongbow,
       kLeather,
       "",
       {kFireArrow, kHerb}},
      {kSage,
       "무영",
       "왕국의 옛 이야기를 아는 현자.",
       0,
       {{"mage", 1}},
       30,
       30,
       18,
       5,
       3,
       1,
       36,
       4,
       50,
       10,
       8,
       14,
       2,
       8,
       kSupport,
       kOakStaff,
       kRobe,
       kAmulet,
       {kEther, ""}},
      {kHealer,
       "세린",
       "왕녀를 모시던 상냥한 성직자.",
       1,
       {{"priest", 1}, {"mage", 3}},
       34,
       26,
       22,
       6,
       4,
       2,
       44,
       5,
       44,
       8,
       10,
       12,
       4,
       6,
       kSupport,
       kMace,
       kRobe,
       kAmulet,
       {kHerb, kEther}},
      {kGoblin,
       "고르크",
       "고블린 무리의 두목.",
       0,
       {{"goblin", 1}},
       36,
       8,
       20,
       6,
       4,
       2,
       48,
       7,
       20,
       2,
       10,
       6,
       4,
       2,
       kAggressive,
       kClub,
       kLeather,
       "",
       {kHerb, ""}},
      {kSkeleton,
       "해골 병사",
       "주인의 명을 따르는 해골.",
       2,
       {{"skeleton", 1}},
       32,
       6,
       18,
       5,
       3,
       1,
       46,
       8,
       20,
       2,
       6,
       6,
       6,
       2,
       kGuard,
       kSpear,
       "",
       "",
       {"", ""}},
  };
  for (const UnitSpec& u : units) {
    clsResUnit r;
    r.SetUnitName(u.name);
    r.SetUnitAbout(u.about);
    r.SetUnitSex(u.sex);
    r.SetUnitDefaultAI(u.ai);
    // The selected class is set to 1, the index of the first slot the loop below fills.
    r.SetUnitSelectedJOB(1);
    std::int16_t slot = 1;
    // Each pair fills the next 1-based slot with a class file title and its level: the hero gets
    // fighter at 1 and priest at 5.
    for (const auto& [job, level] : u.jobs) {
      r.SetJobCarryJOB(slot, job);
      r.SetJobNeedLevel(slot, level);
      ++slot;
    }
    r.SetUnitBaseHP(u.hp);
    r.SetUnitBaseMP(u.mp);
    r.SetUnitBaseCT(u.ct);
    r.SetUnitBaseSpeed(u.speed);
    r.SetUnitBaseMove(u.move);
    r.SetUnitBaseJump(u.jump);
    r.SetUnitWpHIT(u.wpHit);
    r.SetUnitWpATK(u.wpAtk);
    r.SetUnitMgHIT(u.mgHit);
    r.SetUnitMgATK(u.mgAtk);
    r.SetUnitWpDEF(u.wpDef);
    r.SetUnitMgDEF(u.mgDef);
    r.SetUnitWpPRT(u.wpPrt);
    r.SetUnitMgPRT(u.mgPrt);
    r.SetEquipWeaponR(u.weaponR);
    r.SetEquipClothBody(u.clothBody);
    r.SetEquipClothETC(u.clothEtc);
    r.SetEquipUseItem1(u.items[0]);
    r.SetEquipUseItem2(u.items[1]);
    Save(r, HeaderPath(folder, u.file, ResourceKind::Unit));
  }
}

void WriteTeam(const std::string& folder) {
  clsResTeam r;
  r.SetTeamName("고블린 무리");
  r.SetTeamAbout("초원을 어지럽히는 고블린과 해골 병사들.");
  struct {
    const char* unit;
    std::int16_t join;
    std::uint8_t randomName;
    const char* lastWords;
  } const members[] = {
      {kGoblin, 100, 0, "크윽... 두고 보자!"},
      {kGoblin, 100, 1, "끼에엑!"},
      {kSkeleton, 100, 1, "...덜그럭."},
      {kSkeleton, 80, 1, ""},
  };
  std::int16_t n = 1;
  for (const auto& m : members) {
    r.SetMemberUnit(n, m.unit);
    r.SetMemberJoinPercent(n, m.join);
    r.SetMemberRandomName(n, m.randomName);
    r.SetMemberLastMessage(n, m.lastWords);
    // Every member gets a danger threshold of 30 % HP and the same three strategies, whatever its
    // unit.
    r.SetMemberDangerHPPercent(n, 30);
    r.SetMemberStrategyDefault(n, kAggressive);
    r.SetMemberStrategySelfDanger(n, kGuard);
    r.SetMemberStrategyFriendDanger(n, kAggressive);
    ++n;
  }
  std::string path = HeaderPath(folder, kGoblins, ResourceKind::Team);
  Save(r, path);
  // The team's picture is companion 1, quantized with ordered dither and bounded by the team
  // record's size.
  SavePicture(path, 1, DrawPartyWindow(false), clsResTeam::MaxResourceSize(), Dither::Ordered);
}

// ---- stages ----

void WriteBattleStage(const std::string& folder) {
  // The field is 12 x 12 cells.
  constexpr std::int16_t kSize = 12;
  clsResBattleField r;
  r.SetFieldCellsX(kSize);
  r.SetFieldCellsY(kSize);
  r.SetStageBGM(kBattle);
  // Tile kinds follow the drawn blocks: each kind stands as high as its tile.
  for (std::int16_t k = 0; k < clsResBattleField::CellKinds; ++k) r.SetCellHeight(k, SideTileHeight(k));
  for (std::int16_t k : {15, 16}) {  // water
    r.SetCellElementalWater(k, 3);
    r.SetCellSpeed(k, -2);
  }
  for (std::int16_t k : {2, 3, 4}) r.SetCellWpDEF(k, 2);  // hills
  for (std::int16_t k : {13, 14}) r.SetCellSpeed(k, -1);  // sand
  // Meadow (1) with a hill, a dirt road, a stream with sand banks and a bridge.
  constexpr int kGrass = 1, kHill = 2, kHilltop = 3, kDirt = 5, kSand = 13, kWater = 15, kBridge = 21;
  // Each later test overrides the earlier ones for its cells: columns 5 and 7 become sand banks
  // and column 6 water, except on the road rows 5 and 6, where they carry dirt and the bridge. So
  // (6, 5) is bridge, (6, 0) water, (5, 0) sand and (2, 3) the hilltop.
  for (std::int16_t y = 0; y < kSize; ++y)
    for (std::int16_t x = 0; x < kSize; ++x) {
      int side = kGrass;
      if (x >= 1 && x <= 3 && y >= 2 && y <= 4) side = (x == 2 && y == 3) ? kHilltop : kHill;
      if (y == 5 || y == 6) side = kDirt;
      if (x == 5 || x == 7) side = (y == 5 || y == 6) ? kDirt : kSand;
      if (x == 6) side = (y == 5 || y == 6) ? kBridge : kWater;
      r.SetFieldGraphicSideIndex(x, y, side);
      // Only water is unwalkable, so the stream can be crossed only on the bridge cells of rows 5
      // and 6.
      r.SetFieldWalkable(x, y, side != kWater);
    }
  const struct {
    std::int16_t x, y, object;
    bool walkable;
  } objects[] = {{0, 0, 25, false}, {4, 1, 26, false}, {9, 7, 25, false}, {10, 9, 27, false}, {3, 8, 28, true}};
  // Objects are placed after the ground and set walkability themselves, overriding the ground's;
  // the one at (3, 8) stays walkable, the others block their cells.
  for (const auto& o : objects) {
    r.SetFieldGraphicObjectIndex(o.x, o.y, o.object);
    r.SetFieldWalkable(o.x, o.y, o.walkable);
  }
  // The party's six places face up the field (-y), the enemy's face down (+y).
  const std::int16_t party[6][2] = {{2, 10}, {3, 10}, {1, 9}, {4, 9}, {2, 11}, {3, 11}};
  const std::int16_t enemy[6][2] = {{9, 1}, {8, 1}, {10, 2}, {8, 2}, {9, 0}, {11, 1}};
  // Party places get unit indices 1 to 6 with direction 2 and enemy places 9 to 14 with direction
  // 0; for i = 0 the party's unit 1 stands at (2, 10) and the enemy's unit 9 at (9, 1).
  for (std::int16_t i = 0; i < 6; ++i) {
    r.SetFieldUnitIndex(party[i][0], party[i][1], static_cast<std::int16_t>(i + 1));
    r.SetFieldUnitDirection(party[i][0], party[i][1], 2);
    r.SetFieldUnitIndex(enemy[i][0], enemy[i][1], static_cast<std::int16_t>(i + 9));
    r.SetFieldUnitDirection(enemy[i][0], enemy[i][1], 0);
  }
  r.SetFieldUnitIndex(0, 11, 100);
  r.SetFieldUnitIndex(11, 0, 101);
  r.SetStageViewBase1(1);
  r.SetStageViewBase2(1);
  std::string path = HeaderPath(folder, kMeadow, ResourceKind::BattleStage);
  Save(r, path);
  // Companion 1 is the backdrop with ordered dither and companion 3 the block sheet without
  // dither, each against its own limit.
  SavePicture(path, 1, DrawBattleBackdrop(), clsResBattleField::MaxResourceSize1(), Dither::Ordered);
  SavePicture(path, 3, DrawBlockSheet(), clsResBattleField::MaxResourceSize3());
}

void WriteTownStage(const std::string& folder) {
  clsResAdventureStage r;
  r.SetStageBGM(kVillageTune);
  // The two branch command names match the branch captions the sample story sets on the village
  // scene.
  r.SetPriceLevel(100);
  r.SetShop1Enabled(1);
  r.SetData1Enabled(1);
  r.SetOrganize1Enabled(1);
  r.SetGoto1CommandNameBranch1("동쪽 초원");
  r.SetGoto1CommandNameBranch2("북쪽 숲길");
  r.SetGoto1CommandNameExit("닫는다");
  // Each shop list is 1-based, so the counter restarts for each; the same village lists fill the
  // sample party's stock, so shop and stock name the same files.
  std::int16_t i = 1;
  for (const char* w : kVillageWeapons) r.SetListWeapon(i++, w);
  i = 1;
  for (const char* c : kVillageCloths) r.SetListCloth(i++, c);
  i = 1;
  for (const char* u : kVillageItems) r.SetListUsableItem(i++, u);
  std::string path = HeaderPath(folder, kVillage, ResourceKind::TownStage);
  Save(r, path);
  SavePicture(path, 1, DrawTownScreen(), clsResAdventureStage::MaxResourceSize1(), Dither::Ordered);
}

struct Page {
  const char* text;  // ";" ends a line
  const char* unit;
  const char* voice;
};

void WritePictureStage(const std::string& folder, const char* file, StoryBackdrop backdrop, const char* music,
                       const std::vector<Page>& pages) {
  clsResPictureStage r;
  r.SetStageBGM(music);
  // Every picture stage fades in and out.
  r.SetStageFadeIn(1);
  r.SetStageFadeOut(1);
  std::int16_t n = 1;
  for (const Page& p : pages) {
    r.SetPageText(n, p.text);
    r.SetPageUnit(n, p.unit);
    r.SetPageVoice(n, p.voice);
    // Odd pages sit at y 132 and even pages at y 240, so pages 1 and 3 are high and pages 2 and 4
    // low.
    r.SetPagePositionY(n, n % 2 ? 132 : 240);  // alternate high and low
    ++n;
  }
  std::string path = HeaderPath(folder, file, ResourceKind::PictureStage);
  Save(r, path);
  SavePicture(path, 1, DrawStoryBackdrop(backdrop), clsResPictureStage::MaxResourceSize1(), Dither::Ordered);
}

void WritePictureStages(const std::string& folder) {
  // Each ';' in a page text breaks a line, so every page here shows two lines.
  WritePictureStage(folder, kPrologue, StoryBackdrop::CastleHall, kStoryTune,
                    {{"어둠이 왕국을 덮은 지;백 년이 흘렀다.", "", kBell},
                     {"아린, 성의 빛이;꺼져 가고 있어요.", kHealer, ""},
                     {"새벽의 검을 찾으면;빛을 되찾을 수 있을 거야.", kHero, ""},
                     {"동쪽 마을로 가요.;길을 아는 사람이 있대요.", kHealer, ""}});
  WritePictureStage(folder, kForest, StoryBackdrop::ForestPath, kStoryTune,
                    {{"숲길은 위험해.;초원 쪽으로 돌아가자.", kRanger, ""}, {"알았어, 다온.;앞장서 줘.", kHero, ""}});
  WritePictureStage(folder, kEpilogue, StoryBackdrop::Sunrise, kEndingTune,
                    {{"고블린 무리를 물리친;일행은 마침내...", "", kBell},
                     {"새벽의 검이다!;빛이 돌아오고 있어.", kHero, ""},
                     {"이것은 끝이 아니라;새로운 시작이지.", kSage, ""}});
}

}  // namespace

// The groups write independently into the same folder; the first one that throws stops the rest.
void WriteSampleResources(const std::string& folder) {
  WriteWeapons(folder);
  WriteArmour(folder);
  WriteConsumables(folder);
  WriteKeyItems(folder);
  WriteStrategies(folder);
  WriteEffects(folder);
  WriteMedia(folder);
  WriteClasses(folder);
  WriteUnits(folder);
  WriteTeam(folder);
  WriteBattleStage(folder);
  WriteTownStage(folder);
  WritePictureStages(folder);
}

}  // namespace gv::tools
