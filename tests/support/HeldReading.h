#pragma once
// A file's reading held mid-way by a test, so that what a player does while
// a sound is still being decoded is seen at any load, however fast the
// decoding would otherwise end. The program reads a file's packets through
// FFmpeg's av_read_frame, which the test program defines itself and passes
// on to the library's: on the thread of the given name, once it has read
// the given number of packets since the hold was set, the reading waits
// until the test lets it go (or a minute has gone by).
#include <chrono>
#include <string>

namespace gvtest {

// Holds the reading of the thread named `thread` after `packets` more.
void HoldReading(const std::string& thread, int packets);
// Whether that thread waits in the hold, waiting up to `within` for it.
bool ReadingHeld(std::chrono::milliseconds within);
// Lets the held reading go on, and holds nothing more.
void LetReadingGo();

// Lets the reading go when the scope ends, however it ends: a player waits
// for its decoding when it is destroyed.
struct ReadingGoesOn {
  ReadingGoesOn() = default;
  ReadingGoesOn(const ReadingGoesOn&) = delete;
  ReadingGoesOn& operator=(const ReadingGoesOn&) = delete;
  ~ReadingGoesOn() { LetReadingGo(); }
};

}  // namespace gvtest
