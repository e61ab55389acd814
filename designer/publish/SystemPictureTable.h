#pragma once
// The system pictures the graphics page offers for replacement: each with
// the title the page lists, the number the page finds it by, its fixed file
// name in the project folder, the largest file accepted, the exact size a
// picture must have and whether the battle field's surfaces show it (then it
// must be an uncompressed 8-bit bitmap). The set's other files (blk064064.rg and the two
// party windows gorvpc1.rg, gorvpc2.rg) are not offered.
#include <array>
#include <cstdint>

namespace gv {

struct SystemPictureEntry {
  const char* title;
  std::int16_t number;
  const char* file;
  std::int32_t maxBytes;
  std::int32_t width;
  std::int32_t height;
  bool field = false;
};

inline constexpr int kOfferedSystemPictures = 47;

// In the order of the page's list: grouped by screen area.
const std::array<SystemPictureEntry, kOfferedSystemPictures>& SystemPictureTable();
// The entry with the number; nullptr for 2, 31 and any number outside 0 to 48.
const SystemPictureEntry* SystemPictureByNumber(std::int16_t number);

}  // namespace gv
