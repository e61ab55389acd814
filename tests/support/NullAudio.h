#pragma once
// An audio output for tests that play sounds: a sound server of the test's
// own with a sink that plays into nothing.
#include <gtest/gtest.h>

namespace gvtest {

// Starts the server once for the process and points the audio clients at
// it (a child process takes its parent's). Call before the first sound.
// A failure, with the reason and the server's own words, when it did not
// start: a sound test then fails rather than passing without a sound.
::testing::AssertionResult StartNullAudio();

}  // namespace gvtest
