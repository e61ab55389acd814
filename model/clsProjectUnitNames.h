#pragma once
// A list of 100 unit names from which enemy units draw a random name; a
// project keeps one per sex (namemale.gorv, namefml.gorv, nameetc.gorv).
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/RecordBlock.h"

namespace gv {

class clsProjectUnitNames {
 public:
  static constexpr std::size_t FileSize = 1600;
  static constexpr int NameCount = 100;

  // A new list holds six full-width question marks in every entry.
  clsProjectUnitNames();

  // Entries 0 to 99; another index raises 9.
  std::string NameData(std::int16_t index) const;
  // Stores the name cut at a NUL and without surrounding blanks.
  void SetNameData(std::int16_t index, const std::string& aName);
  // Reseeds the program's random source from the clock, then draws one entry;
  // empty entries are drawn like any other.
  std::string NameDataRandom() const;

  bool OutputFile(const std::string& aPath) const;
  // Reads the names the file holds: a missing or short file is no failure
  // and shows nothing (names it lacks keep what they held); a longer one is
  // read as far as the list goes. A file that cannot be read is reported,
  // gives false and keeps the list.
  bool InputFile(const std::string& aPath);

  const RecordBlock& Record() const { return rec_; }

 private:
  RecordBlock rec_;
};

}  // namespace gv
