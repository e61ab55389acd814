// The record a set that takes a folder's place keeps beside it: read back
// as written, and not at all when a kill cut it short.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/SwapRecord.h"
#include "support/TempDir.h"

using namespace gv;
using namespace gvtest;

TEST(SwapRecord, ReadsBackWhatWasWrittenAndNothingOfARecordCutShort) {
  TempDir dir;
  SwapRecord record(1234567);
  // Names as a folder may hold them: spaces, Korean, a line break.
  for (const char* name : {"a.gpr", "두 단어.dat", "two\nlines", "e", "o"}) record.Own(name);
  record.Carry("notes.txt", 77);
  record.Carry("mine k.txt", 9876543210);
  ASSERT_EQ(record.Write(dir.File("record")), 0);
  EXPECT_EQ(record.Write(dir.File("record")), EEXIST) << "only ever a new file";
  const auto read = SwapRecord::Read(dir.File("record"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->SetFolder(), 1234567u);
  for (const char* name : {"a.gpr", "두 단어.dat", "two\nlines", "e", "o"}) EXPECT_TRUE(read->Owns(name)) << name;
  EXPECT_FALSE(read->Owns("notes.txt"));
  EXPECT_EQ(read->Carried(), record.Carried());

  const std::string whole = TempDir::Read(dir.File("record"));
  for (std::size_t cut = 0; cut < whole.size(); ++cut)
    EXPECT_FALSE(SwapRecord::Read(dir.Write("cut" + std::to_string(cut), whole.substr(0, cut)))) << "cut at " << cut;
  EXPECT_FALSE(SwapRecord::Read(dir.File("missing")));
}
