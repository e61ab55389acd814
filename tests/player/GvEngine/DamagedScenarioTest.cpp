// The whole player over damaged copies of the sample scenario: each row of
// the table damages the copy one way (files truncated, emptied, filled with
// 0xFF or with flipped bytes; titles pointing outside the folder; a story
// that goes round in a circle; counts and extents out of range) and plays
// it on the fake clock with a seeded stream of what a person does on each
// screen and of stray keys and clicks, for a bounded span of fake time.
// Each play must end or stay responsive: no event may hold the window for
// long; no raw run-time error is shown, nor a damaged picture said twice;
// where the play cannot go on it says so and goes back to the title; each
// row names where its play ends; nothing outside the scenario's folder
// changes, and no file outside the sandbox is handed to the sounds, the
// media players or the shell.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "player/GvEngine/PlayerScreens.h"
#include "player/battle/BattleFixture.h"
#include "player/town/TownFixture.h"
#include "resources/clsResBattleField.h"
#include "resources/clsResEffect.h"
#include "resources/clsResPictureStage.h"
#include "resources/clsResTeam.h"
#include "resources/clsResUnit.h"

namespace gvtest {
namespace {

// ---- the damages ----

using Edit = std::function<void(const std::string &folder)>;

// Where a play ends: back at the title once it is over, or on the screen
// it was on when the bound was met.
enum class End {
  Title,        // left for the title before any battle, game over or staff roll
  GameOver,     // on to the game over without a battle
  StaffRoll,    // on to the staff roll without a battle (the battle passed over)
  AfterBattle,  // through the battle to its end: the game over or the staff roll
  InTown,       // still in the town
  InBattle,     // still in the battle
};

struct Damage {
  std::string name;
  Edit edit;
  // What the play must show: a caption message or message box holding this
  // text (empty: none asked for).
  std::string message;
  End end = End::AfterBattle;
  // The play must reach an effect (its sound starts as it does).
  bool showsEffect = false;
  // The longest one event, or one strike whole, may hold the window (fake ms).
  std::uint32_t heldBound = 60u * 1000u;
  // The fake time the play is given.
  std::uint32_t playBound = 10u * 60u * 1000u;
  // A click comes while each effect plays.
  bool clickDuringEffect = false;
  // The battle is fought to its end: no stray command gives it up or
  // declares it won.
  bool fightsOn = false;
};

// Where the plays of the table's rows end when that is not through the
// battle: the seeded person of each row goes its own way.
const std::map<std::string, End> kEnds = {
    {"party_flipped", End::Title},
    {"story_ff", End::Title},
    {"titles_parent_in_parties", End::Title},
    {"titles_absolute_in_parties", End::Title},
    {"titles_outside_in_parties", End::Title},
    {"titles_nul_in_parties", End::Title},
    {"titles_long_in_parties", End::Title},
    // The story reads as one without scenes, or with none that can be set up.
    {"story_emptied", End::GameOver},
    {"story_flipped", End::GameOver},
    {"story_truncated", End::GameOver},
    {"titles_parent_in_story", End::GameOver},
    {"titles_absolute_in_story", End::GameOver},
    {"titles_outside_in_story", End::GameOver},
    {"titles_nul_in_story", End::GameOver},
    {"titles_long_in_story", End::GameOver},
    // No battle can be set up: the stage, the enemies or the units are gone.
    {"battle_stage_emptied", End::StaffRoll},
    {"battle_stage_ff", End::StaffRoll},
    {"battle_stage_truncated", End::StaffRoll},
    {"enemies_emptied", End::StaffRoll},
    {"enemies_ff", End::StaffRoll},
    {"enemies_truncated", End::StaffRoll},
    {"enemy_team_emptied", End::StaffRoll},
    {"enemy_team_ff", End::StaffRoll},
    {"enemy_team_flipped", End::StaffRoll},
    {"enemy_team_truncated", End::StaffRoll},
    {"unit_emptied", End::StaffRoll},
    {"unit_truncated", End::StaffRoll},
    {"titles_parent_in_resources", End::StaffRoll},
    {"titles_absolute_in_resources", End::StaffRoll},
    {"titles_outside_in_resources", End::StaffRoll},
    {"titles_nul_in_resources", End::StaffRoll},
    {"titles_long_in_resources", End::StaffRoll},
    // The person wanders the town's pages until the bound.
    {"scenario_emptied", End::InTown},
    {"town_parts_ff", End::InTown},
    {"battle_parts_emptied", End::InTown},
    {"battle_parts_ff", End::InTown},
    {"picture_stage_ff", End::InTown},
    {"movie_r1_emptied", End::InTown},
    {"class_truncated", End::InTown},
    {"class_r1_flipped", End::InTown},
    {"consumable_r1_truncated", End::InTown},
    {"strategy_truncated", End::InTown},
    {"effect_r1_emptied", End::InTown},
    {"music_r1_truncated", End::InTown},
};

// A row whose play ends where the table says, or through the battle.
Damage Plain(std::string name, Edit edit) {
  Damage d;
  d.name = std::move(name);
  d.edit = std::move(edit);
  if (const auto found = kEnds.find(d.name); found != kEnds.end()) d.end = found->second;
  return d;
}
// A row of a damage that used to strand the player: its message, and where
// the play must end.
Damage Stranding(std::string name, Edit edit, std::string message, End end) {
  Damage d;
  d.name = std::move(name);
  d.edit = std::move(edit);
  d.message = std::move(message);
  d.end = end;
  return d;
}

// The files of the folder whose names match.
std::vector<fs::path> FilesMatching(const std::string &folder, const std::regex &pattern) {
  std::vector<fs::path> files;
  for (const auto &e : fs::directory_iterator(folder))
    if (e.is_regular_file() && std::regex_match(e.path().filename().string(), pattern)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteAll(const fs::path &p, const std::string &bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The four ways a file's bytes are damaged.
const std::pair<const char *, std::function<std::string(const std::string &)>> kByteDamages[] = {
    {"truncated", [](const std::string &b) { return b.substr(0, b.size() / 2); }},
    {"emptied", [](const std::string &) { return std::string(); }},
    {"ff", [](const std::string &b) { return std::string(b.size(), '\xFF'); }},
    {"flipped",
     [](const std::string &b) {
       std::string d = b;
       std::mt19937 gen(static_cast<unsigned>(b.size()));
       for (std::size_t i = 0; i < d.size(); ++i)
         if (gen() % 7 == 0) d[i] = static_cast<char>(~d[i]);
       return d;
     }},
};

// The groups of files one row damages together: the tables by name, the
// resources and their companions by extension, the pictures by their use.
const std::pair<const char *, const char *> kFileGroups[] = {
    {"scenario", R"(.*\.gvs)"},
    {"story", R"(gorvstry\.gpr)"},
    {"terms", R"(gorvstrg\.gpr)"},
    {"party", R"(gorvpl1\.gorv)"},
    {"enemies", R"(gorvpl2\.gorv)"},
    {"names", R"(name.*\.gorv)"},
    {"screens", R"(gorv.*\.rg)"},
    {"town_parts", R"(adv.*\.rg)"},
    {"battle_parts", R"(bs.*\.rg)"},
    {"other_pictures", R"((?!gorv|adv|bs).*\.rg)"},
    {"battle_stage", R"(.*\.stb)"},
    {"battle_stage_r1", R"(.*\.stb\.r1)"},
    {"battle_stage_r3", R"(.*\.stb\.r3)"},
    {"town_stage", R"(.*\.sta)"},
    {"town_stage_r1", R"(.*\.sta\.r1)"},
    {"picture_stage", R"(.*\.stp)"},
    {"picture_stage_r1", R"(.*\.stp\.r1)"},
    {"movie", R"(.*\.stm)"},
    {"movie_r1", R"(.*\.stm\.r1)"},
    {"enemy_team", R"(.*\.atm)"},
    {"enemy_team_r1", R"(.*\.atm\.r1)"},
    {"unit", R"(.*\.unt)"},
    {"unit_r1", R"(.*\.unt\.r1)"},
    {"class", R"(.*\.job)"},
    {"class_r1", R"(.*\.job\.r1)"},
    {"weapon", R"(.*\.wpn)"},
    {"weapon_r1", R"(.*\.wpn\.r1)"},
    {"armour", R"(.*\.clt)"},
    {"armour_r1", R"(.*\.clt\.r1)"},
    {"consumable", R"(.*\.ius)"},
    {"consumable_r1", R"(.*\.ius\.r1)"},
    {"key_item", R"(.*\.iky)"},
    {"strategy", R"(.*\.stg)"},
    {"effect", R"(.*\.efc)"},
    {"effect_r1", R"(.*\.efc\.r1)"},
    {"effect_r2", R"(.*\.efc\.r2)"},
    {"music", R"(.*\.mus)"},
    {"music_r1", R"(.*\.mus\.r1)"},
    {"sound", R"(.*\.sde)"},
    {"sound_r1", R"(.*\.sde\.r1)"},
};

template <class T>
void EditRecord(const std::string &path, const std::function<void(T &)> &edit) {
  T record;
  ASSERT_TRUE(record.InputFile(path)) << path;
  edit(record);
  ASSERT_TRUE(record.OutputFile(path)) << path;
}
void EditStoryIn(const std::string &folder, const std::function<void(gv::clsProjectGorvSTORY &)> &edit) {
  EditRecord<gv::clsProjectGorvSTORY>(folder + "/gorvstry.gpr", edit);
}
template <class T>
void EditEach(const std::string &folder, const char *pattern, const std::function<void(T &)> &edit) {
  for (const fs::path &p : FilesMatching(folder, std::regex(pattern))) EditRecord<T>(p.string(), edit);
}

// Every title the story names, set to `title`.
void StoryTitles(const std::string &folder, const std::string &title) {
  EditStoryIn(folder, [&](gv::clsProjectGorvSTORY &s) {
    for (std::int16_t y = 0; y < gv::clsProjectGorvSTORY::Rows; ++y)
      for (std::int16_t x = 0; x < gv::clsProjectGorvSTORY::Columns; ++x) {
        if (s.SceneType(x, y) == 0) continue;
        s.SetBattleStageFile(x, y, title);
        s.SetBattleStageEnemyTeam(x, y, title);
        s.SetAdventureStageFile(x, y, title);
        s.SetPictureStageFile(x, y, title);
        s.SetMovieStageFile(x, y, title);
        s.SetGotoKeyItem(x, y, title);
        s.SetTakeKeyItem(x, y, title);
        for (std::int16_t n = 1; n <= 4; ++n) s.SetBSMessageVoice(x, y, n, title);
      }
  });
}
// Every title the two parties name.
void PartyTitles(const std::string &folder, const std::string &title) {
  for (const char *party : {"gorvpl1.gorv", "gorvpl2.gorv"})
    EditRecord<gv::clsProjectGorvPlayer>(folder + "/" + party, [&](gv::clsProjectGorvPlayer &p) {
      for (std::int16_t m = 1; m <= gv::clsProjectGorvPlayer::Members; ++m) {
        if (!p.MemberUnit(m).empty()) p.SetMemberUnit(m, title);
        p.SetMemberStrategyDefault(m, title);
      }
      for (std::int16_t e = 1; e <= gv::clsProjectGorvPlayer::ItemEntries; ++e) {
        if (!p.TeamTakeWeaponFile(e).empty()) p.SetTeamTakeWeaponFile(e, title);
        if (!p.TeamTakeUsableItemFile(e).empty()) p.SetTeamTakeUsableItemFile(e, title);
      }
    });
}
// Every title the units, the enemy team and the stages name (each unit's
// second class among them, the first left to keep the unit playable).
void ResourceTitles(const std::string &folder, const std::string &title) {
  EditEach<gv::clsResUnit>(folder, R"(.*\.unt)", [&](gv::clsResUnit &u) {
    u.SetEquipWeaponR(title);
    u.SetEquipClothBody(title);
    u.SetEquipUseItem1(title);
    u.SetJobCarryJOB(2, title);
  });
  EditEach<gv::clsResTeam>(folder, R"(.*\.atm)", [&](gv::clsResTeam &t) {
    for (std::int16_t n = 2; n <= 8; ++n) t.SetMemberUnit(n, title);
  });
  EditEach<gv::clsResAdventureStage>(folder, R"(.*\.sta)", [&](gv::clsResAdventureStage &s) { s.SetStageBGM(title); });
  EditEach<gv::clsResPictureStage>(folder, R"(.*\.stp)", [&](gv::clsResPictureStage &s) {
    s.SetStageBGM(title);
    for (std::int16_t page = 1; page <= 4; ++page) s.SetPageVoice(page, title);
  });
  EditEach<gv::clsResBattleField>(folder, R"(.*\.stb)", [&](gv::clsResBattleField &s) { s.SetStageBGM(title); });
}

// The village's column in the sample's story.
constexpr std::int16_t kVillageX = 3;

// The folder a play's files live in: the program folder and the settings
// file, around the scenario's folder.
fs::path SandboxOf(const fs::path &scenario) { return scenario.parent_path().parent_path().parent_path(); }
// A folder beside the sandbox, outside it, that titles may name.
fs::path OutsideOf(const fs::path &sandbox) { return sandbox.string() + "-outside"; }

// Fills the folder outside with what a title "x" naming it would reach: a
// copy of one of the scenario's files of each kind, companions included.
void FillOutside(const fs::path &scenario, const fs::path &outside) {
  fs::create_directories(outside);
  std::set<std::string> kinds;
  for (const fs::path &p : FilesMatching(scenario.string(), std::regex(R"([^.]+\.[a-z]{3})"))) {
    if (!kinds.insert(p.extension().string()).second) continue;
    for (const char *companion : {"", ".r1", ".r2", ".r3"})
      if (fs::exists(p.string() + companion))
        fs::copy_file(p.string() + companion, outside / ("x" + p.extension().string() + companion));
  }
}

std::vector<Damage> Rows() {
  std::vector<Damage> rows;
  rows.push_back(Plain("sample_as_built", [](const std::string &) {}));
  for (const auto &[group, pattern] : kFileGroups)
    for (const auto &[how, damage] : kByteDamages) {
      Edit edit = [pattern = std::string(pattern), damage = damage](const std::string &f) {
        for (const fs::path &p : FilesMatching(f, std::regex(pattern))) WriteAll(p, damage(ReadAll(p)));
      };
      const std::string name = std::string(group) + "_" + how;
      // A party that cannot be read, or reads as no one, starts no play.
      if (std::string(group) == "party" && std::string(how) != "flipped")
        rows.push_back(Stranding(name, edit, "플레이어１을 불러올 수 없습니다.", End::Title));
      else
        rows.push_back(Plain(name, edit));
    }

  // Titles that point outside the folder, or are no names at all; the
  // absolute one names a file of the sandbox, beside the program folder,
  // the outside one a copy of the scenario's files outside the sandbox.
  using Title = std::function<std::string(const fs::path &scenario)>;
  auto fixed = [](std::string title) { return [title](const fs::path &) { return title; }; };
  const std::pair<const char *, Title> titles[] = {
      {"parent", fixed("../../x")},
      {"absolute", [](const fs::path &f) { return (SandboxOf(f) / "x").string(); }},
      {"outside", [](const fs::path &f) { return (OutsideOf(SandboxOf(f)) / "x").string(); }},
      {"nul", fixed(std::string("vil\0lage", 8))},
      {"long", fixed(std::string(255, 'n'))}};
  const std::pair<const char *, void (*)(const std::string &, const std::string &)> holders[] = {
      {"story", StoryTitles}, {"parties", PartyTitles}, {"resources", ResourceTitles}};
  for (const auto &[kind, title] : titles)
    for (const auto &[holder, edit] : holders)
      rows.push_back(Plain(std::string("titles_") + kind + "_in_" + holder,
                           [title = title, edit = edit](const std::string &f) { edit(f, title(f)); }));

  // The five ways a damaged scenario used to strand or freeze the player.
  rows.push_back(Stranding(
      "town_stage_missing",
      [](const std::string &f) {
        for (const fs::path &p : FilesMatching(f, std::regex(R"(village\.sta.*)"))) fs::remove(p);
      },
      "거리 스테이지의 설정이 잘못되어있습니다.", End::AfterBattle));
  rows.push_back(Stranding(
      "town_title_outside",
      [](const std::string &f) {
        EditStoryIn(f, [](gv::clsProjectGorvSTORY &s) { s.SetAdventureStageFile(kVillageX, 0, "../x"); });
      },
      "거리 스테이지의 설정이 잘못되어있습니다.", End::AfterBattle));
  for (std::int16_t x : {32, 200})
    rows.push_back(Stranding(
        "start_outside_grid_" + std::to_string(x),
        [x](const std::string &f) { EditStoryIn(f, [x](gv::clsProjectGorvSTORY &s) { s.SetStartUpPositionX(x); }); },
        "시작 장면의 위치가 잘못되어 있습니다.", End::Title));
  rows.push_back(Stranding(
      "start_outside_rows",
      [](const std::string &f) { EditStoryIn(f, [](gv::clsProjectGorvSTORY &s) { s.SetStartUpPositionY(9); }); },
      "시작 장면의 위치가 잘못되어 있습니다.", End::Title));
  // A jump to itself, and two jumps that lead to each other.
  for (int loop : {1, 2})
    rows.push_back(Stranding(
        "jump_loop_of_" + std::to_string(loop),
        [loop](const std::string &f) {
          EditStoryIn(f, [loop](gv::clsProjectGorvSTORY &s) {
            const std::int16_t x = s.StartUpPositionX(), y = s.StartUpPositionY();
            for (int k = 0; k < loop; ++k) {
              const auto at = static_cast<std::int16_t>(x + k);
              s.SetSceneType(at, y, 7);
              s.SetGotoValueType(at, y, 0);
              s.SetGotoKeyItem(at, y, "");
              s.SetGotoPositionX(at, y, static_cast<std::int16_t>(x + (k + 1) % loop));
              s.SetGotoPositionY(at, y, y);
            }
          });
        },
        "장면이 끝없이 되풀이되어 더 진행할 수 없습니다.", End::Title));
  // A jump through a party setting and an empty scene back to the jump.
  rows.push_back(Stranding(
      "jump_loop_through_scenes",
      [](const std::string &f) {
        EditStoryIn(f, [](gv::clsProjectGorvSTORY &s) {
          const std::int16_t x = s.StartUpPositionX(), y = s.StartUpPositionY();
          s.SetSceneType(x, y, 8);
          s.SetSceneType(static_cast<std::int16_t>(x + 1), y, 0);
          const auto j = static_cast<std::int16_t>(x + 2);
          s.SetSceneType(j, y, 7);
          s.SetGotoValueType(j, y, 0);
          s.SetGotoKeyItem(j, y, "");
          s.SetGotoPositionX(j, y, x);
          s.SetGotoPositionY(j, y, y);
        });
      },
      "장면이 끝없이 되풀이되어 더 진행할 수 없습니다.", End::Title));
  // Effects asking for 255 runs of 255 frames at their own interval.
  rows.push_back(Stranding(
      "effect_counts_out_of_range",
      [](const std::string &f) {
        EditEach<gv::clsResEffect>(f, R"(.*\.efc)", [](gv::clsResEffect &e) {
          e.SetEffectFrames(255);
          e.SetEffectTimes(255);
        });
      },
      "", End::AfterBattle));
  rows.back().showsEffect = true;
  // A strike's effects end by themselves after a minute; the strike holds
  // the battle a few seconds more (its name shown first, the result after).
  rows.back().heldBound = 70u * 1000u;
  // The longest frames the effect wizard allows, 32767 ms, with the
  // sample's frames once, and 255 frames nine times over; each played out
  // or clicked away. Either way the battle goes on to its end.
  for (const bool longest : {false, true})
    for (const bool click : {false, true}) {
      rows.push_back(Stranding(
          std::string(longest ? "effect_255_frames_9_runs_of_32767_ms" : "effect_interval_32767_ms") +
              (click ? "_clicked" : ""),
          [longest](const std::string &f) {
            EditEach<gv::clsResEffect>(f, R"(.*\.efc)", [longest](gv::clsResEffect &e) {
              e.SetEffectInterval(32767);
              if (longest) {
                e.SetEffectFrames(255);
                e.SetEffectTimes(9);
              }
            });
          },
          "", End::AfterBattle));
      Damage &d = rows.back();
      d.showsEffect = true;
      d.clickDuringEffect = click;
      d.fightsOn = true;
      d.heldBound = click ? 10u * 1000u : 70u * 1000u;
      d.playBound = click ? 20u * 60u * 1000u : 120u * 60u * 1000u;
    }

  // Counts and extents out of range.
  // The stage's columns and rows, bytes 19 and 20 of its file, beyond the grid.
  rows.push_back(Plain("battle_stage_extents", [](const std::string& f) {
    for (const fs::path& p : FilesMatching(f, std::regex(R"(.*\.stb)"))) {
      std::string bytes = ReadAll(p);
      bytes[19] = static_cast<char>(200);
      bytes[20] = static_cast<char>(0xFF);
      WriteAll(p, bytes);
    }
  }));
  rows.push_back(Stranding(
      "town_links_outside",
      [](const std::string &f) {
        EditStoryIn(f, [](gv::clsProjectGorvSTORY &s) {
          for (std::int16_t b = 1; b <= 4; ++b) {
            s.SetAdventureStageLinkDirectionX(kVillageX, 0, b, 40);
            s.SetAdventureStageLinkDirectionY(kVillageX, 0, b, 12);
          }
        });
      },
      "거리 스테이지의 설정이 잘못되어있습니다.", End::Title));
  rows.push_back(Plain("jump_outside_grid", [](const std::string &f) {
    EditStoryIn(f, [](gv::clsProjectGorvSTORY &s) {
      const std::int16_t x = s.StartUpPositionX(), y = s.StartUpPositionY();
      s.SetSceneType(x, y, 7);
      s.SetGotoValueType(x, y, 0);
      s.SetGotoKeyItem(x, y, "");
      s.SetGotoPositionX(x, y, 250);
      s.SetGotoPositionY(x, y, 250);
    });
  }));
  rows.push_back(Plain("party_counts_out_of_range", [](const std::string &f) {
    EditRecord<gv::clsProjectGorvPlayer>(f + "/gorvpl1.gorv", [](gv::clsProjectGorvPlayer &p) {
      for (std::int16_t e = 1; e <= gv::clsProjectGorvPlayer::ItemEntries; ++e)
        if (!p.TeamTakeUsableItemFile(e).empty()) p.SetTeamTakeUsableItemCount(e, 99);
      p.SetTeamWarFunds(-1);
    });
    EditEach<gv::clsResUnit>(f, R"(.*\.unt)", [](gv::clsResUnit &u) {
      u.SetUnitExp(32767);
      u.SetUnitBaseHP(255);
      u.SetUnitBaseMove(255);
    });
  }));
  rows.push_back(Plain("picture_pages_out_of_range", [](const std::string &f) {
    EditEach<gv::clsResPictureStage>(f, R"(.*\.stp)", [](gv::clsResPictureStage &s) {
      for (std::int16_t page = 1; page <= 64; ++page) {
        s.SetPagePositionX(page, 32767);
        s.SetPagePositionY(page, -32768);
      }
    });
  }));
  return rows;
}

// ---- the play ----

// Everything under the folder but the scenario's own and the settings
// file: each entry's path, with a hash of a file's bytes.
std::map<std::string, std::size_t> Listing(const fs::path &folder, const fs::path &scenario) {
  std::map<std::string, std::size_t> entries;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path() == scenario) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string rel = fs::relative(it->path(), folder).string();
    // The settings file is the player's to write.
    if (rel.rfind("settings.ini", 0) == 0) continue;
    entries[rel] = it->is_regular_file() ? std::hash<std::string>{}(ReadAll(it->path())) : 0;
  }
  return entries;
}

// `path` names an entry inside `folder`.
bool IsInside(const fs::path &path, const fs::path &folder) {
  const fs::path p = fs::weakly_canonical(path), f = fs::weakly_canonical(folder);
  const auto [end, at] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
  return end == f.end();
}

class DamagedScenarioTest : public BattleTest, public ::testing::WithParamInterface<Damage> {
 protected:
  // The seeded person presses the default button of every box the damage
  // brings up, whatever it says: that is the play under test here, and each
  // row names what must be shown (its message, no raw run-time error). The
  // boxes are still recorded for those checks. No other test answers boxes
  // it did not script.
  DamagedScenarioTest() { dialogs->AnswerEveryMsgBoxWithItsDefault(); }
  ~DamagedScenarioTest() override {
    gv::SetEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    window.reset();
    std::error_code ec;
    fs::current_path(cwd_, ec);
  }

  // One event as the window would get it. The window is held from the
  // event's start, or from the last time a wait inside it let pending
  // events run, to the next such time or the event's end; a strike holds
  // the battle whole, however often its effects let events run.
  template <typename F>
  void Event(F&& f) {
    heldSince_ = clock.clock().Now();
    try {
      f();
    } catch (const std::runtime_error&) {
      // A helper found the battle field gone: the event is over.
    }
    Released();
  }
  bool Striking() const { return window && window->cBattleField && window->cBattleField->Effects().Striking(); }
  // A click on the battle field while an effect plays, as the window gets it.
  void ClickOnEffect() {
    if (!window || !window->cBattleField || !window->cBattleField->Effects().Playing()) return;
    const QPointF at(240, 128);
    QMouseEvent press(QEvent::MouseButtonPress, at, window->picField()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picField(), &press);
    ++effectClicks_;
  }
  void Released() {
    const std::uint32_t now = clock.clock().Now();
    longest_ = std::max(longest_, now - heldSince_);
    heldSince_ = now;
  }

  // What a person does on the screen shown.
  void Purposeful() {
    gv::frmEngineMain &w = *window;
    switch (w.CurrentScreen()) {
      case 0:
        w.picScreen_Click(0);
        break;
      case 1:
        w.TitleMenuCommand(0);
        break;
      case 2:
        w.pbtScreen2List_Click(0);
        w.ScenarioListCommand(0);
        break;
      case 6:
        w.pbtScreen6List_Click(static_cast<std::int16_t>(rng_() % 4));
        w.pbtScreen6Menu_Click(0);
        attempted_ = true;
        break;
      case 9:
        clock.clock().Advance(50);
        w.tmrScreen_Timer(9);
        if (w.CurrentScreen() == 9 && w.picScreen(9)->isEnabled()) w.picScreen_Click(9);
        break;
      case 10:
        if (auto *movie = MoviePlayer()) {
          movie->ReportOpen();
          movie->ReportState(gv::MediaState::Stopped);
        }
        break;
      case 11:
        clock.clock().Advance(5);
        w.tmrScreen11_Timer();
        if (w.CurrentScreen() == 11 && w.cPictureStage && !w.cPictureStage->NextPage) w.picMessage_Click();
        break;
      case 12:
        clock.clock().Advance(100);
        w.picScreen_Click(12);
        break;
      case 13:
        // Mostly on east to the battle, now and then another command.
        for (int n : rng_() % 3 ? std::vector<int>{4, 1} : std::vector<int>{static_cast<int>(1 + rng_() % 20)})
          if (w.CurrentScreen() == 13) ChooseInTown(w, clock.clock(), n, 1 + static_cast<int>(rng_() % 4 == 0));
        break;
      case 14:
        BattleStep();
        break;
      case 15:
        // Some fifty steps of the roll at a time.
        clock.clock().Advance(120 * 50);
        w.tmrScreen15_Timer();
        break;
      default:
        break;
    }
  }
  void BattleStep() {
    gv::frmEngineMain &w = *window;
    if (!w.cBattleField) {
      Tick();
      return;
    }
    if (!w.picBattleMessage()->isHidden()) screen->CommandInput().picBattleMessage_Click();
    switch (Page()) {
      case 0:
        FormationCommand(static_cast<std::int16_t>(rng_() % 3 ? 7 : 1 + rng_() % 9));
        break;
      case 10:
        if (NextPlayerTurn(8) != 0) {
          if (rng_() % 4)
            PlayTurn();
          else
            Command(AnyCommand());
        }
        break;
      default:
        Tick();
        break;
    }
  }
  // A key or a click that is of no use where it lands.
  void Stray() {
    gv::frmEngineMain &w = *window;
    static const int keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,
                               Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Home};
    // Draws one to a statement: the order of a call's arguments is the
    // compiler's, and the play must be the same whichever built it.
    if (rng_() % 2) {
      const bool shift = rng_() % 5 == 0;
      w.Form_KeyDown(keys[rng_() % std::size(keys)], shift, false, false);
      return;
    }
    const std::int16_t shown = w.CurrentScreen();
    if ((shown == 0 || shown == 9 || shown == 12 || shown == 15) && w.picScreen(shown)->isEnabled())
      w.picScreen_Click(shown);
    else if (shown == 11 && !w.picMessage()->isHidden())
      w.picMessage_Click();
    else if (shown == 13) {
      const int count = 1 + static_cast<int>(rng_() % 2);
      ChooseInTown(w, clock.clock(), static_cast<int>(1 + rng_() % 20), count);
    }
    else if (shown == 14 && w.cBattleField)
      Command(AnyCommand());
  }
  // A command row of the battle menu; 6 and 7, which end the battle, only
  // where the row lets the battle be given up.
  std::int16_t AnyCommand() {
    static const std::int16_t fighting[] = {1, 2, 3, 4, 5, 8, 9};
    if (GetParam().fightsOn) return fighting[rng_() % std::size(fighting)];
    return static_cast<std::int16_t>(1 + rng_() % 9);
  }

  // Plays from the program's start until the play has gone back to the
  // title (or the bound of fake time or events is met).
  void Play() {
    window = gv::EngineMain();
    screen = &gv::InstallStageScreens(*window);
    gv::frmEngineMain &w = *window;
    captions_ = std::make_unique<QSignalSpy>(&w, &QWidget::windowTitleChanged);
    const bool click = GetParam().clickDuringEffect;
    gv::SetEventPump([this, click] {
      if (!Striking()) Released();
      if (click) ClickOnEffect();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
    const std::uint32_t start = clock.clock().Now();
    for (int step = 0; step < 1500 && clock.clock().Now() - start < GetParam().playBound; ++step) {
      screens_.insert(w.CurrentScreen());
      if (attempted_ && !gv::PlayStarted && w.CurrentScreen() == 1) break;
      if (rng_() % 100 < 12)
        Event([&] { Stray(); });
      else
        Event([&] { Purposeful(); });
    }
    screens_.insert(w.CurrentScreen());
    playedFor_ = clock.clock().Now() - start;
  }

  // Every message the play showed: captions and message boxes.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown = dialogs->Messages();
    for (const QList<QVariant> &c : *captions_) shown.push_back(c.at(0).toString().toStdString());
    return shown;
  }
  bool ShowedText(const std::string &text) const {
    const auto shown = Shown();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const std::string &s) { return s.find(text) != std::string::npos; });
  }
  // What the play showed and where it went, for a failure's report.
  std::string Story() const {
    std::string story = "played " + std::to_string(playedFor_ / 1000) + " s; screens:";
    for (int n : screens_) story += " " + std::to_string(n);
    story += "; shown:";
    for (const std::string& s : Shown()) story += " [" + s + "]";
    return story;
  }
  // Every file the platform layer was handed (sounds, music and movies,
  // documents and programs) that lies outside `sandbox`.
  std::vector<std::string> HandedOutside(const fs::path &sandbox) const {
    std::vector<std::string> handed = opens.opened;
    handed.insert(handed.end(), started.begin(), started.end());
    for (const auto &c : waves.calls()) handed.push_back(c.path);
    for (const auto *player : media.players) handed.insert(handed.end(), player->files.begin(), player->files.end());
    std::vector<std::string> outside;
    for (const std::string &path : handed)
      if (!path.empty() && path.find("://") == std::string::npos && !IsInside(path, sandbox)) outside.push_back(path);
    return outside;
  }
  // The message boxes that show a run-time error as it was raised
  // ("9 : ..."), whatever their style.
  std::vector<std::string> RawErrors() const {
    static const std::regex raw(R"(\d+ : .*)");
    std::vector<std::string> raws;
    for (const auto &s : dialogs->shown())
      if (s.kind == "msgbox" && std::regex_match(s.text, raw)) raws.push_back(s.text);
    return raws;
  }

  // The picture holder's refusals shown more than once for one file: each
  // damaged picture is said once, however often the play reads it.
  std::vector<std::string> RepeatedPictureRefusals() const {
    std::map<std::string, int> seen;
    std::vector<std::string> again;
    for (const auto &s : dialogs->shown()) {
      const bool refusal = s.text.find("바른 비트맵 파일이 아닙니다.\n그림이 잘못되었습니다.") != std::string::npos ||
                           s.text.find(" 화소까지)") != std::string::npos;
      if (s.kind == "msgbox" && refusal && ++seen[s.text] == 2) again.push_back(s.text);
    }
    return again;
  }

  std::mt19937 rng_{20240611};
  std::uint32_t longest_ = 0;
  std::uint32_t heldSince_ = 0;
  std::uint32_t playedFor_ = 0;  // fake milliseconds
  int effectClicks_ = 0;
  std::set<int> screens_;
  bool attempted_ = false;  // a play was started from the play-data list
  std::unique_ptr<QSignalSpy> captions_;

 private:
  fs::path cwd_ = fs::current_path();
};

TEST_P(DamagedScenarioTest, PlaysOnOrLeavesWithAMessageAndTouchesNothingOutside) {
  const Damage &d = GetParam();
  const fs::path scenario = ScenarioFolder();
  const fs::path sandbox = SandboxOf(scenario);
  ASSERT_EQ(sandbox, fs::path(settings.App()).parent_path());
  // Files outside the sandbox that a title may name.
  const fs::path outside = OutsideOf(sandbox);
  struct Removed {
    fs::path folder;
    ~Removed() {
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  } removed{outside};
  ASSERT_NO_THROW(FillOutside(scenario, outside));
  ASSERT_NO_FATAL_FAILURE(d.edit(scenario.string()));
  const auto before = Listing(sandbox, scenario);
  const auto beforeOutside = Listing(outside, scenario);
  rng_.seed(static_cast<unsigned>(std::hash<std::string>{}(d.name)));

  Play();

  // No event held the window: the longest busy wait of the flow is a few
  // seconds, a strike's whole time included.
  SCOPED_TRACE(Story());
  EXPECT_LT(longest_, d.heldBound) << "one event or strike held the window this long (fake ms)";
  EXPECT_EQ(Listing(sandbox, scenario), before) << "something outside the scenario's folder changed";
  EXPECT_EQ(Listing(outside, scenario), beforeOutside) << "something outside the sandbox changed";
  EXPECT_EQ(HandedOutside(sandbox), std::vector<std::string>{}) << "files outside the sandbox were read";
  if (!d.message.empty()) {
    EXPECT_TRUE(ShowedText(d.message)) << d.message;
  }
  EXPECT_EQ(RawErrors(), std::vector<std::string>{}) << "a raw run-time error was shown";
  EXPECT_EQ(RepeatedPictureRefusals(), std::vector<std::string>{}) << "a damaged picture was said again";
  const bool battle = screens_.count(14), gameOver = screens_.count(12), staffRoll = screens_.count(15);
  switch (d.end) {
    case End::Title:
      EXPECT_FALSE(battle || gameOver || staffRoll) << "the play went on";
      break;
    case End::GameOver:
      EXPECT_TRUE(gameOver && !battle && !staffRoll) << "the play did not go straight to the game over";
      break;
    case End::StaffRoll:
      EXPECT_TRUE(staffRoll && !battle) << "the play did not pass the battle over to the staff roll";
      break;
    case End::AfterBattle:
      EXPECT_TRUE(battle && (gameOver || staffRoll)) << "the play did not get through the battle to its end";
      break;
    case End::InTown:
      EXPECT_EQ(window->CurrentScreen(), 13) << "the play is not in the town";
      break;
    case End::InBattle:
      EXPECT_EQ(window->CurrentScreen(), 14) << "the play is not in the battle";
      break;
  }
  if (d.end != End::InTown && d.end != End::InBattle) {
    EXPECT_EQ(window->CurrentScreen(), 1) << "the play is not back at the title";
    EXPECT_FALSE(gv::PlayStarted);
  }
  if (d.showsEffect) {
    EXPECT_GT(SoundsOf(".efc.r1"), 0) << "the play reached no effect";
  }
  if (d.clickDuringEffect) {
    EXPECT_GT(effectClicks_, 0) << "no effect was clicked";
  }
}

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

INSTANTIATE_TEST_SUITE_P(Rows, DamagedScenarioTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Damage> &info) { return info.param.name; });

}  // namespace
}  // namespace gvtest
