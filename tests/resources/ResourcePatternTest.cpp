// What every resource kind shares: file sizes and defaults of a new record,
// the size limit on reading, the kind's messages, bad header files, write
// failures and companion paths. One table of kinds drives every test; the
// sizes, offsets and texts are written here from the file formats, not taken
// from the classes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ScriptedDialogs.h"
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
#include "resources/SavedRecord.h"
#include "support/DamagedFiles.h"
#include "support/EveryValue.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::SavedRecord;
using gvtest::TempDir;
using gvtest::ReadEveryValue;
using gvtest::Tolerate;

namespace {

struct Wording {
  std::string notSet, missingOnRead, tooLarge, cannotLoad, missingOnInput;
};

const Wording kStandard{"읽어올 소스파일이 설정되어 있지 않습니다.", " 는, 이미 존재하지 않습니다.",
                        " 는 사이즈가 너무 큽니다.", " 는 불러올 수 없습니다.", " 는 이미 존재하지 않습니다."};
const Wording kCloth{"불러올 소스파일이 설정되어 있지 않습니다. ", " 이미 존재하지 않습니다.",
                     " 사이즈가 너무 큽니다. ", " 불러올 수 없습니다.", " 이미 존재하지 않습니다."};
const Wording kStrategy{kStandard.notSet, kStandard.missingOnRead, kStandard.tooLarge, " 는 읽어 올 수 없습니다.",
                        kStandard.missingOnInput};
const Wording kEffect{"불러올 소스파일이 설정되어 있지 않습니다.", " 이미 존재하지 않습니다.", "", "",
                      " 이미 존재하지 않습니다."};
const Wording kStage{"불러올 소스 파일이 설정되어 있지 않습니다.", " 이미 존재하지 않습니다.", "", "",
                     " 이미 존재하지 않습니다."};

using Defaults = std::map<std::size_t, std::uint8_t>;  // the bytes of a new record that are not 0

// Bytes that hold 127 and bytes that hold 1.
Defaults Biased(const std::set<std::size_t>& biased, const std::set<std::size_t>& ones = {}) {
  Defaults d;
  for (std::size_t at : biased) d[at] = 127;
  for (std::size_t at : ones) d[at] = 1;
  return d;
}

struct Kind {
  std::string name, ext;
  std::function<std::unique_ptr<clsResBase>()> make;
  std::size_t bytes;
  std::int64_t limit;  // 0: read whatever the length
  Wording wording;
  Defaults defaults;
  int companions;
  bool writeShowsNumber;
};

// Byte `field` of each of `count` records of `stride` bytes from `start`.
std::set<std::size_t> Repeated(std::size_t start, std::size_t stride, std::size_t count, std::size_t field) {
  std::set<std::size_t> at;
  for (std::size_t k = 0; k < count; ++k) at.insert(start + k * stride + field);
  return at;
}

std::set<std::size_t> Range(std::size_t first, std::size_t last) {
  std::set<std::size_t> at;
  for (std::size_t i = first; i <= last; ++i) at.insert(i);
  return at;
}

// Every cell kind's nine signed values read 0; every cell shows side picture
// 1 and is walkable.
Defaults BattleStageDefaults() {
  std::set<std::size_t> biased, ones;
  for (std::size_t b = 0; b < 9; ++b) biased.merge(Repeated(46101, 77, 40, b));
  ones.merge(Repeated(21, 20, 48 * 48, 2));
  ones.merge(Repeated(21, 20, 48 * 48, 11));
  return Biased(biased, ones);
}

// Every page's window at (96, 132).
Defaults PictureStageDefaults() {
  Defaults d;
  for (std::size_t page = 0; page < 64; ++page) {
    d[40 + page * 271 + 267] = 96;
    d[40 + page * 271 + 269] = 132;
  }
  return d;
}

// Each of the eight members joins at 100 percent and is in danger at 50.
Defaults EnemyTeamDefaults() {
  Defaults d;
  for (std::size_t n = 0; n < 8; ++n) {
    d[121 + n * 187] = 100;
    d[175 + n * 187] = 50;
  }
  return d;
}

const Wording kJob{"읽어올 소스파일이 설정되어 있지 않습니다. ", kStandard.missingOnRead, kStandard.tooLarge,
                   kStandard.cannotLoad, kStandard.missingOnInput};

template <class C>
std::function<std::unique_ptr<clsResBase>()> Maker() {
  return [] { return std::make_unique<C>(); };
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"weapon", "wpn", Maker<clsResWeapon>(), 141, 2048, kStandard, Biased({92, 93, 94, 95, 97, 99, 101, 102, 103}),
       1, true},
      {"armour", "clt", Maker<clsResCloth>(), 107, 2048, kCloth,
       Biased({93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106}), 1, true},
      {"consumable", "ius", Maker<clsResUsableItem>(), 200, 2048, kStandard, {}, 1, true},
      {"key item", "iky", Maker<clsResKeyItem>(), 92, 2048, kStandard, {}, 1, true},
      {"strategy", "stg", Maker<clsResStrategy>(), 100, 2048, kStrategy, {}, 1, false},
      {"effect", "efc", Maker<clsResEffect>(), 30, 0, kEffect, {}, 2, true},
      {"music", "mus", Maker<clsResMusic>(), 6, 5120000, kStandard, {}, 1, true},
      {"sound", "sde", Maker<clsResMusic>(), 6, 5120000, kStandard, {}, 1, true},
      {"movie", "stm", Maker<clsResMovie>(), 10, 20000000, kStandard, {}, 1, true},
      {"battle stage", "stb", Maker<clsResBattleField>(), 53377, 0, kStage, BattleStageDefaults(), 3, true},
      {"town stage", "sta", Maker<clsResAdventureStage>(), 2198, 0, kStage, {{1197, 100}}, 3, false},
      {"picture stage", "stp", Maker<clsResPictureStage>(), 31949, 200000, kStandard, PictureStageDefaults(), 1,
       false},
      // Fifteen stat offsets; each ability's power is 1.
      {"class", "job", Maker<clsResJob>(), 2476, 260000, kJob, Biased(Range(93, 107), Repeated(108, 296, 8, 88)), 1,
       true},
      // Elements and resistances; the current class slot and each slot's need level are 1.
      {"unit", "unt", Maker<clsResUnit>(), 2499, 8192, kStandard,
       Biased({125, 126, 127, 128, 143, 144, 145, 146},
              [] {
                auto ones = Repeated(411, 136, 8, 33);
                ones.insert(124);
                return ones;
              }()),
       1, true},
      {"enemy team", "atm", Maker<clsResTeam>(), 1584, 65536, kStandard, EnemyTeamDefaults(), 1, false},
  };
  return kinds;
}

// Bytes 0, 1, 2 ... of a file `length` long: recognisable, and never the
// record's defaults. The rest of a long file is left sparse.
std::string WritePattern(const TempDir& dir, const std::string& name, std::size_t prefix, std::uint8_t seed,
                         std::int64_t length) {
  std::string bytes(prefix, '\0');
  for (std::size_t i = 0; i < prefix; ++i) bytes[i] = static_cast<char>(seed + i * 7);
  std::string p = dir.Write(name, bytes);
  std::filesystem::resize_file(p, static_cast<std::uintmax_t>(length));
  return p;
}

// One kind under test: a fresh folder, the message boxes it shows, a new object.
struct KindCase {
  explicit KindCase(const Kind& kind) : k(kind), r(kind.make()) {}
  // The record as the object would write it now.
  std::string Snapshot() const { return SavedRecord(*r, dir); }
  // A header file of exactly the record's length in the pattern of `seed`.
  std::string WriteRecord(const std::string& title, std::uint8_t seed) const {
    return WritePattern(dir, title + "." + k.ext, k.bytes, seed, static_cast<std::int64_t>(k.bytes));
  }
  std::vector<std::string> Messages() const { return dialogs.Messages(); }

  const Kind& k;
  TempDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<clsResBase> r;
};

}  // namespace

TEST(ResourcePattern, NewRecordHasItsSizeAndDefaultsAndRoundTrips) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    KindCase c(k);
    std::string first = c.dir.File("new." + k.ext);
    ASSERT_TRUE(c.r->OutputFile(first));
    std::string bytes = TempDir::Read(first);
    ASSERT_EQ(bytes.size(), k.bytes);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      auto d = k.defaults.find(i);
      ASSERT_EQ(static_cast<std::uint8_t>(bytes[i]), d == k.defaults.end() ? 0 : d->second) << "byte " << i;
    }
    EXPECT_FALSE(c.r->Fixed());

    auto back = k.make();
    ASSERT_TRUE(back->InputFile(first));
    EXPECT_EQ(SavedRecord(*back, c.dir), bytes);
    EXPECT_TRUE(c.Messages().empty());
  }
}

TEST(ResourcePattern, HeaderWordFixedFlagAndReservedBytesSurviveARoundTrip) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    KindCase c(k);
    // A file as another build may have left it: a flag byte of 2 and
    // non-zero bytes everywhere, reserved ones included.
    std::string original = TempDir::Read(c.WriteRecord("old", 1));
    original[5] = 2;
    std::string p = c.dir.Write("old." + k.ext, original);
    ASSERT_TRUE(c.r->InputFile(p));
    EXPECT_FALSE(c.r->Fixed());
    EXPECT_EQ(c.Snapshot(), original);

    c.r->SetHeadWord("GORV");
    c.r->SetFixed(true);
    std::string saved = c.Snapshot();
    EXPECT_EQ(saved.substr(0, 4), "GORV");
    EXPECT_EQ(saved[4], original[4]);
    EXPECT_EQ(saved[5], 1);
    EXPECT_TRUE(c.r->Fixed());
    EXPECT_EQ(saved.substr(6), original.substr(6));
    c.r->SetFixed(false);
    EXPECT_EQ(c.Snapshot()[5], 0);
  }
}

TEST(ResourcePattern, HeaderAtTheLimitIsReadAndOneByteMoreIsRefused) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    KindCase c(k);
    if (k.limit == 0) {
      // No size test: a header file far longer than any import is read.
      std::string p = WritePattern(c.dir, "long." + k.ext, k.bytes, 3, 9000000);
      ASSERT_TRUE(c.r->InputFile(p));
      EXPECT_EQ(c.Snapshot(), TempDir::Read(p).substr(0, k.bytes));
      EXPECT_TRUE(c.Messages().empty());
      continue;
    }
    std::string atLimit = WritePattern(c.dir, "limit." + k.ext, k.bytes, 3, k.limit);
    ASSERT_TRUE(c.r->InputFile(atLimit));
    const std::string before = c.Snapshot();
    EXPECT_EQ(before, TempDir::Read(atLimit).substr(0, k.bytes));
    EXPECT_TRUE(c.Messages().empty());

    std::string over = WritePattern(c.dir, "over." + k.ext, k.bytes, 90, k.limit + 1);
    EXPECT_FALSE(c.r->InputFile(over));
    ASSERT_EQ(c.Messages().size(), 1u);
    EXPECT_EQ(c.Messages()[0], over + k.wording.tooLarge + "\r\n" + over + k.wording.cannotLoad);
    EXPECT_EQ(c.Snapshot(), before);
    EXPECT_EQ(c.r->TempFilePath(), atLimit + ".r1");
  }
}

TEST(ResourcePattern, MissingFileAndUnsetSourceAreToldInTheKindsWording) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    KindCase c(k);
    const std::string before = c.Snapshot();
    std::string missing = c.dir.File("gone." + k.ext);
    std::string present = c.WriteRecord("here", 5);

    EXPECT_FALSE(c.r->InputFile("  " + missing + " "));
    EXPECT_EQ(c.r->SourcePath(), "");
    // The argument names a file, but the read goes by SourcePath.
    EXPECT_FALSE(c.r->ReadSource(present));
    c.r->SetSourcePath(missing);
    EXPECT_FALSE(c.r->ReadSource(present));
    EXPECT_EQ(c.r->SourcePath(), missing);

    std::vector<std::string> expected = {missing + k.wording.missingOnInput, k.wording.notSet,
                                         missing + k.wording.missingOnRead};
    EXPECT_EQ(c.Messages(), expected);
    EXPECT_EQ(c.Snapshot(), before);
    EXPECT_EQ(c.r->TempFilePath(), "");
  }
}

TEST(ResourcePattern, ShortEmptyOrUnreadableHeaderIsRefusedAndChangesNothing) {
  struct Bad {
    const char* what;
    std::size_t shortBy;  // the file is the record less this many bytes
    bool unreadable;
  };
  const Bad cases[] = {{"one byte short", 1, false}, {"empty", 0, false}, {"unreadable", 0, true}};
  for (const Kind& k : Kinds()) {
    for (const Bad& b : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + b.what);
      if (b.unreadable && geteuid() == 0) continue;  // root reads every file
      KindCase c(k);
      c.r->SetFixed(true);
      const std::string before = c.Snapshot();
      std::size_t length = b.shortBy ? k.bytes - b.shortBy : (b.unreadable ? k.bytes : 0);
      std::string p = WritePattern(c.dir, "bad." + k.ext, length, 9, static_cast<std::int64_t>(length));
      const std::string onDisk = TempDir::Read(p);
      if (b.unreadable) std::filesystem::permissions(p, std::filesystem::perms::none);

      EXPECT_FALSE(c.r->InputFile(p));
      ASSERT_EQ(c.Messages().size(), 1u);
      // A file that cannot be opened for reading does not exist as far as
      // the reader's existence test goes; one that opens is read and found short.
      if (b.unreadable)
        EXPECT_EQ(c.Messages()[0], p + k.wording.missingOnInput);
      else
        EXPECT_EQ(c.Messages()[0].rfind(p + " 열 수 없습니다.\r\n상세：", 0), 0u) << c.Messages()[0];
      EXPECT_EQ(c.Snapshot(), before);
      EXPECT_EQ(c.r->TempFilePath(), "");
      std::filesystem::permissions(p, std::filesystem::perms::owner_all);
      EXPECT_EQ(TempDir::Read(p), onDisk);
    }
  }
}

TEST(ResourcePattern, WriteReplacesTheTargetWholeAndReportsFailure) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    KindCase c(k);
    // A longer, read-only file is replaced by exactly the record: no stale
    // tail is left for the next read to take.
    std::string p = c.dir.Write("old." + k.ext, std::string(300, 'x'));
    std::filesystem::permissions(p, std::filesystem::perms::owner_read);
    ASSERT_TRUE(c.r->OutputFile(p));
    EXPECT_EQ(TempDir::Read(p).size(), k.bytes);

    EXPECT_FALSE(c.r->OutputFile(c.dir.File("no folder/x." + k.ext)));
    ASSERT_EQ(c.Messages().size(), 1u);
    EXPECT_EQ(c.Messages()[0], k.writeShowsNumber ? "76" : RunError::DescriptionOf(err::PathNotFound));
    EXPECT_FALSE(std::filesystem::exists(c.dir.File("no folder")));
  }
}

TEST(ResourcePattern, CompanionPathsFollowTheHeaderPathGiven) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.name);
    KindCase c(k);
    std::string p = c.WriteRecord("Sword", 1);
    // Blanks around the path belong to neither the source nor a companion.
    ASSERT_TRUE(c.r->InputFile(" " + p + "  "));
    EXPECT_EQ(c.r->SourcePath(), p);
    EXPECT_EQ(c.r->TempFilePath(), p + ".r1");

    // The companions come from the path given, the record from SourcePath:
    // a header named in the old style gives companions in the same style.
    const std::string windows = "C:\\data\\sword." + k.ext;
    ASSERT_TRUE(c.r->ReadSource(windows));
    EXPECT_EQ(c.r->TempFilePath(), windows + ".r1");
    if (k.companions == 2) {
      auto* effect = dynamic_cast<clsResEffect*>(c.r.get());
      ASSERT_NE(effect, nullptr);
      EXPECT_EQ(effect->TempFilePath2(), windows + ".r2");
      ASSERT_TRUE(effect->InputFile(p));
      EXPECT_EQ(effect->TempFilePath(), p + ".r1");
      EXPECT_EQ(effect->TempFilePath2(), p + ".r2");
    }
    if (auto* stage = dynamic_cast<clsResStage*>(c.r.get())) {
      // A picture stage has one companion; the others stay empty.
      auto expected = [&](int n) { return n <= k.companions ? windows + ".r" + std::to_string(n) : ""; };
      EXPECT_EQ(stage->TempFilePath1(), expected(1));
      EXPECT_EQ(stage->TempFilePath2(), expected(2));
      EXPECT_EQ(stage->TempFilePath3(), expected(3));
    }
    EXPECT_TRUE(c.Messages().empty());
  }
}

TEST(ResourcePattern, HeaderIsFoundWithoutRegardToCase) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResKeyItem key;
  key.SetKeyName("열쇠");
  ASSERT_TRUE(key.OutputFile(dir.File("Gate.IKY")));
  clsResKeyItem back;
  ASSERT_TRUE(back.InputFile(dir.File("gate.iky")));
  EXPECT_EQ(back.KeyName(), "열쇠");
  EXPECT_EQ(back.TempFilePath(), dir.File("gate.iky") + ".r1");
}

TEST(ResourcePattern, MusicTempFilePathCanBeClearedAndMusicAndSoundReadAlike) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResMusic made;
  made.SetHeadWord("GORV");
  ASSERT_TRUE(made.OutputFile(dir.File("theme.mus")));
  ASSERT_TRUE(made.OutputFile(dir.File("voice.sde")));
  EXPECT_EQ(TempDir::Read(dir.File("theme.mus")), TempDir::Read(dir.File("voice.sde")));
  clsResMusic music, sound;
  ASSERT_TRUE(music.InputFile(dir.File("theme.mus")));
  ASSERT_TRUE(sound.InputFile(dir.File("voice.sde")));
  EXPECT_EQ(sound.TempFilePath(), dir.File("voice.sde") + ".r1");
  sound.SetTempFilePath(std::string("/x/y.r1\0junk", 12));
  EXPECT_EQ(sound.TempFilePath(), "/x/y.r1");
  sound.SetTempFilePath("");
  EXPECT_EQ(sound.TempFilePath(), "");
}


// Noise of the record's exact size is taken whole: the header is not checked
// on reading. Every value then reads or raises a RunError, and a write gives
// the same bytes back.
TEST(ResourcePattern, NoiseOfTheRecordsSizeReadsWithoutHarm) {
  for (const Kind& k : Kinds()) {
    for (unsigned seed : gvtest::kNoiseSeeds) {
      SCOPED_TRACE(k.name + " seed " + std::to_string(seed));
      KindCase c(k);
      const std::string noise = gvtest::RandomBytes(k.bytes, seed);
      const std::string p = c.dir.Write("noise." + k.ext, noise);
      ASSERT_TRUE(c.r->InputFile(p));
      ReadEveryValue(*c.r);
      EXPECT_TRUE(c.Snapshot() == noise);
      EXPECT_TRUE(TempDir::Read(p) == noise);
    }
  }
}
