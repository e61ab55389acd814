/*
 * Keeps 100 unit names in one 1600-byte record, each in its own 16-byte slot found by At. Every
 * read and write of a name goes through the record's fixed-width text calls, and the files are
 * read into and written from that same record. So whatever InputFile copies in is exactly what
 * NameData and NameDataRandom later return.
 */
#include "model/clsProjectUnitNames.h"

#include <algorithm>

#include "common/Arith.h"
#include "common/FileIO.h"
#include "common/Functions.h"
#include "common/RunError.h"
#include "model/RecordFiles.h"
#include "platform/DialogService.h"
#include "platform/Random.h"

namespace gv {
namespace {

constexpr std::size_t kNameWidth = 16;

std::size_t At(std::int16_t index) {
  CheckIndex(index, 0, clsProjectUnitNames::NameCount - 1);
  // Entry 3, for example, begins at byte 48.
  return static_cast<std::size_t>(index) * kNameWidth;
}

}  // namespace

clsProjectUnitNames::clsProjectUnitNames() : rec_(FileSize) {
  for (std::int16_t i = 0; i < NameCount; ++i) SetNameData(i, "？？？？？？");
}

std::string clsProjectUnitNames::NameData(std::int16_t index) const { return rec_.Text(At(index), kNameWidth); }

void clsProjectUnitNames::SetNameData(std::int16_t index, const std::string& aName) {
  rec_.SetText(At(index), kNameWidth, TrimFixedString(aName));
}

std::string clsProjectUnitNames::NameDataRandom() const {
  RandomizeFromClock();
  // A product of 99.5 or more rounds to 100, which the clamp below turns into entry 99.
  const auto drawn = RoundHalfEven(Rnd() * NameCount);
  return NameData(static_cast<std::int16_t>(std::min<std::int64_t>(drawn, NameCount - 1)));
}

bool clsProjectUnitNames::OutputFile(const std::string& aPath) const { return WriteRecordFile(rec_, aPath); }

bool clsProjectUnitNames::InputFile(const std::string& aPath) {
  // A missing or short list is no failure: the names it does not hold keep
  // what they held (a new list's placeholders), and nothing is shown.
  std::vector<std::uint8_t> head;
  try {
    head = ReadFileHead(aPath, FileSize);
  } catch (const RunError& e) {
    if (e.Number() == err::FileNotFound) return true;
    MsgBox(CannotOpenMessage(aPath, e.Description()));
    return false;
  }
  // Only whole names are copied: a 40-byte file fills entries 0 and 1, and its last 8 bytes are
  // dropped.
  const std::size_t whole = head.size() / kNameWidth * kNameWidth;
  std::copy(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(whole), rec_.Bytes().begin());
  return true;
}

}  // namespace gv
