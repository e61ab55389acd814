/*
 * One Mersenne Twister for the whole process, seeded 12345 until reseeded, plus a queue of
 * scripted fractions that Rnd uses up first. The frozen flag only blocks seeding from the clock.
 */
#include "platform/Random.h"

#include <chrono>
#include <deque>
#include <random>

namespace gv {
namespace {

struct Source {
  std::mt19937 engine{12345u};
  std::deque<double> scripted;
  bool frozen = false;
};

Source& Src() {
  static Source s;
  return s;
}

}  // namespace

double Rnd() {
  Source& s = Src();
  if (!s.scripted.empty()) {
    double r = s.scripted.front();
    s.scripted.pop_front();
    return r;
  }
  // 24 bits, as a single-precision fraction would carry: never reaches 1.
  return static_cast<double>(s.engine() >> 8) / 16777216.0;
}

void Randomize(std::uint32_t seed) { Src().engine.seed(seed); }

void RandomizeFromClock() {
  if (Src().frozen) return;
  auto t = std::chrono::steady_clock::now().time_since_epoch().count();
  // The high half of the tick count is folded into the low 32 bits so that both halves change the
  // seed.
  Src().engine.seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

void SetRandomSequence(std::vector<double> fractions) {
  // Any fractions still queued are replaced, not added to.
  Src().scripted.assign(fractions.begin(), fractions.end());
}

void FreezeRandomSeed(bool frozen) { Src().frozen = frozen; }

}  // namespace gv
