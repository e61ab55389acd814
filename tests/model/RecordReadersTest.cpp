// Every reader of the project tables refuses a file shorter than its record:
// it reports it, returns false, keeps the object and writes nothing. A longer
// file is read as far as the record goes. The name lists are the exception:
// a missing or short list is no failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <type_traits>
#include <unistd.h>

#include "RecordTestSupport.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "model/RecordFiles.h"
#include "model/clsEngineStory.h"
#include "model/clsProjectGORV.h"
#include "model/clsProjectGorvSTORY.h"
#include "model/clsProjectGorvString.h"
#include "model/clsProjectUnitNames.h"
#include "platform/AppInfo.h"
#include "platform/ScriptedDialogs.h"
#include "support/DamagedFiles.h"
#include "support/EveryValue.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::TempDir;
using gvtest::ReadEveryValue;

namespace {

struct ProjectKind {
  using Type = clsProjectGORV;
  static constexpr std::size_t size = 17087;
  static void Touch(Type& o) { o.SetScenarioAuthor("touched"); }
  static void Use(Type& o) { ReadEveryValue(o); }
};
struct StoryKind {
  using Type = clsProjectGorvSTORY;
  static constexpr std::size_t size = 1130408;
  static void Touch(Type& o) { o.SetSceneType(3, 3, 2); }
  static void Use(Type& o) { ReadEveryValue(o); }
};
struct TermKind {
  using Type = clsProjectGorvString;
  static constexpr std::size_t size = 31104;
  static void Touch(Type& o) { o.SetGlobalWordNameHP("touched"); }
  static void Use(Type& o) { ReadEveryValue(o); }
};
struct NamesKind {
  using Type = clsProjectUnitNames;
  static constexpr std::size_t size = 1600;
  static void Touch(Type& o) { o.SetNameData(7, "touched"); }
  static void Use(Type& o) { ReadEveryValue(o); }
};
struct CursorKind {
  using Type = clsEngineStory;
  static constexpr std::size_t size = 52;
  static void Touch(Type& o) { o.SetSaveYear(1999); }
  static void Use(Type& o) { ReadEveryValue(o); }
};

// The play-state reader shows the description alone; the others name the file.
template <class Kind>
std::string MessageFor(const std::string& path, const std::string& description) {
  if constexpr (std::is_same_v<Kind, CursorKind>) {
    return description;
  } else {
    return path + " 열 수 없습니다.\r\n상세：" + ToFullWidth(description);
  }
}

template <class Kind>
class RecordReaders : public ::testing::Test {};

using Kinds = ::testing::Types<ProjectKind, StoryKind, TermKind, NamesKind, CursorKind>;
TYPED_TEST_SUITE(RecordReaders, Kinds);

}  // namespace

TYPED_TEST(RecordReaders, RefuseWhatIsShorterThanTheRecordAndReadTheStartOfALongerFile) {
  using Kind = TypeParam;
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string random(Kind::size - 7, '\0');
  for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 2654435761u) >> 13);
  struct Case {
    const char* name;
    std::function<std::string()> make;  // the path to read
    int error;
  };
  const Case cases[] = {
      {"missing", [&] { return dir.File("missing.dat"); }, err::FileNotFound},
      {"empty", [&] { return dir.Write("empty.dat", ""); }, err::InputPastEnd},
      {"short", [&] { return dir.Write("short.dat", std::string(Kind::size - 1, ' ')); }, err::InputPastEnd},
      {"random and short", [&] { return dir.Write("random.dat", random); }, err::InputPastEnd},
      {"folder",
       [&] {
         std::filesystem::create_directories(dir.File("folder.dat"));
         return dir.File("folder.dat");
       },
       err::FileNotFound},
  };
  if constexpr (!std::is_same_v<Kind, NamesKind>) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::string path = c.make();
      auto contents = [&] { return std::filesystem::is_regular_file(path) ? TempDir::Read(path) : std::string(); };
      std::string before = contents();
      typename Kind::Type object;
      Kind::Touch(object);
      const std::string record = BytesOf(object.Record());
      dialogs.Clear();
      EXPECT_FALSE(object.InputFile(path));
      EXPECT_TRUE(BytesOf(object.Record()) == record);
      ASSERT_EQ(dialogs.Messages().size(), 1u);
      EXPECT_EQ(dialogs.Messages()[0], MessageFor<Kind>(path, RunError::DescriptionOf(c.error)));
      EXPECT_EQ(contents(), before);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.dat")));
  }

  // A file with bytes after the record (another program's, or an older
  // save's tail): the record is its first bytes, the rest is left alone.
  typename Kind::Type written;
  Kind::Touch(written);
  ASSERT_TRUE(written.OutputFile(dir.File("record.dat")));
  const std::string record = TempDir::Read(dir.File("record.dat"));
  ASSERT_EQ(record.size(), Kind::size);
  const std::string longer = dir.Write("longer.dat", record + std::string(333, 'x'));
  typename Kind::Type object;
  dialogs.Clear();
  EXPECT_TRUE(object.InputFile(longer));
  EXPECT_TRUE(BytesOf(object.Record()) == record);
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_EQ(TempDir::Read(longer).size(), Kind::size + 333);
}

// A missing or short name list is no failure and shows nothing: the names
// the file does not hold keep the placeholder.
TEST(NameListReader, AMissingOrShortListKeepsThePlaceholders) {
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string placeholder = clsProjectUnitNames().NameData(0);
  auto names = [](std::initializer_list<const char*> list) {
    std::string bytes;
    for (const char* n : list) bytes += (std::string(n) + std::string(16, ' ')).substr(0, 16);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string path;
    std::vector<std::string> first;  // names 0, 1, 2 read
  };
  std::filesystem::create_directories(dir.File("folder.gorv"));
  const Case cases[] = {
      {"missing", dir.File("namemale.gorv"), {placeholder, placeholder, placeholder}},
      {"a folder of its name", dir.File("folder.gorv"), {placeholder, placeholder, placeholder}},
      {"empty", dir.Write("empty.gorv", ""), {placeholder, placeholder, placeholder}},
      {"two names", dir.Write("two.gorv", names({"Bran", "Cole"})), {"Bran", "Cole", placeholder}},
      {"two names and a part", dir.Write("part.gorv", names({"Bran", "Cole"}) + "Dai"), {"Bran", "Cole", placeholder}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clsProjectUnitNames list;
    EXPECT_TRUE(list.InputFile(c.path));
    EXPECT_EQ((std::vector<std::string>{list.NameData(0), list.NameData(1), list.NameData(2)}), c.first);
    EXPECT_EQ(list.NameData(99), placeholder);
  }
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("namemale.gorv")));
}

// A list that is there but cannot be read is told, and the list stays as it was.
TEST(NameListReader, AnUnreadableListIsTold) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string path = dir.Write("namefml.gorv", std::string(1600, 'x'));
  std::filesystem::permissions(path, std::filesystem::perms::none);
  clsProjectUnitNames list;
  list.SetNameData(4, "Kept");
  EXPECT_FALSE(list.InputFile(path));
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  EXPECT_EQ(dialogs.Messages(),
            std::vector<std::string>{MessageFor<NamesKind>(path, RunError::DescriptionOf(err::PathFileAccess))});
  EXPECT_EQ(list.NameData(4), "Kept");
}

// Noise of the record's exact size is either refused, leaving the object as
// it was, or taken whole: every getter then copes and a write gives the same
// bytes back.
TYPED_TEST(RecordReaders, NoiseOfTheRightSizeIsTakenWholeOrRefused) {
  using Kind = TypeParam;
  TempDir dir;
  ScriptedDialogs dialogs;
  for (unsigned seed : gvtest::kNoiseSeeds) {
    SCOPED_TRACE(seed);
    const std::string noise = gvtest::RandomBytes(Kind::size, seed);
    const std::string path = dir.Write("noise.dat", noise);
    typename Kind::Type object;
    Kind::Touch(object);
    const std::string record = BytesOf(object.Record());
    dialogs.Clear();
    if (object.InputFile(path)) {
      EXPECT_TRUE(BytesOf(object.Record()) == noise);
      EXPECT_TRUE(dialogs.Messages().empty());
    } else {
      EXPECT_TRUE(BytesOf(object.Record()) == record);
      EXPECT_EQ(dialogs.Messages().size(), 1u);
    }
    Kind::Use(object);
    const std::string kept = BytesOf(object.Record());
    ASSERT_TRUE(object.OutputFile(dir.File("written.dat")));
    EXPECT_TRUE(TempDir::Read(dir.File("written.dat")) == kept);
    EXPECT_TRUE(TempDir::Read(path) == noise);
  }
}

TYPED_TEST(RecordReaders, AFailedWriteIsReportedAndLeavesTheTargetAlone) {
  using Kind = TypeParam;
  TempDir dir;
  ScriptedDialogs dialogs;
  typename Kind::Type object;
  EXPECT_FALSE(object.OutputFile(dir.File("no-such-folder/file.dat")));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{RunError::DescriptionOf(err::PathNotFound)});
  EXPECT_FALSE(std::filesystem::exists(dir.File("no-such-folder")));

  std::string path = dir.Write("kept.dat", "old content");
  std::filesystem::create_directories(dir.File("folder.dat"));
  dialogs.Clear();
  EXPECT_FALSE(object.OutputFile(dir.File("folder.dat")));
  EXPECT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(TempDir::Read(path), "old content");
}

// The episode starter switches the readers' messages to Japanese for the whole
// program; the texts that name the file and the cursor's own check follow it.
TEST(AppLanguage, JapaneseMessagesWhileSwitched) {
  TempDir dir;
  ScriptedDialogs dialogs;
  struct Restore {
    ~Restore() { SetAppLanguage(AppLanguage::Korean); }
  } restore;
  EXPECT_EQ(GetAppLanguage(), AppLanguage::Korean);
  SetAppLanguage(AppLanguage::Japanese);

  clsProjectGORV project;
  clsProjectGorvSTORY story;
  std::string missing = dir.File("none.gvs");
  EXPECT_FALSE(project.InputFile(missing));
  EXPECT_FALSE(story.InputFile(missing));
  const std::string expected = missing + " を開けません。\r\n詳細：" + ToFullWidth(RunError::DescriptionOf(err::FileNotFound));
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{expected, expected}));

  std::string bad(52, '\0');
  bad[0] = 40;  // a column past the story
  std::string save = dir.Write("save.gsv", bad);
  clsEngineStory cursor;
  dialogs.Clear();
  EXPECT_FALSE(cursor.InputFile(save));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{save + "\r\nセーブデータの位置が正しくありません。"});

  SetAppLanguage(AppLanguage::Korean);
  dialogs.Clear();
  EXPECT_FALSE(project.InputFile(missing));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{MessageFor<ProjectKind>(missing, RunError::DescriptionOf(err::FileNotFound))});
}
