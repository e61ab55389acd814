#pragma once
// An audio output for tests that play sounds: a sound server of the test's
// own with a sink that plays into nothing.
#include <gtest/gtest.h>

#include <string>

namespace gvtest {

// Starts the server once for the process and points the audio clients at
// it (a child process takes its parent's). Call before the first sound.
// A failure, with the reason and the server's own words, when it did not
// start: a sound test then fails rather than passing without a sound.
::testing::AssertionResult StartNullAudio();

// What befalls the output mid-play in the tests of an output that goes
// away, done to the server StartNullAudio started in this process (not to
// one inherited from a parent): its sink's module unloaded, as when the
// only device is removed (and loaded again, under the name given); the
// server itself signalled, stopped still (SIGSTOP; SIGCONT goes on) or
// killed (SIGKILL). False when it could not be done.
bool UnloadNullSink();
bool LoadNullSink(const std::string& name = "null");
// The sink suspended, as the server does with an idle device, or resumed.
bool SuspendNullSink(bool suspended);
bool SignalNullAudio(int signal);
// Starts the server again, at the same address, as an audio system does
// after its server was killed.
bool RestartNullAudio();

}  // namespace gvtest
