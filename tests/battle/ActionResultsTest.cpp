// What an action leaves over each target: the result text as shown, its
// falling animation with positions, colours and timing, and the experience
// the user gains from the targets shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ActionFixture.h"
#include "battle/ActionResults.h"
#include "common/Functions.h"

using namespace gv;
using gvtest::ActionBattle;
using gvtest::FixedDraws;
using gvtest::RecordingDisplay;
using Rows = std::vector<std::string>;

namespace {

TEST(ShownResultText, AmountsOfNothingBecomeWords) {
  clsProjectGorvString terms;
  gvtest::UsePlainTerms(terms);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"HP-0", "Guard"},  {"MP-0", "Guard"},  {"HP+0", "Fail"}, {"MP+0", "Fail"},
      {"HP-10", "HP-10"}, {"HP+20", "HP+20"}, {"Miss", "Miss"}, {"PoisonRecover", "PoisonRecover"},
      {"-0", "Guard"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(ShownResultText(text, terms), shown) << text;
  terms.SetGlobalWordNameGuard("G+0");
  EXPECT_EQ(ShownResultText("HP-0", terms), "Fail") << "the second rule reads what the first left";
}

constexpr std::uint32_t kFore = 0x00FFFF, kOutline = 0x800000, kGround = 0x123456;

struct TextStage : ActionBattle {
  std::vector<std::uint32_t> refreshes;
  std::vector<bool> textSeen;  // the first character in the text colour at each refresh
  ActionResults results{host, *display};

  TextStage() {
    clsProjectGORV& settings = host.story.PROPERTY();
    settings.SetColorBSDamage1ForeR(255);
    settings.SetColorBSDamage1ForeG(255);
    settings.SetColorBSDamage1ForeB(0);
    settings.SetColorBSDamage1BackR(0);
    settings.SetColorBSDamage1BackG(0);
    settings.SetColorBSDamage1BackB(128);
    view.Image().Fill(kGround);
  }
  // Where frame k prints the first character in the text colour: (x, y + 2 k k).
  void Watch(std::int32_t x, std::int32_t y) {
    view.OnRefresh([this, x, y] {
      const std::int32_t k = static_cast<std::int32_t>(refreshes.size());
      refreshes.push_back(GetClock().Now());
      textSeen.push_back(view.Image().Pixel(x, y + 2 * k * k) == kFore);
    });
  }
};

TEST(ResultTextAnimation, SixFallingFramesCentredAndOutlined) {
  TextStage s;
  // 5 characters of 13 pixels centred: from (480 - 65) \ 2 = 207; on a
  // cell 2 levels high the first frame stands at 163 - 32 - 50 = 81.
  s.Watch(207 + 1, 81 + 1);
  const std::uint32_t start = GetClock().Now();
  s.results.ShowText(&s.view, s.picBackUp, "HP-25", 2);
  const std::string wide = ToFullWidth("HP-25");
  EXPECT_EQ(s.display->TextPrinted(kFore), wide + wide + wide + wide + wide + wide);
  std::vector<RecordingDisplay::Printed> fore;
  for (const auto& p : s.display->printed) {
    EXPECT_EQ(p.points, 10);
    if (p.color == kFore) fore.push_back(p);
  }
  ASSERT_EQ(fore.size(), 30u);
  ASSERT_EQ(s.display->printed.size(), 300u) << "nine outline prints under each character";
  for (int k = 0; k < 6; ++k) {
    for (int i = 0; i < 5; ++i) {
      const auto& p = fore[static_cast<std::size_t>(k * 5 + i)];
      EXPECT_EQ(p.x, 207 + 13 * i + 1);
      EXPECT_EQ(p.y, 81 + 2 * k * k + 1) << "falling 2, 8, 18, 32 and 50 pixels";
    }
  }
  // The outline of the first character of the first frame: a 3 x 3 square.
  for (int j = 0; j < 9; ++j) {
    const auto& p = s.display->printed[static_cast<std::size_t>(j)];
    EXPECT_EQ(p.color, kOutline);
    EXPECT_EQ(p.x, 207 + j % 3);
    EXPECT_EQ(p.y, 81 + j / 3);
  }
  EXPECT_EQ(s.refreshes,
            (std::vector<std::uint32_t>{start + 50, start + 100, start + 150, start + 200, start + 250, start + 300}));
  EXPECT_EQ(s.textSeen, std::vector<bool>(6, true));
  EXPECT_EQ(GetClock().Now(), start + 800) << "the last frame is held 500 ms";
  EXPECT_EQ(s.view.Image().Pixel(208, 82), kGround) << "restored, unseen, after each frame";
  EXPECT_EQ(s.picBackUp.Image().Pixel(208, 82), kGround);
}

TEST(ResultTextAnimation, AtMost20CharactersCentredOnTheWholeText) {
  TextStage s;
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40 characters
  s.results.ShowText(&s.view, s.picBackUp, "  " + text + "  ", 0);
  const std::string shown = ToFullWidth(text.substr(0, 20));
  std::string six;
  for (int k = 0; k < 6; ++k) six += shown;
  EXPECT_EQ(s.display->TextPrinted(kFore), six);
  EXPECT_EQ(s.display->printed[0].x, (480 - 13 * 40) / 2) << "starts left of the picture";
  EXPECT_EQ(s.display->printed[0].x, -20);
}

TEST(ResultTextAnimation, WithoutAPictureOnlyTheTimeGoesBy) {
  TextStage s;
  const std::uint32_t start = GetClock().Now();
  s.results.ShowText(nullptr, s.picBackUp, "HP-25", 0);
  EXPECT_TRUE(s.display->printed.empty());
  EXPECT_EQ(GetClock().Now(), start + 800);
}

TEST(ResultTextAnimation, OverTheTargetOfAnAction) {
  // The enemy stands 2 levels high: its text starts 32 pixels higher.
  for (const char height : {'0', '2'}) {
    SCOPED_TRACE(height);
    Rows rows(9, ".........");
    rows[4][5] = height;
    TextStage s;
    gvtest::DrawMap(s.map(), rows);
    s.Place(1, 2, 4);
    s.Place(9, 5, 4);
    s.Choose(1, 162, 5, 4);
    s.field.vPicControl = &s.view;
    FixedDraws draws({0.5, 0.5});
    s.Act(1);
    ASSERT_FALSE(s.display->printed.empty());
    EXPECT_EQ(s.display->printed[0].y, 163 - 16 * (height - '0') - 50);
    EXPECT_EQ(s.display->TextPrinted(kFore).substr(0, ToFullWidth("SpeedUp").size()), ToFullWidth("SpeedUp"));
    EXPECT_EQ(s.view.Refreshes(), 6);
  }
}

struct ExperienceCase {
  const char* name;
  std::int16_t userExp, targetExp;
  std::uint8_t percent;
  double r;
  std::int16_t gained;
};

TEST(ActionExperience, TheTargetsLevelAgainstTheUsers) {
  const std::vector<ExperienceCase> cases = {
      {"the same level gives 0 to 5", 0, 0, 100, 0.99, 4},    {"but never below 1", 0, 0, 100, 0.0, 1},
      {"10 levels above: 50 to 55", 0, 1000, 100, 0.5, 52},   {"at most 54 of them", 0, 1000, 100, 0.99, 54},
      {"30 levels above: 99 at most", 0, 3000, 100, 0.5, 99}, {"far below the user still 1", 3000, 0, 100, 0.99, 1},
      {"a percentage of 0: 1", 0, 1000, 0, 0.99, 1},          {"half the percentage", 0, 1000, 50, 0.5, 26},
      {"the largest percentage", 0, 0, 255, 0.99, 12},
  };
  for (const ExperienceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActionBattle b;
    clsResUnit& user = b.Place(1, 2, 4);
    clsResUnit& target = b.Place(9, 5, 4);
    user.SetUnitExp(c.userExp);
    target.SetUnitExp(c.targetExp);
    b.host.story.PROPERTY().SetBalanceExpPercent(c.percent);
    b.Choose(1, 162, 5, 4);
    FixedDraws draws({0.5, c.r});
    b.Act(1);
    EXPECT_EQ(user.UnitExp(), c.userExp + c.gained);
    EXPECT_EQ(user.ResJob(1).JobExp(), c.gained / 2) << "the class gains half";
  }
}

// Levels far apart: the candidate passes 16 bits (at 100 % from a gap of 66
// levels, at 200 % from 33), is formed wide, and the strike ends as any
// other, for the party's strikes and the computer side's alike; the user
// gains at most 99, at least 1. Levels run from 1 to 99, so 98 is the widest
// gap there is.
TEST(ActionExperience, LevelsFarApartGiveAtMost99AndTheStrikeEndsOnEitherSide) {
  const struct {
    std::int16_t gap;
    std::int16_t userExp, targetExp;
    std::int16_t gained;
  } gaps[] = {{66, 0, 6600, 99}, {98, 0, 9800, 99}, {-98, 9800, 0, 1}, {-66, 6600, 0, 1}};
  for (const std::uint8_t percent : {100, 200}) {
    for (const std::int16_t user : {1, 9}) {
      for (const auto& row : gaps) {
        SCOPED_TRACE("a gap of " + std::to_string(row.gap) + " levels at " + std::to_string(percent) + " %, " +
                     (user == 1 ? "the party's strike" : "the computer side's strike"));
        ActionBattle b;
        const std::int16_t target = user == 1 ? 9 : 1;
        clsResUnit& u = b.Place(user, 2, 4);
        clsResUnit& t = b.Place(target, 3, 4);
        u.SetUnitExp(row.userExp);
        t.SetUnitExp(row.targetExp);
        ASSERT_EQ(t.UnitLevel() - u.UnitLevel(), row.gap);
        b.host.story.PROPERTY().SetBalanceExpPercent(percent);
        b.Choose(user, 11, 3, 4);  // a weapon strike on the target
        const std::int16_t hp = t.UnitNowHP();
        for (const double r : {0.0, 0.99}) {
          FixedDraws draws({0.5, r});
          const std::int16_t before = u.UnitExp();
          try {
            b.Act(user);
          } catch (const std::exception& e) {
            ADD_FAILURE() << "the strike ended with " << e.what();
          }
          EXPECT_EQ(u.UnitExp(), before + row.gained) << r;
          u.SetUnitExp(row.userExp);
        }
        EXPECT_LT(t.UnitNowHP(), hp) << "the strike's damage is dealt";
      }
    }
  }
}

TEST(ActionExperience, TheBestTargetCountsNotTheSum) {
  ActionBattle b;
  b.Place(1, 4, 4);
  b.Place(9, 4, 3);                   // first, same level: 4
  b.Place(10, 4, 5).SetUnitExp(200);  // second, 2 levels above: 12
  b.Place(11, 6, 4).SetUnitExp(100);  // last, 1 level above: 7
  clsResJob& job = b.Choose(1, 162, 4, 4);
  job.SetAbilityExtent(1, 2);
  job.SetAbilityNotUs(1, 1);
  FixedDraws draws({0.5, 0.9, 0.5, 0.4, 0.5, 0.4});
  b.Act(1);
  EXPECT_EQ(b.Unit(1).UnitExp(), 12);
}

}  // namespace
