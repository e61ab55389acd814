/*
 * Builds the project's used-file lists in two stages. First it adds the titles named directly by
 * the project settings, the fixed system files, the first party's members and carried items, and
 * each story cell according to its scene type. Then it opens the stages, enemy teams, units,
 * classes, weapons and consumables, in that order, and adds the titles they link to. Target pairs
 * a list with its extension, so each title is stored with its extension and empty titles are
 * skipped. A missing file adds a line to the returned report instead of stopping the run.
 */
#include "resources/UsedFileCollection.h"

#include <optional>

#include "common/FileIO.h"
#include "common/Functions.h"
#include "platform/FileLookup.h"
#include "resources/clsResAdventureStage.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResJob.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"
#include "resources/clsResUsableItem.h"
#include "resources/clsResWeapon.h"

namespace gv {
namespace {

// The fixed files every scenario carries, in the order they are listed:
// the system pictures but the two party windows, then the tables and the
// party windows. The story table follows the party's files.
const char* const kFixedFiles[] = {
    "gorvtit.rg",   "gorvpk.rg",    "gorvend.rg",  "gorvdt.rg",    "gorvat.rg",     "gorvfk1.rg",   "gorvfk2.rg",
    "gorvfk3.rg",   "gorvload.rg",  "gorvover.rg", "gorvcgls.rg",  "gorvlose.rg",   "advwdw00.rg",  "advwdw10.rg",
    "advactun.rg",  "advact24.rg",  "advcmdcl.rg", "advcmdnx.rg",  "advcmdbk.rg",   "advcmdjb.rg",  "advsmbls.rg",
    "advdtbox.rg",  "advcmdup.rg",  "advcmddw.rg", "blk064064.rg", "bsfbrk.rg",     "bsffin.rg",    "bsflist.rg",
    "bslight.rg",   "bsselect.rg",  "bsmove.rg",   "bsattack.rg",  "bsenable.rg",   "bsshadow.rg",  "bsinfowd.rg",
    "bsmesgwd.rg",  "bssubptr.rg",  "bsstop.rg",   "bsnum.rg",     "bscmd20.rg",    "bsacmd20.rg",  "bsselpos.rg",
    "bspois.rg",    "bsslp.rg",     "bsstone.rg",  "bsconf.rg",    "bsbase1.rg",    "bsbase2.rg",   "gorvstrg.gpr",
    "gorvpl1.gorv", "gorvpl2.gorv", "gorvpc1.rg",  "gorvpc2.rg",   "namemale.gorv", "namefml.gorv", "nameetc.gorv",
};
const char* const kStoryTable = "gorvstry.gpr";

// One list of the project record, with the extension its titles take.
struct Target {
  // The project record whose used-file lists are filled.
  clsProjectGORV& project;
  UseFileKind kind;
  const char* extension;
  void Add(const std::string& title) const {
    // The title goes into the list with the target's extension attached by AddFileExtension. An
    // empty title adds nothing.
    if (!title.empty()) project.UseFiles().FileAdd(kind, AddFileExtension(title, extension));
  }
};

// Opens each listed file of one kind and adds what it names; a missing or
// unreadable file gives a report line and is not followed. The names are
// found in one listing of the folder, and each file is opened once, to be
// both checked and read.
template <typename Resource, typename Follow>
void FollowLinks(clsProjectGORV& project, UseFileKind kind, const char* word, const FolderListing& listing,
                 const std::string& folder, std::string& report, Follow follow) {
  // Walks the slots of this kind's list. Titles that follow adds for another kind go into that
  // kind's list and are read on its own turn.
  for (std::int16_t i = 1; i <= clsUseFileLists::SlotCount; ++i) {
    std::string name = project.UseFiles().File(kind, i);
    if (name.empty()) break;  // the lists fill from slot 1 without gaps
    // A title that would reach outside the folder counts as missing.
    const std::optional<std::string> path = listing.Path(name);
    const ReadableFile file(listing, name);
    if (!file.IsOpen()) {
      // The report line holds the kind's word and the folder and title in parentheses, and ends
      // with CR LF.
      report += std::string("●") + word + "(" + FolderWithSeparator(folder) + name + ") 없습니다.\r\n";
      continue;
    }
    // A fresh resource object for each file, so nothing carries over from the file read before it.
    Resource r;
    r.InputOpened(file, *path);
    follow(r);
  }
}

}  // namespace

std::string CollectUsedFiles(clsProjectGORV& p, const clsProjectGorvSTORY& story, const clsProjectGorvPlayer& party,
                             const std::string& folder, const ProgressSetter& progress) {
  // Each Target binds one list to its extension, so the same title is added as "x.unt" to the
  // units and as "x.job" to the classes.
  const Target town{p, UseFileKind::AdventureStage, "sta"}, battle{p, UseFileKind::BattleStage, "stb"},
      cloth{p, UseFileKind::Cloth, "clt"}, effect{p, UseFileKind::Effect, "efc"}, job{p, UseFileKind::Job, "job"},
      key{p, UseFileKind::KeyItem, "iky"}, movie{p, UseFileKind::Movie, "stm"}, music{p, UseFileKind::Music, "mus"},
      picture{p, UseFileKind::PictureStage, "stp"}, sound{p, UseFileKind::Sound, "sde"},
      strategy{p, UseFileKind::Strategy, "stg"}, team{p, UseFileKind::Team, "atm"}, unit{p, UseFileKind::Unit, "unt"},
      usable{p, UseFileKind::UsableItem, "ius"}, weapon{p, UseFileKind::Weapon, "wpn"};
  // Progress is reported only when a setter was given.
  auto bar = [&](std::int16_t value) {
    if (progress) progress(value);
  };

  // The lists are emptied first, so running the collection again does not pile up old titles.
  p.UseFilesClear();
  strategy.Add(p.BalanceDefaultStrategy());
  music.Add(p.TeamBGM());
  music.Add(p.CreditBGM());
  sound.Add(p.WinSound());
  sound.Add(p.LoseSound());
  for (int k = 0; k < clsProjectGORV::EffectCount; ++k) effect.Add(p.Effect(k));
  // The fixed system files already carry their extensions, so they are added as they are.
  for (const char* f : kFixedFiles) p.UseFiles().FileAdd(UseFileKind::System, f);

  for (std::int16_t i = 1; i <= clsProjectGorvPlayer::Members; ++i) {
    unit.Add(party.MemberUnit(i));
    strategy.Add(party.MemberStrategyDefault(i));
    strategy.Add(party.MemberStrategySelfDanger(i));
    strategy.Add(party.MemberStrategyFriendDanger(i));
  }
  for (std::int16_t i = 1; i <= clsProjectGorvPlayer::ItemEntries; ++i) {
    weapon.Add(party.TeamTakeWeaponFile(i));
    cloth.Add(party.TeamTakeClothFile(i));
    usable.Add(party.TeamTakeUsableItemFile(i));
    key.Add(party.TeamTakeKeyItemFile(i));
  }
  p.UseFiles().FileAdd(UseFileKind::System, kStoryTable);

  // Walks every story cell. A battle cell names its stage, its enemy team and four message voices;
  // a town, picture or movie cell names one stage; scene types 7 and 8 each name a key item; any
  // other type names no file.
  for (std::int16_t y = 0; y < clsProjectGorvSTORY::Rows; ++y)
    for (std::int16_t x = 0; x < clsProjectGorvSTORY::Columns; ++x) switch (story.SceneType(x, y)) {
        case 1:
          battle.Add(story.BattleStageFile(x, y));
          team.Add(story.BattleStageEnemyTeam(x, y));
          for (std::int16_t page = 1; page <= 4; ++page) sound.Add(story.BSMessageVoice(x, y, page));
          break;
        case 2:
          town.Add(story.AdventureStageFile(x, y));
          break;
        case 3:
          picture.Add(story.PictureStageFile(x, y));
          break;
        case 4:
          movie.Add(story.MovieStageFile(x, y));
          break;
        case 7:
          key.Add(story.GotoKeyItem(x, y));
          break;
        case 8:
          key.Add(story.TakeKeyItem(x, y));
          break;
        default:
          break;
      }
  // Progress reaches 10 once all the directly named files are in.
  bar(10);

  // Each kind links only to kinds opened later or not at all, so every list
  // is complete when its turn comes.
  std::string report;
  // One listing of the folder, shared by every FollowLinks call below.
  const FolderListing listing(folder);
  FollowLinks<clsResAdventureStage>(
      p, UseFileKind::AdventureStage, "거리 스테이지", listing, folder, report, [&](auto& r) {
        // A town stage links its music and the weapons, cloths and consumables on its shop lists.
        music.Add(r.StageBGM());
        for (std::int16_t k = 1; k <= clsResAdventureStage::ListEntries; ++k) {
          weapon.Add(r.ListWeapon(k));
          cloth.Add(r.ListCloth(k));
          usable.Add(r.ListUsableItem(k));
        }
      });
  bar(13);
  FollowLinks<clsResBattleField>(p, UseFileKind::BattleStage, "전투 스테이지", listing, folder, report,
                                 [&](auto& r) { music.Add(r.StageBGM()); });
  bar(16);
  FollowLinks<clsResPictureStage>(
      p, UseFileKind::PictureStage, "대사 스테이지", listing, folder, report, [&](auto& r) {
        // A picture stage links its music and, on each page, a speaking unit and a voice.
        music.Add(r.StageBGM());
        for (std::int16_t k = 1; k <= clsResPictureStage::Pages; ++k) {
          unit.Add(r.PageUnit(k));
          sound.Add(r.PageVoice(k));
        }
      });
  bar(19);
  // An enemy team links eight member units, each with three strategies.
  FollowLinks<clsResTeam>(p, UseFileKind::Team, "적 팀", listing, folder, report, [&](auto& r) {
    for (std::int16_t k = 1; k <= 8; ++k) {
      unit.Add(r.MemberUnit(k));
      strategy.Add(r.MemberStrategyDefault(k));
      strategy.Add(r.MemberStrategyFriendDanger(k));
      strategy.Add(r.MemberStrategySelfDanger(k));
    }
  });
  bar(22);
  // A unit links its two weapons, two cloths, four consumables and eight classes. The classes are
  // read at the next step.
  FollowLinks<clsResUnit>(p, UseFileKind::Unit, "유닛", listing, folder, report, [&](auto& r) {
    weapon.Add(r.EquipWeaponR());
    weapon.Add(r.EquipWeaponL());
    cloth.Add(r.EquipClothBody());
    cloth.Add(r.EquipClothETC());
    for (const std::string& item : {r.EquipUseItem1(), r.EquipUseItem2(), r.EquipUseItem3(), r.EquipUseItem4()})
      usable.Add(item);
    for (std::int16_t k = 1; k <= 8; ++k) job.Add(r.JobCarryJOB(k));
  });
  bar(25);
  // A class links three effects for each of its eight abilities. Effects are never opened.
  FollowLinks<clsResJob>(p, UseFileKind::Job, "클래스", listing, folder, report, [&](auto& r) {
    for (std::int16_t k = 1; k <= 8; ++k) {
      effect.Add(r.AbilityEffectDisplay(k));
      effect.Add(r.AbilityEffectTarget(k));
      effect.Add(r.AbilityEffectUser(k));
    }
  });
  bar(28);
  // A weapon links its bullet into the consumable list, which is read next.
  FollowLinks<clsResWeapon>(p, UseFileKind::Weapon, "무기", listing, folder, report,
                            [&](auto& r) { usable.Add(r.WeaponBullet()); });
  bar(31);
  FollowLinks<clsResUsableItem>(p, UseFileKind::UsableItem, "소모품", listing, folder, report, [&](auto& r) {
    effect.Add(r.ItemEffectDisplay());
    effect.Add(r.ItemEffectTarget());
    effect.Add(r.ItemEffectUser());
  });
  bar(34);
  // The report is empty when every named file was found.
  return report;
}

}  // namespace gv
