#pragma once
// An audio output for tests that play sounds: a sound server of the test's
// own with a sink that plays into nothing, where the server is installed.
#include <string>

namespace gvtest {

// Starts the server once for the process and points the audio clients at
// it (a child process takes its parent's); false when none can be started.
// Call before the first sound.
bool StartNullAudio();

}  // namespace gvtest
