#pragma once
// The samples this process hands to the audio server. The program defines
// the audio client library's write function itself (linked with
// LINKER:--export-dynamic-symbol=pa_stream_write), so every write of the
// media framework passes here on its way to the library's own: a test or a
// benchmark sees when, and what, a sound really hands to the server.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gvtest {

// Whether the writes pass here (the program exports its write function).
bool SeesServerWrites();
// Forgets what was written so far.
void ResetServerWrites();
// Bytes written since the reset.
std::int64_t ServerBytes();
// The first bytes written since the reset, `most` at the most.
std::string FirstServerBytes(std::size_t most);
// Whether the program also exports pa_stream_writable_size, so the
// server's taking of the samples can be followed.
bool SeesServerTaking();
// When the server, after the first write since the reset, first took some
// of what it held once it held all it would: where its playing starts.
// A server may start late; a null sink that slept on a long timer before
// the stream came wakes on that timer, up to seconds after the first write.
std::optional<std::chrono::steady_clock::time_point> FirstServerTaking();
// The first bytes of each stream written to since the reset, `most` at the
// most, in the order the streams were first written to: what each of the
// sounds playing at once handed the server.
std::vector<std::string> ServerStreamStarts(std::size_t most);
// Every byte written to one stream since the reset, with the stream's
// samples as the server was told them, and when each write came: what a
// sound handed the server, whole, to be looked at once it has played.
struct ServerStream {
  int rate = 0;
  int channels = 0;
  int format = -1;  // the audio library's number for its sample format
  std::string bytes;
  struct Write {
    std::chrono::steady_clock::time_point at;
    std::size_t offset;  // where its bytes start in `bytes`
  };
  std::vector<Write> writes;
  // Bytes of a second of its samples; 0 for a sample format these tests
  // do not read.
  std::int64_t BytesPerSecond() const;
  // Each sample frame's loudest channel, from 0 to 1; empty when the
  // sample format is one these tests do not read.
  std::vector<float> Loudness() const;
};
// Each stream written to since the reset, in the order of its first write;
// the bytes of a stream past the first 256 MB are not kept.
std::vector<ServerStream> ServerStreams();
// When the first bytes since the reset were written, waiting `within` for
// them; nothing when none came.
std::optional<std::chrono::steady_clock::time_point> FirstServerWrite(std::chrono::milliseconds within);

}  // namespace gvtest
