#pragma once
// The chunks of a RIFF file (a tune wrapped in RIFF, an AVI movie): each a
// four-letter id, a little-endian length and its bytes, padded to an even
// length. Lists nest the same chunks after a four-letter form type.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace gv {

struct RiffChunk {
  std::string_view id;    // the four letters
  std::string_view body;  // what the bytes hold of it
  bool whole = true;      // false for the last chunk, cut short by the end of the bytes
};

// Calls `visit` on each chunk of `bytes` (what follows a file's or a list's
// form type) in order, until it returns false or the bytes end. A chunk cut
// short keeps what there is of it and ends the walk.
void ForEachRiffChunk(std::string_view bytes, const std::function<bool(const RiffChunk&)>& visit);

// The little-endian numbers at `at`; 0 where the bytes end first.
std::uint32_t RiffU32(std::string_view bytes, std::size_t at);
std::uint16_t RiffU16(std::string_view bytes, std::size_t at);

}  // namespace gv
