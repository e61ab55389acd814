// One frame of the battle field, drawn from the sample scenario's pictures on
// a stage of 8 to 48 cells a side with six units a side, statuses, numbers,
// a walking range, the chosen move and target cells, pointers and the time
// count: the composition of the 8-bit back buffer, its conversion to the
// field picture and the picture's repaint. The reference draws the same
// pictures at the same places with QPainter onto a picture box of its own
// and repaints it; the two pictures are checked to be the same, pixel for
// pixel, before anything is timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <map>
#include <memory>

#include "FileBench.h"
#include "Paired.h"
#include "battle/BattleFieldFixture.h"
#include "battle/FieldPictures.h"
#include "common/Functions.h"
#include "common/ui/PictureBox.h"
#include "platform/AppInfo.h"
#include "platform/FakeClock.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TrueColorImage.h"
#include "platform/WavePlayer.h"

namespace {

using gv::FieldDraw;

class SampleFrame {
 public:
  explicit SampleFrame(int side) {
    gv::SetAppPath(gvbench::ProgramFolder());
    gv::Randomize(1);
    scenario_ = gvbench::SampleScenario();
    temp_ = std::make_unique<gvbench::ScratchFolder>("frame");
    ours.setGeometry(0, 0, gv::kFieldWidth, gv::kFieldHeight);
    reference.setGeometry(0, 0, gv::kFieldWidth, gv::kFieldHeight);
    ours.show();
    reference.show();
    Parties();
    SetUp();
    Stage(side);
    Moment();
  }

  // Our frame of the next phase.
  void DrawOurs() {
    field.AddFrameCount();
    field.ReDrawField(false, false, 0, 0, 0, 0);
  }
  // The same frame composed with QPainter.
  void DrawReference() {
    phase_ = (phase_ + 1) % 4;
    QImage target = reference.QtImage();
    QPainter painter(&target);
    painter.fillRect(target.rect(), black_);
    for (const Tile& t : tiles_[phase_]) painter.drawImage(t.x, t.y, *t.image);
    painter.end();
    reference.Refresh();
  }
  // Lists each phase's pictures and checks that the two ways agree.
  bool Prepare(std::string& problem) {
    gv::FieldPictures& pictures = *field.Pictures();
    const gv::Surface8& back = pictures.BackSurface();
    black_ = QColor::fromRgb(gv::TrueColorImage::ToPixel(back.PackedColor(0)));
    for (int p = 0; p < 4; ++p) {
      std::vector<FieldDraw> draws;
      pictures.ListDraws(&draws);
      DrawOurs();
      pictures.ListDraws(nullptr);
      const int phase = field.FrameCount;
      for (const FieldDraw& d : draws) tiles_[phase].push_back({ImageOf(*d.picture, back), d.x, d.y});
    }
    phase_ = field.FrameCount;
    for (int p = 0; p < 4; ++p) {
      DrawOurs();
      DrawReference();
      if (ours.QtImage() != reference.QtImage()) {
        problem = "the reference frame of phase " + std::to_string(phase_) + " differs from ours";
        return false;
      }
    }
    return true;
  }

  gv::PictureBox ours, reference;
  gvtest::TestHost host;
  gv::clsGorvBattleField field;

 private:
  struct Tile {
    const QImage* image;
    int x, y;
  };

  std::string In(const std::string& name) const { return gv::FolderWithSeparator(scenario_) + name; }

  // The sample's parties, each with a fifth and sixth member copied from
  // its first two.
  void Parties() {
    host.p1.InputFile(In("gorvpl1.gorv"));
    for (std::int16_t m : {3, 4}) host.p1.SetMemberNotJoin(m, 0);
    host.p1.InitMembers(scenario_, temp_->Path(), 1);
    for (std::int16_t m = 1; m <= 4; ++m) host.p1.SetTeamFormation(m, m);
    host.p2.InputFile(In("gorvpl2.gorv"));
    gv::SetRandomSequence(std::vector<double>(20, 0.1));
    host.p2.ReadEnemyTeam(In("goblins.atm"), scenario_, temp_->Path(), true, true, true, true, true, true, false,
                          false);
    gv::SetRandomSequence({});
    for (gv::clsProjectGorvPlayer* p : {&host.p1, &host.p2})
      for (std::int16_t slot = 5; slot <= 6; ++slot) {
        if (p->TeamFormation(slot) != 0) continue;
        const std::int16_t from = p->TeamFormation(static_cast<std::int16_t>(slot - 4));
        std::int16_t free = 16;
        while (free > 1 && !p->MemberUnit(free).empty()) --free;
        p->SetMemberUnit(free, p->MemberUnit(from));
        p->SetResUnit(free, p->ResUnit(from));
        p->SetMemberNotJoin(free, 0);
        p->SetTeamFormation(slot, free);
      }
    field.vForm = &host;
  }

  void SetUp() {
    field.vPicControl = &ours;
    field.File().InputFile(In("meadow.stb"));
    field.DeleteFieldUnitAll();
    field.DrawBG = field.DrawObject = field.DrawSide = field.DrawUnit = true;
    field.InitSettingBattleField(false, scenario_);
    field.InitRunBattleField(false, field.File().TempFilePath1(), In("bsselect.rg"), In("bsselpos.rg"),
                             In("bslight.rg"), In("bsmove.rg"), In("bsattack.rg"), In("bsenable.rg"),
                             In("bsshadow.rg"), In("bssubptr.rg"), In("bsstop.rg"), In("bsnum.rg"),
                             field.File().TempFilePath3(), In("bspois.rg"), In("bsslp.rg"), In("bsstone.rg"),
                             In("bsconf.rg"), In("bsbase1.rg"), In("bsbase2.rg"), 0, 0);
    // Slots 5 and 6 wear the pictures of slots 1 and 2.
    for (gv::FieldSet set : {gv::FieldSet::OwnSprites, gv::FieldSet::EnemySprites}) {
      gv::CWinG2Multi& sprites = field.Pictures()->Set(set);
      for (int f = 0; f < 2 * gv::kSpriteFrames; ++f)
        if (sprites.HasFrame(static_cast<std::int16_t>(f))) {
          const gv::Surface8 frame = sprites.Frame(static_cast<std::int16_t>(f));
          sprites.MakeWinGBitFx(static_cast<std::int16_t>(4 * gv::kSpriteFrames + f), frame, frame.Width(),
                                frame.Height());
        }
    }
  }

  // The sample meadow's ground repeated over side x side cells, with the two
  // parties facing each other around the middle and the two bases.
  void Stage(int side) {
    gv::clsResBattleField& map = field.File();
    const std::int16_t w = map.FieldCellsX(), h = map.FieldCellsY();
    struct Cell {
      std::int16_t side, object;
      bool walkable;
    };
    std::vector<Cell> meadow;
    for (std::int16_t y = 0; y < h; ++y)
      for (std::int16_t x = 0; x < w; ++x)
        meadow.push_back({map.FieldGraphicSideIndex(x, y), map.FieldGraphicObjectIndex(x, y), map.FieldWalkable(x, y)});
    field.DeleteFieldUnitAll();
    map.SetFieldCellsX(static_cast<std::int16_t>(side));
    map.SetFieldCellsY(static_cast<std::int16_t>(side));
    for (std::int16_t y = 0; y < side; ++y)
      for (std::int16_t x = 0; x < side; ++x) {
        const Cell& c = meadow[static_cast<std::size_t>((y % h) * w + x % w)];
        map.SetFieldGraphicSideIndex(x, y, c.side == 0 ? 1 : c.side);
        map.SetFieldGraphicObjectIndex(x, y, c.object);
        map.SetFieldWalkable(x, y, c.walkable);
        map.SetFieldUnitIndex(x, y, 0);
      }
    const std::int16_t mid = static_cast<std::int16_t>(side / 2);
    for (std::int16_t slot = 1; slot <= 6; ++slot) {
      const std::int16_t x = static_cast<std::int16_t>(std::clamp(mid - 3 + slot, 0, side - 1));
      Clear(x, std::clamp(mid + 1, 0, side - 1));
      Clear(x, std::clamp(mid - 2, 0, side - 1));
      field.SetUnitPosition(1, slot, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(std::clamp(mid + 1, 0, side - 1)));
      field.SetUnitDirection(1, slot, 3, true);
      field.SetUnitPosition(2, slot, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(std::clamp(mid - 2, 0, side - 1)));
      field.SetUnitDirection(2, slot, 2, true);
    }
    map.SetFieldUnitIndex(0, static_cast<std::int16_t>(side - 1), gv::kBaseMarker1);
    map.SetFieldUnitIndex(static_cast<std::int16_t>(side - 1), 0, gv::kBaseMarker2);
    map.SetStageViewBase1(1);
    map.SetStageViewBase2(1);
    field.CenterPosX = field.CenterPosY = mid;
  }
  void Clear(int x, int y) {
    gv::clsResBattleField& map = field.File();
    map.SetFieldGraphicObjectIndex(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
    map.SetFieldWalkable(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), true);
  }

  // A moment of the battle: the first unit's walking range, a chosen move
  // and target, statuses, a knock-out, numbers, stop marks, pointers and
  // the time count.
  void Moment() {
    gv::clsGorvBattleField& f = field;
    f.FullChargeUnit = 1;
    f.FieldSetWalkableCell(1, true, false, 0);
    std::int16_t hx = 0, hy = 0;
    f.GetUnitPosition(1, 1, hx, hy, false);
    f.GoX = hx;
    f.GoY = static_cast<std::int16_t>(hy - 1);
    f.GetUnitPosition(2, 2, f.DoX, f.DoY, false);
    f.CursorPosX = static_cast<std::int16_t>(hx + 1);
    f.CursorPosY = hy;
    host.p2.SetMemberStatusPoison(host.p2.TeamFormation(1), 3);
    host.p2.SetMemberStatusConfusion(host.p2.TeamFormation(3), 3);
    host.p1.SetMemberStatusSleep(host.p1.TeamFormation(2), 2);
    host.p1.SetMemberDead(host.p1.TeamFormation(4), 1);
    host.p1.TimeCount = 1234;
    f.DrawNumber = f.DrawStop = f.DrawSubPointer = f.DrawEnemyLeader = f.DrawCycle = true;
    f.FrameCount = 3;
  }

  // The picture as the back buffer's colours show it, index 0 clear.
  const QImage* ImageOf(const gv::Surface8& picture, const gv::Surface8& back) {
    auto found = images_.find(&picture);
    if (found != images_.end()) return found->second.get();
    auto image = std::make_unique<QImage>(picture.Width(), picture.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.Height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
      for (int x = 0; x < picture.Width(); ++x) {
        const std::uint8_t i = picture.Pixel(x, y);
        row[x] = i == 0 ? 0u : gv::TrueColorImage::ToPixel(back.PackedColor(i));
      }
    }
    return images_.emplace(&picture, std::move(image)).first->second.get();
  }

  gv::ScopedFakeClock clock_{250};
  gv::ScriptedDialogs dialogs_;
  std::string scenario_;
  std::unique_ptr<gvbench::ScratchFolder> temp_;
  std::map<const gv::Surface8*, std::unique_ptr<QImage>> images_;
  std::vector<Tile> tiles_[4];
  QColor black_;
  int phase_ = 0;
};

void BM_BattleFrame(benchmark::State& state) {
  SampleFrame frame(static_cast<int>(state.range(0)));
  std::string problem;
  if (!frame.Prepare(problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  gvbench::RunPaired(state, [&] { frame.DrawOurs(); }, [&] { frame.DrawReference(); });
}
BENCHMARK(BM_BattleFrame)->Arg(8)->Arg(16)->Arg(32)->Arg(48)->UseManualTime()->Unit(benchmark::kMicrosecond);

// How many frames one 50 ms tick of the battle timer has room for.
void BM_FramesPerTick(benchmark::State& state) {
  SampleFrame frame(static_cast<int>(state.range(0)));
  std::string problem;
  if (!frame.Prepare(problem)) {
    state.SkipWithError(problem.c_str());
    return;
  }
  using Clock = std::chrono::steady_clock;
  auto count = [](auto draw) {
    int frames = 0;
    const auto end = Clock::now() + std::chrono::milliseconds(50);
    while (Clock::now() < end) {
      draw();
      ++frames;
    }
    return static_cast<double>(frames);
  };
  std::vector<double> a, b;
  for (auto _ : state) {
    a.push_back(count([&] { frame.DrawOurs(); }));
    b.push_back(count([&] { frame.DrawReference(); }));
  }
  state.counters["ours_frames"] = gvbench::Median(a);
  state.counters["ref_frames"] = gvbench::Median(b);
  state.counters["ratio"] = gvbench::Median(b) / gvbench::Median(a);
}
BENCHMARK(BM_FramesPerTick)->Arg(48)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
