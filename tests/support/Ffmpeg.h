#pragma once
// Files made by the ffmpeg command-line tool, so that readers and decoders
// are also tried on content another program wrote.
#include <string>
#include <vector>

namespace gvtest {

// Runs ffmpeg with `arguments` (its inputs and options) to write the file
// `path`, whose folder exists; the bytes written, or empty text when ffmpeg failed.
std::string FfmpegFile(const std::string& path, const std::string& arguments);

// ffmpeg's inputs of a picture of 160 x 120 at 10 frames a second that
// changes with every frame, and of a tone, lasting `seconds`.
std::string TestPicture(int seconds);
std::string TestTone(int seconds);

// The movies of the classic codecs an old desktop user's movies are in, a
// second of the test picture each: Cinepak, Microsoft Video 1, and
// uncompressed 24-bit, 16-bit and 5-6-5 bit-field pictures. Their frames
// have 3 or 2 bytes a pixel.
struct FfmpegMovie {
  std::string name;       // a file name, some in capitals
  std::string arguments;  // ffmpeg's
};
std::vector<FfmpegMovie> ClassicMovies();

}  // namespace gvtest
