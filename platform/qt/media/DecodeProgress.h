#pragma once
// What a decoding tells while it goes: the samples it has made for good,
// in order, and whether it is still wanted (asked between its steps).
#include <cstddef>
#include <cstdint>
#include <functional>

namespace gv {

struct DecodeProgress {
  std::function<void(const std::uint8_t* data, std::size_t size)> samples;
  std::function<bool()> wanted;
};

}  // namespace gv
