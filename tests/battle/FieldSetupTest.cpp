// Setting a battle field up from picture files: the surfaces from the block
// sheet's palette, the picture sets cut frame by frame, the unit pictures of
// each party or the editor's marks, the refusals and their messages, and
// the view and marks the set-up leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BattleFieldFixture.h"
#include "common/Functions.h"
#include "platform/AppInfo.h"
#include "platform/FakeClock.h"
#include "platform/MemoryCanvas.h"
#include "platform/ScriptedDialogs.h"
#include "resources/clsResJob.h"
#include "support/BmpFiles.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

namespace {

// Every frame of a test picture is one index that names it.
std::string Picture(int w, int h, std::function<std::uint8_t(int, int)> pixel) {
  return Bmp8Bytes({w, h, std::move(pixel)});
}
std::string Solid(int w, int h, std::uint8_t index) {
  return Picture(w, h, [index](int, int) { return index; });
}
// A unit sheet of 6 x 4 frames: frame j in index 150 + j (or 180 + j for
// `base` 180), its top left pixel naming the sheet's owner.
std::string UnitSheet(int owner, int base = 150, int w = 384, int h = 256) {
  return Picture(w, h, [=](int x, int y) {
    if (x % 64 == 0 && y % 64 == 0) return static_cast<std::uint8_t>(owner);
    return static_cast<std::uint8_t>(base + (y / 64) * 6 + x / 64);
  });
}
constexpr int kOwnerOf(int member) { return 220 + member; }

// A scenario folder with every picture of the field, a program folder
// with the editor's marks, and a field with a host.
struct SetupFolder {
  SetupFolder() {
    savedApp = AppPath();
    SetAppPath(root.File("app"));
    std::filesystem::create_directories(root.File("app/System"));
    std::filesystem::create_directories(folder);
    root.Write("app/System/unitp.rg", UnitSheet(1, 150));
    root.Write("app/System/unite.rg", UnitSheet(2, 180));
    Put("blk064064.rg", SheetBmp(32, 16));
    Put("bg.rg", Picture(480, 1024, [](int, int y) { return static_cast<std::uint8_t>(1 + y / 256); }));
    Put("bsselect.rg", Picture(256, 32, [](int x, int) { return static_cast<std::uint8_t>(20 + x / 64); }));
    Put("bsselpos.rg", Picture(256, 32, [](int x, int) { return static_cast<std::uint8_t>(30 + x / 64); }));
    const char* bricks[] = {"bslight.rg", "bsmove.rg", "bsattack.rg", "bsenable.rg", "bsshadow.rg", "bssubptr.rg",
                            "bsstop.rg"};
    for (int k = 0; k < 7; ++k) Put(bricks[k], Solid(64, 32, static_cast<std::uint8_t>(40 + k)));
    const char* statuses[] = {"bspois.rg", "bsslp.rg", "bsstone.rg", "bsconf.rg"};
    for (int k = 0; k < 4; ++k) Put(statuses[k], Solid(24, 24, static_cast<std::uint8_t>(50 + k)));
    Put("bsbase1.rg", Solid(64, 64, 55));
    Put("bsbase2.rg", Solid(64, 64, 56));
    Put("bsnum.rg", Picture(160, 16, [](int x, int) { return static_cast<std::uint8_t>(60 + x / 16); }));
    Put("side.rg", Picture(320, 1024, [](int x, int y) { return static_cast<std::uint8_t>(100 + x / 64 + 5 * (y / 128)); }));

    field.vForm = &host;
    field.vPicControl = &picture;
    field.vPgbControl = [this](float v) { progress.push_back(static_cast<int>(v)); };
    DrawMap(field.File(), std::vector<std::string>(30, std::string(20, '.')));
  }
  ~SetupFolder() { SetAppPath(savedApp); }

  std::string Put(const std::string& name, const std::string& bytes) { return root.Write("scen/" + name, bytes); }
  std::string In(const std::string& name) const { return FolderWithSeparator(folder) + name; }
  FieldPicturePaths Paths() const {
    return {In("bg.rg"),       In("bsselect.rg"), In("bsselpos.rg"), In("bslight.rg"),  In("bsmove.rg"),
            In("bsattack.rg"), In("bsenable.rg"), In("bsshadow.rg"), In("bssubptr.rg"), In("bsstop.rg"),
            In("bsnum.rg"),    In("side.rg"),     In("bspois.rg"),   In("bsslp.rg"),    In("bsstone.rg"),
            In("bsconf.rg"),   In("bsbase1.rg"),  In("bsbase2.rg")};
  }
  // A member whose class `job` has the unit sheet `sheet` as its picture.
  void Member(std::int16_t player, std::int16_t member, std::int16_t job, const std::string& sheet) {
    clsResUnit& unit = host.Party(player).ResUnit(member);
    unit.SetUnitSelectedJOB(static_cast<std::uint8_t>(job));
    const std::string title = "m" + std::to_string(player) + "_" + std::to_string(member) + "_" + std::to_string(job);
    clsResJob made;
    ASSERT_TRUE(made.OutputFile(In(title + ".job")));
    if (!sheet.empty()) Put(title + ".job.r1", sheet);
    ASSERT_TRUE(unit.ResJob(job).InputFile(In(title + ".job")));
    host.Party(player).SetMemberUnit(member, title);
  }
  CWinG2Multi& Set(FieldSet set) { return field.Pictures()->Set(set); }
  // The index inside frame f, or -1 when the frame is empty.
  int Inside(FieldSet set, int f, int x = 10, int y = 10) {
    CWinG2Multi& s = Set(set);
    return s.HasFrame(static_cast<std::int16_t>(f)) ? s.Frame(static_cast<std::int16_t>(f)).Pixel(x, y) : -1;
  }
  int Corner(FieldSet set, int f) { return Inside(set, f, 0, 0); }

  TempDir root;
  std::string folder = root.File("scen");
  std::string savedApp;
  ScopedFakeClock clock;
  ScriptedDialogs dialogs;
  TestHost host;
  clsGorvBattleField field;
  MemoryCanvas picture{kFieldWidth, kFieldHeight};
  std::vector<int> progress;
};

}  // namespace

TEST(FieldSetup, WithoutTheBlockSheetNothingIsBuiltAndOneMessageSaysWhy) {
  SetupFolder s;
  std::filesystem::remove(s.In("blk064064.rg"));
  s.field.InitSettingBattleField(false, s.folder);
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_EQ(s.dialogs.shown()[0].text, s.In("blk064064.rg") + "는 없습니다.");
  EXPECT_EQ(s.dialogs.shown()[0].title, "필드 초기화");
  EXPECT_EQ(s.field.Pictures(), nullptr);
  // The caller goes on: the run set-up has nothing to load, a redraw nothing to draw.
  s.field.InitRunBattleField(false, s.Paths(), 3, 3);
  EXPECT_EQ(s.field.ReDrawField(false, false, 0, 0, 0, 0), 0);
  EXPECT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_EQ(s.picture.Refreshes(), 0);
  EXPECT_EQ(s.field.CenterPosX, 0);
}

TEST(FieldSetup, ADamagedBlockSheetIsReportedAndBuildsNothing) {
  for (const DamagedFile& damaged : DamagedBmps()) {
    SetupFolder s;
    s.Put("blk064064.rg", damaged.bytes);
    s.field.InitSettingBattleField(true, s.folder);
    EXPECT_EQ(s.dialogs.shown().size(), 1u) << damaged.name;
    EXPECT_EQ(s.field.Pictures(), nullptr) << damaged.name;
    EXPECT_EQ(s.field.ReDrawField(true, false, 0, 0, 0, 0), 0) << damaged.name;
  }
}

TEST(FieldSetup, WithoutTheBackgroundTheRunStopsAfterOneMessage) {
  SetupFolder s;
  s.field.InitSettingBattleField(true, s.folder);
  ASSERT_NE(s.field.Pictures(), nullptr);
  FieldPicturePaths paths = s.Paths();
  paths.aPathBG = s.In("nothing.rg");
  s.field.InitRunBattleField(true, paths, 5, 5);
  ASSERT_EQ(s.dialogs.shown().size(), 1u);
  EXPECT_EQ(s.dialogs.shown()[0].text, s.In("nothing.rg") + " 는 없습니다.");
  EXPECT_EQ(s.dialogs.shown()[0].title, "필드 실행준비 ");
  EXPECT_EQ(s.Inside(FieldSet::Selection, 0), -1);
  EXPECT_EQ(s.picture.Refreshes(), 0);
  EXPECT_EQ(s.field.CenterPosX, 0);
}

TEST(FieldSetup, EverySetIsCutFromItsPicture) {
  SetupFolder s;
  s.field.InitSettingBattleField(true, s.folder);
  s.field.InitRunBattleField(true, s.Paths(), 0, 0);
  EXPECT_TRUE(s.dialogs.Messages().empty());
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(s.Inside(FieldSet::Selection, g), 20 + g);
    EXPECT_EQ(s.Inside(FieldSet::MoveMarker, g), 30 + g);
    EXPECT_EQ(s.Inside(FieldSet::Status, g), 50 + g);
  }
  for (int k = 0; k < 7; ++k) EXPECT_EQ(s.Inside(FieldSet::Bricks, k), 40 + k);
  EXPECT_EQ(s.Inside(FieldSet::Bases, 0), 55);
  EXPECT_EQ(s.Inside(FieldSet::Bases, 1), 56);
  EXPECT_EQ(s.Inside(FieldSet::Bases, 2), -1);  // room for a third
  for (int d = 0; d < 10; ++d) EXPECT_EQ(s.Inside(FieldSet::Digits, d, 8, 8), 60 + d);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(s.Inside(FieldSet::Sides, i), 100 + i) << i;
    EXPECT_EQ(s.Set(FieldSet::Sides).Frame(static_cast<std::int16_t>(i)).Height(), 128);
  }
  // The background's four phases, shown at the back buffer's palette.
  EXPECT_EQ(s.field.Pictures()->Background().Source().Pixel(0, 300), 2);
  EXPECT_EQ(s.field.Pictures()->BackSurface().Width(), kFieldWidth);
  EXPECT_EQ(s.field.Pictures()->BackSurface().Colors()[200].blue, PaletteBlue(200));
}

// Every picture of the field stored top row first (as GIMP may save it) or
// with OS/2's headers (1.x's with colours of three bytes, as ImageMagick's
// BMP2 writes it; 2.x's), the block sheet, the marks, the background and a
// class's unit sheet, is cut into the very frames of its bottom-up twin,
// without a message: the designer takes such pictures for classes, stages
// and system pictures and copies them as they are.
TEST(FieldSetup, PicturesInOtherFormsGiveTheFramesOfTheirTwins) {
  const std::pair<const char*, std::string (*)(const std::string&)> forms[] = {
      {"top row first", [](const std::string& b) { return TopRowFirst(b); }},
      {"OS/2 1.x", [](const std::string& b) { return WithCoreHeader(b); }},
      {"OS/2 2.x", [](const std::string& b) { return WithLongInfoHeader(b, 64); }},
  };
  for (const auto& [name, form] : forms) {
    SCOPED_TRACE(name);
    SetupFolder plain, other;
    for (SetupFolder* s : {&plain, &other}) {
      s->Member(1, 1, 1, "");
      s->Member(2, 1, 1, "");
      s->host.p1.SetTeamFormation(1, 1);
      s->host.p2.SetTeamFormation(1, 1);
      s->Put("m1_1_1.job.r1", UnitSheet(kOwnerOf(1)));
      s->Put("m2_1_1.job.r1", UnitSheet(kOwnerOf(2)));
    }
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(other.root.path()))
      if (entry.is_regular_file() && TempDir::Read(entry.path().string()).substr(0, 2) == "BM")
        pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 23u);
    for (const auto& path : pictures)
      other.root.Write(std::filesystem::relative(path, other.root.path()).string(), form(TempDir::Read(path.string())));
    for (SetupFolder* s : {&plain, &other}) {
      s->field.InitSettingBattleField(false, s->folder);
      s->field.InitRunBattleField(false, s->Paths(), 0, 0);
      EXPECT_TRUE(s->dialogs.Messages().empty()) << s->dialogs.Messages()[0];
    }
    ASSERT_NE(other.field.Pictures(), nullptr);
    for (int set = 0; set < kFieldSetCount; ++set) {
      CWinG2Multi& want = plain.Set(static_cast<FieldSet>(set));
      CWinG2Multi& got = other.Set(static_cast<FieldSet>(set));
      for (std::int16_t f = 0; f < 144; ++f) {
        ASSERT_EQ(got.HasFrame(f), want.HasFrame(f)) << set << " frame " << f;
        if (!want.HasFrame(f)) continue;
        const Surface8& a = got.Frame(f);
        const Surface8& b = want.Frame(f);
        ASSERT_EQ(a.Width(), b.Width());
        ASSERT_EQ(a.Height(), b.Height());
        ASSERT_EQ(a.Colors(), b.Colors()) << set << " frame " << f;
        for (int y = 0; y < b.Height(); ++y)
          for (int x = 0; x < b.Width(); ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << set << " frame " << f;
      }
    }
    EXPECT_EQ(other.Corner(FieldSet::OwnSprites, 0), kOwnerOf(1));
    EXPECT_EQ(other.Inside(FieldSet::EnemySprites, 7), 157);
    const Surface8& background = other.field.Pictures()->Background().Source();
    for (int y : {0, 300, 1023})
      EXPECT_EQ(background.Pixel(5, y), plain.field.Pictures()->Background().Source().Pixel(5, y));
    EXPECT_EQ(other.field.Pictures()->BackSurface().Colors(), plain.field.Pictures()->BackSurface().Colors());
  }
}

TEST(FieldSetup, TheEditorTakesTheRestingColumnsOfItsMarksForBothParties) {
  SetupFolder s;
  s.field.vForm = nullptr;  // the editor has no parties
  s.field.InitSettingBattleField(true, s.folder);
  s.field.InitRunBattleField(true, s.Paths(), 0, 0);
  EXPECT_TRUE(s.dialogs.Messages().empty());
  for (int slot = 1; slot <= 6; ++slot)
    for (int j = 0; j < 24; ++j) {
      const int f = (slot - 1) * 24 + j;
      const bool taken = j % 6 <= 2;
      EXPECT_EQ(s.Inside(FieldSet::OwnSprites, f), taken ? 150 + j : -1) << f;
      EXPECT_EQ(s.Inside(FieldSet::EnemySprites, f), taken ? 180 + j : -1) << f;
    }
}

TEST(FieldSetup, InPlayEachSlotShowsTheMemberStandingInIt) {
  SetupFolder s;
  // The enemy party as it is built: members 1, 2, 4 and 5 packed into slots 1 to 4.
  for (std::int16_t m : {1, 2, 3, 4, 5}) s.Member(2, m, 1, UnitSheet(kOwnerOf(m)));
  s.host.p2.SetMemberNotJoin(3, 1);
  std::int16_t slot = 1;
  for (std::int16_t m : {1, 2, 4, 5}) s.host.p2.SetTeamFormation(slot++, m);
  // The own party: slot 1 member 2 in its second class, slot 2 empty, slot 3 member 1.
  s.Member(1, 1, 1, UnitSheet(kOwnerOf(1)));
  s.Member(1, 2, 2, UnitSheet(kOwnerOf(2)));
  s.host.p1.SetTeamFormation(1, 2);
  s.host.p1.SetTeamFormation(3, 1);

  s.field.InitSettingBattleField(false, s.folder);
  s.field.InitRunBattleField(false, s.Paths(), 0, 0);
  EXPECT_TRUE(s.dialogs.Messages().empty());
  const int enemyOwner[6] = {1, 2, 4, 5, 0, 0}, ownOwner[6] = {2, 0, 1, 0, 0, 0};
  for (int n = 1; n <= 6; ++n)
    for (int j = 0; j < 24; ++j) {
      const int f = (n - 1) * 24 + j;
      // The knocked-out pose is carried by the first row only.
      const bool carried = j != 11 && j != 17 && j != 23;
      const int e = enemyOwner[n - 1], o = ownOwner[n - 1];
      EXPECT_EQ(s.Corner(FieldSet::EnemySprites, f), e && carried ? kOwnerOf(e) : -1) << "enemy " << f;
      EXPECT_EQ(s.Inside(FieldSet::EnemySprites, f), e && carried ? 150 + j : -1) << "enemy " << f;
      EXPECT_EQ(s.Corner(FieldSet::OwnSprites, f), o && carried ? kOwnerOf(o) : -1) << "own " << f;
    }
}

TEST(FieldSetup, TheRunClearsTheMarksCentresTheViewAndReportsItsProgress) {
  SetupFolder s;
  s.field.File().SetFieldGraphicTopIndex(2, 2, 3);
  s.field.InitSettingBattleField(false, s.folder);
  EXPECT_EQ(s.progress, (std::vector<int>{4, 20, 20, 20, 20, 20, 20, 20, 56, 92, 128, 164, 200, 236}));
  s.progress.clear();
  s.field.InitRunBattleField(false, s.Paths(), -3, 60);
  std::vector<int> want = {5, 10, 15, 18, 20, 25};
  for (int i = 0; i <= 39; ++i) want.push_back(i + 25);
  want.push_back(100);
  want.push_back(0);
  EXPECT_EQ(s.progress, want);
  EXPECT_EQ(s.field.File().FieldGraphicTopIndex(2, 2), 0);
  // In play the view may stand off the map's low side, never past its high side.
  EXPECT_EQ(s.field.CenterPosX, -3);
  EXPECT_EQ(s.field.CenterPosY, 29);
  EXPECT_EQ(s.picture.Refreshes(), 1);

  SetupFolder editor;
  editor.field.InitSettingBattleField(true, editor.folder);
  editor.field.InitRunBattleField(true, editor.Paths(), -3, 60);
  EXPECT_EQ(editor.field.CenterPosX, 0);
  EXPECT_EQ(editor.field.CenterPosY, 29);
}

TEST(FieldSetup, BadPicturesAreReportedAndLeaveOnlyTheirOwnFramesEmpty) {
  struct Case {
    const char* name;
    std::function<void(SetupFolder&)> spoil;
    std::function<void(SetupFolder&)> check;
  };
  const std::string damaged = DamagedBmps().front().bytes;
  const std::vector<Case> cases = {
      {"digits missing", [](SetupFolder& s) { std::filesystem::remove(s.In("bsnum.rg")); },
       [](SetupFolder& s) {
         EXPECT_EQ(s.Inside(FieldSet::Digits, 0), -1);
         EXPECT_EQ(s.Inside(FieldSet::Sides, 1), 101);
       }},
      {"side sheet damaged", [&](SetupFolder& s) { s.Put("side.rg", damaged); },
       [](SetupFolder& s) {
         EXPECT_EQ(s.Inside(FieldSet::Sides, 1), -1);
         EXPECT_EQ(s.Inside(FieldSet::Digits, 3, 8, 8), 63);
       }},
      {"a brick missing", [](SetupFolder& s) { std::filesystem::remove(s.In("bsshadow.rg")); },
       [](SetupFolder& s) {
         EXPECT_EQ(s.Inside(FieldSet::Bricks, kBrickShadow), -1);
         EXPECT_EQ(s.Inside(FieldSet::Bricks, kBrickStop), 46);
       }},
      {"selection strip too short", [](SetupFolder& s) { s.Put("bsselect.rg", Solid(128, 32, 9)); },
       [](SetupFolder& s) {
         EXPECT_EQ(s.Inside(FieldSet::Selection, 1), 9);
         EXPECT_EQ(s.Inside(FieldSet::Selection, 2), -1);
       }},
      // The own party's second unit has no picture: its frames stay empty
      // rather than showing the picture read before it.
      {"a unit without a picture", [](SetupFolder& s) { std::filesystem::remove(s.In("m1_2_1.job.r1")); },
       [](SetupFolder& s) {
         EXPECT_EQ(s.Corner(FieldSet::OwnSprites, 0), kOwnerOf(1));
         EXPECT_EQ(s.Inside(FieldSet::OwnSprites, 24), -1);
       }},
      {"a unit sheet too small", [](SetupFolder& s) { s.Put("m1_2_1.job.r1", UnitSheet(kOwnerOf(2), 150, 192, 128)); },
       [](SetupFolder& s) {
         EXPECT_EQ(s.Inside(FieldSet::OwnSprites, 24 + 8), 158);  // row 1, column 2 fits
         EXPECT_EQ(s.Inside(FieldSet::OwnSprites, 24 + 3), -1);
         EXPECT_EQ(s.Inside(FieldSet::OwnSprites, 24 + 12), -1);
       }},
  };
  for (const Case& c : cases) {
    SetupFolder s;
    s.Member(1, 1, 1, UnitSheet(kOwnerOf(1)));
    s.Member(1, 2, 1, UnitSheet(kOwnerOf(2)));
    s.host.p1.SetTeamFormation(1, 1);
    s.host.p1.SetTeamFormation(2, 2);
    c.spoil(s);
    s.field.InitSettingBattleField(false, s.folder);
    s.field.InitRunBattleField(false, s.Paths(), 0, 0);
    EXPECT_EQ(s.dialogs.shown().size(), 1u) << c.name;
    c.check(s);
    // The field still draws, with what it has.
    s.field.File().SetFieldUnitIndex(1, 1, 1);
    s.field.File().SetFieldUnitIndex(2, 1, 2);
    s.field.DrawNumber = s.field.DrawStop = s.field.DrawSubPointer = true;
    EXPECT_NO_THROW(s.field.ReDrawField(false, false, 0, 0, 0, 0)) << c.name;
    EXPECT_EQ(s.picture.Refreshes(), 2) << c.name;
  }
}
