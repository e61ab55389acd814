// What the class and unit records do beyond the common conventions:
// experience and its levels, values from damaged files that must not stop
// play, the untrimmed strategy title, and the numbered fields' ranges.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/RecordTestSupport.h"
#include "platform/ScriptedDialogs.h"
#include "resources/SavedRecord.h"
#include "resources/clsResJob.h"
#include "resources/clsResUnit.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::ErrorOf;
using gvtest::SavedRecord;
using gvtest::TempDir;

namespace {

// The record with a little-endian 16-bit value at `offset`.
std::string WithInt16(std::string record, std::size_t offset, std::int16_t value) {
  // The low byte goes first. For example, -1 writes 0xFF, 0xFF, and 9999 (0x270F) writes 0x0F,
  // 0x27.
  record[offset] = static_cast<char>(value & 0xFF);
  record[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
  return record;
}

}  // namespace

TEST(ClassUnitRecord, ExperienceGivesTheLevels) {
  struct Case {
    std::int16_t set, reads, unitLevel, classLevel;
  };
  // The unit level is exp / 100 + 1, capped at 99, and the class level is capped at 10. A set
  // above 9999 reads 9999. For example, 9799 gives 97 + 1 = 98 for the unit and 10 for the class.
  const Case cases[] = {
      {0, 0, 1, 1},         {99, 99, 1, 1},        {100, 100, 2, 2},     {899, 899, 9, 9},
      {900, 900, 10, 10},   {9799, 9799, 98, 10},  {9800, 9800, 99, 10}, {9999, 9999, 99, 10},
      {12000, 9999, 99, 10}, {32767, 9999, 99, 10},
  };
  for (const Case& c : cases) {
    clsResUnit unit;
    clsResJob job;
    unit.SetUnitExp(c.set);
    job.SetJobExp(c.set);
    EXPECT_EQ(unit.UnitExp(), c.reads) << c.set;
    EXPECT_EQ(job.JobExp(), c.reads) << c.set;
    EXPECT_EQ(unit.UnitLevel(), c.unitLevel) << c.set;
    EXPECT_EQ(job.JobLevel(), c.classLevel) << c.set;
  }
}

TEST(ClassUnitRecord, ExperienceOutsideItsRangeInAFileIsHeldToTheRange) {
  // Another program may have stored any 16-bit value; the levels must still
  // come out, and the bytes are written back as they were.
  struct Case {
    std::int16_t stored, reads;
  };
  // Negative values read 0 and values above 9999 read 9999.
  const Case cases[] = {{-1, 0}, {-150, 0}, {-200, 0}, {-32768, 0}, {10000, 9999}, {32767, 9999}};
  TempDir dir;
  ScriptedDialogs dialogs;
  const std::string unitRecord = SavedRecord(clsResUnit(), dir);
  const std::string jobRecord = SavedRecord(clsResJob(), dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Experience is held at offset 122 in a unit record and at offset 88 in a class record.
    std::string unitFile = dir.Write("u.unt", WithInt16(unitRecord, 122, c.stored));
    std::string jobFile = dir.Write("j.job", WithInt16(jobRecord, 88, c.stored));
    clsResUnit unit;
    clsResJob job;
    ASSERT_TRUE(unit.InputFile(unitFile));
    ASSERT_TRUE(job.InputFile(jobFile));
    EXPECT_EQ(unit.UnitExp(), c.reads);
    EXPECT_EQ(job.JobExp(), c.reads);
    // The same level formulas as above, applied to the value after it is held to the range.
    EXPECT_EQ(unit.UnitLevel(), c.reads / 100 + 1 > 99 ? 99 : c.reads / 100 + 1);
    EXPECT_EQ(job.JobLevel(), c.reads >= 900 ? 10 : c.reads / 100 + 1);
    // The out-of-range value stays in the record and is saved again byte for byte.
    EXPECT_EQ(SavedRecord(unit, dir), TempDir::Read(unitFile));
    EXPECT_EQ(SavedRecord(job, dir), TempDir::Read(jobFile));
  }
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST(ClassUnitRecord, ForceTypeIsAByteKeptInTwoBytes) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResJob job;
  job.SetAbilityForceType(2, 131);
  std::string record = SavedRecord(job, dir);
  // Ability 2's force type lies at offset 490: the value sits in the low byte and the high byte is
  // 0.
  EXPECT_EQ(static_cast<std::uint8_t>(record[404 + 86]), 131);
  EXPECT_EQ(record[404 + 87], 0);

  // A value no byte holds names no effect, rather than stopping the game.
  for (std::int16_t stored : {256, 1000, -1, 32767}) {
    // 256, 1000, -1 and 32767 read as 0, yet the round trip keeps them.
    std::string p = dir.Write("odd.job", WithInt16(record, 404 + 86, stored));
    clsResJob back;
    ASSERT_TRUE(back.InputFile(p));
    EXPECT_EQ(back.AbilityForceType(2), 0) << stored;
    EXPECT_EQ(SavedRecord(back, dir), TempDir::Read(p));
  }
}

TEST(ClassUnitRecord, CurrentClassOutsideTheSlotsIsTheFirst) {
  TempDir dir;
  ScriptedDialogs dialogs;
  // Stored current classes 0, 9 and 255 all fall outside the slots. Byte 124 keeps each one, yet
  // every read, including the picture, the HP, the ability names and experience, uses slot 1.
  for (std::uint8_t stored : {0, 9, 255}) {
    SCOPED_TRACE(int(stored));
    clsResUnit made;
    made.SetUnitSelectedJOB(stored);
    std::string p = dir.File("odd.unt");
    ASSERT_TRUE(made.OutputFile(p));
    EXPECT_EQ(static_cast<std::uint8_t>(TempDir::Read(p)[124]), stored);

    clsResUnit unit;
    ASSERT_TRUE(unit.InputFile(p));
    unit.ResJob(1).SetJobHPPercent(100);
    unit.ResJob(1).SetAbilityName(1, "Slash");
    unit.SetUnitBaseHP(40);
    EXPECT_EQ(unit.UnitSelectedJOB(), 1);
    EXPECT_EQ(unit.JobGraphicNumber(), 1);
    EXPECT_EQ(unit.UnitMaxHP(), 40);
    EXPECT_EQ(unit.UnitSelectedJobAbilityName(1), "Slash");
    unit.AddExp(10);
    // Class experience gets half of what the unit gains: AddExp(10) gives 5.
    EXPECT_EQ(unit.ResJob(1).JobExp(), 5);
    EXPECT_EQ(SavedRecord(unit, dir).substr(124, 1), std::string(1, static_cast<char>(stored)));
  }
}

TEST(ClassUnitRecord, PicturesFollowTheFirstSlotOnlyWhenFixed) {
  clsResUnit unit;
  unit.SetUnitSelectedJOB(3);
  // Each pair is a fixed flag and the picture slot it gives. Only a flag of 1 gives slot 1; 0, 2
  // and 255 follow the selected class 3.
  const std::pair<std::uint8_t, std::int16_t> cases[] = {{0, 3}, {1, 1}, {2, 3}, {255, 3}};
  for (auto [fixed, slot] : cases) {
    unit.SetUnitGraphicFixed(fixed);
    EXPECT_EQ(unit.JobGraphicNumber(), slot) << int(fixed);
  }
}

TEST(ClassUnitRecord, StrategyTitleReadsAsItStands) {
  TempDir dir;
  ScriptedDialogs dialogs;
  clsResUnit unit;
  // A fresh title is 32 NUL bytes. A set title is padded with spaces, for example "Guard", 5 bytes
  // plus 27 spaces.
  EXPECT_EQ(unit.UnitDefaultAI(), std::string(32, '\0'));
  unit.SetUnitDefaultAI("Guard");
  EXPECT_EQ(unit.UnitDefaultAI(), "Guard" + std::string(27, ' '));
  unit.SetUnitDefaultAI("공격형");
  EXPECT_EQ(unit.UnitDefaultAI(), "공격형" + std::string(26, ' '));

  // Written by another program: the title and NUL bytes.
  std::string record = SavedRecord(clsResUnit(), dir);
  // The title starts at offset 90. The rest of the field stays NUL and is read back untrimmed.
  record.replace(90, 5, "Guard");
  std::string p = dir.Write("ai.unt", record);
  ASSERT_TRUE(unit.InputFile(p));
  EXPECT_EQ(unit.UnitDefaultAI(), "Guard" + std::string(27, '\0'));
}

TEST(ClassUnitRecord, NumbersOutsideTheirRangeRaiseTheSubscriptError) {
  clsResJob job;
  clsResUnit unit;
  // Abilities, class slots and saved experience are numbered 1 to 8, weapons and clothes 1 to 2,
  // and items 1 to 4.
  for (std::int16_t bad : {0, 9, -1}) {
    const std::string n = std::to_string(bad);
    EXPECT_EQ(ErrorOf([&] { job.AbilityName(bad); }), 9) << "AbilityName " + n;
    EXPECT_EQ(ErrorOf([&] { job.SetAbilityCostMP(bad, 1); }), 9) << "SetAbilityCostMP " + n;
    EXPECT_EQ(ErrorOf([&] { unit.JobCarryJOB(bad); }), 9) << "JobCarryJOB " + n;
    EXPECT_EQ(ErrorOf([&] { unit.SetJobSaveExp(bad, 1); }), 9) << "SetJobSaveExp " + n;
    EXPECT_EQ(ErrorOf([&] { unit.ResJob(bad); }), 9) << "ResJob " + n;
  }
  for (std::int16_t bad : {0, 3}) {
    EXPECT_EQ(ErrorOf([&] { unit.ResEquipWeapon(bad); }), 9) << "ResEquipWeapon";
    EXPECT_EQ(ErrorOf([&] { unit.ResEquipCloth(bad); }), 9) << "ResEquipCloth";
  }
  for (std::int16_t bad : {0, 5}) EXPECT_EQ(ErrorOf([&] { unit.ResEquipItem(bad); }), 9) << "ResEquipItem";
  // Valid numbers on the same objects read 0, so the failed calls left no trace.
  EXPECT_EQ(unit.JobSaveExp(1), 0);
  EXPECT_EQ(job.AbilityCostMP(1), 0);
}

TEST(ClassUnitRecord, LinkedObjectsAreTheUnitsOwn) {
  // Each unit keeps its own copy of a class: experience gained by one unit
  // does not reach another unit that carries the same class.
  clsResJob knight;
  knight.SetJobName("Knight");
  clsResUnit a, b;
  // SetResJob stores its own copy in the unit.
  a.SetResJob(2, knight);
  b.SetResJob(2, knight);
  a.SetUnitSelectedJOB(2);
  a.AddExp(100);
  // AddExp(100) on class slot 2 adds half, 50, to that slot only.
  EXPECT_EQ(a.ResJob(2).JobExp(), 50);
  EXPECT_EQ(b.ResJob(2).JobExp(), 0);
  EXPECT_EQ(knight.JobExp(), 0);
  EXPECT_EQ(b.ResJob(2).JobName(), "Knight");
  // A slot never filled holds an empty class.
  EXPECT_EQ(a.ResJob(5).JobName(), "");
  EXPECT_EQ(a.ResJob(5).JobLevel(), 1);
}
