#pragma once
// Bytes for the readers' damaged-file tables: noise from a fixed seed, so a
// failure is the same on every run.
#include <cstddef>
#include <random>
#include <string>

#include "common/RunError.h"

namespace gvtest {

inline std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(gen));
  return bytes;
}

// The seeds every table draws its noise from.
inline constexpr unsigned kNoiseSeeds[] = {1, 7, 2024};

// Runs a getter over whatever a damaged record holds: a stored value out of
// range may raise a RunError, and nothing else may happen.
template <class F>
void Tolerate(F&& f) {
  try {
    f();
  } catch (const gv::RunError&) {
  }
}

}  // namespace gvtest
