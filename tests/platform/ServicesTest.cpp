#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/AppInfo.h"
#include "platform/FakeClock.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Shell.h"
#include "platform/WaveData.h"
#include "support/Sandbox.h"

using namespace gv;

TEST(Random, SeedRepeatsSequenceAndStaysBelowOne) {
  Randomize(7);
  std::vector<double> a;
  for (int i = 0; i < 1000; ++i) {
    a.push_back(Rnd());
    ASSERT_GE(a.back(), 0.0);
    ASSERT_LT(a.back(), 1.0);
  }
  Randomize(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rnd(), a[i]);
  SetRandomSequence({0.25, 0.5});
  EXPECT_EQ(Rnd(), 0.25);
  Randomize(1);  // a scripted sequence survives reseeding
  EXPECT_EQ(Rnd(), 0.5);
}

TEST(Clock, FakeClockAdvancesOnlyWhenTold) {
  ScopedFakeClock fake(100);
  EXPECT_EQ(GetClock().Now(), 100u);
  fake.clock().Advance(50);
  EXPECT_EQ(GetClock().Now(), 150u);
  GetClock().Idle(30);
  EXPECT_EQ(GetClock().Now(), 180u);
}

TEST(Dialogs, ScriptedAnswersThenDefaults) {
  ScriptedDialogs d;
  d.AnswerMsgBox(mb::No);
  EXPECT_EQ(MsgBox("first", mb::YesNo), mb::No);
  EXPECT_EQ(MsgBox("second", mb::YesNo | mb::DefaultButton2), mb::No);
  EXPECT_EQ(MsgBox("third", mb::OkCancel), mb::Ok);
  EXPECT_EQ(d.Messages(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_FALSE(Dialogs().InputBox("p", "t", "").has_value());
}

// The service a script stands in front of; it counts the boxes it is handed.
class CountingDialogs : public DialogService {
 public:
  int MsgBox(const std::string&, int, const std::string&) override {
    ++boxes;
    return mb::Cancel;
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColor(std::uint32_t) override { return std::nullopt; }
  int boxes = 0;
};

TEST(Dialogs, UnansweredBoxesGoToTheServiceBeforeUnlessDefaultsWereAskedFor) {
  CountingDialogs before;
  SetDialogs(&before);
  {
    ScriptedDialogs d;
    EXPECT_EQ(MsgBox("handed on", mb::YesNo), mb::Cancel);
    EXPECT_EQ(before.boxes, 1);
    d.AnswerEveryMsgBoxWithItsDefault();
    d.AnswerMsgBox(mb::Yes);
    EXPECT_EQ(MsgBox("queued", mb::YesNo | mb::DefaultButton2), mb::Yes);
    EXPECT_EQ(MsgBox("second button", mb::YesNo | mb::DefaultButton2), mb::No);
    EXPECT_EQ(MsgBox("third button", mb::AbortRetryIgnore | mb::DefaultButton3), mb::Ignore);
    EXPECT_EQ(before.boxes, 1) << "a default is answered by the script";
    EXPECT_EQ(d.Messages(), (std::vector<std::string>{"handed on", "queued", "second button", "third button"}));
  }
  EXPECT_EQ(&Dialogs(), &before) << "the service before is back";
  // A scripted service replaced while it lives (a fixture's, made anew):
  // the new one hands on past it, and its end puts the service before back.
  {
    auto first = std::make_unique<ScriptedDialogs>();
    auto second = std::make_unique<ScriptedDialogs>();
    first.reset();
    EXPECT_EQ(MsgBox("after the first is gone", mb::OkOnly), mb::Cancel);
    EXPECT_EQ(before.boxes, 2);
    second.reset();
    EXPECT_EQ(&Dialogs(), &before);
  }
  SetDialogs(nullptr);
}

namespace {

// Mono PCM at 8,000 samples a second.
WaveData MonoPcm(std::uint16_t bits, std::vector<std::uint8_t> samples) {
  WaveData w;
  w.formatTag = 1;
  w.channels = 1;
  w.sampleRate = 8000;
  w.bitsPerSample = bits;
  w.samples = std::move(samples);
  return w;
}

}  // namespace

TEST(WaveData, SerializeParseRoundTripAndRefusals) {
  const WaveData w = MonoPcm(16, std::vector<std::uint8_t>(1600, 7));
  auto bytes = w.Serialize();
  auto back = WaveData::Parse(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->samples, w.samples);
  EXPECT_EQ(back->DurationMs(), 100u);
  for (std::size_t cut : {0u, 4u, 11u, 20u, 40u}) {
    std::vector<std::uint8_t> shortBytes(bytes.begin(), bytes.begin() + cut);
    EXPECT_FALSE(WaveData::Parse(shortBytes).has_value()) << cut;
  }
  std::vector<std::uint8_t> garbage(200, 0xAB);
  EXPECT_FALSE(WaveData::Parse(garbage).has_value());
}

// The header alone tells where the samples are, without copying them: the
// same bytes Find copies, with chunks before and after the data, an odd
// length and a data chunk cut short.
TEST(WaveChunks, HeaderFindsTheDataWhereFindCopiesIt) {
  std::vector<std::uint8_t> samples;
  for (std::size_t i = 0; i < 301; ++i) samples.push_back(static_cast<std::uint8_t>(i * 7));
  const std::vector<std::uint8_t> plain = MonoPcm(8, samples).Serialize();
  const std::vector<std::uint8_t> chunk{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  std::vector<std::uint8_t> before(plain.begin(), plain.begin() + 36), after = plain;
  before.insert(before.end(), chunk.begin(), chunk.end());
  before.insert(before.end(), plain.begin() + 36, plain.end());
  after.insert(after.end(), chunk.begin(), chunk.end());
  const std::vector<std::uint8_t> cut(plain.begin(), plain.end() - 101);
  for (const auto& bytes : {plain, before, after, cut}) {
    SCOPED_TRACE(bytes.size());
    const auto found = WaveChunks::Find(bytes);
    const auto header = WaveChunks::Header(bytes);
    ASSERT_TRUE(found.has_value() && header.has_value());
    EXPECT_TRUE(header->data.empty());
    EXPECT_EQ(header->format, found->format);
    ASSERT_EQ(header->dataSize, found->data.size());
    ASSERT_LE(header->dataAt + header->dataSize, bytes.size());
    EXPECT_TRUE(std::equal(found->data.begin(), found->data.end(), bytes.begin() + header->dataAt));
    EXPECT_TRUE(WaveData::Parse(bytes)->samples == found->data);
  }
  EXPECT_EQ(WaveChunks::Header(cut)->dataSize, 201u);
}

// Paths that reach the programs relative are read against a folder given
// once; only paths from the root count as absolute.
TEST(Paths, RelativePathsAreReadAgainstTheGivenFolder) {
  struct Case {
    const char* path;
    const char* base;
    const char* absolute;
  } cases[] = {
      {"", "/prog", ""},
      {"/data/a.gvs", "/prog", "/data/a.gvs"},
      {"a.gvs", "/prog", "/prog/a.gvs"},
      {"Scenarios/A/a.gvs", "/prog/", "/prog/Scenarios/A/a.gvs"},
      {"./a.gvs", "/prog", "/prog/a.gvs"},
      {"../a.gvs", "/prog/bin", "/prog/a.gvs"},
  };
  for (const Case& c : cases) EXPECT_EQ(gv::AbsolutePath(c.path, c.base), c.absolute) << c.path;
  for (const char* path : {"/", "/a", "  /a"}) EXPECT_TRUE(gv::IsAbsolutePath(path)) << path;
  for (const char* path : {"", "   ", "a", "data1/", "./a", "C:\\a"}) EXPECT_FALSE(gv::IsAbsolutePath(path)) << path;
}

// The start folder is the one the program began in, whatever folder it is in now.
TEST(Paths, TheStartFolderStaysWhereTheProgramBegan) {
  const std::string start = gv::StartFolder();
  EXPECT_TRUE(gv::IsAbsolutePath(start));
  gvtest::Sandbox elsewhere;
  EXPECT_EQ(gv::StartFolder(), start);
}

// A relative TMPDIR names no one folder; the system's own is taken instead.
TEST(Paths, TheTemporaryFolderIsAlwaysAbsolute) {
  const char* saved = std::getenv("TMPDIR");
  const std::string keep = saved ? saved : "";
  gvtest::Sandbox sandbox;
  std::filesystem::create_directory("tmp");
  setenv("TMPDIR", "tmp", 1);
  EXPECT_EQ(gv::TempFolderPath(), "/tmp/");
  if (saved) setenv("TMPDIR", keep.c_str(), 1); else unsetenv("TMPDIR");
}
