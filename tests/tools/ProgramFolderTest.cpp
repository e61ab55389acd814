// The generated program folder: the system pictures at the sizes and limits
// the screens and the designer require, on one palette, readable by the
// bitmap cutter and the surfaces; the sounds; the same bytes on every run.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRect>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "common/CWinG.h"
#include "common/Functions.h"
#include "common/HelpLinks.h"
#include "common/CWinG2Multi.h"
#include "common/clsBitmap.h"
#include "platform/Bmp8.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WaveData.h"
#include "support/BmpFiles.h"
#include "support/Sandbox.h"
#include "support/TempDir.h"
#include "tools/ContactSheet.h"
#include "tools/FieldArt.h"
#include "tools/PaintKit.h"
#include "tools/ProgramFolder.h"
#include "tools/SampleArt.h"

using namespace gv;
using namespace gvtest;
namespace fs = std::filesystem;

namespace {

struct Expected {
  std::string file;
  int width, height;
  std::uint32_t maxBytes;
};

// The project file set's pictures in the order a new project receives them,
// with the sizes and limits of the system picture table.
const std::vector<Expected> kPictures = {
    {"gorvpk.rg", 240, 180, 200000},   {"gorvend.rg", 480, 5760, 3000000}, {"gorvdt.rg", 256, 120, 65535},
    {"gorvat.rg", 1440, 360, 600000},  {"gorvfk1.rg", 288, 96, 30000},     {"gorvfk2.rg", 288, 96, 30000},
    {"gorvfk3.rg", 288, 96, 30000},    {"gorvpc1.rg", 360, 104, 65536},    {"gorvpc2.rg", 360, 104, 65536},
    {"gorvtit.rg", 480, 360, 200000},  {"gorvload.rg", 480, 360, 200000},  {"gorvover.rg", 480, 360, 200000},
    {"gorvcgls.rg", 480, 256, 200000}, {"advwdw00.rg", 256, 144, 65535},   {"advactun.rg", 320, 80, 32000},
    {"advact24.rg", 96, 24, 10000},    {"advcmdcl.rg", 96, 24, 10000},     {"advcmdnx.rg", 96, 24, 10000},
    {"advcmdbk.rg", 96, 24, 10000},    {"advwdw10.rg", 384, 360, 150000},  {"advcmdjb.rg", 96, 24, 10000},
    {"advsmbls.rg", 192, 120, 32000},  {"blk064064.rg", 320, 1024, 821000}, {"bsffin.rg", 96, 24, 10000},
    {"bsfbrk.rg", 480, 80, 65536},     {"bsflist.rg", 360, 104, 65536},    {"bslight.rg", 64, 32, 10000},
    {"bsselect.rg", 256, 32, 10000},   {"bsmove.rg", 64, 32, 10000},       {"bsattack.rg", 64, 32, 10000},
    {"bsenable.rg", 64, 32, 10000},    {"bsshadow.rg", 64, 32, 4096},      {"bsinfowd.rg", 480, 104, 65536},
    {"bsmesgwd.rg", 400, 32, 16000},   {"bssubptr.rg", 64, 32, 4096},      {"bsstop.rg", 64, 32, 4096},
    {"bsnum.rg", 160, 16, 4096},       {"bscmd20.rg", 80, 20, 10000},      {"bsacmd20.rg", 80, 20, 10000},
    {"bsselpos.rg", 256, 32, 10000},   {"bspois.rg", 24, 24, 4096},        {"bsslp.rg", 24, 24, 4096},
    {"bsstone.rg", 24, 24, 4096},      {"bsconf.rg", 24, 24, 4096},        {"gorvlose.rg", 480, 256, 200000},
    {"advdtbox.rg", 280, 80, 30000},   {"advcmdup.rg", 96, 24, 10000},     {"advcmddw.rg", 96, 24, 10000},
    {"bsbase1.rg", 64, 64, 10000},     {"bsbase2.rg", 64, 64, 10000},
};

// One generated program folder for the whole suite.
class ProgramFolder : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string problem;
    ASSERT_TRUE(tools::LoadFonts(&problem)) << problem;
    dir_ = std::make_unique<TempDir>();
    tools::MakeProgramFolder(dir_->path());
  }
  static void TearDownTestSuite() { dir_.reset(); }

  static std::string DefaultSet(const std::string& name) { return dir_->path() + "/ProjectOriginal/" + name; }
  static std::string System(const std::string& name) { return dir_->path() + "/System/" + name; }
  static Surface8 Decoded(const std::string& path) {
    Surface8 s;
    EXPECT_EQ(DecodeBmp8(ReadBytes(path), s), BmpProblem::None) << path;
    return s;
  }
  static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::string s = TempDir::Read(path);
    return std::vector<std::uint8_t>(s.begin(), s.end());
  }

  static std::unique_ptr<TempDir> dir_;
};
std::unique_ptr<TempDir> ProgramFolder::dir_;

// Checks the headers of an 8-bit bitmap file we write, byte by byte.
void ExpectBmp8(const std::string& bytes, int width, int height, const std::string& name) {
  SCOPED_TRACE(name);
  const std::uint32_t rows = static_cast<std::uint32_t>(width) * height;  // widths are multiples of 4
  ASSERT_EQ(bytes.size(), 1078u + rows);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bytes, 2), 1078u + rows);
  EXPECT_EQ(Le32(bytes, 10), 1078u);
  EXPECT_EQ(Le32(bytes, 14), 40u);
  EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(width));
  EXPECT_EQ(Le32(bytes, 22), static_cast<std::uint32_t>(height));  // positive: bottom row first
  EXPECT_EQ(Le16(bytes, 26), 1);
  EXPECT_EQ(Le16(bytes, 28), 8);
  EXPECT_EQ(Le32(bytes, 30), 0u);
  EXPECT_EQ(Le32(bytes, 34), rows);
  EXPECT_EQ(Le32(bytes, 46), 256u);
}

// Every frame of a sheet holds some drawing and some transparent ground,
// except the frames listed as empty.
void ExpectFrames(const Surface8& sheet, int frameW, int frameH, int columns, int count, const std::set<int>& empty,
                  const std::string& name) {
  for (int i = 0; i < count; ++i) {
    int drawn = 0;
    for (int y = 0; y < frameH; ++y)
      for (int x = 0; x < frameW; ++x)
        drawn += sheet.Pixel((i % columns) * frameW + x, (i / columns) * frameH + y) != 0;
    if (empty.count(i))
      EXPECT_EQ(drawn, 0) << name << " frame " << i;
    else
      EXPECT_TRUE(drawn > 0 && drawn < frameW * frameH) << name << " frame " << i << " has " << drawn << " drawn pixels";
  }
}

// Cuts a sheet as the field does (the bitmap cutter into a picture set) and
// checks its frames.
void ExpectFieldCut(const std::string& path, int frameW, int frameH, int columns, int count,
                    const std::set<int>& empty) {
  SCOPED_TRACE(path);
  ScriptedDialogs dialogs;
  clsBitmap bmp;
  bmp.SetBitmapFilePath(path);
  ASSERT_TRUE(bmp.InputBitmapFromFile(false));
  CWinG2Multi set;
  set.vFrames = static_cast<std::uint8_t>(count - 1);
  Surface8 whole(columns * frameW, (count + columns - 1) / columns * frameH);
  for (int i = 0; i < count; ++i) {
    std::int32_t w = frameW;
    ASSERT_TRUE(bmp.BitTrim((i % columns) * frameW, (i / columns) * frameH, w, frameH)) << "frame " << i;
    Surface8 frame;
    ASSERT_TRUE(bmp.OutputTrimBitmapToSurface(frame));
    ASSERT_TRUE(set.MakeWinGBitFx(static_cast<std::int16_t>(i), frame, 480, 256));
    whole.Copy(set.Frame(static_cast<std::int16_t>(i)), (i % columns) * frameW, (i / columns) * frameH);
  }
  ExpectFrames(whole, frameW, frameH, columns, count, empty, path);
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace

TEST_F(ProgramFolder, SystemPicturesHaveTheTableSizesWithinTheirLimits) {
  for (const Expected& e : kPictures) {
    std::string bytes = TempDir::Read(DefaultSet(e.file));
    ExpectBmp8(bytes, e.width, e.height, e.file);
    EXPECT_LE(bytes.size(), e.maxBytes) << e.file;
  }
  // Nothing else with the picture extension: the set is exactly these 50.
  std::set<std::string> rg;
  for (const auto& entry : std::filesystem::directory_iterator(dir_->path() + "/ProjectOriginal"))
    if (entry.path().extension() == ".rg") rg.insert(entry.path().filename().string());
  EXPECT_EQ(rg.size(), kPictures.size());
}

TEST_F(ProgramFolder, EveryPictureIsOnThePaletteOfTheBlockSheet) {
  std::string blocks = TempDir::Read(DefaultSet("blk064064.rg"));
  ASSERT_GE(blocks.size(), 1078u);
  const std::string palette = blocks.substr(54, 1024);
  EXPECT_EQ(palette.substr(0, 3), std::string(3, '\0'));  // index 0 is black
  for (int i = 1; i < 256; ++i)
    EXPECT_NE(palette.substr(4 * i, 3), std::string(3, '\0')) << "entry " << i << " is pure black too";
  std::vector<std::string> files = {System("unitp.rg"), System("unite.rg")};
  for (const Expected& e : kPictures) files.push_back(DefaultSet(e.file));
  // And every picture the sample resources carry: icons, effect strips,
  // stage backgrounds, side tiles, team windows, class sheets, portraits.
  int companions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_->path() + "/ProjectOriginal")) {
    std::string ext = entry.path().extension().string();
    if ((ext == ".r1" || ext == ".r2" || ext == ".r3" || ext == ".ssb") &&
        TempDir::Read(entry.path().string()).substr(0, 2) == "BM") {
      files.push_back(entry.path().string());
      ++companions;
    }
  }
  EXPECT_GT(companions, 40);
  for (const std::string& f : files) EXPECT_EQ(TempDir::Read(f).substr(54, 1024), palette) << f;
}

TEST_F(ProgramFolder, PicturesReadBackThroughTheCutterAndTheSurfaces) {
  ScriptedDialogs dialogs;
  for (const Expected& e : kPictures) {
    SCOPED_TRACE(e.file);
    CWinG surface;
    ASSERT_TRUE(surface.MakeWinGBitFx(DefaultSet(e.file), 480, 256));
    EXPECT_EQ(surface.Source().Width(), e.width);
    EXPECT_EQ(surface.Source().Height(), e.height);
    // The cutter takes pictures up to 1024 x 2560; the two larger ones are
    // only ever shown whole.
    if (e.width > 1024 || e.height > 2560) continue;
    clsBitmap bmp;
    bmp.SetBitmapFilePath(DefaultSet(e.file));
    ASSERT_TRUE(bmp.InputBitmapFromFile(false));
    EXPECT_EQ(bmp.BitmapWidth(), e.width);
    EXPECT_EQ(bmp.BitmapHeight(), e.height);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(ProgramFolder, SheetsHoldTheirFramesWhereTheFieldCutsThem) {
  // Frame 0 of the block sheet is "no side tile"; class sheets carry the
  // knocked-out pose in the first row only.
  ExpectFieldCut(DefaultSet("blk064064.rg"), 64, 128, 5, tools::kSideTileCount, {0});
  ExpectFieldCut(DefaultSet("bsselect.rg"), 64, 32, 4, 4, {});
  ExpectFieldCut(DefaultSet("bsselpos.rg"), 64, 32, 4, 4, {});
  ExpectFieldCut(DefaultSet("bsnum.rg"), 16, 16, 10, 10, {});
  ExpectFieldCut(System("unitp.rg"), 64, 64, 6, 24, {});
  ExpectFieldCut(System("unite.rg"), 64, 64, 6, 24, {});
  for (const auto& c : tools::SampleClasses()) {
    std::string path = DefaultSet(c.title + ".job.r1");
    ExpectBmp8(TempDir::Read(path), 384, 256, path);
    ExpectFieldCut(path, 64, 64, 6, 24, {11, 17, 23});
  }
}

TEST_F(ProgramFolder, StripsHoldFourFramesWhereTheScreensTakeThem) {
  for (const char* strip : {"advact24.rg", "advcmdcl.rg", "advcmdnx.rg", "advcmdbk.rg", "advcmdup.rg", "advcmddw.rg",
                            "advcmdjb.rg", "bsffin.rg"})
    ExpectFrames(Decoded(DefaultSet(strip)), 24, 24, 4, 4, {}, strip);
  ExpectFrames(Decoded(DefaultSet("bscmd20.rg")), 20, 20, 4, 4, {}, "bscmd20.rg");
  ExpectFrames(Decoded(DefaultSet("bsacmd20.rg")), 20, 20, 4, 4, {}, "bsacmd20.rg");
  ExpectFrames(Decoded(DefaultSet("advactun.rg")), 80, 80, 4, 4, {}, "advactun.rg");
  ExpectFrames(Decoded(DefaultSet("bsfbrk.rg")), 80, 80, 6, 6, {}, "bsfbrk.rg");
  // The symbol sheet: every one of its 40 cells holds a symbol.
  ExpectFrames(Decoded(DefaultSet("advsmbls.rg")), 24, 24, 8, 40, {}, "advsmbls.rg");
}

TEST_F(ProgramFolder, BlocksStandAsHighAsTheirHeightSays) {
  Surface8 sheet = Decoded(DefaultSet("blk064064.rg"));
  for (int i = 1; i < tools::kSideTileCount; ++i) {
    if (tools::SideTileIsObject(i)) continue;
    int h = tools::SideTileHeight(i);
    int fx = (i % 5) * 64, fy = (i / 5) * 128;
    int top = 96 - 16 * h;  // the top diamond's upper corner within the frame
    EXPECT_NE(sheet.Pixel(fx + 32, fy + top + 16), 0) << "frame " << i << ": no top at height " << h;
    EXPECT_NE(sheet.Pixel(fx + 32, fy + 126), 0) << "frame " << i << ": no bottom corner";
    if (top >= 3) {
      EXPECT_EQ(sheet.Pixel(fx + 32, fy + top - 3), 0) << "frame " << i << ": drawn above its top";
    }
    EXPECT_EQ(sheet.Pixel(fx + 1, fy + 126), 0) << "frame " << i << ": the corners must stay transparent";
  }
}

TEST_F(ProgramFolder, ScreensAreOpaqueAndOverlaysKeepTransparentGround) {
  // Pictures shown whole or copied plainly have no index 0 anywhere, so a
  // masked copy never punches holes in them; pictures laid over others with
  // black transparent keep index 0 at their corners.
  const std::vector<std::string> opaque = {"gorvpk.rg",  "gorvtit.rg",  "gorvload.rg", "gorvover.rg", "gorvend.rg",
                                           "gorvat.rg",  "gorvpc1.rg",  "gorvpc2.rg",  "bsinfowd.rg"};
  for (const std::string& f : opaque) {
    Surface8 s = Decoded(DefaultSet(f));
    int zeros = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) zeros += s.Pixel(x, y) == 0;
    EXPECT_EQ(zeros, 0) << f;
  }
  for (const auto& sym : tools::SampleSceneSymbols()) {
    std::string bytes = TempDir::Read(DefaultSet(sym.title + ".ssb"));
    ExpectBmp8(bytes, 64, 48, sym.title);
    EXPECT_LE(bytes.size(), 10000u);
  }
  const std::vector<std::string> masked = {
      "gorvcgls.rg", "gorvlose.rg", "gorvfk1.rg",  "gorvfk2.rg",  "gorvfk3.rg",  "gorvdt.rg",  "advwdw00.rg",
      "advwdw10.rg", "bsflist.rg",  "bsmesgwd.rg", "advsmbls.rg", "bslight.rg",  "bsmove.rg",  "bsattack.rg",
      "bsenable.rg", "bsshadow.rg", "bssubptr.rg", "bsstop.rg",   "bsbase1.rg",  "bsbase2.rg", "bspois.rg",
      "bsslp.rg",    "bsstone.rg",  "bsconf.rg",   "bscmd20.rg",  "bsacmd20.rg", "bsnum.rg"};
  for (const std::string& f : masked) {
    Surface8 s = Decoded(DefaultSet(f));
    EXPECT_EQ(s.Pixel(0, 0), 0) << f;
    EXPECT_EQ(s.Pixel(s.Width() - 1, s.Height() - 1), 0) << f;
  }
  for (const auto& u : tools::SampleUnits()) {
    std::string bytes = TempDir::Read(DefaultSet(u.title + ".unt.r1"));
    ExpectBmp8(bytes, 56, 64, u.title);
    EXPECT_LE(bytes.size(), 8192u);
  }
}

namespace {

// A short, clearly audible 16-bit mono wave.
void ExpectWave(const std::vector<std::uint8_t>& bytes, std::uint32_t longestMs, const std::string& name) {
  SCOPED_TRACE(name);
  auto wave = WaveData::Parse(bytes);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->formatTag, 1);
  EXPECT_EQ(wave->channels, 1);
  EXPECT_EQ(wave->bitsPerSample, 16);
  EXPECT_GE(wave->DurationMs(), 50u);
  EXPECT_LE(wave->DurationMs(), longestMs);
  int peak = 0;
  for (std::size_t i = 0; i + 1 < wave->samples.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<std::int16_t>(wave->samples[i] | wave->samples[i + 1] << 8)));
  EXPECT_GT(peak, 4000);
}

// Walks a MIDI file: one track whose length is the rest of the file, every
// note switched on is switched off, and the track ends with its end event.
void ExpectMidi(const std::string& m, const std::string& name) {
  SCOPED_TRACE(name);
  ASSERT_GE(m.size(), 22u);
  auto be = [&m](std::size_t o, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<std::uint8_t>(m[o + i]);
    return v;
  };
  EXPECT_EQ(m.substr(0, 4), "MThd");
  EXPECT_EQ(be(4, 4), 6u);
  EXPECT_EQ(be(8, 2), 0u);
  EXPECT_EQ(be(10, 2), 1u);
  EXPECT_EQ(m.substr(14, 4), "MTrk");
  ASSERT_EQ(be(18, 4), m.size() - 22);
  std::size_t pos = 22;
  std::map<int, int> sounding;
  int notes = 0;
  bool ended = false;
  while (pos < m.size() && !ended) {
    while (static_cast<std::uint8_t>(m[pos]) & 0x80) ++pos;  // delta time
    ++pos;
    std::uint8_t status = static_cast<std::uint8_t>(m[pos++]);
    if (status == 0xFF) {
      std::uint8_t type = static_cast<std::uint8_t>(m[pos++]);
      std::uint8_t len = static_cast<std::uint8_t>(m[pos++]);
      pos += len;
      ended = type == 0x2F;
    } else if ((status & 0xF0) == 0xC0) {
      pos += 1;
    } else {
      ASSERT_TRUE((status & 0xF0) == 0x90 || (status & 0xF0) == 0x80) << "status " << int(status);
      int key = (status & 0x0F) << 8 | static_cast<std::uint8_t>(m[pos]);
      if ((status & 0xF0) == 0x90) ++sounding[key], ++notes;
      else --sounding[key];
      pos += 2;
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(pos, m.size());
  EXPECT_GT(notes, 50);
  for (auto [key, count] : sounding) EXPECT_EQ(count, 0) << "key " << key;
}

}  // namespace

TEST_F(ProgramFolder, SoundsArePlayableWavesAndTheMusicIsAStandardMidiFile) {
  for (const char* name : {"gorvegck.rs", "gorveger.rs"}) ExpectWave(ReadBytes(System(name)), 1000, name);
  EXPECT_NE(TempDir::Read(System("gorvegck.rs")), TempDir::Read(System("gorveger.rs")));
  ExpectMidi(TempDir::Read(System("gorvegop.rs")), "gorvegop.rs");
  // The sample sounds, effect sounds and music of the default set.
  std::set<std::string> music, waves;
  for (const auto& entry : std::filesystem::directory_iterator(dir_->path() + "/ProjectOriginal")) {
    std::string name = entry.path().filename().string();
    if (name.ends_with(".mus.r1")) music.insert(name);
    if (name.ends_with(".sde.r1") || name.ends_with(".efc.r1")) waves.insert(name);
  }
  EXPECT_GE(music.size(), 5u);
  EXPECT_GE(waves.size(), 11u);
  std::set<std::string> distinct;
  for (const std::string& name : music) {
    ExpectMidi(TempDir::Read(DefaultSet(name)), name);
    distinct.insert(TempDir::Read(DefaultSet(name)));
  }
  for (const std::string& name : waves) {
    ExpectWave(ReadBytes(DefaultSet(name)), 3000, name);
    distinct.insert(TempDir::Read(DefaultSet(name)));
  }
  EXPECT_EQ(distinct.size(), music.size() + waves.size());  // no two alike
}

TEST_F(ProgramFolder, TwoRunsWriteTheSameBytes) {
  TempDir again;
  tools::MakeProgramFolder(again.path());
  std::map<std::string, std::string> first, second;
  // The registered lists too: they name the sample inside the folder, not
  // the folder itself.
  auto collect = [](const std::string& root, std::map<std::string, std::string>& into) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file()) continue;
      into[std::filesystem::relative(entry.path(), root).string()] = TempDir::Read(entry.path().string());
    }
  };
  collect(dir_->path(), first);
  collect(again.path(), second);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    ASSERT_TRUE(second.count(name)) << name;
    EXPECT_TRUE(second[name] == bytes) << name << " differs between runs";
  }
}

TEST_F(ProgramFolder, ContactSheetsShowEveryPicture) {
  TempDir screens;
  tools::WriteContactSheets(dir_->path(), screens.path());
  for (const char* name : {"system-pictures.png", "sample-pictures.png"}) {
    QImage sheet(QString::fromStdString(screens.File(name)));
    EXPECT_FALSE(sheet.isNull()) << name;
    EXPECT_EQ(sheet.width(), 1600) << name;
  }
}

// The package and the title carry the scenario's name: the sample's show its
// own, the default set's (which every new project starts with) show none.
TEST_F(ProgramFolder, ANewProjectsPackageAndTitleNameNoScenarioTheSamplesNameItsOwn) {
  struct Named {
    const char* file;
    int width, height;
    QRect band;  // where the sample's name stands
  };
  const Named named[] = {{"gorvpk.rg", 240, 180, QRect(20, 82, 200, 36)},
                         {"gorvtit.rg", 480, 360, QRect(40, 156, 400, 70)}};
  // The name's letters are a bright gold the rest of either design lacks.
  auto letters = [](const std::string& path, const QRect& band) {
    Surface8 s = Decoded(path);
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
      for (int x = band.left(); x <= band.right(); ++x) {
        const PaletteEntry& c = s.Colors()[s.Pixel(x, y)];
        count += (c.red > 230 && c.green > 200 && c.blue > 100 && c.blue < 190) ? 1 : 0;
      }
    return count;
  };
  for (const Named& n : named) {
    SCOPED_TRACE(n.file);
    const std::string neutral = TempDir::Read(DefaultSet(n.file));
    const std::string samplePath = dir_->path() + "/Projects/DawnBlade/" + n.file;
    const std::string sample = TempDir::Read(samplePath);
    ExpectBmp8(neutral, n.width, n.height, "the default set's");
    ExpectBmp8(sample, n.width, n.height, "the sample's");
    EXPECT_TRUE(neutral != sample) << "a new project would show the sample's name";
    EXPECT_TRUE(TempDir::Read(dir_->path() + "/Scenarios/DawnBlade/" + n.file) == sample)
        << "the published sample shows its own";
    EXPECT_GT(letters(samplePath, n.band), 300);
    EXPECT_LT(letters(DefaultSet(n.file), n.band), letters(samplePath, n.band) / 10);
  }
}

// The folders given to the tool are read against the folder it was started
// from; an empty one is refused before anything is made.
TEST(MakeFolderTool, RelativeFoldersAreTakenFromWhereItStartsAndEmptyOnesRefused) {
  Sandbox sandbox;
  auto run = [&](const QStringList& arguments) {
    QProcess tool;
    tool.setWorkingDirectory(QString::fromStdString(sandbox.dir().path()));
    tool.start(QStringLiteral(GV_MAKEFOLDER), arguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    return tool.exitCode();
  };
  for (const QStringList& empty : {QStringList{""}, QStringList{"bin", ""}}) {
    EXPECT_EQ(run(empty), 2) << empty.join(",").toStdString();
    EXPECT_TRUE(sandbox.Contents().empty());
  }
  ASSERT_EQ(run({"bin", "screens"}), 0);
  EXPECT_TRUE(std::filesystem::exists(sandbox.dir().File("bin/System/gorvegop.rs")));
  EXPECT_TRUE(std::filesystem::exists(sandbox.dir().File("bin/Scenarios/DawnBlade/DawnBlade.gvs")));
  EXPECT_TRUE(std::filesystem::exists(sandbox.dir().File("screens/system-pictures.png")));
}

// The program folder can be copied to a disk that ignores letter case: no two
// names in any of its folders differ only in it (the help books once stood
// beside the programs as gvdesign and gvengine).
TEST(ProgramFolderNames, NoTwoNamesInAFolderDifferOnlyInLetterCase) {
  const fs::path root(GV_BIN_DIR);
  ASSERT_TRUE(fs::is_regular_file(root / "GvEngine"));
  ASSERT_TRUE(fs::is_regular_file(root / kHelpFolder / "gvengine" / "index.html"));
  std::vector<fs::path> folders{root};
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_directory()) folders.push_back(e.path());
  for (const fs::path& folder : folders) {
    std::map<std::string, std::string> seen;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      auto [it, fresh] = seen.emplace(UpperAscii(name), name);
      EXPECT_TRUE(fresh) << folder.string() << ": " << it->second << " and " << name;
    }
  }
}
