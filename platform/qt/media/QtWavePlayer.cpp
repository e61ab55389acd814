/*
 * Hands each wave play and query to one output thread: a synchronous play, Settle, Decodes and
 * Decoding go through Call and wait for the thread, while an asynchronous or looping play is
 * posted and returns at once.
 */
#include "platform/qt/media/QtWavePlayer.h"

#include <chrono>

#include "platform/qt/media/WaveOutput.h"

namespace gv {
namespace {

// A wait for a play's first samples never lasts longer than a decoding may.
constexpr auto kLongestStart = std::chrono::seconds(30);

}  // namespace

QtWavePlayer::QtWavePlayer() : output_("wave output") {}

void QtWavePlayer::Play(const std::string& path, int flags) {
  auto play = [path, flags](WaveOutput& output) { output.Play(path, flags); };
  // A play is synchronous only when neither Async nor Loop is set and a path is given, so an empty
  // path is always posted.
  const bool sync = (flags & snd::Async) == 0 && (flags & snd::Loop) == 0 && !path.empty();
  if (sync)
    output_.Call(play);
  else
    output_.Post(play);
}

void QtWavePlayer::Settle() {
  // When the empty call reports false, no wait for a start is made.
  if (!output_.Call([](WaveOutput&) {})) return;
  if (WaveOutput* output = output_.Output()) output->WaitStarted(kLongestStart);
}

int QtWavePlayer::Decodes() {
  int n = 0;
  output_.Call([&n](WaveOutput& output) { n = output.Decodes(); });
  return n;
}

bool QtWavePlayer::Decoding() {
  bool decoding = false;
  output_.Call([&decoding](WaveOutput& output) { decoding = output.Decoding(); });
  return decoding;
}

}  // namespace gv
