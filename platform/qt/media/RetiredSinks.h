#pragma once
// Audio sinks given up, kept until the audio library can no longer call
// them. A stopped sink's stream still has calls under way with the audio
// server: a drain the sink asked for when the server ran dry is answered
// with a call into the sink, on the library's own thread, whenever the
// server's answer comes, even after the stop. The library drops what it
// has not answered once the server has answered the stream's closing, and
// answers come in the order they were asked for; so once a later sink's
// opening, begun after the stop, has succeeded, no call can reach the
// stopped one any more. Only then is a retired sink destroyed, and on its
// own thread, the one that made it. A sink no later opening frees is kept
// for good: a server stopped still may answer at any time once it goes on.
#include <cstdint>

class QAudioSink;

namespace gv {

class RetiredSinks {
 public:
  using Mark = std::uint64_t;

  // On the sink's own thread: stops `sink` and keeps it until an opening
  // begun later has succeeded; then destroys it on that thread, from its
  // event loop (its destruction runs the thread's events).
  static void Retire(QAudioSink* sink);
  // Taken before an opening begins; handed to Opened once it has succeeded.
  static Mark Before();
  static void Opened(Mark before);
  // How many are kept, not yet handed back to their threads.
  static int Kept();
};

}  // namespace gv
