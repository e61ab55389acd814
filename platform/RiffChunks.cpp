/*
 * Reads little-endian numbers from a byte view and walks the view as a run of chunks, each an
 * eight-byte head and its body; the visitor gets views into the same bytes, with nothing copied.
 */
#include "platform/RiffChunks.h"

#include <algorithm>

namespace gv {

std::uint32_t RiffU32(std::string_view bytes, std::size_t at) {
  // Compared as a remainder so that a huge `at` cannot wrap the sum past the size.
  if (at > bytes.size() || bytes.size() - at < 4) return 0;
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::uint16_t RiffU16(std::string_view bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < 2) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    static_cast<unsigned char>(bytes[at + 1]) << 8);
}

void ForEachRiffChunk(std::string_view bytes, const std::function<bool(const RiffChunk&)>& visit) {
  for (std::size_t at = 0; at + 8 <= bytes.size();) {
    const std::uint32_t length = RiffU32(bytes, at + 4);
    const std::size_t body = at + 8;
    // With 10 bytes and a length of 6 at 0, the body starts at 8 and keeps 2 bytes, so the chunk
    // is not whole and the walk ends.
    const std::size_t kept = std::min<std::size_t>(length, bytes.size() - body);
    const RiffChunk chunk{bytes.substr(at, 4), bytes.substr(body, kept), kept == length};
    if (!visit(chunk) || !chunk.whole) return;
    // The pad byte after an odd length; a length past the end stops the walk above.
    at = body + length + (length & 1);
  }
}

}  // namespace gv
