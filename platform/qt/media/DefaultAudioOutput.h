#pragma once
// The default audio output, as a thread that plays sounds sees it: looked up
// anew at every play, on that thread or a movie's, never on the window
// thread. The audio system keeps its own list of devices, so a lookup costs
// nothing; a device kept from an earlier play may have gone meanwhile,
// unannounced, and a stream opened on a device that has gone never starts.
#include <QAudioDevice>

namespace gv {

class DefaultAudioOutput {
 public:
  // The device; a null one where there is none. Called on a playing thread.
  QAudioDevice Device() const;
};

}  // namespace gv
