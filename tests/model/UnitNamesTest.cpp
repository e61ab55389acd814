// The random name lists: the bytes of a new list, how a name is stored and
// read, the random draw over all 100 entries, and a byte-exact round trip.
#include <gtest/gtest.h>

#include <string>

#include "RecordTestSupport.h"
#include "model/clsProjectUnitNames.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::ErrorOf;
using gvtest::TempDir;

namespace {

// Six full-width question marks in CP949, blank-padded to 16 bytes.
const std::string kPlaceholder = std::string("\xA3\xBF\xA3\xBF\xA3\xBF\xA3\xBF\xA3\xBF\xA3\xBF") + "    ";

}  // namespace

TEST(UnitNames, NewListHoldsThePlaceholderInEveryEntry) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectUnitNames names;
  ASSERT_TRUE(names.OutputFile(dir.File("namemale.gorv")));
  const std::string bytes = TempDir::Read(dir.File("namemale.gorv"));
  ASSERT_EQ(bytes.size(), 1600u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(bytes.substr(i * 16, 16), kPlaceholder) << "entry " << i;
  EXPECT_EQ(names.NameData(0), "？？？？？？");
  EXPECT_EQ(names.NameData(99), "？？？？？？");
}

TEST(UnitNames, NamesAreTrimmedCutAndIndexedFrom0To99) {
  clsProjectUnitNames names;
  names.SetNameData(5, "  Aldric  ");
  EXPECT_EQ(names.NameData(5), "Aldric");
  EXPECT_EQ(BytesOf(names.Record()).substr(5 * 16, 16), "Aldric          ");
  names.SetNameData(6, "abcdefghijklmnopqrst");
  EXPECT_EQ(names.NameData(6), "abcdefghijklmnop");
  names.SetNameData(7, std::string("Bea\0trice", 9));
  EXPECT_EQ(names.NameData(7), "Bea");
  // Nine syllables need 18 bytes: the ninth is dropped whole.
  names.SetNameData(8, "가나다라마바사아자");
  EXPECT_EQ(names.NameData(8), "가나다라마바사아");
  for (std::int16_t bad : {-1, 100}) {
    EXPECT_EQ(ErrorOf([&] { names.NameData(bad); }), 9) << bad;
    EXPECT_EQ(ErrorOf([&] { names.SetNameData(bad, "x"); }), 9) << bad;
  }
}

TEST(UnitNames, RandomDrawCoversEveryEntryAndEmptyOnesToo) {
  clsProjectUnitNames names;
  for (std::int16_t i = 0; i < 100; ++i) names.SetNameData(i, "");
  names.SetNameData(0, "First");
  names.SetNameData(12, "Twelve");
  names.SetNameData(38, "ThirtyEight");
  names.SetNameData(42, "Only");
  names.SetNameData(99, "Last");
  // fraction x 100, rounded half to even; 100 is held to the last entry.
  struct Case {
    double fraction;
    const char* name;
  };
  const Case cases[] = {{0.0, "First"},        {1.0 / 256, "First"}, {0.125, "Twelve"},
                        {0.375, "ThirtyEight"}, {0.42, "Only"},       {0.43, ""},
                        {0.99, "Last"},         {1019.0 / 1024, "Last"}, {0.9999, "Last"}};
  for (const Case& c : cases) {
    SetRandomSequence({c.fraction});
    EXPECT_EQ(names.NameDataRandom(), c.name) << c.fraction;
  }
  SetRandomSequence({});
}

TEST(UnitNames, AFileWrittenBackIsTheSameBytes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string bytes(1600, ' ');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('A' + i % 26);
  bytes.replace(16, 16, std::string(16, '\0'));  // an entry another program left as NULs
  const std::string p = dir.Write("nameetc.gorv", bytes);
  clsProjectUnitNames names;
  ASSERT_TRUE(names.InputFile(p));
  EXPECT_EQ(names.NameData(1), "");
  ASSERT_TRUE(names.OutputFile(dir.File("copy.gorv")));
  EXPECT_EQ(TempDir::Read(dir.File("copy.gorv")), bytes);
  EXPECT_TRUE(dialogs.Messages().empty());
}
