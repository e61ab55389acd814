#pragma once
// The one program-wide random source of fractions in [0, 1).
#include <cstdint>
#include <vector>

namespace gv {

// The next fraction, 0 <= r < 1.
double Rnd();
// Restarts the sequence from a seed: the same seed gives the same sequence.
void Randomize(std::uint32_t seed);
// Seeds from the clock, as the programs do before a draw.
void RandomizeFromClock();
// Tests: the following draws return these fractions in order (reseeding does
// not disturb them); when they are used up the seeded sequence continues.
void SetRandomSequence(std::vector<double> fractions);
// Tests: while on, seeding from the clock is ignored so a fixed seed holds.
void FreezeRandomSeed(bool frozen);

}  // namespace gv
