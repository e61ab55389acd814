#pragma once
// The audio library's calls back into the media framework's audio sinks, as
// this process sees them. The program defines two of the library's stream
// functions itself (linked with LINKER:--export-dynamic-symbol for
// pa_stream_drain and pa_stream_set_underflow_callback), through which the
// framework hands the library a sink to call back, and Qt tells it of every
// object destroyed: a test sees a drain's answer that would reach a sink
// already destroyed (it is not passed on, so that the test goes on to tell
// it), and a sink destroyed on a thread other than its own.
#include <chrono>
#include <cstdint>

namespace gvtest {

// Starts watching, before the first sink opens; false when the calls
// cannot be seen here (the program does not export its functions, or Qt
// has no object hook).
bool WatchSinkCalls();

struct SinkCalls {
  std::int64_t sinks = 0;             // sinks handed to the library
  std::int64_t drains = 0;            // drains asked for with a sink to tell
  std::int64_t answered = 0;          // of which the library answered
  std::int64_t late = 0;              // answers that came once their sink was destroyed
  std::int64_t destroyedAside = 0;    // sinks destroyed on another thread than their own
};
SinkCalls SeenSinkCalls();
// Waits up to `most` for the drains asked for to pass `drains`; whether they did.
bool AwaitSinkDrain(std::int64_t drains, std::chrono::milliseconds most);

}  // namespace gvtest
