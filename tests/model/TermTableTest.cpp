/*
 * Tests for the term table record. A new table written to disk has a fixed size, default words at
 * fixed offsets and zeroed reserved blocks. Each term indexed from 1 to 82 keeps its own value and
 * name. Named setters cut text to their field width. A file read and then written again comes out
 * unchanged.
 */
#include <gtest/gtest.h>

#include <set>

#include "RecordTestSupport.h"
#include "common/RunError.h"
#include "model/clsProjectGorvString.h"
#include "platform/ScriptedDialogs.h"

using namespace gv;
using gvtest::BytesOf;
using gvtest::Field;
using gvtest::TempDir;

TEST(TermTable, NewTableHoldsTheDefaultWordsInTheKoreanCodePage) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsProjectGorvString t;
  ASSERT_TRUE(t.OutputFile(dir.File("gorvstrg.gpr")));
  std::string b = TempDir::Read(dir.File("gorvstrg.gpr"));
  // The whole record is 31104 bytes, the same size the round-trip test builds by hand.
  ASSERT_EQ(b.size(), 31104u);
  EXPECT_EQ(b.substr(0, 6), std::string(6, '\0'));
  EXPECT_EQ(b.substr(6, 13), std::string("\xbb\xf3\xc1\xa1        \0", 13));  // 상점, blanks, reserved

  struct Case {
    std::size_t offset, width;
    const char* word;
  };
  const Case cases[] = {
      {19, 12, "데이터"},
      {32, 12, "출발"},
      {45, 12, "편성"},
      {188, 12, "취소"},
      {2201, 12, "세이브"},
      {3253, 12, "닫는다"},
      {4344, 12, "닫기"},
      {5357, 12, "부착한다"},
      {6448, 12, "닫기"},
      {9461, 12, "이동"},
      {9513, 12, "상태"},
      {10526, 12, "자금"},
      {10539, 20, "적을 무찌르자 ！"},
      {10602, 20, "페이즈 이내에"},
      {10623, 12, "HP"},
      {10701, 12, "혼수상태"},
      {10740, 12, "혼수상태"},
      {10844, 12, "Speed"},
      {11091, 12, "그 외"},
  };
  for (const Case& c : cases) {
    // Each word is blank-padded to its field width, and the byte right after the field must be
    // zero.
    EXPECT_EQ(b.substr(c.offset, c.width), Field(c.word, c.width)) << c.offset;
    EXPECT_EQ(b[c.offset + c.width], '\0') << c.offset;
  }
  // "무장하지 않는다" takes 15 bytes: cut whole characters to 12.
  EXPECT_EQ(b.substr(5409, 12), std::string("\xb9\xab\xc0\xe5\xc7\xcf\xc1\xf6 \xbe\xca ", 12));
  // The getter drops the trailing blank of the stored field, so the cut text comes back without
  // padding.
  EXPECT_EQ(t.ASOrganize2EquipCommandNameExit(), "무장하지 않");

  // The reserved blocks are zero.
  const std::pair<std::size_t, std::size_t> blocks[] = {{201, 1000},  {1201, 1000}, {2253, 1000},   {3266, 1000},
                                                        {4357, 1000}, {5422, 1000}, {6461, 1000},   {7461, 1000},
                                                        {8461, 1000}, {9526, 1000}, {11104, 10000}, {21104, 10000}};
  for (auto [offset, width] : blocks) EXPECT_EQ(b.substr(offset, width), std::string(width, '\0')) << offset;
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(TermTable, EveryTermHasAFieldOfItsOwn) {
  clsProjectGorvString t;
  for (int i = 1; i <= clsProjectGorvString::TermCount; ++i) t.SetTerm(i, "t" + std::to_string(i));
  std::set<std::string> names;
  for (int i = 1; i <= clsProjectGorvString::TermCount; ++i) {
    EXPECT_EQ(t.Term(i), "t" + std::to_string(i));
    names.insert(clsProjectGorvString::TermName(i));
  }
  // 82 distinct names means no two indices share a name; indices 0 and 83 below fall outside the
  // range and raise RunError.
  EXPECT_EQ(names.size(), 82u);
  EXPECT_EQ(clsProjectGorvString::TermName(1), "BSCommandNameMove");
  EXPECT_EQ(clsProjectGorvString::TermName(53), "GlobalWordNameDie");
  EXPECT_EQ(clsProjectGorvString::TermName(82), "GlobalWordNameAccessories");
  EXPECT_THROW(t.Term(0), RunError);
  EXPECT_THROW(t.SetTerm(83, "x"), RunError);
}

TEST(TermTable, NamedTermsCutToTheirFieldWidth) {
  clsProjectGorvString t;
  t.SetGlobalWordNameHP("ABCDEFGHIJKLM");
  // The HP field is 12 bytes, so the 13th letter is dropped; the field on the next line is 20
  // bytes.
  EXPECT_EQ(t.GlobalWordNameHP(), "ABCDEFGHIJKL");
  t.SetBSGlobalWordNameCompleteAllDead("ABCDEFGHIJKLMNOPQRSTUV");
  EXPECT_EQ(t.BSGlobalWordNameCompleteAllDead(), "ABCDEFGHIJKLMNOPQRST");
  t.SetGlobalWordNameDie("die");
  // Die and Dead are separate terms: setting Die leaves Dead at its default and writes at offset
  // 10740, where a new table holds its second "혼수상태".
  EXPECT_EQ(t.GlobalWordNameDead(), "혼수상태");
  EXPECT_EQ(BytesOf(t.Record()).substr(10740, 3), "die");
  t.SetFixed(true);
  // The fixed flag lives in byte 5, one of the six leading bytes a new table leaves zero.
  EXPECT_EQ(t.Record().Byte(5), 1);
  EXPECT_TRUE(t.Fixed());
}

TEST(TermTable, AFileReadAndWrittenAgainIsByteIdentical) {
  TempDir dir;
  ScriptedDialogs dialogs;
  std::string bytes(31104, '\0');
  // The (i * 31) % 256 pattern also fills the reserved blocks, so a writer that regenerated
  // defaults or zeroed those blocks would not give the same bytes back.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 31) % 256);
  clsProjectGorvString t;
  ASSERT_TRUE(t.InputFile(dir.Write("in.gpr", bytes)));
  ASSERT_TRUE(t.OutputFile(dir.File("out.gpr")));
  EXPECT_TRUE(TempDir::Read(dir.File("out.gpr")) == bytes);

  // A default table written and read back must give the same value for every term.
  clsProjectGorvString fresh, back;
  ASSERT_TRUE(fresh.OutputFile(dir.File("new.gpr")));
  ASSERT_TRUE(back.InputFile(dir.File("new.gpr")));
  for (int i = 1; i <= clsProjectGorvString::TermCount; ++i) EXPECT_EQ(back.Term(i), fresh.Term(i));
  EXPECT_TRUE(dialogs.Messages().empty());
}
